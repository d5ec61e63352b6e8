#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/DateTime.h"

// Local date-times as the SDK saves and logs them: "yyyy-MM-dd HH:mm:ss".
class DateTimeText {
 public:
  static std::string Format(const DateTime& dateTime);
  // Nothing unless the text is exactly that form with a real date and time of day.
  static std::optional<DateTime> Parse(std::string_view text);
};
