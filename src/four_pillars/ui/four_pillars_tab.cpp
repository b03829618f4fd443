/*
 * Joins the birth panel to the box that shows the chart. Casting reads the panel, turns the input
 * into a birth, computes the chart and replaces the text in the box. The letterhead is kept from
 * construction on, because each cast writes it anew.
 */
#include "four_pillars/ui/four_pillars_tab.h"

#include <QBoxLayout>

#include "platform/ui/control.h"
#include "platform/ui/message_box.h"
#include "platform/ui/rich_edit_box.h"
#include "platform/ui/subscription_notice.h"

namespace chengyue::four_pillars {
namespace {

// These become the object names by which tests and screen readers find the controls, so renaming
// one here breaks whoever looks it up.
constexpr PanelNames panel_names = {
    .panel = "分组框4",
    .name = "编辑框4",
    .male = "单选框男",
    .female = "单选框女",
    .gregorian = "选择框1",
    .lunar = "选择框2",
    .leap_month = "选择框3",
    .lists = {"组合框9", "组合框10", "组合框11", "组合框12", "组合框13"},
    .split_zi_hour = "选择框9",
    .city = "编辑框3",
    .calibrate = "按钮6",
    .status = "标签5",
    .cast = "按钮1",
    .save = "按钮8",
};

constexpr int line_pitch = 16;
// A blank is half of the 12-pixel text size, so 90 columns take 540 pixels and 40 are left for the
// scroll bar and the margins.
constexpr int least_box_width = 580;  // the widest line, 90 columns, beside a scroll bar

}  // namespace

FourPillarsTab::FourPillarsTab(const std::filesystem::path& program_folder, Moment now,
                               Letterhead letterhead)
    : ChartTab(panel_names, program_folder, now),
      letterhead_(std::move(letterhead)),
      chart_box_(add_control<RichEditBox>(this, "超级编辑框")) {
  // The stretch takes up the spare height, which keeps the notice at the foot of the panel's
  // column.
  panel().column().addStretch();
  panel().column().addWidget(new SubscriptionNotice(this));

  chart_box_->setAccessibleName("八字命盘");
  chart_box_->setMinimumWidth(least_box_width);
  chart_box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  add_column(chart_box_, 2);
  layout()->addItem(new QSpacerItem(4, 0, QSizePolicy::Fixed));
}

void FourPillarsTab::cast() {
  const BirthInput input = panel().input();
  const std::optional<Birth> birth = read_birth(input);
  // An impossible date ends the cast before the box is touched, so the chart shown before stays.
  if (!birth) {
    return message_box(this, impossible_birth_message);
  }
  const Chart chart = cast_four_pillars_chart(*birth);
  chart_box_->show_text(chart_text(chart, input, letterhead_), {{.pitch = line_pitch}});
  chart_box_->scroll_to_top();
}

}  // namespace chengyue::four_pillars
