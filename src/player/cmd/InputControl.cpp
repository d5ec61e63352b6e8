/*
 * Publishes the input component and copies joystick movement into moveInput. Awake subscribes with
 * this as the key, and OnDestroy has to unsubscribe with the same key, because the listener
 * captures this and must not outlive it.
 */
#include "player/cmd/InputControl.h"

#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/JoyStickBase.h"

ENGINE_COMPONENT(InputControl)

engine::Ref<InputControl> InputControl::Instance;

namespace {

const bool kInstanceResets =
    (engine::StaticState::Register([] { InputControl::Instance = {}; }), true);

}  // namespace

void InputControl::Awake() {
  Instance = engine::Ref<InputControl>(this);
  const auto listener = [this](float x, float y) { OnChangeMoveInput(x, y); };
  JoyStickBase::OnDragDel.Add(this, listener);
  // Release uses the same listener, so its values replace those of the last drag.
  JoyStickBase::OnEndDragDel.Add(this, listener);
}

void InputControl::Start() { FPSPlayerComponent = GetComponent<FPSPlayer>(); }

void InputControl::OnDestroy() {
  JoyStickBase::OnDragDel.Remove(this);
  JoyStickBase::OnEndDragDel.Remove(this);
}

void InputControl::OnChangeMoveInput(float x, float y) { moveInput = engine::Vector2(x, y); }

float InputControl::AccelerateInput(float input) const {
  // Squares the input but keeps its sign: at 60 frames per second 0.5 gives 0.25 and -0.5 gives
  // -0.25.
  return input * engine::Mathf::Abs(input) * engine::Time::smoothDeltaTime() * 60.0f;
}
