#pragma once

// The program's one look, whatever the desktop's: a light palette, Chinese stock texts, and a
// face in which a Chinese character is exactly two blanks wide.

#include <QFont>

class QApplication;
class QFrame;

namespace chengyue {

inline constexpr int text_size = 12;  // pixels; 9 points

void set_up_appearance(QApplication& application);

QFont font_of_size(int pixels);

// A plain line of one pixel, which neighbours can share.
void draw_thin_frame(QFrame& frame);

}  // namespace chengyue
