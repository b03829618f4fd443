#pragma once

// A table of fixed size that shows grid cells. Only the program moves its current cell; the mouse
// merely reports `clicked`.

#include <QTableView>

#include "platform/grid_cells.h"

namespace chengyue {

class GridModel;

class Grid : public QTableView {
 public:
  Grid(int rows, int columns, QSize cell_size, QWidget* parent);

  // `cells` must have the grid's shape.
  void show_cells(GridCells cells);

  // Its frame and text are drawn in navy, or in red if the cell's own text is red.
  void set_current_cell(int row, int column);

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override {}
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  GridModel* model_;
};

}  // namespace chengyue
