/*
 * Keeps a month calendar and two lists, year and month, in step inside a popup frame. A choice in
 * a list moves the calendar's selection, and a page turned in the calendar sets the lists. A day
 * clicked or confirmed by key goes through pick, which hides the popup and emits the date.
 * drop_down sets date, lists and position before each showing.
 */
#include "platform/ui/lunar_date_picker.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/chinese_calendar.h"
#include "platform/ui/appearance.h"
#include "platform/ui/qt_values.h"

namespace chengyue {
namespace {

class LunarCalendar : public QCalendarWidget {
 public:
  explicit LunarCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setDateRange(to_qt(first_calendar_day), to_qt(last_calendar_day));
    setFirstDayOfWeek(Qt::Sunday);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(NoVerticalHeader);
    setDateEditEnabled(false);
    // Seven columns of 48 pixels, and seven rows of 42: the weekday names and six weeks, 336 by
    // 294 in all.
    setFixedSize(7 * 48, 7 * 42);
  }

 protected:
  void paintCell(QPainter* painter, const QRect& cell, QDate date) const override {
    const bool selected = date == selectedDate();
    const std::optional<LunarDate> lunar = solar_to_lunar(day_of(date));
    // Days of the neighbouring months, and days without a lunar date, are written in the disabled
    // text colour.
    const auto group =
        lunar && date.month() == monthShown() ? QPalette::Active : QPalette::Disabled;
    // Both texts share this rectangle, the solar day at its top and the lunar one at its bottom.
    const QRect inside = cell.adjusted(0, 3, 0, -4);

    // The calendar paints its cells with one painter, so pen and font must not carry over to the
    // next cell.
    painter->save();
    painter->fillRect(cell, selected ? palette().highlight() : palette().base());
    painter->setPen(selected ? palette().highlightedText().color()
                             : palette().color(group, QPalette::Text));
    painter->setFont(font_of_size(14));
    painter->drawText(inside, Qt::AlignHCenter | Qt::AlignTop, QString::number(date.day()));
    if (lunar) {
      // As in a printed calendar, the first day of a month shows the month.
      const bool opens_month = lunar->day.number() == 1;
      painter->setFont(font_of_size(text_size));
      painter->drawText(
          inside, Qt::AlignHCenter | Qt::AlignBottom,
          to_qt(opens_month ? lunar_month_text(*lunar) : lunar_day_names[lunar->day]));
    }
    painter->restore();
  }
};

// Each item carries its bare number as data, so that lookups ignore the unit: 7 is found behind
// "7月".
QComboBox* number_list(QWidget* parent, int first, int last, const QString& unit) {
  auto* list = new QComboBox(parent);
  for (int number = first; number <= last; ++number) {
    list->addItem(QString::number(number) + unit, number);
  }
  list->setAccessibleName(unit);
  return list;
}

}  // namespace

LunarDatePicker::LunarDatePicker(QWidget* parent)
    : QFrame(parent, Qt::Popup),
      year_(number_list(this, parts_of(first_calendar_day).year, parts_of(last_calendar_day).year,
                        "年")),
      month_(number_list(this, 1, 12, "月")),
      calendar_(new LunarCalendar(this)) {
  // The click on the box that closes the picker must not open it again.
  setAttribute(Qt::WA_NoMouseReplay);
  draw_thin_frame(*this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(year_, 0, 0);
  layout->addWidget(month_, 0, 1);
  layout->addWidget(calendar_, 1, 0, 1, 2);

  // `activated` reports only the user's choices, so list_month can set the lists without calling
  // back here.
  connect(year_, &QComboBox::activated, this, &LunarDatePicker::turn_to_listed_month);
  connect(month_, &QComboBox::activated, this, &LunarDatePicker::turn_to_listed_month);
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, &LunarDatePicker::list_month);
  connect(calendar_, &QCalendarWidget::clicked, this, &LunarDatePicker::pick);
  connect(calendar_, &QCalendarWidget::activated, this, &LunarDatePicker::pick);
}

void LunarDatePicker::drop_down(QPoint screen_position, QDate date) {
  calendar_->setSelectedDate(date);
  // Needed even after the selection is set: if the calendar already shows that month, no page
  // change is reported.
  list_month(date.year(), date.month());

  // The size must be settled before the position, which is moved left or up by width and height
  // where the screen would cut the popup off.
  adjustSize();
  const QRect room = screen()->availableGeometry();
  move(std::min(screen_position.x(), room.right() - width()),
       std::min(screen_position.y(), room.bottom() - height()));
  show();
  calendar_->setFocus();
}

// The selection comes along, so that the arrow keys go on from the new month.
void LunarDatePicker::turn_to_listed_month() {
  // Year and month come from the lists, the day from the present selection.
  const Day day =
      day_of(make_date_time({year_->currentData().toInt(), month_->currentData().toInt(),
                             calendar_->selectedDate().day()}));
  calendar_->setSelectedDate(to_qt(nearest_calendar_day(day)));
  // At the ends of the calendar's range the nearest day may lie in another month than the one
  // chosen, so the lists are set to the page really shown.
  list_month(calendar_->yearShown(), calendar_->monthShown());
}

void LunarDatePicker::list_month(int year, int month) {
  year_->setCurrentIndex(year_->findData(year));
  month_->setCurrentIndex(month_->findData(month));
}

void LunarDatePicker::pick(QDate date) {
  hide();
  emit picked(date);
}

}  // namespace chengyue
