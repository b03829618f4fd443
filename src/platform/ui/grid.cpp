/*
 * Shows a table of fixed size whose cells each bring their own text, colours and font. show_cells
 * hands the cells to the model, which tells the view to repaint, and the painter asks the model
 * for each cell's look by role. The current cell is marked by the painter alone, as selection is
 * switched off. Clicks are reported on release.
 */
#include "platform/ui/grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/appearance.h"
#include "platform/ui/qt_values.h"

namespace chengyue {

// The model holds the cells by value. It needs at least one row, and rows of equal length, because
// the column count is read from the first row and data looks cells up unchecked.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(int rows, int columns, QObject* parent)
      : QAbstractTableModel(parent), cells_(rows, std::vector<GridCell>(columns)) {}

  void set_cells(GridCells cells) {
    cells_ = std::move(cells);
    // Only a change of contents is announced, not of size, so new cells must have as many rows and
    // columns as the old. The current cell survives the change.
    emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
  }

  int rowCount(const QModelIndex& parent) const override {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
  }

  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(cells_.front().size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) {
      return {};
    }
    const GridCell& cell = cells_[index.row()][index.column()];
    switch (role) {
      case Qt::DisplayRole:
        return to_qt(cell.text);
      case Qt::ForegroundRole:
        return QBrush(to_qt(cell.color));
      case Qt::BackgroundRole:
        return QBrush(to_qt(cell.background));
      case Qt::FontRole:
        return font_of(cell);
      case Qt::TextAlignmentRole:
        return int{Qt::AlignCenter};
      default:
        return {};
    }
  }

 private:
  static QFont font_of(const GridCell& cell) {
    QFont font = font_of_size(cell.font_height);
    font.setBold(cell.emphasised);
    font.setUnderline(cell.emphasised);
    return font;
  }

  GridCells cells_;
};

namespace {

// Draws a cell without the margins of a stock item, which three characters have no room for.
class CellPainter : public QAbstractItemDelegate {
 public:
  explicit CellPainter(Grid* grid) : QAbstractItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool is_current = index == grid_->currentIndex();
    QColor color = index.data(Qt::ForegroundRole).value<QBrush>().color();
    // Red text stays red in the current cell, so that marking a cell does not hide its colour;
    // other colours turn navy.
    if (is_current && color != to_qt(Color::red)) {
      color = to_qt(Color::navy);
    }

    // The view paints its cells with one painter, so pen and font are put back afterwards.
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
    painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    // Text too wide for its cell runs over the edge instead of being cut off.
    painter->drawText(option.rect, int{Qt::AlignCenter} | int{Qt::TextDontClip},
                      index.data().toString());
    if (is_current) {
      // The pen is two pixels wide; drawing one pixel further in keeps the frame within the cell.
      painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const override {
    const QFontMetrics metrics(index.data(Qt::FontRole).value<QFont>());
    return {metrics.horizontalAdvance(index.data().toString()), metrics.ascent()};
  }

 private:
  const Grid* grid_;
};

void fix_sections(QHeaderView& header, int size) {
  header.hide();
  // Lifts the least section size that Qt would otherwise take from style and font, which could be
  // larger than a small cell. Though hidden, the headers still decide the column widths and row
  // heights.
  header.setMinimumSectionSize(0);
  header.setDefaultSectionSize(size);
  // The last section takes whatever space the others leave, so no empty strip remains at the edge.
  header.setStretchLastSection(true);
}

}  // namespace

Grid::Grid(int rows, int columns, QSize cell_size, QWidget* parent)
    : QTableView(parent), model_(new GridModel(rows, columns, this)) {
  setModel(model_);
  setItemDelegate(new CellPainter(this));
  fix_sections(*horizontalHeader(), cell_size.width());
  fix_sections(*verticalHeader(), cell_size.height());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setStyleSheet(QString("QTableView { gridline-color: %1 }").arg(to_qt(Color::grey).name()));
  draw_thin_frame(*this);
}

void Grid::show_cells(GridCells cells) { model_->set_cells(std::move(cells)); }

// A row or column outside the table gives an invalid index, which leaves no cell current.
void Grid::set_current_cell(int row, int column) { setCurrentIndex(model_->index(row, column)); }

void Grid::mouseReleaseEvent(QMouseEvent* event) {
  // The cell under the release counts, wherever the press was. The base class is not called, as it
  // would emit clicked a second time.
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && cell.isValid()) {
    emit clicked(cell);
  }
}

}  // namespace chengyue
