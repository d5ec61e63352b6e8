/*
 * Drives audio sources against a silent backend that records each start and keeps the state of its
 * voices, so playback can be checked without sound. Tests change a source, step whole frames, then
 * compare what the source reports with what the backend holds. Plays and stops show at once,
 * whereas clip time, changed fields and the listener move on only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

namespace {

// Frames of 1/8 s and clips of whole seconds keep every clip time exact.
constexpr float kFrame = 0.125f;

// Eight samples make one second, so a frame of 1/8 s advances a clip by exactly one sample at
// pitch 1. The samples are all zero, since only timing matters here.
std::shared_ptr<AudioClip> ClipOfSeconds(const char* name, int seconds) {
  return std::make_shared<AudioClip>(name, 1, 8, std::vector<std::int16_t>(8 * seconds));
}

// Gives each test a fresh backend and one source with a one-second clip, which lasts eight frames
// at normal pitch.
class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Runtime::SetFrameTime(kFrame);
    backend_ = std::make_shared<engine::SilentAudioBackend>();
    // The backend goes in before anything plays, because installing one stops whatever was playing
    // on the previous one.
    engine::AudioBackend::Install(backend_);
    object_ = engine::SceneObject::Create("Speaker");
    source_ = object_->AddComponent<AudioSource>();
    source_->clip = ClipOfSeconds("Music", 1);
  }

  engine::SilentAudioBackend& backend() { return *backend_; }
  AudioSource& source() { return *source_; }
  Ref<engine::SceneObject> object_;

 private:
  std::shared_ptr<engine::SilentAudioBackend> backend_;
  Ref<AudioSource> source_;
};

TEST_F(AudioSourceTest, PlayedClipRunsWithFrameTimeAndEndsAtItsLength) {
  source().Play();
  EXPECT_TRUE(source().isPlaying());
  EXPECT_FLOAT_EQ(source().time(), 0.0f);
  Step(3);
  EXPECT_FLOAT_EQ(source().time(), 3 * kFrame);
  // Seven frames reach 0.875 s, still inside the clip; the eighth reaches its full second, which
  // ends it and puts the time back to zero.
  Step(4);
  EXPECT_TRUE(source().isPlaying());
  EXPECT_FLOAT_EQ(source().time(), 7 * kFrame);
  Step(1);
  EXPECT_FALSE(source().isPlaying());
  EXPECT_FLOAT_EQ(source().time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPitchScalesTheClipTime) {
  source().loop = true;
  source().pitch = 2.0f;
  source().Play();
  Step(5);  // 5 frames x 0.125 s x 2 = 1.25 s into a 1 s clip
  EXPECT_TRUE(source().isPlaying());
  EXPECT_FLOAT_EQ(source().time(), 0.25f);
  // Pitch is picked up while the clip runs, and zero freezes the clip time without ending
  // playback.
  source().pitch = 0.0f;
  Step(2);
  EXPECT_FLOAT_EQ(source().time(), 0.25f);
}

TEST_F(AudioSourceTest, StopEndsEverythingAndPauseHoldsTheTime) {
  source().Play();
  Step(2);
  source().Pause();
  EXPECT_FALSE(source().isPlaying());
  EXPECT_TRUE(source().isPaused());
  // Ten frames outlast the eight-frame clip, so a pause that let time run on would be noticed.
  Step(10);
  EXPECT_FLOAT_EQ(source().time(), 2 * kFrame);
  source().UnPause();
  EXPECT_TRUE(source().isPlaying());
  Step(1);
  EXPECT_FLOAT_EQ(source().time(), 3 * kFrame);
  // The one-shot is started so that Stop has two voices to end; the alive count of zero covers
  // both.
  source().PlayOneShot(ClipOfSeconds("Shot", 1));
  source().Stop();
  EXPECT_FALSE(source().isPlaying());
  EXPECT_FLOAT_EQ(source().time(), 0.0f);
  EXPECT_EQ(backend().aliveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipFromTheStart) {
  source().Play();
  Step(3);
  source().Play();
  EXPECT_FLOAT_EQ(source().time(), 0.0f);
  // The restart replaces the first main voice instead of overlapping it, yet the record of starts
  // keeps both.
  EXPECT_EQ(backend().aliveVoiceCount(), 1);
  EXPECT_EQ(backend().plays().size(), 2u);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainClipAtTheScaledVolumeAndAreRecorded) {
  source().volume = 0.5f;
  source().spatialBlend = 1.0f;
  object_->transform().SetPosition({1, 2, 3});
  auto shot = ClipOfSeconds("Shot", 1);
  source().Play();
  // The one-shot scale multiplies the source volume: 0.5 * 0.4 = 0.2, and leaving it out counts as
  // 1, giving 0.5. The null clip is ignored, so only three starts are recorded.
  source().PlayOneShot(shot, 0.4f);
  source().PlayOneShot(shot);
  source().PlayOneShot(nullptr);
  const auto& plays = backend().plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_FALSE(plays[0].oneShot);
  EXPECT_EQ(plays[0].clip, source().clip);
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_EQ(plays[1].clip, shot);
  EXPECT_FLOAT_EQ(plays[1].settings.volume, 0.2f);
  EXPECT_FLOAT_EQ(plays[2].settings.volume, 0.5f);
  EXPECT_FLOAT_EQ(plays[1].settings.spatialBlend, 1.0f);
  EXPECT_EQ(plays[1].settings.position, engine::Vector3(1, 2, 3));

  source().Play();  // cuts the main clip only
  // The three voices are the new main clip and the two one-shots, which the restart leaves
  // running.
  EXPECT_EQ(backend().aliveVoiceCount(), 3);
}

TEST_F(AudioSourceTest, TheRecordOfStartsKeepsOnlyTheLatest) {
  const auto shot = ClipOfSeconds("Shot", 1);
  const std::size_t started = engine::SilentAudioBackend::kKeptPlays + 3;
  // The volume marks each start with its index. Indices 0, 1 and 2 drop out, so the oldest one
  // kept is index 3 with volume 1/4.
  for (std::size_t i = 0; i < started; ++i) source().PlayOneShot(shot, 1.0f / (i + 1));
  const auto& plays = backend().plays();
  ASSERT_EQ(plays.size(), engine::SilentAudioBackend::kKeptPlays);
  EXPECT_FLOAT_EQ(plays.front().settings.volume, 1.0f / 4) << "the three oldest are gone";
  EXPECT_FLOAT_EQ(plays.back().settings.volume, 1.0f / started);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingUntilItEnds) {
  source().PlayOneShot(ClipOfSeconds("Shot", 1));
  EXPECT_TRUE(source().isPlaying());
  EXPECT_FLOAT_EQ(source().time(), 0.0f);  // time belongs to the main clip
  Step(8);
  EXPECT_FALSE(source().isPlaying());
  EXPECT_EQ(backend().aliveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, FieldChangesReachTheBackendAtTheNextFrame) {
  source().Play();
  source().volume = 0.25f;
  object_->transform().SetPosition({4, 0, 0});
  Step(1);
  // Voice 1 is the first one started on this test's fresh backend, here the main clip.
  const auto* voice = backend().settingsOf(1);
  ASSERT_NE(voice, nullptr);
  EXPECT_FLOAT_EQ(voice->volume, 0.25f);
  EXPECT_EQ(voice->position, engine::Vector3(4, 0, 0));
}

// Switching the object off ends even a looping clip at once, with no frame stepped. The single
// recorded start is the one made before that; both later requests are refused and logged.
TEST_F(AudioSourceTest, SwitchedOffSourceRefusesToPlayAndStopsWhenSwitchedOff) {
  source().loop = true;
  source().Play();
  object_->SetActive(false);
  EXPECT_FALSE(source().isPlaying());
  source().Play();
  source().PlayOneShot(source().clip);
  EXPECT_EQ(backend().plays().size(), 1u);
  EXPECT_TRUE(log().Contains("cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceComesOn) {
  auto dormant = engine::SceneObject::Create("Jingle");
  // The object is off while its sources are set up, so the clip and the flag are in place before
  // it comes on. The first source never sets playOnAwake, which shows that it is on by default.
  dormant->SetActive(false);
  auto jingle = dormant->AddComponent<AudioSource>();
  jingle->clip = source().clip;
  auto silent = dormant->AddComponent<AudioSource>();
  silent->clip = source().clip;
  silent->playOnAwake = false;
  dormant->SetActive(true);
  EXPECT_TRUE(jingle->isPlaying());
  EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, SetTimeSeeksWithinTheClip) {
  source().Play();
  source().SetTime(0.5f);
  EXPECT_FLOAT_EQ(source().time(), 0.5f);
  // A time past the end is clamped to the clip length of 1 s; it does not wrap round.
  source().SetTime(5.0f);
  EXPECT_FLOAT_EQ(source().time(), 1.0f);
}

// With the time scale at zero, four frames still move both the audio clock and the clip by 4 *
// 0.125 = 0.5 s. The clock is compared with its starting value, as it need not begin at zero.
TEST_F(AudioSourceTest, AudioClockRunsOnRealTimeEvenWhenTheGameIsStopped) {
  const double start = engine::AudioSettings::dspTime();
  source().Play();
  engine::Time::SetTimeScale(0.0f);
  Step(4);
  EXPECT_DOUBLE_EQ(engine::AudioSettings::dspTime() - start, 4 * kFrame);
  EXPECT_FLOAT_EQ(source().time(), 4 * kFrame);
}

TEST_F(AudioSourceTest, FirstEnabledListenerGivesTheBackendItsEars) {
  Step(1);
  EXPECT_FALSE(backend().listener().present);
  auto ears = engine::SceneObject::Create("Ears");
  ears->transform().SetPosition({0, 5, 0});
  auto listener = ears->AddComponent<engine::AudioListener>();
  // The backend learns of the listener during a frame, so a step is needed after adding or
  // disabling one.
  Step(1);
  EXPECT_TRUE(backend().listener().present);
  EXPECT_EQ(backend().listener().position, engine::Vector3(0, 5, 0));
  listener->SetEnabled(false);
  Step(1);
  EXPECT_FALSE(backend().listener().present);
}

class AudioBackendSwap : public EngineTest {};

TEST_F(AudioBackendSwap, InstallingABackendStopsWhatPlayedOnTheOldOne) {
  auto object = engine::SceneObject::Create("Speaker");
  auto source = object->AddComponent<AudioSource>();
  source->clip = ClipOfSeconds("Music", 1);
  source->Play();
  auto fresh = std::make_shared<engine::SilentAudioBackend>();
  engine::AudioBackend::Install(fresh);
  // The source survives the swap: its old voice counts as ended, and the next Play goes to the new
  // backend.
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_EQ(fresh->plays().size(), 1u);
  EXPECT_EQ(&engine::AudioBackend::Current(), fresh.get());
}

}  // namespace
