#include "ziwei/ui/palace_ring.h"

#include "platform/ui/appearance.h"
#include "platform/ui/canvas.h"
#include "platform/ui/click_target.h"
#include "platform/ui/control.h"
#include "platform/ui/qt_values.h"
#include "platform/ui/rich_edit_box.h"
#include "ziwei/centre_text.h"
#include "ziwei/palace_lines.h"
#include "ziwei/palace_text.h"

namespace chengyue::ziwei {
namespace {

constexpr QSize ring_size(643, 601);
constexpr QRect canvas_place(161, 155, 319, 295);

// Neighbouring boxes share a border.
constexpr QSize box_size(161, 149);
constexpr ByBranch<QPoint> box_places = {
    {320, 450}, {160, 450}, {0, 450}, {0, 302},   {0, 154},   {0, 6},      // 子 to 巳
    {160, 6},   {320, 6},   {480, 6}, {480, 154}, {480, 302}, {480, 450},  // 午 to 亥
};

// Within its box. The overlay's text starts where the box's does, but one line further down.
constexpr QRect overlay_place(2, 4, 154, 141);

// A box has room for ten lines: six star lines, a gap for the two overlay lines, two bottom lines.
constexpr int line_pitch = 14;
constexpr QMargins text_margins(1, 3, 0, 0);

std::vector<LineFormat> line_formats(int slot_count) {
  constexpr int slots_that_fit = 13;
  constexpr int condensed = 85;  // per cent; fits fifteen, the most there can be
  const int stretch = slot_count > slots_that_fit ? condensed : 100;

  std::vector<LineFormat> formats(star_lines, {.pitch = line_pitch, .stretch = stretch});
  formats.push_back({.pitch = line_pitch, .gap_above = 2 * line_pitch + 2});
  formats.push_back({.pitch = line_pitch});
  formats.push_back({.pitch = 1});  // nothing follows the last line break
  return formats;
}

QList<QLine> lines_of(const Chart& chart) {
  QList<QLine> lines;
  if (chart.viewpoint) {
    for (const auto& [from, to] : palace_lines(chart.viewpoint->branch())) {
      lines << QLine(from.x, from.y, to.x, to.y);
    }
  }
  return lines;
}

}  // namespace

PalaceRing::PalaceRing(QWidget* parent)
    : PlainGroupBox(parent), canvas_(add_control<Canvas>(this, "画板1", QPoint(20, 0), 15)) {
  setFixedSize(ring_size);
  canvas_->setGeometry(canvas_place);
  canvas_->setFont(font_of_size(14));
  for (const Branch palace : Branch::all()) {
    add_box(palace);
  }
}

void PalaceRing::render_ziwei_chart(const Chart& chart) {
  for (const Branch palace : Branch::all()) {
    PalaceText text = palace_text(chart, palace);
    Box& box = boxes_[palace];
    if (text.lines != box.shown) {
      box.lines->show_text(text.lines, line_formats(text.slot_count));
      box.shown = std::move(text.lines);
    }
    box.overlay->setText(to_qt(text.overlay));
  }
  canvas_->show_drawing(to_qt(centre_text(chart)), lines_of(chart));
}

void PalaceRing::add_box(Branch palace) {
  auto* lines = add_control<RichEditBox>(this, QString("超级编辑框%1").arg(palace.number() + 1));
  lines->setGeometry({box_places[palace], box_size});
  lines->set_text_margins(text_margins);
  lines->forbid_scrolling();
  lines->setTextInteractionFlags(Qt::NoTextInteraction);
  lines->setFocusPolicy(Qt::NoFocus);

  auto* overlay = add_control<ClickTarget>(this, QString("透明标签%1").arg(palace.number()),
                                           QPoint(0, line_pitch + 1), line_pitch, Color::purple);
  overlay->setGeometry(overlay_place.translated(box_places[palace]));
  overlay->setAccessibleName(to_qt(branch_names[palace]) + "宫");
  connect(overlay, &ClickTarget::pressed, this, [this, palace] { emit palace_pressed(palace); });

  boxes_[palace] = {lines, overlay, {}};
}

}  // namespace chengyue::ziwei
