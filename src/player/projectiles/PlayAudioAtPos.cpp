/*
 * Borrows a sound object from pool 0, sets up its audio source, plays the clip and starts the
 * timer that hides the object again.
 */
#include "player/projectiles/PlayAudioAtPos.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/projectiles/TempAudioTimer.h"
#include "profile/MatchState.h"

engine::Ref<engine::AudioSource> PlayAudioAtPos::PlayClipAt(
    const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 pos, float /*vol*/, float blend,
    float pitch, float minDist, float maxDist) {
  if (!clip || !OrbObjectPool::instance) return {};
  engine::Ref<engine::SceneObject> obj =
      OrbObjectPool::instance->SpawnPooledObj(0, pos, engine::Quaternion::identity());
  if (!obj) return {};
  engine::Ref<TempAudioTimer> timer = obj->GetComponent<TempAudioTimer>();
  if (!timer || !timer->aSource) return {};
  engine::Ref<engine::AudioSource> source = timer->aSource;
  // Registered before playing, since the volume comes from the match audio and is not set here.
  QM01::MatchState::Current().AddToAudioList(source);
  source->clip = clip;
  source->spatialBlend = blend;
  source->minDistance = minDist;
  source->maxDistance = maxDist;
  source->pitch = pitch;
  source->Play();
  // Started after the clip is assigned, because the timer takes its waiting time from the source's
  // current clip.
  timer->StartSequence("deactivate", timer->DeactivateTimer());
  return source;
}
