// The revive offers of whole matches, answered by tapping the continue pop-up over the HUD.
#include <gtest/gtest.h>

#include <string>

#include "MatchRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "player/body/FPSPlayer.h"
#include "support/GameTest.h"

namespace {

struct ReviveRun {
  const char* mode;
  ReviveAnswer::Choice answer;
  int taken;
  int ads;
  int deaths;
};

class ReviveOffers : public GameTest, public ::testing::WithParamInterface<ReviveRun> {};

// A battle royale's player is felled by the poison soon after landing and again later; the
// levels' players stand still and lose. Each first death brings one offer.
TEST_P(ReviveOffers, AreAnsweredThroughThePopUp) {
  const ReviveRun& run = GetParam();
  MatchRunOptions options;
  options.mode = run.mode;
  options.seed = 7;
  options.revive = run.answer;
  options.standStill = options.mode != "BattleGrounds";
  float landedAt = -1.0f;
  int felled = 0;
  if (!options.standStill) {
    options.afterFrame = [&] {
      FPSPlayer* player = FPSPlayer::Instance.get();
      if (!player || player->isLanding || felled == 2) return;
      if (landedAt < 0.0f) landedAt = engine::Time::time();
      if (engine::Time::time() - landedAt < 3.0f + 15.0f * static_cast<float>(felled)) return;
      ++felled;
      player->ApplyDamage(engine::Vector3::zero(), "", "Poison", 10000, false);
    };
  }
  const MatchRunResult result = MatchRunner(options).Run();
  EXPECT_EQ(result.result, "lose");
  EXPECT_EQ(result.reviveOffers, 1);
  EXPECT_EQ(result.revivesTaken, run.taken);
  EXPECT_EQ(result.reviveAds, run.ads);
  EXPECT_EQ(result.playerDeaths, run.deaths);
}

using Choice = ReviveAnswer::Choice;

std::string RunName(const ::testing::TestParamInfo<ReviveRun>& info) {
  static const char* const kAnswers[] = {"Take", "Retry", "Refuse"};
  return std::string(info.param.mode) + kAnswers[static_cast<int>(info.param.answer)];
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveOffers,
                         ::testing::Values(ReviveRun{"BattleGrounds", Choice::Take, 1, 1, 2},
                                           ReviveRun{"BattleGrounds", Choice::Retry, 1, 2, 2},
                                           ReviveRun{"BattleGrounds", Choice::Refuse, 0, 0, 1},
                                           ReviveRun{"PVE", Choice::Retry, 1, 2, 2},
                                           ReviveRun{"MountainSnipe", Choice::Retry, 1, 2, 2}),
                         RunName);

}  // namespace
