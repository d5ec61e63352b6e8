/*
 * Contract of the MVC root: one set-up step and a registry of mediators by name.
 */
#pragma once
#include <memory>
#include <string>

namespace HxFramework::MVC {

class Mediator;

class IHxApplication {
 public:
  virtual ~IHxApplication() = default;
  virtual void Init() = 0;
  virtual void RegisterMediator(std::shared_ptr<Mediator> mediator) = 0;
  virtual std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const = 0;
  // Hands the removed mediator back, or null when the name is unknown.
  virtual std::shared_ptr<Mediator> RemoveMediator(const std::string& name) = 0;
  virtual bool HasMediator(const std::string& name) const = 0;
};

}  // namespace HxFramework::MVC
