/*
 * Keeps the listener on AudioSystem's list while it is enabled; the destructor's second removal
 * finds nothing and is harmless.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(AudioListener)

AudioListener::~AudioListener() { AudioSystem::Remove(*this); }

void AudioListener::OnEnable() { AudioSystem::Add(*this); }

void AudioListener::OnDisable() { AudioSystem::Remove(*this); }

}  // namespace engine
