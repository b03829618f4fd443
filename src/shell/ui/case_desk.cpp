/*
 * Links one chart tab's birth panel and case list to the case book. Saving and deleting write to
 * the book first and then read the whole list again, so the list shows what the file holds and not
 * what was meant to be written. Activating a row goes the other way: it fills the panel and casts
 * the chart.
 */
#include "shell/ui/case_desk.h"

#include <QMenu>

#include "platform/ui/control.h"
#include "platform/ui/message_box.h"

namespace chengyue {
namespace {

constexpr std::string_view cannot_open_message = "数据库打开失败";

}  // namespace

CaseDesk::CaseDesk(ChartTab& tab, CaseBook book, const char* list_name, const CaseColumns& columns,
                   QMenu& menu)
    : QObject(&tab),
      tab_(tab),
      book_(std::move(book)),
      list_(add_control<CaseList>(&tab, list_name, columns)) {
  tab.add_column(list_, 1);

  connect(&tab.panel(), &BirthPanel::save_clicked, this, &CaseDesk::save_case);
  // case_at returns a copy, which lasts until load_case is done even if the list is refilled
  // meanwhile.
  connect(list_, &CaseList::activated, this,
          [this](const QModelIndex& cell) { load_case(list_->case_at(cell.row()).record); });
  // A scrolling view reports this position relative to its viewport, so the viewport must do the
  // mapping.
  connect(list_, &CaseList::customContextMenuRequested, &menu,
          [this, &menu](QPoint place) { menu.popup(list_->viewport()->mapToGlobal(place)); });
}

void CaseDesk::refresh_case_list() {
  CaseListing listing = book_.list();
  // Rows that could be read are shown even when the listing is incomplete.
  list_->show_cases(std::move(listing.cases));
  if (!listing.complete) {
    message_box(&tab_, cannot_open_message);
  }
}

void CaseDesk::delete_case() {
  if (const std::optional<StoredCase> selected = list_->selected_case()) {
    finish_write(book_.remove(selected->id));
  } else {
    message_box(&tab_, "请选择一条记录");
  }
}

void CaseDesk::save_case() {
  const std::optional<CaseRecord> record = read_case(tab_.panel().name(), tab_.panel().input());
  if (!record) {
    return message_box(&tab_, impossible_birth_message);
  }
  finish_write(book_.append(*record));
  // Cases are listed by id, so a new one stands at the end.
  list_->scrollToBottom();
}

void CaseDesk::load_case(const CaseRecord& record) {
  tab_.panel().show_person(record.name, record.sex);
  tab_.panel().show_time(record.birth_time);
  tab_.cast();
}

void CaseDesk::finish_write(WriteOutcome outcome) {
  if (outcome == WriteOutcome::cannot_write) {
    return message_box(&tab_, "数据库写入失败");  // the book, and so the list, is as it was
  }
  if (outcome == WriteOutcome::cannot_open) {
    message_box(&tab_, cannot_open_message);
  }
  refresh_case_list();
}

}  // namespace chengyue
