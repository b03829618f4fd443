// The yardstick for start-up: an empty Qt window with a browser page.

#include <QApplication>
#include <QWebEngineView>

#include "shell/ui/website_tab.h"

int main(int argc, char** argv) {
  chengyue::prepare_browser_engine();
  const QApplication application(argc, argv);
  QWebEngineView window;
  window.setHtml("<p>空</p>");
  window.resize(910, 672);
  window.show();
  return QApplication::exec();
}
