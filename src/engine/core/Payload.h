#pragma once
#include <any>
#include <string>
#include <typeinfo>

#include "engine/core/EngineError.h"

namespace engine {

// The value carried by events and messages.
using Payload = std::any;

class PayloadTypeError : public EngineError {
 public:
  using EngineError::EngineError;
};

// A wrong or missing payload is a programming error in the sender or the receiver: say which.
template <class T>
T PayloadCast(const Payload& payload) {
  if (const T* value = std::any_cast<T>(&payload)) return *value;
  const std::string actual = payload.has_value() ? payload.type().name() : "nothing";
  throw PayloadTypeError(std::string("payload holds ") + actual + ", expected " + typeid(T).name());
}

}  // namespace engine
