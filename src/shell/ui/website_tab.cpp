#include "shell/ui/website_tab.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QQuickWindow>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/ui/control.h"

namespace chengyue {
namespace {

QPushButton* add_arrow(QWidget* parent, const char* name, const char* picture,
                       const char* meaning) {
  auto* button = add_control<QPushButton>(parent, name);
  button->setIcon(QIcon(picture));
  button->setIconSize({23, 23});
  button->setFixedSize(25, 25);
  button->setFlat(true);
  button->setToolTip(meaning);
  button->setAccessibleName(meaning);
  return button;
}

}  // namespace

void prepare_browser_engine() {
  // With any other backend a web view makes the whole window repaint through OpenGL, several
  // times more slowly.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");  // a page of start-up facts
#ifdef Q_OS_UNIX
  // Chromium will not start its sandbox as root. Everyone else keeps it.
  if (geteuid() == 0) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
#endif
}

WebsiteTab::WebsiteTab(const QString& start_page) : start_page_(start_page) {
  auto* back = add_arrow(this, "后退超级按钮", ":/back.png", "后退");
  auto* forward = add_arrow(this, "前进超级按钮", ":/forward.png", "前进");
  auto* address = add_control<QLineEdit>(this, "编辑框6", start_page);
  address->setAccessibleName("网址");
  auto* go = add_control<QPushButton>(this, "跳转超级按钮", "跳转");
  go->setFixedWidth(72);
  browser_ = add_control<QWebEngineView>(this, "超文本浏览框1");

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(6, 0, 6, 0);
  bar->setSpacing(7);
  for (QWidget* control : std::initializer_list<QWidget*>{back, forward, address, go}) {
    bar->addWidget(control);
  }
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 4, 2, 2);
  column->setSpacing(4);
  column->addLayout(bar);
  column->addWidget(browser_, 1);

  connect(back, &QPushButton::clicked, browser_, &QWebEngineView::back);
  connect(forward, &QPushButton::clicked, browser_, &QWebEngineView::forward);
  connect(go, &QPushButton::clicked, this, [this, address] { navigate_browser(address->text()); });
}

void WebsiteTab::open_start_page() {
  QWebEnginePage* page = browser_->page();
  connect(page, &QWebEnginePage::newWindowRequested, this, &WebsiteTab::on_browser_new_window);

  // This browser saves nothing, so its menu does not offer to.
  for (const auto action :
       {QWebEnginePage::SavePage, QWebEnginePage::ViewSource, QWebEnginePage::DownloadLinkToDisk,
        QWebEnginePage::DownloadImageToDisk, QWebEnginePage::DownloadMediaToDisk}) {
    page->action(action)->setVisible(false);
  }
  navigate_browser(start_page_);
}

void WebsiteTab::navigate_browser(const QString& address) {
  browser_->load(QUrl::fromUserInput(address));
}

// No second window ever opens. The address is the page's choice, so it may not be a local file or
// a script, as a typed one may.
void WebsiteTab::on_browser_new_window(const QWebEngineNewWindowRequest& request) {
  const QUrl url = request.requestedUrl();
  if (url.scheme() == "http" || url.scheme() == "https") {
    browser_->load(url);
  }
}

}  // namespace chengyue
