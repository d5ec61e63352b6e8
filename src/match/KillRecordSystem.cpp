/*
 * Unpacks a kill report from its untyped payload and passes it to the mode manager in charge at
 * that moment.
 */
#include "match/KillRecordSystem.h"

#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "match/GameManager.h"
#include "match/NpcManager.h"

void KillRecordSystem::SystemHandler(const engine::Payload& payload) {
  const auto items = engine::PayloadCast<std::vector<engine::Payload>>(payload);
  // Checked before the indexing below, which would otherwise read past the end; entries after the
  // third are ignored.
  if (items.size() < 3)
    throw engine::EngineError("a kill record needs killer, victim and headshot");
  const auto killName = engine::PayloadCast<std::string>(items[0]);
  const auto victimName = engine::PayloadCast<std::string>(items[1]);
  const bool isHeadShoot = engine::PayloadCast<bool>(items[2]);
  // Kills reported between matches, before a mode manager exists, count for nobody.
  if (const auto& manager = GameManager::Instance().NpcManager()) {
    manager->KillRecord(killName, victimName, isHeadShoot);
  }
}
