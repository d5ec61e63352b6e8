/*
 * Turns script text into checked steps, so that a session can index a step's words without
 * counting them again. Parse takes one line at a time: the comment is cut, the rest split into
 * words, the first word looked up as a verb, and the count of words checked against its limits.
 * Load only reads the file and hands its text to Parse. DaysBefore and Where then work on the
 * stored sections and name.
 */
#include "PlayScript.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/TextFormat.h"

namespace {

// Both ends are inclusive, and the verb itself is not counted; equal ends ask for an exact count.
struct Arity {
  std::size_t least;
  std::size_t most;
};

// Every verb with the words it takes.
const std::map<std::string, Arity, std::less<>>& Verbs() {
  static const std::map<std::string, Arity, std::less<>> verbs = {
      {"tap", {2, 2}},       {"drag", {4, 5}},        {"hold", {3, 3}},
      {"wait-open", {1, 2}}, {"wait-closed", {1, 2}}, {"wait-scene", {1, 2}},
      {"wait", {2, 2}},      {"play-match", {0, 1}},  {"check", {2, 3}},
      {"keep", {1, 1}},      {"screenshot", {1, 1}},  {"restart", {0, 0}},
      {"days", {1, 1}},      {"ads", {1, 1}},         {"open", {1, 2}},
      {"never", {1, 1}},     {"type", {1, 1}},        {"key", {1, 1}},
      {"dump", {1, 1}},      {"wait-shown", {2, 3}},  {"wait-key", {3, 4}},
      {"dismiss", {2, 2}},
  };
  return verbs;
}

// Words split at blanks; "..." keeps its blanks and loses its quotes.
std::vector<std::string> Words(std::string_view text, const std::string& where) {
  // A quote opens a quoted word only where a word starts: a"b stays one word with its quote. Text
  // right after a closing quote starts a new word, so "x"y gives x and y. "" gives an empty word.
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
      continue;
    }
    if (text[at] == '"') {
      const std::size_t close = text.find('"', at + 1);
      if (close == std::string_view::npos) throw PlayError(where + "a quote is not closed");
      words.emplace_back(text.substr(at + 1, close - at - 1));
      at = close + 1;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A "#" between quotes is kept, so a quoted name may hold one: tap "A#1" b # go is cut to tap
// "A#1" b.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

}  // namespace

PlayScript PlayScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw PlayError("cannot read the script " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

PlayScript PlayScript::Parse(const std::string& text, const std::string& name) {
  PlayScript script;
  script.name_ = name;
  // The first section exists before any step, so back() is valid below and a script without
  // "restart" has one section.
  script.sections_.emplace_back();
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    const std::string where = name + ":" + std::to_string(number) + ": ";
    std::vector<std::string> words = Words(WithoutComment(raw), where);
    if (words.empty()) continue;
    PlayStep step{number, words.front(), {words.begin() + 1, words.end()}};
    const auto verb = Verbs().find(step.verb);
    if (verb == Verbs().end()) throw PlayError(where + "unknown step \"" + step.verb + "\"");
    if (step.args.size() < verb->second.least || step.args.size() > verb->second.most)
      throw PlayError(where + "\"" + step.verb + "\" takes " + std::to_string(verb->second.least) +
                      (verb->second.most == verb->second.least
                           ? ""
                           : " to " + std::to_string(verb->second.most)) +
                      " words, got " + std::to_string(step.args.size()));
    // The range is checked here so that DaysBefore and the session can use std::stoi on the word
    // later.
    if (step.verb == "days") {
      const std::optional<int> days = engine::TextFormat::ParseWhole<int>(step.args.front());
      if (!days || *days < 0 || *days > 3650)
        throw PlayError(where + "\"days\" takes a whole number of days from 0 to 3650");
    }
    // The step itself is not stored. A "restart" on the last line leaves an empty last section.
    if (step.verb == "restart") {
      script.sections_.emplace_back();
      continue;
    }
    script.sections_.back().push_back(std::move(step));
  }
  return script;
}

// With "days 1" and "days 2" in section 0 and "days 3" in section 1, section 0 gives 0, section 1
// gives 3 and section 2 gives 6. A section past the end sums all of them.
int PlayScript::DaysBefore(std::size_t section) const {
  int days = 0;
  for (std::size_t s = 0; s < section && s < sections_.size(); ++s)
    for (const PlayStep& step : sections_[s])
      if (step.verb == "days") days += std::stoi(step.args.front());
  return days;
}

std::string PlayScript::Where(const PlayStep& step) const {
  return name_ + ":" + std::to_string(step.line) + ": ";
}
