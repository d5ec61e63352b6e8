#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/scene/SequenceWait.h"

namespace engine {

class AsyncOperation;
class Component;

// Runs every started sequence. Components start and stop them; the frame loop resumes them at
// the physics step, the sequence phase and the end of the frame.
class SequenceScheduler {
 public:
  // Runs the sequence at once up to its first wait. An empty name means unnamed; a named start
  // stops the host's running sequence of that name first.
  static SequenceHandle Start(Component& host, std::string name, Sequence sequence);
  static void Stop(SequenceHandle handle);
  static void Stop(const Component& host, std::string_view name);
  static void StopAll(const Component& host);
  static bool IsRunning(SequenceHandle handle);
  static std::size_t runningCount();

  // Called by the awaitables.
  static void Suspend(Sequence::Handle handle, SequenceWait wait);
  static void SuspendUntilTime(Sequence::Handle handle, SequenceWait wait, double wakeTime);
  static void SuspendUntil(Sequence::Handle handle, const std::function<bool()>* condition);
  static void SuspendOn(Sequence::Handle handle, AsyncOperation* operation);

  // Called by the frame loop.
  static void ResumePhysicsStep();
  static void ResumeFrame();
  static void ResumeEndOfFrame();
  static void Reset();
};

}  // namespace engine
