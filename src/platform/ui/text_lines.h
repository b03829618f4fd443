#pragma once

#include <QPainter>
#include <QString>

namespace chengyue {

// Draws the lines of a text `pitch` pixels apart, on the baselines that a rich edit box would use.
inline void draw_text_lines(QPainter& painter, QPoint top_left, int pitch, const QString& text) {
  QPoint baseline = top_left + QPoint(0, pitch * 4 / 5);
  for (const QString& line : text.split('\n')) {
    painter.drawText(baseline, line);
    baseline.ry() += pitch;
  }
}

}  // namespace chengyue
