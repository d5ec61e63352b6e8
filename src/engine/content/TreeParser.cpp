/*
 * Turns template or scene JSON into an ObjectTree in two passes. The first walks the objects depth
 * first, filling tree_.nodes, paths_ and componentJson_, three vectors that share one index per
 * object. The second goes through those nodes in order and converts the component fields; it comes
 * later because an "@path" may name an object, or a component on it, that stands further down in
 * the JSON. Since componentJson_ holds pointers into the source JSON, that JSON has to stay alive
 * and unmodified until the second pass is done. A parser builds one tree, which is moved out at
 * the end.
 */
#include "engine/content/TreeParser.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

using nlohmann::json;

// Shortens a value for an error message to at most 40 bytes: a dump of 41 bytes becomes its first
// 37 plus three dots.
std::string Shown(const json& value) {
  std::string text = value.dump();
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Succeeds only for an array of exactly N elements that JsonFile::Float accepts; one bad element
// rejects the whole array, so no half-filled result gets out.
template <size_t N>
std::optional<std::array<float, N>> Floats(const json& value) {
  if (!value.is_array() || value.size() != N) return std::nullopt;
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) {
    const auto number = JsonFile::Float(value[i]);
    if (!number) return std::nullopt;
    out[i] = *number;
  }
  return out;
}

// The array length picks the meaning: [0, 90, 0] is read as Euler angles, [0, 0, 0, 1] as the
// quaternion's four numbers in constructor order. The four numbers are taken as they are, without
// normalizing.
std::optional<Quaternion> Rotation(const json& value) {
  if (const auto euler = Floats<3>(value))
    return Quaternion::Euler((*euler)[0], (*euler)[1], (*euler)[2]);
  if (const auto q = Floats<4>(value)) return Quaternion{(*q)[0], (*q)[1], (*q)[2], (*q)[3]};
  return std::nullopt;
}

// Three numbers give an opaque color, as alpha becomes 1; four set alpha too.
std::optional<Color> ColorOf(const json& value) {
  if (const auto c = Floats<3>(value)) return Color{(*c)[0], (*c)[1], (*c)[2], 1.0f};
  if (const auto c = Floats<4>(value)) return Color{(*c)[0], (*c)[1], (*c)[2], (*c)[3]};
  return std::nullopt;
}

// Accepts JSON integers that fit an int. A number written as 3.0 is a floating-point value in JSON
// for Modern C++ and is rejected, and so is 2147483648, one above the int maximum, instead of
// being wrapped.
std::optional<int> IntOf(const json& value) {
  // The unsigned case comes first because is_number_integer is true for unsigned values as well,
  // and one above the long long maximum would change its value when read as long long below.
  if (value.is_number_unsigned()) {
    const auto v = value.get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto v = value.get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

// What each kind expects, for messages.
const char* Expected(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::Int:
      return "an integer";
    case FieldKind::Float:
      return "a number within float's range";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vector2:
      return "an array of 2 numbers";
    case FieldKind::Vector3:
      return "an array of 3 numbers";
    case FieldKind::Vector4:
      return "an array of 4 numbers";
    case FieldKind::Quaternion:
      return "an array of 3 Euler angles or 4 quaternion numbers";
    case FieldKind::Color:
      return "an array of 3 or 4 numbers";
    case FieldKind::Enum:
      return "an enumeration name";
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      return "an \"@path\" reference or null";
    case FieldKind::Asset:
      return "a resource path or null";
    case FieldKind::Record:
      return "an object of record fields";
  }
  // Reached only for a kind outside the cases above; the switch has no default, so compilers can
  // warn when a new kind lacks its text.
  return "a value";
}

// Converts the kinds that need nothing but the JSON value. Nullopt covers both a value of the
// wrong shape and a kind not handled here, and ParseScalar reports either as a mismatch.
// Enumerations, references and assets need the field's description, so ParseScalar deals with them
// before it gets here.
std::optional<FieldScalar> Plain(FieldKind kind, const json& value) {
  switch (kind) {
    case FieldKind::Bool:
      if (value.is_boolean()) return value.get<bool>();
      break;
    case FieldKind::Int:
      if (const auto v = IntOf(value)) return *v;
      break;
    case FieldKind::Float:
      if (const auto v = JsonFile::Float(value)) return *v;
      break;
    case FieldKind::String:
      if (value.is_string()) return value.get<std::string>();
      break;
    case FieldKind::Vector2:
      if (const auto v = Floats<2>(value)) return Vector2{(*v)[0], (*v)[1]};
      break;
    case FieldKind::Vector3:
      if (const auto v = Floats<3>(value)) return Vector3{(*v)[0], (*v)[1], (*v)[2]};
      break;
    case FieldKind::Vector4:
      if (const auto v = Floats<4>(value)) return Vector4{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
      break;
    case FieldKind::Quaternion:
      if (const auto q = Rotation(value)) return *q;
      break;
    case FieldKind::Color:
      if (const auto c = ColorOf(value)) return *c;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

TreeParser::TreeParser(std::string file, PathStart start) : file_(std::move(file)), start_(start) {}

// For one root object, which becomes node 0 with parent -1; FindNode relies on that index for
// template paths. The tree is moved out, so the parser isn't meant to be used again.
ObjectTree TreeParser::ParseObject(const json& object) {
  ParseNode(object, -1, "");
  for (size_t i = 0; i < tree_.nodes.size(); ++i) ParseFields(static_cast<int>(i));
  return std::move(tree_);
}

ObjectTree TreeParser::ParseObjects(const json& list) {
  BeginObjects(list);
  // The count is taken after BeginObjects, so it includes nested children and one call reads all
  // the fields.
  ReadFields(objectCount());
  return TakeTree();
}

void TreeParser::BeginObjects(const json& list) {
  if (!list.is_array()) throw ContentError(file_, "", "objects", "expected an array of objects");
  for (size_t i = 0; i < list.size(); ++i) {
    // Until an object's name is known, errors locate it by position, such as "objects[2]".
    ParseNode(list[i], -1, "objects[" + std::to_string(i) + "]");
  }
}

// Progress is counted in nodes, children included, not in entries of the top-level list. With 5
// nodes and a count of 2, the calls stop at 2, 4 and 5 and return true, true and false; an empty
// tree returns false at once.
bool TreeParser::ReadFields(size_t count) {
  const size_t end = std::min(objectCount(), fieldsRead_ + count);
  for (; fieldsRead_ < end; ++fieldsRead_) ParseFields(static_cast<int>(fieldsRead_));
  return fieldsRead_ < objectCount();
}

// Adds one object and then its children, so a parent has a lower index than its descendants.
// Component fields are only remembered here, not converted. A parent of -1 marks a top-level
// object; `where` names the object in errors raised before its own name has been read.
void TreeParser::ParseNode(const json& object, int parent, const std::string& where) {
  const std::string base = parent < 0 ? "" : paths_[parent] + "/";
  if (!object.is_object()) throw ContentError(file_, base + where, "", "expected an object");
  const auto name = object.find("name");
  if (name == object.end() || !name->is_string()) {
    throw ContentError(file_, base + where, "name", "expected a string");
  }
  // The three vectors grow together, so that this index fits all of them. It is the index that
  // gets passed on, since adding children later can reallocate tree_.nodes and leave references to
  // its elements dangling.
  const int index = static_cast<int>(tree_.nodes.size());
  tree_.nodes.emplace_back();
  tree_.nodes.back().parent = parent;
  tree_.nodes.back().name = name->get<std::string>();
  paths_.push_back(base + tree_.nodes.back().name);
  componentJson_.emplace_back();

  for (const auto& [key, value] : object.items()) {
    ObjectNode& node = tree_.nodes[index];
    if (key == "name") continue;
    if (key == "tag") {
      if (!value.is_string()) Fail(index, key, "expected a string, got " + Shown(value));
      node.tag = value.get<std::string>();
    } else if (key == "layer") {
      const auto layer = IntOf(value);
      // Range check for the layer: 0 and 31 pass, while -1, 32 and non-integers fail.
      if (!layer || *layer < 0 || *layer > 31) {
        Fail(index, key, "expected an integer 0..31, got " + Shown(value));
      }
      node.layer = *layer;
    } else if (key == "active") {
      if (!value.is_boolean()) Fail(index, key, "expected true or false, got " + Shown(value));
      node.active = value.get<bool>();
    } else if (key == "transform") {
      ParseTransform(value, index);
    } else if (key == "components") {
      if (!value.is_array()) Fail(index, key, "expected an array");
      for (const json& component : value) ParseComponentType(component, index);
    } else if (key != "children") {
      // Unknown keys are errors, so a misspelled key can't be silently ignored. "children" is let
      // through because it is handled after the loop.
      Fail(index, key, "unknown key");
    }
  }
  // Children after the object's own keys, so nodes stay in tree order.
  if (const auto children = object.find("children"); children != object.end()) {
    if (!children->is_array()) Fail(index, "children", "expected an array");
    for (size_t i = 0; i < children->size(); ++i) {
      ParseNode((*children)[i], index, "children[" + std::to_string(i) + "]");
    }
  }
}

// Sets only the parts that are present; a missing key leaves the node's initial value. Holding the
// reference n is fine here because no node is added during the loop.
void TreeParser::ParseTransform(const json& transform, int node) {
  if (!transform.is_object()) Fail(node, "transform", "expected an object");
  ObjectNode& n = tree_.nodes[node];
  for (const auto& [key, value] : transform.items()) {
    const std::string label = "transform." + key;
    if (key == "position" || key == "scale") {
      const auto v = Floats<3>(value);
      if (!v) Fail(node, label, std::string("expected an array of 3 numbers, got ") + Shown(value));
      (key == "position" ? n.position : n.scale) = Vector3{(*v)[0], (*v)[1], (*v)[2]};
    } else if (key == "rotation") {
      const auto q = Rotation(value);
      if (!q)
        Fail(node, label, std::string(Expected(FieldKind::Quaternion)) + ", got " + Shown(value));
      n.rotation = *q;
    } else {
      Fail(node, label, "unknown key");
    }
  }
}

// Resolves the type and the enabled flag, and leaves the other keys to ParseFields. The registry
// lookup has to succeed first, since later messages and field lookups go through setting.type.
void TreeParser::ParseComponentType(const json& component, int node) {
  if (!component.is_object())
    Fail(node, "components", "expected an object, got " + Shown(component));
  const auto type = component.find("type");
  if (type == component.end() || !type->is_string()) {
    Fail(node, "type", "a component needs its \"type\" name");
  }
  ComponentSetting setting;
  setting.type = ComponentRegistry::Find(type->get<std::string>());
  if (!setting.type)
    Fail(node, "type", "unknown component type \"" + type->get<std::string>() + "\"");
  if (const auto enabled = component.find("enabled"); enabled != component.end()) {
    if (!enabled->is_boolean()) {
      Fail(node, setting.type->name + ".enabled", "expected true or false, got " + Shown(*enabled));
    }
    setting.enabled = enabled->get<bool>();
  }
  // Both lists are appended together after the checks, so component c of a node and its JSON keep
  // the same position. The stored pointer refers to the caller's JSON, not to a copy.
  tree_.nodes[node].components.push_back(std::move(setting));
  componentJson_[node].push_back(&component);
}

// Second pass for one node. It needs the finished node list, because ParseReference searches the
// whole tree and the components of the target.
void TreeParser::ParseFields(int node) {
  for (size_t c = 0; c < componentJson_[node].size(); ++c) {
    ComponentSetting& setting = tree_.nodes[node].components[c];
    for (const auto& [key, value] : componentJson_[node][c]->items()) {
      // Already consumed by ParseComponentType; without this skip they would be looked up as
      // fields.
      if (key == "type" || key == "enabled") continue;
      const std::string label = setting.type->name + "." + key;
      const FieldInfo* field = setting.type->fields.Find(key);
      if (!field) Fail(node, label, "unknown field");
      setting.fields.push_back(ParseField(*field, value, node, label));
    }
  }
}

// A single field yields one value and a plain list one per element, so an empty array gives no
// values. A list of records is flattened into the same vector by ParseRecords.
FieldSetting TreeParser::ParseField(const FieldInfo& field, const json& value, int node,
                                    const std::string& label) {
  FieldSetting setting{&field, {}};
  if (!field.isList()) {
    setting.values.push_back(ParseScalar(field, value, node, label));
    return setting;
  }
  if (!value.is_array()) Fail(node, label, "expected an array, got " + Shown(value));
  if (const RecordLayout* layout = field.recordLayout()) {
    ParseRecords(*layout, value, node, label, setting.values);
    return setting;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    setting.values.push_back(
        ParseScalar(field, value[i], node, label + "[" + std::to_string(i) + "]"));
  }
  return setting;
}

// Lays records out one after another in a flat vector, with one slot per layout field, so
// layout.defaults must hold a value for each field in the same order. With 3 fields, the second
// record starts at slot 3 and its field 1 goes to slot 4.
void TreeParser::ParseRecords(const RecordLayout& layout, const json& value, int node,
                              const std::string& label, std::vector<TreeScalar>& values) {
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string where = label + "[" + std::to_string(i) + "]";
    const json& record = value[i];
    if (!record.is_object()) {
      Fail(node, where,
           std::string("expected ") + Expected(FieldKind::Record) + ", got " + Shown(record));
    }
    const size_t first = values.size();
    // Defaults go in first, so fields the record leaves out still fill their slots and the
    // following records stay aligned.
    values.insert(values.end(), layout.defaults.begin(), layout.defaults.end());
    for (const auto& [key, entry] : record.items()) {
      const std::string keyLabel = where + "." + key;
      size_t f = 0;
      while (f < layout.fields.size() && layout.fields[f]->name() != key) ++f;
      if (f == layout.fields.size()) Fail(node, keyLabel, "unknown field");
      values[first + f] = ParseScalar(*layout.fields[f], entry, node, keyLabel);
    }
  }
}

// Converts one value, be it a whole field, a list element or a record entry. Null is accepted for
// references and assets and becomes an empty one of the matching type.
TreeScalar TreeParser::ParseScalar(const FieldDescription& field, const json& value, int node,
                                   const std::string& label) {
  const FieldKind kind = field.kind();
  // Calls Fail, which throws, so the code after wrong() may rely on the check having passed.
  const auto wrong = [&] {
    Fail(node, label, std::string("expected ") + Expected(kind) + ", got " + Shown(value));
  };
  switch (kind) {
    case FieldKind::Enum: {
      if (!value.is_string()) wrong();
      const auto parsed = field.ParseEnum(value.get<std::string>());
      if (!parsed) Fail(node, label, "unknown enumeration name " + Shown(value));
      return FieldScalar(*parsed);
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      if (value.is_null()) {
        return kind == FieldKind::ObjectRef ? FieldScalar(Ref<SceneObject>())
                                            : FieldScalar(Ref<Component>());
      }
      if (!value.is_string()) wrong();
      return ParseReference(field, value.get<std::string>(), node, label);
    case FieldKind::Asset:
      if (value.is_null()) return FieldScalar(std::shared_ptr<void>());
      if (!value.is_string()) wrong();
      return ParseAsset(field, value.get<std::string>(), node, label);
    default: {
      auto plain = Plain(kind, value);
      if (!plain) wrong();
      return std::move(*plain);
    }
  }
}

// Turns "@path" into a link by node index, as no scene object is created here. For a component
// field, the link also holds the position in the target's component list, or kTransform.
TreeScalar TreeParser::ParseReference(const FieldDescription& field, const std::string& path,
                                      int node, const std::string& label) {
  if (path.empty() || path[0] != '@') {
    Fail(node, label, "a reference starts with @, got \"" + path + "\"");
  }
  const int target = FindNode(path.substr(1));
  if (target < 0)
    Fail(node, label, "broken reference \"" + path + "\": no such object in the tree");
  if (field.kind() == FieldKind::ObjectRef) return NodeLink{target, NodeLink::kObject};
  // The Transform is tried before the list, since a node's transform data is kept on the node
  // itself and not among its components. Throwing a typed null pointer lets a C++ handler match
  // base class pointers as well as the exact type.
  if (field.AcceptsType([] { throw static_cast<Transform*>(nullptr); })) {
    return NodeLink{target, NodeLink::kTransform};
  }
  const auto& components = tree_.nodes[target].components;
  // The first fitting component in file order wins, so when several fit, reordering them in the
  // JSON changes the link's target.
  for (size_t c = 0; c < components.size(); ++c) {
    if (field.AcceptsType(components[c].type->probe)) {
      return NodeLink{target, static_cast<int>(c)};
    }
  }
  Fail(node, label,
       "broken reference \"" + path + "\": the object has no component of the field's type");
}

TreeScalar TreeParser::ParseAsset(const FieldDescription& field, const std::string& path, int node,
                                  const std::string& label) {
  if (!ResourceFolder::HasLoader(field.assetType())) {
    Fail(node, label, "no resource loader for the field's asset type");
  }
  std::shared_ptr<void> asset;
  // A ContentError from the loader is thrown again with this object and field, so the message
  // shows who asked for the asset and keeps the cause. Other exceptions pass through unchanged.
  try {
    asset = ResourceFolder::LoadAny(field.assetType(), path);
  } catch (const ContentError& e) {
    Fail(node, label, "asset \"" + path + "\" cannot be loaded: " + e.what());
  }
  if (!asset)
    Fail(node, label, "broken reference: no asset \"" + path + "\" in the resource folder");
  return FieldScalar(std::move(asset));
}

// Walks the path one name at a time. For "A/B" it looks up "A", moves begin to 2, looks up "B" and
// ends with begin at 4, past the size of 3. An empty path means the root in a template, but gives
// -1 in a scene, which has no single root.
int TreeParser::FindNode(const std::string& path) const {
  // In a scene the walk starts at -1, the parent value of top-level objects, so FindChild needs no
  // special case for them.
  int current = start_ == PathStart::TemplateRoot ? 0 : -1;
  if (path.empty()) return current;
  size_t begin = 0;
  // The comparison includes the size, so a trailing slash adds a last empty name: "A/" asks for a
  // child of A with an empty name.
  while (begin <= path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    current = FindChild(current, path.substr(begin, end - begin));
    if (current < 0) return -1;
    begin = end + 1;
  }
  return current;
}

// Among siblings of the same name the first in tree order is found; the later ones can't be
// reached by path.
int TreeParser::FindChild(int parent, const std::string& name) const {
  for (size_t i = 0; i < tree_.nodes.size(); ++i) {
    if (tree_.nodes[i].parent == parent && tree_.nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void TreeParser::Fail(int node, const std::string& field, const std::string& problem) const {
  // Uses paths_, so a node's path has to be stored before anything can fail on it. Unlike a
  // template's "@" paths, this one includes the root's name.
  throw ContentError(file_, paths_[node], field, problem);
}

}  // namespace engine
