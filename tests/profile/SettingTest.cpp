/*
 * Checks how the settings travel between memory and the key store. Tests put values in the store
 * or call the proxy's setters, then use Reset() so that the next access loads from the store
 * again. ExpectDefaults compares both sides, since a default has to be written back as well as
 * held in memory.
 */
#include <gtest/gtest.h>

#include "profile/SettingProxy.h"
#include "support/GameTest.h"

using QM01::SettingModel;
using QM01::SettingProxy;

class SettingTest : public GameTest {
 protected:
  // Asks for the instance on each call, so a check after Reset() sees the newly loaded settings.
  SettingModel& Setting() { return SettingProxy::Instance().Setting(); }

  void ExpectDefaults() {
    EXPECT_FLOAT_EQ(Setting().Sensitivity(), 0.18f);
    EXPECT_FLOAT_EQ(Setting().SniperSensitivity(), 0.3f);
    EXPECT_FLOAT_EQ(Setting().SoundEffect(), 1.0f);
    EXPECT_FLOAT_EQ(Setting().Music(), 1.0f);
    EXPECT_TRUE(Setting().AutomaticLocking());
    EXPECT_FALSE(Setting().AutoShot());
    // The fallback -1 matches no default, so a key that was never written fails here.
    EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_Sensitivity", -1), 0.18f);
    EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_SniperSensitivity", -1), 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_SoundEffect", -1), 1.0f);
    EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_Music", -1), 1.0f);
    EXPECT_EQ(store().GetInt("SettingModel_AutomaticLocking", -1), 1);
    EXPECT_EQ(store().GetInt("SettingModel_AutoShot", -1), 0);
  }
};

TEST_F(SettingTest, AFreshStoreLoadsTheDefaultsAndWritesAllSixKeys) { ExpectDefaults(); }

TEST_F(SettingTest, StoredSwitchesAreTrueForAnythingButZero) {
  for (int stored : {0, 1, 2, -1}) {
    store().SetInt("SettingModel_AutoShot", stored);
    store().SetInt("SettingModel_AutomaticLocking", stored);
    SettingProxy::Reset();
    EXPECT_EQ(Setting().AutoShot(), stored != 0) << stored;
    EXPECT_EQ(Setting().AutomaticLocking(), stored != 0) << stored;
    // The getters above have already caused the load that rewrites the key, so a stored 2 is now
    // 1.
    EXPECT_EQ(store().GetInt("SettingModel_AutoShot", -9), stored != 0 ? 1 : 0)
        << "loading writes the value back as 1 or 0";
  }
}

TEST_F(SettingTest, SettersWriteUncheckedValuesAndResetRestoresEveryDefault) {
  auto& proxy = SettingProxy::Instance();
  proxy.ModifySensitivity(0.9f);
  proxy.SetSniperSensitivity(0.7f);
  proxy.SetSoundEffect(0.2f);
  // 1.5 has to come back as 1.5, which rules out clamping to 1.
  proxy.SetMusic(1.5f);
  proxy.ModifyAutomaticLocking(false);
  proxy.SetAutoShot(true);
  EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_Music", -1), 1.5f);
  EXPECT_EQ(store().GetInt("SettingModel_AutoShot", -1), 1);
  SettingProxy::Reset();
  EXPECT_FLOAT_EQ(Setting().Sensitivity(), 0.9f) << "read back in a later run";
  EXPECT_FALSE(Setting().AutomaticLocking());

  SettingProxy::Instance().ReSet();
  ExpectDefaults();
}
