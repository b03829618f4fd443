#pragma once

// The calendar that drops down from a lunar date box: every day shows its lunar day, and two
// lists lead straight to any year and month.

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QComboBox;

namespace chengyue {

class LunarDatePicker : public QFrame {
  Q_OBJECT

 public:
  explicit LunarDatePicker(QWidget* parent);

  void drop_down(QPoint screen_position, QDate date);

 signals:
  void picked(QDate date);

 private:
  void turn_to_listed_month();
  void list_month(int year, int month);
  void pick(QDate date);

  QComboBox* year_;
  QComboBox* month_;
  QCalendarWidget* calendar_;
};

}  // namespace chengyue
