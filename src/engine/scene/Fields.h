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
#include "engine/core/EngineError.h"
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
  Asset,
  Record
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

struct RecordLayout;

// What a template may write into one described field, whatever holds it: all that parsing and
// checking a value needs.
class FieldDescription {
 public:
  FieldDescription(std::string name, FieldKind kind, bool list)
      : name_(std::move(name)), kind_(kind), list_(list) {}
  virtual ~FieldDescription() = default;

  const std::string& name() const { return name_; }
  FieldKind kind() const { return kind_; }
  bool isList() const { return list_; }

  // Enum fields: the value of an exact name.
  virtual std::optional<int> ParseEnum(std::string_view) const { return std::nullopt; }
  // Asset fields: the type the resource folder must load.
  virtual std::type_index assetType() const { return typeid(void); }
  // Component reference fields: whether a component of the probed type can fill it.
  virtual bool AcceptsType(TypeProbe) const { return false; }
  // Lists of records: the fields of one record.
  virtual const RecordLayout* recordLayout() const { return nullptr; }

 private:
  std::string name_;
  FieldKind kind_;
  bool list_;
};

// The fields of a record type in described order, with the values a fresh record holds, so a
// record that leaves a key out keeps its default.
struct RecordLayout {
  std::vector<const FieldDescription*> fields;
  std::vector<FieldScalar> defaults;
};

// A described field of an Owner: a component class, or a record type held in a component's list.
template <class Owner>
class FieldOf : public FieldDescription {
 public:
  using FieldDescription::FieldDescription;

  // Stores values of this field's kind (exactly one unless it is a list). A list of records takes
  // every field of its first record in layout order, then of the next, and so on.
  virtual void Set(Owner& target, std::span<const FieldScalar> values) const = 0;
  virtual void Copy(const Owner& from, Owner& to, const CloneMap& map) const = 0;
};

// One described field of a component class.
using FieldInfo = FieldOf<Component>;

// One described field of a record type; it reads back so a fresh record gives its defaults.
template <class R>
class RecordFieldInfo : public FieldOf<R> {
 public:
  using FieldOf<R>::FieldOf;

  virtual FieldScalar Get(const R& record) const = 0;
};

template <class Entry>
class FieldList;

// The template fields of one component class, collected by its static Describe(Fields&).
using Fields = FieldList<FieldInfo>;
// The fields of a record type, collected by its static Describe(RecordFields<R>&).
template <class R>
using RecordFields = FieldList<RecordFieldInfo<R>>;

// A plain struct a component may hold a list of, filled per element from a JSON object.
template <class R>
concept Record = !std::is_base_of_v<Component, R> && requires(RecordFields<R> & f) {
  R::Describe(f);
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
  static FieldScalar To(const V& v) { return v; }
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
  static FieldScalar To(E v) { return static_cast<int>(v); }
  static E Remap(E v, const CloneMap&) { return v; }
};

template <>
struct Traits<Ref<SceneObject>> {
  static constexpr FieldKind kind = FieldKind::ObjectRef;
  static Ref<SceneObject> From(const FieldScalar& s) { return std::get<Ref<SceneObject>>(s); }
  static FieldScalar To(const Ref<SceneObject>& v) { return v; }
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
  static FieldScalar To(const Ref<C>& v) { return Ref<Component>(v); }
  static Ref<C> Remap(const Ref<C>& v, const CloneMap& map) { return Of(map.ComponentOf(v.get())); }
};

template <class A>
struct Traits<std::shared_ptr<A>> {
  static constexpr FieldKind kind = FieldKind::Asset;
  using Target = A;
  static std::shared_ptr<A> From(const FieldScalar& s) {
    return std::static_pointer_cast<A>(std::get<std::shared_ptr<void>>(s));
  }
  static FieldScalar To(const std::shared_ptr<A>& v) { return std::shared_ptr<void>(v); }
  static std::shared_ptr<A> Remap(const std::shared_ptr<A>& v, const CloneMap&) { return v; }
};

template <Record R>
struct Traits<R> {
  static constexpr FieldKind kind = FieldKind::Record;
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

// What every described field of element type E tells the parser, on top of its owner's base.
template <class E, class Base>
class Typed : public Base {
  using Tr = Traits<E>;

 public:
  Typed(std::string name, bool list) : Base(std::move(name), Tr::kind, list) {}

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
};

template <class T, class M>
class MemberField : public Typed<typename Element<M>::type, FieldInfo> {
  using E = typename Element<M>::type;
  using Tr = Traits<E>;
  static_assert(Tr::kind != FieldKind::Record, "a record field must be a list of records");

 public:
  MemberField(std::string name, M T::*member)
      : Typed<E, FieldInfo>(std::move(name), Element<M>::list), member_(member) {}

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

// A single plain value of a record.
template <class R, class V>
class RecordMember : public Typed<V, RecordFieldInfo<R>> {
  using Tr = Traits<V>;
  static_assert(!Element<V>::list && Tr::kind != FieldKind::Record,
                "a record holds single plain values");

 public:
  RecordMember(std::string name, V R::*member)
      : Typed<V, RecordFieldInfo<R>>(std::move(name), false), member_(member) {}

  void Set(R& target, std::span<const FieldScalar> values) const override {
    target.*member_ = Tr::From(values.front());
  }
  void Copy(const R& from, R& to, const CloneMap& map) const override {
    to.*member_ = Tr::Remap(from.*member_, map);
  }
  FieldScalar Get(const R& record) const override { return Tr::To(record.*member_); }

 private:
  V R::*member_;
};

// A list of records of a component T, held by T itself (G is T) or by a member struct G of T.
template <class T, class G, class R>
class RecordListField : public Typed<R, FieldInfo> {
  static constexpr bool kDirect = std::is_same_v<G, T>;
  using Group = std::conditional_t<kDirect, std::nullptr_t, G T::*>;

 public:
  RecordListField(std::string name, Group group, std::vector<R> G::*list);

  const RecordLayout* recordLayout() const override { return &layout_; }

  void Set(Component& target, std::span<const FieldScalar> values) const override {
    std::vector<R>& list = ListOf(dynamic_cast<T&>(target));
    list.clear();
    const std::size_t width = layout_.fields.size();
    for (std::size_t first = 0; first + width <= values.size(); first += width) {
      R& record = list.emplace_back();
      for (std::size_t i = 0; i < width; ++i)
        fields_.entries()[i]->Set(record, values.subspan(first + i, 1));
    }
  }

  // Each copy starts as a fresh record, so state a record keeps for itself is not shared.
  void Copy(const Component& from, Component& to, const CloneMap& map) const override {
    const std::vector<R>& source = ListOf(dynamic_cast<const T&>(from));
    std::vector<R>& target = ListOf(dynamic_cast<T&>(to));
    target.clear();
    for (const R& record : source) {
      R& copy = target.emplace_back();
      for (const auto& field : fields_.entries()) field->Copy(record, copy, map);
    }
  }

 private:
  template <class Owner>
  auto& ListOf(Owner& owner) const {
    if constexpr (kDirect) {
      return owner.*list_;
    } else {
      return (owner.*group_).*list_;
    }
  }

  Group group_;
  std::vector<R> G::*list_;
  RecordFields<R> fields_;
  RecordLayout layout_;
};

template <class M>
struct IsRecordList : std::false_type {};
template <Record R>
struct IsRecordList<std::vector<R>> : std::true_type {};

}  // namespace fields_detail

// Described fields, in the order Describe names them.
template <class Entry>
class FieldList {
 public:
  template <class T, class M>
  void operator()(std::string name, M T::*member) {
    if constexpr (std::is_same_v<Entry, FieldInfo>) {
      if constexpr (fields_detail::IsRecordList<M>::value) {
        Add<fields_detail::RecordListField<T, T, typename M::value_type>>(std::move(name), nullptr,
                                                                          member);
      } else {
        Add<fields_detail::MemberField<T, M>>(std::move(name), member);
      }
    } else {
      Add<fields_detail::RecordMember<T, M>>(std::move(name), member);
    }
  }

  // A list of records kept in a member struct: f("list", &Owner::group, &Group::list).
  template <class T, class G, class R>
  void operator()(std::string name, G T::*group, std::vector<R> G::*list) {
    static_assert(std::is_same_v<Entry, FieldInfo>, "records hold no lists");
    Add<fields_detail::RecordListField<T, G, R>>(std::move(name), group, list);
  }

  const std::vector<std::shared_ptr<const Entry>>& entries() const { return entries_; }
  const Entry* Find(std::string_view name) const {
    for (const auto& entry : entries_) {
      if (entry->name() == name) return entry.get();
    }
    return nullptr;
  }

 private:
  template <class F, class... Members>
  void Add(std::string name, Members... members) {
    entries_.push_back(std::make_shared<F>(std::move(name), members...));
  }

  std::vector<std::shared_ptr<const Entry>> entries_;
};

template <class T, class G, class R>
fields_detail::RecordListField<T, G, R>::RecordListField(std::string name, Group group,
                                                         std::vector<R> G::*list)
    : Typed<R, FieldInfo>(std::move(name), true), group_(group), list_(list) {
  R::Describe(fields_);
  // Without a field a record would take no values, and a list of them could not be counted.
  if (fields_.entries().empty())
    throw EngineError("record field \"" + this->name() + "\" describes no fields");
  const R fresh{};
  for (const auto& field : fields_.entries()) {
    layout_.fields.push_back(field.get());
    layout_.defaults.push_back(field->Get(fresh));
  }
}

}  // namespace engine
