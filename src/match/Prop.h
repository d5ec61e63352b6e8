#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "match/PropType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// A piece of battle-royale loot. The player applies it on touching its trigger; a weapon shows
// its gun floating over it, a box holds a weapon and two other kinds and vanishes when it has
// been out of the player's view for long enough.
class Prop : public engine::Component {
 public:
  PropType MyPropType = PropType::Ammo;
  int WeaponId = 0;
  std::vector<PropType> BoxPropList;
  std::vector<PropType> RandomList{PropType::Ammo, PropType::BloodPack, PropType::Grenade,
                                   PropType::Helmet, PropType::Boots};
  float DesTime = 10.0f;

  static void Describe(engine::Fields& f) { f("MyPropType", &Prop::MyPropType); }

  // Loot of a random kind from "Prop/<kind>", under parent at a world position and named after
  // its kind; empty when the kind has no template.
  static engine::Ref<engine::SceneObject> CreateProp(engine::Ref<engine::Transform> parent,
                                                     engine::Vector3 position);
  // The kind drawn by a roll of 0 to 99; never a box.
  static PropType KindOfRoll(int r);

  void Start() override;
  void Update() override;

 private:
  void FillBox();
  void ShowRandomWeapon();
};
