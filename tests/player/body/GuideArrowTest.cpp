#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Counts how often the arrow is switched on.
class EnableCounter : public engine::Component {
 public:
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

// The single-player guide arrow toward the first enemy: shown while there is a route to point
// along or none at all, and never switched on for a frame while the enemy is too near to need it.
class GuideArrow : public WeaponRig {
 protected:
  void SetUp() override {
    WeaponRig::SetUp();
    SetMode(GameMode::PVE);
    Ref<SceneObject> arrow = SceneObject::Create("ArrowPath");
    arrow->transform().SetParent(Ref<engine::Transform>(player->transform()), false);
    counter = arrow->AddComponent<EnableCounter>();
    arrow->SetActive(false);
    player->ArrowPath = arrow;
    player->mainCamTransform = camera;
    npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 6.0f});
    manager->NpcList = {npc};
    player->ShowPahtTime = 1.0f;
    counter->enables = 0;
  }

  bool Shown() const { return player->ArrowPath->activeSelf(); }

  Ref<EnableCounter> counter;
  Ref<Npc> npc;
};

TEST_F(GuideArrow, StaysOffWithoutAFlickerWhileTheEnemyIsNearAndShowsWithoutARoute) {
  Step(10);
  EXPECT_FALSE(Shown()) << "open floor: too short a route";
  EXPECT_EQ(counter->enables, 0);

  npc->transform().SetPosition({0.0f, 0.0f, 500.0f});  // off the floor: no route at all
  Step(3);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(counter->enables, 1);

  npc->transform().SetPosition({0.0f, 0.0f, 6.0f});
  Step(3);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(counter->enables, 1);
}

}  // namespace
