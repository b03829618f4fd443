/*
 * Works the Zi Wei tab through the real window: types a birth, presses buttons and palace labels,
 * then reads the boxes, overlays, pixels and messages that result. The fixture opens the tab and
 * fills in 2 February 1984 but draws no chart, so a test that needs one clicks "确定" first. An age
 * and a clicked palace are rival views of that chart, and each replaces the other.
 */
#include <QTextBlock>
#include <QTextEdit>

#include "support/window.h"

namespace chengyue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ZiweiTabTest : public WindowTest {
 protected:
  ZiweiTabTest() {
    // Must come first, because type_birth fills the lists of whichever chart tab is current.
    go_to(Tab::ziwei);
    type_birth({"1984", "2", "2", "0", "0"});
  }

  void enter_age(const QString& age) {
    type("编辑框1", age);
    press("编辑框1", Qt::Key_Return);
  }

  std::string line_of(const QString& box, int line) { return split(text(box), "\n").at(line); }

  // Whether a red line passes the point, give or take a pixel.
  bool has_line_at(QPoint point) {
    // Three by three pixels around the point; pixel 5, for example, is column 2 of row 1. Only
    // pure red counts.
    const QImage patch = find("画板1").grab({point - QPoint(1, 1), QSize(3, 3)}).toImage();
    for (int pixel = 0; pixel < 9; ++pixel) {
      if (patch.pixelColor(pixel % 3, pixel / 3) == Qt::red) {
        return true;
      }
    }
    return false;
  }

  const QString box_of_wu = "超级编辑框8";
  const QString overlay_of_wu = "透明标签7";
  // In the coordinates of 画板1. The first point lies on the triangle 寅午戌, the second on 申子辰, so
  // they tell which palace is being viewed.
  const QPoint between_wu_and_xu{198, 111};
  const QPoint between_zi_and_shen{274, 148};
};

TEST_F(ZiweiTabTest, ClicksAndAgesReplaceOneAnother) {
  click("确定");
  EXPECT_THAT(text("画板1"), HasSubstr("阳男　火六局(炉中火)"));
  EXPECT_THAT(line_of(box_of_wu, 0), StartsWith("太天天台"));

  enter_age("30");
  // Steps the age from 30 to 31, into the 甲 year 2014, whose 忌 falls on 太阳.
  click("按钮5");
  EXPECT_EQ(text("编辑框1"), "31");
  EXPECT_THAT(line_of(box_of_wu, 4), StartsWith("忌"));
  EXPECT_EQ(text(overlay_of_wu), "\n\n\n\n\n运运\n曲羊");
  EXPECT_TRUE(has_line_at(between_wu_and_xu));

  click("透明标签5");  // 戊辰, which gives 太阳 科
  EXPECT_THAT(line_of(box_of_wu, 4), StartsWith("科"));
  // The clicked palace takes the place of the age, so the stars of decade and year go too.
  EXPECT_EQ(text(overlay_of_wu), "\n\n\n\n\n\n");
  EXPECT_FALSE(has_line_at(between_wu_and_xu));
  EXPECT_TRUE(has_line_at(between_zi_and_shen));

  click("单选框6");
  click("确定");
  // The simple level keeps only the main star, and the new chart forgets the clicked palace.
  EXPECT_THAT(line_of(box_of_wu, 0), StartsWith("太  "));
  EXPECT_THAT(line_of(box_of_wu, 4), StartsWith("  "));
  EXPECT_FALSE(has_line_at(between_zi_and_shen));
}

TEST_F(ZiweiTabTest, RefusalsLeaveTheChart) {
  click("按钮4");  // the box is empty
  click("透明标签1");
  enter_age("30");
  // Three actions but two messages: 按钮4 says nothing while the age box is empty.
  EXPECT_THAT(messages(), ElementsAre("请先排盘", "请先排盘"));

  click("确定");
  enter_age("1");
  const std::string box = text(box_of_wu);
  // Steps from 1 down to 0, below the lowest age.
  click("按钮4");
  enter_age("2109");
  EXPECT_THAT(messages(), ElementsAre("请输入年龄在1到125之间", "请输入流年在1984到2108之间"));

  type_birth({"2048", "12", "31", "23", "0"});
  click("确定");
  click("透明标签1");
  enter_age("30");
  // At 23:00 this birth belongs to 2049, so all three actions refuse it and the box keeps the text
  // it had at age 1.
  EXPECT_EQ(messages(), Texts(3, std::string(impossible_birth_message)));
  EXPECT_EQ(text(box_of_wu), box);
}

TEST_F(ZiweiTabTest, AnAgeGoesByTheChartAboutToBeShown) {
  click("确定");
  type("组合框17", "4");  // the life palace moves to 丙子: 水二局, whose decades end at 121
  // The chart on show is 火六局 and would allow 125; the limit comes from the newly typed hour
  // instead, 2 + 119 = 121.
  enter_age("123");
  EXPECT_THAT(messages(), ElementsAre("请输入年龄在1到121之间"));
}

TEST_F(ZiweiTabTest, TheAgeBoxReadsFullWidthDigits) {
  click("确定");
  enter_age("　３１");
  EXPECT_THAT(line_of(box_of_wu, 4), StartsWith("忌"));  // 2014 is a 甲 year
  click("按钮4");
  EXPECT_EQ(text("编辑框1"), "30");
}

TEST_F(ZiweiTabTest, NeitherWheelNorDragMovesAPalacesText) {
  click("确定");
  // Lets pending layout and painting finish, or the reference picture could differ for reasons of
  // its own.
  QCoreApplication::processEvents();
  QWidget& box = find(box_of_wu);
  const QImage before = box.grab().toImage();
  const QPoint rim(80, 2);

  turn_wheel(box, rim, {-1, 0});
  EXPECT_EQ(box.grab().toImage(), before);
  // A text box normally zooms when the wheel turns with Ctrl held.
  turn_wheel(box, rim, {0, 2}, Qt::ControlModifier);
  EXPECT_EQ(box.grab().toImage(), before);

  const QPoint outside(400, 70);
  mouse(QTest::MousePress, Qt::LeftButton, box, rim);
  drag(box, rim, outside);
  // The button stays down meanwhile, so that scrolling during a selection has time to begin.
  QTest::qWait(300);  // a text box starts to scroll after 100 ms
  mouse(QTest::MouseRelease, Qt::LeftButton, box, outside);
  EXPECT_EQ(box.grab().toImage(), before);
}

TEST_F(ZiweiTabTest, FifteenStarsFitTheirBox) {
  click("选择框5");
  click("单选框2");
  type_birth({"2015", "2", "14", "4", "0"});
  click("确定");
  enter_age("30");
  QCoreApplication::processEvents();
  EXPECT_EQ(line_of("超级编辑框10", 0), "紫天文天红解天孤天台八恩天天天");

  const auto& box = find<QTextEdit>("超级编辑框10");
  EXPECT_LE(box.document()->size().height(), box.viewport()->height());
  const auto end_of = [&](int line, int characters_back) {
    const QTextBlock block = box.document()->findBlockByNumber(line);
    // The block's length counts its separator, hence the 1 taken off; characters_back then leaves
    // out closing characters.
    return block.layout()->lineAt(0).cursorToX(block.length() - 1 - characters_back);
  };
  EXPECT_LT(end_of(0, 0), box.viewport()->width());
  for (int line = 1; line < 6; ++line) {
    EXPECT_NEAR(end_of(line, 0), end_of(0, 0), 1) << "the columns of line " << line << " drift";
  }
  EXPECT_LT(end_of(7, 1), box.viewport()->width());  // but for its closing blank
}

}  // namespace
}  // namespace chengyue
