/*
 * Checks how a save tool's command line becomes a save path and numbers, or an error. Both tests
 * go through one helper that builds an argv and constructs the parser with two numeric options.
 * One test reads values back from accepted lines, while the other feeds refused lines and compares
 * the exception's whole text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "SaveRunArguments.h"

namespace {

// The long play's options: two counts of matches up to a million.
SaveRunArguments Read(std::vector<const char*> args) {
  // Fills argv's program-name slot, so the cases list options only.
  args.insert(args.begin(), "long-play");
  // The array has no closing null, so the count alone marks its end. Each row gives a name, a
  // default and the largest value allowed.
  return SaveRunArguments(static_cast<int>(args.size()), args.data(),
                          {{"--matches", 100, 1000000}, {"--from", 0, 1000000}});
}

TEST(SaveRunArguments, TheSaveAndEachNumberAreReadAndTheRestKeepTheirDefaults) {
  const SaveRunArguments read = Read({"--from", "25", "--save", "a.db"});
  EXPECT_EQ(read.save(), "a.db");
  EXPECT_EQ(read.Get("--from"), 25u);
  EXPECT_EQ(read.Get("--matches"), 100u);
  // Both ends of the range are accepted, and a repeated option keeps its last value: 1000000, then
  // 0, reads as 0.
  EXPECT_EQ(Read({"--save", "b.db", "--matches", "1000000", "--matches", "0"}).Get("--matches"),
            0u);
}

struct WrongCase {
  std::vector<const char*> args;
  const char* said;
};

class SaveRunWrongArguments : public ::testing::TestWithParam<WrongCase> {};

TEST_P(SaveRunWrongArguments, NameTheArgumentAndItsValue) {
  try {
    Read(GetParam().args);
    FAIL() << "accepted";
  } catch (const std::invalid_argument& e) {
    // Wrapped in a string so that the characters are compared, not two pointers.
    EXPECT_EQ(std::string(e.what()), GetParam().said);
  }
}

// An unknown name is reported even when its value is absent too. 4294967296 is 2^32, which would
// wrap to an acceptable 0 if cut to 32 bits before the range check.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRunWrongArguments,
    ::testing::Values(
        WrongCase{{"--matches", "3"}, "--save is needed"},
        WrongCase{{"--save"}, "--save needs a value"},
        WrongCase{{"--save", "a.db", "--matches"}, "--matches needs a value"},
        WrongCase{{"--save", "a.db", "--rounds", "3"}, "unknown argument \"--rounds\""},
        WrongCase{{"--save", "a.db", "--rounds"}, "unknown argument \"--rounds\""},
        WrongCase{{"--save", "a.db", "--from", "-1"},
                  "--from needs a whole number from 0 to 1000000, got \"-1\""},
        WrongCase{{"--save", "a.db", "--from", "1000001"},
                  "--from needs a whole number from 0 to 1000000, got \"1000001\""},
        WrongCase{{"--save", "a.db", "--matches", "ten"},
                  "--matches needs a whole number from 0 to 1000000, got \"ten\""},
        WrongCase{{"--save", "a.db", "--matches", "4294967296"},
                  "--matches needs a whole number from 0 to 1000000, got \"4294967296\""},
        WrongCase{{"--save", "a.db", "--matches", " 5"},
                  "--matches needs a whole number from 0 to 1000000, got \" 5\""}));

}  // namespace
