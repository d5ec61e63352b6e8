/*
 * Tests how the player's body is dressed, posed and armed, mostly on a small body built by hand
 * under the spawned player. The setup writes the resources, then Spawn sets the mode and roster,
 * makes the player, builds two models with their skeletons, and adds the character with references
 * to them. One step runs before anything is checked. Tests that loop over several cases tear down
 * and set up in each round, so that no mode, roster or object carries over.
 */
#include "player/PlayerCharacter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PlayerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;

namespace {

// Holds just a looping state and three parameters. MoveState and WeaponType are of type Int
// because the tests read them with GetInteger.
constexpr const char* kController = R"({
  "parameters": [ {"name": "MoveState", "type": "Int"}, {"name": "WeaponType", "type": "Int"},
                  {"name": "BrollyHop", "type": "Trigger"} ],
  "layers": [ { "name": "Base Layer", "states": [ {"name": "Idle", "length": 1, "loop": true} ] } ]
})";

// A body with both side models and their skeletons, under the spawned player.
class PlayerCharacterTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    const fs::path root = tempDir() / "Resources";
    // Without overwrite_existing the copy would throw if the file were already there.
    fs::copy_file(fs::path(FPS_CONTENT_DIR) / "Resources" / "Parachute.json",
                  root / "Parachute.json", fs::copy_options::overwrite_existing);
    // An ofstream makes no folders, so without this the controller would silently not be written.
    // The unnamed stream closes at the end of its statement, so the file is complete before Spawn
    // loads it.
    fs::create_directories(root / "Test");
    std::ofstream(root / "Test" / "Body.controller.json") << kController;
  }

  static Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
    Ref<SceneObject> obj = SceneObject::Create(name);
    obj->transform().SetParent(Ref<Transform>(parent->transform()), false);
    return obj;
  }

  void Spawn(GameMode mode, const PVPCamp* rosterCamp) {
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = mode;
    // A null camp leaves the profile's roster as it is, so a case without one depends on a fresh
    // setup.
    if (rosterCamp) {
      info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
      info.PVPInfo->CreatePlayerInfo(*rosterCamp);
    }
    SpawnPlayer();
    body = SceneObject::Create("Body");
    body->transform().SetParent(Ref<Transform>(player().transform()), false);
    police = Child(body, "Police");
    policeBip = Child(body, "Bip001");
    terrorist = Child(body, "Terrorist");
    // Bip001 is already the police skeleton's name under this parent, so this one starts as
    // Bip002. The spine below it keeps the Bip001 prefix, which lets the same path reach it once
    // the skeleton answers to Bip001.
    terroristBip = Child(body, "Bip002");
    Child(terroristBip, "Bip001 Spine");
    animator = body->AddComponent<engine::Animator>();
    animator->controller = engine::AnimatorController::Load("Test/Body");
    character = body->AddComponent<PlayerCharacter>();
    // The character needs its models and skeletons before the step below, where it first runs with
    // them.
    character->PoliceBody = police;
    character->PoliceBid = policeBip;
    character->TerroristBody = terrorist;
    character->TerroristBid = terroristBip;
    Step();
  }

  Ref<SceneObject> body, police, policeBip, terrorist, terroristBip;
  Ref<engine::Animator> animator;
  Ref<PlayerCharacter> character;
};

// Mountain snipe as a run's first match has no roster at all: the body must still dress.
TEST_F(PlayerCharacterTest, DressesForTheRosterSideOrElseTheModeCamp) {
  // The cases hold pointers to these two, so that null can stand for no roster.
  const PVPCamp blue = PVPCamp::BLUE, red = PVPCamp::RED;
  struct Case {
    GameMode mode;
    const PVPCamp* roster;
    bool policeShown, terroristShown;
  };
  // In Team and Annihilate the roster's side decides. Without a roster the mode does:
  // MountainSnipe shows the police, Personal the terrorist and PVE both.
  const Case cases[] = {
      {GameMode::PVE, nullptr, true, true},
      {GameMode::Team, &blue, true, false},
      {GameMode::Team, &red, false, true},
      {GameMode::Annihilate, &blue, true, false},
      {GameMode::MountainSnipe, nullptr, true, false},
      {GameMode::Personal, nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumNames<GameMode>::Name(c.mode)) +
                 (c.roster ? " with roster" : ""));
    // The framework has already set up once, so each round begins by tearing down; the last round
    // is torn down by the framework in turn.
    TearDown();
    SetUp();
    Spawn(c.mode, c.roster);
    EXPECT_EQ(police->activeSelf(), c.policeShown);
    EXPECT_EQ(policeBip->activeSelf(), c.policeShown);
    EXPECT_EQ(terrorist->activeSelf(), c.terroristShown);
    EXPECT_EQ(terroristBip->activeSelf(), c.terroristShown);
    // With both models shown there is no single visible skeleton for the name to lead to.
    if (c.mode == GameMode::PVE) continue;
    const Ref<SceneObject> shown = c.policeShown ? policeBip : terroristBip;
    EXPECT_EQ(body->transform().Find("Bip001"), Ref<Transform>(shown->transform()))
        << "bone lookups by name must find the visible skeleton";
  }
}

TEST_F(PlayerCharacterTest, OnlyTheBattleRoyaleCarriesAParachuteOnTheSpine) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::BattleGrounds, &red);
  ASSERT_TRUE(character->Parachute);
  EXPECT_EQ(character->Parachute->name, "Parachute");
  EXPECT_EQ(character->Parachute->transform().parent()->gameObject().name, "Bip001 Spine");
  // The parachute hangs there from the start, but at zero scale, so nothing of it is seen.
  EXPECT_EQ(character->Parachute->transform().localScale(), engine::Vector3::zero());

  TearDown();
  SetUp();
  Spawn(GameMode::Team, &red);
  // Both the field and the tree are checked, since a parachute could be attached without being
  // recorded.
  EXPECT_FALSE(character->Parachute);
  EXPECT_FALSE(body->transform().Find("Bip001/Bip001 Spine/Parachute"));
}

TEST_F(PlayerCharacterTest, MoveStateFollowsTheStanceAndIsSevenWhenDead) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  Step(5);
  EXPECT_EQ(animator->GetInteger("MoveState"), 0);
  walker().SetCrouched(true);
  Step();
  EXPECT_EQ(animator->GetInteger("MoveState"), 2);
  // The crouch stays on, so both states hold at once and the value shows which one wins.
  player().ApplyDamage(engine::Vector3(0, 0, 1), "Bot", "AKMS", 100000, false);
  Step();
  // If the damage had not killed the player, the next check would fail for a misleading reason, so
  // the test stops here.
  ASSERT_LE(player().hitPoints(), 0.0f);
  EXPECT_EQ(animator->GetInteger("MoveState"), 7) << "death outranks the crouch";
}

TEST_F(PlayerCharacterTest, ShowsTheThirdPersonModelOfTheCurrentWeapon) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  const int current = weapon->weaponNumber;
  auto& models = character->weaponModels.thirdPersonWeaponModels;
  // Leaves at least one model after the current one: for weapon 3 there are slots 0 to 4, and only
  // slot 3 may show.
  models.resize(current + 2);
  for (int i = 0; i < static_cast<int>(models.size()); ++i)
    models[i].weaponObject = Child(body, "Model" + std::to_string(i));
  // No weapon has the number -1, so the step has to treat the current one as newly drawn and set
  // the models made above.
  character->lastWeapon = -1;
  Step();
  for (int i = 0; i < static_cast<int>(models.size()); ++i)
    EXPECT_EQ(models[i].weaponObject->activeSelf(), i == current) << i;
  EXPECT_EQ(animator->GetInteger("WeaponType"), static_cast<int>(weapon->WeaponType));
  EXPECT_EQ(character->lastWeapon, current);
}

TEST_F(PlayerCharacterTest, TheRigsBodiesFollowTheSide) {
  struct Case {
    GameMode mode;
    bool roster;
    bool police;
  };
  // Both cases without a roster go by the mode alone: the police for MountainSnipe, the terrorist
  // for Team.
  for (const Case& c :
       {Case{GameMode::Team, true, true}, Case{GameMode::MountainSnipe, false, true},
        Case{GameMode::Team, false, false}}) {
    SCOPED_TRACE(std::string(engine::EnumNames<GameMode>::Name(c.mode)) +
                 (c.roster ? " with roster" : ""));
    TearDown();
    SetUp();
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = c.mode;
    if (c.roster) {
      info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
      info.PVPInfo->CreatePlayerInfo(PVPCamp::BLUE);
    }
    // The hand-built body is left out here, so the checks read the two bodies that the player
    // itself holds.
    SpawnPlayer();
    Step();
    ASSERT_TRUE(player().PoliceBody && player().TerroristBody);
    EXPECT_EQ(player().PoliceBody->gameObject().activeSelf(), c.police);
    // Exactly one of the two may show, so this expects the opposite of the line above.
    EXPECT_EQ(player().TerroristBody->gameObject().activeSelf(), !c.police);
  }
}

}  // namespace
