/*
 * Adds up damage until the hit points run out, then breaks the prop once; the object itself stays
 * in the scene, unseen and without its box collider.
 */
#include "player/scenery/BreakableObject.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "player/projectiles/PlayAudioAtPos.h"

ENGINE_COMPONENT(BreakableObject)

void BreakableObject::ApplyDamage(float damage) {
  hitPoints -= damage;
  // From 50 points, a hit of 30 leaves 20 and a second one leaves -10 and breaks it. The flag
  // stops later hits from repeating the burst and sound.
  if (hitPoints > 0.0f || broken) return;
  broken = true;
  if (breakParticles)
    breakParticles->Emit(static_cast<int>(engine::Mathf::Round(breakParticles->emissionRate)));
  const float scale = engine::Time::timeScale();
  PlayAudioAtPos::PlayClipAt(breakSound, transform().position(), 1.0f, 1.0f,
                             engine::Random::Range(0.95f * scale, scale), 1.0f, 500.0f);
  if (auto mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
  if (auto box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}
