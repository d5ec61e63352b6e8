/*
 * Keeps the single MVC root and its map of mediators by name. Awake decides which copy survives,
 * then runs Init and marks the object to outlast scene loads. Mediators enter through
 * RegisterMediator and leave through RemoveMediator, which also takes their handlers off
 * ViewDispatcher.
 */
#include "framework/mvc/HxApplicationBasse.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/Lifetime.h"
#include "framework/ViewDispatcher.h"

namespace HxFramework::MVC {

engine::Ref<HxApplicationBasse> HxApplicationBasse::instance_;

namespace {

// The static local registers the callback once, however many roots awake. Capturing by reference
// holds because instance_ is itself static.
void RegisterInstanceReset(engine::Ref<HxApplicationBasse>& instance) {
  static const bool registered =
      (engine::StaticState::Register([&instance] { instance = {}; }), true);
  (void)registered;
}

}  // namespace

void HxApplicationBasse::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
    return;
  }
  RegisterInstanceReset(instance_);
  // Set before Init, so set-up code can already reach the root through Instance().
  instance_ = engine::Ref<HxApplicationBasse>(this);
  Init();
  engine::DontDestroyOnLoad(engine::Ref<engine::SceneObject>(gameObject()));
}

void HxApplicationBasse::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  const std::string name = mediator->MediatorName();
  // A duplicate name is logged and refused: the first mediator stays, and the second gets no
  // OnRegister call.
  if (m_mediatorMap.contains(name)) {
    engine::Log::Error("Has Mediator:" + name);
    return;
  }
  m_mediatorMap.emplace(name, mediator);
  mediator->OnRegister();
}

std::shared_ptr<Mediator> HxApplicationBasse::RetrieveMediator(const std::string& name) const {
  const auto found = m_mediatorMap.find(name);
  return found == m_mediatorMap.end() ? nullptr : found->second;
}

std::shared_ptr<Mediator> HxApplicationBasse::RemoveMediator(const std::string& name) {
  const auto found = m_mediatorMap.find(name);
  if (found == m_mediatorMap.end()) {
    engine::Log::Error("NO Mediator:" + name);
    return nullptr;
  }
  // Taken out before the erase, which destroys the map's pointer. By the time OnRemove runs, the
  // name is free and the handlers are gone.
  std::shared_ptr<Mediator> mediator = std::move(found->second);
  m_mediatorMap.erase(found);
  for (const Mediator::Registration& registration : mediator->Registrations()) {
    ViewDispatcher::Instance().RemoveEventListener(registration.key, registration.handler);
  }
  mediator->OnRemove();
  return mediator;
}

bool HxApplicationBasse::HasMediator(const std::string& name) const {
  return m_mediatorMap.contains(name);
}

}  // namespace HxFramework::MVC
