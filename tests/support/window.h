#pragma once

// The real main window, used as a person uses it: controls are found by name, clicked and typed
// into. Message boxes are noted and closed.

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "startup/main_window.h"
#include "support/files.h"
#include "support/values.h"

namespace chengyue {

using Texts = std::vector<std::string>;

enum class Tab { four_pillars, ziwei, dates, website };

class MessageCloser;

class WindowTest : public testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Replaces the window by a new one.
  void open_window();

  template <typename Control = QWidget>
  Control& find(const QString& name) const {
    if (auto* control = window->findChild<Control*>(name)) {
      return *control;
    }
    throw std::out_of_range("no control " + name.toStdString());
  }

  void go_to(Tab tab);
  void click(const QString& name);
  void press(const QString& name, Qt::Key key);

  // Replaces the text of an edit box or an editable list, as an input method would.
  void type(const QString& name, const QString& text);

  // Into the five lists of the current chart tab.
  void type_birth(const QStringList& texts);
  Texts birth_texts() const;

  // These go in by way of the control's window, as a real mouse does: Qt finds the widget under
  // the pointer, opens context menus and hands the event to an open pop-up.
  static void mouse(QTest::MouseAction action, Qt::MouseButton button, QWidget& control,
                    QPoint place);
  static void drag(QWidget& control, QPoint from, QPoint to);
  static void turn_wheel(QWidget& control, QPoint place, QPoint notches,
                         Qt::KeyboardModifiers modifiers = {});

  // The middle of a cell in its view's viewport, once it has been scrolled into sight.
  QPoint reveal_cell(const QString& view, int row, int column) const;

  void click_cell(const QString& view, int row, int column);
  void double_click_row(const QString& list, int row);

  // A right click on the row, then a click on "删除".
  void delete_by_menu(const QString& list, int row);
  void click_delete(Qt::MouseButton button = Qt::LeftButton);

  // What the control shows.
  std::string text(const QString& name) const;
  bool is_checked(const QString& name) const;
  QVariant cell(const QString& view, int row, int column, int role = Qt::DisplayRole) const;

  // Each row as its cells between bars.
  Texts rows(const QString& view) const;

  // The messages since the last call. One with an unusual caption comes as "caption/text".
  Texts messages();

  ScratchFolder folder;
  Moment now = at(2015, 3, 5, 9, 7, 42);
  std::unique_ptr<MainWindow> window;

 private:
  QString list_name(int index) const;

  std::unique_ptr<MessageCloser> closer_;
};

}  // namespace chengyue
