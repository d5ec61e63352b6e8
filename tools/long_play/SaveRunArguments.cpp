/*
 * Reads the command line once, as pairs of name and value, into the save path and the table of
 * number options, and answers lookups from that table. Bad input leaves the constructor by an
 * exception, so a finished object has a path that is not empty.
 */
#include "SaveRunArguments.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/TextFormat.h"

SaveRunArguments::SaveRunArguments(int argc, const char* const* argv, std::vector<Number> numbers)
    : numbers_(std::move(numbers)) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An unknown name is told before a missing value.
    Number* number = arg == "--save" ? nullptr : &Find(arg);
    if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
    const std::string_view value = argv[++i];
    if (!number) {
      save_ = value;
      continue;
    }
    // The largest value itself is accepted, and an option given twice keeps the last one: "--from
    // 5 --from 9" leaves 9.
    const std::optional<std::uint32_t> parsed =
        engine::TextFormat::ParseWhole<std::uint32_t>(value);
    if (!parsed || *parsed > number->max)
      throw std::invalid_argument(std::string(arg) + " needs a whole number from 0 to " +
                                  std::to_string(number->max) + ", got \"" + std::string(value) +
                                  "\"");
    number->value = *parsed;
  }
  if (save_.empty()) throw std::invalid_argument("--save is needed");
}

std::uint32_t SaveRunArguments::Get(std::string_view name) const {
  for (const Number& number : numbers_)
    if (number.name == name) return number.value;
  // Not an invalid_argument, which main answers with the usage text and exit code 2: asking for an
  // undeclared name is the program's mistake, not the user's.
  throw std::logic_error("no option " + std::string(name) + " was declared");
}

SaveRunArguments::Number& SaveRunArguments::Find(std::string_view name) {
  for (Number& number : numbers_)
    if (number.name == name) return number;
  throw std::invalid_argument("unknown argument \"" + std::string(name) + "\"");
}
