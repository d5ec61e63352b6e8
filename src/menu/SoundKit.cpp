/*
 * Keeps one audio source for sounds and one for voices, both created in Awake, and plays named
 * clips on them once at the volume of their kind.
 */
#include "menu/SoundKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::SoundKit)

namespace QM01 {

void SoundKit::Awake() {
  soundSource_ = gameObject().AddComponent<engine::AudioSource>();
  voiceSource_ = gameObject().AddComponent<engine::AudioSource>();
  for (engine::AudioSource* source : {soundSource_.get(), voiceSource_.get()}) {
    source->playOnAwake = false;
    source->loop = false;
  }
}

void SoundKit::PlaySound(const std::string& soundName) {
  // Does nothing until Awake has made the source. The volume is read on each call, so a change
  // applies from the next sound.
  if (soundSource_) PlayOnce(*soundSource_, soundName, soundVolume);
}

void SoundKit::PlayVoice(const std::string& voiceName) {
  if (voiceSource_) PlayOnce(*voiceSource_, voiceName, voiceVolume);
}

void SoundKit::PlayOnce(engine::AudioSource& source, const std::string& name, float volume) {
  // Clips are cached by path, so a click loads its sound once.
  source.PlayOneShot(engine::AudioClip::Load("Audio/Game/" + name), volume);
}

}  // namespace QM01
