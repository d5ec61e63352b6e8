#pragma once
#include <memory>
#include <vector>

namespace engine {

class AudioBackend;
class AudioListener;
class AudioSource;

// The audio module's shared state: the installed backend, the enabled sources and listeners,
// and the frame hook that refreshes voices and moves the audio clock each frame.
class AudioSystem {
 public:
  // The installed backend; creates the silent one and the frame hook on first use.
  static AudioBackend& Backend();
  // The backend only if one exists, so that shutting sources down never creates one.
  static AudioBackend* ExistingBackend();
  static void Install(std::shared_ptr<AudioBackend> backend);

  static void Add(AudioSource& source);
  static void Remove(AudioSource& source);
  static void Add(AudioListener& listener);
  static void Remove(AudioListener& listener);
  // The first enabled listener, or nullptr.
  static AudioListener* activeListener();

 private:
  static void Tick();
};

}  // namespace engine
