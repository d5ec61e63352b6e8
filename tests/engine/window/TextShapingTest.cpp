/*
 * Turns text into placed glyphs and then into pixels, and checks both stages: glyph order, joined
 * letter forms, line breaks, colours and atlas use. Words come mostly from the game's language
 * table, looked up by section and language. Shaping goes mainly through Shape, at size 24 against
 * one glyph atlas that the TextShaping and TextWrapping tests share; the atlas tests build their
 * own, because they fill one up or compare two. The rendering tests at the end put real Text
 * widgets on a canvas, capture a frame and count bright pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "WindowFixture.h"
#include "engine/ui/Text.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/TextLayout.h"

namespace {

using engine::Color;
using engine::GlyphAtlas;
using engine::ShapedLine;
using engine::ShapeText;
using engine::TextRun;

// One section of the shipped language table: language name to text.
std::map<std::string, std::string> LanguageSection(const std::string& section) {
  // The path is relative, so the tests need a working directory that holds content/. A file that
  // cannot be opened gives an empty map, which the word count check or at() in the callers then
  // turns into a failure.
  std::ifstream in("content/Datas/Language.txt");
  std::map<std::string, std::string> words;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // getline strips the newline but not the carriage return before it, which would spoil the
    // header comparison below and end up in the last character of a word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      // Any header line decides this anew, so the wanted section ends where the next one begins.
      inside = line == "[" + section + "]";
    } else if (const auto eq = line.find('='); inside && eq != std::string::npos) {
      // The first '=' splits the line, so a text may hold more of them: "a=b=c" gives "a" the text
      // "b=c". A repeated language keeps its last text.
      words[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return words;
}

// With maxWidth left at 0 the tests expect the text on one unbroken line, whatever its length.
std::vector<ShapedLine> Shape(GlyphAtlas& atlas, const std::string& text, float maxWidth = 0) {
  return ShapeText(atlas, {TextRun{text, Color::white()}}, 24, maxWidth);
}

// Glyph clusters from left to right.
std::vector<std::uint32_t> Clusters(const ShapedLine& line) {
  // A cluster counts characters, not bytes: an Arabic word of four two-byte letters has clusters 0
  // to 3.
  std::vector<std::uint32_t> clusters;
  for (const auto& g : line.glyphs) clusters.push_back(g.cluster);
  return clusters;
}

class TextShaping : public ::testing::Test {
 protected:
  static GlyphAtlas& atlas() {
    // Built on first use and never deleted, so glyphs made for one test are still there for the
    // next and no destructor runs at exit.
    static GlyphAtlas* const shared = new GlyphAtlas();
    return *shared;
  }
};

TEST_F(TextShaping, EveryLanguageOfTheTableHasARealGlyphForEveryCharacter) {
  for (const char* section : {"Settings", "PlayerInfo", "AllWeapon", "Sensitivity", "Day7"}) {
    const auto words = LanguageSection(section);
    // Without this count a missing section would leave the loop empty and the test would pass with
    // nothing checked.
    ASSERT_EQ(words.size(), 13u) << section;
    for (const auto& [language, word] : words) {
      const auto lines = Shape(atlas(), word);
      ASSERT_EQ(lines.size(), 1u);
      ASSERT_FALSE(lines[0].glyphs.empty()) << language;
      for (const auto& glyph : lines[0].glyphs) {
        // Index 0 is the font's "missing glyph" box, so any other index means the font can draw
        // the character.
        EXPECT_NE(glyph.index, 0u) << section << " " << language << " character " << glyph.cluster;
      }
    }
  }
}

TEST_F(TextShaping, ArabicRunsRightToLeftInJoinedForms) {
  const std::string word = LanguageSection("Mission").at("Arabic");  // four joining letters
  const auto lines = Shape(atlas(), word);
  ASSERT_EQ(lines.size(), 1u);
  // Glyphs are listed from left to right, so the last letter read, cluster 3, comes first.
  EXPECT_EQ(Clusters(lines[0]), (std::vector<std::uint32_t>{3, 2, 1, 0}));
  // These must be the same letters as the table's word, since a glyph's cluster picks its letter
  // from here.
  const std::u32string letters = U"\u0645\u0647\u0645\u0629";
  for (const auto& glyph : lines[0].glyphs) {
    const std::u32string letter(1, letters[glyph.cluster]);
    std::string utf8;
    for (char32_t c : letter) {  // two-byte sequences: every letter here is below U+0800
      // U+0645 shows the split: its upper bits 0x19 give 0xD9, its lower six bits 0x05 give 0x85.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    // A letter shaped with no neighbour takes its isolated form. Inside the word each one touches
    // a neighbour, so the same glyph index there would mean that joining was not applied.
    const auto alone = Shape(atlas(), utf8);
    EXPECT_NE(glyph.index, alone[0].glyphs[0].index)
        << "letter " << glyph.cluster << " is drawn in its isolated form";
  }
}

TEST_F(TextShaping, NumbersInsideRightToLeftTextKeepTheirOwnOrder) {
  // "7 days" in Arabic and a two-digit count: the paragraph runs right to left, its digits left
  // to right.
  const auto lines = Shape(atlas(), "\xD8\xA3\xD9\x8A\xD8\xA7\xD9\x85 12");
  ASSERT_EQ(lines.size(), 1u);
  // Letters are clusters 0 to 3, the space is 4 and the digits 5 and 6. The number stands leftmost
  // because it is read last, yet 5 still comes before 6.
  EXPECT_EQ(Clusters(lines[0]), (std::vector<std::uint32_t>{5, 6, 4, 3, 2, 1, 0}));
}

struct WrapCase {
  const char* name;
  const char* text;
  float maxWidth;
  std::vector<std::string> lines;  // the characters of each line
};

class TextWrapping : public TextShaping, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapping, LinesBreakWhereTheScriptAllows) {
  const WrapCase& c = GetParam();
  const auto lines = Shape(atlas(), c.text, c.maxWidth);
  ASSERT_EQ(lines.size(), c.lines.size());
  for (std::size_t l = 0; l < lines.size(); ++l) {
    EXPECT_LE(lines[l].width, c.maxWidth) << "line " << l;
    const auto alone = Shape(atlas(), c.lines[l]);
    // Shaping the expected characters alone gives the width and glyph count to match. A space left
    // at the end of "Scope" would show as a sixth glyph and a wider line.
    EXPECT_NEAR(lines[l].width, alone[0].width, 0.5f) << "line " << l;
    EXPECT_EQ(lines[l].glyphs.size(), alone[0].glyphs.size()) << "line " << l;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TextWrapping,
    ::testing::Values(
        WrapCase{"LatinAtSpaces",
                 "Scope Sensitivity Settings",
                 150,
                 {"Scope", "Sensitivity", "Settings"}},
        WrapCase{"ChineseBetweenIdeographs",
                 "\xE5\xBC\x80\xE9\x95\x9C\xE7\x81\xB5\xE6\x95\x8F\xE5\xBA\xA6",
                 60,
                 {"\xE5\xBC\x80\xE9\x95\x9C", "\xE7\x81\xB5\xE6\x95\x8F", "\xE5\xBA\xA6"}},
        // "fi" is one ligature glyph: a cut never splits it.
        WrapCase{"AWordWiderThanTheLineIsCut", "Empfindlichkeit", 80, {"Empfi", "ndlich", "keit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextShaping, ThaiMarksStayWithTheirLetterWhenAWordIsCut) {
  const std::string word = LanguageSection("PlayerInfo").at("Thai");
  const auto whole = Shape(atlas(), word);
  for (float width : {40.0f, 60.0f, 90.0f}) {
    const auto lines = Shape(atlas(), word, width);
    ASSERT_GT(lines.size(), 1u) << width;
    std::size_t glyphs = 0;
    for (const auto& line : lines) glyphs += line.glyphs.size();
    EXPECT_EQ(glyphs, whole[0].glyphs.size()) << width;
    for (std::size_t l = 1; l < lines.size(); ++l) {
      // A line never starts with a combining mark, which would float over nothing.
      const std::uint32_t first =
          std::min_element(lines[l].glyphs.begin(), lines[l].glyphs.end(),
                           [](const auto& a, const auto& b) { return a.cluster < b.cluster; })
              ->cluster;
      const auto alone = Shape(atlas(), word);
      // The lowest cluster on the line has to exist in the uncut word too. A cut inside a cluster
      // would give a number that the whole word does not have.
      EXPECT_TRUE(std::any_of(alone[0].glyphs.begin(), alone[0].glyphs.end(),
                              [&](const auto& g) { return g.cluster == first; }));
    }
  }
}

TEST_F(TextShaping, ColourTagsKeepTheirColourPerCharacter) {
  const auto lines = ShapeText(
      atlas(), engine::Text::ParseRuns("ab<color=red>cd</color>", Color::white(), true), 24, 0);
  // The tags themselves make no glyphs, leaving a, b, c and d. Glyphs 1 and 2 are the neighbours
  // on either side of the opening tag, where an off-by-one would show.
  ASSERT_EQ(lines[0].glyphs.size(), 4u);
  EXPECT_EQ(lines[0].glyphs[1].color, Color::white());
  EXPECT_EQ(lines[0].glyphs[2].color, Color::red());
}

// Sizes seen once (a panel scaling in rasterises its text at every size on the way) must not
// leave the atlas full for good.
TEST(GlyphAtlasTest, AGlyphThatFoundNoRoomIsDrawnOnceTheAtlasStartsOver) {
  GlyphAtlas atlas;
  const engine::ShapedGlyph w = Shape(atlas, "W")[0].glyphs[0];
  // Each size of the same glyph needs its own room, so asking for ever larger ones fills the
  // atlas. Get reports the first that does not fit as not visible, and the loop stops with that
  // size still in hand.
  int size = 100;
  while (size < 1000 && atlas.Get(w.font, w.index, size).visible) ++size;
  ASSERT_LT(size, 1000) << "the atlas never filled";
  // The refused size is asked for again only after the new frame begins, which is when the full
  // atlas gets to start over.
  atlas.StartFrame();
  EXPECT_TRUE(atlas.Get(w.font, w.index, size).visible);
  EXPECT_TRUE(atlas.Get(w.font, w.index, 24).visible);
}

// A frame's new glyphs are rasterised on several threads at once; each must come back as the
// glyph it was asked for, the same as when rasterised alone.
TEST(GlyphAtlasTest, GlyphsRasterisedTogetherMatchThoseRasterisedOneByOne) {
  GlyphAtlas together;
  GlyphAtlas alone;
  const std::string text = "设置 游戏设置 Settings مرحبا بالعالم 設定 ตั้งค่า Настройки";
  const std::vector<ShapedLine> lines = Shape(together, text);
  ASSERT_GT(lines[0].glyphs.size(), 16u);
  // Want queues a glyph, RasteriseWanted makes the queued ones together, and Get then reads them.
  // Size 30 differs from the 24 used in Shape, so shaping has not already asked for these.
  for (const auto& g : lines[0].glyphs) together.Want(g.font, g.index, 30);
  together.RasteriseWanted();
  for (const auto& g : lines[0].glyphs) {
    const engine::Glyph& batched = together.Get(g.font, g.index, 30);
    const engine::Glyph& single = alone.Get(g.font, g.index, 30);
    EXPECT_EQ(batched.visible, single.visible) << g.index;
    EXPECT_EQ(batched.boxMin, single.boxMin) << g.index;
    EXPECT_EQ(batched.boxMax, single.boxMax) << g.index;
    // The texture areas are compared by size and not by place, since the two atlases may pack the
    // same glyphs in a different order.
    EXPECT_EQ(batched.uvMax - batched.uvMin, single.uvMax - single.uvMin) << g.index;
  }
}

class TextRendering : public WindowFixture {};

TEST_F(TextRendering, AWordOfEachLanguageDrawsInItsRow) {
  const auto words = LanguageSection("Settings");
  auto canvas = MakeCanvas();
  int row = 0;
  std::map<std::string, float> rows;
  for (const auto& [language, word] : words) {
    // Rows are 50 units apart and 44 high, so they do not overlap. Thirteen languages run from y
    // 330 down to -270.
    const float y = 330.0f - 50.0f * static_cast<float>(row++);
    engine::Text& text = Widget<engine::Text>(canvas, language, {0, y}, {600, 44});
    text.text = word;
    text.fontSize = 30;
    text.alignment = engine::TextAnchor::MiddleCenter;
    rows[language] = y;
  }
  const engine::Screenshot shot = Frame();
  for (const auto& [language, y] : rows) {
    int lit = 0;
    // Twenty units either side of the row's middle stay inside its own 44, so a neighbour's word
    // cannot count for an empty row.
    for (float dy = -20; dy < 20; dy += 1) {
      for (float x = -300; x < 300; x += 1) lit += CanvasPixel(shot, {x, y + dy}).r > 0.5f;
    }
    EXPECT_GT(lit, 60) << language;
  }
}

TEST_F(TextRendering, RightToLeftTextAlignsToTheRightEdgeWhenAskedTo) {
  auto canvas = MakeCanvas();
  engine::Text& text = Widget<engine::Text>(canvas, "Label", {0, 0}, {600, 60});
  text.text = LanguageSection("Settings").at("Arabic");
  text.fontSize = 40;
  text.alignment = engine::TextAnchor::MiddleRight;
  const engine::Screenshot shot = Frame();
  int right = 0;
  int left = 0;
  for (float y = -25; y < 25; y += 1) {
    for (float x = 150; x < 300; x += 1) right += CanvasPixel(shot, {x, y}).r > 0.5f;
    for (float x = -300; x < 0; x += 1) left += CanvasPixel(shot, {x, y}).r > 0.5f;
  }
  EXPECT_GT(right, 100);
  // The box runs from x -300 to 300. Bright pixels left of the middle would mean the word was
  // centred or began at the left edge.
  EXPECT_EQ(left, 0);
}

}  // namespace
