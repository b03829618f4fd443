#pragma once

// A read-only box for styled text. Lines never wrap, so columns made of blanks stay straight.

#include <QTextEdit>
#include <vector>

#include "platform/styled_text.h"

namespace chengyue {

struct LineFormat {
  int pitch = 0;      // pixels
  int gap_above = 0;  // pixels
  int stretch = 100;  // per cent of the face's width
};

class RichEditBox : public QTextEdit {
 public:
  explicit RichEditBox(QWidget* parent);

  void set_text_margins(const QMargins& margins);

  // Replaces the text. The last of `formats` serves all further lines.
  void show_text(const StyledText& text, const std::vector<LineFormat>& formats);

  void scroll_to_top();

  // The text stays where it is, also if it is a little larger than the box.
  void forbid_scrolling();

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace chengyue
