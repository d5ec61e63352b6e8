#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/FixedClock.h"
#include "engine/core/RecordingLogSink.h"
#include "engine/store/KeyValueStore.h"

// A clean runtime for every test: all static state reset, an in-memory store, a fixed clock in a
// fixed time zone, the random stream seeded, a private temporary folder (with an empty "Datas"
// folder for table fixtures), every log line recorded, and frame stepping.
class EngineTest : public ::testing::Test {
 public:
  // Monday 2 March 2026, 09:00 UTC; local time is two hours ahead.
  static constexpr std::int64_t kStartUnixSeconds = 1772442000;
  static constexpr int kUtcOffsetSeconds = 2 * 3600;
  static constexpr std::uint32_t kRandomSeed = 20260302;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs frames of the headless runtime (1/60 s each unless Runtime::SetFrameTime says otherwise).
  void Step(int frames = 1);

  engine::KeyValueStore& store();
  engine::FixedClock& clock() { return *clock_; }
  engine::RecordingLogSink& log() { return *log_; }
  const std::filesystem::path& tempDir() const { return tempDir_; }
  // tempDir()/"Datas", created empty.
  std::filesystem::path datasDir() const { return tempDir_ / "Datas"; }

 private:
  std::shared_ptr<engine::FixedClock> clock_;
  std::shared_ptr<engine::RecordingLogSink> log_;
  std::filesystem::path tempDir_;
};
