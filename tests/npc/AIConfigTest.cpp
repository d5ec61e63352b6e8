/*
 * Checks that the shooting deviations kept per game mode act as a write-through cache over the
 * saved store. Each case joins a store key to its reader and writer, so one test body covers all
 * six modes. The first read fixes what the cache holds, which is why a value from an earlier run
 * must be in the store before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "npc/AIConfig.h"
#include "support/GameTest.h"

namespace {

struct DeviationCase {
  // The key is spelled out here, so renaming it in the code would fail the test instead of losing
  // saved values.
  const char* key;
  std::function<float()> read;
  std::function<void(float)> write;
};

class SavedDeviation : public GameTest, public ::testing::WithParamInterface<DeviationCase> {};

TEST_P(SavedDeviation, DefaultsWithoutWritingThenWritesThroughAndReadsOnce) {
  const DeviationCase& c = GetParam();
  EXPECT_FLOAT_EQ(c.read(), 0.8f);
  // Reading the default of 0.8 must not save it.
  EXPECT_FALSE(store().HasKey(c.key));

  c.write(1.25f);
  EXPECT_FLOAT_EQ(store().GetFloat(c.key), 1.25f);
  // The cache answers from now on; the store is not read again.
  store().SetFloat(c.key, 3.0f);
  // The cached 1.25 wins over the 3.0 put straight into the store.
  EXPECT_FLOAT_EQ(c.read(), 1.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SavedDeviation,
    ::testing::Values(DeviationCase{"PvpShootDeviation", AIConfig::PvpShootDeviation,
                                    AIConfig::SetPvpShootDeviation},
                      DeviationCase{"KnifeShootDeviation", AIConfig::KnifeShootDeviation,
                                    AIConfig::SetKnifeShootDeviation},
                      DeviationCase{"SnipeShootDeviation", AIConfig::SnipeShootDeviation,
                                    AIConfig::SetSnipeShootDeviation},
                      DeviationCase{"SoloShootDeviation", AIConfig::SoloShootDeviation,
                                    AIConfig::SetSoloShootDeviation},
                      DeviationCase{"AnnihilateShootDeviation", AIConfig::AnnihilateShootDeviation,
                                    AIConfig::SetAnnihilateShootDeviation},
                      DeviationCase{"ZombieShootDeviation", AIConfig::ZombieShootDeviation,
                                    AIConfig::SetZombieShootDeviation}));

class AIConfigLive : public GameTest {};

TEST_F(AIConfigLive, SavedValueFromAnEarlierRunIsRead) {
  // This works only while nothing has read the value yet; a cached 0.8 would hide the 0.5.
  store().SetFloat("PvpShootDeviation", 0.5f);
  EXPECT_FLOAT_EQ(AIConfig::PvpShootDeviation(), 0.5f);
}

TEST_F(AIConfigLive, LiveDivisorStartsAtZero) {
  // Both are read before this test assigns anything, so they are the starting values.
  EXPECT_FLOAT_EQ(AIConfig::ShootDeviation(), 0.0f);
  EXPECT_FLOAT_EQ(AIConfig::MoveSpeed(), 3.5f);
}

}  // namespace
