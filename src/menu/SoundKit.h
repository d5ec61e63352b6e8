#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace QM01 {

// Plays the interface's one-shot sounds and voices by name ("Audio/Game/<name>"), each kind at
// its own volume; the music itself plays through the match audio, at musicVolume.
class SoundKit : public engine::Component {
 public:
  float musicVolume = 1.0f;
  float soundVolume = 1.0f;
  float voiceVolume = 1.0f;

  static void Describe(engine::Fields&) {}

  void PlaySound(const std::string& soundName);
  void PlayVoice(const std::string& voiceName);

  void Awake() override;

 private:
  static void PlayOnce(engine::AudioSource& source, const std::string& name, float volume);

  engine::Ref<engine::AudioSource> soundSource_;
  engine::Ref<engine::AudioSource> voiceSource_;
};

}  // namespace QM01
