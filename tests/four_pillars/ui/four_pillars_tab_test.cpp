/*
 * Casts charts through the window's own controls and inspects the text box: its wording, colours,
 * scroll position and font widths. Births are typed, so the clock must not leak into them, and a
 * refused birth must leave the box as it was.
 */
#include <QScrollBar>
#include <QTextEdit>

#include "support/window.h"

namespace chengyue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FourPillarsTabTest = WindowTest;

TEST_F(FourPillarsTabTest, CastsInColourFromTheTopAndWithinTheBox) {
  auto& box = find<QTextEdit>("超级编辑框");
  click("按钮1");
  // Scrolled to the end first, so that the 0 expected below proves a return to the top.
  box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());

  // Clocks in Shanghai skipped this hour.
  type_birth({"1987", "4", "12", "2", "30"});
  click("单选框女");
  click("按钮1");
  QCoreApplication::processEvents();
  EXPECT_THAT(text("超级编辑框"), HasSubstr("\n 坤造       丁卯    甲辰    辛卯    己丑\n"));
  EXPECT_EQ(box.toPlainText().count("本派网址"), 1);
  EXPECT_EQ(box.document()->find("坤造").charFormat().foreground().color(), QColor(128, 0, 0));
  EXPECT_EQ(box.document()->find("纳音").charFormat().foreground().color(), QColor(0, 0, 0));
  EXPECT_EQ(box.verticalScrollBar()->value(), 0);
  EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);

  const QFontMetricsF metrics(box.font());
  // Two full-width characters are as wide as four half-width ones, which keeps the chart's columns
  // aligned.
  EXPECT_EQ(metrics.horizontalAdvance("甲◆"), 24);
  EXPECT_EQ(metrics.horizontalAdvance(" 1 8"), 24);
}

TEST_F(FourPillarsTabTest, TheClocksSecondsPlayNoPart) {
  // If these 59 seconds were added to the birth, it would pass 立春 and get the next year and month
  // pillars.
  now = at(2026, 1, 1, 0, 0, 59);
  type_birth({"2024", "2", "4", "16", "27"});  // eight seconds before 立春
  click("按钮1");
  EXPECT_THAT(text("超级编辑框"), HasSubstr(" 乾造       癸卯    乙丑"));
}

TEST_F(FourPillarsTabTest, AnImpossibleBirthLeavesTheEarlierChart) {
  click("按钮1");
  const std::string chart = text("超级编辑框");
  type("组合框9", "2049");
  click("按钮1");
  EXPECT_THAT(messages(), ElementsAre(impossible_birth_message));
  EXPECT_EQ(text("超级编辑框"), chart);
}

}  // namespace
}  // namespace chengyue
