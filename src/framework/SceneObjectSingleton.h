#pragma once
#include "engine/core/StaticState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Ref.h"
#include "framework/ISceneObjectSingleton.h"

namespace HxFramework {

// A scene component that exists once while its scene lives; a second copy removes only itself.
template <class T>
class SceneObjectSingleton : public engine::Component, public ISceneObjectSingleton {
 public:
  inline static engine::Ref<T> Instance;

  void Awake() override {
    if (Instance && Instance.get() != this) {
      engine::Destroy(engine::Ref<engine::Component>(this));
      return;
    }
    RegisterReset();
    Instance = engine::Ref<T>(static_cast<T*>(this));
    OnInit();
  }

  void OnInit() override {}

 private:
  static void RegisterReset() {
    static const bool registered =
        (engine::StaticState::Register([] { Instance = engine::Ref<T>(); }), true);
    (void)registered;
  }
};

}  // namespace HxFramework
