#include <SQLiteCpp/Database.h>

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
  void save(const QStringList& names) {
    for (const QString& name : names) {
      type("编辑框4", name);
      click("按钮8");
    }
  }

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
  type_birth({"2023", "2", "1", "0", "0"});
  save({""});

  go_to(Tab::ziwei);
  EXPECT_THAT(rows(second_list),
              ElementsAre("张三|2015年3月5日9时7分|男|公历||1",
                          "李四|1990年2月30日8时5分|女|农历||2", "|2023年2月1日|女|农历|闰月|3"));
  double_click_row(second_list, 2);
  EXPECT_THAT(text("画板1"), HasSubstr("癸卯年闰二月初一日"));
  double_click_row(second_list, 1);
  EXPECT_THAT(birth_texts(), ElementsAre("1990", "2", "30", "8", "5"));
  EXPECT_EQ(text("编辑框5"), "李四");
  EXPECT_TRUE(is_checked("单选框2") && is_checked("选择框5") && !is_checked("选择框6"));
  EXPECT_THAT(text("画板1"), HasSubstr("庚午年二月三十日"));

  delete_by_menu(second_list);
  delete_by_menu(second_list);
  EXPECT_THAT(messages(), ElementsAre("请选择一条记录"));

  go_to(Tab::four_pillars);
  EXPECT_THAT(rows(first_list),
              ElementsAre("张三|2015年3月5日9时7分|男|公历||1", "|2023年2月1日|女|农历|闰月|2"));
  double_click_row(first_list, 0);
  EXPECT_THAT(text("超级编辑框"), HasSubstr(" 乾造       乙未    戊寅    庚辰    辛巳"));
  EXPECT_FALSE(find("选择框3").isEnabled() || is_checked("选择框3"));
}

TEST_F(CaseDeskTest, ASecondWindowCannotMakeADeleteHitTheWrongCase) {
  save({"甲", "乙", "丙"});
  const CaseBook elsewhere(folder.path());
  ASSERT_EQ(elsewhere.remove(elsewhere.list().cases[0].id), WriteOutcome::done);

  click_cell(first_list, 1, 0);
  delete_by_menu(first_list);
  EXPECT_THAT(rows(first_list), ElementsAre("丙|2015年3月5日9时7分|男|公历||1"));
}

TEST_F(CaseDeskTest, FailuresAreToldAndStoreNothing) {
  save({"甲"});
  type("组合框12", "八");
  save({"乙"});
  EXPECT_THAT(messages(), ElementsAre(impossible_birth_message));

  type("组合框12", "8");
  {
    SQLite::Database other(folder.case_book().string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    save({"丙"});
  }
  EXPECT_THAT(messages(), ElementsAre("数据库写入失败"));
  EXPECT_EQ(rows(first_list).size(), 1U);

  run_sql(folder.case_book(),
          "INSERT INTO cases VALUES (8,'','',0,0,0,0,0,'',''), (9,'','',0,0,0,0,0,'','')");
  open_window();
  EXPECT_THAT(messages(), ElementsAre("数据库打开失败"));
  EXPECT_EQ(rows(first_list).size(), 1U);

  std::filesystem::remove(folder.case_book());
  save({"丁"});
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
  const QString tooltip = cell(first_list, 0, 0, Qt::ToolTipRole).toString();
  EXPECT_EQ(QTextDocumentFragment::fromHtml(tooltip).toPlainText(), markup);
}

TEST_F(CaseDeskTest, ArrivingAtAChartTabCopiesOnlyTheOtherPanelsFiveTexts) {
  click("选择框2");
  type("编辑框4", "张三");
  type_birth({"1990", "05", "x", "", "5"});
  go_to(Tab::website);
  go_to(Tab::ziwei);
  EXPECT_THAT(birth_texts(), ElementsAre("1990", "05", "x", "", "5"));
  EXPECT_TRUE(is_checked("选择框4") && text("编辑框5").empty());

  type("组合框14", "2001");
  go_to(Tab::dates);
  go_to(Tab::four_pillars);
  EXPECT_EQ(text("组合框9"), "2001");
}

}  // namespace
}  // namespace chengyue
