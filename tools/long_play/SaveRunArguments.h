#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The arguments of the programs that run on one save file: "--save FILE", which is needed, and
// whole-number options, each with its default and its largest value. Every option takes a
// value; a wrong or missing one throws std::invalid_argument naming the option and the value.
class SaveRunArguments {
 public:
  struct Number {
    std::string_view name;  // "--matches"
    std::uint32_t value;    // the default, then what was given
    std::uint32_t max;
  };

  SaveRunArguments(int argc, const char* const* argv, std::vector<Number> numbers);

  const std::string& save() const { return save_; }
  // The value of a number option declared to the constructor.
  std::uint32_t Get(std::string_view name) const;

 private:
  Number& Find(std::string_view name);

  std::string save_;
  std::vector<Number> numbers_;
};
