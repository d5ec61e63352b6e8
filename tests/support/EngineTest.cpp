#include "support/EngineTest.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/content/SceneFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/scene/Runtime.h"
#include "engine/store/MemoryStore.h"

namespace {

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fps-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

}  // namespace

void EngineTest::SetUp() {
  engine::StaticState::ResetAll();
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  // Scene loads read the shipped scene files unless a test points SceneFiles elsewhere.
  engine::SceneFiles::Install();
  clock_ = std::make_shared<engine::FixedClock>(kStartUnixSeconds, kUtcOffsetSeconds);
  engine::Clock::Install(clock_);
  engine::Random::InitState(kRandomSeed);
  // Lines go to the recording sink only, so tests can check them and runs stay quiet.
  log_ = std::make_shared<engine::RecordingLogSink>();
  engine::Log::ClearSinks();
  engine::Log::AddSink(log_);
  tempDir_ = MakeTempDir();
  std::filesystem::create_directories(datasDir());
}

void EngineTest::TearDown() {
  // Objects go before the folder, in case a component still has files open.
  engine::StaticState::ResetAll();
  std::error_code ignored;
  std::filesystem::remove_all(tempDir_, ignored);
}

void EngineTest::Step(int frames) { engine::Runtime::Run(frames); }

engine::KeyValueStore& EngineTest::store() { return engine::KeyValueStore::Current(); }
