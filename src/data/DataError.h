#pragma once
#include "engine/core/EngineError.h"

// A data table that cannot be read, is malformed, or lacks a requested cell.
class DataError : public engine::EngineError {
 public:
  using engine::EngineError::EngineError;
};
