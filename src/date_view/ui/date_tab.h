#pragma once

// The date-selection tab. Its state is the date box and the filters; everything else follows.

#include <QWidget>

#include "date_view/day_details.h"
#include "date_view/month_calendar.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace chengyue {
class Grid;
class LunarDateBox;
}  // namespace chengyue

namespace chengyue::date_view {

class DateTab : public QWidget {
 public:
  explicit DateTab(Clock clock);

  // Shows the date box's day, at the current time of day.
  void on_date_changed();

 private:
  void add_filters();
  void add_navigation();
  void add_grids();
  void add_almanac();
  void add_introduction();

  void on_month_cell_clicked(const QModelIndex& cell);
  void show_day_details(const DayDetails& details);
  void show_month(Day day);

  Clock clock_;
  MonthCalendar month_;
  QCheckBox* star_filter_ = nullptr;
  QComboBox* activity_ = nullptr;
  QCheckBox* activity_filter_ = nullptr;
  LunarDateBox* date_box_ = nullptr;
  Grid* month_grid_ = nullptr;
  Grid* pillar_grid_ = nullptr;
  Grid* hour_grid_ = nullptr;
  QLabel* officer_ = nullptr;
  QLabel* good_spirits_ = nullptr;
  QLabel* suited_ = nullptr;
  QLabel* avoided_ = nullptr;
  QLabel* bad_spirits_ = nullptr;
};

}  // namespace chengyue::date_view
