/*
 * Counts ad shows and online time and builds analytics event names from the counts. The numbers
 * sit in one lazily made State, whose SavedCounter members read and write the key-value store.
 * Daily supplies the player's age, the day number and the 24-hour window number; a change in
 * either number restarts the matching ad count. The online-time sequence feeds two totals, one
 * saved across runs and one kept in memory.
 */
#include "sdk/counters/GameEvent.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/counters/Daily.h"

struct GameEvent::State {
  // Online time is measured from the moment the State is made, which is the first use of any of
  // these counters.
  float preTime = engine::Time::time();
  int index = 0;
  float onlineTimeOnce = 0.0f;
  SavedCounter<float> floatTimeOnLine{"TimeOnLineStr", 0.0f};
  SavedCounter<int> intAdTimes{"IntAdTimes", 0};
  SavedCounter<int> rvAdTimes{"RvAdTimesStr", 0};
  // Daily numbers its first day 1, so the default of -1 cannot match it and the first ad shown
  // starts a fresh count.
  SavedCounter<int> intIntDay{"IntDayStr", -1};
  SavedCounter<int> intDayAdTimes{"IntDayAdTimesStr", 0};
  SavedCounter<int> intRvDay{"RvDayStr", -1};
  SavedCounter<int> rvDayAdTimes{"RvDayAdTimesStr", 0};
  SavedCounter<int> intRvDay24H{"RvDay24HStr", -1};
  SavedCounter<int> rvDay24HAdTimes{"RvDay24HAdTimesStr", 0};
};

GameEvent::State& GameEvent::state() {
  // The slot outlives the State it points to. A static reset deletes the State and empties the
  // slot, and the next call builds a new one, so do not keep the returned reference across a
  // reset.
  static State** const slot = [] {
    auto** made = new State*(nullptr);
    engine::StaticState::Register([made] {
      delete *made;
      *made = nullptr;
    });
    return made;
  }();
  if (!*slot) *slot = new State();
  return **slot;
}

float GameEvent::PreTime() { return state().preTime; }
int GameEvent::index() { return state().index; }
float GameEvent::OnlineTimeOnce() { return state().onlineTimeOnce; }
float GameEvent::FloatTimeOnLine() { return state().floatTimeOnLine.Get(); }
void GameEvent::SetFloatTimeOnLine(float value) { state().floatTimeOnLine.Set(value); }
int GameEvent::IntAdTimes() { return state().intAdTimes.Get(); }
void GameEvent::SetIntAdTimes(int value) { state().intAdTimes.Set(value); }
int GameEvent::RvAdTimes() { return state().rvAdTimes.Get(); }
void GameEvent::SetRvAdTimes(int value) { state().rvAdTimes.Set(value); }
int GameEvent::IntIntDay() { return state().intIntDay.Get(); }
void GameEvent::SetIntIntDay(int value) { state().intIntDay.Set(value); }
int GameEvent::IntDayAdTimes() { return state().intDayAdTimes.Get(); }
void GameEvent::SetIntDayAdTimes(int value) { state().intDayAdTimes.Set(value); }
int GameEvent::IntRvDay() { return state().intRvDay.Get(); }
void GameEvent::SetIntRvDay(int value) { state().intRvDay.Set(value); }
int GameEvent::RvDayAdTimes() { return state().rvDayAdTimes.Get(); }
void GameEvent::SetRvDayAdTimes(int value) { state().rvDayAdTimes.Set(value); }
int GameEvent::IntRvDay24H() { return state().intRvDay24H.Get(); }
void GameEvent::SetIntRvDay24H(int value) { state().intRvDay24H.Set(value); }
int GameEvent::RvDay24HAdTimes() { return state().rvDay24HAdTimes.Get(); }
void GameEvent::SetRvDay24HAdTimes(int value) { state().rvDay24HAdTimes.Set(value); }

engine::Sequence GameEvent::IETime_mins_24hours() {
  ++state().index;
  for (;;) {
    const float now = engine::Time::time();
    // Takes the time since the last pass and adds it to both totals; preTime then moves to now, so
    // no stretch is counted twice.
    const float online = now - state().preTime;
    SetFloatTimeOnLine(FloatTimeOnLine() + online);
    state().onlineTimeOnce += online;
    state().preTime = now;
    time_mins_24hours(FloatTimeOnLine());
    time_mins_24hours_once(state().onlineTimeOnce);
    // The wait must stay under a minute, because events are tied to whole minutes. Passes at 280,
    // 320 and 360 s see minutes 4, 5 and 6; a wait above 60 s could skip one.
    co_await engine::WaitSeconds(40.0f);
  }
}

void GameEvent::time_mins_24hours(float seconds) {
  if (!Daily::Instance().NewPlayer24HoursEvent()) return;
  OnlineMinutes(seconds, 70, "mins", "mins_24hours");
}

void GameEvent::time_mins_24hours_once(float seconds) {
  if (!Daily::Instance().NewPlayer24HoursEvent()) return;
  // Its own key prefix keeps these marks apart from those of the saved total, so both can send an
  // event for the same minute.
  OnlineMinutes(seconds, 50, "mins_ol", "mins_24hours_once");
}

void GameEvent::OnlineMinutes(float seconds, int highest, std::string_view keyPrefix,
                              std::string_view eventSuffix) {
  // The cast drops the fraction: 359 s is minute 5, giving the key "mins5" and the event
  // "online_5mins_24hours" for the saved total.
  const int minutes = static_cast<int>(seconds / 60.0f);
  const std::string key = std::string(keyPrefix) + std::to_string(minutes);
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  if (minutes >= 5 && minutes <= highest && !store.HasKey(key)) {
    HxSDK::Analytics::Analytics::Event("online_" + std::to_string(minutes) +
                                       std::string(eventSuffix));
    // HasKey tests for presence, so the stored 0 is enough to stop the same minute from being sent
    // again.
    store.SetInt(key, 0);
  }
  engine::Log::Info(key);
}

void GameEvent::int_show_count_in24hours() {
  // The count goes up whatever the player's age; the limits below decide just whether an event is
  // sent. The eleventh show is counted but sends nothing.
  SetIntAdTimes(IntAdTimes() + 1);
  const int count = IntAdTimes();
  if (count >= 1 && count <= 10 && Daily::Instance().NewPlayer24HoursEvent())
    HxSDK::Analytics::Analytics::Event("int_show_" + std::to_string(count) + "_in24hours");
}

void GameEvent::rv_show_count_in24hours() {
  SetRvAdTimes(RvAdTimes() + 1);
  const int count = RvAdTimes();
  if (count >= 1 && count <= 10 && Daily::Instance().NewPlayer24HoursEvent())
    HxSDK::Analytics::Analytics::Event("rv_show_" + std::to_string(count) + "_in24hours");
}

void GameEvent::show_shop() { HxSDK::Analytics::Analytics::Event("show_shop"); }

void GameEvent::int_show_count(std::string_view pos) {
  if (!pos.empty()) HxSDK::Analytics::Analytics::Event(std::string(pos) + "_int");
  // EveryDayEvent also counts today if it has not been counted yet, so this call can itself bring
  // about the new day number.
  const int day = Daily::Instance().EveryDayEvent();
  // On a new day the count goes to 0 before the increment, so the first ad sends "int_show_1". A
  // second ad that day finds the same number and sends "int_show_2".
  if (day != IntIntDay()) {
    SetIntIntDay(day);
    SetIntDayAdTimes(0);
  }
  SetIntDayAdTimes(IntDayAdTimes() + 1);
  HxSDK::Analytics::Analytics::Event("int_show_" + std::to_string(IntDayAdTimes()));
  HxSDK::Analytics::Analytics::Event("int_show");
}

void GameEvent::rv_show_count(std::string_view pos) {
  if (!pos.empty()) HxSDK::Analytics::Analytics::Event(std::string(pos) + "_rv");
  const int day = Daily::Instance().EveryDayEvent();
  if (day != IntRvDay()) {
    SetIntRvDay(day);
    SetRvDayAdTimes(0);
  }
  SetRvDayAdTimes(RvDayAdTimes() + 1);
  HxSDK::Analytics::Analytics::Event("rv_show_" + std::to_string(RvDayAdTimes()));
  HxSDK::Analytics::Analytics::Event("rv_show");
  // The day count above restarts with the calendar date, this one after 24 elapsed hours, so the
  // two can differ: an ad just after midnight may be the first of its day yet the third of its
  // window, sent as "rv_show_3times_in24hours".
  const int window = Daily::Instance().Within24HoursEvent();
  if (window != IntRvDay24H()) {
    SetIntRvDay24H(window);
    SetRvDay24HAdTimes(0);
  }
  SetRvDay24HAdTimes(RvDay24HAdTimes() + 1);
  HxSDK::Analytics::Analytics::Event("rv_show_" + std::to_string(RvDay24HAdTimes()) +
                                     "times_in24hours");
}
