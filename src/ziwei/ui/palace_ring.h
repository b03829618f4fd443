#pragma once

// The twelve palace boxes around the canvas.

#include "platform/styled_text.h"
#include "platform/ui/plain_group_box.h"
#include "ziwei/chart.h"

namespace chengyue {
class Canvas;
class ClickTarget;
class RichEditBox;
}  // namespace chengyue

namespace chengyue::ziwei {

class PalaceRing : public PlainGroupBox {
  Q_OBJECT

 public:
  explicit PalaceRing(QWidget* parent);

  void render_ziwei_chart(const Chart& chart);

 signals:
  void palace_pressed(chengyue::Branch palace);

 private:
  struct Box {
    RichEditBox* lines = nullptr;
    ClickTarget* overlay = nullptr;
    StyledText shown;  // a click changes few boxes, and the others need no new layout
  };

  void add_box(Branch palace);

  ByBranch<Box> boxes_;
  Canvas* canvas_;
};

}  // namespace chengyue::ziwei
