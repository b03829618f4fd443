#include "date_view/ui/date_tab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "date_view/grids.h"
#include "platform/ui/appearance.h"
#include "platform/ui/control.h"
#include "platform/ui/grid.h"
#include "platform/ui/lunar_date_box.h"
#include "platform/ui/qt_values.h"
#include "platform/ui/subscription_notice.h"

namespace chengyue::date_view {
namespace {

constexpr const char* introduction =
    "《协纪辨方书》是清乾隆年间敕编的择日典籍，考订历代神煞，权衡吉凶，以定每日宜忌。\n"
    "本页依其法，按节气月与日干支列出吉星、凶煞和宜忌，并附建星、九星、星宿与黄道。\n"
    "所示按当前时刻推算，23时起作次日；筛选则以各日零时为准。";

template <typename Control, typename... Arguments>
Control* place(QWidget* parent, const char* name, const QRect& rect, Arguments... arguments) {
  auto* control = add_control<Control>(parent, name, arguments...);
  control->setGeometry(rect);
  return control;
}

}  // namespace

DateTab::DateTab(Clock clock) : clock_(std::move(clock)) {
  add_filters();
  add_navigation();
  add_grids();
  add_almanac();
  add_introduction();
  (new SubscriptionNotice(this))->move(802, 48);

  connect(date_box_, &LunarDateBox::dateChanged, this, &DateTab::on_date_changed);
  on_date_changed();
}

void DateTab::on_date_changed() {
  const Day day = day_of(date_box_->date());
  const Moment now = clock_();
  show_day_details(day_details(day + (now - day_of(now))));
  show_month(day);
}

void DateTab::add_filters() {
  auto* group = place<QGroupBox>(this, "分组框6", {8, 8, 96, 368});
  place<QLabel>(group, "标签6", {6, 8, 84, 24}, "吉日筛选")->setFont(font_of_size(15));

  auto* star_label = place<QLabel>(group, "标签12", {6, 44, 62, 24}, "九星吉日");
  star_filter_ = place<QCheckBox>(group, "选择框10", {72, 44, 20, 24});
  star_label->setBuddy(star_filter_);

  activity_ = place<QComboBox>(group, "组合框1", {6, 76, 62, 24});
  for (const std::string_view activity : filter_activities) {
    activity_->addItem(to_qt(activity));
  }
  activity_->setAccessibleName("事项");
  activity_filter_ = place<QCheckBox>(group, "选择框11", {72, 76, 20, 24});
  activity_filter_->setAccessibleName("按事项筛选");

  connect(star_filter_, &QCheckBox::toggled, this, &DateTab::on_date_changed);
  connect(activity_, &QComboBox::currentIndexChanged, this, &DateTab::on_date_changed);
  connect(activity_, &QComboBox::activated, this, &DateTab::on_date_changed);  // also the same item
  connect(activity_filter_, &QCheckBox::toggled, this, &DateTab::on_date_changed);
}

void DateTab::add_navigation() {
  const auto add_month_button = [&](const char* name, int x, const char* caption, int months) {
    auto* button = place<QPushButton>(this, name, {x, 14, 62, 28}, caption);
    connect(button, &QPushButton::clicked, this,
            [this, months] { date_box_->setDate(date_box_->date().addMonths(months)); });
  };
  add_month_button("按钮3", 112, "< 上月", -1);
  date_box_ = place<LunarDateBox>(this, "农历日期框1", {180, 14, 175, 28}, to_qt(day_of(clock_())));
  date_box_->setFont(font_of_size(15));
  date_box_->setAccessibleName("农历日期");
  add_month_button("按钮7", 361, "下月 >", 1);
}

void DateTab::add_grids() {
  month_grid_ = place<Grid>(this, "高级表格2", {112, 48, 311, 156}, 7, 7, QSize(44, 22));
  connect(month_grid_, &Grid::clicked, this, &DateTab::on_month_cell_clicked);

  pillar_grid_ = place<Grid>(this, "高级表格", {112, 206, 311, 170}, 7, 5, QSize(61, 24));
  pillar_grid_->setColumnWidth(0, 64);

  officer_ = place<QLabel>(this, "标签7", {428, 16, 180, 24}, "十二建星");
  officer_->setFont(font_of_size(15));
  hour_grid_ = place<Grid>(this, "高级表格1", {426, 48, 363, 328}, 13, 6, QSize(60, 25));
}

void DateTab::add_almanac() {
  auto* group = place<QGroupBox>(this, "分组框3", {426, 379, 363, 251});
  const auto add_label = [&](const char* name, int y) {
    auto* label = place<QLabel>(group, name, {10, y, 340, 48});
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  };
  good_spirits_ = add_label("标签8", 11);
  suited_ = add_label("标签10", 61);
  avoided_ = add_label("标签11", 112);
  bad_spirits_ = add_label("标签9", 163);
}

void DateTab::add_introduction() {
  auto* box = place<QTextEdit>(this, "超级编辑框14", {112, 382, 311, 248});
  box->setFont(font_of_size(17));  // 13 points
  box->setPlainText(introduction);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  draw_thin_frame(*box);
}

void DateTab::on_month_cell_clicked(const QModelIndex& cell) {
  // A weekday's header stands for the first cell under it.
  const Week& week = month_[std::max(cell.row() - 1, 0)];
  if (const std::optional<MonthDay>& day = week[Weekday() + cell.column()]) {
    date_box_->setDate(to_qt(day->day));
  }
}

void DateTab::show_day_details(const DayDetails& details) {
  pillar_grid_->show_cells(pillar_grid(details));
  hour_grid_->show_cells(hour_grid(details));
  officer_->setText("当日建星为：" + to_qt(day_officer_names[details.officer]));
  good_spirits_->setText("值日吉星：" + to_qt(details.almanac.good_spirits));
  suited_->setText("今日宜：" + to_qt(details.almanac.suited));
  avoided_->setText("今日忌：" + to_qt(details.almanac.avoided));
  bad_spirits_->setText("值日凶煞：" + to_qt(details.almanac.bad_spirits));
}

void DateTab::show_month(Day day) {
  Filters filters{star_filter_->isChecked(), std::nullopt};
  if (activity_filter_->isChecked()) {
    filters.activity = filter_activities.at(activity_->currentIndex());
  }
  month_ = build_month_calendar(day, filters);
  month_grid_->show_cells(month_grid(month_));
  month_grid_->set_current_cell(1 + week_of(day), weekday_of(day).index());
}

}  // namespace chengyue::date_view
