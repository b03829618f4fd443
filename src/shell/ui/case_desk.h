#pragma once

// Where a chart tab meets the case book: its case list, and saving, loading and deleting.

#include <QObject>

#include "birth/ui/chart_tab.h"
#include "shell/ui/case_list.h"

class QMenu;

namespace chengyue {

class CaseDesk : public QObject {
 public:
  // Adds the list to the tab, which owns the desk. `menu` pops up on the list.
  CaseDesk(ChartTab& tab, CaseBook book, const char* list_name, const CaseColumns& columns,
           QMenu& menu);

  void refresh_case_list();
  void delete_case();

 private:
  void save_case();
  void load_case(const CaseRecord& record);
  void finish_write(WriteOutcome outcome);

  ChartTab& tab_;
  CaseBook book_;
  CaseList* list_;
};

}  // namespace chengyue
