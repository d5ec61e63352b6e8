#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/IHxApplication.h"
#include "framework/mvc/Mediator.h"

namespace HxFramework::MVC {

// The MVC root: one per run, kept across scene loads, with the registry of live mediators.
class HxApplicationBasse : public engine::Component, public IHxApplication {
 public:
  static engine::Ref<HxApplicationBasse> Instance() { return instance_; }

  // The creation step: a copy brought by a later load of the root's scene destroys itself
  // before Init, so nothing registers twice in a run.
  void Awake() override;

  void RegisterMediator(std::shared_ptr<Mediator> mediator) override;
  std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const override;
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name) override;
  bool HasMediator(const std::string& name) const override;

 protected:
  std::map<std::string, std::shared_ptr<Mediator>> m_mediatorMap;

 private:
  static engine::Ref<HxApplicationBasse> instance_;
};

}  // namespace HxFramework::MVC
