#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "match/LevelLv.h"

// The difficulty tiers a PVE scene ships. On creation the tiers are copied out and the scene
// object goes: they stay in use across scene loads until the next PVE scene brings its own.
class LevelDifficultyManager : public engine::Component {
 public:
  // A bot's hit points before any tier adds to them.
  static constexpr int kBaseHp = 100;

  static void Describe(engine::Fields& f);

  // The tiers of the PVE scene loaded last; empty before the first.
  static const std::vector<LevelLv>& Tiers();
  // A bot's hit points on a level (1-based) along the tiers. A level past the tiers' end counts
  // as further inside the last tier; no tiers give the base.
  static int BotHp(const std::vector<LevelLv>& tiers, int level);

  void Awake() override;

  std::vector<LevelLv> levelLvList;
};
