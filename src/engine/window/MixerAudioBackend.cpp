/*
 * Mixes voices in software and hands the sound device 16-bit frames. The game's calls change the
 * voices and the listener under mutex_, while SDL_mixer's audio thread enters through Hook, and
 * Mix adds up the voices and drops those that have ended. Left and right gains are worked out when
 * a voice starts or when its settings or the listener change, not while mixing, so new code that
 * alters either must call UpdateGains. Positions count the clip's own frames, with fractions.
 */
#include "engine/window/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/window/LeakCheckPause.h"
#include "engine/window/WindowError.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
// About 23 ms at 44100 frames a second; Time and dspTime advance in steps of one buffer.
constexpr int kBufferFrames = 1024;

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
  const LeakCheckPause pause;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw WindowError(std::string("cannot start SDL audio: ") + SDL_GetError());
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    // Copied before the shutdown, which could replace SDL's error text. The destructor does not
    // run after a throw here, so the subsystem is closed by hand.
    const std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw WindowError("cannot open the sound device: " + error);
  }
  Uint16 format = 0;
  // The device may open at another rate or channel count than asked for. This comes before the
  // hook, which divides by channels_.
  Mix_QuerySpec(&frequency_, &format, &channels_);
  Mix_HookMusic(&MixerAudioBackend::Hook, this);
}

MixerAudioBackend::~MixerAudioBackend() {
  const LeakCheckPause pause;
  // Unhooked first, so the audio thread no longer reaches this object while it goes away.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                 const VoiceSettings& settings, float startTime, bool) {
  // An empty clip must not become a voice: looping it would take a remainder by a length of zero.
  if (!clip || clip->samples() == 0) return 0;
  Voice voice;
  voice.clip = clip;
  voice.settings = settings;
  // Seconds become clip frames: 0.5 s at 22050 Hz is frame 11025. A start past the end is held at
  // the end.
  voice.position =
      std::clamp(static_cast<double>(startTime), 0.0, static_cast<double>(clip->length())) *
      clip->frequency();
  std::lock_guard lock(mutex_);
  // Needs the lock, as it reads the listener.
  UpdateGains(voice);
  const VoiceId id = nextId_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = paused;
}

void MixerAudioBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  if (auto found = voices_.find(voice); found != voices_.end()) {
    found->second.settings = settings;
    UpdateGains(found->second);
  }
}

void MixerAudioBackend::Seek(VoiceId voice, float time) {
  std::lock_guard lock(mutex_);
  if (auto found = voices_.find(voice); found != voices_.end()) {
    const AudioClip& clip = *found->second.clip;
    found->second.position =
        std::clamp(static_cast<double>(time), 0.0, static_cast<double>(clip.length())) *
        clip.frequency();
  }
}

bool MixerAudioBackend::IsAlive(VoiceId voice) const {
  // Turns false by itself once Mix has dropped a finished voice; a paused one stays alive.
  std::lock_guard lock(mutex_);
  return voices_.contains(voice);
}

float MixerAudioBackend::Time(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return 0.0f;
  return static_cast<float>(found->second.position / found->second.clip->frequency());
}

void MixerAudioBackend::SetListener(const ListenerState& listener) {
  std::lock_guard lock(mutex_);
  listener_ = listener;
  for (auto& [id, voice] : voices_) UpdateGains(voice);
}

// Counts frames mixed for the device, silent ones included, so it runs on with no voice playing.
double MixerAudioBackend::dspTime() const {
  std::lock_guard lock(mutex_);
  return static_cast<double>(mixedFrames_) / frequency_;
}

// Flat sounds play at their volume; positional ones fade with distance beyond minDistance
// (no further fade past maxDistance) and lean towards the listener's side they are on.
void MixerAudioBackend::UpdateGains(Voice& voice) const {
  const VoiceSettings& s = voice.settings;
  // Without a listener voices are silent but still move on, and are heard from where they have got
  // to.
  if (!listener_.present) {
    voice.left = voice.right = 0.0f;
    return;
  }
  const float volume = std::clamp(s.volume, 0.0f, 1.0f);
  const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
  float fade = 1.0f;
  float pan = 0.0f;
  if (blend > 0.0f) {
    const Vector3 offset = s.position - listener_.position;
    // The floor of 0.01 keeps the division below from meeting zero.
    const float minDistance = std::max(s.minDistance, 0.01f);
    const float distance =
        std::clamp(offset.magnitude(), minDistance, std::max(s.maxDistance, minDistance));
    fade = minDistance / distance;
    // A sound exactly at the listener has no direction and stays centred.
    if (offset.sqrMagnitude() > 0.0f) {
      pan = Vector3::Dot(offset.normalized(), listener_.rotation * Vector3::right());
    }
  }
  // With volume 1, minDistance 2 and distance 8, fade is 0.25; a blend of 0.5 gives 0.5 + 0.125 =
  // 0.625. Fully to the right, the left side is halved to 0.3125 and the right keeps 0.625.
  const float gain = volume * ((1.0f - blend) + blend * fade);
  voice.left = gain * std::min(1.0f, 1.0f - pan * blend);
  voice.right = gain * std::min(1.0f, 1.0f + pan * blend);
}

void MixerAudioBackend::Hook(void* self, Uint8* stream, int bytes) {
  auto* backend = static_cast<MixerAudioBackend*>(self);
  // In stereo, 4096 bytes are 1024 frames of two 2-byte samples.
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / backend->channels_;
  backend->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

void MixerAudioBackend::Mix(std::int16_t* out, int frames) {
  // Voices add up in stereo floats whatever the device has, so loud sums do not overflow on the
  // way.
  std::vector<float> mix(static_cast<std::size_t>(frames) * 2, 0.0f);
  {
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
      it = MixVoice(it->second, mix.data(), frames) ? std::next(it) : voices_.erase(it);
    }
    mixedFrames_ += static_cast<std::uint64_t>(frames);
  }
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < channels_; ++c) {
      const float v =
          c < 2 ? mix[static_cast<std::size_t>(f) * 2 + (channels_ == 1 ? 0 : c)] : 0.0f;
      // Clamped after the sum: 30000 + 10000 becomes 32767 and does not wrap to a negative sample.
      out[f * channels_ + c] = static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
  }
}

bool MixerAudioBackend::MixVoice(Voice& voice, float* mix, int frames) const {
  // A paused voice, or one with no forward pitch, keeps its place and stays alive.
  if (voice.paused || voice.settings.pitch <= 0.0f) return true;
  const AudioClip& clip = *voice.clip;
  const std::vector<std::int16_t>& data = clip.data();
  const int channels = clip.channels();
  const int length = clip.samples();
  // Resampling to the device rate at the voice's pitch, linear between neighbouring frames.
  const double step = static_cast<double>(voice.settings.pitch) * clip.frequency() / frequency_;
  // A mono clip answers for both sides with its one channel.
  auto sample = [&](int frame, int channel) {
    return static_cast<float>(
        data[static_cast<std::size_t>(frame) * channels + std::min(channel, channels - 1)]);
  };
  for (int f = 0; f < frames; ++f) {
    if (voice.position >= length) {
      if (!voice.settings.loop) return false;
      // The remainder keeps the overshoot, so a loop stays in time: 1000.5 in a clip of 1000
      // frames goes on at 0.5.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
    const int at = static_cast<int>(voice.position);
    // A loop's last frame blends into its first; otherwise the last frame blends with itself, as
    // there is none after it.
    const int next = at + 1 < length ? at + 1 : (voice.settings.loop ? 0 : at);
    const float t = static_cast<float>(voice.position - at);
    const float l = sample(at, 0) + (sample(next, 0) - sample(at, 0)) * t;
    const float r = sample(at, 1) + (sample(next, 1) - sample(at, 1)) * t;
    mix[f * 2] += l * voice.left;
    mix[f * 2 + 1] += r * voice.right;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device moves half a frame each time.
    voice.position += step;
  }
  // A voice that runs out on the buffer's last frame is dropped now, not one buffer later.
  return voice.position < length || voice.settings.loop;
}

}  // namespace engine
