/*
 * Checks that BackgroundLogSink passes lines on to the sink it wraps without losing or reordering
 * them, from one thread and from several. The recording sink is read only after Flush or after
 * destruction, because lines may still be on their way before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundLogSink.h"
#include "engine/core/RecordingLogSink.h"

namespace {

using engine::BackgroundLogSink;
using engine::LogLevel;
using engine::RecordingLogSink;

TEST(BackgroundLogSink, PassesEveryLineOnInOrderByFlushOrDestruction) {
  auto recorded = std::make_shared<RecordingLogSink>();
  {
    BackgroundLogSink sink(recorded);
    for (int i = 0; i < 1000; ++i) sink.Write(LogLevel::Info, std::to_string(i));
    sink.Write(LogLevel::Error, "last");
    sink.Flush();
    ASSERT_EQ(recorded->lines().size(), 1001u);
    EXPECT_EQ(recorded->lines()[999].text, "999");
    EXPECT_EQ(recorded->lines()[1000].level, LogLevel::Error);
    // No Flush follows, so the destructor at the closing brace has to deliver this line.
    sink.Write(LogLevel::Warning, "at the end");
  }
  EXPECT_EQ(recorded->lines().back().text, "at the end");
}

TEST(BackgroundLogSink, KeepsEachThreadsLinesInTheirOrder) {
  auto recorded = std::make_shared<RecordingLogSink>();
  BackgroundLogSink sink(recorded);
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&sink, t] {
      for (int i = 0; i < 500; ++i) sink.Write(LogLevel::Info, std::to_string(t * 1000 + i));
    });
  for (std::thread& writer : writers) writer.join();
  sink.Flush();
  ASSERT_EQ(recorded->lines().size(), 2000u);
  // Starting at -1 lets each thread's first line, number 0, pass the strictly greater check. Lines
  // of different threads may interleave freely.
  std::vector<int> last(4, -1);
  for (const engine::LogLine& line : recorded->lines()) {
    const int value = std::stoi(line.text);
    EXPECT_GT(value % 1000, last[value / 1000]);
    last[value / 1000] = value % 1000;
  }
}

}  // namespace
