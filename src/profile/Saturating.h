#pragma once
#include <limits>
#include <type_traits>

namespace QM01 {

// Counters stop at their type's bounds: a long career or a save edited by hand must not wrap a
// fortune into a debt.
template <class T>
T SaturatingAdd(T value, std::type_identity_t<T> delta) {
  T sum;
  if (!__builtin_add_overflow(value, delta, &sum)) return sum;
  return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
T SaturatingSub(T value, std::type_identity_t<T> delta) {
  T difference;
  if (!__builtin_sub_overflow(value, delta, &difference)) return difference;
  return delta > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace QM01
