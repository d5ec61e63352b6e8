/*
 * Keeps the score of a PVE level and its single revive offer. Start must run before kills are
 * recorded, since KillRecord ends the match through manager_. The player's first death only stores
 * an action and a delay; TickDelay, called each frame, later opens the panel, and the panel's
 * callback leads to Answer. That callback can come after the match is gone, so it checks a weak
 * reference to the manager before it touches this object.
 */
#include "match/PveRules.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/ViewDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "match/GameAudioControl.h"
#include "match/MatchViewEvents.h"
#include "match/NpcManager.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "profile/PVEInfoModel.h"
#include "profile/Saturating.h"

using engine::Ref;
using engine::Transform;

namespace {

// Spawn points this close to the player are skipped, and points this close to a bot reset the
// candidates (squared distances).
constexpr float kPlayerClearSqr = 4.0f;
constexpr float kBotClearSqr = 1.0f;

}  // namespace

std::vector<Ref<Transform>> PveRules::SpawnCandidates(const std::vector<Ref<Transform>>& points,
                                                      const std::vector<Ref<Npc>>& npcs,
                                                      engine::Vector3 player) {
  std::vector<Ref<Transform>> candidates;
  for (const Ref<Transform>& point : points) {
    // A point exactly 2 units away is skipped too, as the squared distance of 4 passes the test.
    // Skipped points never reach the bot check, so they cannot reset the candidates.
    if (!point || (point->position() - player).sqrMagnitude() <= kPlayerClearSqr) continue;
    bool taken = false;
    for (const Ref<Npc>& npc : npcs) {
      if (npc && (npc->transform().position() - point->position()).sqrMagnitude() < kBotClearSqr)
        taken = true;
    }
    if (taken) {
      candidates.clear();
    } else {
      candidates.push_back(point);
    }
  }
  return candidates;
}

void PveRules::Start(NpcManager& manager, std::shared_ptr<QM01::PVEInfoModel> record) {
  manager_ = &manager;
  // Needs a manager already held by a shared_ptr; otherwise this reference is empty and the
  // panel's answer is ignored.
  owner_ = manager.weak_from_this();
  record_ = std::move(record);
  needKillNum_ = record_ ? record_->EnemyNum : 0;
}

void PveRules::SetKillNum(int value) {
  killNum_ = value;
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      MatchViewEvents::RefreshPveKillNum,
      engine::Payload(std::to_string(killNum_) + "/" + std::to_string(needKillNum_)));
}

void PveRules::KillRecord(const std::string& playerName, const std::string& killName,
                          const std::string& victimName, bool isHeadShoot) {
  if (killName == playerName) {
    SetKillNum(QM01::SaturatingAdd(killNum_, 1));
    if (record_) {
      record_->KillNumber = QM01::SaturatingAdd(record_->KillNumber, 1);
      if (isHeadShoot) record_->HeadKillNumber = QM01::SaturatingAdd(record_->HeadKillNumber, 1);
    }
    // The IsGameOver test keeps kills made after the end from ending the match a second time,
    // though they are still counted.
    if (killNum_ >= needKillNum_ && !manager_->IsGameOver) {
      manager_->GameOver(true);
      GameAudioControl::PlaySound("ctwin", 1.0f);
    }
    return;
  }
  if (victimName != playerName || manager_->IsGameOver) return;
  if (isPlayerRevive_) {
    GameAudioControl::PlaySound("terwin", 1.0f);
    manager_->GameOver(false);
    return;
  }
  // Set when the offer is scheduled, not when it is accepted, so a second death always loses.
  isPlayerRevive_ = true;
  delayAction_ = [this] { OpenRevivePanel(); };
  delayTime_ = kReviveOfferDelay;
}

void PveRules::TickDelay(float deltaTime) {
  if (delayTime_ > 0.0f) {
    // The call that uses up the delay does not run the action; the next one does. With 2.0 and
    // steps of 0.5, four calls count down and the fifth acts.
    delayTime_ -= deltaTime;
    return;
  }
  if (!delayAction_) return;
  // Emptied before it runs, so the action runs once and may itself store a new one without losing
  // it.
  const std::function<void()> action = std::exchange(delayAction_, nullptr);
  action();
}

void PveRules::OpenRevivePanel() {
  engine::Time::SetTimeScale(0.0f);
  // Copied into the callback because owner_ could not be read once these rules are destroyed. The
  // time scale is restored before the check, so a stale answer still unfreezes the game.
  const std::weak_ptr<NpcManager> owner = owner_;
  auto data = OfferData::Create(engine::Payload(), [this, owner](bool continues) {
    engine::Time::SetTimeScale(1.0f);
    // The offer may outlive the match it was made in.
    if (!owner.expired()) Answer(continues);
  });
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
      kOpenResurrectionGamePanel,
      engine::Payload(std::shared_ptr<engine::PanelData>(std::move(data))));
}

void PveRules::Answer(bool continues) {
  // The match may have ended while the panel was open, and a late answer must not revive the
  // player or end it twice.
  if (manager_->IsGameOver) return;
  if (continues) {
    if (FPSPlayer::Instance)
      FPSPlayer::Instance->Revive(Ref<Transform>(FPSPlayer::Instance->transform()));
    manager_->ForgetTargets();
    return;
  }
  GameAudioControl::PlaySound("terwin", 1.0f);
  manager_->GameOver(false);
}
