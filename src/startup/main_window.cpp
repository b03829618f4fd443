/*
 * Builds the four tabs of the main window around a single reading of the clock and defers slow or
 * interrupting work to the event loop.
 */
#include "startup/main_window.h"

#include <QBoxLayout>
#include <QTimer>

#include "four_pillars/ui/four_pillars_tab.h"
#include "platform/ui/control.h"
#include "settings.h"
#include "shell/ui/tab_control.h"
#include "ziwei/ui/ziwei_tab.h"

namespace chengyue {

MainWindow::MainWindow(const std::filesystem::path& program_folder, const Clock& clock)
    : website_(new WebsiteTab(settings::start_page)) {
  constexpr QSize opening_size(910, 672);
  setObjectName("窗口");
  setWindowTitle("澄岳派排盘择日专业版 V1.0");
  setWindowIcon(QIcon(":/icon.png"));
  setMinimumSize(opening_size);
  resize(opening_size);
  move(50, 50);

  // One reading serves both chart tabs, so they open on the same moment; DateTab gets the clock
  // itself.
  const Moment now = clock();
  const Tabs tabs{
      .four_pillars = new four_pillars::FourPillarsTab(
          program_folder, now, {settings::contact_text, settings::school_address}),
      .ziwei = new ziwei::ZiweiTab(program_folder, now),
      .dates = new date_view::DateTab(clock),
      .website = website_,
  };
  auto* tab_control = add_control<TabControl>(this, "高级选择夹1", tabs, CaseBook(program_folder));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tab_control);

  // Queued, so that a message about the case book has the window behind it.
  QTimer::singleShot(0, tab_control, &TabControl::refresh_case_list);
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  // std::exchange returns the old flag, so only the first paint queues the start page, and the
  // page opens after this handler has returned.
  if (!std::exchange(has_painted_, true)) {
    QTimer::singleShot(0, website_, &WebsiteTab::open_start_page);
  }
}

}  // namespace chengyue
