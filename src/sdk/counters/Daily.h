#pragma once
#include <string_view>

#include "data/DateTime.h"
#include "sdk/framework/Singleton.h"

// The player's first start on this device and the day counters built on it. Local date-times are
// saved as "yyyy-MM-dd HH:mm:ss".
class Daily : public HxSDKFramework::Singleton<Daily> {
 public:
  DateTime StartDateTime() const { return startDateTime_; }
  void SetStartDateTime(const DateTime& value);
  DateTime Within24HoursDateTime() const { return within24HoursDateTime_; }
  void SetWithin24HoursDateTime(const DateTime& value);

  void Init();
  static void SaveDateTimeInPlayerPrefs(std::string_view key, const DateTime& dateTime);
  // The saved date-time, or now when the key is absent. A saved text that does not read as a
  // date-time also counts as absent: it is logged and the key is written again with now.
  static DateTime GetDateTimeInPlayerPrefs(std::string_view key);

  int EveryDayEvent();
  int Within24HoursEvent();
  bool NewPlayerSameDayEvent();
  bool NewPlayer24HoursEvent() const;
  bool NewPlayer48HoursEvent() const;
  bool NewPlayer72HoursEvent() const;

 private:
  friend class HxFramework::Singleton<Daily>;
  Daily() { Init(); }

  // Fractional hours of local wall-clock time between two local date-times.
  static double HoursBetween(const DateTime& from, const DateTime& to);
  double HoursSinceStart() const;

  DateTime startDateTime_;
  DateTime within24HoursDateTime_;
};
