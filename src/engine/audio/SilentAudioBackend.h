#pragma once
#include <cstddef>
#include <deque>
#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayRecord.h"

namespace engine {

// Mixes nothing, but keeps every voice's playing state and clip time, advancing them with the
// frame time, and records the latest starts.
class SilentAudioBackend : public AudioBackend {
 public:
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                float startTime, bool oneShot) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Configure(VoiceId voice, const VoiceSettings& settings) override;
  void Seek(VoiceId voice, float time) override;
  bool IsAlive(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void SetListener(const ListenerState& listener) override { listener_ = listener; }
  void Advance(float realSeconds) override;
  double dspTime() const override { return dspTime_; }

  // A long run starts thousands of sounds; the oldest records go first.
  static constexpr std::size_t kKeptPlays = 512;

  const std::deque<PlayRecord>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  int aliveVoiceCount() const { return static_cast<int>(voices_.size()); }
  const ListenerState& listener() const { return listener_; }
  // Settings of a live voice as last configured; nullptr for an unknown voice.
  const VoiceSettings* settingsOf(VoiceId voice) const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    float time = 0.0f;
    bool paused = false;
  };

  // False once a non-looping voice has run past the clip's end.
  static bool AdvanceVoice(Voice& voice, float seconds);

  std::map<VoiceId, Voice> voices_;
  std::deque<PlayRecord> plays_;
  ListenerState listener_;
  VoiceId nextId_ = 1;
  double dspTime_ = 0.0;
};

}  // namespace engine
