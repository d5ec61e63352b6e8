/*
 * Turns JSON text into a value, or throws a ContentError saying where the text went wrong. Read
 * loads the file and hands its bytes to Parse, which runs the library's event parser with a
 * handler that records the error; Place then turns the recorded offset into a line and column.
 * Fail is where library exceptions caught by Guard end up, so they lose their tag as well.
 */
#include "engine/content/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

// The library's messages start with an id in brackets that means nothing to a content author.
std::string WithoutTag(std::string_view message) {
  // "[json.exception.type_error.302] type must be string" becomes "type must be string"; text
  // without the tag passes through unchanged.
  if (message.starts_with("[json.exception.")) {
    if (const std::size_t end = message.find("] "); end != std::string_view::npos) {
      message.remove_prefix(end + 2);
    }
  }
  return std::string(message);
}

// Builds the tree like the library's own parser but keeps the first error instead of throwing
// it, since some errors (a number too large for a double) arrive without their place.
class RecordingParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  // The false stops the base class from throwing, so errors are left to parse_error below.
  explicit RecordingParser(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

  // Hides the base version instead of overriding a virtual one. It is still the one called because
  // sax_parse is a template on the handler's type. Returning false ends the parse.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    position_ = position;
    token_ = token;
    problem_ = WithoutTag(error.what());
    return false;
  }

  std::size_t position() const { return position_; }
  const std::string& token() const { return token_; }
  const std::string& problem() const { return problem_; }

 private:
  std::size_t position_ = 0;
  std::string token_;
  std::string problem_;
};

// Counts from one, in bytes. For "{\n  x" and position 4, the text before holds one newline at
// index 1, so the line is 2 and the column is 4 - 1 - 1 + 1 = 3. A position past the end is
// clamped to it.
std::string Place(std::string_view text, std::size_t position) {
  const std::string_view before = text.substr(0, std::min(position, text.size()));
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t column =
      lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
  return "line " + std::to_string(line + 1) + ", column " + std::to_string(column + 1);
}

}  // namespace

nlohmann::json JsonFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(file.string() + ": cannot be read");
  return Parse(text.str(), file.string());
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& name) {
  nlohmann::json root;
  RecordingParser parser(root);
  // On failure the partly built root is dropped and never reaches the caller.
  if (nlohmann::json::sax_parse(text, &parser)) return root;
  std::string message =
      name + ": not valid JSON at " + Place(text, parser.position()) + ": " + parser.problem();
  throw ContentError(message);
}

std::optional<float> JsonFile::Float(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Tested while still a double, because casting a value outside float's range is undefined
  // behaviour.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(number);
}

void JsonFile::Fail(const std::string& name, std::string_view problem) {
  throw ContentError(name + ": " + WithoutTag(problem));
}

}  // namespace engine
