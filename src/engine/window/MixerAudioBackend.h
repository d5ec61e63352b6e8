#pragma once
#include <SDL2/SDL_stdinc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through SDL2_mixer: one hook of the mixer mixes every voice, resampled for its pitch,
// scaled by its volume, faded with distance and panned around the listener by its spatial
// blend. Nothing is heard while no listener is enabled; voices go on meanwhile. The audio clock
// counts the frames the device has taken.
class MixerAudioBackend : public AudioBackend {
 public:
  // Throws WindowError when no sound device opens.
  MixerAudioBackend();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                float startTime, bool oneShot) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  void Seek(VoiceId voice, float time) override;
  bool IsAlive(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void SetListener(const ListenerState& listener) override;
  void Advance(float) override {}
  double dspTime() const override;

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0.0;  // in the clip's sample frames
    bool paused = false;
    float left = 1.0f;
    float right = 1.0f;
  };

  static void Hook(void* self, Uint8* stream, int bytes);
  void Mix(std::int16_t* out, int frames);
  // False once a voice that does not loop has run past its clip's end.
  bool MixVoice(Voice& voice, float* mix, int frames) const;
  void UpdateGains(Voice& voice) const;

  mutable std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
  ListenerState listener_;
  VoiceId nextId_ = 1;
  std::uint64_t mixedFrames_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
};

}  // namespace engine
