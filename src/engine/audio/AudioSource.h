#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips at its object's position: one main clip (Play, Stop, Pause, UnPause, time) and
// any number of overlapping one-shots. Field changes reach the backend at the next frame.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  float spatialBlend = 0.0f;  // 0 flat (2D), 1 fully positional (3D)
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  ~AudioSource() override;

  static void Describe(Fields& f);

  // Starts `clip` from its beginning, cutting off the main clip (one-shots go on).
  void Play();
  // Plays `oneShot` once over whatever plays, at volume x volumeScale; a null clip does nothing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // Ends the main clip and every one-shot; time goes back to 0.
  void Stop();
  // Holds the main clip and the one-shots where they are until UnPause or Play.
  void Pause();
  void UnPause();

  // The main clip or a one-shot is sounding (false while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the main clip.
  float time() const;
  void SetTime(float seconds);

  // For the audio frame step.
  void RefreshVoices(AudioBackend& backend);
  void ForgetEndedVoices(const AudioBackend& backend);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  VoiceSettings settings(float volumeScale) const;
  // Refuses (with a warning) while the component or its object is switched off.
  bool CanStart() const;

  VoiceId main_ = 0;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
};

}  // namespace engine
