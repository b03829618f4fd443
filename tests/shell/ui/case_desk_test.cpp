/*
 * Works the list of saved cases through the real window: saving, loading by double click or Enter,
 * and deleting through the context menu. Both chart tabs show the same cases, so several tests
 * change something on one tab and look at the other. Results are read as rows joined with "|", as
 * the texts of named controls, and as the messages the window showed. Some tests also reach the
 * case book file directly, to play a second window, a lock or damage.
 */
#include <SQLiteCpp/Database.h>

#include <QMenu>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTableView>
#include <QTextDocumentFragment>

#include "shell/case_book.h"
#include "support/window.h"

namespace chengyue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CaseDeskTest : public WindowTest {
 protected:
  // Uses the name box and button of the four pillars tab, so that tab must be showing.
  void save(const QStringList& names) {
    for (const QString& name : names) {
      type("编辑框4", name);
      click("按钮8");
    }
  }

  QWidget& viewport() { return *find<QAbstractItemView>(first_list).viewport(); }

  const QString first_list = "超级列表框1";
  const QString second_list = "超级列表框2";
};

TEST_F(CaseDeskTest, ACaseSavedOnOneTabIsLoadedAndDeletedOnTheOther) {
  save({"张三"});
  click("单选框女");
  click("选择框2");
  type_birth({"1990", "2", "30", "8", "5"});
  save({"李四"});
  click("选择框3");
  // In 2023 the second lunar month has a leap month after it, so the mark from 选择框3 decides which
  // of two days is meant.
  type_birth({"2023", "2", "1", "0", "0"});
  save({""});

  go_to(Tab::ziwei);
  // The last column is the row's place in the list, not a stored id: the third case shows 3 here
  // and 2 after the delete below. A birth at 0:00 is listed without a time.
  EXPECT_THAT(rows(second_list),
              ElementsAre("张三|2015年3月5日9时7分|男|公历||1",
                          "李四|1990年2月30日8时5分|女|农历||2", "|2023年2月1日|女|农历|闰月|3"));
  double_click_row(second_list, 2);
  EXPECT_THAT(text("画板1"), HasSubstr("癸卯年闰二月初一日"));
  // Follows the leap month case on purpose, so loading 李四 has to clear the leap box as well as set
  // the others.
  double_click_row(second_list, 1);
  EXPECT_THAT(birth_texts(), ElementsAre("1990", "2", "30", "8", "5"));
  EXPECT_EQ(text("编辑框5"), "李四");
  EXPECT_TRUE(is_checked("单选框2") && is_checked("选择框5") && !is_checked("选择框6"));
  EXPECT_THAT(text("画板1"), HasSubstr("庚午年二月三十日"));

  delete_by_menu(second_list, 1);
  go_to(Tab::four_pillars);
  EXPECT_THAT(rows(first_list),
              ElementsAre("张三|2015年3月5日9时7分|男|公历||1", "|2023年2月1日|女|农历|闰月|2"));
  double_click_row(first_list, 0);
  EXPECT_THAT(text("超级编辑框"), HasSubstr(" 乾造       乙未    戊寅    庚辰    辛巳"));
  // 选择框3 was still ticked from the third save; loading a Gregorian case must untick and disable
  // it.
  EXPECT_FALSE(find("选择框3").isEnabled() || is_checked("选择框3"));
}

TEST_F(CaseDeskTest, ASecondWindowCannotMakeADeleteHitTheWrongCase) {
  save({"甲", "乙", "丙"});
  const CaseBook elsewhere(folder.path());
  // The window still lists 甲, 乙, 丙 while the file holds 乙, 丙. Its row 1 is 乙, but row 1 of the
  // file is 丙, so a delete by position would remove the wrong case.
  ASSERT_EQ(elsewhere.remove(elsewhere.list().cases[0].id), WriteOutcome::done);

  delete_by_menu(first_list, 1);
  EXPECT_THAT(rows(first_list), ElementsAre("丙|2015年3月5日9时7分|男|公历||1"));
}

TEST_F(CaseDeskTest, OnlyALeftClickBegunOnTheMenuChoosesFromIt) {
  window->move(-300, 0);  // the test screen is narrow, and the menu must open at the pointer
  save({"甲", "乙", "丙", "丁"});
  const QPoint start = reveal_cell(first_list, 0, 0);
  const auto& menu = find<QMenu>("案例菜单");
  using Buttons = std::vector<Qt::MouseButton>;
  // Two ways of holding the buttons times three drifts: the release may land on the menu that has
  // just opened, and must neither choose 删除 nor close the menu.
  for (const Buttons& held : {Buttons{Qt::RightButton}, {Qt::LeftButton, Qt::RightButton}}) {
    for (const QPoint drift : {QPoint(6, 6), QPoint(25, 12), QPoint(-40, 200)}) {
      for (const Qt::MouseButton button : held) {
        mouse(QTest::MousePress, button, viewport(), start);
      }
      drag(viewport(), start, start + drift);
      for (const Qt::MouseButton button : held) {
        mouse(QTest::MouseRelease, button, viewport(), start + drift);
      }
      ASSERT_EQ(rows(first_list).size(), 4U);
      ASSERT_TRUE(menu.isVisible());
      // A click away from the menu closes it, so the next pass starts without one.
      mouse(QTest::MouseClick, Qt::LeftButton, viewport(), start - QPoint(200, 0));
      ASSERT_FALSE(menu.isVisible());
    }
  }

  mouse(QTest::MouseClick, Qt::RightButton, viewport(), start);
  click_delete(Qt::RightButton);  // meant for the next row, which the menu covers
  EXPECT_EQ(rows(first_list).size(), 4U);
  // Finds the menu still open, which shows that the right click before it neither chose nor closed
  // anything.
  click_delete();
  EXPECT_THAT(rows(first_list), ElementsAre(HasSubstr("乙"), HasSubstr("丙"), HasSubstr("丁")));
}

TEST_F(CaseDeskTest, ARightClickOnNoRowDeletesNothingButTheMenuKeyKeepsTheSelection) {
  save({"甲", "乙"});
  const QPoint below_the_rows(30, 300);
  // Selects a row first, so a menu that fell back on the selection would delete 甲 instead of
  // asking for a record.
  click_cell(first_list, 0, 0);
  mouse(QTest::MouseClick, Qt::RightButton, viewport(), below_the_rows);
  click_delete();
  EXPECT_THAT(messages(), ElementsAre("请选择一条记录"));

  click_cell(first_list, 1, 0);
  // The same point as before, but with the keyboard as the reason: now the position must be
  // ignored and the selected 乙 deleted.
  QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, below_the_rows, {});
  QApplication::sendEvent(&find(first_list), &menu_key);
  press("案例菜单", Qt::Key_Down);
  press("案例菜单", Qt::Key_Return);
  EXPECT_THAT(rows(first_list), ElementsAre(HasSubstr("甲")));
}

// As on a desktop where one click opens a file.
class SingleClickStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_ItemView_ActivateItemOnSingleClick
               ? 1
               : QProxyStyle::styleHint(hint, option, widget, data);
  }
};

TEST_F(CaseDeskTest, OnlyADoubleClickOrEnterLoadsWhateverTheDesktop) {
  auto* style = new SingleClickStyle;
  // setStyle does not take ownership, and the style must outlive the list that uses it.
  style->setParent(qApp);
  find(first_list).setStyle(style);
  save({"甲", "乙"});
  // Unsaved text acts as a marker, since loading a case would overwrite it.
  type("编辑框4", "未存");

  mouse(QTest::MouseClick, Qt::LeftButton, viewport(), reveal_cell(first_list, 0, 0));
  EXPECT_EQ(text("编辑框4"), "未存");
  press(first_list, Qt::Key_Return);
  EXPECT_EQ(text("编辑框4"), "甲");
  double_click_row(first_list, 1);
  EXPECT_EQ(text("编辑框4"), "乙");
}

TEST_F(CaseDeskTest, TheBirthTimeStaysInSightBesideAScrollBar) {
  save(QStringList(30, "欧阳明月"));
  go_to(Tab::ziwei);
  // Lets the layout settle, so that the scroll bar has already taken its width from the viewport.
  QCoreApplication::processEvents();
  const auto& list = find<QTableView>(second_list);
  ASSERT_TRUE(list.verticalScrollBar()->isVisible());
  EXPECT_LE(list.columnViewportPosition(1) + list.columnWidth(1), list.viewport()->width());
}

TEST_F(CaseDeskTest, FailuresAreToldAndStoreNothing) {
  save({"甲"});
  // 组合框12 holds the hour, and 八 is not read as a number.
  type("组合框12", "八");
  save({"乙"});
  EXPECT_THAT(messages(), ElementsAre(impossible_birth_message));

  type("组合框12", "8");
  {
    // Closes at the end of the block, which releases the lock before the list is checked and the
    // later steps use the file.
    SQLite::Database other(folder.case_book().string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    save({"丙"});
  }
  EXPECT_THAT(messages(), ElementsAre("数据库写入失败"));
  EXPECT_EQ(rows(first_list).size(), 1U);

  // Two unusable rows must give one message, not two, and must leave 甲 in the list.
  run_sql(folder.case_book(),
          "INSERT INTO cases VALUES (8,'','',0,0,0,0,0,'',''), (9,'','',0,0,0,0,0,'','')");
  open_window();
  EXPECT_THAT(messages(), ElementsAre("数据库打开失败"));
  EXPECT_EQ(rows(first_list).size(), 1U);

  std::filesystem::remove(folder.case_book());
  save({"丁"});
  // One save against a missing file tells the failure twice, empties the list and must not create
  // a new file.
  EXPECT_THAT(messages(), ElementsAre("数据库打开失败", "数据库打开失败"));
  EXPECT_THAT(rows(first_list), IsEmpty());
  EXPECT_FALSE(exists(folder.case_book()));
}

TEST_F(CaseDeskTest, MarkupAndLongNamesStayAsTyped) {
  const QString markup = "<b>𠮷</b> & '田'";
  const QString long_name(40'000, u'名');
  save({markup, long_name});
  EXPECT_EQ(cell(first_list, 0, 0), markup);
  EXPECT_EQ(cell(first_list, 1, 0).toString().size(), long_name.size());
  // The tooltip is read as rich text, so the name has to be escaped there; turning it back into
  // plain text must give the name exactly.
  const QString tooltip = cell(first_list, 0, 0, Qt::ToolTipRole).toString();
  EXPECT_EQ(QTextDocumentFragment::fromHtml(tooltip).toPlainText(), markup);
}

TEST_F(CaseDeskTest, ArrivingAtAChartTabCopiesOnlyTheOtherPanelsFiveTexts) {
  click("选择框2");
  type("编辑框4", "张三");
  // Texts that form no birth must be copied as typed, down to the leading zero, the empty text and
  // the full-width ５.
  type_birth({"1990", "05", "x", "", "５"});
  // The detour shows that the texts come from the other chart panel, whichever tab was left last.
  // The calendar choice and the name stay behind.
  go_to(Tab::website);
  go_to(Tab::ziwei);
  EXPECT_THAT(birth_texts(), ElementsAre("1990", "05", "x", "", "５"));
  EXPECT_TRUE(is_checked("选择框4") && text("编辑框5").empty());

  type("组合框14", "2001");
  go_to(Tab::dates);
  go_to(Tab::four_pillars);
  EXPECT_EQ(text("组合框9"), "2001");
}

}  // namespace
}  // namespace chengyue
