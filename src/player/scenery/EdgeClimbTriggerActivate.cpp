/*
 * Enables a linked collider when something enters this trigger.
 */
#include "player/scenery/EdgeClimbTriggerActivate.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(EdgeClimbTriggerActivate)

void EdgeClimbTriggerActivate::Describe(engine::Fields& f) {
  f("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& /*other*/) {
  // Nothing in this class disables the collider again, so leaving the trigger does not undo it.
  if (triggerToActivate) triggerToActivate->SetEnabled(true);
}
