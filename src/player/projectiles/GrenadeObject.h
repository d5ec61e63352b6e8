#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "npc/NpcCamp.h"

class ExplosiveObject;

// A thrown hand grenade: its explosive goes off once the fuse has run out.
class GrenadeObject : public engine::Component {
 public:
  float fuseTimeAmt = 3.0f;
  float startTime = 0.0f;
  engine::Ref<ExplosiveObject> ExplosiveObjectComponent;

  static void Describe(engine::Fields& f) { f("fuseTimeAmt", &GrenadeObject::fuseTimeAmt); }

  // The thrower's side and name; an enemy grenade is marked on the HUD.
  void SetNpcInformation(NpcCamp npcCamp, const std::string& npcName);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
