/*
 * Creates the application object, then the main window, and runs the event loop until it ends.
 */
#include "startup/program_start.h"

#include <QDir>
#include <optional>

#include "platform/ui/appearance.h"
#include "platform/ui/double_click_guard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_values.h"
#include "shell/ui/website_tab.h"
#include "startup/main_window.h"

namespace chengyue {

// `argc` is a reference because QApplication keeps referring to it; the caller's variable must
// outlive the application.
std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
  prepare_browser_engine();
  auto application = std::make_unique<QApplication>(argc, argv);
  set_up_appearance(*application);
  new DoubleClickGuard(*application);
  return application;
}

int program_start(int argc, char** argv) {
  const std::unique_ptr<QApplication> application = make_application(argc, argv);
  const QDir program_folder(QApplication::applicationDirPath());
  QDir::setCurrent(program_folder.path());

  // Declared after `application`, so the widgets are destroyed first; the optional lets
  // construction fail inside the try block.
  std::optional<MainWindow> window;
  try {
    window.emplace(program_folder.filesystemPath(), current_date_time);
  } catch (const std::exception&) {
    message_box(nullptr, "载入启动窗口失败");
    return -1;
  }
  window->show();
  return QApplication::exec();
}

}  // namespace chengyue
