/*
 * Plays generated and shipped clips through the mixer backend, partly by way of AudioSource
 * components and partly by calling the backend directly. Playback advances in real time, so the
 * tests let the clock run, usually stepping engine frames meanwhile, and check times against loose
 * bounds. The fixture gives each test a fresh backend, installed in AudioSystem before the
 * listener and the sources are created.
 */
#include "engine/window/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Clock = std::chrono::steady_clock;

// A mono square wave whose sign flips every 20 samples: at 22050 Hz a period of 40 samples is
// about 551 Hz. Tone(0.3f) holds 6615 samples.
std::shared_ptr<AudioClip> Tone(float seconds, int frequency = 22050) {
  std::vector<std::int16_t> data(static_cast<std::size_t>(seconds * frequency));
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = (i / 20) % 2 ? 8000 : -8000;
  return std::make_shared<AudioClip>("Tone", 1, frequency, std::move(data));
}

// Runs frames in real time until `done` or `limit` seconds; returns the seconds it took.
template <class F>
float RunUntil(F done, float limit, const std::function<void()>& step) {
  const Clock::time_point start = Clock::now();
  while (!done()) {
    const float elapsed = std::chrono::duration<float>(Clock::now() - start).count();
    // Running out of time is not reported as a failure: the result is merely above `limit`, so
    // callers check their condition again. A `done` that is always false turns this into a run of
    // fixed length.
    if (elapsed > limit) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    step();
  }
  return std::chrono::duration<float>(Clock::now() - start).count();
}

// SDL's dummy audio driver in CI takes samples at the device's real rate.
class MixerAudioBackendTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend = std::make_shared<engine::MixerAudioBackend>();
    engine::AudioSystem::Install(backend);
    engine::SceneObject::Create("Ears")->AddComponent<engine::AudioListener>();
  }

  // The fixture's own reference keeps the backend alive through the base teardown, whatever that
  // releases.
  void TearDown() override {
    EngineTest::TearDown();
    backend.reset();
  }

  engine::Ref<AudioSource> Source(std::shared_ptr<AudioClip> clip) {
    engine::Ref<AudioSource> source =
        engine::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    return source;
  }

  std::shared_ptr<engine::MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, APlayedSourcePlaysUntilItsClipEnds) {
  engine::Ref<AudioSource> source = Source(Tone(0.3f));
  source->Play();
  Step();
  EXPECT_TRUE(source->isPlaying());
  // The 3 s limit lies beyond the 1.5 s bound, so a voice that never ended would fail both the
  // isPlaying check and the upper bound.
  const float took = RunUntil([&] { return !source->isPlaying(); }, 3.0f, [this] { Step(); });
  EXPECT_FALSE(source->isPlaying());
  EXPECT_GE(took, 0.2f);  // not cut short
  EXPECT_LT(took, 1.5f);  // not left running
  EXPECT_GT(backend->dspTime(), 0.25);
}

// The generated placeholder clips read back through the engine's WAV reader and play.
TEST_F(MixerAudioBackendTest, ShippedPlaceholderClipsLoadAndPlay) {
  for (const char* path : {"Sounds/Shot", "Sounds/Footstep", "Audio/Game/btn", "Audio/Game/BGM"}) {
    const std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
    // Stops the test before a null clip is dereferenced below.
    ASSERT_TRUE(clip) << path;
    EXPECT_EQ(clip->frequency(), 22050) << path;
    EXPECT_GT(clip->length(), 0.02f) << path;
  }
  engine::Ref<AudioSource> click = Source(AudioClip::Load("Audio/Game/btn"));
  click->Play();
  Step();
  EXPECT_TRUE(click->isPlaying());
  RunUntil([&] { return !click->isPlaying(); }, 2.0f, [this] { Step(); });
  EXPECT_FALSE(click->isPlaying());
}

TEST_F(MixerAudioBackendTest, LoopsKeepPlayingAndStopEndsThem) {
  engine::Ref<AudioSource> source = Source(Tone(0.1f));
  source->loop = true;
  source->Play();
  // Four clip lengths pass here, so a source that ignored `loop` would have run out.
  RunUntil([] { return false; }, 0.4f, [this] { Step(); });
  EXPECT_TRUE(source->isPlaying());
  // The time wraps within the clip instead of adding up over the rounds; the small margin allows
  // for rounding at the very end.
  EXPECT_LT(source->time(), 0.1f + 1e-4f);
  source->Stop();
  Step();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(MixerAudioBackendTest, PitchChangesThePlaybackSpeed) {
  // Both clips are far longer than the run: even at double speed, half a second uses only about 1
  // s of the 5 s, so neither voice ends before it is measured.
  engine::Ref<AudioSource> normal = Source(Tone(5.0f));
  engine::Ref<AudioSource> fast = Source(Tone(5.0f));
  fast->pitch = 2.0f;
  normal->Play();
  fast->Play();
  RunUntil([] { return false; }, 0.5f, [this] { Step(); });
  // Keeps the division below away from a zero or tiny time. Both sources share the same stretch of
  // real time, so 0.45 s against 0.9 s, for example, gives the ideal ratio of 2.
  ASSERT_GT(normal->time(), 0.1f);
  const float ratio = fast->time() / normal->time();
  EXPECT_GT(ratio, 1.6f);
  EXPECT_LT(ratio, 2.4f);
}

TEST_F(MixerAudioBackendTest, PausedVoicesHoldTheirTime) {
  // Starting 1 s into the clip tells a held position apart from one that fell back to zero.
  const engine::VoiceId voice = backend->Start(Tone(5.0f), {}, 1.0f, false);
  backend->SetPaused(voice, true);
  // The mixer may have played a buffer between the start and the pause.
  const float pausedAt = backend->Time(voice);
  EXPECT_GE(pausedAt, 1.0f);
  EXPECT_LT(pausedAt, 1.2f);
  // Real time passes with the device running, which would move an unpaused voice on by about 0.15
  // s.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_FLOAT_EQ(backend->Time(voice), pausedAt);
  backend->Seek(voice, 2.5f);
  // A seek on a paused voice shows in its time at once, without resuming it.
  EXPECT_FLOAT_EQ(backend->Time(voice), 2.5f);
  EXPECT_TRUE(backend->IsAlive(voice));
  backend->Stop(voice);
  EXPECT_FALSE(backend->IsAlive(voice));
  // A null clip yields id 0 instead of a playable voice.
  EXPECT_EQ(backend->Start(nullptr, {}, 0.0f, false), 0u);
}

}  // namespace
