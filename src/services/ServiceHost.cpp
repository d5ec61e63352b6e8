/*
 * Runs delayed actions and sequences on one scene object, created when first needed. Later wraps
 * its action in the RunLater sequence and Start takes a ready one; both reach the host through
 * Instance.
 */
#include "services/ServiceHost.h"

#include <utility>

#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitRealSeconds.h"

ENGINE_COMPONENT(services::ServiceHost)

namespace services {
namespace {

// The slot is allocated once and not freed; the registered reset empties the reference instead, so
// the next Instance call builds a new host.
engine::Ref<ServiceHost>& stored() {
  static engine::Ref<ServiceHost>* const slot = [] {
    auto* made = new engine::Ref<ServiceHost>();
    engine::StaticState::Register([made] { *made = {}; });
    return made;
  }();
  return *slot;
}

}  // namespace

void ServiceHost::Later(float realSeconds, std::function<void()> action) {
  Instance()->StartSequence(RunLater(realSeconds, std::move(action)));
}

void ServiceHost::Start(engine::Sequence sequence) {
  Instance()->StartSequence(std::move(sequence));
}

engine::Ref<ServiceHost> ServiceHost::Instance() {
  engine::Ref<ServiceHost>& host = stored();
  if (!host) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ServiceHost");
    host = object->AddComponent<ServiceHost>();
    // Without this a scene load would destroy the host along with the sequences still waiting on
    // it.
    engine::DontDestroyOnLoad(object);
  }
  return host;
}

engine::Sequence ServiceHost::RunLater(float realSeconds, std::function<void()> action) {
  if (realSeconds > 0.0f) {
    co_await engine::WaitRealSeconds(realSeconds);
  } else {
    co_await engine::NextFrame();
  }
  action();
}

}  // namespace services
