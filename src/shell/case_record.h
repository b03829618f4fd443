#pragma once

// One saved case: a client's name, sex and birth time, kept as entered and never converted.

#include <optional>
#include <string>
#include <string_view>

#include "birth/birth.h"

namespace chengyue {

struct CaseRecord {
  std::string name;
  Sex sex = Sex::male;
  EnteredTime birth_time;

  friend bool operator==(const CaseRecord&, const CaseRecord&) = default;

  // As the case book stores them and the case list shows them.
  std::string_view sex_text() const { return sex == Sex::male ? "男" : "女"; }
  std::string_view calendar_text() const {
    return birth_time.calendar == Calendar::gregorian ? "公历" : "农历";
  }
  std::string_view leap_mark() const { return birth_time.leap_month ? "闰月" : ""; }
};

// True of a Gregorian date and time, and in a lunar case also of any day 1..30 of a month 1..12.
bool can_be_saved(const EnteredTime& time);

// Nothing unless the five texts are whole numbers that can be saved. Unlike a cast, this clamps
// nothing: the book must hold what was meant.
std::optional<CaseRecord> read_case(std::string name, const BirthInput& input);

}  // namespace chengyue
