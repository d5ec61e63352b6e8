/*
 * Keeps a mediator's name, its view and the view-event handlers it has registered.
 * AddEventListener puts each handler both on ViewDispatcher and in the list.
 * HxApplicationBasse::RemoveMediator later walks that list to unregister them.
 */
#include "framework/mvc/Mediator.h"

#include <utility>

#include "framework/ViewDispatcher.h"

namespace HxFramework::MVC {

Mediator::Mediator() : Mediator(std::string(NAME)) {}

Mediator::Mediator(std::string mediatorName) : Mediator(std::move(mediatorName), {}) {}

// The name is the registry key, so of two mediators left unnamed the second is refused.
Mediator::Mediator(std::string mediatorName, engine::Ref<engine::Component> viewComponent)
    : m_mediatorName(mediatorName.empty() ? std::string(NAME) : std::move(mediatorName)),
      m_viewComponent(std::move(viewComponent)) {}

std::string Mediator::MediatorName() const { return m_mediatorName; }

engine::Ref<engine::Component> Mediator::ViewComponent() const { return m_viewComponent; }

void Mediator::SetViewComponent(engine::Ref<engine::Component> view) {
  m_viewComponent = std::move(view);
}

std::vector<int> Mediator::ListNotificationInterests() const {
  std::vector<int> keys;
  keys.reserve(m_ListNotificationInterests.size());
  for (const Registration& registration : m_ListNotificationInterests) {
    keys.push_back(registration.key);
  }
  return keys;
}

void Mediator::AddEventListener(int key, Handler handler) {
  // Passed unmoved because the record below still needs it; removal hands that recorded handler
  // back to the dispatcher.
  ViewDispatcher::Instance().AddEventListener(key, handler);
  m_ListNotificationInterests.push_back(Registration{key, std::move(handler)});
}

}  // namespace HxFramework::MVC
