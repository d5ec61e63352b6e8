/*
 * Checks the volumes at which sounds, voices and music start, using a backend that records each
 * play. Every test saves its volumes in SettingProxy, applies them with UpdateAudioSetting, plays
 * clips and then steps a frame before it reads the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/Lifetime.h"
#include "menu/AudioControl.h"
#include "menu/MenuTest.h"
#include "profile/SettingProxy.h"

namespace {

using QM01::AudioControl;

class MenuAudio : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    backend = std::make_shared<engine::SilentAudioBackend>();
    // Installed after the base set-up, so this backend is the one in use whatever the base put
    // there.
    engine::AudioSystem::Install(backend);
  }
  // The volume the named clip last started at; -1 when it never did.
  float LastVolume(const std::string& clip) const {
    float volume = -1.0f;
    for (const engine::PlayRecord& play : backend->plays()) {
      // The loop runs on after a match, so the latest start of the clip wins.
      if (play.clip && play.clip->name() == clip) volume = play.settings.volume;
    }
    return volume;
  }
  std::shared_ptr<engine::SilentAudioBackend> backend;
};

TEST_F(MenuAudio, WithSoundEffectsOffClicksAndVoicesAreSilentWhileTheMusicPlaysOn) {
  QM01::SettingProxy::Instance().SetSoundEffect(0.0f);
  QM01::SettingProxy::Instance().SetMusic(0.6f);
  AudioControl::Instance()->UpdateAudioSetting();
  AudioControl::PlayRSMusic("BGM");
  AudioControl::PlayRSSound("btn");
  AudioControl::PlayRSVoice("followme");
  Step();
  // Exactly 0 means the clip did start, silently; a clip that never started would read -1.
  EXPECT_EQ(LastVolume("btn"), 0.0f);
  EXPECT_EQ(LastVolume("followme"), 0.0f);
  EXPECT_FLOAT_EQ(LastVolume("BGM"), 0.6f);
}

TEST_F(MenuAudio, SoundsFollowTheSavedVolumeOnceApplied) {
  QM01::SettingProxy::Instance().SetSoundEffect(0.25f);
  AudioControl::Instance()->UpdateAudioSetting();
  AudioControl::PlayRSSound("btn");
  Step();
  EXPECT_FLOAT_EQ(LastVolume("btn"), 0.25f);
}

TEST_F(MenuAudio, UpdatingTheSettingBeforeAnyAudioObjectMakesOneAndKeepsItAcrossLoads) {
  // No AudioControl exists yet, so the one found below must come from the Instance call.
  ASSERT_FALSE(engine::FindObjectOfType<AudioControl>());
  QM01::SettingProxy::Instance().SetSoundEffect(0.5f);
  AudioControl::Instance()->UpdateAudioSetting();
  const engine::Ref<AudioControl> made = engine::FindObjectOfType<AudioControl>();
  ASSERT_TRUE(made);
  Step();
  EXPECT_TRUE(made->IsInit);
  AudioControl::PlayRSSound("btn");
  Step();
  EXPECT_FLOAT_EQ(LastVolume("btn"), 0.5f);
  EXPECT_EQ(AudioControl::Instance(), made);
}

}  // namespace
