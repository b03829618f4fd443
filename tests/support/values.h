#pragma once

// Short ways to write the values that tests feed in and compare.

#include <map>
#include <string>

#include "birth/birth.h"
#include "platform/styled_text.h"

namespace chengyue {

inline Moment at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return make_date_time({year, month, day, hour, minute, second});
}

inline Birth born(Moment moment, Sex sex = Sex::male, bool split_zi_hour = false) {
  return {moment, solar_to_lunar(day_of(moment)).value(), sex, split_zi_hour};
}

// "甲子 丙寅 戊戌 癸亥"
inline std::string text_of(const FourPillars& pillars) {
  std::string text;
  for (const Pillar pillar : pillars.all()) {
    text.append(text.empty() ? "" : " ").append(pillar_name_of_number(pillar));
  }
  return text;
}

inline std::string plain(const StyledText& text) {
  std::string joined;
  for (const StyledText::Run& run : text.runs()) {
    joined += run.text;
  }
  return joined;
}

// Black text as it is; dark red in <>, red in [], blue in {} and green in ().
inline std::string marked(const StyledText& text) {
  const std::map<Color, std::string> brackets = {
      {Color::dark_red, "<>"}, {Color::red, "[]"}, {Color::blue, "{}"}, {Color::green, "()"}};
  std::string joined;
  for (const auto& [color, piece] : text.runs()) {
    joined += color == Color::black ? piece : brackets.at(color)[0] + piece + brackets.at(color)[1];
  }
  return joined;
}

}  // namespace chengyue
