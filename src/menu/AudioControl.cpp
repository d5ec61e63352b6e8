#include "menu/AudioControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "match/GameAudioControl.h"

ENGINE_COMPONENT(QM01::AudioControl)

namespace QM01 {

engine::Ref<AudioControl> AudioControl::Instance() {
  if (const engine::Ref<AudioControl> found = engine::FindObjectOfType<AudioControl>()) {
    return found;
  }
  return engine::SceneObject::Create("AudioControl")->AddComponent<AudioControl>();
}

void AudioControl::PlayRSSound(const std::string& soundName) {
  GameAudioControl::PlaySound(soundName, 1.0f);
}

void AudioControl::PlayRSVoice(const std::string& voiceName) {
  GameAudioControl::PlaySound(voiceName, 1.0f);
}

void AudioControl::PlayRSMusic(const std::string& musicName) {
  GameAudioControl::PlayMusic(musicName);
}

void AudioControl::StopRSMucic() { GameAudioControl::StopMusic(); }

// The sound kit follows the saved volumes: music the music volume, sounds and voices the
// sound-effect volume.
void AudioControl::Init() { GameAudioControl::Instance()->ChangeAllAudio(); }

void AudioControl::UpdateAudioSetting() { Init(); }

void AudioControl::Start() {
  Init();
  if (IsInit) return;
  IsInit = true;
  engine::DontDestroyOnLoad(engine::Ref<engine::SceneObject>(gameObject()));
}

}  // namespace QM01
