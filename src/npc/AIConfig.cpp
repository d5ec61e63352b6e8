/*
 * Keeps the NPC tuning values that change at run time in one state object. MoveSpeed and
 * ShootDeviation live in memory alone, while the per-mode divisors go through Load and Save, which
 * pair a cached float with a key in the key-value store. A getter reaches the store just while its
 * cache holds the not-loaded mark. A setter writes the store and then the cache, so later reads
 * agree with it.
 */
#include "npc/AIConfig.h"

#include "engine/core/StaticState.h"
#include "engine/store/KeyValueStore.h"

namespace {

// Reserved as the "not read yet" mark, so a divisor equal to it makes Load ask the store again.
constexpr float kNotLoaded = -1.0f;
constexpr float kDefaultDeviation = 0.8f;

struct State {
  float MoveSpeed = 3.5f;
  float ShootDeviation = 0.0f;
  float m_PvpShootDeviation = kNotLoaded;
  float m_KnifeShootDeviation = kNotLoaded;
  float m_SnipeShootDeviation = kNotLoaded;
  float m_SoloShootDeviation = kNotLoaded;
  float m_AnnihilateShootDeviation = kNotLoaded;
  float m_ZombieShootDeviation = kNotLoaded;
};

State& state() {
  // The reset is registered once, on first use. It assigns a fresh State in place, so the address
  // stays valid while the divisors return to not loaded and MoveSpeed to 3.5.
  static State* instance = [] {
    static State s;
    engine::StaticState::Register([] { s = State{}; });
    return &s;
  }();
  return *instance;
}

float Load(float& cache, std::string_view key) {
  // The exact float comparison works because the mark is assigned and never computed. With nothing
  // stored, the first read caches 0.8.
  if (cache == kNotLoaded)
    cache = engine::KeyValueStore::Current().GetFloat(key, kDefaultDeviation);
  return cache;
}

void Save(float& cache, std::string_view key, float value) {
  engine::KeyValueStore::Current().SetFloat(key, value);
  cache = value;
}

}  // namespace

float AIConfig::MoveSpeed() { return state().MoveSpeed; }
void AIConfig::SetMoveSpeed(float value) { state().MoveSpeed = value; }
float AIConfig::ShootDeviation() { return state().ShootDeviation; }
void AIConfig::SetShootDeviation(float value) { state().ShootDeviation = value; }

float AIConfig::PvpShootDeviation() {
  return Load(state().m_PvpShootDeviation, "PvpShootDeviation");
}
void AIConfig::SetPvpShootDeviation(float value) {
  Save(state().m_PvpShootDeviation, "PvpShootDeviation", value);
}
float AIConfig::KnifeShootDeviation() {
  return Load(state().m_KnifeShootDeviation, "KnifeShootDeviation");
}
void AIConfig::SetKnifeShootDeviation(float value) {
  Save(state().m_KnifeShootDeviation, "KnifeShootDeviation", value);
}
float AIConfig::SnipeShootDeviation() {
  return Load(state().m_SnipeShootDeviation, "SnipeShootDeviation");
}
void AIConfig::SetSnipeShootDeviation(float value) {
  Save(state().m_SnipeShootDeviation, "SnipeShootDeviation", value);
}
float AIConfig::SoloShootDeviation() {
  return Load(state().m_SoloShootDeviation, "SoloShootDeviation");
}
void AIConfig::SetSoloShootDeviation(float value) {
  Save(state().m_SoloShootDeviation, "SoloShootDeviation", value);
}
float AIConfig::AnnihilateShootDeviation() {
  return Load(state().m_AnnihilateShootDeviation, "AnnihilateShootDeviation");
}
void AIConfig::SetAnnihilateShootDeviation(float value) {
  Save(state().m_AnnihilateShootDeviation, "AnnihilateShootDeviation", value);
}
float AIConfig::ZombieShootDeviation() {
  return Load(state().m_ZombieShootDeviation, "ZombieShootDeviation");
}
void AIConfig::SetZombieShootDeviation(float value) {
  Save(state().m_ZombieShootDeviation, "ZombieShootDeviation", value);
}
