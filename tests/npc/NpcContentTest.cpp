/*
 * Loads the shipped NPC templates and the shared animator controller and checks the names, layers,
 * tags and parameter types that game code looks up by string. One parameterised test instantiates
 * each template and walks its hierarchy, ending in a separate branch for humans and for zombies.
 * The controller tests read assets alone and put no NPC in the scene. A renamed bone, weapon or
 * parameter therefore fails here by name.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "npc/NPCAniName.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "sdk/Expand.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::Transform;

namespace {

// bodyLayer is the layer of the colliders tagged Flesh, not of the root, which must be 15 in each
// row. buff is read only when human is false, so a zombie row has to name one.
struct TemplateCase {
  const char* path;
  int bodyLayer;
  bool human;
  const char* buff;  // zombies only
};

class NpcTemplate : public GameTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // A failed load is recorded and gives an empty Ref, so the caller has to assert on the result
  // before using it.
  Ref<engine::SceneObject> Make() {
    auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(GetParam().path);
    EXPECT_TRUE(tmpl);
    return tmpl ? engine::Instantiate(tmpl) : Ref<engine::SceneObject>();
  }
};

TEST_P(NpcTemplate, HasTheLayoutTheBodyLooksUp) {
  const TemplateCase& c = GetParam();
  Ref<engine::SceneObject> npc = Make();
  ASSERT_TRUE(npc);
  EXPECT_EQ(npc->layer(), 15);
  Transform& root = npc->transform();
  // The second child is fetched by index, so sibling order in the template matters. This is an
  // ASSERT because the next check dereferences it.
  ASSERT_TRUE(root.GetChild(1));
  EXPECT_TRUE(root.GetChild(1)->GetComponent<engine::Renderer>())
      << "the body renderer is the second child";
  EXPECT_TRUE(root.Find("Bip001"));
  for (const char* bone : {"Bip001 Spine", "Bip001 Neck", "Bip001 Head", "Bip001 R Hand"}) {
    EXPECT_TRUE(Expand::FindAllChild(root, bone)) << bone;
  }
  const auto colliders = npc->GetComponentsInChildren<engine::Collider>(true);
  int flesh = 0;
  for (const auto& collider : colliders) {
    if (!collider->gameObject().CompareTag("Flesh")) continue;
    ++flesh;
    EXPECT_EQ(collider->gameObject().layer(), c.bodyLayer) << collider->gameObject().name;
  }
  // Without this minimum the loop would also pass on a template with no tagged collider at all.
  EXPECT_GE(flesh, 3);
  EXPECT_TRUE(Expand::FindAllChild(root, "Bip001 Head")->gameObject().CompareTag("Flesh"));

  Ref<Transform> hand = Expand::FindAllChild(root, "Bip001 R Hand");
  if (c.human) {
    EXPECT_FALSE(npc->GetComponent<Npc>()) << "the mode managers add the body";
    // Added only after the check that the template carries no Npc. Init is not called here, so
    // m_IKTarget has to be filled in by adding the component.
    Ref<Npc> body = npc->AddComponent<Npc>();
    ASSERT_TRUE(body->m_IKTarget);
    EXPECT_EQ(body->m_IKTarget->gameObject().name, "Target");
    EXPECT_TRUE(Expand::FindAllChild(root, "Scabbard"));
    for (const char* weapon : {"M9", "AKMS", "AWM", "Grenade", "Dagger", "Katana"}) {
      EXPECT_TRUE(hand->Find(weapon)) << weapon;
    }
    // Each path goes one level below the gun, so a muzzle flash placed elsewhere under the hand is
    // not found.
    for (const char* gun : {"M9/MuzzleFlash", "AKMS/MuzzleFlash", "AWM/MuzzleFlash"}) {
      EXPECT_TRUE(hand->Find(gun)) << gun;
    }
  } else {
    EXPECT_EQ(hand->childCount(), 0);
    ASSERT_TRUE(root.Find(c.buff));
    EXPECT_FALSE(root.Find(c.buff)->gameObject().activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, NpcTemplate,
    ::testing::Values(TemplateCase{"Npc/Terrorist/0", 13, true, nullptr},
                      TemplateCase{"Npc/Terrorist/1", 13, true, nullptr},
                      TemplateCase{"Npc/Terrorist/2", 13, true, nullptr},
                      TemplateCase{"Npc/Police/0", 29, true, nullptr},
                      TemplateCase{"Npc/Police/1", 29, true, nullptr},
                      TemplateCase{"Npc/Police/2", 29, true, nullptr},
                      TemplateCase{"Npc/Zombie/0", 13, false, "ZombieMoveBuff"},
                      TemplateCase{"Npc/Zombie/1", 13, false, "ZombieBloodBuff"},
                      TemplateCase{"Npc/Zombie/2", 13, false, "ZombieMoveBuff"}));

class NpcController : public GameTest {};

TEST_F(NpcController, CarriesEveryParameterAndUpperBodyStateTheBodyAndActionsUse) {
  auto controller = engine::AnimatorController::Load("Npc/NpcAnimator");
  ASSERT_TRUE(controller);
  using Type = engine::AnimatorControllerParameterType;
  // The ASSERT leaves only this lambda, so after a missing name the test still goes on to the next
  // one.
  auto expect = [&](std::string_view name, Type type) {
    auto index = controller->FindParameter(name);
    ASSERT_TRUE(index) << name;
    EXPECT_EQ(controller->parameters[*index].type, type) << name;
  };
  // Walking the enum's own table means a new NPCAniName value is checked without editing the test.
  // It is expected to be a Bool unless it gets a case here, as Hit, MoveZ and WeaponType have.
  for (const auto& [value, name] : engine::EnumNames<NPCAniName>::table()) {
    const bool isFloat = value == NPCAniName::MoveZ || value == NPCAniName::WeaponType;
    expect(name, value == NPCAniName::Hit ? Type::Trigger : isFloat ? Type::Float : Type::Bool);
  }
  for (const char* trigger : {"BrollyHop", "OpenParachute", "ToGround"})
    expect(trigger, Type::Trigger);
  expect("AtkIndex", Type::Float);

  ASSERT_GT(controller->layers.size(), 1u);
  const auto& upper = controller->layers[1];
  for (const char* state : {"ShootTree", "ReloadTree", "ThrowGrenades"}) {
    EXPECT_TRUE(upper.FindState(state)) << state;
  }
  EXPECT_TRUE(upper.states[*upper.FindState("ShootTree")].loop);
  EXPECT_FALSE(upper.states[*upper.FindState("ReloadTree")].loop);
  EXPECT_FALSE(upper.states[*upper.FindState("ThrowGrenades")].loop);
}

TEST_F(NpcController, TracerAndLootBoxLoad) {
  EXPECT_TRUE(engine::ResourceFolder::Load<engine::ObjectTemplate>("FX/Preferb/Ballistic"));
  EXPECT_TRUE(engine::ResourceFolder::Load<engine::ObjectTemplate>("Prop/Box"));
}

}  // namespace
