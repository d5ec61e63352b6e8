#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

// Plays the reload sounds that the NPC's reload animation calls for by clip name.
class NpcReloadSound : public engine::Component {
 public:
  static void Describe(engine::Fields& f) { f("m_AudioSource", &NpcReloadSound::m_AudioSource); }

  void PlayerSound(const std::string& aniName);

  engine::Ref<engine::AudioSource> m_AudioSource;
};
