#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// What templates and clones need to know of a component class.
struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<Component&(SceneObject&)> add;
  Fields fields;
  TypeProbe probe;
};

// Component classes by the names templates use; filled at start-up by ENGINE_COMPONENT.
class ComponentRegistry {
 public:
  template <class T>
  static bool Register(std::string_view qualifiedName) {
    ComponentType type{PlainName(qualifiedName), typeid(T),
                       [](SceneObject& o) -> Component& { return *o.AddComponent<T>(); }, Fields{},
                       [] { throw static_cast<T*>(nullptr); }};
    T::Describe(type.fields);
    Add(std::move(type));
    return true;
  }

  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);

 private:
  // Templates name a class without its namespace ("SentryLight", not "QM01::SentryLight").
  static std::string PlainName(std::string_view qualifiedName);
  static void Add(ComponentType type);
};

}  // namespace engine

#define ENGINE_COMPONENT_CONCAT_(a, b) a##b
#define ENGINE_COMPONENT_NAME_(line) ENGINE_COMPONENT_CONCAT_(engine_component_registered_, line)
// Registers a component class under its plain name; one use in the class's .cpp.
#define ENGINE_COMPONENT(T)                                      \
  namespace {                                                    \
  [[maybe_unused]] const bool ENGINE_COMPONENT_NAME_(__LINE__) = \
      ::engine::ComponentRegistry::Register<T>(#T);              \
  }
