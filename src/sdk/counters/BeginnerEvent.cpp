/*
 * Sends first-time events and remembers which have gone out. The public event methods all pass
 * their key to SendOnce, which asks HasKey, sends the event and then saves the key. The answer
 * lives in a static map backed by the key-value store, so the store is asked about a key once
 * until the map is cleared.
 */
#include "sdk/counters/BeginnerEvent.h"

#include "engine/core/StaticState.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"

std::map<BeginnerEventEnum, bool>& BeginnerEvent::BeginnerEventValue() {
  // The map is allocated once and kept; the registered reset empties it, after which answers come
  // from the store again.
  static std::map<BeginnerEventEnum, bool>* const values = [] {
    auto* made = new std::map<BeginnerEventEnum, bool>();
    engine::StaticState::Register([made] { made->clear(); });
    return made;
  }();
  return *values;
}

bool BeginnerEvent::HasKey(BeginnerEventEnum key) {
  auto& values = BeginnerEventValue();
  const auto found = values.find(key);
  if (found != values.end()) return found->second;
  const bool saved =
      engine::KeyValueStore::Current().HasKey(engine::EnumNames<BeginnerEventEnum>::Name(key));
  // Absence is cached too, so SaveBeginnerEventValue must update the map as well as the store.
  values[key] = saved;
  return saved;
}

void BeginnerEvent::SaveBeginnerEventValue(BeginnerEventEnum key) {
  BeginnerEventValue()[key] = true;
  engine::KeyValueStore::Current().SetInt(engine::EnumNames<BeginnerEventEnum>::Name(key), 1);
}

void BeginnerEvent::First_Open() { SendOnce(BeginnerEventEnum::first_open); }
void BeginnerEvent::First_Home_Panel() { SendOnce(BeginnerEventEnum::first_home_panel); }
void BeginnerEvent::First_Play() { SendOnce(BeginnerEventEnum::first_play); }
void BeginnerEvent::First_Play_Panel() { SendOnce(BeginnerEventEnum::first_play_panel); }
void BeginnerEvent::First_Over_Panel() { SendOnce(BeginnerEventEnum::first_over_panel); }
void BeginnerEvent::First_Back_Home_Panel() { SendOnce(BeginnerEventEnum::first_back_home_panel); }

void BeginnerEvent::SendOnce(BeginnerEventEnum key) {
  if (HasKey(key)) return;
  HxSDK::Analytics::Analytics::Event2(engine::EnumNames<BeginnerEventEnum>::Name(key));
  // Without this the next call would send the event again.
  SaveBeginnerEventValue(key);
}
