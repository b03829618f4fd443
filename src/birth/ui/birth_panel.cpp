/*
 * Builds the input column of a chart tab and translates between its controls and the values that
 * the rules use. The constructor adds the rows from top to bottom; input() reads the controls, and
 * show_time() and show_person() fill them. Calibration goes the full circle: it reads the input,
 * corrects it and writes the new time back into the same lists. Casting and saving are only passed
 * on as signals, for the owner of the panel to handle.
 */
#include "birth/ui/birth_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "birth/calibration.h"
#include "platform/ui/control.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_list.h"
#include "platform/ui/qt_values.h"
#include "solar_time/city_database.h"

namespace chengyue {
namespace {

constexpr int inner_width = 120;  // ten characters, as in the longest captions
constexpr int margin = 5;
constexpr int row_height = 23;
constexpr int section_gap = 6;

struct ListRange {
  const char* unit;
  int first;
  int last;
};

// In the order of PanelNames::lists, which input() and show_time() rely on as well.
constexpr std::array<ListRange, 5> list_ranges = {
    {{"年", 1901, 2050}, {"月", 1, 12}, {"日", 1, 31}, {"时", 0, 23}, {"分", 0, 59}}};

// The list may not contain the text, as with the year 1850. The index is then -1, which clears the
// edit field, so the text has to be set afterwards.
void show_list_text(QComboBox& list, const QString& text) {
  list.setCurrentIndex(list.findText(text));
  list.setEditText(text);
}

// The control must already have its parent, which the label shares. The fixed size leaves the
// spare width of a row to the control.
QLabel* label_for(QWidget* control, const QString& caption) {
  auto* label = new QLabel(caption, control->parentWidget());
  label->setBuddy(control);
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return label;
}

const char* status_text(CityLookup::Outcome outcome) {
  switch (outcome) {
    case CityLookup::Outcome::found:
      return "此城市可用";
    case CityLookup::Outcome::not_found:
      return "注意：没有此城市数据";
    // Any other outcome counts as a failure of the database.
    default:
      return "数据库出错";
  }
}

}  // namespace

BirthPanel::BirthPanel(const PanelNames& names, std::filesystem::path city_database,
                       QWidget* parent)
    : PlainGroupBox(parent),
      city_database_(std::move(city_database)),
      column_(new QVBoxLayout(this)) {
  setObjectName(names.panel);
  // 120 for the controls and 5 on each side make 130.
  setFixedWidth(inner_width + 2 * margin);
  column_->setContentsMargins(margin, 0, margin, margin);
  column_->setSpacing(2);

  // The order of these calls is the order of the rows on screen.
  add_person(names);
  add_calendar_choice(names);
  add_date_and_time(names);
  add_city(names);
  add_buttons(names);
}

BirthInput BirthPanel::input() const {
  // Full-width digits become half-width here, so the checks further on meet one form only. Nothing
  // is checked yet: whatever was typed is passed on.
  const auto text = [&](int list) { return half_width(lists_[list]->currentText()); };
  return {.texts = {text(0), text(1), text(2), text(3), text(4)},
          .calendar = gregorian_->isChecked() ? Calendar::gregorian : Calendar::lunar,
          .leap_month = leap_month_->isChecked(),
          .sex = male_->isChecked() ? Sex::male : Sex::female,
          .split_zi_hour = split_zi_hour_->isChecked()};
}

std::string BirthPanel::name() const { return name_->text().toStdString(); }

void BirthPanel::copy_texts_from(const BirthPanel& other) {
  for (std::size_t list = 0; list < lists_.size(); ++list) {
    show_list_text(*lists_[list], other.lists_[list]->currentText());
  }
}

void BirthPanel::show_time(const EnteredTime& time) {
  const DateTimeParts& numbers = time.numbers;
  const std::array in_order = {numbers.year, numbers.month, numbers.day, numbers.hour,
                               numbers.minute};
  for (std::size_t list = 0; list < lists_.size(); ++list) {
    show_list_text(*lists_[list], QString::number(in_order[list]));
  }
  // For a lunar date this keeps an old leap month tick, so the box is then set from the given
  // time.
  choose_calendar(time.calendar);
  leap_month_->setChecked(time.leap_month);
}

void BirthPanel::show_person(std::string_view name, Sex sex) {
  name_->setText(to_qt(name));
  // Shows a long name from its beginning instead of its end.
  name_->setCursorPosition(0);
  (sex == Sex::male ? male_ : female_)->setChecked(true);
}

void BirthPanel::add_person(const PanelNames& names) {
  name_ = add_control<QLineEdit>(this, names.name);
  // Lifts the default limit of QLineEdit, which would cut a very long name.
  name_->setMaxLength(std::numeric_limits<int>::max());
  add_row({label_for(name_, "姓名"), name_});

  // Radio buttons with the same parent exclude each other by themselves, so no group is needed.
  // Another radio button placed directly in this panel would join them.
  male_ = add_control<QRadioButton>(this, names.male, "男命");
  female_ = add_control<QRadioButton>(this, names.female, "女命");
  male_->setChecked(true);
  add_row({male_, female_});
}

void BirthPanel::add_calendar_choice(const PanelNames& names) {
  gregorian_ = add_control<QCheckBox>(this, names.gregorian, "公历");
  lunar_ = add_control<QCheckBox>(this, names.lunar, "农历");
  leap_month_ = add_control<QCheckBox>(this, names.leap_month, "是否闰月");
  add_row({gregorian_, lunar_});
  add_row({leap_month_});

  // Must be clicked and not toggled: choose_calendar() sets the boxes itself, which emits toggled
  // but never clicked. Clicking the ticked box unticks it, and the call ticks it again, so the
  // choice can't be emptied.
  connect(gregorian_, &QCheckBox::clicked, this, [this] { choose_calendar(Calendar::gregorian); });
  connect(lunar_, &QCheckBox::clicked, this, [this] { choose_calendar(Calendar::lunar); });
}

void BirthPanel::add_date_and_time(const PanelNames& names) {
  for (std::size_t list = 0; list < lists_.size(); ++list) {
    const ListRange& range = list_ranges[list];
    lists_[list] = add_control<NumberList>(this, names.lists[list], range.first, range.last);
    add_row({lists_[list], label_for(lists_[list], range.unit)});
  }
  split_zi_hour_ = add_control<QCheckBox>(this, names.split_zi_hour, "是否分早晚子时");
  add_row({split_zi_hour_});
}

void BirthPanel::add_city(const PanelNames& names) {
  city_ = add_control<QLineEdit>(this, names.city);
  auto* calibrate = add_control<QPushButton>(this, names.calibrate, "校准");
  calibrate->setFixedWidth(40);
  status_ = add_control<QLabel>(this, names.status);
  status_->setForegroundRole(QPalette::Highlight);

  column_->addSpacing(section_gap);
  add_row({label_for(city_, "输入城市校准真太阳时")});
  add_row({city_, calibrate});
  add_row({status_});

  // Runs at every change of the text, so the status follows the typing, with a database lookup
  // each time.
  connect(city_, &QLineEdit::textChanged, this, &BirthPanel::check_city);
  connect(calibrate, &QPushButton::clicked, this, &BirthPanel::calibrate);
}

void BirthPanel::add_buttons(const PanelNames& names) {
  auto* cast = add_control<QPushButton>(this, names.cast, "排盘");
  auto* save = add_control<QPushButton>(this, names.save, "保存");
  for (QPushButton* button : {cast, save}) {
    // Two buttons of 58 and the row's spacing of 4 fill the inner width of 120.
    button->setFixedSize(inner_width / 2 - 2, 30);
  }
  add_row({cast, save});

  // One signal is joined straight to another; the panel does no casting or saving itself.
  connect(cast, &QPushButton::clicked, this, &BirthPanel::cast_clicked);
  connect(save, &QPushButton::clicked, this, &BirthPanel::save_clicked);
}

void BirthPanel::add_row(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  for (QWidget* control : controls) {
    // Keeps rows low without squeezing a control below its own minimum: the cast and save buttons,
    // fixed at 30, stay at 30.
    control->setMaximumHeight(std::max(control->minimumHeight(), row_height));
    row->addWidget(control);
  }
  column_->addLayout(row);
}

// The two check boxes act as one choice, and only a lunar month can be a leap month.
void BirthPanel::choose_calendar(Calendar calendar) {
  const bool lunar = calendar == Calendar::lunar;
  gregorian_->setChecked(!lunar);
  lunar_->setChecked(lunar);
  // Choosing lunar again keeps the tick, while Gregorian clears it, so input() can't report a leap
  // month left over from an earlier choice.
  leap_month_->setChecked(lunar && leap_month_->isChecked());
  leap_month_->setEnabled(lunar);
}

void BirthPanel::check_city() {
  status_->setText(status_text(look_up_city(city_database_, city_->text().toStdString()).outcome));
}

void BirthPanel::calibrate() {
  // Reads the controls afresh, so it works on what is shown at this moment. On either failure the
  // lists keep what was typed.
  const Calibration result =
      calibrate_birth_time(input(), city_->text().toStdString(), city_database_);
  if (const auto* corrected = std::get_if<EnteredTime>(&result)) {
    show_time(*corrected);
    // Replaces the text from check_city(), and stays until the city is edited again.
    status_->setText("时间已校准为真太阳时");
  } else if (std::get<CalibrationFailure>(result) == CalibrationFailure::impossible_birth) {
    message_box(this, impossible_birth_message);
  } else {
    status_->setText("出生城市无数据或错误");
    message_box(this,
                "您输入的城市未录入数据库或名称有误,"
                "请重新输入城市名或输入距离出生地较近的其他城市名称",
                "出生地城市有误");
  }
}

}  // namespace chengyue
