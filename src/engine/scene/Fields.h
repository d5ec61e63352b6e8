#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/scene/Ref.h"

// Only declarations of the scene classes, so Component.h can include this header.
namespace engine {

class Component;
class SceneObject;

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Enum,
  ObjectRef,
  ComponentRef,
  Asset
};

// One template value ready to be stored: enums travel as their underlying value, assets with
// their type erased (the field knows the type).
using FieldScalar =
    std::variant<bool, int, float, std::string, Vector2, Vector3, Vector4, Quaternion, Color,
                 Ref<SceneObject>, Ref<Component>, std::shared_ptr<void>>;

// Originals to copies while a tree is cloned; a reference to anything outside the tree maps to
// itself.
class CloneMap {
 public:
  void Add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
  void Add(const Component& original, Component& copy) { components_[&original] = &copy; }
  SceneObject* Object(SceneObject* original) const {
    const auto found = objects_.find(original);
    return found == objects_.end() ? original : found->second;
  }
  Component* ComponentOf(Component* original) const {
    const auto found = components_.find(original);
    return found == components_.end() ? original : found->second;
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

// Throws a null pointer of a component type: a catch clause then tells whether that type derives
// from another without needing an instance of it.
using TypeProbe = void (*)();

// One described field of a component class.
class FieldInfo {
 public:
  FieldInfo(std::string name, FieldKind kind, bool list)
      : name_(std::move(name)), kind_(kind), list_(list) {}
  virtual ~FieldInfo() = default;

  const std::string& name() const { return name_; }
  FieldKind kind() const { return kind_; }
  bool isList() const { return list_; }

  // Enum fields: the value of an exact name.
  virtual std::optional<int> ParseEnum(std::string_view) const { return std::nullopt; }
  // Asset fields: the type the resource folder must load.
  virtual std::type_index assetType() const { return typeid(void); }
  // Component reference fields: whether a component of the probed type can fill it.
  virtual bool AcceptsType(TypeProbe) const { return false; }

  // Stores values of this field's kind (exactly one unless it is a list).
  virtual void Set(Component& target, std::span<const FieldScalar> values) const = 0;
  virtual void Copy(const Component& from, Component& to, const CloneMap& map) const = 0;

 private:
  std::string name_;
  FieldKind kind_;
  bool list_;
};

namespace fields_detail {

template <class V>
struct Traits {
  static_assert(sizeof(V) == 0, "this type cannot be a template field");
};

template <class V, FieldKind K>
struct Plain {
  static constexpr FieldKind kind = K;
  static V From(const FieldScalar& s) { return std::get<V>(s); }
  static V Remap(const V& v, const CloneMap&) { return v; }
};

template <>
struct Traits<bool> : Plain<bool, FieldKind::Bool> {};
template <>
struct Traits<int> : Plain<int, FieldKind::Int> {};
template <>
struct Traits<float> : Plain<float, FieldKind::Float> {};
template <>
struct Traits<std::string> : Plain<std::string, FieldKind::String> {};
template <>
struct Traits<Vector2> : Plain<Vector2, FieldKind::Vector2> {};
template <>
struct Traits<Vector3> : Plain<Vector3, FieldKind::Vector3> {};
template <>
struct Traits<Vector4> : Plain<Vector4, FieldKind::Vector4> {};
template <>
struct Traits<Quaternion> : Plain<Quaternion, FieldKind::Quaternion> {};
template <>
struct Traits<Color> : Plain<Color, FieldKind::Color> {};

template <class E>
requires std::is_enum_v<E>
struct Traits<E> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static E From(const FieldScalar& s) { return static_cast<E>(std::get<int>(s)); }
  static E Remap(E v, const CloneMap&) { return v; }
};

template <>
struct Traits<Ref<SceneObject>> {
  static constexpr FieldKind kind = FieldKind::ObjectRef;
  static Ref<SceneObject> From(const FieldScalar& s) { return std::get<Ref<SceneObject>>(s); }
  static Ref<SceneObject> Remap(const Ref<SceneObject>& v, const CloneMap& map);
};

template <class C>
requires std::is_base_of_v<Component, C>
struct Traits<Ref<C>> {
  static constexpr FieldKind kind = FieldKind::ComponentRef;
  using Target = C;
  static Ref<C> Of(Component* c) {
    C* typed = dynamic_cast<C*>(c);
    return typed ? Ref<C>(typed) : Ref<C>();
  }
  static Ref<C> From(const FieldScalar& s) { return Of(std::get<Ref<Component>>(s).get()); }
  static Ref<C> Remap(const Ref<C>& v, const CloneMap& map) { return Of(map.ComponentOf(v.get())); }
};

template <class A>
struct Traits<std::shared_ptr<A>> {
  static constexpr FieldKind kind = FieldKind::Asset;
  using Target = A;
  static std::shared_ptr<A> From(const FieldScalar& s) {
    return std::static_pointer_cast<A>(std::get<std::shared_ptr<void>>(s));
  }
  static std::shared_ptr<A> Remap(const std::shared_ptr<A>& v, const CloneMap&) { return v; }
};

template <class M>
struct Element {
  using type = M;
  static constexpr bool list = false;
};
template <class M>
struct Element<std::vector<M>> {
  using type = M;
  static constexpr bool list = true;
};

template <class T, class M>
class MemberField : public FieldInfo {
  using E = typename Element<M>::type;
  using Tr = Traits<E>;

 public:
  MemberField(std::string name, M T::*member)
      : FieldInfo(std::move(name), Tr::kind, Element<M>::list), member_(member) {}

  std::optional<int> ParseEnum(std::string_view text) const override {
    if constexpr (std::is_enum_v<E>) {
      if (const auto value = EnumNames<E>::Parse(text)) return static_cast<int>(*value);
    }
    return std::nullopt;
  }

  std::type_index assetType() const override {
    if constexpr (Tr::kind == FieldKind::Asset) return typeid(typename Tr::Target);
    return typeid(void);
  }

  bool AcceptsType(TypeProbe probe) const override {
    if constexpr (Tr::kind == FieldKind::ComponentRef) {
      try {
        probe();
      } catch (typename Tr::Target*) {
        return true;
      } catch (...) {
      }
    }
    return false;
  }

  void Set(Component& target, std::span<const FieldScalar> values) const override {
    M& field = dynamic_cast<T&>(target).*member_;
    if constexpr (Element<M>::list) {
      field.clear();
      for (const FieldScalar& v : values) field.push_back(Tr::From(v));
    } else {
      field = Tr::From(values.front());
    }
  }

  void Copy(const Component& from, Component& to, const CloneMap& map) const override {
    const M& source = dynamic_cast<const T&>(from).*member_;
    M& target = dynamic_cast<T&>(to).*member_;
    if constexpr (Element<M>::list) {
      target.clear();
      for (const E& v : source) target.push_back(Tr::Remap(v, map));
    } else {
      target = Tr::Remap(source, map);
    }
  }

 private:
  M T::*member_;
};

}  // namespace fields_detail

// The template fields of one component class, collected by its static Describe(Fields&).
class Fields {
 public:
  template <class T, class M>
  void operator()(std::string name, M T::*member) {
    entries_.push_back(std::make_shared<fields_detail::MemberField<T, M>>(std::move(name), member));
  }

  const std::vector<std::shared_ptr<const FieldInfo>>& entries() const { return entries_; }
  const FieldInfo* Find(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<const FieldInfo>> entries_;
};

}  // namespace engine
