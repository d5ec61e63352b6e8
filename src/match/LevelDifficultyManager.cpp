/*
 * Keeps a scene's difficulty tiers in static storage, so that they outlive the component that
 * brought them, and works out bot hit points from a tier list.
 */
#include "match/LevelDifficultyManager.h"

#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(LevelDifficultyManager)

namespace {

std::vector<LevelLv>& Current() {
  static std::vector<LevelLv> tiers;
  // The static initialiser registers the clean-up once, on the first call.
  static const bool registered = (engine::StaticState::Register([] { tiers.clear(); }), true);
  (void)registered;
  return tiers;
}

}  // namespace

void LevelDifficultyManager::Describe(engine::Fields& f) {
  f("levelLvList", &LevelDifficultyManager::levelLvList);
}

const std::vector<LevelLv>& LevelDifficultyManager::Tiers() { return Current(); }

int LevelDifficultyManager::BotHp(const std::vector<LevelLv>& tiers, int level) {
  int hp = kBaseHp;
  int first = 1;  // the first level of the tier being walked
  for (std::size_t t = 0; t < tiers.size(); ++t) {
    const LevelLv& tier = tiers[t];
    const bool last = t + 1 == tiers.size();
    // With tiers {lvUpHp 10, lvNum 3, upHp 5} and {20, 2, 10}, level 4 leaves the first tier with
    // 120 and gets 140 here.
    if (level < first + tier.lvNum || last) return hp + tier.lvUpHp + tier.upHp * (level - first);
    hp += tier.lvUpHp + tier.upHp * (tier.lvNum - 1);
    first += tier.lvNum;
  }
  return hp;
}

void LevelDifficultyManager::Awake() {
  Current() = levelLvList;
  engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}
