#pragma once
#include "engine/core/EngineError.h"

namespace engine {

// Thrown when code reaches through an empty Ref: the target was never set or is destroyed.
class MissingReferenceError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace engine
