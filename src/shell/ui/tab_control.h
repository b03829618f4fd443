#pragma once

// The four tabs, and what happens on arriving at each.

#include <QTabWidget>

#include "date_view/ui/date_tab.h"
#include "shell/ui/case_desk.h"
#include "shell/ui/website_tab.h"

namespace chengyue {

struct Tabs {
  ChartTab* four_pillars;
  ChartTab* ziwei;
  date_view::DateTab* dates;
  WebsiteTab* website;
};

class TabControl : public QTabWidget {
 public:
  // Takes the tabs over.
  TabControl(const Tabs& tabs, const CaseBook& book, QWidget* parent);

  // Of the current tab, if it is a chart tab.
  void refresh_case_list();

 private:
  void on_tab_changed();
  void delete_case();
  CaseDesk* current_desk() const;

  Tabs tabs_;
  CaseDesk* four_pillars_desk_ = nullptr;
  CaseDesk* ziwei_desk_ = nullptr;
};

}  // namespace chengyue
