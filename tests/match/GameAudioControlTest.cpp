/*
 * Checks how GameAudioControl plays named sounds and music and keeps volumes in step with the
 * settings. The fixture writes short silent WAV files into a temporary resource folder, wakes a
 * control there, and reads what was played from the log of the silent audio backend. Settings
 * reach the sources on the next frame, so a test steps once between changing a setting and
 * checking a volume. The last test loads the real menu scene instead of using that fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "match/GameAudioControl.h"
#include "profile/SettingProxy.h"
#include "support/GameTest.h"

namespace {

using engine::AudioSource;
using engine::Ref;
using engine::SceneObject;

// Half a second of silence, 16-bit mono.
void WriteWav(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const std::uint32_t rate = 8000;
  // A sample takes 2 bytes, so 8000 samples a second need 16000 bytes, and 8000 bytes last half a
  // second.
  const std::uint32_t bytes = rate;
  std::ofstream out(file, std::ios::binary);
  // The numbers are written just as they lie in memory, which matches the WAV format on a
  // little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, hence 36 plus the
  // data.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  const std::vector<char> silence(bytes, 0);
  out.write(silence.data(), bytes);
}

class GameAudio : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::ResourceFolder::SetRoot(tempDir());
    for (const char* name : {"btn", "headshoot", "BGM", "Weapon/AK"}) {
      WriteWav(tempDir() / "Audio" / "Game" / (std::string(name) + ".wav"));
    }
    // Created dormant so that the source can be assigned before the control wakes and registers
    // it. playOnAwake is off to keep the play log empty at the start of each test.
    auto object = SceneObject::CreateDormant("GameAudioControl");
    Ref<AudioSource> sound = object->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    control = object->AddComponent<GameAudioControl>();
    control->m_AudioSource = sound;
    object->Wake();
  }

  const std::deque<engine::PlayRecord>& plays() {
    // The cast to a reference throws if another backend is active, so a wrong setup cannot pass as
    // silence.
    return dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend()).plays();
  }

  int PlaysOf(const std::string& clipName) {
    int count = 0;
    for (const auto& play : plays()) count += play.clip && play.clip->name() == clipName;
    return count;
  }

  QM01::SettingModel& settings() { return QM01::SettingProxy::Instance().Setting(); }

  Ref<GameAudioControl> control;
};

TEST_F(GameAudio, ANameRestartsOnlyAfterTheRepeatGuard) {
  engine::Runtime::SetFrameTime(0.05f);
  GameAudioControl::PlaySound("btn", 1.0f);
  GameAudioControl::PlaySound("btn", 1.0f);
  GameAudioControl::PlaySound("headshoot", 1.0f);
  EXPECT_EQ(PlaysOf("btn"), 1);
  EXPECT_EQ(PlaysOf("headshoot"), 1);
  // The guard is kept per name and counts from the last sound that really played. The refused
  // request at 0.10 s does not restart it, or the one at 0.15 s would be refused too.
  Step(2);  // 0.10 s
  GameAudioControl::PlaySound("btn", 1.0f);
  EXPECT_EQ(PlaysOf("btn"), 1);
  Step(1);  // 0.15 s since the first
  GameAudioControl::PlaySound("btn", 1.0f);
  EXPECT_EQ(PlaysOf("btn"), 2);
}

TEST_F(GameAudio, AtTimeScaleZeroANamePlaysOnce) {
  engine::Time::SetTimeScale(0.0f);
  GameAudioControl::PlaySound("btn", 1.0f);
  // The guard runs on scaled time, which stands still here, so even 60 frames do not let the name
  // play again.
  Step(60);
  GameAudioControl::PlaySound("btn", 1.0f);
  EXPECT_EQ(PlaysOf("btn"), 1);
}

TEST_F(GameAudio, PlaysTheClipAtTheVolumeScaleOnTopOfTheSource) {
  settings().SetSoundEffect(0.5f);
  Step();
  GameAudioControl::PlaySound("Weapon/AK", 0.4f);
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_TRUE(plays()[0].oneShot);
  // The source's volume of 0.5, taken from the setting, times the scale of 0.4 gives 0.2.
  EXPECT_FLOAT_EQ(plays()[0].settings.volume, 0.2f);
}

TEST_F(GameAudio, ClipsAreLoadedOnceAndAMissingOneStaysMissing) {
  const auto first = GameAudioControl::GetSound("btn");
  ASSERT_TRUE(first);
  EXPECT_EQ(GameAudioControl::GetSound("btn"), first);
  EXPECT_FALSE(GameAudioControl::GetSound("ctwin"));
  WriteWav(tempDir() / "Audio" / "Game" / "ctwin.wav");
  // The file now exists and the resource cache is empty, so only the control's own memory of the
  // miss can still return nothing. The null clip passed on below must be ignored as well.
  engine::ResourceFolder::ClearCache();
  EXPECT_FALSE(GameAudioControl::GetSound("ctwin"));
  GameAudioControl::PlaySound("ctwin", 1.0f);
  GameAudioControl::PlaySound(GameAudioControl::GetSound("ctwin"), 1.0f);
  EXPECT_TRUE(plays().empty());
}

TEST_F(GameAudio, RegisteredSourcesFollowTheSoundEffectSetting) {
  Ref<AudioSource> gun = SceneObject::Create("Gun")->AddComponent<AudioSource>();
  Ref<AudioSource> npc = SceneObject::Create("Npc")->AddComponent<AudioSource>();
  gun->volume = 0.3f;
  GameAudioControl::AddToAudioList(gun);
  // Registering a source sets it to the current effect volume, replacing the 0.3 it came with.
  EXPECT_FLOAT_EQ(gun->volume, 1.0f);
  gun->volume = 0.7f;
  GameAudioControl::AddToAudioList(gun);
  EXPECT_FLOAT_EQ(gun->volume, 0.7f) << "a listed source is left alone";
  GameAudioControl::AddToAudioList(npc);
  engine::Destroy(Ref<SceneObject>(npc->gameObject()));
  Step();
  settings().SetSoundEffect(0.25f);
  // A changed setting is not applied at once. The frame before it also left the 0.7 alone, so
  // volumes are written on a change and not on every frame.
  EXPECT_FLOAT_EQ(gun->volume, 0.7f);
  Step();
  EXPECT_FLOAT_EQ(gun->volume, 0.25f);
  EXPECT_FLOAT_EQ(control->m_AudioSource->volume, 0.25f);
  // What remains is the control's own source and the gun's.
  EXPECT_EQ(control->m_AudioSourceList.size(), 2u) << "the destroyed source is dropped";
}

TEST_F(GameAudio, MusicFollowsTheMusicSettingNotTheSoundEffects) {
  GameAudioControl::PlayMusic("BGM");
  ASSERT_TRUE(control->m_MusicSource);
  EXPECT_NE(control->m_MusicSource, control->m_AudioSource);
  EXPECT_TRUE(control->m_MusicSource->isPlaying());
  EXPECT_TRUE(control->m_MusicSource->loop);
  settings().SetSoundEffect(0.0f);
  Step();
  EXPECT_FLOAT_EQ(control->m_MusicSource->volume, 1.0f);
  EXPECT_FLOAT_EQ(control->m_AudioSource->volume, 0.0f);
  settings().SetMusic(0.4f);
  Step();
  EXPECT_FLOAT_EQ(control->m_MusicSource->volume, 0.4f);
  GameAudioControl::StopMusic();
  EXPECT_FALSE(control->m_MusicSource->isPlaying());
}

TEST_F(GameAudio, ALaterCopyHandsOverItsSourceAndGoes) {
  auto object = SceneObject::CreateDormant("Copy");
  Ref<AudioSource> sound = object->AddComponent<AudioSource>();
  Ref<GameAudioControl> copy = object->AddComponent<GameAudioControl>();
  copy->m_AudioSource = sound;
  object->Wake();
  EXPECT_EQ(GameAudioControl::Instance(), control);
  // The copy's source joins the list beside the first control's own. It drops out again when the
  // next volume change goes through the list after the copy has been destroyed.
  EXPECT_EQ(control->m_AudioSourceList.size(), 2u);
  Step();
  EXPECT_FALSE(copy);
  settings().SetSoundEffect(0.5f);
  Step();
  EXPECT_EQ(control->m_AudioSourceList.size(), 1u);
}

class MenuScene : public GameTest {};

TEST_F(MenuScene, CarriesTheMatchAudioSoMusicPlaysBeforeAnyMatch) {
  engine::SceneManager::LoadScene("UIScene");
  Step();
  const Ref<GameAudioControl> control = GameAudioControl::Instance();
  ASSERT_TRUE(control);
  EXPECT_EQ(control->gameObject().name, "GameAudioControl");
  ASSERT_TRUE(control->m_AudioSource);
  ASSERT_TRUE(control->m_MusicSource);
  EXPECT_NE(control->m_AudioSource, control->m_MusicSource);
  EXPECT_TRUE(control->m_MusicSource->loop);
  // Only the effects source is listed. The music source stays out, so the sound effect setting
  // does not touch it.
  EXPECT_EQ(control->m_AudioSourceList.size(), 1u);
  // A second load brings the scene's own control again, and the one already running has to remain
  // the instance.
  engine::SceneManager::LoadScene("UIScene");
  Step(2);
  EXPECT_EQ(GameAudioControl::Instance(), control) << "kept across scene loads";
}

}  // namespace
