#pragma once
#include <map>

#include "sdk/counters/BeginnerEventEnum.h"

// First-steps events, each sent at most once per device; the game calls none of them.
class BeginnerEvent {
 public:
  static std::map<BeginnerEventEnum, bool>& BeginnerEventValue();
  static bool HasKey(BeginnerEventEnum key);
  static void SaveBeginnerEventValue(BeginnerEventEnum key);

  static void First_Open();
  static void First_Home_Panel();
  static void First_Play();
  static void First_Play_Panel();
  static void First_Over_Panel();
  static void First_Back_Home_Panel();

 private:
  static void SendOnce(BeginnerEventEnum key);
};
