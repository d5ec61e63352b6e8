/*
 * Simulates playback without output: a voice is alive exactly as long as it has an entry in
 * voices_. Start adds the entry, Advance moves its clip time, and Stop or reaching the end erases
 * it. Ids count up from 1 and are not reused, so a stale id finds nothing instead of touching a
 * newer sound.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                  const VoiceSettings& settings, float startTime, bool oneShot) {
  if (!clip) return 0;
  const float start = std::clamp(startTime, 0.0f, clip->length());
  // Dropping the oldest record before adding one keeps the list at kKeptPlays or fewer.
  if (plays_.size() == kKeptPlays) plays_.pop_front();
  plays_.push_back(PlayRecord{clip, settings, start, oneShot, dspTime_});
  const VoiceId id = nextId_++;
  voices_[id] = Voice{clip, settings, start, false};
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = paused;
}

void SilentAudioBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

void SilentAudioBackend::Seek(VoiceId voice, float time) {
  if (auto found = voices_.find(voice); found != voices_.end()) {
    found->second.time = std::clamp(time, 0.0f, found->second.clip->length());
  }
}

bool SilentAudioBackend::IsAlive(VoiceId voice) const { return voices_.contains(voice); }

float SilentAudioBackend::Time(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? 0.0f : found->second.time;
}

const VoiceSettings* SilentAudioBackend::settingsOf(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second.settings;
}

void SilentAudioBackend::Advance(float realSeconds) {
  // The clock moves even when every voice is paused or none exists.
  dspTime_ += realSeconds;
  for (auto it = voices_.begin(); it != voices_.end();) {
    it = AdvanceVoice(it->second, realSeconds) ? std::next(it) : voices_.erase(it);
  }
}

// A 2-second clip at 1.8 with pitch 1.5 and a 0.4-second step reaches 2.4: looping, it wraps to
// 0.4; otherwise it ends. A negative pitch counts as 0, so time never runs backwards. An empty
// clip ends even when looping, which also keeps fmod from dividing by zero.
bool SilentAudioBackend::AdvanceVoice(Voice& voice, float seconds) {
  if (voice.paused) return true;
  const float length = voice.clip->length();
  voice.time += seconds * std::max(voice.settings.pitch, 0.0f);
  if (voice.time < length) return true;
  if (!voice.settings.loop || length <= 0.0f) return false;
  voice.time = std::fmod(voice.time, length);
  return true;
}

}  // namespace engine
