/*
 * Answers an animation event by playing the named weapon clip once from the NPC's audio source,
 * fading with distance from the main camera; without an audio source it stays silent.
 */
#include "npc/NpcReloadSound.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "profile/MatchState.h"

ENGINE_COMPONENT(NpcReloadSound)
ENGINE_ANIMATION_EVENT(NpcReloadSound, PlayerSound)

void NpcReloadSound::PlayerSound(const std::string& aniName) {
  if (!m_AudioSource) m_AudioSource = GetComponent<engine::AudioSource>();
  if (!m_AudioSource) return;
  float volume = 1.0f;
  if (engine::Ref<engine::Camera> camera = engine::Camera::main()) {
    const float d =
        engine::Vector3::Distance(transform().position(), camera->transform().position());
    // Silent from 20 units on; 5 units away gives 0.75.
    volume = std::max(0.0f, (20.0f - d) / 20.0f);
  }
  m_AudioSource->PlayOneShot(QM01::MatchState::Current().GetSound("Weapon/" + aniName), volume);
}
