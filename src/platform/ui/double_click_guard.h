#pragma once

// A drop-down closes on the first half of a double click, so the second half would fall on whatever
// lay under it: a check box, "校准", another day. The guard drops that half, in every window.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QApplication;

namespace chengyue {

class DoubleClickGuard : public QObject {
 public:
  // The application owns the guard.
  explicit DoubleClickGuard(QApplication& application);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> pressed_pop_up_;  // if the last press was inside one
  bool dropping_ = false;
};

}  // namespace chengyue
