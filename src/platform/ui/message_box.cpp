#include "platform/ui/message_box.h"

#include <QGridLayout>
#include <QMessageBox>

#include "platform/ui/qt_values.h"

namespace chengyue {

void message_box(QWidget* parent, std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Information, to_qt(caption), to_qt(text), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);

  // Wide enough for the caption, however short the text.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(220, 0), grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

}  // namespace chengyue
