/*
 * Drives the main window the way a person would, by mouse, keys and input method, and reads back
 * what it shows. Controls are found by object name. Message boxes are caught by an event filter on
 * the whole application, noted and accepted, so a modal box cannot stall a test; messages() hands
 * the notes over, and the fixture fails if some were not fetched. main() creates the application
 * before the tests run, since the fixtures need it.
 */
#include "support/window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "startup/program_start.h"

namespace chengyue {

class MessageCloser : public QObject {
 public:
  MessageCloser() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box != nullptr) {
      // The usual title 信息： is left out; a box with another title is noted as "title/text".
      const QString caption = box->windowTitle() == "信息：" ? "" : box->windowTitle() + "/";
      seen.push_back((caption + box->text()).toStdString());
      // Queued, because the box is only just being shown; the call runs once the event loop turns,
      // which includes the box's own loop.
      QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
    }
    return false;
  }

  Texts seen;
};

// The closer comes first, so that messages shown while the window opens are caught too.
WindowTest::WindowTest() : closer_(std::make_unique<MessageCloser>()) { open_window(); }

WindowTest::~WindowTest() { EXPECT_THAT(messages(), testing::IsEmpty()) << "unexpected messages"; }

void WindowTest::open_window() {
  // The clock is read through the fixture, so changing now affects a window that is already open.
  // On a second call the new window is built before the old one is destroyed.
  window = std::make_unique<MainWindow>(folder.path(), [this] { return now; });
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QApplication::processEvents();
}

void WindowTest::go_to(Tab tab) {
  QTabBar* bar = find<QTabWidget>("高级选择夹1").tabBar();
  // The values of Tab must follow the order of the tabs.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(tab)).center());
  QApplication::processEvents();
}

void WindowTest::click(const QString& name) {
  QWidget& control = find(name);
  ASSERT_TRUE(control.isVisible()) << name.toStdString();
  // Near the left edge, where a check box or radio button has its mark.
  QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
}

void WindowTest::press(const QString& name, Qt::Key key) { QTest::keyClick(&find(name), key); }

void WindowTest::type(const QString& name, const QString& text) {
  QWidget& control = find(name);
  QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&control, Qt::Key_Backspace);
  // Sends the text in one piece, as an input method does, so Chinese characters and very long
  // strings work alike.
  QInputMethodEvent input;
  input.setCommitString(text);
  QApplication::sendEvent(&control, &input);
}

QString WindowTest::list_name(int index) const {
  // The five birth boxes are numbered 9 to 13 on the first panel and 14 to 18 on the second, in
  // the order year, month, day, hour, minute. With 分组框4 hidden the second panel is meant.
  return QString("组合框%1").arg((find("分组框4").isVisible() ? 9 : 14) + index);
}

void WindowTest::type_birth(const QStringList& texts) {
  for (int index = 0; index < 5; ++index) {
    type(list_name(index), texts[index]);
  }
}

Texts WindowTest::birth_texts() const {
  Texts texts;
  for (int index = 0; index < 5; ++index) {
    texts.push_back(text(list_name(index)));
  }
  return texts;
}

void WindowTest::mouse(QTest::MouseAction action, Qt::MouseButton button, QWidget& control,
                       QPoint place) {
  QWidget* top = control.window();
  // Goes to the top-level window, so Qt itself chooses the receiving widget. That matters when a
  // menu has opened over the list: a click sent straight to the list would bypass it.
  QTest::mouseEvent(action, top->windowHandle(), button, {}, control.mapTo(top, place));
}

void WindowTest::drag(QWidget& control, QPoint from, QPoint to) {
  constexpr int steps = 10;
  for (int step = 1; step <= steps; ++step) {
    // Multiplies before dividing, so the tenth step lands exactly on the end point.
    mouse(QTest::MouseMove, Qt::NoButton, control, from + (to - from) * step / steps);
  }
}

void WindowTest::turn_wheel(QWidget& control, QPoint place, QPoint notches,
                            Qt::KeyboardModifiers modifiers) {
  QWidget* top = control.window();
  // One notch is 120 units of angle, so notches (0, -1) become (0, -120).
  QWheelEvent turn(control.mapTo(top, place), control.mapToGlobal(place), {},
                   notches * QWheelEvent::DefaultDeltasPerStep, Qt::NoButton, modifiers,
                   Qt::NoScrollPhase, false);
  // Marks the event as coming from the window system, like a real wheel turn.
  QSpontaneKeyEvent::setSpontaneous(&turn);
  qApp->notify(top->windowHandle(), &turn);
}

QPoint WindowTest::reveal_cell(const QString& view, int row, int column) const {
  auto& table = find<QAbstractItemView>(view);
  const QModelIndex index = table.model()->index(row, column);
  // Scrolls first, because the cell's rectangle depends on the scroll position. The point is in
  // viewport coordinates, so callers pair it with the viewport.
  table.scrollTo(index);
  return table.visualRect(index).center();
}

void WindowTest::click_cell(const QString& view, int row, int column) {
  QTest::mouseClick(find<QAbstractItemView>(view).viewport(), Qt::LeftButton, {},
                    reveal_cell(view, row, column));
}

void WindowTest::double_click_row(const QString& list, int row) {
  mouse(QTest::MouseDClick, Qt::LeftButton, *find<QAbstractItemView>(list).viewport(),
        reveal_cell(list, row, 0));
}

void WindowTest::delete_by_menu(const QString& list, int row) {
  mouse(QTest::MouseClick, Qt::RightButton, *find<QAbstractItemView>(list).viewport(),
        reveal_cell(list, row, 0));
  click_delete();
}

void WindowTest::click_delete(Qt::MouseButton button) {
  auto& menu = find<QMenu>("案例菜单");
  ASSERT_TRUE(menu.isVisible());
  // The click goes to the first entry, so this makes sure that it is the delete entry.
  ASSERT_EQ(menu.actions().front()->text(), "删除");
  mouse(QTest::MouseClick, button, menu, menu.actionGeometry(menu.actions().front()).center());
}

std::string WindowTest::text(const QString& name) const {
  QWidget& control = find(name);
  if (const auto* box = qobject_cast<QTextEdit*>(&control)) {
    return box->toPlainText().toStdString();
  }
  const bool is_list = qobject_cast<QComboBox*>(&control) != nullptr;
  return control.property(is_list ? "currentText" : "text").toString().toStdString();
}

bool WindowTest::is_checked(const QString& name) const {
  return find<QAbstractButton>(name).isChecked();
}

QVariant WindowTest::cell(const QString& view, int row, int column, int role) const {
  return find<QAbstractItemView>(view).model()->index(row, column).data(role);
}

Texts WindowTest::rows(const QString& view) const {
  const QAbstractItemModel* model = find<QAbstractItemView>(view).model();
  Texts texts;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data().toString();
    }
    // An empty cell leaves two bars side by side, as in "公历||1".
    texts.push_back(cells.join('|').toStdString());
  }
  return texts;
}

// Empties the list as it returns it, so a message is reported once.
Texts WindowTest::messages() { return std::exchange(closer_->seen, {}); }

}  // namespace chengyue

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Both variables must be set before the application is made, as Qt picks its platform at that
  // point.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "Asia/Shanghai");  // it had summer time from 1986 to 1991, which must not matter
  const auto application = chengyue::make_application(argc, argv);
  return RUN_ALL_TESTS();
}
