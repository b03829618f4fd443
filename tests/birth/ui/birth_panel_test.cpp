/*
 * Drives the birth panel of an open window through its widgets, found by name, and checks what a
 * user would see. The cases type a birth or a city, click the buttons that cast, save or
 * calibrate, then compare widget texts and collected messages. Calibration writes its result back
 * into the boxes it read, so the order of clicks matters.
 */
#include <QComboBox>

#include "support/window.h"

namespace chengyue {
namespace {

using testing::ElementsAre;

using BirthPanelTest = WindowTest;

TEST_F(BirthPanelTest, TheCalendarBoxesActAsOneChoice) {
  const auto state = [&] {
    return std::array{is_checked("选择框1"), is_checked("选择框2"), find("选择框3").isEnabled(),
                      is_checked("选择框3")};
  };
  click("选择框1");
  EXPECT_THAT(state(), ElementsAre(true, false, false, false));
  click("选择框2");
  click("选择框3");
  // A click on the box already chosen must neither switch it off nor clear box 3, which is enabled
  // only while box 2 is on.
  click("选择框2");
  EXPECT_THAT(state(), ElementsAre(false, true, true, true));
  click("选择框1");
  EXPECT_THAT(state(), ElementsAre(true, false, false, false));
}

TEST_F(BirthPanelTest, TheCityIsCheckedAsItIsTyped) {
  EXPECT_EQ(text("标签5"), "");
  type("编辑框3", "北");
  EXPECT_EQ(text("标签5"), "注意：没有此城市数据");
  type("编辑框3", "北京");
  EXPECT_EQ(text("标签5"), "此城市可用");
  EXPECT_EQ(text("标签3"), "");
  // With the city file gone the next lookup has to report an error, so it may not answer from a
  // copy read earlier.
  std::filesystem::remove(folder.cities());
  type("编辑框3", "上海");
  EXPECT_EQ(text("标签5"), "数据库出错");
}

// 闰二月初一 of 2023 was 22 March: -377 s, and -864 s for 116.4° E, make 21 minutes.
TEST_F(BirthPanelTest, CalibratingCrossesTheStartOfALeapMonth) {
  go_to(Tab::ziwei);
  click("选择框5");
  click("选择框6");
  type_birth({"2023", "2", "1", "0", "10"});
  type("编辑框2", "北京");
  click("按钮2");
  EXPECT_THAT(birth_texts(), ElementsAre("2023", "2", "30", "23", "49"));
  EXPECT_FALSE(is_checked("选择框6"));
  EXPECT_EQ(text("标签3"), "时间已校准为真太阳时");

  // This starts from the 23:49 now shown, not from the typed 0:10: about 20 minutes forward makes
  // 0:09, back on the first day of the leap month, so its box is checked again.
  type("编辑框2", "哈尔滨");
  click("按钮2");
  EXPECT_THAT(birth_texts(), ElementsAre("2023", "2", "1", "0", "9"));
  EXPECT_TRUE(is_checked("选择框6"));
}

TEST_F(BirthPanelTest, AFailedCalibrationLeavesTheLists) {
  type_birth({"2024", "1", "30", "8", "0"});
  click("按钮6");
  EXPECT_THAT(messages(), ElementsAre("出生地城市有误/您输入的城市未录入数据库或名称有误,"
                                      "请重新输入城市名或输入距离出生地较近的其他城市名称"));
  EXPECT_EQ(text("标签5"), "出生城市无数据或错误");

  type("编辑框3", "北京");
  // The 30th exists in January but not in the first lunar month of 2024, which had 29 days, so the
  // change of calendar alone makes this birth impossible.
  click("选择框2");
  click("按钮6");
  EXPECT_THAT(messages(),
              ElementsAre("出生日期无效或超出范围（公历1901年2月19日至2048年12月31日）"));
  EXPECT_THAT(birth_texts(), ElementsAre("2024", "1", "30", "8", "0"));
}

TEST_F(BirthPanelTest, FullWidthNumbersAreCastSavedAndCalibrated) {
  const QStringList half_width = {"1990", " 8 ", "+15", "8.0", "30"};
  const QStringList full_width = {"１９９０", "　８　", "＋１５", "８．０", "３0"};
  const auto outcome_of = [&](const QStringList& birth) {
    open_window();
    type_birth(birth);
    click("按钮1");
    go_to(Tab::ziwei);
    click("确定");
    click("透明标签1");
    click("按钮9");
    type("编辑框2", "北京");
    // Calibrating rewrites the typed texts as plain numbers; without it the two runs would differ
    // by spelling alone.
    click("按钮2");
    return std::tuple(text("超级编辑框"), text("画板1"), birth_texts());
  };
  EXPECT_EQ(outcome_of(full_width), outcome_of(half_width));
  EXPECT_THAT(rows("超级列表框2"),
              ElementsAre("|1990年8月15日8时30分|男|公历||1", "|1990年8月15日8时30分|男|公历||2"));
}

TEST_F(BirthPanelTest, ATextThatIsNoNumberIsRefusedAndEverythingStays) {
  // A known city, so that a refusal from 按钮6 can only be about the numbers.
  type("编辑框3", "北京");
  click("按钮1");
  go_to(Tab::ziwei);
  click("确定");
  const auto charts = [&] { return text("超级编辑框") + text("画板1"); };
  const std::string before = charts();

  // One field is bad in each birth. The superscript in 3² has a digit value in Unicode but is no
  // decimal digit, so it must not read as 32.
  for (const QStringList& birth : {QStringList{"1990", "8月", "15", "8", "30"},
                                   {"1990", "8", "十五", "8", "30"},
                                   {"1990", "8", "15", "8:30", "0"},
                                   {"1990", "8", "15", "8", "3²"}}) {
    go_to(Tab::four_pillars);
    type_birth(birth);
    const Texts typed = birth_texts();
    click("按钮1");
    click("按钮6");
    go_to(Tab::ziwei);
    click("确定");
    click("透明标签1");
    EXPECT_EQ(messages(), Texts(4, std::string(impossible_birth_message)));
    EXPECT_EQ(birth_texts(), typed);
    EXPECT_EQ(charts(), before);
  }
}

TEST_F(BirthPanelTest, KeysWheelAndDropDownGoOnFromTheNumberTyped) {
  const QString year = "组合框9";
  auto& list = find<QComboBox>(year);
  // Full-width digits, spaces and leading zeros count as the number they spell. Page Down goes one
  // year, like Down, and 2050, which has no next entry to go to, stays.
  for (const auto& [typed, key, expected] : {std::tuple{"1985", Qt::Key_Down, "1986"},
                                             {"１９６０", Qt::Key_Up, "1959"},
                                             {" 01970", Qt::Key_PageDown, "1971"},
                                             {"2050", Qt::Key_Down, "2050"}}) {
    type(year, typed);
    press(year, key);
    EXPECT_EQ(text(year), expected);
  }

  type(year, "1940");
  turn_wheel(list, {20, 10}, {0, -1});
  EXPECT_EQ(text(year), "1941");

  type(year, "1999");
  press(year, Qt::Key_F4);
  // The open list has to start at the typed 1999 for one step down to reach 2000.
  QTest::keyClick(list.view(), Qt::Key_Down);
  QTest::keyClick(list.view(), Qt::Key_Return);
  EXPECT_EQ(text(year), "2000");

  type(year, "1850");  // looking at the list does not replace a number that it lacks
  press(year, Qt::Key_F4);
  QTest::keyClick(list.view(), Qt::Key_Escape);
  EXPECT_EQ(text(year), "1850");
}

}  // namespace
}  // namespace chengyue
