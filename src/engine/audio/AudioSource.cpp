/*
 * Turns play, pause and stop requests into voices on the audio backend and keeps their ids: main_
 * for the main clip, oneShots_ for the overlapping ones. While enabled the source is listed in
 * AudioSystem, whose tick calls RefreshVoices before the backend advances and ForgetEndedVoices
 * afterwards. One paused_ flag covers all its voices, so calls that start or release sounds must
 * keep voices and flag in step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COMPONENT(AudioSource)

AudioSource::~AudioSource() { AudioSystem::Remove(*this); }

void AudioSource::Describe(Fields& f) {
  f("clip", &AudioSource::clip);
  f("volume", &AudioSource::volume);
  f("pitch", &AudioSource::pitch);
  f("loop", &AudioSource::loop);
  f("playOnAwake", &AudioSource::playOnAwake);
  f("spatialBlend", &AudioSource::spatialBlend);
  f("minDistance", &AudioSource::minDistance);
  f("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::OnEnable() {
  AudioSystem::Add(*this);
  if (playOnAwake && clip) Play();
}

// Once off the list the source gets no more ticks, so its voices have to end here.
void AudioSource::OnDisable() {
  Stop();
  AudioSystem::Remove(*this);
}

bool AudioSource::CanStart() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("cannot play a disabled audio source on " + name());
  return false;
}

VoiceSettings AudioSource::settings(float volumeScale) const {
  return VoiceSettings{volume * volumeScale,  pitch, loop, spatialBlend, minDistance, maxDistance,
                       transform().position()};
}

// The old main voice ends even when clip is null. Because paused_ is shared, playing after a pause
// also releases the held one-shots; otherwise they would stay paused with the flag cleared.
void AudioSource::Play() {
  if (!CanStart()) return;
  AudioBackend& backend = AudioSystem::Backend();
  backend.Stop(main_);
  main_ = 0;
  if (paused_) {
    for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, false);
    paused_ = false;
  }
  if (clip) main_ = backend.Start(clip, settings(1.0f), 0.0f, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !CanStart()) return;
  AudioBackend& backend = AudioSystem::Backend();
  VoiceSettings shot = settings(volumeScale);
  // A looping source would otherwise give a one-shot that never ends.
  shot.loop = false;
  const VoiceId voice = backend.Start(oneShot, shot, 0.0f, true);
  if (voice == 0) return;
  // A shot fired during a pause is held too and begins with the rest on UnPause or Play.
  if (paused_) backend.SetPaused(voice, true);
  oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  if (AudioBackend* backend = AudioSystem::ExistingBackend()) {
    backend->Stop(main_);
    for (const OneShot& shot : oneShots_) backend->Stop(shot.voice);
  }
  main_ = 0;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  AudioBackend& backend = AudioSystem::Backend();
  backend.SetPaused(main_, true);
  for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  AudioBackend& backend = AudioSystem::Backend();
  backend.SetPaused(main_, false);
  for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, false);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const AudioBackend* backend = AudioSystem::ExistingBackend();
  if (!backend) return false;
  if (backend->IsAlive(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [backend](const OneShot& shot) { return backend->IsAlive(shot.voice); });
}

float AudioSource::time() const {
  const AudioBackend* backend = AudioSystem::ExistingBackend();
  return backend ? backend->Time(main_) : 0.0f;
}

// Without a main voice the position is dropped, not remembered: the next Play starts at 0.
void AudioSource::SetTime(float seconds) {
  if (main_ != 0) AudioSystem::Backend().Seek(main_, seconds);
}

void AudioSource::RefreshVoices(AudioBackend& backend) {
  // Most sources are silent most frames: no voice, nothing to place.
  if (main_ == 0 && oneShots_.empty()) return;
  VoiceSettings s = settings(1.0f);
  if (main_ != 0) backend.Configure(main_, s);
  s.loop = false;
  for (const OneShot& shot : oneShots_) {
    // Worked out from the current volume each time, so a later volume change reaches running shots
    // while each keeps its own scale: 0.8 with scale 0.5 gives 0.4.
    s.volume = volume * shot.volumeScale;
    backend.Configure(shot.voice, s);
  }
}

// Paused voices count as alive and keep their ids; only stopped or finished ones are dropped.
void AudioSource::ForgetEndedVoices(const AudioBackend& backend) {
  if (!backend.IsAlive(main_)) main_ = 0;
  std::erase_if(oneShots_,
                [&backend](const OneShot& shot) { return !backend.IsAlive(shot.voice); });
}

}  // namespace engine
