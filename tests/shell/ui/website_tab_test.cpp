/*
 * Tests the browser tab against a small web server inside the test process, so pages load without
 * the network. The server titles a page with its own path, which lets a test tell from the title
 * where the browser has arrived. Loading and scripts run asynchronously, so after an action the
 * tests spin the event loop in wait_for until the expected state shows.
 */
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include "support/window.h"

namespace chengyue {
namespace {

// Serves, under any path, a page whose title is that path and which is one large link.
class LoopbackSite : public QTcpServer {
 public:
  LoopbackSite() {
    // With no port given the system picks a free one, which address() reads back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(*socket); });
    });
  }

  // Without a scheme, as people type it.
  QString address(const QString& path) const {
    return QString("127.0.0.1:%1%2").arg(serverPort()).arg(path);
  }

 private:
  static void answer(QTcpSocket& socket) {
    // The second word of the request line: "GET /first HTTP/1.1" gives "/first".
    const QByteArray path = socket.readAll().split(' ').value(1);
    socket.write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<title>" + path +
                 "</title><a href='/linked' target='_blank' style='position:fixed;inset:0'></a>");
    // No Content-Length is sent, so closing the connection marks the end of the page.
    socket.disconnectFromHost();
  }
};

// QTest's own wait sleeps between events, of which the browser needs hundreds for one page.
template <typename Condition>
bool wait_for(Condition condition) {
  QTimer tick;
  // Wakes the loop every 50 ms, so the condition and the deadline are looked at even when nothing
  // else happens.
  tick.start(50);
  for (const QDeadlineTimer deadline(60'000); !condition() && !deadline.hasExpired();) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return condition();
}

class WebsiteTabTest : public WindowTest {
 protected:
  QWebEngineView& browser() { return find<QWebEngineView>("超文本浏览框1"); }

  bool arrives_at(const QString& title) {
    // The title can be there before the page has finished, so both are asked for.
    return wait_for([&] { return browser().title() == title && !browser().page()->isLoading(); });
  }

  void visit(const QString& path) {
    type("编辑框6", site.address(path));
    click("跳转超级按钮");
    ASSERT_TRUE(arrives_at(path));
  }

  void click_link() { browser().page()->runJavaScript("document.links[0].click()"); }

  LoopbackSite site;
};

TEST_F(WebsiteTabTest, GoesFollowsANewWindowLinkAndReturns) {
  ASSERT_TRUE(arrives_at("澄岳派排盘择日")) << "the start page loads before its tab is shown";
  go_to(Tab::website);
  visit("/first");

  click_link();
  ASSERT_TRUE(arrives_at("/linked"));
  // The link opens in the same view, but the address box keeps what was typed.
  EXPECT_EQ(text("编辑框6"), site.address("/first").toStdString());

  click("后退超级按钮");
  ASSERT_TRUE(arrives_at("/first"));
  click("前进超级按钮");
  ASSERT_TRUE(arrives_at("/linked"));
}

TEST_F(WebsiteTabTest, APageCannotOpenAnythingButTheWeb) {
  go_to(Tab::website);
  visit("/first");

  int requests = 0;
  QObject::connect(browser().page(), &QWebEnginePage::newWindowRequested, [&] { ++requests; });
  browser().page()->runJavaScript(
      "document.links[0].href = URL.createObjectURL(new Blob(['x'], {type: 'text/html'}))");
  click_link();
  // Without this wait the unchanged addresses below would prove nothing, as the click might not
  // have happened yet.
  ASSERT_TRUE(wait_for([&] { return requests == 1; }));
  EXPECT_EQ(browser().page()->requestedUrl().path(), "/first");
  EXPECT_EQ(browser().url().path(), "/first");
}

}  // namespace
}  // namespace chengyue
