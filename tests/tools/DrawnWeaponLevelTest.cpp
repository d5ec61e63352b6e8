// A sniping chapter played with a drawn weapon: the pilot must draw it full and aim over the
// target by the bolt's drop, or every bolt falls short and the chapter never ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudFeed.h"
#include "LevelSetup.h"
#include "MatchPilots.h"
#include "MatchRunner.h"
#include "RunnerHud.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/store/MemoryStore.h"
#include "profile/GameMode.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "support/GameTest.h"

namespace {

class DrawnWeaponLevel : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void TearDown() override {
    // Every object goes before the statics do.
    ResetRun();
    GameTest::TearDown();
  }
};

TEST_P(DrawnWeaponLevel, ClearsTheChapterInAFewBolts) {
  ResetRun();
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::SceneFiles::Install();
  engine::Random::InitState(7);
  engine::Runtime::SetFrameTime(1.0f / 60.0f);
  const engine::Ref<RunnerHud> hud = OpenMenuAndHud();

  auto& weapons = QM01::WeaponProxy::Instance();
  const QM01::WeaponModel* drawn = nullptr;
  for (const QM01::WeaponModel* weapon : weapons.WeaponList())
    if (weapon->Name == GetParam()) drawn = weapon;
  ASSERT_TRUE(drawn) << GetParam();
  weapons.UnLockWeapon(drawn->Id);
  weapons.EquipWeapon(drawn->Id);

  const std::string map = SetUpChapter(0, 4);
  HudFeed feed(QM01::PlayerModelProxy::Instance().PlayerModel().CurName());
  MatchPilots pilots(GameMode::MountainSnipe, LoadMapUnderHud(map));
  bool heldIt = false;
  const float start = engine::Time::time();
  while (!feed.settled && engine::Time::time() - start < 180.0f) {
    pilots.Step(feed, *hud);
    engine::Runtime::Step();
    heldIt = heldIt || (hud->drawnWeapon && hud->boltSpeed > 0.0f);
  }
  ASSERT_TRUE(heldIt) << "the chapter was not played with the drawn weapon";
  ASSERT_TRUE(feed.settled) << "the chapter never ended";
  EXPECT_TRUE(feed.isWin.value_or(false));
  // Two bots stand in the chapter; a bolt that falls short would take the whole quiver.
  EXPECT_LE(hud->roundsFired, 6);
}

INSTANTIATE_TEST_SUITE_P(Weapons, DrawnWeaponLevel, ::testing::Values("BOW", "CROSSBOW"),
                         [](const auto& info) { return info.param; });

}  // namespace
