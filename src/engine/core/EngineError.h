#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Base of every exception the platform layer throws, so callers can catch the layer as a whole.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
