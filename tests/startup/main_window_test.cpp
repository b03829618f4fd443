/*
 * Tests the window as a whole: its state on opening, its layout, and a long random run. The random
 * test keeps a second account of the case book in saved, changed in step with the window's own
 * saves and deletes, and compares it with the visible list after a step on a chart tab. The random
 * numbers have a fixed seed, so a failing step comes up again on the next run.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <random>

#include "platform/ui/qt_values.h"
#include "support/window.h"

namespace chengyue {
namespace {

using testing::ElementsAre;

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensOnFourPillarsWithBothPanelsAtTheCurrentTime) {
  EXPECT_EQ(window->size(), QSize(910, 672));
  EXPECT_TRUE(find("超级编辑框").isVisible());
  EXPECT_THAT(birth_texts(), ElementsAre("2015", "3", "5", "9", "7"));
  // Year and minute of the second panel, "2015" and "7", joined.
  EXPECT_EQ(text("组合框14") + text("组合框18"), "20157");
  for (const char* name : {"选择框1", "选择框4", "单选框男", "单选框1", "单选框3"}) {
    EXPECT_TRUE(is_checked(name)) << name;
  }
  // The leap month boxes, which stay disabled while the Gregorian calendar is chosen.
  EXPECT_FALSE(find("选择框3").isEnabled() || find("选择框6").isEnabled());
}

TEST_F(MainWindowTest, OpensWhenTheClockIsPastTheCalendar) {
  now = at(2060, 1, 1);
  // The fixture has already opened a window at the default time, so a new one is needed to start
  // in 2060. The date must stop at the last day of 2048.
  open_window();
  EXPECT_EQ(find("农历日期框1").property("date"), QDate(2048, 12, 31));
}

TEST_F(MainWindowTest, EveryControlLiesWithinItsParentAndEveryCaptionIsWhole) {
  for (const Tab tab : {Tab::four_pillars, Tab::ziwei, Tab::dates}) {
    go_to(tab);
    for (QWidget* control :
         find<QTabWidget>("高级选择夹1").currentWidget()->findChildren<QWidget*>()) {
      const auto* label = qobject_cast<QLabel*>(control);
      // Labels that wrap or are empty have no single caption width to check.
      const bool has_caption =
          (label != nullptr && !label->wordWrap() && !label->text().isEmpty()) ||
          control->inherits("QCheckBox") || control->inherits("QRadioButton");
      const std::string name =
          (control->objectName() + control->property("text").toString()).toStdString();
      if (control->isVisible()) {
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << name;
        EXPECT_TRUE(!has_caption || control->width() >= control->sizeHint().width()) << name;
      }
    }
  }
}

// Uses the window at random, and keeps its own account of what the case book must hold.
class RandomUseTest : public WindowTest {
 protected:
  // Gives 0 to limit - 1; limit must be above 0, so any_of needs a list that is not empty.
  int below(qsizetype limit) { return static_cast<int>(random_() % limit); }

  template <typename Item>
  Item any_of(const QList<Item>& items) {
    return items[below(items.size())];
  }

  QString hostile_text() {
    // Mixes usable values with ones just past a limit, such as 2147483648, which is one more than
    // a 32-bit int holds.
    return any_of<QString>({"", " ", "0", "-1", "30", "2.5", "1901", "2048", "2147483648", "1e99",
                            "nan", "%s%n{}", "'\";--", "<b>𠮷", "北京", "喀什", "\u202e\t",
                            QString(500, '9')});
  }

  // The named controls of one kind that a person can reach on the current tab.
  QStringList visible(const char* kind) {
    QStringList names;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      // The window's own controls have Chinese names; this leaves out unnamed children and those
      // with ASCII names, as Qt gives its inner parts.
      if (control->inherits(kind) && control->isVisible() && !name.isEmpty() &&
          name[0].unicode() > 127) {
        names << name;
      }
    }
    return names;
  }

  void save(const QString& button, const QString& name_box) {
    // Drops older messages, so that silence after the click means the case was stored.
    messages();
    click(button);
    if (messages().empty()) {
      const DateTimeTexts entered{birth_texts()[0], birth_texts()[1], birth_texts()[2],
                                  birth_texts()[3], birth_texts()[4]};
      // Built from the numbers, not the typed texts, because the list shows "05" as 5. Ends after
      // the birth time; later columns are not compared.
      saved.push_back(text(name_box) + "|" + date_time_text(numbers_of(entered)) + "|");
    }
  }

  void use_chart_tab(const QString& list, const QString& save_button, const QString& name_box) {
    // -1 stands for an empty list, for which below() must not be called.
    const int row = saved.empty() ? -1 : below(std::ssize(saved));
    // One step in ten tries a save, and about one in thirty deletes, so the book grows over the
    // run. Where no row exists, actions 4 and 5 fall through to a random button.
    const int action = below(10);
    if (action == 0) {
      type_birth({QString::number(1900 + below(151)), QString::number(1 + below(12)),
                  QString::number(1 + below(31)), QString::number(below(24)),
                  QString::number(below(60))});
    } else if (action == 1) {
      type(any_of(visible("QComboBox")), hostile_text());
    } else if (action == 2) {
      type(any_of(visible("QLineEdit")), hostile_text());
    } else if (action == 3) {
      save(save_button, name_box);
    } else if (action == 4 && row >= 0) {
      double_click_row(list, row);
    } else if (action == 5 && row >= 0 && below(3) == 0) {
      delete_by_menu(list, row);
      saved.erase(saved.begin() + row);
    } else if (const QString button = any_of(visible("QAbstractButton")); button != save_button) {
      // The save button is left out here: a save outside save() would be missing from the account.
      click(button);
    }
  }

  void use_date_tab() {
    const int action = below(4);
    if (action == 0) {
      // Day and month are drawn apart, so invalid dates such as 30 February are set too.
      find("农历日期框1")
          .setProperty("date", QDate(any_of<int>({1901, 2048, 1901 + below(148)}), 1 + below(12),
                                     1 + below(31)));
    } else if (action == 1) {
      click_cell("高级表格2", below(7), below(7));
    } else if (action == 2) {
      press(any_of(visible("QComboBox")),
            any_of<Qt::Key>({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown}));
    } else {
      click(any_of(visible("QAbstractButton")));
    }
  }

  // "跳转" is left alone: with random text it would reach for the network.
  void use_website_tab() {
    type("编辑框6", hostile_text());
    click(any_of<QString>({"后退超级按钮", "前进超级按钮"}));
  }

  void expect_listed(const QString& list) {
    const Texts listed = rows(list);
    // Stops at a wrong count, so the loop below cannot index past the listed rows.
    ASSERT_EQ(listed.size(), saved.size());
    for (std::size_t row = 0; row < saved.size(); ++row) {
      ASSERT_THAT(listed[row], testing::StartsWith(saved[row]));
    }
  }

  Texts saved;  // how each row must begin

 private:
  std::mt19937 random_{19491001};
};

TEST_F(RandomUseTest, ThousandsOfStepsBreakNothingAndLoseNoCase) {
  Tab tab = Tab::four_pillars;
  for (int step = 0; step < 4000 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    // Moves the clock by 0 to 89 minutes a step, about four months over 4000 steps.
    now += std::chrono::minutes(below(90));
    if (below(25) == 0) {
      tab = any_of<Tab>({Tab::four_pillars, Tab::ziwei, Tab::ziwei, Tab::dates, Tab::website});
      go_to(tab);
    } else if (tab == Tab::four_pillars) {
      use_chart_tab("超级列表框1", "按钮8", "编辑框4");
      expect_listed("超级列表框1");
    } else if (tab == Tab::ziwei) {
      use_chart_tab("超级列表框2", "按钮9", "编辑框5");
      expect_listed("超级列表框2");
    } else if (tab == Tab::dates) {
      use_date_tab();
    } else {
      use_website_tab();
    }
    QCoreApplication::processEvents();
  }
  // Clears the messages that random input has caused, as the fixture fails on any left over.
  messages();

  // Guards against a run that passes because hardly anything was saved.
  ASSERT_GT(saved.size(), 10U);
  // A new window has to read the cases back from the file.
  open_window();
  expect_listed("超级列表框1");
}

}  // namespace
}  // namespace chengyue
