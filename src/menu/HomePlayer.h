#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace QM01 {

// Makes the menu's 3D character look around now and then.
class HomePlayer : public engine::Component {
 public:
  engine::Ref<engine::Animator> m_Animator;
  // Seconds to the next look-around.
  float SwitchAniCD = 0.0f;

  static void Describe(engine::Fields&) {}

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace QM01
