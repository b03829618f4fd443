#pragma once

#include "birth/ui/chart_tab.h"
#include "ziwei/chart.h"

class QButtonGroup;

namespace chengyue::ziwei {

class PalaceRing;

// Every action casts anew from the panel as it stands.
class ZiweiTab : public ChartTab {
 public:
  ZiweiTab(const std::filesystem::path& program_folder, Moment now);

  void cast() override;

 private:
  void add_flow_input();
  void add_options();

  void on_palace_clicked(Branch palace);
  void on_flow_input_entered();
  void step_flow_year(int years);

  // Both tell the user why, when they give nothing.
  std::optional<BirthFacts> read_facts();
  std::optional<BirthFacts> read_facts_for_recast();

  void show_chart(const BirthFacts& facts, const View& view);

  QLineEdit* flow_input_ = nullptr;
  QButtonGroup* detail_levels_ = nullptr;
  QCheckBox* swap_by_direction_ = nullptr;
  PalaceRing* ring_ = nullptr;
  bool has_chart_ = false;
};

}  // namespace chengyue::ziwei
