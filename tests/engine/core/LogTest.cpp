/*
 * Checks how the static Log class hands lines to its sinks: delivery, the on/off switch, removal,
 * and the text that FileLogSink writes. Sinks and switch are shared by the whole process, so the
 * fixture resets static state around each test and registers two recording sinks of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/EngineError.h"
#include "engine/core/FileLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/RecordingLogSink.h"
#include "engine/core/StaticState.h"

using engine::Log;
using engine::LogLevel;
using engine::RecordingLogSink;

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StaticState::ResetAll();
    // Leaves just the two recorders added below, whatever the reset put in place.
    Log::ClearSinks();
    Log::AddSink(first);
    Log::AddSink(second);
  }
  void TearDown() override { engine::StaticState::ResetAll(); }

  std::shared_ptr<RecordingLogSink> first = std::make_shared<RecordingLogSink>();
  std::shared_ptr<RecordingLogSink> second = std::make_shared<RecordingLogSink>();
};

TEST_F(LogTest, EverySinkGetsEachLineWithItsLevel) {
  Log::Info("loaded");
  Log::Warning("slow frame");
  Log::Error("NO Mediator:Shop");
  for (const auto& sink : {first, second}) {
    ASSERT_EQ(sink->lines().size(), 3u);
    EXPECT_EQ(sink->lines()[0].level, LogLevel::Info);
    EXPECT_EQ(sink->lines()[1].level, LogLevel::Warning);
    EXPECT_TRUE(sink->Contains(LogLevel::Error, "NO Mediator:Shop"));
    EXPECT_TRUE(sink->Contains("Mediator"));
    // When a level is given, level and text must match on the same line.
    EXPECT_FALSE(sink->Contains(LogLevel::Info, "NO Mediator:Shop"));
  }
}

TEST_F(LogTest, SwitchedOffNoSinkSeesAnything) {
  Log::SetEnabled(false);
  EXPECT_FALSE(Log::IsEnabled());
  Log::Info("a");
  Log::Warning("b");
  Log::Error("c");
  EXPECT_TRUE(first->lines().empty());
  EXPECT_TRUE(second->lines().empty());
  Log::SetEnabled(true);
  Log::Error("d");
  // Lines logged while switched off are dropped, not held back: only "d" arrives.
  EXPECT_EQ(first->lines().size(), 1u);
}

TEST_F(LogTest, RemovedSinksStopReceiving) {
  Log::RemoveSink(first);
  Log::Info("after");
  EXPECT_TRUE(first->lines().empty());
  EXPECT_EQ(second->lines().size(), 1u);
  Log::ClearSinks();
  Log::Info("none");
  EXPECT_EQ(second->lines().size(), 1u);
}

TEST_F(LogTest, FileSinkAppendsLevelledLines) {
  const auto path =
      std::filesystem::temp_directory_path() / ("core_log_" + std::to_string(::getpid()) + ".txt");
  // The comparison below is exact, so text left by an earlier process with the same id must not
  // remain.
  std::filesystem::remove(path);
  {
    auto file = std::make_shared<engine::FileLogSink>(path.string());
    Log::AddSink(file);
    Log::Warning("disk low");
    Log::Info("saved");
    // Once Log lets go of the sink, the end of the scope releases the local pointer too, so the
    // file is read after the sink is gone.
    Log::RemoveSink(file);
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Warning: disk low\nInfo: saved\n");
  std::filesystem::remove(path);
  EXPECT_THROW(engine::FileLogSink("/nonexistent-dir/x/log.txt"), engine::EngineError);
}

}  // namespace
