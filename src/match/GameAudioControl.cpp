/*
 * Serves every sound request through static calls that reach the one surviving instance, while
 * loaded clips and last play times sit in static maps keyed by sound name. A request by name
 * passes the repeat guard, then GetSound, then the shared one-shot source. Registered sources
 * receive the current volume on joining, and the per-frame ChangeAllAudio compares the saved
 * settings with the last applied values, so a changed setting reaches them without any call from
 * the settings code.
 */
#include "match/GameAudioControl.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "profile/SettingProxy.h"

ENGINE_COMPONENT(GameAudioControl)

namespace {

constexpr float kRepeatGuardSeconds = 0.15f;

float SoundEffectVolume() { return QM01::SettingProxy::Instance().Setting().mSoundEffect; }
float MusicVolume() { return QM01::SettingProxy::Instance().Setting().mMusic; }

}  // namespace

void GameAudioControl::PlaySound(const std::string& soundName, float vlume) {
  auto& lastPlays = m_AudioCdDic();
  const float now = engine::Time::time();
  const auto last = lastPlays.find(soundName);
  if (last != lastPlays.end()) {
    // A dropped request leaves the stored time alone, so steady requests cannot silence a sound
    // for good: after a play at 10.00, one at 10.10 is dropped and one at 10.16 plays.
    if (now - last->second < kRepeatGuardSeconds) return;
    last->second = now;
  } else {
    lastPlays.emplace(soundName, now);
  }
  const engine::Ref<engine::AudioSource> source = Instance()->m_AudioSource;
  if (source) source->PlayOneShot(GetSound(soundName), vlume);
}

void GameAudioControl::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float vlume) {
  if (!clip) return;
  const engine::Ref<engine::AudioSource> source = Instance()->m_AudioSource;
  if (source) source->PlayOneShot(clip, vlume);
}

std::shared_ptr<engine::AudioClip> GameAudioControl::GetSound(const std::string& soundName) {
  auto& clips = m_AudioClipDic();
  auto found = clips.find(soundName);
  if (found == clips.end()) {
    found = clips.emplace(soundName, engine::AudioClip::Load("Audio/Game/" + soundName)).first;
  }
  return found->second;
}

void GameAudioControl::PlayMusic(const std::string& soundName) {
  const engine::Ref<engine::AudioSource> music = Instance()->m_MusicSource;
  if (!music) return;
  music->clip = GetSound(soundName);
  music->Play();
}

void GameAudioControl::StopMusic() {
  const engine::Ref<engine::AudioSource> music = Instance()->m_MusicSource;
  if (music) music->Stop();
}

void GameAudioControl::AddToAudioList(const engine::Ref<engine::AudioSource>& source) {
  if (!source) return;
  GameAudioControl& self = *Instance();
  auto& list = self.m_AudioSourceList;
  // A source joins once, so calling this again for the same one is harmless.
  if (std::find(list.begin(), list.end(), source) != list.end()) return;
  source->volume = self.m_Volume;
  list.push_back(source);
}

// A later copy is destroyed by the base step but still hands its source to the surviving one,
// which drops it at the next volume change.
void GameAudioControl::Awake() {
  SceneSingleton::Awake();
  // Must come before AddToAudioList, which copies the instance's m_Volume into the source.
  m_Volume = SoundEffectVolume();
  AddToAudioList(m_AudioSource);
  if (Instance().get() != this) return;
  if (!m_MusicSource) MakeMusicSource();
  m_MusicVolume = MusicVolume();
  m_MusicSource->volume = m_MusicVolume;
}

void GameAudioControl::MakeMusicSource() {
  engine::Ref<engine::AudioSource> music = gameObject().AddComponent<engine::AudioSource>();
  music->playOnAwake = false;
  // PlayMusic starts a track only once, so the source itself has to repeat it.
  music->loop = true;
  m_MusicSource = music;
}

void GameAudioControl::ChangeAllAudio() {
  const float volume = SoundEffectVolume();
  if (volume != m_Volume) {
    m_Volume = volume;
    for (std::size_t i = 0; i < m_AudioSourceList.size();) {
      if (m_AudioSourceList[i]) {
        m_AudioSourceList[i]->volume = volume;
        ++i;
      } else {
        // The index stays put here because the next entry has moved into this slot. Destroyed
        // sources are dropped only in this pass, when the volume changes.
        m_AudioSourceList.erase(m_AudioSourceList.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  const float music = MusicVolume();
  // m_MusicVolume is updated only together with a live source, so a change made while there is
  // none is still applied later.
  if (music != m_MusicVolume && m_MusicSource) {
    m_MusicVolume = music;
    m_MusicSource->volume = music;
  }
}

std::map<std::string, std::shared_ptr<engine::AudioClip>>& GameAudioControl::m_AudioClipDic() {
  static std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
  // The static initialiser runs once, so the clearing callback is registered a single time however
  // often the map is fetched.
  static const bool registered = (engine::StaticState::Register([] { clips.clear(); }), true);
  (void)registered;
  return clips;
}

std::map<std::string, float>& GameAudioControl::m_AudioCdDic() {
  static std::map<std::string, float> lastPlays;
  static const bool registered = (engine::StaticState::Register([] { lastPlays.clear(); }), true);
  (void)registered;
  return lastPlays;
}
