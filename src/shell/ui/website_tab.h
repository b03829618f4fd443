#pragma once

// A small browser for the school's website.

#include <QWidget>

class QWebEngineNewWindowRequest;
class QWebEngineView;

namespace chengyue {

// Must run before the application object is made.
void prepare_browser_engine();

class WebsiteTab : public QWidget {
 public:
  explicit WebsiteTab(const QString& start_page);

  // Starts the browser engine, which takes a moment: call it once the window has been painted.
  void open_start_page();

 private:
  void navigate_browser(const QString& address);
  void on_browser_new_window(const QWebEngineNewWindowRequest& request);

  QString start_page_;
  QWebEngineView* browser_ = nullptr;
};

}  // namespace chengyue
