/*
 * Routes interface audio: sounds and voices go to a SoundKit on this object, while music goes to
 * GameAudioControl. The static calls fetch the component through Instance, which creates it if the
 * scene has none. Init copies the saved volumes to both sides and can be repeated after each
 * settings change.
 */
#include "menu/AudioControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "match/GameAudioControl.h"
#include "profile/SettingProxy.h"

ENGINE_COMPONENT(QM01::AudioControl)

namespace QM01 {

engine::Ref<AudioControl> AudioControl::Instance() {
  if (const engine::Ref<AudioControl> found = engine::FindObjectOfType<AudioControl>()) {
    return found;
  }
  return engine::SceneObject::Create("AudioControl")->AddComponent<AudioControl>();
}

void AudioControl::PlayRSSound(const std::string& soundName) {
  Instance()->Kit().PlaySound(soundName);
}

void AudioControl::PlayRSVoice(const std::string& voiceName) {
  Instance()->Kit().PlayVoice(voiceName);
}

void AudioControl::PlayRSMusic(const std::string& musicName) {
  GameAudioControl::PlayMusic(musicName);
}

void AudioControl::StopRSMucic() { GameAudioControl::StopMusic(); }

void AudioControl::Init() {
  const SettingModel& setting = SettingProxy::Instance().Setting();
  SoundKit& kit = Kit();
  kit.musicVolume = setting.Music();
  // Voices and sounds share the one sound effect setting.
  kit.voiceVolume = setting.SoundEffect();
  kit.soundVolume = setting.SoundEffect();
  // The shared music source follows the same saved volumes.
  GameAudioControl::Instance()->ChangeAllAudio();
}

void AudioControl::UpdateAudioSetting() { Init(); }

void AudioControl::Start() {
  Init();
  // The volumes are applied on every Start, but the object is kept across scene loads only once.
  if (IsInit) return;
  IsInit = true;
  engine::DontDestroyOnLoad(engine::Ref<engine::SceneObject>(gameObject()));
}

// Adds the kit on first use, so callers always get a valid reference.
SoundKit& AudioControl::Kit() {
  if (const engine::Ref<SoundKit> kit = gameObject().GetComponent<SoundKit>()) return *kit;
  return *gameObject().AddComponent<SoundKit>();
}

}  // namespace QM01
