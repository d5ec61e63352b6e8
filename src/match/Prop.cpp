/*
 * Makes loot and prepares what it holds. CreateProp rolls a kind and places its template; Start
 * then fills a box with a weapon and up to two extras, or gives a weapon prop a random weapon and
 * its model. Update concerns boxes only, running down DesTime while the camera faces away and
 * destroying the object when it runs out.
 */
#include "match/Prop.h"

#include <string>

#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(Prop)

namespace {

// FillBox draws an index from 0 to 2 here, so its range must change along with the number of
// entries.
constexpr int kBoxWeaponIds[] = {0, 6, 18};
constexpr float kOutOfViewAngle = 60.0f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// Meant for rolls of 0 to 99: ammo and weapons take 30 each, the other four kinds 10 each. A roll
// of 59 is a weapon and 60 a blood pack. Box is never returned.
PropType Prop::KindOfRoll(int r) {
  if (r < 30) return PropType::Ammo;
  if (r < 60) return PropType::Weapon;
  if (r < 70) return PropType::BloodPack;
  if (r < 80) return PropType::Grenade;
  if (r < 90) return PropType::Helmet;
  return PropType::Boots;
}

engine::Ref<engine::SceneObject> Prop::CreateProp(engine::Ref<engine::Transform> parent,
                                                  engine::Vector3 position) {
  const PropType kind = KindOfRoll(engine::Random::Range(0, 100));
  // The enum's text name is also the template's file name, so renaming a value means renaming its
  // resource.
  const std::string name(engine::EnumNames<PropType>::Name(kind));
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("Prop/" + name);
  if (!tmpl) return {};
  engine::Ref<engine::SceneObject> loot =
      engine::Instantiate(tmpl, position, engine::Quaternion::identity(), parent);
  loot->name = name;
  return loot;
}

void Prop::Start() {
  if (MyPropType == PropType::Box) {
    FillBox();
  } else if (MyPropType == PropType::Weapon) {
    ShowRandomWeapon();
  }
}

void Prop::FillBox() {
  WeaponId = kBoxWeaponIds[engine::Random::Range(0, 3)];
  BoxPropList = {PropType::Weapon};
  // Each drawn entry leaves RandomList, so it cannot be drawn twice. The loop stops early when the
  // list runs out, leaving the box with one to three entries.
  for (int i = 0; i < 2 && !RandomList.empty(); ++i) {
    const auto drawn =
        RandomList.begin() + engine::Random::Range(0, static_cast<int>(RandomList.size()));
    BoxPropList.push_back(*drawn);
    RandomList.erase(drawn);
  }
}

void Prop::ShowRandomWeapon() {
  const QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetRandomHightWeapon();
  if (!weapon) return;
  // Stored before the model is looked up, so the prop keeps its weapon even when there is nothing
  // to show.
  WeaponId = weapon->Id;
  engine::Ref<engine::Transform> item = transform().Find("Item");
  auto model = engine::ResourceFolder::Load<engine::ObjectTemplate>("Weapon3D/" + weapon->Name);
  if (!item || !model) return;
  engine::Ref<engine::SceneObject> shown = engine::Instantiate(model, item);
  shown->transform().SetLocalPosition({0.0f, 0.15f, 0.0f});
  UIUtil::ChangeLayer(*shown, GameLayers::Loot);
}

// A box the player keeps turning away from is cleared; looking at it again only pauses the clock.
void Prop::Update() {
  if (MyPropType != PropType::Box) return;
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return;
  const engine::Transform& eye = camera->transform();
  // Heights are dropped so that only the horizontal turn counts, not looking up or down or
  // standing above the box.
  const engine::Vector3 forward = Flat(eye.forward());
  const engine::Vector3 toBox = Flat(transform().position() - eye.position());
  // A flattened vector of zero length has no direction to measure, as when the camera looks
  // straight down, so the clock waits.
  if (forward.sqrMagnitude() == 0.0f || toBox.sqrMagnitude() == 0.0f) return;
  if (engine::Vector3::Angle(forward, toBox) <= kOutOfViewAngle) return;
  DesTime -= engine::Time::deltaTime();
  if (DesTime <= 0.0f) engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}
