/*
 * Holds the audio state that sources, listeners and the frame loop share: one backend and plain,
 * non-owning pointers to enabled components, which must remove themselves before they die.
 * Backend() creates what is missing and hooks Tick into the frame loop. Each tick places the
 * listener, refreshes voices, advances the backend and then forgets the voices that ended.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct State {
  std::shared_ptr<AudioBackend> backend;
  bool hooked = false;
  std::vector<AudioSource*> sources;
  // The sources as a tick began: one may go away while voices are refreshed.
  std::vector<AudioSource*> ticking;
  std::vector<AudioListener*> listeners;
};

State& state() {
  static State s;
  static const bool registered = [] {
    // A reset also clears hooked, so the next Backend() call adds the frame hook again.
    StaticState::Register([] { s = State{}; });
    return true;
  }();
  (void)registered;
  return s;
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
  std::erase(list, &item);
}

}  // namespace

AudioBackend& AudioSystem::Backend() {
  State& s = state();
  if (!s.backend) s.backend = std::make_shared<SilentAudioBackend>();
  if (!s.hooked) {
    // Input phase: the clock and clip times move at the start of each frame, so a sound
    // started during a frame reads time 0 until the next one.
    FrameLoop::AddHook(FramePhase::Input, &AudioSystem::Tick);
    s.hooked = true;
  }
  return *s.backend;
}

AudioBackend* AudioSystem::ExistingBackend() { return state().backend.get(); }

void AudioSystem::Install(std::shared_ptr<AudioBackend> backend) {
  // Voice ids mean something only to the backend that gave them out, so they are stopped and
  // cleared while the old one is still installed.
  for (AudioSource* source : state().sources) source->Stop();
  state().backend = std::move(backend);
  // Replaces a null backend with the silent one and makes sure the hook is in place.
  Backend();
}

void AudioSystem::Add(AudioSource& source) { state().sources.push_back(&source); }
void AudioSystem::Remove(AudioSource& source) { Erase(state().sources, source); }
void AudioSystem::Add(AudioListener& listener) { state().listeners.push_back(&listener); }
void AudioSystem::Remove(AudioListener& listener) { Erase(state().listeners, listener); }

// List order is the order of enabling, so a listener switched off and on again goes to the back.
AudioListener* AudioSystem::activeListener() {
  const auto& listeners = state().listeners;
  return listeners.empty() ? nullptr : listeners.front();
}

void AudioSystem::Tick() {
  AudioBackend& backend = Backend();
  ListenerState ears;
  if (AudioListener* listener = activeListener()) {
    ears = {true, listener->transform().position(), listener->transform().rotation()};
  }
  backend.SetListener(ears);
  std::vector<AudioSource*>& sources = state().ticking;
  // Assigning into the kept vector reuses its storage from frame to frame.
  sources = state().sources;
  for (AudioSource* source : sources) source->RefreshVoices(backend);
  // Runs after the refresh so this step uses the current pitch and loop, and before the cleanup so
  // voices ending in it are dropped in the same tick.
  backend.Advance(Time::unscaledDeltaTime());
  for (AudioSource* source : state().sources) source->ForgetEndedVoices(backend);
}

}  // namespace engine
