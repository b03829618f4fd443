/*
 * Watches the application's mouse events, remembers which pop-up a press fell in, and swallows the
 * double click and its release if that pop-up has closed since.
 */
#include "platform/ui/double_click_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <utility>

namespace chengyue {
namespace {

QWidget* pop_up_under(const QMouseEvent& press) {
  QWidget* pop_up = QApplication::activePopupWidget();
  // A press outside an open pop-up does not count. A pop-up's geometry is in screen coordinates,
  // so the press must be too.
  const QPoint place = press.globalPosition().toPoint();
  return pop_up != nullptr && pop_up->geometry().contains(place) ? pop_up : nullptr;
}

}  // namespace

DoubleClickGuard::DoubleClickGuard(QApplication& application) : QObject(&application) {
  application.installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
  // Mouse events also pass through here on their way to the window object; only the widget's turn
  // counts.
  if (!event->isSinglePointEvent() || !watched->isWidgetType()) {
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed_pop_up_ = pop_up_under(static_cast<QMouseEvent&>(*event));
      dropping_ = false;
      return false;
    case QEvent::MouseButtonDblClick:
      dropping_ = pressed_pop_up_ != nullptr && pressed_pop_up_->isHidden();
      return dropping_;
    case QEvent::MouseButtonRelease:
      // Drops just the release that belongs to a dropped double click, and resets the flag.
      return std::exchange(dropping_, false);
    default:
      return false;
  }
}

}  // namespace chengyue
