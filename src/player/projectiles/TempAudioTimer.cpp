/*
 * Hides a pooled sound object after its clip's length, leaving it ready for the next sound.
 */
#include "player/projectiles/TempAudioTimer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(TempAudioTimer)

void TempAudioTimer::Awake() { obj = engine::Ref<engine::SceneObject>(gameObject()); }

engine::Sequence TempAudioTimer::DeactivateTimer() {
  // Read once at the start; without a source or clip the wait is zero.
  const float length = aSource && aSource->clip ? aSource->clip->length() : 0.0f;
  co_await engine::WaitSeconds(length);
  if (obj) obj->SetActive(false);
}
