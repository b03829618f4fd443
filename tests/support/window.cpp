#include "support/window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "startup/program_start.h"

namespace chengyue {

class MessageCloser : public QObject {
 public:
  MessageCloser() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box != nullptr) {
      const QString caption = box->windowTitle() == "信息：" ? "" : box->windowTitle() + "/";
      seen.push_back((caption + box->text()).toStdString());
      QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
    }
    return false;
  }

  Texts seen;
};

namespace {

QPoint reveal_cell(QAbstractItemView& view, int row, int column) {
  const QModelIndex index = view.model()->index(row, column);
  view.scrollTo(index);
  return view.visualRect(index).center();
}

}  // namespace

WindowTest::WindowTest() : closer_(std::make_unique<MessageCloser>()) { open_window(); }

WindowTest::~WindowTest() { EXPECT_THAT(messages(), testing::IsEmpty()) << "unexpected messages"; }

void WindowTest::open_window() {
  window = std::make_unique<MainWindow>(folder.path(), [this] { return now; });
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QApplication::processEvents();
}

void WindowTest::go_to(Tab tab) {
  QTabBar* bar = find<QTabWidget>("高级选择夹1").tabBar();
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
  QInputMethodEvent input;
  input.setCommitString(text);
  QApplication::sendEvent(&control, &input);
}

QString WindowTest::list_name(int index) const {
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

void WindowTest::click_cell(const QString& view, int row, int column) {
  auto& table = find<QAbstractItemView>(view);
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, reveal_cell(table, row, column));
}

void WindowTest::double_click_row(const QString& list, int row) {
  click_cell(list, row, 0);
  auto& table = find<QAbstractItemView>(list);
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, reveal_cell(table, row, 0));
}

void WindowTest::delete_by_menu(const QString& list) {
  QWidget* viewport = find<QAbstractItemView>(list).viewport();
  QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, viewport->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(viewport, &request);

  auto& menu = find<QMenu>("案例菜单");
  ASSERT_TRUE(menu.isVisible());
  ASSERT_EQ(menu.actions().front()->text(), "删除");
  QTest::mouseClick(&menu, Qt::LeftButton, {},
                    menu.actionGeometry(menu.actions().front()).center());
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
    texts.push_back(cells.join('|').toStdString());
  }
  return texts;
}

Texts WindowTest::messages() { return std::exchange(closer_->seen, {}); }

}  // namespace chengyue

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "Asia/Shanghai");  // it had summer time from 1986 to 1991, which must not matter
  const auto application = chengyue::make_application(argc, argv);
  return RUN_ALL_TESTS();
}
