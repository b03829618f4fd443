/*
 * Fills an editable combo box with consecutive numbers and, before a key, the wheel or the
 * drop-down acts, makes the item nearest to the typed number current. The stock handler then steps
 * from there.
 */
#include "platform/ui/number_list.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/numbers.h"
#include "platform/ui/qt_values.h"

namespace chengyue {

NumberList::NumberList(int first, int last, QWidget* parent) : QComboBox(parent), first_(first) {
  QStringList items;
  for (int number = first; number <= last; ++number) {
    items << QString::number(number);
  }
  addItems(items);
  setEditable(true);
  setInsertPolicy(NoInsert);
  setCompleter(nullptr);  // it would turn a typed "19" into "1901"
  setMaxVisibleItems(16);
}

void NumberList::showPopup() {
  follow_typed_number();
  QComboBox::showPopup();
}

void NumberList::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
      key == Qt::Key_PageDown) {
    follow_typed_number();
  }
  QComboBox::keyPressEvent(event);
}

void NumberList::wheelEvent(QWheelEvent* event) {
  follow_typed_number();
  QComboBox::wheelEvent(event);
}

// The nearest item becomes the current one, but the text stays until an item is chosen.
void NumberList::follow_typed_number() {
  const QString typed = currentText();
  if (const std::optional<double> number = parse_number(half_width(typed))) {
    // An item's index is its number less first_. In a list from 1 to 12, a typed 15 gives 14,
    // clamped to 11, the item 12.
    setCurrentIndex(std::clamp(whole_part(*number) - first_, 0, count() - 1));
    // Setting the index has overwritten the typed text.
    setEditText(typed);
  }
}

}  // namespace chengyue
