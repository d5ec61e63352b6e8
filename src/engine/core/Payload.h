#pragma once
#include <any>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/EngineError.h"

namespace engine {

// The value carried by events and messages.
using Payload = std::any;

class PayloadTypeError : public EngineError {
 public:
  using EngineError::EngineError;
};

// A type as a reader would write it: "int", "string", "vector<int>", "QM01::WeaponEnum".
std::string PayloadTypeName(const std::type_info& type);

// The held value itself, not a copy, for a reader that keeps a pointer to it or only looks. A
// wrong or missing payload is a programming error in the sender or the receiver: say which.
template <class T>
const T& PayloadRef(const Payload& payload) {
  if (const T* value = std::any_cast<T>(&payload)) return *value;
  const std::string actual = payload.has_value() ? PayloadTypeName(payload.type()) : "nothing";
  throw PayloadTypeError("payload holds " + actual + ", expected " + PayloadTypeName(typeid(T)));
}

template <class T>
T& PayloadRef(Payload& payload) {
  return const_cast<T&>(PayloadRef<T>(std::as_const(payload)));
}

// A reference into a temporary payload would dangle once the reader's statement ends.
template <class T>
const T& PayloadRef(const Payload&&) = delete;

// A copy of the held value; the same errors as PayloadRef.
template <class T>
T PayloadCast(const Payload& payload) {
  return PayloadRef<T>(payload);
}

}  // namespace engine
