#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "framework/SceneSingleton.h"

// Plays the game's sounds and its music by name, for the whole run. Sounds follow the saved
// sound-effect volume, the music the saved music volume.
class GameAudioControl : public HxFramework::SceneSingleton<GameAudioControl> {
 public:
  // Plays every one-shot sound.
  engine::Ref<engine::AudioSource> m_AudioSource;
  // Plays the music; whether it loops is the template's. Made on the object when the template
  // names none.
  engine::Ref<engine::AudioSource> m_MusicSource;
  std::vector<engine::Ref<engine::AudioSource>> m_AudioSourceList;
  float m_Volume = 1.0f;
  float m_MusicVolume = 1.0f;

  static void Describe(engine::Fields& f) {
    f("m_AudioSource", &GameAudioControl::m_AudioSource);
    f("m_MusicSource", &GameAudioControl::m_MusicSource);
  }

  // Once, unless the same name started less than 0.15 s of game time ago.
  static void PlaySound(const std::string& soundName, float vlume);
  // Once; nothing for a missing clip.
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float vlume);
  // "Audio/Game/" + name, loaded on the first request; a missing clip stays missing.
  static std::shared_ptr<engine::AudioClip> GetSound(const std::string& soundName);
  static void PlayMusic(const std::string& soundName);
  static void StopMusic();
  // From now on the source follows the sound-effect volume.
  static void AddToAudioList(const engine::Ref<engine::AudioSource>& source);

  void Awake() override;
  void Update() override { ChangeAllAudio(); }
  void ChangeAllAudio();

 private:
  void MakeMusicSource();

  static std::map<std::string, std::shared_ptr<engine::AudioClip>>& m_AudioClipDic();
  static std::map<std::string, float>& m_AudioCdDic();
};
