/*
 * Unboxes the declared result and ends the match with it.
 */
#include "match/GameOverSystem.h"

#include "match/GameManager.h"

void GameOverSystem::SystemHandler(const engine::Payload& payload) {
  GameManager::Instance().GameOver(engine::PayloadCast<bool>(payload));
}
