#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceWait.h"

namespace engine {

class AsyncOperation;
class Component;

// One started sequence as the scheduler keeps it.
struct SequenceTask {
  std::uint64_t id = 0;
  Component* host = nullptr;
  std::string name;
  Sequence::Handle root;
  // The innermost frame, the one to resume; differs from root while awaiting another sequence.
  Sequence::Handle current;

  SequenceWait wait = SequenceWait::None;
  // The frame and pass in which it suspended, so a wait never ends in the pass that began it.
  int suspendFrame = 0;
  std::uint64_t suspendPass = 0;
  double wakeTime = 0.0;
  const std::function<bool()>* condition = nullptr;
  AsyncOperation* operation = nullptr;

  bool running = false;
  bool finished = false;
  bool stopped = false;
};

}  // namespace engine
