#pragma once
#include <memory>
#include <utility>

#include "framework/Handler.h"
#include "framework/mvc/IViewInteractionBase.h"

namespace HxFramework::MVC {

// A group of panel-opening routes: made through Create, which runs the class's AddInteraction()
// once it is built. It lives as long as one of its handlers stays registered.
class ViewInteractionBase : public IViewInteractionBase,
                            public std::enable_shared_from_this<ViewInteractionBase> {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> interaction = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<ViewInteractionBase&>(*interaction).AddInteraction();
    return interaction;
  }

 protected:
  virtual void AddInteraction() = 0;
  // Registers on ViewInteractionDispacher under a panel-opening key.
  void AddInteraction(int key, Handler handler);
};

}  // namespace HxFramework::MVC
