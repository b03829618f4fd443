#pragma once

// Text in coloured runs: what the rules hand to a rich edit box.

#include <string>
#include <string_view>
#include <vector>

#include "reference/color.h"

namespace chengyue {

class StyledText {
 public:
  struct Run {
    Color color;
    std::string text;

    friend bool operator==(const Run&, const Run&) = default;
  };

  // Neighbours of one colour become one run, since a box pays for every run that it lays out.
  void add(Color color, std::string_view text) {
    if (text.empty()) {
      return;
    }
    if (runs_.empty() || runs_.back().color != color) {
      runs_.push_back({color, {}});
    }
    runs_.back().text += text;
  }

  // Goes on in the colour of the run before.
  void add(std::string_view text) { add(runs_.empty() ? Color::black : runs_.back().color, text); }

  const std::vector<Run>& runs() const { return runs_; }

  friend bool operator==(const StyledText&, const StyledText&) = default;

 private:
  std::vector<Run> runs_;
};

}  // namespace chengyue
