/*
 * Counts down a fuse from the moment the object is enabled, then sets off the ExplosiveObject
 * beside it. The thrower's details pass through here to that explosive, and a throw from another
 * camp than the player's is also announced to the views.
 */
#include "player/projectiles/GrenadeObject.h"

#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "framework/ViewDispatcher.h"
#include "player/EffectsViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/ExplosiveObject.h"

ENGINE_COMPONENT(GrenadeObject)

void GrenadeObject::Awake() { ExplosiveObjectComponent = GetComponent<ExplosiveObject>(); }

// Stamped on enabling, so a grenade that is hidden and shown again gets a full fuse.
void GrenadeObject::OnEnable() { startTime = engine::Time::time(); }

void GrenadeObject::Update() {
  if (engine::Time::time() <= startTime + fuseTimeAmt || !ExplosiveObjectComponent) return;
  // Enabled at 10 s with the default fuse, this first runs in the frame after 13 s. Later frames
  // repeat the call, which the explosive ignores until it is enabled again.
  ExplosiveObjectComponent->ApplyDamage(1.0f);
}

void GrenadeObject::SetNpcInformation(NpcCamp npcCamp, const std::string& npcName) {
  if (ExplosiveObjectComponent)
    ExplosiveObjectComponent->SetNpcInformation(npcCamp, npcName, "Grenade");
  if (!FPSPlayer::Instance || npcCamp == FPSPlayer::Instance->Camp) return;
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      EffectsViewEvents::AddGrebadeTip,
      engine::Payload(
          std::vector<engine::Payload>{engine::Ref<engine::Transform>(transform()), fuseTimeAmt}));
}
