/*
 * Checks what a match leaves behind and what its length allows: how the result moves the saved
 * shoot deviations, what a PVE win records, when a revive ad may be shown and how the clock
 * behaves after the end. The tuning tests set scores and margins by hand and call GameOver
 * directly, so no match has to be played out. Deviations are read back both from AIConfig and from
 * the store, since a change has to reach the two of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/GameEntity.h"
#include "match/IDifferentialRatio.h"
#include "match/MatchFixture.h"
#include "npc/AIConfig.h"
#include "profile/PVEInfoModel.h"

namespace {

// A free-for-all manager with a fixed result margin.
class StubSoloManager : public NpcManager, public IDifferentialRatio {
 public:
  // Handed out as it is, even above 1, so that limiting the margin is left to the code that uses
  // it.
  float ratio = 0.0f;
  float GetDifferentialRatio() const override { return ratio; }
};

class Tuning : public MatchTest {};

// One result and the single deviation it may move. The fields start and expected belong to the key
// named in deviation; the other keys begin at 0.8 and have to end there.
struct TuningCase {
  GameMode mode;
  int red;
  int blue;
  int winScore;
  int scoreGap;
  bool isWin;
  float start;
  std::string deviation;
  float expected;
};

// The saved divisors by their key names.
struct SavedDeviation {
  const char* key;
  float (*read)();
  void (*write)(float);
};

const SavedDeviation kSaved[] = {
    {"PvpShootDeviation", &AIConfig::PvpShootDeviation, &AIConfig::SetPvpShootDeviation},
    {"KnifeShootDeviation", &AIConfig::KnifeShootDeviation, &AIConfig::SetKnifeShootDeviation},
    {"SnipeShootDeviation", &AIConfig::SnipeShootDeviation, &AIConfig::SetSnipeShootDeviation},
    {"SoloShootDeviation", &AIConfig::SoloShootDeviation, &AIConfig::SetSoloShootDeviation},
    {"AnnihilateShootDeviation", &AIConfig::AnnihilateShootDeviation,
     &AIConfig::SetAnnihilateShootDeviation},
    {"ZombieShootDeviation", &AIConfig::ZombieShootDeviation, &AIConfig::SetZombieShootDeviation},
};

class ScoreTuning : public Tuning, public ::testing::WithParamInterface<TuningCase> {};

TEST_P(ScoreTuning, MovesTheModesDeviationWithinItsBounds) {
  const TuningCase& c = GetParam();
  SetUpPvp(c.mode, PVPCamp::BLUE, 1);
  // The key is compared with a std::string, so by its text. The modes must not tune each other's
  // values, which is why the other five are written and checked too.
  for (const SavedDeviation& saved : kSaved) saved.write(saved.key == c.deviation ? c.start : 0.8f);
  StartMatch();
  stub->red = c.red;
  stub->blue = c.blue;
  stub->win = c.winScore;
  // Set by hand because the clock does not run out here. It is independent of red and blue, which
  // is how the 30 : 0 loss below can still count as a close one.
  manager().ScoreGap = c.scoreGap;
  manager().GameOver(c.isWin);
  for (const SavedDeviation& saved : kSaved) {
    const float expected = saved.key == c.deviation ? c.expected : 0.8f;
    EXPECT_NEAR(saved.read(), expected, 1e-4f) << saved.key;
    EXPECT_NEAR(store().GetFloat(saved.key, -1.0f), expected, 1e-4f) << saved.key;
  }
}

// A tie at 5 : 5 counts as a win with no margin and leaves 0.8 as it is. At the bounds, 0.06 / 3 =
// 0.02 is raised to 0.05, and a Zombie loss doubles 0.8 to 1.6 but stops 3.0 at 5.0 instead of
// 6.0. BattleGrounds uses a factor of 1.7: 0.85 / 1.7 = 0.5 after a win and 0.8 x 1.7 = 1.36 after
// a loss.
INSTANTIATE_TEST_SUITE_P(
    Results, ScoreTuning,
    ::testing::Values(
        // 30 : 0 at 30 divides by 3.
        TuningCase{GameMode::Team, 0, 30, 30, 0, true, 0.8f, "PvpShootDeviation", 0.8f / 3.0f},
        // 8 : 10 at 15 lost by 2 multiplies by 2 x (2 / 6) + 2.
        TuningCase{GameMode::Knife, 10, 8, 15, 2, false, 0.8f, "KnifeShootDeviation",
                   0.8f * (2.0f * (2.0f / 6.0f) + 2.0f)},
        // A loss by more than 2 leaves it.
        TuningCase{GameMode::Sniper, 12, 8, 15, 4, false, 0.8f, "SnipeShootDeviation", 0.8f},
        TuningCase{GameMode::Annihilate, 5, 5, 15, 0, true, 0.8f, "AnnihilateShootDeviation", 0.8f},
        // Streaks stop at the bounds instead of reaching 0 or growing without end.
        TuningCase{GameMode::Team, 0, 30, 30, 0, true, 0.06f, "PvpShootDeviation", 0.05f},
        TuningCase{GameMode::Team, 30, 0, 30, 0, false, 4.0f, "PvpShootDeviation", 5.0f},
        TuningCase{GameMode::Zombie, 0, 0, 15, 0, true, 0.08f, "ZombieShootDeviation", 0.05f},
        TuningCase{GameMode::Zombie, 0, 0, 15, 0, false, 0.8f, "ZombieShootDeviation", 1.6f},
        TuningCase{GameMode::Zombie, 0, 0, 15, 0, false, 3.0f, "ZombieShootDeviation", 5.0f},
        TuningCase{GameMode::BattleGrounds, 0, 0, 15, 0, true, 0.85f, "SoloShootDeviation", 0.5f},
        TuningCase{GameMode::BattleGrounds, 0, 0, 15, 0, false, 0.8f, "SoloShootDeviation",
                   1.36f}));

TEST_F(Tuning, FreeForAllTunesByItsClampedMargin) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::Personal;
  std::shared_ptr<StubSoloManager> solo;
  // Replaces the factory before StartMatch calls it; solo is captured by reference and is empty
  // until then.
  GameManager::SetNpcManagerFactory([&](GameMode) {
    solo = NpcManager::Create<StubSoloManager>();
    return solo;
  });
  StartMatch();
  solo->ratio = 2.5f;
  manager().GameOver(true);
  // A ratio of 2.5 divides by 3, the same as the full 30 : 0 win above, so the margin is cut to 1
  // before it is used.
  EXPECT_NEAR(AIConfig::SoloShootDeviation(), 0.8f / 3.0f, 1e-5f);
}

TEST_F(MatchTest, PveResultRecordsTheClearanceTime) {
  engine::Runtime::SetFrameTime(0.25f);
  auto& info = QM01::GameInfoProxy::Instance();
  info.GameMode = GameMode::PVE;
  info.PVEInfo = std::make_shared<QM01::PVEInfoModel>();
  ViewLog winTips;
  winTips.Listen(26);
  StartMatch();
  RunUntil(20.0f);
  stub->GameOver(true);
  // The time is what the clock has lost, not what it shows: after 20 seconds it reads 40, and 60 -
  // 40 = 20.
  EXPECT_EQ(info.PVEInfo->ClearanceTime, 60 - entity().GameTime());
  EXPECT_EQ(info.PVEInfo->ClearanceTime, 20);
  EXPECT_TRUE(info.PVEInfo->IsClearance);
  EXPECT_EQ(winTips.payloads.size(), 1u);
}

struct ReviveCase {
  int seconds;
  int showAdNum;
  int spacing;
};

class ReviveAllowance : public MatchTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveAllowance, FollowsTheMatchLength) {
  const GameEntity entity(GetParam().seconds);
  EXPECT_EQ(entity.ShowAdNum, GetParam().showAdNum);
  EXPECT_EQ(entity.ShowAdCd, GetParam().spacing);
  EXPECT_EQ(entity.MaxShowAdCd, GetParam().spacing);
}

// In these rows the spacing is the length shared out over the allowance plus one, less ten
// seconds: 300 / 4 - 10 = 65 and 240 / 3 - 10 = 70. With no allowance the whole length counts, as
// in 360 / 1 - 10 = 350.
INSTANTIATE_TEST_SUITE_P(Lengths, ReviveAllowance,
                         ::testing::Values(ReviveCase{60, 0, 50}, ReviveCase{120, 1, 50},
                                           ReviveCase{180, 1, 80}, ReviveCase{240, 2, 70},
                                           ReviveCase{300, 3, 65}, ReviveCase{360, 0, 350}));

TEST_F(MatchTest, ReviveInterstitialsWaitTheirSpacingAndStopWhenUsedUp) {
  engine::Runtime::SetFrameTime(0.25f);
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 2);
  StartMatch();
  EXPECT_FALSE(manager().CanShowReviveAD());
  RunUntil(49.0f);
  EXPECT_FALSE(manager().CanShowReviveAD());
  RunUntil(50.0f);
  EXPECT_TRUE(manager().CanShowReviveAD());
  // Two minutes allow one ad with a spacing of 50. By now 65 seconds have gone by since it was
  // granted, so the refusal comes from the used-up allowance and not from the spacing.
  RunUntil(115.0f);
  EXPECT_FALSE(manager().CanShowReviveAD());
  EXPECT_EQ(entity().ShowAdNum, 0);
}

TEST_F(MatchTest, ClockIsNotShownOnceTheMatchIsOver) {
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 1);
  StartMatch();
  Step();
  stub->GameOver(true);
  // Emptied by hand, so that any later write to the label would be seen. The entity still stores
  // the new time; only the display is cut off, and a negative time is stored as 0.
  GameHud::SetText(*hud, "TxtTimePvp", "");
  entity().SetGameTime(30);
  EXPECT_EQ(GameHud::Text(*hud, "TxtTimePvp"), "");
  EXPECT_EQ(entity().GameTime(), 30);
  entity().SetGameTime(-4);
  EXPECT_EQ(entity().GameTime(), 0);
}

}  // namespace
