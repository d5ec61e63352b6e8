/*
 * Lets a hanging prop drop at the first hit, whatever the damage, and plays its sound.
 */
#include "player/scenery/AppleFall.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "player/projectiles/PlayAudioAtPos.h"

ENGINE_COMPONENT(AppleFall)

void AppleFall::ApplyDamage(float) {
  auto body = GetComponent<engine::Rigidbody>();
  // The gravity flag doubles as the record of having fallen, so further hits do not replay the
  // sound.
  if (!body || body->useGravity) return;
  // Pitch follows the game speed: at half speed it lies between 0.375 and 0.5.
  const float scale = engine::Time::timeScale();
  PlayAudioAtPos::PlayClipAt(fallSound, transform().position(), 1.0f, 1.0f,
                             engine::Random::Range(0.75f * scale, scale), 1.0f, 500.0f);
  body->useGravity = true;
  body->isKinematic = false;
}
