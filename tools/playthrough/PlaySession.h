#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MatchPlay.h"
#include "PlayScript.h"
#include "ShiftedClock.h"
#include "engine/core/Vector2.h"
#include "engine/platform/InputFrame.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"

struct SessionOptions {
  std::filesystem::path save;
  std::optional<std::filesystem::path> shots;
};

// One start of the game, as `fps` starts it, in a hidden window on the given save, playing one
// section of a script by touches.
class PlaySession {
 public:
  PlaySession(const PlayScript& script, std::size_t section, SessionOptions options);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Throws PlayError naming the step that failed.
  void Run();

 private:
  void Do(const PlayStep& step);
  // One frame drawn and shown; with `shot`, the drawn frame is written there first, and false
  // when it is all one colour.
  bool Frame(const std::optional<std::filesystem::path>& shot = std::nullopt);
  void Touch(engine::TouchPhase phase, engine::Vector2 at, engine::Vector2 delta);
  // A shown panel of that name, or else an active object of that name (the prompts' canvases).
  engine::Ref<engine::Transform> Target(const std::string& name) const;
  engine::Vector2 Centre(const PlayStep& step) const;
  void WaitUntil(const PlayStep& step, const std::function<bool()>& done, const std::string& what,
                 std::size_t capArg);
  void Wait(const PlayStep& step);
  // The saved key compares with the step's value as its words say.
  bool Holds(const PlayStep& step) const;
  void Check(const PlayStep& step) const;
  void Screenshot(const PlayStep& step);
  void Ads(const PlayStep& step);
  // Prints the shown widgets below a target with their paths, for writing scripts.
  void Dump(const PlayStep& step) const;
  void Type(const PlayStep& step);
  void Key(const PlayStep& step);
  void Open(const PlayStep& step);
  [[noreturn]] void Fail(const PlayStep& step, const std::string& message) const;
  std::filesystem::path KeptFile() const;

  const PlayScript& script_;
  std::size_t section_;
  SessionOptions options_;
  std::shared_ptr<ShiftedClock> clock_;
  std::unique_ptr<engine::GameWindow> window_;
  MatchPlay match_;
  std::string lastScene_;
  // Targets that must not open again in this start, with the step that said so.
  std::vector<std::pair<std::string, const PlayStep*>> never_;
};
