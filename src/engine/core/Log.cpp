#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/BackgroundLogSink.h"
#include "engine/core/StaticState.h"
#include "engine/core/StderrLogSink.h"

namespace engine {
namespace {

// Lines reach stderr from a thread of their own, so logging costs the game thread no system call.
std::shared_ptr<LogSink> DefaultSink() {
  return std::make_shared<BackgroundLogSink>(std::make_shared<StderrLogSink>());
}

// Web and store callbacks may log from other threads, so the sink list is locked.
struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks{DefaultSink()};
  std::atomic<bool> enabled{true};
};

LogState& state() {
  static LogState s;
  return s;
}

const bool registered = (StaticState::Register([] { Log::Reset(); }), true);

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  if (!state().enabled) return;
  std::lock_guard lock(state().mutex);
  for (const auto& sink : state().sinks) sink->Write(level, text);
}

void Log::SetEnabled(bool enabled) { state().enabled = enabled; }
bool Log::IsEnabled() { return state().enabled; }

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  if (!sink) return;
  std::lock_guard lock(state().mutex);
  state().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(state().mutex);
  auto& sinks = state().sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
  std::lock_guard lock(state().mutex);
  state().sinks.clear();
}

void Log::Reset() {
  std::lock_guard lock(state().mutex);
  state().sinks.assign(1, DefaultSink());
  state().enabled = true;
}

}  // namespace engine
