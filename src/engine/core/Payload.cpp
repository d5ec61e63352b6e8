/*
 * Turns a runtime type into a short readable name for error messages. The compiler's name is
 * demangled, then shortened by text replacement in an order that matters: the full string type
 * first, then allocators, then the namespace prefix.
 */
#include "engine/core/Payload.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    // Continues after the inserted text, so a replacement is not searched again.
    at += to.size();
  }
}

// Drops ", std::allocator<...>" and the blank the demangler puts before a closing '>'.
void DropAllocators(std::string& text) {
  constexpr std::string_view kAllocator = ", std::allocator<";
  for (std::size_t at = text.find(kAllocator); at != std::string::npos;
       at = text.find(kAllocator)) {
    std::size_t end = at + kAllocator.size();
    // Counts angle brackets so that nested template arguments end at the matching one.
    for (int depth = 1; end < text.size() && depth > 0; ++end) {
      depth += text[end] == '<' ? 1 : text[end] == '>' ? -1 : 0;
    }
    text.erase(at, end - at);
  }
  ReplaceAll(text, " >", ">");
}

}  // namespace

std::string PayloadTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, so the buffer is released with free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 ? demangled.get() : type.name();
  ReplaceAll(name,
             "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
             "string");
  DropAllocators(name);
  ReplaceAll(name, "std::", "");
  return name;
}

}  // namespace engine
