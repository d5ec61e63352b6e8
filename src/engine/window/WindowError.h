#pragma once
#include "engine/core/EngineError.h"

namespace engine {

// The window, its GL context or the sound device could not be opened.
class WindowError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace engine
