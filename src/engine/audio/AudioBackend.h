#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/ListenerState.h"
#include "engine/audio/VoiceSettings.h"

namespace engine {

class AudioClip;

// A playing sound inside a backend; 0 is no voice.
using VoiceId = std::uint64_t;

// Where sounds are mixed. Headless runs use SilentAudioBackend; the desktop window installs a
// mixer backend implementing the same calls. All calls come from the main thread; an unknown
// or ended voice id is ignored (queries answer "not alive", time 0).
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts `clip` at `startTime` seconds into it. Returns 0 when nothing could start.
  virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                        float startTime, bool oneShot) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Seek(VoiceId voice, float time) = 0;
  // Started and neither stopped nor run to its end; a paused voice is alive.
  virtual bool IsAlive(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual float Time(VoiceId voice) const = 0;
  virtual void SetListener(const ListenerState& listener) = 0;
  // Called once per frame with the real (unscaled) frame time.
  virtual void Advance(float realSeconds) = 0;
  // The audio clock in seconds; it runs on real time, not game time.
  virtual double dspTime() const = 0;

  // The installed backend; a SilentAudioBackend until something else is installed.
  static AudioBackend& Current();
  // nullptr puts a fresh SilentAudioBackend back.
  static void Install(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
