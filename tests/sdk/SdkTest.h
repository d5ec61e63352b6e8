#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/FixedClock.h"
#include "engine/core/Log.h"
#include "engine/core/RecordingLogSink.h"
#include "engine/core/StaticState.h"
#include "engine/store/MemoryStore.h"
#include "services/AnalyticsService.h"
#include "services/ServiceLog.h"
#include "services/ServiceSettings.h"
#include "services/StatsSdk.h"
#include "services/Worker.h"
#include "support/GameTest.h"

// The SDK's tests: a store, clock and log that survive a simulated relaunch of the game, and
// short ways to the stand-ins' recorders.
class SdkTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    saved = std::make_shared<engine::MemoryStore>();
    wallClock = std::make_shared<engine::FixedClock>(kStartUnixSeconds, kUtcOffsetSeconds);
    lines = std::make_shared<engine::RecordingLogSink>();
    Install();
  }

  void TearDown() override {
    services::Worker::WaitIdle();
    GameTest::TearDown();
  }

  // A new run of the game on the same device: every object and cache gone, the saves and the
  // clock kept, the log started afresh.
  void Relaunch() {
    services::Worker::WaitIdle();
    engine::StaticState::ResetAll();
    lines->Clear();
    Install();
  }

  // Steps frames until the condition holds, at most `frames` of them.
  template <class Condition>
  bool StepUntil(Condition condition, int frames = 600) {
    for (int i = 0; i < frames && !condition(); ++i) Step();
    return condition();
  }

  // The log as it stands once the services' own thread has nothing left to say.
  const std::vector<engine::LogLine>& Lines() const {
    services::Worker::WaitIdle();
    return lines->lines();
  }
  bool Logged(std::string_view text) const {
    services::Worker::WaitIdle();
    return lines->Contains(text);
  }
  bool Logged(engine::LogLevel level, std::string_view text) const {
    services::Worker::WaitIdle();
    return lines->Contains(level, text);
  }

  static std::vector<std::string> ServiceEvents() {
    return services::AnalyticsService::Instance().log().Names("event");
  }
  static std::vector<std::string> StatsDesigns() {
    return services::StatsSdk::Instance().log().Names("design");
  }

  std::shared_ptr<engine::MemoryStore> saved;
  std::shared_ptr<engine::FixedClock> wallClock;
  std::shared_ptr<engine::RecordingLogSink> lines;

 private:
  void Install() {
    engine::KeyValueStore::Install(saved);
    engine::Clock::Install(wallClock);
    engine::SceneFiles::Install();
    engine::Log::ClearSinks();
    engine::Log::AddSink(lines);
    // The stand-ins answer fast, and never from a user's own settings file.
    services::ServiceSettings settings;
    settings.initSeconds = 0.1f;
    settings.remoteConfigTimeoutSeconds = 1.0f;
    services::ServiceSettings::Install(settings);
    services::ServiceLog::SetFolder(tempDir() / "ServiceLogs");
  }
};
