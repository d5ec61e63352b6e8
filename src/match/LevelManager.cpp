/*
 * Drives the GameManager singleton; Update relies on the pointer that Awake stores first.
 */
#include "match/LevelManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "match/GameManager.h"

ENGINE_COMPONENT(LevelManager)

void LevelManager::Awake() {
  gameManager = &GameManager::Instance();
  gameManager->Init();
}

void LevelManager::Update() { gameManager->Update(); }
