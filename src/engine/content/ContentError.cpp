/*
 * Builds the one-line message of an error that points into an object tree, such as `a.json: object
 * "Door", field "speed": not a number`.
 */
#include "engine/content/ContentError.h"

namespace engine {

namespace {

std::string Describe(const std::string& file, const std::string& objectPath,
                     const std::string& field, const std::string& problem) {
  std::string text = file + ": object \"" + objectPath + "\"";
  // An empty field name means the fault lies in the object itself, so that part is dropped.
  if (!field.empty()) text += ", field \"" + field + "\"";
  return text + ": " + problem;
}

}  // namespace

ContentError::ContentError(const std::string& file, const std::string& objectPath,
                           const std::string& field, const std::string& problem)
    : EngineError(Describe(file, objectPath, field, problem)) {}

}  // namespace engine
