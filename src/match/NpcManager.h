#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/GunDecisions.h"
#include "npc/ActionEnum.h"
#include "npc/LiveTransformList.h"
#include "npc/NpcWeapon.h"

class Npc;
namespace QM01 {
class PVPInfoModel;
class PVPAIInfo;
}  // namespace QM01

// The base of the mode managers: the player, the avoid points, the live NPCs, the frame step over
// them and the end of the match. A plain object; the next match's manager replaces it.
class NpcManager : public std::enable_shared_from_this<NpcManager> {
 public:
  // A whole number in [min, maxExclusive).
  using Draw = std::function<int(int, int)>;
  // Every roster bot's entry with its body; the body is empty while there is none.
  using Roster =
      std::vector<std::pair<std::shared_ptr<QM01::PVPAIInfo>, engine::Ref<engine::Transform>>>;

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
  virtual void GameOver(bool isWin);
  // After the player's revive every bot lets go of its target: one still holding the player from
  // before the death starts shooting only on a target it finds, so it would wander for good.
  void ForgetTargets();
  // Developer aid: a standing terrorist at every point, to check a map's points by eye. They hunt
  // only the player and no frame step drives them.
  void TestMapPoint(const std::vector<engine::Ref<engine::Transform>>& points);
  // The developer's test-map switch (MatchHooks::isTestMap), off while nobody set it.
  static bool IsTestMap();

  bool IsWin() const { return m_IsWin; }
  // Raises GameDispatcher's GameOver with the value before storing it, so a handler reading
  // IsWin still sees the old result.
  void SetIsWin(bool value);

  engine::Ref<engine::Transform> Player;
  std::vector<engine::Ref<engine::Transform>> AvoidPointList;
  std::vector<engine::Ref<Npc>> NpcList;
  bool IsGameOver = false;

  // Tests force the decision tables' draws; otherwise they come from the game's random stream.
  void SetDecisionDraws(Draw draw) { decisionDraw_ = std::move(draw); }

 protected:
  // A gun mode's bot: its health, its invincibility after spawning, and the chance in 100 that
  // it comes in holding a grenade.
  static constexpr int kNpcHp = 150;
  static constexpr float kNpcInvincibleSeconds = 2.0f;
  static constexpr int kHoldGrenadeChance = 15;

  NpcManager() = default;
  // The rest of a mode's construction, once its points are collected.
  virtual void Init() {}

  static void RaiseView(int id, engine::Payload payload = {});
  // The menu's roster of a roster mode; without a set-up the player plays alone (logged).
  static std::shared_ptr<QM01::PVPInfoModel> MatchRoster(std::string_view mode);
  // The radio: once the cooldown has run out, one of four calls and a new 5 to 19.9 s wait.
  static void RandomRadioCall(float& cooldown);
  // The object template "Player/Player" at the point; its child "FPS Player", or empty.
  static engine::Ref<engine::Transform> CreatePlayerAt(const engine::Ref<engine::Transform>& point);
  // A bot body from "Npc/<folder>/" and a random digit 0 to 2 at the point, with its Npc.
  static engine::Ref<Npc> CreateNpcBody(const std::string& folder,
                                        const engine::Ref<engine::Transform>& point);
  // How a roster mode's bot is made: its health and spawn invincibility, whether it counts as an
  // enemy, and what is set on it before its Init.
  struct RosterBot {
    int hp = kNpcHp;
    bool enemy = false;
    float invincibleSeconds = 0.0f;
    std::function<void(Npc&)> setUp;
  };
  // A roster bot from the camp's bodies at the point: set up, entered in `everyone` (its enemy
  // list) and in its roster row, armed by the usual draw and sent towards a random avoid point.
  // Empty when no body could be made.
  engine::Ref<Npc> CreateRosterBot(const std::string& name,
                                   const std::shared_ptr<QM01::PVPAIInfo>& aiInfo,
                                   const engine::Ref<engine::Transform>& point,
                                   const RosterBot& how,
                                   std::vector<engine::Ref<engine::Transform>>& everyone,
                                   Roster& roster);
  // Which row of a roster a kill record found first.
  enum class RosterRow { None, Killer, Victim };
  // Counts a kill in the roster: the killer's row gains `killWorth` kills, or else the victim's
  // row a death; the walk ends at the first of the two names it meets.
  static RosterRow CountRosterKill(Roster& roster, const std::string& killName,
                                   const std::string& victimName, int killWorth = 1);
  // A dead bot's body leaves its roster row.
  static void ForgetBody(Roster& roster, const engine::Ref<engine::Transform>& body);
  // The usual bot weapon: one draw over 0..99, a sniper rifle for 15 of them, a pistol for the
  // next 15, else a rifle.
  static NpcWeapon DrawBotWeapon();
  // Puts a finished bot on the live list and the radar.
  void Enlist(const engine::Ref<Npc>& npc);
  // The saved first-play counter under `key`: true, and counted up, while it is at most `limit`.
  static bool CountFirstPlay(const char* key, int limit);
  // The live bot deviation from a saved one and the score gap the player's side trails by.
  static void SetDeviationByGap(float saved, int gap);
  // One of the list, by the decision draws; empty for an empty list.
  engine::Ref<engine::Transform> DrawPoint(
      const std::vector<engine::Ref<engine::Transform>>& points) const;
  int DecisionDraw(int min, int maxExclusive) const;
  Draw DecisionDraws() const;
  static void Erase(std::vector<engine::Ref<engine::Transform>>& list,
                    const engine::Ref<engine::Transform>& item);
  // Adds the children of one group of the scene to `list`; an absent or empty group is logged.
  static void CollectPoints(const char* name, std::vector<engine::Ref<engine::Transform>>& list);
  // A decision table's roll, 0 to 99.
  int DecisionRoll() const;
  // The label of the bot's action once it has finished and a decision is due; nothing before.
  static std::optional<ActionEnum> FinishedAction(const engine::Ref<Npc>& npc);
  // The gun decision table over this manager's avoid points and draws.
  GunDecisions GunTable(float movePointProbability, float moveProbability,
                        float throwGrenadesProbability) const;
  // A view of one of this manager's lists that reads empty once the manager is gone.
  LiveTransformList LiveList(const std::vector<engine::Ref<engine::Transform>>& list) {
    return LiveTransformList(shared_from_this(), list);
  }

 private:
  bool m_IsWin = false;
  // The test bots' enemy list: it must outlive them.
  std::vector<engine::Ref<engine::Transform>> testMapEnemies_;
  Draw decisionDraw_;
};
