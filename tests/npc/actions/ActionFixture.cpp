/*
 * Gives action tests control over an NPC's current action, its animator and its blackboard, and
 * counts the bullets in the scene. RunUntilFinished joins the hand-stepped and the frame-driven
 * way: it executes the action, checks it, then lets a frame pass.
 */
#include "ActionFixture.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "npc/Bullet.h"
#include "npc/GameDataType.h"

void ActionFixture::SetUp() {
  NpcFixture::SetUp();
  // A frame of game time, so that hand-stepped actions count 1/60 s per step.
  Step();
}

void ActionFixture::LoadArena() {
  engine::SceneManager::LoadScene("TestArena");
  Step();
  ASSERT_TRUE(engine::NavMesh::isBuilt());
}

void ActionFixture::Upper(Npc& npc, std::string_view state, float normalizedTime) {
  npc.m_Animator->Play(state, 1, normalizedTime);
}

float ActionFixture::RunUntilFinished(Npc& npc, float limitSeconds) {
  float elapsed = 0.0f;
  while (elapsed < limitSeconds) {
    Execute(npc);
    // Checked before the frame, so an action that finishes in its first Execute returns 0. This is
    // why the limit is reported as a negative value.
    if (npc.GetActionManager().CurAction()->IsFinished()) return elapsed;
    Step();
    elapsed += engine::Time::deltaTime();
  }
  return -1.0f;
}

int ActionFixture::BulletCount() const {
  return static_cast<int>(engine::FindObjectsOfType<Bullet>().size());
}

// At least one bullet has to exist, as back() on an empty list is undefined; check BulletCount()
// first.
Bullet& ActionFixture::LastBullet() const {
  auto bullets = engine::FindObjectsOfType<Bullet>();
  return *bullets.back();
}

void ActionFixture::SetBlackboard(Npc& npc, GameDataType key, engine::Payload value) {
  (*npc.GameData())[std::string(GameDataKey(key))] = std::move(value);
}

bool ActionFixture::HasKey(Npc& npc, GameDataType key) const {
  return npc.GameData()->contains(GameDataKey(key));
}
