/*
 * Reads the clock of the current backend, creating the silent one if none exists.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioBackend.h"

namespace engine {

double AudioSettings::dspTime() { return AudioBackend::Current().dspTime(); }

}  // namespace engine
