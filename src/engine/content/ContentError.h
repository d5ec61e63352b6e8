#pragma once
#include <string>

#include "engine/core/EngineError.h"

namespace engine {

// A template, scene or asset file that cannot be used as written.
class ContentError : public EngineError {
 public:
  using EngineError::EngineError;
  // The message names the file, the object path in its tree and the field, so content authors
  // can find the fault without a debugger.
  ContentError(const std::string& file, const std::string& objectPath, const std::string& field,
               const std::string& problem);
};

}  // namespace engine
