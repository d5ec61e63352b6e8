#pragma once
#include "engine/core/StaticState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/TypeName.h"

namespace HxFramework {

// A scene component that exists once per run: the first copy survives scene loads and every
// later copy destroys its whole object as it is created.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  // A later copy must go before any other component of its object wakes.
  static constexpr bool kWakesFirst = true;

  static engine::Ref<T> Instance() {
    if (instance_) return instance_;
    instance_ = engine::FindObjectOfType<T>();
    if (!instance_) {
      engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(TypeName<T>());
      instance_ = object->template AddComponent<T>();
    }
    return instance_;
  }

  // The live copy, or empty when none has woken; never makes one (a menu root made on the fly
  // would start the game's boot).
  static engine::Ref<T> Existing() { return instance_; }

  // The creation step; a subclass that adds to it runs this first and goes on only when
  // Instance() is itself.
  void Awake() override {
    engine::DontDestroyOnLoad(engine::Ref<engine::SceneObject>(gameObject()));
    if (instance_ && instance_.get() != this) {
      // Inactive at once, so nothing else on the copy or below it wakes, starts or updates in
      // the frame before the destruction is carried out; this wakes ahead of the object's other
      // components, so none of them has run.
      gameObject().SetActive(false);
      engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
      return;
    }
    RegisterReset();
    instance_ = engine::Ref<T>(static_cast<T*>(this));
  }

 private:
  static void RegisterReset() {
    static const bool registered =
        (engine::StaticState::Register([] { instance_ = engine::Ref<T>(); }), true);
    (void)registered;
  }

  inline static engine::Ref<T> instance_;
};

}  // namespace HxFramework
