#pragma once
#include "engine/scene/SceneObject.h"

// Scenery that shots, arrows and blasts damage: the falling, breakable, explosive and mine props.
// Each caller names the kinds it looks for in its own order and damages the first one present.
class ISceneryTarget {
 public:
  virtual void ApplyDamage(float damage) = 0;

  // The first of Kinds on the object, in the order given; null when it has none of them.
  template <class... Kinds>
  static ISceneryTarget* FirstOf(engine::SceneObject& obj) {
    ISceneryTarget* found = nullptr;
    ((found = found ? found : static_cast<ISceneryTarget*>(obj.GetComponent<Kinds>().get())), ...);
    return found;
  }

 protected:
  ~ISceneryTarget() = default;
};
