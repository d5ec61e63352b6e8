/*
 * Checks that a tween moves a material's main texture offset along the expected times, holds its
 * last value when killed, and shares ownership of the material it moves. The fixture supplies one
 * material with known offsets and a fixed frame time, and each test steps frames and reads the
 * offset back. Kills go through global lookups, by id or by target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineError.h"
#include "engine/render/Material.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Frames of 1/8 s land exactly on the times the timelines use.
class MaterialTween : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Runtime::SetFrameTime(0.125f);
    material->SetMainTextureOffset({-0.09f, -0.03f});
    // A second texture with its own offset shows later that the tween leaves it alone.
    material->SetTextureOffset("_DetailTex", {0.5f, 0.5f});
  }

  void ExpectOffset(Vector2 expected) const {
    EXPECT_NEAR(material->mainTextureOffset().x, expected.x, 1e-5f);
    EXPECT_NEAR(material->mainTextureOffset().y, expected.y, 1e-5f);
  }

  std::shared_ptr<Material> material = std::make_shared<Material>();
};

TEST_F(MaterialTween, ScrollsTheMainTextureBackAndForthUntilKilled) {
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::Offset(material, {0.09f, 0.03f}, 1.0f)->SetEase(Ease::Linear))
      .AppendInterval(0.5f);
  seq->SetLoops(-1, LoopType::Yoyo).SetId("MenuBackground");
  Step(4);
  ExpectOffset({0.0f, 0.0f});
  Step(4);
  ExpectOffset({0.09f, 0.03f});
  Step(8);  // the pause, then the pause again on the way back
  ExpectOffset({0.09f, 0.03f});
  Step(4);
  ExpectOffset({0.0f, 0.0f});
  Step(4);
  ExpectOffset({-0.09f, -0.03f});
  EXPECT_EQ(material->GetTextureOffset("_DetailTex"), Vector2(0.5f, 0.5f));
  EXPECT_EQ(material->mainTextureScale(), Vector2::one());

  // Two frames into the third loop, x is -0.09 + 0.18 * 0.25 = -0.045. The kill neither rewinds
  // nor completes, so four more frames change nothing.
  Step(2);
  EXPECT_EQ(Tweens::Kill("MenuBackground"), 1);
  Step(4);
  ExpectOffset({-0.045f, -0.015f});
}

TEST_F(MaterialTween, KeepsItsMaterialAliveAndIsKilledByIt) {
  // The raw pointer serves only as a lookup key once the test has given up its own reference.
  const Material* key = material.get();
  std::weak_ptr<Material> watch = material;
  Tweens::Offset(material, {1.0f, 1.0f}, 1.0f)->SetEase(Ease::Linear);
  material.reset();  // the tween is the last owner now
  Step(2);
  ASSERT_FALSE(watch.expired());
  EXPECT_NEAR(watch.lock()->mainTextureOffset().x, -0.09f + 1.09f * 0.25f, 1e-5f);
  EXPECT_EQ(Tweens::KillTarget(key), 1);
  Step();
  EXPECT_TRUE(watch.expired());
}

TEST_F(MaterialTween, NeedsAMaterial) {
  EXPECT_THROW(Tweens::Offset(nullptr, {1.0f, 1.0f}, 1.0f), EngineError);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
