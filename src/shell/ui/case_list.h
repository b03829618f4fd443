#pragma once

// The list of saved cases beside a chart: a view over rows, with no widget or item for each cell.

#include <QTableView>
#include <array>
#include <vector>

#include "shell/case_book.h"

namespace chengyue {

struct CaseColumn {
  const char* caption;
  int width;  // pixels; a column is never narrower than its caption
};

// Name, birth time, sex, calendar, leap mark, record number.
using CaseColumns = std::array<CaseColumn, 6>;

class CaseModel;

class CaseList : public QTableView {
 public:
  CaseList(const CaseColumns& columns, QWidget* parent);

  void show_cases(std::vector<StoredCase> cases);

  StoredCase case_at(int row) const;
  std::optional<StoredCase> selected_case() const;

  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CaseColumns columns_;
  CaseModel* model_;
};

}  // namespace chengyue
