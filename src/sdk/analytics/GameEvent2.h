#pragma once

// The live counter events: ad shows, store-intent clicks and the once-only day returns.
class GameEvent2 {
 public:
  static int IntShowCount();
  static void SetIntShowCount(int value);
  static int RewardShowCount();
  static void SetRewardShowCount(int value);
  static int IRShowCount();
  static void SetIRShowCount(int value);
  static int Day1ReturnCount();
  static void SetDay1ReturnCount(int value);
  static int Day2ReturnCount();
  static void SetDay2ReturnCount(int value);

  static void int_show_count();
  static void reward_show_count();
  static void ClickRate();
  static void ClickShare();
  static void ClickDownload();
  // Each sent at most once per device, on a start 24 to 48 or 48 to 72 hours after the first.
  static void Day1Retrun();
  static void Day2Retrun();

 private:
  struct State;
  static State& state();
};
