/*
 * Keeps saved counters and sends analytics events. The ad-show and click methods only send an
 * event; changing a counter is left to callers of the setters. The day-return methods use their
 * counters as sent flags, reading them before sending and setting them afterwards.
 */
#include "sdk/analytics/GameEvent2.h"

#include "engine/core/StaticState.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/counters/Daily.h"
#include "sdk/counters/SavedCounter.h"

struct GameEvent2::State {
  SavedCounter<int> intShowCount{"int_show_count", 0};
  SavedCounter<int> rewardShowCount{"reward_show_count", 0};
  SavedCounter<int> irShowCount{"ir_show_count", 0};
  SavedCounter<int> day1ReturnCount{"day1_return", 0};
  SavedCounter<int> day2ReturnCount{"day2_return", 0};
};

// The counters are built on first use and never freed. The callback registered with StaticState
// assigns a new State into the same object, so the pointer stays valid after a reset.
GameEvent2::State& GameEvent2::state() {
  static State* const made = [] {
    auto* all = new State();
    engine::StaticState::Register([all] { *all = State(); });
    return all;
  }();
  return *made;
}

int GameEvent2::IntShowCount() { return state().intShowCount.Get(); }
void GameEvent2::SetIntShowCount(int value) { state().intShowCount.Set(value); }
int GameEvent2::RewardShowCount() { return state().rewardShowCount.Get(); }
void GameEvent2::SetRewardShowCount(int value) { state().rewardShowCount.Set(value); }
int GameEvent2::IRShowCount() { return state().irShowCount.Get(); }
void GameEvent2::SetIRShowCount(int value) { state().irShowCount.Set(value); }
int GameEvent2::Day1ReturnCount() { return state().day1ReturnCount.Get(); }
void GameEvent2::SetDay1ReturnCount(int value) { state().day1ReturnCount.Set(value); }
int GameEvent2::Day2ReturnCount() { return state().day2ReturnCount.Get(); }
void GameEvent2::SetDay2ReturnCount(int value) { state().day2ReturnCount.Set(value); }

void GameEvent2::int_show_count() { HxSDK::Analytics::Analytics::Event2("int_show"); }
void GameEvent2::reward_show_count() { HxSDK::Analytics::Analytics::Event2("reward_show"); }
void GameEvent2::ClickRate() { HxSDK::Analytics::Analytics::Event2("click_rate"); }
void GameEvent2::ClickShare() { HxSDK::Analytics::Analytics::Event2("click_share"); }
void GameEvent2::ClickDownload() { HxSDK::Analytics::Analytics::Event2("click_download"); }

void GameEvent2::Day1Retrun() {
  // The stored count is tested first, so once it is 1 Daily is not asked again. Outside the time
  // window nothing is sent and the count stays 0, leaving a later start free to try.
  if (Day1ReturnCount() != 0 || !Daily::Instance().NewPlayer48HoursEvent()) return;
  HxSDK::Analytics::Analytics::Event2("day1_return");
  SetDay1ReturnCount(1);
}

void GameEvent2::Day2Retrun() {
  if (Day2ReturnCount() != 0 || !Daily::Instance().NewPlayer72HoursEvent()) return;
  HxSDK::Analytics::Analytics::Event2("day2_return");
  SetDay2ReturnCount(1);
}
