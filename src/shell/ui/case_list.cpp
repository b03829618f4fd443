/*
 * Shows the saved cases in a table of six columns, with rows tall enough for two lines. The view
 * hands a new set of cases to its model, which makes the text of a cell only when the view asks
 * for it. Delegates then break long names and birth times over the two lines. Callers get copies
 * of cases by row or by selection, and the view adjusts the name column whenever its size changes.
 */
#include "shell/ui/case_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "platform/ui/appearance.h"
#include "platform/ui/qt_values.h"

namespace chengyue {
namespace {

// These are the model's column numbers and also the indexes into CaseColumns, so every CaseColumns
// table must keep this order.
enum Column { name, birth_time, sex, calendar, leap_mark, record_number };

constexpr int cell_margins = 6;
constexpr int two_characters = 2 * text_size + cell_margins;

// Qt reads a tooltip as markup if it looks like markup, and wraps it only then.
QString as_tooltip(const QString& text) {
  constexpr int longest_unwrapped = 40;
  // The conversion escapes markup, so a name such as <b> shows as typed. It also yields rich text,
  // which is what lets a text of more than 40 characters wrap.
  return Qt::mightBeRichText(text) || text.size() > longest_unwrapped
             ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal)
             : text;
}

// Lets a long name go on in the row's second line. The view's own wrapping shows less of it.
class NameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base class fills in the text and font that are measured below, so it must run first.
    QStyledItemDelegate::initStyleOption(option, index);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAnywhere);
    QTextLayout layout(option->text, option->font);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    const int width = option->rect.width() - cell_margins;
    QTextLine first = layout.createLine();
    // Only after the line has a width does textLength tell how many characters fit on it. If all
    // of them fit, the rest is empty and the text stays as it was.
    first.setLineWidth(width);
    if (const QString rest = option->text.mid(first.textLength()); !rest.isEmpty()) {
      // Eliding keeps only what is narrower than the width it is given.
      option->text = option->text.left(first.textLength()) + QChar::LineSeparator +
                     option->fontMetrics.elidedText(rest, Qt::ElideRight, width + 1);
    }
  }
};

// Puts the time under the date, so that both show whole in a narrow column.
class BirthTimeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& /*locale*/) const override {
    QString text = value.toString();
    // A text that ends with 日 has nothing to go underneath, and a break there would only add an
    // empty line.
    return text.endsWith("日") ? text : text.replace("日", QString("日") + QChar::LineSeparator);
  }
};

}  // namespace

class CaseModel : public QAbstractTableModel {
 public:
  CaseModel(const CaseColumns& columns, QObject* parent)
      : QAbstractTableModel(parent), columns_(columns) {}

  const StoredCase& at(int row) const { return cases_.at(row); }

  void set_cases(std::vector<StoredCase> cases) {
    // The reset makes the view forget its selection and every index into the old rows, so no row
    // is selected after the list is refilled.
    beginResetModel();
    cases_ = std::move(cases);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(cases_.size());
  }

  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    const bool is_caption = orientation == Qt::Horizontal && role == Qt::DisplayRole;
    return is_caption ? QVariant(QString(columns_.at(section).caption)) : QVariant();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
      return {};
    }
    const QString text = text_of(index.row(), index.column());
    return role == Qt::ToolTipRole ? as_tooltip(text) : text;
  }

 private:
  QString text_of(int row, int column) const {
    const CaseRecord& record = at(row).record;
    switch (column) {
      case name:
        return to_qt(record.name);
      case birth_time:
        return to_qt(date_time_text(record.birth_time.numbers));
      case sex:
        return to_qt(record.sex_text());
      case calendar:
        return to_qt(record.calendar_text());
      case leap_mark:
        return to_qt(record.leap_mark());
      default:
        // The record number is the place in the list, not the stored id. Ids 1, 2 and 5 show as 1,
        // 2 and 3, and the numbers close up after a deletion.
        return QString::number(row + 1);
    }
  }

  CaseColumns columns_;
  std::vector<StoredCase> cases_;
};

CaseList::CaseList(const CaseColumns& columns, QWidget* parent)
    : QTableView(parent), columns_(columns), model_(new CaseModel(columns, this)) {
  // The header has sections only once the model is set, so this comes before the column widths.
  setModel(model_);
  setItemDelegateForColumn(name, new NameDelegate(this));
  setItemDelegateForColumn(birth_time, new BirthTimeDelegate(this));
  setAccessibleName("案例");
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  // Makes the view emit customContextMenuRequested, on which the desk opens its menu.
  setContextMenuPolicy(Qt::CustomContextMenu);
  setHorizontalScrollMode(ScrollPerPixel);
  setTabKeyNavigation(false);
  setAlternatingRowColors(true);
  setShowGrid(false);
  setWordWrap(false);
  // A single click must only select, as a row is selected before it is deleted, while activating
  // one loads it into the chart.
  setStyleSheet("QTableView { activate-on-singleclick: 0 }");  // whatever the desktop prefers
  draw_thin_frame(*this);

  verticalHeader()->hide();
  // Room for the two lines that the delegates make.
  verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 2);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(two_characters);
  for (int column = name; column <= record_number; ++column) {
    // A width below what the caption needs, such as 10, gives way to the caption.
    setColumnWidth(column,
                   std::max(columns[column].width, horizontalHeader()->sectionSizeHint(column)));
  }
}

void CaseList::show_cases(std::vector<StoredCase> cases) { model_->set_cases(std::move(cases)); }

StoredCase CaseList::case_at(int row) const { return model_->at(row); }

std::optional<StoredCase> CaseList::selected_case() const {
  // With whole rows and single selection there is at most one entry.
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? std::nullopt : std::optional(case_at(rows.front().row()));
}

// The menu acts on the selection, which must not be a row that the pointer is not on.
bool CaseList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    const auto& request = static_cast<QContextMenuEvent&>(*event);
    // A request from the keyboard keeps the selection, wherever the pointer is.
    if (request.reason() == QContextMenuEvent::Mouse && !indexAt(request.pos()).isValid()) {
      clearSelection();
    }
  }
  return QTableView::viewportEvent(event);
}

// The name column takes any spare width, and gives way where the birth time would be cut off.
void CaseList::resizeEvent(QResizeEvent* event) {
  const int room = viewport()->width();
  const int beside_birth_time = room - columnWidth(birth_time);
  const int beside_all = room - (horizontalHeader()->length() - columnWidth(name));
  // With 400 pixels of room, 90 for the birth time and 250 for all columns but the name, the name
  // gets the spare 150. With 130 of room, beside_all is negative and the name shrinks to the 40
  // left beside the birth time, though never below two_characters. std::clamp needs the configured
  // name width to be at least two_characters.
  setColumnWidth(name, std::max(std::clamp(beside_birth_time, two_characters, columns_[name].width),
                                beside_all));
  QTableView::resizeEvent(event);
}

}  // namespace chengyue
