/*
 * Parses outside text into a JSON object and turns each refusal into a message. The logging
 * overload calls the other one and puts the caller's name for the text in front.
 */
#include "services/JsonText.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace services {

std::optional<nlohmann::json> JsonText::ParseObject(std::string_view text, std::string_view what) {
  std::string error;
  std::optional<nlohmann::json> parsed = ParseObject(text, error);
  if (!parsed) engine::Log::Error(std::string(what) + ": " + error);
  return parsed;
}

std::optional<nlohmann::json> JsonText::ParseObject(std::string_view text, std::string& error) {
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& failure) {
    error = "not JSON at " + Place(text, failure.byte);
    return std::nullopt;
  } catch (const nlohmann::json::out_of_range&) {
    // A number too large for a double ("1e999") is refused outright.
    error = "a number out of range";
    return std::nullopt;
  }
  // An array, a number or null parses without an error, yet callers look members up by key.
  if (!parsed.is_object()) {
    error = "the top level is not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

std::string JsonText::Place(std::string_view text, std::size_t byte) {
  // nlohmann counts the byte it stopped at from 1.
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace services
