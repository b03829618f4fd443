/*
 * Keeps a text and a set of lines, and repaints both whenever a new drawing is shown.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/qt_values.h"
#include "platform/ui/text_lines.h"

namespace chengyue {

Canvas::Canvas(QPoint text_origin, int line_pitch, QWidget* parent)
    : QWidget(parent), text_origin_(text_origin), line_pitch_(line_pitch) {
  // Qt no longer clears the background, so paintEvent must fill the whole widget or old pixels
  // would remain.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::show_drawing(const QString& text, const QList<QLine>& lines) {
  text_ = text;
  lines_ = lines;
  // Painted text is invisible to screen readers, so they get it as the description.
  setAccessibleDescription(text);
  update();
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), to_qt(Color::white));
  painter.setPen(to_qt(Color::black));
  draw_text_lines(painter, text_origin_, line_pitch_, text_);
  painter.setPen(to_qt(Color::red));
  painter.drawLines(lines_);
}

}  // namespace chengyue
