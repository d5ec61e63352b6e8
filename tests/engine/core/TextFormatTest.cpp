/*
 * Checks the conversions between text and numbers, the UTF-16 length count, and trimming and
 * splitting. Floats are written and read back to prove that no bit is lost. The parsers and the
 * length count run over tables of cases, one test per row, where an empty optional means that the
 * text must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"

using engine::TextFormat;

namespace {

TEST(TextFormat, FloatTextIsShortestAndReadsBackToTheSameBits) {
  EXPECT_EQ(TextFormat::FormatFloat(0.1f), "0.1");
  EXPECT_EQ(TextFormat::FormatFloat(1.0f), "1");
  EXPECT_EQ(TextFormat::FormatFloat(-2.5f), "-2.5");
  // Eight digits are needed here: with fewer, the text would read back as a neighbouring float.
  EXPECT_EQ(TextFormat::FormatFloat(1.0f / 3.0f), "0.33333334");
  // A double argument must give the short text too, not the long digits of a float widened to
  // double.
  EXPECT_EQ(TextFormat::FormatFloat(0.1), "0.1");

  engine::Random::InitState(9);
  // The edges of the format: smallest normal, smallest denormal, largest, and a negative zero.
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already rounded to
  // 16777216.
  const float specials[] = {std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            16777217.0f,
                            -0.0f,
                            1e-10f};
  std::vector<float> values(std::begin(specials), std::end(specials));
  // Multiplying two draws spreads the values over more magnitudes than a plain range would.
  for (int i = 0; i < 2000; ++i)
    values.push_back(engine::Random::Range(-1e6f, 1e6f) * engine::Random::value());
  for (float v : values) {
    const auto back = TextFormat::ParseFloat(TextFormat::FormatFloat(v));
    ASSERT_TRUE(back) << TextFormat::FormatFloat(v);
    // Compares bits because == takes -0 and 0 as equal and would hide a lost sign.
    EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0) << TextFormat::FormatFloat(v);
  }
}

struct IntCase {
  const char* text;
  std::optional<int> expected;
};

class ParseInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInt, AcceptsSignedDecimalWithSurroundingSpaceOnly) {
  EXPECT_EQ(TextFormat::ParseInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// The limits of int are read exactly, and one past the top fails instead of wrapping. A leading
// zero does not mean octal: "007" is 7. Space is allowed around the number but not between the
// sign and the digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInt,
    ::testing::Values(
        IntCase{"42", 42}, IntCase{"-7", -7}, IntCase{"+7", 7}, IntCase{" \t12\r\n", 12},
        IntCase{"007", 7}, IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
        IntCase{"2147483648", std::nullopt}, IntCase{"", std::nullopt}, IntCase{"  ", std::nullopt},
        IntCase{"-", std::nullopt}, IntCase{"1.0", std::nullopt}, IntCase{"1,000", std::nullopt},
        IntCase{"1 2", std::nullopt}, IntCase{"- 1", std::nullopt}, IntCase{"0x10", std::nullopt},
        IntCase{"12a", std::nullopt}, IntCase{"--1", std::nullopt}));

struct FloatCase {
  const char* text;
  std::optional<float> expected;
};

class ParseFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ParseFloat, ReadsTheInvariantFormat) {
  const auto actual = TextFormat::ParseFloat(GetParam().text);
  EXPECT_EQ(actual, GetParam().expected) << GetParam().text;
}

// Commas before the point are dropped wherever they stand between digits, so "1,5" is 15 and
// "1,2,3" is 123; a leading comma or one after the point is refused. Too large a value becomes
// infinity and too small a one zero, neither being a failure. Infinity is read only when spelled
// out: "inf" is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFloat,
    ::testing::Values(
        FloatCase{"1.5", 1.5f}, FloatCase{"-0.25", -0.25f}, FloatCase{"+3", 3.0f},
        FloatCase{" 2.5 ", 2.5f}, FloatCase{".5", 0.5f}, FloatCase{"5.", 5.0f},
        FloatCase{"1e3", 1000.0f}, FloatCase{"1.5E-2", 0.015f}, FloatCase{"1,000.5", 1000.5f},
        FloatCase{"1,2,3", 123.0f}, FloatCase{"1e40", std::numeric_limits<float>::infinity()},
        FloatCase{"-1e-50", -0.0f}, FloatCase{"Infinity", std::numeric_limits<float>::infinity()},
        FloatCase{"-Infinity", -std::numeric_limits<float>::infinity()}, FloatCase{"1,5", 15.0f},
        FloatCase{"", std::nullopt}, FloatCase{".", std::nullopt}, FloatCase{",5", std::nullopt},
        FloatCase{"1.2.3", std::nullopt}, FloatCase{"1e", std::nullopt},
        FloatCase{"e5", std::nullopt}, FloatCase{"0x1p3", std::nullopt},
        FloatCase{"1.0f", std::nullopt}, FloatCase{"inf", std::nullopt},
        FloatCase{"1.5,0", std::nullopt}, FloatCase{"- 1", std::nullopt}));

// Stands apart from the table because NaN is not equal even to itself.
TEST(TextFormat, ParseFloatReadsNaN) { EXPECT_TRUE(std::isnan(*TextFormat::ParseFloat("NaN"))); }

struct Utf16Case {
  const char* text;
  int units;
};

class Utf16Length : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Length, CountsCodeUnits) {
  EXPECT_EQ(TextFormat::Utf16Length(GetParam().text), GetParam().units);
}

// A character beyond U+FFFF counts as two units, and in the malformed rows each bad byte counts as
// one. The literal with "b" is split because a hex escape takes in all hex digits that follow, and
// b is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16Length,
    ::testing::Values(Utf16Case{"", 0}, Utf16Case{"Sniper", 6},
                      Utf16Case{"caf\xC3\xA9", 4},               // 2-byte é
                      Utf16Case{"\xE4\xB8\xAD\xE6\x96\x87", 2},  // two 3-byte characters
                      Utf16Case{"\xF0\x9F\x94\xAB", 2},          // 4-byte: a surrogate pair
                      Utf16Case{"a\xF0\x9F\x94\xAB"
                                "b",
                                4},
                      Utf16Case{"\xC3", 1},            // cut short
                      Utf16Case{"\x80\x80", 2},        // stray continuations
                      Utf16Case{"\xC0\xAF", 2},        // overlong
                      Utf16Case{"\xED\xA0\x80", 3}));  // encoded surrogate

TEST(TextFormat, TrimAndSplit) {
  EXPECT_EQ(TextFormat::Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TextFormat::Trim("   "), "");
  // Empty pieces are kept, also after a trailing separator, so n separators give n + 1 pieces;
  // empty text therefore gives one empty piece.
  EXPECT_EQ(TextFormat::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(TextFormat::Split("", ','), (std::vector<std::string>{""}));
}

}  // namespace
