/*
 * Loads object templates from JSON and makes live copies of them. FromFile reads the file and
 * passes the JSON to FromJson, where a TreeParser turns it into the tree the template keeps. The
 * Instantiate overloads all end in Build, which makes dormant objects from that tree and then has
 * the root placed and woken. The template is const throughout, so one can be copied many times.
 */
#include "engine/content/ObjectTemplate.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TreeParser.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The result refers to the template the caller's pointer owns and takes no share in it, so that
// pointer must outlive its use.
const ObjectTemplate& Present(const std::shared_ptr<ObjectTemplate>& original) {
  if (!original) throw EngineError("Instantiate: the template is missing");
  return *original;
}

// Position and rotation are passed together or are both null; null keeps the root's template
// transform.
Ref<SceneObject> Build(const ObjectTemplate& original, Ref<Transform> parent,
                       const Vector3* position, const Quaternion* rotation) {
  // Only the first root is used, and front() needs at least one to exist.
  Ref<SceneObject> root = original.tree().Build().front();
  ObjectCloner::PlaceAndWake(*root, parent, position, rotation);
  return root;
}

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromFile(const std::filesystem::path& file) {
  return FromJson(JsonFile::Read(file), file.string());
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromJson(const nlohmann::json& json,
                                                         const std::string& file) {
  TreeParser parser(file, TreeParser::PathStart::TemplateRoot);
  // A value of the wrong type makes the library throw during parsing; Guard turns that into a
  // ContentError with the file's name.
  return JsonFile::Guard(file, [&] {
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<ObjectTemplate>(new ObjectTemplate(parser.ParseObject(json)));
  });
}

Ref<SceneObject> Instantiate(const ObjectTemplate& original, Ref<Transform> parent) {
  return Build(original, parent, nullptr, nullptr);
}

Ref<SceneObject> Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                             Ref<Transform> parent) {
  // These point at this call's own parameters, which live until Build returns.
  return Build(original, parent, &position, &rotation);
}

Ref<SceneObject> Instantiate(const ObjectTemplate& original, Ref<Transform> parent,
                             Vector3 position, Quaternion rotation) {
  return Build(original, parent, &position, &rotation);
}

Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                             Ref<Transform> parent) {
  return Instantiate(Present(original), parent);
}

Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original, Vector3 position,
                             Quaternion rotation, Ref<Transform> parent) {
  return Instantiate(Present(original), position, rotation, parent);
}

Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original, Ref<Transform> parent,
                             Vector3 position, Quaternion rotation) {
  return Instantiate(Present(original), parent, position, rotation);
}

}  // namespace engine
