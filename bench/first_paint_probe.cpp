// Linked into a program, this prints a line once the window has been painted, and later turns to
// the last tab so that the browser has been seen when memory is measured.

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <iostream>

namespace {

class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      qApp->removeEventFilter(this);
      // A queued call runs when the whole window has been painted and sent to the screen.
      QTimer::singleShot(0, this, [] { std::cout << "painted" << std::endl; });
      if (auto* tabs = static_cast<QWidget*>(watched)->window()->findChild<QTabWidget*>()) {
        QTimer::singleShot(500, tabs, [tabs] { tabs->setCurrentIndex(tabs->count() - 1); });
      }
    }
    return false;
  }
};

void install_probe() {
  qApp->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_probe)
