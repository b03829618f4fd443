/*
 * Holds the four tabs and gives each of the two chart tabs a case desk of its own, both working on
 * the same book file. Arriving at a chart tab copies the texts of the other chart's panel and
 * reads the case list again, as the book may have changed in between. Requests to refresh or
 * delete go to the desk of the current tab.
 */
#include "shell/ui/tab_control.h"

#include <QTabBar>

#include "platform/ui/appearance.h"
#include "platform/ui/control.h"
#include "platform/ui/pop_up_menu.h"

namespace chengyue {
namespace {

// The order must be that of the list's columns, which are found by position and not by caption.
constexpr CaseColumns four_pillars_columns = {
    {{"姓名", 60}, {"出生日期", 90}, {"性别", 40}, {"公农历", 40}, {"闰月", 40}, {"记录号", 10}}};
constexpr CaseColumns ziwei_columns = {
    {{"姓名", 60}, {"出生日期", 90}, {"性别", 50}, {"公农历", 50}, {"闰月", 20}, {"记录", 10}}};

}  // namespace

TabControl::TabControl(const Tabs& tabs, const CaseBook& book, QWidget* parent)
    : QTabWidget(parent), tabs_(tabs) {
  // Both lists share this menu, so its action has to ask which desk is current.
  auto* menu = add_control<PopUpMenu>(this, "案例菜单");
  menu->addAction("删除", this, &TabControl::delete_case)->setObjectName("删除");
  four_pillars_desk_ =
      new CaseDesk(*tabs.four_pillars, book, "超级列表框1", four_pillars_columns, *menu);
  ziwei_desk_ = new CaseDesk(*tabs.ziwei, book, "超级列表框2", ziwei_columns, *menu);

  setDocumentMode(true);
  tabBar()->setFont(font_of_size(14));
  addTab(tabs.four_pillars, "澄岳派八字");
  addTab(tabs.ziwei, "澄岳派紫微斗数");
  addTab(tabs.dates, "澄岳派全息择日");
  addTab(tabs.website, "澄岳派网站");
  // Connected last, because adding the first tab already changes the current one. The book is
  // therefore not read during construction.
  connect(this, &QTabWidget::currentChanged, this, &TabControl::on_tab_changed);
}

void TabControl::refresh_case_list() {
  if (CaseDesk* desk = current_desk()) {
    desk->refresh_case_list();
  }
}

// The tab that was left plays no part.
void TabControl::on_tab_changed() {
  if (currentWidget() == tabs_.four_pillars) {
    tabs_.four_pillars->panel().copy_texts_from(tabs_.ziwei->panel());
  } else if (currentWidget() == tabs_.ziwei) {
    tabs_.ziwei->panel().copy_texts_from(tabs_.four_pillars->panel());
  } else if (currentWidget() == tabs_.dates) {
    tabs_.dates->on_date_changed();
  }
  refresh_case_list();
}

void TabControl::delete_case() {
  if (CaseDesk* desk = current_desk()) {
    desk->delete_case();
  }
}

CaseDesk* TabControl::current_desk() const {
  if (currentWidget() == tabs_.four_pillars) {
    return four_pillars_desk_;
  }
  // The date and website tabs have no desk, so callers must check for null.
  return currentWidget() == tabs_.ziwei ? ziwei_desk_ : nullptr;
}

}  // namespace chengyue
