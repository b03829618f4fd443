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
  click("选择框2");
  click("按钮6");
  EXPECT_THAT(messages(),
              ElementsAre("出生日期无效或超出范围（公历1901年2月19日至2048年12月31日）"));
  EXPECT_THAT(birth_texts(), ElementsAre("2024", "1", "30", "8", "0"));
}

}  // namespace
}  // namespace chengyue
