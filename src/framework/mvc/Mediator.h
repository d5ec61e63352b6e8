#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/Handler.h"
#include "framework/mvc/IMediator.h"

namespace HxFramework::MVC {

// Binds one panel to the view events it listens for. It records every registration it makes,
// so that removing it takes away exactly its own handlers and leaves other mediators' alone.
class Mediator : public IMediator {
 public:
  static constexpr std::string_view NAME = "Mediator";

  struct Registration {
    int key;
    Handler handler;
  };

  Mediator();
  // An empty name becomes NAME.
  explicit Mediator(std::string mediatorName);
  Mediator(std::string mediatorName, engine::Ref<engine::Component> viewComponent);

  std::string MediatorName() const override;
  engine::Ref<engine::Component> ViewComponent() const override;
  void SetViewComponent(engine::Ref<engine::Component> view) override;
  // The keys of the registrations, in order; a key registered twice appears twice.
  std::vector<int> ListNotificationInterests() const override;
  void OnRegister() override {}
  void OnRemove() override {}

  const std::vector<Registration>& Registrations() const { return m_ListNotificationInterests; }

 protected:
  // Registers on ViewDispatcher and records the registration.
  void AddEventListener(int key, Handler handler);

  std::string m_mediatorName;
  engine::Ref<engine::Component> m_viewComponent;

 private:
  std::vector<Registration> m_ListNotificationInterests;
};

}  // namespace HxFramework::MVC
