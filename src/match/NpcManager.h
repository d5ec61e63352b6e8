#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Npc;
namespace QM01 {
class PVPInfoModel;
}

// The base of the mode managers: the player, the avoid points, the live NPCs, the frame step over
// them and the end of the match. A plain object; the next match's manager replaces it.
class NpcManager {
 public:
  virtual ~NpcManager() = default;

  // The manager of the match being played; empty before the first match.
  static const std::shared_ptr<NpcManager>& Running();

  // Makes a mode manager in the order every mode relies on: T's constructor sets only its fields
  // and empty collections, then its AddCreatePoint and AddAvoidPoint run, then its Init does the
  // rest (player, camps, scores, opening events).
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> manager = std::make_shared<T>(std::forward<Args>(args)...);
    NpcManager& base = *manager;
    base.AddCreatePoint();
    base.AddAvoidPoint();
    base.Init();
    return manager;
  }

  // Every NPC's action step, then its decision, last to first so that a decision may remove the
  // NPC it was given.
  virtual void FrameFun();
  virtual void FrameFunAction(const engine::Ref<Npc>&) {}
  virtual void AddCreatePoint() {}
  // The children of the scene object "PathPoint", in child order.
  virtual void AddAvoidPoint();
  // A mode's scoring; names that match no participant change nothing.
  virtual void KillRecord(const std::string& /*killName*/, const std::string& /*victimName*/,
                          bool /*isHeadShoot*/) {}

  // Ends the match: the result goes out on GameDispatcher, then every NPC stops.
  void GameOver(bool isWin);
  // Developer aid: a standing terrorist at every point, to check a map's points by eye. They hunt
  // only the player and no frame step drives them.
  void TestMapPoint(const std::vector<engine::Ref<engine::Transform>>& points);

  bool IsWin() const { return m_IsWin; }
  // Raises GameDispatcher's GameOver with the value before storing it, so a handler reading
  // IsWin still sees the old result.
  void SetIsWin(bool value);

  engine::Ref<engine::Transform> Player;
  std::vector<engine::Ref<engine::Transform>> AvoidPointList;
  std::vector<engine::Ref<Npc>> NpcList;
  bool IsGameOver = false;

 protected:
  NpcManager() = default;
  // The rest of a mode's construction, once its points are collected.
  virtual void Init() {}

  static int MaskOf(int layer) { return static_cast<int>(1u << layer); }
  static void RaiseView(int id, engine::Payload payload = {});
  // The menu's roster of a roster mode; without a set-up the player plays alone (logged).
  static std::shared_ptr<QM01::PVPInfoModel> MatchRoster(std::string_view mode);
  // The radio: once the cooldown has run out, one of four calls and a new 5 to 19.9 s wait.
  static void RandomRadioCall(float& cooldown);

 private:
  bool m_IsWin = false;
  // The test bots' enemy list: it must outlive them.
  std::vector<engine::Ref<engine::Transform>> testMapEnemies_;
};
