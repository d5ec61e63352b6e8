#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ObjectTree.h"

namespace engine {

// Reads objects in the template JSON shape into a checked ObjectTree; every fault throws a
// ContentError naming the file, the object path and the field.
class TreeParser {
 public:
  // Where "@A/B" paths start: below a template's root object, or at a scene's top level.
  enum class PathStart { TemplateRoot, SceneTop };

  TreeParser(std::string file, PathStart start);

  ObjectTree ParseObject(const nlohmann::json& object);
  ObjectTree ParseObjects(const nlohmann::json& list);

  // ParseObjects in steps, for a scene read over several frames: BeginObjects reads the objects'
  // structure, each ReadFields the fields of the next objects (where assets load, the costly
  // part), TakeTree hands over the tree. `list` must outlive the steps.
  void BeginObjects(const nlohmann::json& list);
  // Reads the fields of up to `count` more objects; false once every object's are read.
  bool ReadFields(size_t count);
  size_t objectCount() const { return tree_.nodes.size(); }
  size_t objectsRead() const { return fieldsRead_; }
  ObjectTree TakeTree() { return std::move(tree_); }

 private:
  void ParseNode(const nlohmann::json& object, int parent, const std::string& where);
  void ParseTransform(const nlohmann::json& transform, int node);
  void ParseComponentType(const nlohmann::json& component, int node);
  void ParseFields(int node);
  FieldSetting ParseField(const FieldInfo& field, const nlohmann::json& value, int node,
                          const std::string& label);
  void ParseRecords(const RecordLayout& layout, const nlohmann::json& value, int node,
                    const std::string& label, std::vector<TreeScalar>& values);
  TreeScalar ParseScalar(const FieldDescription& field, const nlohmann::json& value, int node,
                         const std::string& label);
  TreeScalar ParseReference(const FieldDescription& field, const std::string& path, int node,
                            const std::string& label);
  TreeScalar ParseAsset(const FieldDescription& field, const std::string& path, int node,
                        const std::string& label);
  int FindNode(const std::string& path) const;
  int FindChild(int parent, const std::string& name) const;
  [[noreturn]] void Fail(int node, const std::string& field, const std::string& problem) const;

  std::string file_;
  PathStart start_;
  ObjectTree tree_;
  std::vector<std::string> paths_;
  std::vector<std::vector<const nlohmann::json*>> componentJson_;
  size_t fieldsRead_ = 0;
};

}  // namespace engine
