/*
 * Checks the player's visible body: which side it wears, where its parachute, bones and weapon
 * models sit, which animator values it receives and which copy is drawn in each view. One fixture
 * builds a bare body by hand to try single rules, and the other uses the body that comes with the
 * player's rig. Both set the game mode and roster before the spawn, since the dressing depends on
 * them, and effects are looked at after frames have been stepped. Tests that go through several
 * modes call TearDown and SetUp themselves, so that each case starts with a new scene.
 */
#include "player/body/PlayerCharacter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;

namespace {

// The smallest controller these tests can do with: the parameters they read back and a single
// looping state, so that stance and weapon values are checked without the full animation set.
constexpr const char* kController = R"({
  "parameters": [ {"name": "MoveState", "type": "Int"}, {"name": "WeaponType", "type": "Int"},
                  {"name": "BrollyHop", "type": "Trigger"} ],
  "layers": [ { "name": "Base Layer", "states": [ {"name": "Idle", "length": 1, "loop": true} ] } ]
})";

// The set-up the body dresses by: the mode, and a roster of the given camp when there is one.
void SetUpMatch(GameMode mode, const PVPCamp* rosterCamp) {
  auto& info = QM01::GameInfoProxy::Instance();
  info.GameMode = mode;
  // Without a camp PVPInfo is left as it is, not cleared, so a case without a roster relies on the
  // fixture having been set up afresh.
  if (!rosterCamp) return;
  info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
  info.PVPInfo->CreatePlayerInfo(*rosterCamp);
}

// A body with both side models and their skeletons, under the spawned player.
class PlayerCharacterTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    const fs::path root = tempDir() / "Resources";
    // The parachute is loaded from the test's own resource folder. Overwriting lets SetUp run more
    // than once within one test.
    fs::copy_file(fs::path(FPS_CONTENT_DIR) / "Resources" / "Parachute.json",
                  root / "Parachute.json", fs::copy_options::overwrite_existing);
    fs::create_directories(root / "Test");
    // The temporary stream closes at the end of this statement, so the controller file is complete
    // before Spawn loads it.
    std::ofstream(root / "Test" / "Body.controller.json") << kController;
  }

  static Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
    Ref<SceneObject> obj = SceneObject::Create(name);
    obj->transform().SetParent(Ref<Transform>(parent->transform()), false);
    return obj;
  }

  // Builds the body under a spawned player and runs one frame so that the component starts. The
  // beforeStart callback gets the component with its side models already assigned but before that
  // frame, which is the place for anything it must find when it starts.
  void Spawn(GameMode mode, const PVPCamp* rosterCamp,
             const std::function<void(PlayerCharacter&)>& beforeStart = {}) {
    SetUpMatch(mode, rosterCamp);
    SpawnPlayer();
    body = SceneObject::Create("Body");
    body->transform().SetParent(Ref<Transform>(player().transform()), false);
    police = Child(body, "Police");
    policeBip = Child(body, "Bip001");
    terrorist = Child(body, "Terrorist");
    // The terrorist skeleton begins under another name than the police one. After dressing, a
    // lookup of Bip001 must find whichever skeleton is visible, so the name has to move with the
    // side.
    terroristBip = Child(body, "Bip002");
    // Only this skeleton has a spine, which is where the parachute is hung when the terrorist side
    // is worn.
    Child(terroristBip, "Bip001 Spine");
    animator = body->AddComponent<engine::Animator>();
    animator->controller = engine::AnimatorController::Load("Test/Body");
    character = body->AddComponent<PlayerCharacter>();
    character->PoliceBody = police;
    character->PoliceBid = policeBip;
    character->TerroristBody = terrorist;
    character->TerroristBid = terroristBip;
    if (beforeStart) beforeStart(*character);
    Step();
  }

  Ref<SceneObject> body, police, policeBip, terrorist, terroristBip;
  Ref<engine::Animator> animator;
  Ref<PlayerCharacter> character;
};

// Mountain snipe as a run's first match has no roster at all: the body must still dress.
TEST_F(PlayerCharacterTest, DressesForTheRosterSideOrElseTheModeCamp) {
  const PVPCamp blue = PVPCamp::BLUE, red = PVPCamp::RED;
  struct Case {
    GameMode mode;
    const PVPCamp* roster;
    bool policeShown, terroristShown;
  };
  // A roster's camp decides the side where there is one. Without it the mode does: MountainSnipe
  // wears police and Personal wears terrorist. PVE leaves both models on.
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
    // The test framework has already run SetUp once, so each case takes that scene down before
    // building its own; the framework's TearDown closes the last one.
    TearDown();
    SetUp();
    Spawn(c.mode, c.roster);
    EXPECT_EQ(police->activeSelf(), c.policeShown);
    EXPECT_EQ(policeBip->activeSelf(), c.policeShown);
    EXPECT_EQ(terrorist->activeSelf(), c.terroristShown);
    EXPECT_EQ(terroristBip->activeSelf(), c.terroristShown);
    // With both skeletons shown there is no single visible one for the lookup to find.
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
  // Scaled to zero, the parachute is attached from the start but cannot be seen.
  EXPECT_EQ(character->Parachute->transform().localScale(), engine::Vector3::zero());

  TearDown();
  SetUp();
  Spawn(GameMode::Team, &red);
  EXPECT_FALSE(character->Parachute);
  // The path begins with Bip001 because the dressed terrorist skeleton answers to that name,
  // although it was created as Bip002.
  EXPECT_FALSE(body->transform().Find("Bip001/Bip001 Spine/Parachute"));
}

// The values seen in these tests are 0 for standing or walking, 1 for sprinting, 2 for crouching
// and 7 for dead.
TEST_F(PlayerCharacterTest, MoveStateFollowsTheStanceAndIsSevenWhenDead) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  Step(5);
  EXPECT_EQ(animator->GetInteger("MoveState"), 0);
  // The crouch is kept until the end, so that death has another stance to override.
  walker().SetCrouched(true);
  Step();
  EXPECT_EQ(animator->GetInteger("MoveState"), 2);
  player().ApplyDamage(engine::Vector3(0, 0, 1), "Bot", "AKMS", 100000, false);
  Step();
  ASSERT_LE(player().hitPoints(), 0.0f);
  EXPECT_EQ(animator->GetInteger("MoveState"), 7) << "death outranks the crouch";
}

// The stance is sent only when it changes: a controller bound afresh starts from its defaults and
// must be told the standing values again, even when it is the one the stance was last sent to.
TEST_F(PlayerCharacterTest, ANewControllerIsToldTheStanceThatHasNotChanged) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  walker().SetCrouched(true);
  Step(3);
  ASSERT_EQ(animator->GetInteger("MoveState"), 2);
  const auto first = animator->controller;
  // A copy of the same controller differs in identity only, so what is noticed here must be the
  // new binding and not a change of content.
  animator->controller = std::make_shared<engine::AnimatorController>(*first);
  Step();
  EXPECT_EQ(animator->GetInteger("MoveState"), 2);
  // Returning to the first controller is a new binding as well, with its values back at their
  // defaults.
  animator->controller = first;
  Step();
  ASSERT_EQ(animator->GetInteger("MoveState"), 2);
  // Away and back between two frames: the animator bound the other one meanwhile.
  animator->controller = std::make_shared<engine::AnimatorController>(*first);
  // The result is not needed: the read makes the animator bind the copy. When the next frame runs,
  // the controller pointer is the same as in the frame before, yet the stance has been lost in
  // between.
  animator->GetInteger("MoveState");
  animator->controller = first;
  Step();
  EXPECT_EQ(animator->GetInteger("MoveState"), 2);
}

TEST_F(PlayerCharacterTest, ShowsTheThirdPersonModelOfTheCurrentWeapon) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  const int current = weapon->weaponNumber;
  auto& models = character->weaponModels.thirdPersonWeaponModels;
  // Leaves at least one entry beyond the current weapon's, so there is always a model that must be
  // hidden.
  models.resize(current + 2);
  for (int i = 0; i < static_cast<int>(models.size()); ++i)
    models[i].weaponObject = Child(body, "Model" + std::to_string(i));
  // The first frame has already recorded the current weapon. A number that matches none makes the
  // next frame go through the models again.
  character->lastWeapon = -1;
  Step();
  for (int i = 0; i < static_cast<int>(models.size()); ++i)
    EXPECT_EQ(models[i].weaponObject->activeSelf(), i == current) << i;
  EXPECT_EQ(animator->GetInteger("WeaponType"), weapon->BodyAnimType());
  EXPECT_EQ(character->lastWeapon, current);
}

// The body's set is not the record's type: a knife must not hold itself like a bow.
TEST_F(PlayerCharacterTest, WeaponTypeIsTheBodysAnimationSetOfTheWeapon) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  // A templateSet of -1 means the weapon names no set of its own, so its type decides. Otherwise
  // the weapon's set wins: a sniper type alone sends 2, but with the bow set it sends 6.
  const struct {
    QM01::WeaponType type;
    int templateSet;
    int sent;
  } cases[] = {{QM01::WeaponType::Pistol, -1, 0},
               {QM01::WeaponType::Assault, -1, 1},
               {QM01::WeaponType::Sniper, -1, 2},
               {QM01::WeaponType::RPG, -1, 3},
               {QM01::WeaponType::Knife, -1, 4},
               {QM01::WeaponType::Zombie, -1, 5},
               {QM01::WeaponType::Sniper, WeaponBehavior::kBowAnimType, 6},
               {QM01::WeaponType::Prop, -1, WeaponBehavior::kThrowAnimType}};
  for (const auto& c : cases) {
    weapon->WeaponType = c.type;
    weapon->thirdPersonAnimType = c.templateSet;
    // The weapon in hand stays the same and only its type changes, so the body has to be made to
    // look at it again.
    character->lastWeapon = -1;
    Step();
    EXPECT_EQ(animator->GetInteger("WeaponType"), c.sent) << static_cast<int>(c.type);
  }
}

TEST_F(PlayerCharacterTest, EachWeaponGetsThePointsOfItsThirdPersonModel) {
  const PVPCamp red = PVPCamp::RED;
  Ref<SceneObject> model;
  int number = -1;
  // The model is put in place before the component starts, because the weapon receives its points
  // during that first frame.
  Spawn(GameMode::Team, &red, [&](PlayerCharacter& c) {
    number = weapons().CurrentWeaponBehaviorComponent->weaponNumber;
    model = SceneObject::Create("Model");
    // The muzzle flash lies one level deeper than the other two points, so finding it takes a
    // search through the whole model and not just its direct children.
    Child(Child(model, "Barrel"), "muzzle_flash")->AddComponent<engine::MeshRenderer>();
    Child(model, "smoke pos");
    Child(model, "shell eject pos");
    // The weapon's number is used as the index, so the list needs number + 1 entries.
    c.weaponModels.thirdPersonWeaponModels.resize(number + 1);
    c.weaponModels.thirdPersonWeaponModels[number].weaponObject = model;
  });
  const auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon->TPmuzzleRenderer);
  EXPECT_EQ(weapon->TPmuzzleRenderer->gameObject().name, "muzzle_flash");
  EXPECT_EQ(weapon->thirdPersonSmokePos, model->transform().Find("smoke pos"));
  EXPECT_EQ(weapon->shellEjectPositionTP, model->transform().Find("shell eject pos"));
}

TEST_F(PlayerCharacterTest, TheFirstPersonCopySwapsOnlyTheMaterialToReplace) {
  const PVPCamp blue = PVPCamp::BLUE;
  const auto skin = std::make_shared<engine::Material>();
  const auto other = std::make_shared<engine::Material>();
  const auto headless = std::make_shared<engine::Material>();
  // The first-person copy is made when the component starts, so both skins and the materials to
  // swap must be there by then.
  Spawn(GameMode::Team, &blue, [&](PlayerCharacter& c) {
    c.materialToReplace = skin;
    c.alternateBodyMaterial = headless;
    Child(police, "Skin")->AddComponent<engine::MeshRenderer>()->sharedMaterial = skin;
    Child(police, "Vest")->AddComponent<engine::MeshRenderer>()->sharedMaterial = other;
  });
  const Transform& copy = character->fpBodyObj->transform();
  const auto material = [](const Transform& root, const char* path) {
    return root.Find(path)->GetComponent<engine::MeshRenderer>()->sharedMaterial;
  };
  // Skin carries the material to replace and gets the alternate one. Vest carries a different
  // material and must keep it, and the comparison is by pointer, so equal-looking materials do not
  // count.
  EXPECT_EQ(material(copy, "Police/Skin"), headless);
  EXPECT_EQ(material(copy, "Police/Vest"), other);
  EXPECT_EQ(material(body->transform(), "Police/Skin"), skin) << "the body keeps its own";
}

TEST_F(PlayerCharacterTest, TheRigsBodiesFollowTheSide) {
  struct Case {
    GameMode mode;
    bool roster;
    bool police;
  };
  // These are the side bodies held by the player itself rather than by PlayerCharacter. Team
  // appears with and without a roster: a blue one gives police, none gives terrorist.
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
    SpawnPlayer();
    Step();
    ASSERT_TRUE(player().PoliceBody && player().TerroristBody);
    EXPECT_EQ(player().PoliceBody->gameObject().activeSelf(), c.police);
    EXPECT_EQ(player().TerroristBody->gameObject().activeSelf(), !c.police);
  }
}

// The player rig's own body, dressed from its template.
class PlayerBodyRig : public PlayerFixture {
 protected:
  // The battle royale cases hang a parachute on the body, so its file has to be in the test's
  // resource folder before a spawn.
  void SetUp() override {
    PlayerFixture::SetUp();
    fs::copy_file(fs::path(FPS_CONTENT_DIR) / "Resources" / "Parachute.json",
                  tempDir() / "Resources" / "Parachute.json", fs::copy_options::overwrite_existing);
  }

  // Nothing is built by hand here: the spawn brings the body along, and it is then looked up in
  // the scene. The two animators kept are the body's own and that of its first-person copy, which
  // the tests compare side by side.
  void Spawn(GameMode mode, const PVPCamp* rosterCamp) {
    SetUpMatch(mode, rosterCamp);
    SpawnPlayer();
    character = engine::FindObjectOfType<PlayerCharacter>();
    ASSERT_TRUE(character);
    body = character->anim();
    fpBody = character->fpBodyAnim;
    ASSERT_TRUE(body && fpBody);
  }

  // The state each body's named layer is in.
  static bool InState(const engine::Animator& a, const char* layer, const char* state) {
    return a.GetCurrentAnimatorStateInfo(a.GetLayerIndex(layer)).IsName(state);
  }

  // Goes down the whole tree and gives up at the first object on another layer, so one stray bone
  // is enough to fail.
  static bool AllOnLayer(const Transform& t, int layer) {
    if (t.gameObject().layer() != layer) return false;
    for (int i = 0; i < t.childCount(); ++i)
      if (!AllOnLayer(*t.GetChild(i), layer)) return false;
    return true;
  }

  // Counts by each renderer's own enabled flag, so 0 means that every renderer found is switched
  // off.
  static int RenderersOn(const SceneObject& obj) {
    int on = 0;
    for (auto& r : obj.GetComponentsInChildren<engine::Renderer>(true)) on += r->enabled() ? 1 : 0;
    return on;
  }

  Ref<PlayerCharacter> character;
  Ref<engine::Animator> body, fpBody;
};

TEST_F(PlayerBodyRig, TheFirstPersonCopyWearsTheSideModelOnLayer11) {
  const PVPCamp blue = PVPCamp::BLUE, red = PVPCamp::RED;
  struct Case {
    GameMode mode;
    const PVPCamp* roster;
    bool police;
  };
  // The PVE case has a red roster and still expects police on the copy, so there the mode outranks
  // the camp.
  for (const Case& c :
       {Case{GameMode::PVE, &red, true}, Case{GameMode::Team, &blue, true},
        Case{GameMode::Team, &red, false}, Case{GameMode::MountainSnipe, nullptr, true}}) {
    SCOPED_TRACE(std::string(engine::EnumNames<GameMode>::Name(c.mode)) +
                 (c.roster ? " with roster" : ""));
    TearDown();
    SetUp();
    Spawn(c.mode, c.roster);
    const Ref<SceneObject> copy = character->fpBodyObj;
    ASSERT_TRUE(copy);
    // Were the copy the body itself, the checks on what it lacks would be about the wrong object.
    ASSERT_FALSE(copy == Ref<SceneObject>(character->gameObject()));
    EXPECT_FALSE(copy->GetComponent<PlayerCharacter>()) << "the copy has no body model of its own";
    // The weapon models are removed from the copy only, which the check of weaponObj on the body
    // confirms.
    EXPECT_FALSE(copy->transform().Find("ThirdPersonWeapons"));
    EXPECT_TRUE(character->weaponObj) << "the body keeps its weapon models";
    const Ref<Transform> police = copy->transform().Find("PoliceBody");
    const Ref<Transform> terrorist = copy->transform().Find("TerroristBody");
    ASSERT_TRUE(police && terrorist);
    // Both side models exist on the copy whichever side is worn; only the active one differs.
    EXPECT_EQ(police->gameObject().activeSelf(), c.police);
    EXPECT_EQ(terrorist->gameObject().activeSelf(), !c.police);
    EXPECT_TRUE(AllOnLayer(copy->transform(), 11));
    EXPECT_EQ(fpBody->controller, character->fpBodyController);
    // The copy runs a controller of its own, so the two bodies can be in states of the same name
    // without sharing a controller.
    EXPECT_NE(fpBody->controller, body->controller);
  }
}

// The rig's entries point at its own models, so the first-person copy, which destroys the
// models it copied, leaves them alive.
TEST_F(PlayerBodyRig, TheTemplatesEntriesShowTheModelOfTheCurrentWeaponNumber) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  Step(120);  // past the level's first 2 s, so a switch goes through
  const auto& models = character->weaponModels.thirdPersonWeaponModels;
  // The position in this list is the weapon number, so number 2 shows Sniper. Reordering the
  // template's entries would show the wrong model in the hand.
  const std::vector<std::string> names = {"Knife",  "Assault", "Sniper", "RPG",
                                          "Pistol", "Grenade", "PickUp"};
  ASSERT_EQ(models.size(), names.size());
  // Checks all entries each time, so a model left on after a switch is noticed as well as one that
  // is missing.
  const auto expectShown = [&](int current) {
    for (int i = 0; i < static_cast<int>(models.size()); ++i) {
      SCOPED_TRACE(names[i]);
      ASSERT_TRUE(models[i].weaponObject);
      EXPECT_EQ(models[i].weaponObject->name, names[i]);
      // The parent must be the body's own weapon holder. An entry pointing into the first-person
      // copy would fail here.
      EXPECT_EQ(models[i].weaponObject->transform().parent().get(),
                &character->weaponObj->transform());
      EXPECT_EQ(models[i].weaponObject->activeSelf(), i == current);
    }
  };
  expectShown(weapons().CurrentWeaponBehaviorComponent->weaponNumber);

  Send(QM05::CmdEnum::SwitchWeapon, 1);  // slot 1 = position 2, the sniper rifle
  Step(15);
  ASSERT_EQ(weapons().CurrentWeaponBehaviorComponent->weaponNumber, 2);
  expectShown(2);
  EXPECT_EQ(character->lastWeapon, 2);
}

TEST_F(PlayerBodyRig, EveryRackWeaponFlashesSmokesAndEjectsFromItsThirdPersonModel) {
  const PVPCamp blue = PVPCamp::BLUE;
  Spawn(GameMode::Team, &blue);
  auto& models = character->weaponModels.thirdPersonWeaponModels;
  for (int position = 0; position < static_cast<int>(weapons().weaponOrder.size()); ++position) {
    const auto weapon = weapons().WeaponAt(position);
    // Positions without a weapon have no points to check.
    if (!weapon) continue;
    SCOPED_TRACE(weapon->gameObject().name);
    ASSERT_LT(weapon->weaponNumber, static_cast<int>(models.size()));
    MultiDimensionalWeapons& entry = models[weapon->weaponNumber];
    const Transform& model = entry.weaponObject->transform();
    ASSERT_TRUE(weapon->TPmuzzleRenderer);
    EXPECT_EQ(weapon->TPmuzzleRenderer, entry.muzzleFlashRenderer());
    // In the rig's models the muzzle flash is a direct child of the weapon's model.
    EXPECT_EQ(weapon->TPmuzzleRenderer->transform().parent().get(), &model);
    EXPECT_EQ(weapon->thirdPersonSmokePos, model.Find("smoke pos"));
    EXPECT_EQ(weapon->shellEjectPositionTP, model.Find("shell eject pos"));
    // Two failed lookups would also compare equal above, so the points must be shown to exist too.
    EXPECT_TRUE(weapon->thirdPersonSmokePos && weapon->shellEjectPositionTP);
  }
}

TEST_F(PlayerBodyRig, BothBodiesTakeTheStanceAndTheWeapon) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  Step(5);
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  // The same values are expected on the body and on its first-person copy, as both have to follow
  // the one player.
  for (const engine::Animator* a : {body.get(), fpBody.get()}) {
    EXPECT_EQ(a->GetInteger("MoveState"), 0);
    // ArmsState is 1 while the weapon is simply held and becomes 2 during the sprint below.
    EXPECT_EQ(a->GetInteger("ArmsState"), 1);
    EXPECT_EQ(a->GetInteger("WeaponType"), weapon->BodyAnimType());
    EXPECT_TRUE(InState(*a, "Base Layer", "Stand"));
  }
  walker().SetCrouched(true);
  Step(2);
  for (const engine::Animator* a : {body.get(), fpBody.get()}) {
    EXPECT_EQ(a->GetInteger("MoveState"), 2);
    EXPECT_TRUE(InState(*a, "Base Layer", "Crouch"));
  }
  // The crouch is ended first, so that the sprint is tried from a standing player.
  walker().SetCrouched(false);
  walker().sprintActive = true;
  Step(2);
  for (const engine::Animator* a : {body.get(), fpBody.get()}) {
    EXPECT_EQ(a->GetInteger("MoveState"), 1);
    EXPECT_EQ(a->GetInteger("ArmsState"), 2);
    EXPECT_TRUE(InState(*a, "Torso", "Sprint"));
  }
}

TEST_F(PlayerBodyRig, WalkingSwingsTheBodysLegsAndStoppingStandsItStill) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::Team, &red);
  Step(5);
  const engine::Ref<Transform> thigh =
      body->transform().Find("Bip001/Bip001 Pelvis/Bip001 L Thigh");
  ASSERT_TRUE(thigh);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 1, 0));
  Step(30);
  // Walking does not change MoveState, which stays 0 as in standing. The Walk state must therefore
  // be chosen by something else.
  EXPECT_EQ(body->GetInteger("MoveState"), 0);
  EXPECT_TRUE(InState(*body, "Base Layer", "Walk"));
  const engine::Quaternion stride = thigh->localRotation();
  Step(15);
  // The absolute value is taken because a quaternion and its negative are the same rotation. A dot
  // product below 0.9999 means that the thigh has turned by more than about 1.6 degrees in a
  // quarter of a second.
  EXPECT_LT(std::abs(engine::Quaternion::Dot(stride, thigh->localRotation())), 0.9999f);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 0, 0));
  // One second gives the body time to come to a stop and leave the Walk state.
  Step(60);
  EXPECT_TRUE(InState(*body, "Base Layer", "Stand"));
}

TEST_F(PlayerBodyRig, FireReloadAndPullReachBothBodies) {
  const PVPCamp blue = PVPCamp::BLUE;
  Spawn(GameMode::Team, &blue);
  Step(5);
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  // Looks at the Torso layer only, where the arms' actions play apart from the stance on the base
  // layer.
  const auto expectBoth = [&](const char* state) {
    EXPECT_TRUE(InState(*body, "Torso", state)) << state;
    EXPECT_TRUE(InState(*fpBody, "Torso", state)) << state;
  };
  expectBoth("Idle");
  // Setting the start time to the present stands for a shot fired in this frame, with no input or
  // ammunition involved.
  weapon->shootStartTime = engine::Time::time();
  Step();
  expectBoth("Fire");
  // Fire ends by itself within half a second, whereas the reload below lasts until its flag is
  // cleared.
  Step(30);
  expectBoth("Idle");

  weapon->reloading = true;
  Step();
  expectBoth("Reload");
  weapon->reloading = false;
  Step();
  expectBoth("Idle");

  weapon->pullAnimState = true;
  Step();
  expectBoth("Pull");
}

TEST_F(PlayerBodyRig, ANewlyDrawnWeaponDoesNotReplayItsLastShot) {
  const PVPCamp blue = PVPCamp::BLUE;
  Spawn(GameMode::Team, &blue);
  Step(5);
  auto first = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(first);
  Ref<WeaponBehavior> other;
  // Any other weapon from the rack will do, as long as it is not the one in hand.
  for (const auto& w : weapons().weaponBehaviors)
    if (w && !(w == first)) other = w;
  ASSERT_TRUE(other);
  // The shot and the reload are set while this weapon is still put away. Once it is drawn, the
  // body must not play either of them.
  other->shootStartTime = engine::Time::time();
  other->reloading = true;
  // The weapon in hand is replaced directly, without a switch command, so the very next frame is
  // the first to see it.
  weapons().CurrentWeaponBehaviorComponent = other;
  Step();
  EXPECT_FALSE(InState(*body, "Torso", "Fire"));
  EXPECT_FALSE(InState(*body, "Torso", "Reload"));
}

TEST_F(PlayerBodyRig, TheParachuteTriggersWorkThroughAnim) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::BattleGrounds, &red);
  Step();
  // The parachute layer starts in BrollyHop and moves on by triggers: OpenParachute leads to the
  // open state and ToGround to Empty. One frame is run after each trigger so that the change of
  // state takes place before it is checked.
  ASSERT_TRUE(InState(*character->anim(), "Parachute", "BrollyHop"));
  character->anim()->SetTrigger("OpenParachute");
  Step();
  EXPECT_TRUE(InState(*body, "Parachute", "OpenParachute"));
  character->anim()->SetTrigger("ToGround");
  Step();
  EXPECT_TRUE(InState(*body, "Parachute", "Empty"));
}

// The template's default skeleton is the police one: a terrorist's parachute, head and hand must
// be on the terrorist skeleton once it is dressed.
TEST_F(PlayerBodyRig, ADressedTerroristCarriesEverythingOnItsOwnSkeleton) {
  const PVPCamp red = PVPCamp::RED;
  Spawn(GameMode::BattleGrounds, &red);
  const Transform& skeleton = character->TerroristBid->transform();
  // The worn skeleton must carry the name that bone lookups use, though it is not the template's
  // default one.
  EXPECT_EQ(skeleton.gameObject().name, "Bip001");
  // Climbs from the given transform through its parents. It is true for the skeleton itself and
  // for anything under it, and false once the root has been passed.
  const auto below = [&](const Transform* t) {
    for (; t; t = t->parent().get())
      if (t == &skeleton) return true;
    return false;
  };
  ASSERT_TRUE(character->Parachute);
  ASSERT_TRUE(character->headBone);
  ASSERT_TRUE(character->weaponObj);
  EXPECT_TRUE(below(&character->Parachute->transform()));
  EXPECT_TRUE(below(character->headBone.get()));
  EXPECT_TRUE(below(&character->weaponObj->transform()));
}

TEST_F(PlayerBodyRig, EachViewShowsItsBody) {
  const PVPCamp blue = PVPCamp::BLUE;
  Spawn(GameMode::BattleGrounds, &blue);
  Step(2);
  // BattleGrounds begins in third person, where only the body is drawn. The Team match below
  // begins in first person, where the body is hidden.
  ASSERT_TRUE(character->CameraControlComponent->thirdPersonActive);
  EXPECT_GT(RenderersOn(character->gameObject()), 0);
  EXPECT_EQ(RenderersOn(*character->fpBodyObj), 0);
  for (auto& entry : character->weaponModels.thirdPersonWeaponModels)
    EXPECT_FALSE(entry.muzzleFlashRenderer()->enabled()) << "no flash before a shot";

  TearDown();
  SetUp();
  Spawn(GameMode::Team, &blue);
  Step(2);
  ASSERT_FALSE(character->CameraControlComponent->thirdPersonActive);
  EXPECT_EQ(RenderersOn(character->gameObject()), 0);
  EXPECT_EQ(RenderersOn(*character->fpBodyObj), 0) << "the first-person body is not displayed";
  // The first-person copy is shown only on request, and then it has to stand exactly where the
  // body stands.
  character->displayVisibleBody = true;
  Step();
  EXPECT_GT(RenderersOn(*character->fpBodyObj), 0);
  EXPECT_EQ(character->fpBodyObj->transform().position(), character->transform().position());
}

TEST_F(PlayerBodyRig, TheBodyJumpsIntoPlaceOnlyRightAfterTheCameraComesBack) {
  const PVPCamp blue = PVPCamp::BLUE;
  Spawn(GameMode::Team, &blue);
  Step(5);
  const float gliding = character->CameraControlComponent->camSmoothSpeed;
  // Makes sure that the usual value is well above the 0.0001 expected below, so that the two can
  // be told apart.
  ASSERT_GT(gliding, 0.001f);
  // In normal play the body follows with the same smoothing as the camera, so the two move
  // together.
  EXPECT_FLOAT_EQ(character->modelPosSmoothSpeed, gliding);
  // Stands for a camera that has switched back at this very moment. For the next frame the
  // smoothing drops to almost nothing, and two frames later it is the camera's value again.
  character->tpswitchTime = engine::Time::time();
  Step();
  EXPECT_FLOAT_EQ(character->modelPosSmoothSpeed, 0.0001f);
  Step(2);
  EXPECT_FLOAT_EQ(character->modelPosSmoothSpeed, gliding);
}

TEST_F(PlayerBodyRig, ABowsPullStaysABowPullOnBothBodies) {
  const PVPCamp blue = PVPCamp::BLUE;
  Spawn(GameMode::Team, &blue);
  Step(5);
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  // With this set the pull must go to BowPull, where the rifle above went to Pull.
  weapon->thirdPersonAnimType = WeaponBehavior::kBowAnimType;
  weapon->pullAnimState = true;
  // Three frames instead of one show that the state is held and not just passed through.
  Step(3);
  EXPECT_TRUE(InState(*body, "Torso", "BowPull"));
  EXPECT_TRUE(InState(*fpBody, "Torso", "BowPull"));
}

}  // namespace
