#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// One line of a play-through script: its verb and the words after it.
struct PlayStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

// A script's fault or a step that failed, said with the script's file and line.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A play-through script: one step a line, "#" to the end of a line is a comment, words split at
// blanks, and a word in double quotes may hold blanks. "restart" splits the steps into
// sections, each played by a fresh start of the game on the same save.
class PlayScript {
 public:
  // Throws PlayError naming the line of the first unknown verb or wrong count of words.
  static PlayScript Load(const std::filesystem::path& file);
  static PlayScript Parse(const std::string& text, const std::string& name);

  const std::string& name() const { return name_; }
  const std::vector<std::vector<PlayStep>>& sections() const { return sections_; }
  // Days the clock was put forward in the sections before `section`.
  int DaysBefore(std::size_t section) const;
  // "script.play:12: " for a step's messages.
  std::string Where(const PlayStep& step) const;

 private:
  std::string name_;
  std::vector<std::vector<PlayStep>> sections_;
};
