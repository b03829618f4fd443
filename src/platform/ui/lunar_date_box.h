#pragma once

// A date box that shows its date in the lunar calendar: "2033年闰冬月初一". The arrow keys step
// by a day and the page keys by a month; Space, F4 or a click drops a calendar down.

#include <QComboBox>
#include <QDate>

namespace chengyue {

class LunarDatePicker;

class LunarDateBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)

 public:
  // Opens on `date`, or on the nearest day that the calendar has.
  LunarDateBox(QDate date, QWidget* parent);

  QDate date() const { return date_; }

  // A date outside the calendar's range is refused, and nothing changes.
  void setDate(QDate date);

  void showPopup() override;

 signals:
  // After every accepted date, also one that repeats the date shown.
  void dateChanged(QDate date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QDate date_;
  LunarDatePicker* picker_ = nullptr;  // made when first needed
};

}  // namespace chengyue
