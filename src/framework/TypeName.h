/*
 * Demangles a type's runtime name and cuts its leading scopes, falling back to the raw name.
 */
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace HxFramework {

// The class name as written, without namespaces ("UIController" for QM01::UIController).
template <class T>
std::string TypeName() {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 ? demangled.get() : typeid(T).name();
  const std::string::size_type templateStart = name.find('<');
  // Searching back from the first '<' spares scopes inside arguments: a::Box<b::Item> gives
  // Box<b::Item>.
  const std::string::size_type lastScope = name.rfind("::", templateStart);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace HxFramework
