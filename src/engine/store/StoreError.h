/*
 * Defines an EngineError subtype that can be caught separately, with inherited constructors.
 */
#pragma once
#include "engine/core/EngineError.h"

namespace engine {

class StoreError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace engine
