/*
 * Paints just its text and a focus mark, so that the control beneath shows through.
 */
#include "platform/ui/click_target.h"

#include "platform/ui/qt_values.h"
#include "platform/ui/text_lines.h"

namespace chengyue {

ClickTarget::ClickTarget(QPoint text_origin, int line_pitch, Color text_color, QWidget* parent)
    : QAbstractButton(parent),
      text_origin_(text_origin),
      line_pitch_(line_pitch),
      text_color_(text_color) {
  setCursor(Qt::PointingHandCursor);
  // The Tab key can reach it, but a click does not move the focus here.
  setFocusPolicy(Qt::TabFocus);
}

void ClickTarget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(to_qt(text_color_));
  draw_text_lines(painter, text_origin_, line_pitch_, text());
  if (hasFocus()) {
    painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
    // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom edges, hence
    // the smaller rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace chengyue
