#pragma once

// A context menu from which only a left click that began on it, or the keyboard, chooses. A stock
// menu opens on the press and lets the release choose, so a hand that drifts picks the first item.

#include <QMenu>
#include <QMouseEvent>
#include <utility>

namespace chengyue {

class PopUpMenu : public QMenu {
 public:
  using QMenu::QMenu;

 protected:
  void showEvent(QShowEvent* /*event*/) override { left_pressed_ = false; }

  void mousePressEvent(QMouseEvent* event) override {
    left_pressed_ = event->button() == Qt::LeftButton;
    QMenu::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (std::exchange(left_pressed_, false)) {
      QMenu::mouseReleaseEvent(event);
    }
  }

 private:
  bool left_pressed_ = false;
};

}  // namespace chengyue
