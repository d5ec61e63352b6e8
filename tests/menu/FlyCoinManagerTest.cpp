/*
 * Tests of the coin fly, in which particles travel to an icon while a counter climbs from the old
 * balance to the new one. The fixture puts icon and text on the interface root, Configured() makes
 * the manager from its template, and the tests call FlyCoin() and advance frames with Step().
 * Results are read from the text, the live particles and the particle object's active state. The
 * last test covers CreateMultCoin(), a burst of scene objects instead of particles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/FlyCoinManager.h"
#include "menu/MulitCoinIcon.h"
#include "support/GameTest.h"

namespace {

using engine::Particle;
using engine::Ref;
using engine::Vector3;
using QM01::FlyCoinManager;

// A coin icon and its counter on the interface root, and the configured coin fly.
class FlyCoin : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Transform& root = engine::PanelManager::root()->transform();
    icon = engine::SceneObject::Create("CoinImg");
    icon->AddComponent<engine::RectTransform>();
    icon->transform().SetParent(Ref<engine::Transform>(root), false);
    icon->transform().SetPosition({900, 500, 0});
    Ref<engine::SceneObject> label = engine::SceneObject::Create("CoinCntText");
    label->AddComponent<engine::RectTransform>();
    label->transform().SetParent(Ref<engine::Transform>(root), false);
    text = label->AddComponent<engine::Text>();
    text->SetText("old");
  }

  // Goes through the template to get a manager with its particle system; the on-demand test leaves
  // this call out to get one without the fly.
  Ref<FlyCoinManager> Configured() {
    const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>("Menu/FlyCoinManager");
    EXPECT_TRUE(made);
    engine::Instantiate(*made, Ref<engine::Transform>(engine::PanelManager::root()->transform()));
    return FlyCoinManager::Instance();
  }

  // The buffer is sized to maxParticles before GetParticles() fills it, then cut to the number
  // returned. The result is a copy, so changes to it need SetParticles() to reach the system.
  std::vector<Particle> Live(const engine::ParticleSystem& system) {
    std::vector<Particle> buffer(static_cast<std::size_t>(system.maxParticles));
    buffer.resize(static_cast<std::size_t>(system.GetParticles(buffer)));
    return buffer;
  }

  // std::stoi throws on the initial "old", so call this after FlyCoin() has written a number.
  int Count() const { return std::stoi(text->text); }

  Ref<engine::SceneObject> icon;
  Ref<engine::Text> text;
};

TEST_F(FlyCoin, TheCounterClimbsByTwoPerArrivalAndEndsOnTheNewBalance) {
  const Ref<FlyCoinManager> fly = Configured();
  ASSERT_TRUE(fly && fly->CoinParticle);
  fly->FlyCoin(text, icon->transform(), 500, 1200);
  EXPECT_EQ(text->text, "500");
  std::vector<int> counts{500};
  for (int frame = 0; frame < 600 && fly->CoinParticle->gameObject().activeSelf(); ++frame) {
    Step();
    if (Count() != counts.back()) counts.push_back(Count());
  }
  ASSERT_GE(counts.size(), 3u);
  // The last jump is left out: it goes from the last step of two straight to 500 + 1200 = 1700,
  // however much is left.
  for (std::size_t i = 1; i + 1 < counts.size(); ++i) EXPECT_EQ(counts[i] - counts[i - 1], 2);
  EXPECT_EQ(counts.back(), 1700);
  EXPECT_FALSE(fly->CoinParticle->gameObject().activeSelf());
  EXPECT_EQ(icon->transform().localScale(), Vector3::one());
  EXPECT_TRUE(fly->CheckIsFlayCoin());  // still true once the fly has ended
}

// Three coins at one, two and four units from the icon in different directions: when the
// nearest arrives and the live list closes up, the others go on along their own lines.
TEST_F(FlyCoin, EachCoinKeepsItsOwnPathWhileTheListClosesUp) {
  const Ref<FlyCoinManager> fly = Configured();
  engine::ParticleSystem& system = *fly->CoinParticle;
  // Without a burst the three coins emitted below are alone in the system, so placed[0] to
  // placed[2] are exactly those.
  system.burstCount = 0;
  system.startSize = 20;
  system.triggerRadiusScale = 1;
  fly->FlyCoin(text, icon->transform(), 0, 30);
  system.Emit(3);
  std::vector<Particle> placed = Live(system);
  const Vector3 at[] = {{800, 500, 0}, {900, 300, 0}, {620, 780, 0}};
  std::map<std::uint32_t, Vector3> start;
  for (std::size_t i = 0; i < 3; ++i) {
    placed[i].position = at[i];
    placed[i].velocity = Vector3::zero();
    start[placed[i].id] = at[i];
  }
  system.SetParticles(placed, 3);
  const Vector3 target = icon->transform().position();
  int fewest = 3;
  bool sawCompaction = false;
  for (int frame = 0; frame < 400 && system.particleCount() > 0; ++frame) {
    Step();
    const std::vector<Particle> live = Live(system);
    if (static_cast<int>(live.size()) < fewest) {
      fewest = static_cast<int>(live.size());
      // placed[0] is the nearest coin, 100 from the icon against 200 and about 396. Another id in
      // front means that the list has closed up, the case this test depends on.
      sawCompaction = sawCompaction || (!live.empty() && live.front().id != placed[0].id);
    }
    for (const Particle& p : live) {
      const Vector3 from = start.at(p.id);
      const Vector3 way = target - from;
      // The cross product of way and gone equals the length of way times the coin's distance from
      // its line, so the tolerance allows half a unit off the line. For the coin at (800, 500),
      // way is (100, 0), the tolerance is 50 and gone.y may reach 0.5.
      const Vector3 gone = p.position - from;
      // On its own line from its start to the icon.
      EXPECT_NEAR(way.x * gone.y - way.y * gone.x, 0.0f, 0.5f * way.magnitude())
          << "coin " << p.id << " left its path at frame " << frame;
    }
  }
  EXPECT_TRUE(sawCompaction);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_EQ(text->text, "30");
}

// Arriving coins move the counter, so with none it stays on the 500 written at the start and does
// not jump to 1700, yet the particle object still goes inactive.
TEST_F(FlyCoin, WithoutParticlesTheCounterKeepsTheOldCount) {
  const Ref<FlyCoinManager> fly = Configured();
  fly->CoinParticle->burstCount = 0;
  fly->FlyCoin(text, icon->transform(), 500, 1200);
  Step(30);
  EXPECT_EQ(text->text, "500");
  EXPECT_FALSE(fly->CoinParticle->gameObject().activeSelf());
  EXPECT_TRUE(fly->CheckIsFlayCoin());
}

TEST_F(FlyCoin, AHiddenIconOrAStopEndsTheFlyAndTheCounterKeepsItsValue) {
  const Ref<FlyCoinManager> fly = Configured();
  fly->FlyCoin(text, icon->transform(), 500, 1200);
  Step(40);
  icon->SetActive(false);
  Step();
  const std::string kept = text->text;
  Step(120);
  EXPECT_EQ(text->text, kept);
  EXPECT_FALSE(fly->CoinParticle->gameObject().activeSelf());

  icon->SetActive(true);
  fly->FlyCoin(text, icon->transform(), 10, 100);
  Step(40);
  // The stop takes effect without a frame: the text is read right after it and must hold for 120
  // more. It must not be 110, the sum of 10 and 100, because a stop does not jump to the new
  // balance.
  fly->StopFlyCoin();
  const std::string stopped = text->text;
  Step(120);
  EXPECT_EQ(text->text, stopped);
  EXPECT_NE(stopped, "110");
  EXPECT_FALSE(fly->CoinParticle->gameObject().activeSelf());
}

TEST_F(FlyCoin, AManagerMadeOnDemandShowsTheNewBalanceAtOnce) {
  const Ref<FlyCoinManager> fly = FlyCoinManager::Instance();
  ASSERT_TRUE(fly);
  EXPECT_EQ(fly->gameObject().name, "FlyCoinManager");
  // False here, but true in the configured tests even after a fly has ended, so it does not mean
  // that coins are in the air.
  EXPECT_FALSE(fly->CheckIsFlayCoin());
  fly->FlyCoin(text, icon->transform(), 40, 60);
  EXPECT_EQ(text->text, "100");
}

TEST_F(FlyCoin, ASecondManagerRemovesItself) {
  const Ref<FlyCoinManager> first = Configured();
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>("Menu/FlyCoinManager");
  const Ref<engine::SceneObject> second = engine::Instantiate(*made);
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(FlyCoinManager::Instance() == first);
}

TEST_F(FlyCoin, ABurstOfCoinPicturesFliesIntoItsTargetAndFades) {
  const Ref<engine::SceneObject> burst = engine::SceneObject::CreateDormant("CoinBurst");
  burst->AddComponent<engine::RectTransform>();
  burst->transform().SetParent(engine::PanelManager::root()->transform(), false);
  burst->transform().SetPosition({300, 300, 0});
  const Ref<QM01::MulitCoinIcon> coins = burst->AddComponent<QM01::MulitCoinIcon>();
  coins->TragetUITransform = icon->transform();
  burst->Wake();
  ASSERT_TRUE(coins->CoinPref);
  coins->CreateMultCoin(6);
  EXPECT_EQ(burst->transform().childCount(), 6);
  Step(18);  // 0.3 s: scattered around the burst, none there yet
  for (int i = 0; i < burst->transform().childCount(); ++i) {
    const Vector3 at = burst->transform().GetChild(i)->localPosition();
    EXPECT_LE(std::abs(at.x), 100.0f);
    EXPECT_LE(std::abs(at.y), 100.0f);
  }
  EXPECT_FALSE(coins->flag);
  // 48 frames in all, 0.8 s: the pictures are gone and flag has turned true.
  Step(30);
  EXPECT_TRUE(coins->flag);
  EXPECT_EQ(burst->transform().childCount(), 0);
}

}  // namespace
