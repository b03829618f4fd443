#pragma once

// A group box without a frame, whose whole width goes to its controls.

#include <QGroupBox>
#include <QPainter>

namespace chengyue {

class PlainGroupBox : public QGroupBox {
 public:
  explicit PlainGroupBox(QWidget* parent, const QString& title = {}) : QGroupBox(title, parent) {
    setContentsMargins(0, title.isEmpty() ? 0 : fontMetrics().height(), 0, 0);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).drawText(rect(), Qt::AlignTop, title());
  }
};

}  // namespace chengyue
