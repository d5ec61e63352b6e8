#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "match/DoorType.h"

// A door that opens once when the player walks into its trigger: the animator stays off (the
// door shut) until then, and the "Tips" sign shows the face on the camera's side.
class InteractionItem : public engine::Component {
 public:
  DoorType doorType = DoorType::Wooden;
  engine::Ref<engine::Transform> Tips;
  engine::Ref<engine::Animator> m_Animator;

  static void Describe(engine::Fields& f) { f("doorType", &InteractionItem::doorType); }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
