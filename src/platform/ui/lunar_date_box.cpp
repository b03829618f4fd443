/*
 * Holds one solar date and shows its lunar form as the text of the combo box's single item. The
 * constructor, the keys and the picker's signal all change the date through setDate, which
 * converts, stores, displays and announces it.
 */
#include "platform/ui/lunar_date_box.h"

#include <QKeyEvent>

#include "platform/chinese_calendar.h"
#include "platform/ui/lunar_date_picker.h"
#include "platform/ui/qt_values.h"

namespace chengyue {

LunarDateBox::LunarDateBox(QDate date, QWidget* parent) : QComboBox(parent) {
  // setDate rewrites item 0, so the item must exist first.
  addItem({});
  setDate(to_qt(nearest_calendar_day(day_of(date))));
}

void LunarDateBox::setDate(QDate date) {
  const std::optional<LunarDate> lunar =
      date.isValid() ? solar_to_lunar(day_of(date)) : std::nullopt;
  if (!lunar) {
    return;
  }
  date_ = date;
  setItemText(0, QString("%1年%2%3")
                     .arg(lunar->year)
                     .arg(to_qt(lunar_month_text(*lunar)), to_qt(lunar_day_names[lunar->day])));
  emit dateChanged(date);
}

void LunarDateBox::showPopup() {
  if (picker_ == nullptr) {
    picker_ = new LunarDatePicker(this);
    connect(picker_, &LunarDatePicker::picked, this, &LunarDateBox::setDate);
  }
  QComboBox::hidePopup();  // releases the arrow button, which waits for a stock list to close
  picker_->drop_down(mapToGlobal(rect().bottomLeft()), date_);
}

void LunarDateBox::keyPressEvent(QKeyEvent* event) {
  const bool drops_down = event->modifiers().testFlag(Qt::AltModifier);
  // With Alt the arrows miss the stepping cases and reach the stock box, where Alt+Down opens the
  // popup.
  switch (drops_down ? Qt::Key_unknown : event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return setDate(date_.addDays(-1));
    case Qt::Key_Down:
    case Qt::Key_Right:
      return setDate(date_.addDays(1));
    case Qt::Key_PageUp:
      // addMonths shortens the day where needed: 31 March goes back to the last day of February.
      return setDate(date_.addMonths(-1));
    case Qt::Key_PageDown:
      return setDate(date_.addMonths(1));
    default:
      return QComboBox::keyPressEvent(event);
  }
}

}  // namespace chengyue
