#pragma once
#include <string_view>

#include "engine/scene/Sequence.h"
#include "sdk/counters/SavedCounter.h"

// Ad-show and online-time counters. Their events go to the trace front, which sends nothing, so
// what lasts are the saved counters; the game calls none of them.
class GameEvent {
 public:
  static float PreTime();
  static int index();
  static float OnlineTimeOnce();
  static float FloatTimeOnLine();
  static void SetFloatTimeOnLine(float value);
  static int IntAdTimes();
  static void SetIntAdTimes(int value);
  static int RvAdTimes();
  static void SetRvAdTimes(int value);
  static int IntIntDay();
  static void SetIntIntDay(int value);
  static int IntDayAdTimes();
  static void SetIntDayAdTimes(int value);
  static int IntRvDay();
  static void SetIntRvDay(int value);
  static int RvDayAdTimes();
  static void SetRvDayAdTimes(int value);
  static int IntRvDay24H();
  static void SetIntRvDay24H(int value);
  static int RvDay24HAdTimes();
  static void SetRvDay24HAdTimes(int value);

  // Adds the game time online every 40 s of game time until its host stops it.
  static engine::Sequence IETime_mins_24hours();
  static void time_mins_24hours(float seconds);
  static void time_mins_24hours_once(float seconds);
  static void int_show_count_in24hours();
  static void rv_show_count_in24hours();
  static void show_shop();
  static void int_show_count(std::string_view pos);
  static void rv_show_count(std::string_view pos);
  static void OnApplicationPause(bool) {}

 private:
  struct State;
  static State& state();
  static void OnlineMinutes(float seconds, int highest, std::string_view keyPrefix,
                            std::string_view eventSuffix);
};
