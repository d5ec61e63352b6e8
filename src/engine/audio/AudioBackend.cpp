/*
 * Forwards both static calls to AudioSystem, which holds the installed backend for the whole
 * program.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioBackend& AudioBackend::Current() { return AudioSystem::Backend(); }

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) {
  AudioSystem::Install(std::move(backend));
}

}  // namespace engine
