// Measures what a user waits for, each against a yardstick from the same run. Start it with
// bench/run.sh.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "startup/main_window.h"
#include "startup/program_start.h"
#include "support/files.h"
#include "support/values.h"
#include "ziwei/chart.h"

namespace chengyue {
namespace {

using Figures = std::map<std::string, double>;

// go_to() passes these values to the tab widget as page indexes, so they must stay in the order of
// the window's tabs.
enum Tab { four_pillars_tab, ziwei_tab, date_tab, website_tab };

// Sorts its own copy. The list must not be empty; of seven values it returns the fourth, and of an
// even number the upper of the middle two.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Of a process and all that it has started, in MiB.
double resident_memory(qint64 process) {
  // The process must still be running, as its figures are read from its live entries under /proc.
  const std::string folder = fmt::format("/proc/{}/", process);
  const std::string status = read_file(folder + "status");
  // The kernel gives this figure in kB, so 204800 becomes 200 MiB.
  double total = std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
  // Each thread lists the children that it started itself, so all threads must be visited to find
  // every child. The recursion then adds the children's own children.
  for (const auto& task : std::filesystem::directory_iterator(folder + "task")) {
    for (const std::string& child : split(read_file(task.path() / "children"), " ")) {
      // The list of children can end in a space or be empty, which leaves an empty piece that
      // std::stoll would reject with an exception.
      total += child.empty() ? 0 : resident_memory(std::stoll(child));
    }
  }
  return total;
}

void measure_start(const std::string& program, const ScratchFolder& folder, Figures& figures) {
  const std::filesystem::path copy = folder.path() / program;
  copy_file(QDir(QApplication::applicationDirPath()).filesystemPath() / program, copy);

  std::vector<double> times;
  std::vector<double> sizes;
  // An odd number of runs, so the median is the time of a real run.
  for (int run = 0; run < 7; ++run) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QString::fromStdString(copy.string()), {});
    // Returns at the first output, which is the line that the first-paint probe prints. No output
    // before Qt's timeout, or a program that fails to start, ends the whole benchmark.
    if (!process.waitForReadyRead()) {
      throw std::runtime_error(program + " did not paint");
    }
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    // The probe turns to the last tab 500 ms after the first paint, which leaves the browser page
    // about two seconds to load before memory is read.
    QTest::qSleep(2500);
    sizes.push_back(resident_memory(process.processId()));
    process.terminate();
    // Waits for the exit so that a closing program does not slow the start of the next run.
    process.waitForFinished();
  }
  // print_ratios() looks the figures up by these exact keys.
  figures[program + " start"] = median(times);
  figures[program + " memory"] = median(sizes);
}

// Keeps the median time of each benchmark, in milliseconds, and prints nothing.
class Collector : public benchmark::BenchmarkReporter {
 public:
  explicit Collector(Figures& figures) : figures_(figures) {}

  bool ReportContext(const Context& /*context*/) override { return true; }

  // The library reports single repetitions as well as their aggregates, and only the median is
  // kept. The function name is the bare name given to add(), without the suffixes for settings
  // such as repetitions.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        figures_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

 private:
  Figures& figures_;
};

class WindowBench {
 public:
  // The clock is fixed at 9:00 on 6 September 2024, so the window starts from the same moment in
  // every run.
  explicit WindowBench(const ScratchFolder& folder)
      : window_(folder.path(), [] { return at(2024, 9, 6, 9); }) {
    window_.show();
    go_to(website_tab);
    // Unlike the sleep in measure_start(), this wait handles events, so the browser page can load
    // now instead of during a measurement.
    QTest::qWait(3000);

    // Fills the tabs before anything is timed, so that the repaint yardsticks draw charts and
    // results, not empty pages.
    go_to(four_pillars_tab);
    click("按钮1");
    go_to(ziwei_tab);
    click("确定");
    go_to(date_tab);
    click("选择框10");
    click("选择框11");
  }

  // Every step shows something new, so that nothing is spared by being the same as before.
  void run(Figures& figures) {
    add("repaint Four Pillars", four_pillars_tab, [&](int) { window_.repaint(); });
    add(
        "Four Pillars cast", four_pillars_tab, [&](int) { click("按钮1"); }, "组合框9");
    add("repaint Zi Wei", ziwei_tab, [&](int) { window_.repaint(); });
    add(
        "Zi Wei cast", ziwei_tab, [&](int) { click("确定"); }, "组合框14");
    // 5 and 12 share no factor, so the labels come as 1, 6, 11, 4 and so on, and all twelve are
    // clicked before one repeats.
    add("palace click", ziwei_tab,
        [&](int step) { click(QString("透明标签%1").arg(step * 5 % 12 + 1)); });
    add("repaint dates", date_tab, [&](int) { window_.repaint(); });
    // Steps 0 to 11 click the first button, 12 to 23 the second, and step 24 starts over.
    add("month step", date_tab, [&](int step) { click(step / 12 % 2 == 0 ? "按钮7" : "按钮3"); });
    // The benchmark begins on the Zi Wei tab, so even step 0 is a real change of tab.
    add("arrival", ziwei_tab,
        [&](int step) { go_to(step % 2 == 0 ? four_pillars_tab : ziwei_tab); });
    // Years run through 1950 to 2009 and hours through 0 to 23, so a birth comes back only after
    // 120 steps. DoNotOptimize keeps the compiler from dropping the unused chart.
    add("Zi Wei chart", ziwei_tab, [](int step) {
      const auto facts = ziwei::birth_facts_of(born(at(1950 + step % 60, 5, 20, step % 24)));
      benchmark::DoNotOptimize(compute_ziwei_chart(*facts, {}, ziwei::FlowingYear{2030, 40}));
    });

    Collector collector(figures);
    benchmark::RunSpecifiedBenchmarks(&collector);
  }

 private:
  // If a year list is named, it gets another year before each step, outside the measured time.
  template <typename Step>
  void add(const char* name, Tab tab, Step take_step, const char* year_list = nullptr) {
    // The benchmark runs later, from run(), so the step and the list name are captured by value.
    // It also holds this object, which must live until all benchmarks are done.
    const auto measure = [this, tab, take_step, year_list](benchmark::State& state) {
      go_to(tab);
      // The library calls this function several times, to settle the number of iterations and for
      // each repetition, and the steps start from 0 each time.
      int step = 0;
      while (state.KeepRunning()) {
        if (year_list != nullptr) {
          state.PauseTiming();
          // Steps of 7 within 60 years give 1950, 1957 and so on, with step 9 at 1953, and use
          // every year once before any repeats.
          type_year(year_list, 1950 + step * 7 % 60);
          state.ResumeTiming();
        }
        take_step(step++);
      }
    };
    // Real time in milliseconds is what the collector stores, and the median aggregate exists only
    // because there are repetitions.
    benchmark::RegisterBenchmark(name, measure)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.15)
        ->Repetitions(15);
  }

  // Layout comes in one round of events, and the paint that it asks for in the next.
  static void finish_painting() {
    QApplication::processEvents();
    QApplication::processEvents();
  }

  void go_to(Tab tab) {
    window_.findChild<QTabWidget*>()->setCurrentIndex(tab);
    finish_painting();
  }

  void click(const QString& name) {
    // Clicks near the left edge, because a check box reacts only on its box and caption, which can
    // be narrower than the control. The name must belong to a control in the window.
    auto* control = window_.findChild<QWidget*>(name);
    QTest::mouseClick(control, Qt::LeftButton, {}, {8, control->height() / 2});
    finish_painting();
  }

  void type_year(const QString& list, int year) {
    window_.findChild<QComboBox*>(list)->setEditText(QString::number(year));
    finish_painting();
  }

  MainWindow window_;
};

void print_ratios(const Figures& figures) {
  struct Ratio {
    const char* what;
    const char* figure;
    const char* yardstick;
    const char* unit;
    double limit;
  };
  // Each figure and yardstick must match a name used in run() or measure_start() to the letter, as
  // at() throws on an unknown key. The limit applies to the ratio, not to the measured value.
  constexpr Ratio ratios[] = {
      {"start to first paint", "probed_chengyue start", "empty_window start", "ms", 1.25},
      {"resident memory", "probed_chengyue memory", "empty_window memory", "MiB", 1.25},
      {"Four Pillars cast", "Four Pillars cast", "repaint Four Pillars", "ms", 2},
      {"Zi Wei cast", "Zi Wei cast", "repaint Zi Wei", "ms", 2},
      {"palace click", "palace click", "repaint Zi Wei", "ms", 2},
      {"month step, both filters", "month step", "repaint dates", "ms", 2},
      {"chart tab with 10,000 cases", "arrival", "repaint Four Pillars", "ms", 10},
      {"Zi Wei chart, without text", "Zi Wei chart", "repaint Zi Wei", "ms", 0.002},
  };
  constexpr std::string_view row = "{:<28}{:>10.4} {:<4}{:>9.4}{:>10.3}{:>9}{}\n";
  fmt::print("{:<28}{:>10}{:>14}{:>10}{:>9}\n", "", "measured", "yardstick", "ratio", "at most");
  for (const auto& [what, figure, yardstick, unit, limit] : ratios) {
    // A cast of 30 ms against a repaint of 20 ms gives 1.5, within a limit of 2. Going over only
    // marks the row; the exit code stays 0.
    const double ratio = figures.at(figure) / figures.at(yardstick);
    fmt::print(row, what, figures.at(figure), unit, figures.at(yardstick), ratio, limit,
               ratio > limit ? "  OVER" : "");
  }
}

}  // namespace
}  // namespace chengyue

int main(int argc, char** argv) {
  using namespace chengyue;
  // Takes the benchmark library's own flags out of the arguments before the application sees them.
  benchmark::Initialize(&argc, argv);
  const auto application = make_application(argc, argv);
  const ScratchFolder folder;

  Figures figures;
  measure_start("empty_window", folder, figures);
  measure_start("probed_chengyue", folder, figures);

  // The cases go in before the window is built, and after the start-up runs. Days stop at 28, so
  // every date exists in every month.
  run_sql(folder.case_book(),
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
          "INSERT INTO cases SELECT i, '客户' || i, '女', 1930 + i % 90, 1 + i % 12, 1 + i % 28, "
          "i % 24, i % 60, '公历', '' FROM n");
  // The temporary lives until the end of this statement, which covers all the benchmarks that
  // point to it.
  WindowBench(folder).run(figures);
  print_ratios(figures);
}
