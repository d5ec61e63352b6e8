#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "npc/GameDataType.h"
#include "npc/NpcFixture.h"

class Bullet;

// NPCs driven one action at a time: actions are stepped by hand (no frame passes, so the
// upper-body state stays where a test put it) or run with the whole frame loop.
class ActionFixture : public NpcFixture {
 protected:
  void SetUp() override;

  void LoadArena();
  template <class T>
  T& ActionOf(Npc& npc, ActionEnum label) {
    return dynamic_cast<T&>(*npc.GetActionManager().GetAction(label));
  }
  void Enter(Npc& npc, ActionEnum label) { npc.GetActionManager().ExcuteNewState(label); }
  void Execute(Npc& npc) { npc.GetActionManager().FrameFun(); }
  // Puts the upper-body layer in a state at a normalised time.
  void Upper(Npc& npc, std::string_view state, float normalizedTime);
  // Whole frames, each running the NPC's action before the frame, until the action finishes;
  // the seconds it took, or a negative value when it was still running at the limit.
  float RunUntilFinished(Npc& npc, float limitSeconds);
  int BulletCount() const;
  // The bullet shot last.
  Bullet& LastBullet() const;
  void SetBlackboard(Npc& npc, GameDataType key, engine::Payload value);
  bool HasKey(Npc& npc, GameDataType key) const;
};
