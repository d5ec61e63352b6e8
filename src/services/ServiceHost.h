#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

namespace services {

// Hands the stand-ins' results back to the game thread, as the real services do with their
// continuations: from a persistent scene object, after a delay in real time.
class ServiceHost : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  // Main thread. The action runs in a later frame: after `realSeconds`, or in the next frame for 0.
  static void Later(float realSeconds, std::function<void()> action);
  // Main thread. Runs a sequence of a stand-in on the host.
  static void Start(engine::Sequence sequence);

 private:
  static engine::Ref<ServiceHost> Instance();
  static engine::Sequence RunLater(float realSeconds, std::function<void()> action);
};

}  // namespace services
