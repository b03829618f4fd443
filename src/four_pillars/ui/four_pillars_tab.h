/*
 * A chart tab that adds a text box for the Four Pillars chart and fills it on each cast.
 */
#pragma once

#include "birth/ui/chart_tab.h"
#include "four_pillars/chart_text.h"

namespace chengyue {
class RichEditBox;
}

namespace chengyue::four_pillars {

class FourPillarsTab : public ChartTab {
 public:
  FourPillarsTab(const std::filesystem::path& program_folder, Moment now, Letterhead letterhead);

  void cast() override;

 private:
  Letterhead letterhead_;
  // Its Qt parent owns and deletes it.
  RichEditBox* chart_box_;
};

}  // namespace chengyue::four_pillars
