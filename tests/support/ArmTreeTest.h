#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

// A root with an arm and a hand below it: the smallest tree where a kept search can miss a change
// one or two levels away.
class ArmTreeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::SceneObject::Create("root");
    arm = engine::SceneObject::Create("arm");
    hand = engine::SceneObject::Create("hand");
    arm->transform().SetParent(root->transform(), false);
    hand->transform().SetParent(arm->transform(), false);
  }

  engine::Ref<engine::SceneObject> root, arm, hand;
};
