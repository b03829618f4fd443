/*
 * Puts the chart's controls in the input panel and the palace ring beside it, and turns user
 * actions into charts. Casting, clicking a palace, entering an age or year and stepping it with
 * the arrows all end in show_chart, each with the view it asks for. The birth facts are read from
 * the panel again each time, so an edited panel takes effect at the next action. Everything but a
 * plain cast first needs a chart on display, which has_chart_ records.
 */
#include "ziwei/ui/ziwei_tab.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/numbers.h"
#include "platform/ui/control.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_values.h"
#include "ziwei/ui/palace_ring.h"

namespace chengyue::ziwei {
namespace {

constexpr PanelNames panel_names = {
    .panel = "分组框1",
    .name = "编辑框5",
    .male = "单选框1",
    .female = "单选框2",
    .gregorian = "选择框4",
    .lunar = "选择框5",
    .leap_month = "选择框6",
    .lists = {"组合框14", "组合框15", "组合框16", "组合框17", "组合框18"},
    .split_zi_hour = "选择框7",
    .city = "编辑框2",
    .calibrate = "按钮2",
    .status = "标签3",
    .cast = "确定",
    .save = "按钮9",
};

struct LevelChoice {
  const char* name;
  const char* caption;
  DetailLevel level;
};

// One radio button for each row, in this order. The level travels with its caption, so rows can be
// reordered without touching add_options.
constexpr std::array<LevelChoice, 4> level_choices = {{
    {"单选框3", "完整盘(90颗星) ", DetailLevel::full},
    {"单选框4", "常见盘(66颗星) ", DetailLevel::common},
    {"单选框5", "简盘(35颗星) ", DetailLevel::simple},
    {"单选框6", "极简盘(30颗星) ", DetailLevel::minimal},
}};

}  // namespace

// The two add_ calls fill the panel's column from the top, so their order is the order on screen.
// The stretch must come after them to take up the spare height below.
ZiweiTab::ZiweiTab(const std::filesystem::path& program_folder, Moment now)
    : ChartTab(panel_names, program_folder, now) {
  add_flow_input();
  add_options();
  panel().column().addStretch();

  ring_ = add_control<PalaceRing>(this, "分组框5");
  add_column(ring_, 0);
  connect(ring_, &PalaceRing::palace_pressed, this, &ZiweiTab::on_palace_clicked);
}

// Needs no earlier chart, and drops any selected palace or flowing year by passing NothingChosen.
void ZiweiTab::cast() {
  if (const std::optional<BirthFacts> facts = read_facts()) {
    show_chart(*facts, NothingChosen());
  }
}

void ZiweiTab::add_flow_input() {
  auto* label = add_control<QLabel>(&panel(), "标签1", "输入年龄或流年，回车");
  flow_input_ = add_control<QLineEdit>(&panel(), "编辑框1");
  label->setBuddy(flow_input_);
  connect(flow_input_, &QLineEdit::returnPressed, this, &ZiweiTab::on_flow_input_entered);

  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(flow_input_);
  const auto add_arrow = [&](const char* name, const char* caption, int years) {
    auto* arrow = add_control<QPushButton>(&panel(), name, caption);
    arrow->setFixedSize(24, 24);
    row->addWidget(arrow);
    // This inner lambda outlives the function, so it copies years; the outer one may capture by
    // reference because it is used only here.
    connect(arrow, &QPushButton::clicked, this, [this, years] { step_flow_year(years); });
  };
  add_arrow("按钮4", "←", -1);
  add_arrow("按钮5", "→", 1);

  panel().column().addSpacing(12);
  panel().column().addWidget(label);
  panel().column().addLayout(row);
}

void ZiweiTab::add_options() {
  auto* group = new PlainGroupBox(&panel(), "命盘详细度");
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 2, 0, 10);
  column->setSpacing(2);
  detail_levels_ = new QButtonGroup(this);
  for (const LevelChoice& choice : level_choices) {
    auto* button = add_control<QRadioButton>(group, choice.name, choice.caption);
    // One button has to be checked from the start: without one, checkedId() would give -1, which
    // is no DetailLevel.
    button->setChecked(choice.level == DetailLevel::full);
    // The id is the level's own value, minimal 0 to full 3, and show_chart casts it back. Keep the
    // two in step.
    detail_levels_->addButton(button, static_cast<int>(choice.level));
    column->addWidget(button);
  }
  swap_by_direction_ = add_control<QCheckBox>(&panel(), "选择框8", "天伤天使分阴阳");

  panel().column().addSpacing(12);
  panel().column().addWidget(group);
  panel().column().addWidget(swap_by_direction_);
}

void ZiweiTab::on_palace_clicked(Branch palace) {
  if (const std::optional<BirthFacts> facts = read_facts_for_recast()) {
    show_chart(*facts, SelectedPalace{palace});
  }
}

void ZiweiTab::on_flow_input_entered() {
  const std::optional<BirthFacts> facts = read_facts_for_recast();
  if (!facts) {
    return;
  }
  // Holds either the year to show or the message that tells why the text was refused. The birth
  // facts are needed to read it, so they come first.
  const auto reading = read_flowing_year(half_width(flow_input_->text()), *facts);
  if (const auto* year = std::get_if<FlowingYear>(&reading)) {
    show_chart(*facts, *year);
  } else {
    message_box(this, std::get<std::string>(reading));
  }
}

// Works on whatever number is in the box, be it an age or a year, and then acts as if Enter had
// been pressed. An empty box has nothing to step from and is left alone without a message.
void ZiweiTab::step_flow_year(int years) {
  if (flow_input_->text().isEmpty()) {
    return;
  }
  const double number = number_of(half_width(flow_input_->text())) + years;
  // Fifteen significant digits in the g format write a whole number without a decimal point or
  // exponent: 1990 and one step forward give 1991. setText does not emit returnPressed, hence the
  // direct call below.
  flow_input_->setText(QString::number(number, 'g', 15));
  on_flow_input_entered();
}

std::optional<BirthFacts> ZiweiTab::read_facts() {
  const std::optional<Birth> birth = read_birth(panel().input());
  // Either step can give nothing, and both failures end in the same message.
  const std::optional<BirthFacts> facts = birth ? birth_facts_of(*birth) : std::nullopt;
  if (!facts) {
    message_box(this, impossible_birth_message);
  }
  return facts;
}

std::optional<BirthFacts> ZiweiTab::read_facts_for_recast() {
  // Asked before the panel is read, so that a user without a chart gets this message alone and not
  // one about the birth as well.
  if (!has_chart_) {
    message_box(this, "请先排盘");
    return std::nullopt;
  }
  return read_facts();
}

// The options are read here, at the moment of drawing. Changing the detail level or the check box
// therefore shows only with the next action.
void ZiweiTab::show_chart(const BirthFacts& facts, const View& view) {
  const Options options{static_cast<DetailLevel>(detail_levels_->checkedId()),
                        swap_by_direction_->isChecked()};
  ring_->render_ziwei_chart(compute_ziwei_chart(facts, options, view));
  has_chart_ = true;
}

}  // namespace chengyue::ziwei
