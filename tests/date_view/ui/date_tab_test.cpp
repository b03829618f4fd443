/*
 * Exercises the tab of dates in an open window: the date box with its picker, the month table, the
 * filters and the day's texts. The tests change the chosen day by property, click or key, then
 * read it back from the box and look at the cells and labels that depend on it. The clock `now` is
 * shared state: the tab takes the hour from it when it refreshes, not at the moment `now` is set.
 */
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>

#include "almanac/day_almanac.h"
#include "platform/ui/qt_values.h"
#include "support/window.h"

namespace chengyue {
namespace {

class DateTabTest : public WindowTest {
 protected:
  DateTabTest() { go_to(Tab::dates); }

  // Goes through Qt's property system, so the widget's own class is not needed. A wrong property
  // name would give a null date instead of a compile error.
  QDate date() { return find(box).property("date").toDate(); }
  void set_date(QDate day) { find(box).setProperty("date", day); }

  QPoint current_cell() {
    const QModelIndex index = find<QAbstractItemView>(month).currentIndex();
    // Column first, as x, then row. click_cell() and cell() take the row first.
    return {index.column(), index.row()};
  }

  QColor current_frame_color() {
    auto& grid = find<QAbstractItemView>(month);
    // Pixel (1, 1) of the cell lies on the frame drawn around the current day, clear of the number
    // in the middle.
    return grid.viewport()->grab(grid.visualRect(grid.currentIndex())).toImage().pixelColor(1, 1);
  }

  // The days whose cell has this colour in this role.
  std::string days_with(int role, const QColor& color) {
    QStringList days;
    // Index 7 skips the header row and leaves six weeks of seven cells. A cell without a brush
    // yields Qt's default, which is black, so it matches neither yellow nor red.
    for (int index = 7; index < 49; ++index) {
      if (cell(month, index / 7, index % 7, role).value<QBrush>().color() == color) {
        days << cell(month, index / 7, index % 7).toString();
      }
    }
    return days.join(' ').toStdString();
  }

  const QString box = "农历日期框1";
  const QString month = "高级表格2";
};

TEST_F(DateTabTest, ShowsTheChosenDayAtTheTimeOfArrival) {
  EXPECT_EQ(date(), QDate(2015, 3, 5));
  set_date({2024, 3, 1});  // 甲子 in the 寅 month
  EXPECT_EQ(text(box), "2024年正月廿一");
  EXPECT_EQ(text("标签7"), "当日建星为：开");
  EXPECT_EQ(text("标签8"), "值日吉星：生气、青龙、母仓、天恩、");
  EXPECT_EQ(text("标签9"), "值日凶煞：灾煞、卧尸、");
  EXPECT_EQ(text("标签10"), "今日宜：祭祀、入学。 ");
  EXPECT_EQ(text("标签11"), "今日忌：余事无取。");

  go_to(Tab::website);
  // Setting the clock changes nothing by itself; coming back to the tab does. The chosen 1 March
  // 2024 stays, but at 23:00 the day counts as the next one, 乙丑, and 开 becomes 闭.
  now = at(2015, 3, 5, 23, 0);
  go_to(Tab::dates);
  EXPECT_EQ(rows("高级表格")[3], "干支|甲辰|丙寅|乙丑|丙子");
  EXPECT_EQ(text("标签7"), "当日建星为：闭");
}

TEST_F(DateTabTest, ClicksAndButtonsMoveTheDateWithinItsRange) {
  click_cell(month, 5, 2);
  EXPECT_EQ(date(), QDate(2015, 3, 31));
  // One month after 31 March is cut to 30 April, the last day there is.
  click("按钮7");
  EXPECT_EQ(date(), QDate(2015, 4, 30));
  click_cell(month, 0, 1);  // the header of an empty cell
  EXPECT_EQ(current_cell(), QPoint(4, 5));
  // A click on a header acts on the first week's cell below it, here Wednesday 1 April.
  click_cell(month, 0, 3);
  EXPECT_EQ(date(), QDate(2015, 4, 1));

  // A month back from 18 March would be 18 February 1901, one day before the range, so the date
  // stays. From the 19th the same step just fits.
  set_date({1901, 3, 18});
  click("按钮3");
  EXPECT_EQ(date(), QDate(1901, 3, 18));
  set_date({1901, 3, 19});
  click("按钮3");
  click_cell(month, 4, 1);  // the 18th
  EXPECT_EQ(date(), QDate(1901, 2, 19));
  EXPECT_EQ(current_cell(), QPoint(2, 4));

  set_date({2048, 12, 1});
  click("按钮7");
  // A day past the end and a null date are both ignored.
  set_date({2049, 1, 1});
  set_date({});
  EXPECT_EQ(date(), QDate(2048, 12, 1));
}

// 1 September 2024 was 戊辰, the fifth of the sixty, with the star 八白; the stars descend from
// there. 白露 came on the 7th at 11:11.
TEST_F(DateTabTest, FiltersMarkGoodDaysAndTheFrameFollows) {
  set_date({2024, 9, 6});
  click("选择框10");
  click("选择框11");
  press("组合框1", Qt::Key_Down);  // 破土
  // From 8 on the 1st the stars run 7, 6, 5, 4, 3, 2, 1, 9, so 6, 1 and 9 fall on the 3rd, 8th and
  // 9th. 白露 on the 7th does not disturb the count.
  const std::string lucky_days = "1 3 8 9 10 12 17 18 19 21 26 27 28 30";
  EXPECT_EQ(days_with(Qt::BackgroundRole, Qt::yellow), lucky_days);
  EXPECT_EQ(days_with(Qt::ForegroundRole, Qt::red), "6 17");
  const auto font = cell(month, 1, 5, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(font.bold() && font.underline() && font.pixelSize() == 15);
  EXPECT_EQ(current_frame_color(), Qt::red);

  click_cell(month, 6, 6);  // empty
  EXPECT_EQ(days_with(Qt::BackgroundRole, Qt::yellow), lucky_days);
  EXPECT_EQ(current_frame_color(), Qt::red);

  // The same day in October has a dark blue frame although the filters are still on.
  click("按钮7");
  EXPECT_EQ(current_frame_color(), QColor(0, 0, 128));

  click("选择框10");
  click("选择框11");
  EXPECT_EQ(days_with(Qt::BackgroundRole, Qt::yellow) + days_with(Qt::ForegroundRole, Qt::red), "");
}

TEST_F(DateTabTest, ChoosingTheSameActivityAgainRefreshes) {
  set_date({2024, 3, 1});
  now = at(2015, 3, 5, 23, 0);
  press("组合框1", Qt::Key_F4);
  // Return picks the entry that is already current. The index does not change, so a refresh tied
  // to index changes alone would miss this; the new officer shows that the clock was read again.
  QTest::keyClick(find<QComboBox>("组合框1").view(), Qt::Key_Return);
  EXPECT_EQ(text("组合框1"), "动土");
  EXPECT_EQ(text("标签7"), "当日建星为：闭");
}

TEST_F(DateTabTest, ThePickerReachesAnyDayByKeyboard) {
  press(box, Qt::Key_Down);
  // Down went to 6 March, and Page Up takes that a month back.
  press(box, Qt::Key_PageUp);
  EXPECT_EQ(date(), QDate(2015, 2, 6));

  press(box, Qt::Key_F4);
  QWidget* picker = QApplication::activePopupWidget();
  ASSERT_NE(picker, nullptr);
  const QList<QComboBox*> lists = picker->findChildren<QComboBox*>();
  QTest::keyClicks(lists[0], "2033");
  QTest::keyClick(lists[1], Qt::Key_End);
  // With December 2033 chosen the day is still the 6th. Two weeks down and two days right make the
  // 22nd, the first day of the leap month.
  for (const Qt::Key key :
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}) {
    QTest::keyClick(picker->focusWidget(), key);
  }
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(text(box), "2033年闰冬月初一");
}

TEST_F(DateTabTest, ADoubleClickInThePickerDoesNotReachTheMonthUnderIt) {
  set_date({2026, 12, 29});
  press(box, Qt::Key_F4);
  const auto* days = QApplication::activePopupWidget()->findChild<QTableView*>();
  const QPoint first_tuesday = days->visualRect(days->model()->index(1, 2)).center();
  QWidget* under = find<QTableView>(month).viewport();
  // Each viewport has its own coordinates, so the point goes through the screen's. It has to be
  // worked out before the click that closes the picker.
  const QPoint same_place = under->mapFromGlobal(days->viewport()->mapToGlobal(first_tuesday));

  mouse(QTest::MouseClick, Qt::LeftButton, *days->viewport(), first_tuesday);
  QTest::mouseDClick(under, Qt::LeftButton, {}, same_place);  // the second press
  QTest::mouseRelease(under, Qt::LeftButton, {}, same_place);
  EXPECT_EQ(date(), QDate(2026, 12, 1));

  // An ordinary click afterwards must work again, so only the rest of the double click may be
  // swallowed.
  click_cell(month, 2, 0);
  EXPECT_EQ(date(), QDate(2026, 12, 6));
}

TEST_F(DateTabTest, NothingNeedsMoreRoomThanItHas) {
  for (const char* name : {"高级表格", "高级表格1", "高级表格2", "超级编辑框14"}) {
    const auto& area = find<QAbstractScrollArea>(name);
    // A scroll bar's maximum is 0 when everything fits, so the sum is 0 only if neither direction
    // scrolls.
    EXPECT_EQ(area.horizontalScrollBar()->maximum() + area.verticalScrollBar()->maximum(), 0)
        << name;
  }

  auto& label = find<QLabel>("标签8");
  for (const SolarMonth solar_month : SolarMonth::all()) {
    for (const Pillar day : Pillar::all()) {
      const DayAlmanac almanac = day_almanac(solar_month, day);
      for (const std::string_view list :
           {almanac.suited, almanac.avoided, std::string_view(almanac.good_spirits),
            std::string_view(almanac.bad_spirits)}) {
        // The longest heading goes before each list, so the height checked is no less than a
        // shorter heading would need.
        label.setText("值日吉星：" + to_qt(list));
        ASSERT_LE(label.heightForWidth(label.width()), label.height()) << list;
      }
    }
  }
}

}  // namespace
}  // namespace chengyue
