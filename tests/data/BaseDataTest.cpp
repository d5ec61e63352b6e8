/*
 * Checks how data tables are read, from the text format up to the choice of file path per
 * platform. A test writes a table file first and then constructs a table object, whose constructor
 * reads the file, so broken structure throws there. A cell stays text until a typed getter asks
 * for it, so a wrong number throws only from that getter. The last tests set the platform and the
 * test-data flag, compare the resulting path, and finally read a table through such a path.
 * Failures are expected as DataError throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DataFixture.h"
#include "data/DataError.h"
#include "data/tables/LevelDataData.h"
#include "engine/platform/Application.h"

namespace {

struct Cell {
  std::string row;
  std::string key;
  std::string value;
};

// The rows field counts sections, not entries: the LineFeeds text has three entries in two
// sections and expects 2. An absent cell may name a missing key in a present row or a row that
// does not exist, and both must throw.
struct ReadCase {
  std::string name;
  std::string text;
  int rows;
  std::vector<Cell> cells;
  std::vector<Cell> absent = {};  // row and key that must not be there (value unused)
};

class TableRead : public DataFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TableRead, GivesSectionsOfKeysAndValues) {
  WriteTable("Table.txt", GetParam().text);
  const FixtureTable table("Table.txt");
  EXPECT_EQ(table.m_Num, GetParam().rows);
  EXPECT_EQ(table.GetDataNum(), GetParam().rows);
  for (const Cell& cell : GetParam().cells) {
    EXPECT_TRUE(table.HasKey(cell.row)) << cell.row;
    EXPECT_EQ(table.CellText(cell.row, cell.key), cell.value) << cell.row << "/" << cell.key;
  }
  for (const Cell& cell : GetParam().absent)
    EXPECT_THROW(table.CellText(cell.row, cell.key), DataError) << cell.row << "/" << cell.key;
}

// A line is trimmed as a whole and then split at its first equals sign, and the two halves are not
// trimmed again. "Expr= a=b  " becomes "Expr= a=b", which gives the key "Expr" and the value "
// a=b", while "Name =x" gives the key "Name " with its blank. Header names are trimmed on their
// own, so "[  3  ]" is row "3". Trimming also removes the carriage return of a two-character line
// end.
INSTANTIATE_TEST_SUITE_P(
    Format, TableRead,
    ::testing::Values(
        ReadCase{"LineFeeds",
                 "[0]\nName=AK47\nDamage=30\n[1]\nName=M4\n",
                 2,
                 {{"0", "Name", "AK47"}, {"0", "Damage", "30"}, {"1", "Name", "M4"}},
                 {{"1", "Damage", ""}, {"2", "Name", ""}}},
        ReadCase{"CarriageReturnLineFeeds",
                 "[0]\r\nName=AK47\r\nDamage=30\r\n[1]\r\nName=M4\r\n",
                 2,
                 {{"0", "Name", "AK47"}, {"0", "Damage", "30"}, {"1", "Name", "M4"}}},
        ReadCase{
            "ValueKeepsInnerBlankAndLaterEquals", "[0]\nExpr= a=b  \n", 1, {{"0", "Expr", " a=b"}}},
        ReadCase{"KeyKeepsBlankBeforeEquals",
                 "[0]\nName =x\n",
                 1,
                 {{"0", "Name ", "x"}},
                 {{"0", "Name", ""}}},
        ReadCase{"HeaderNameIsTrimmed", "[  3  ]\nA=1\n", 1, {{"3", "A", "1"}}},
        ReadCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBF[0]\r\nA=1\r\n", 1, {{"0", "A", "1"}}},
        ReadCase{"EmptyHeaderNamesTheEmptySection", "[]\nA=1\n", 1, {{"", "A", "1"}}},
        ReadCase{"LineEndingInEqualsGivesEmptyValue", "[0]\nA=\n", 1, {{"0", "A", ""}}},
        ReadCase{"LinesAreTrimmedAndBlankLinesSkipped",
                 "\n   [0]  \n\n\tA=1\t\n \r\n",
                 1,
                 {{"0", "A", "1"}}},
        ReadCase{"LastLineWithoutLineFeed", "[0]\nA=1", 1, {{"0", "A", "1"}}},
        ReadCase{"Utf8Text", "[Team]\nChinese=团队\n", 1, {{"Team", "Chinese", "团队"}}},
        ReadCase{"EmptyFile", "", 0, {}, {{"0", "A", ""}}},
        ReadCase{"OnlyBlankLines", "\n  \r\n\t\n", 0, {}}),
    [](const auto& info) { return info.param.name; });

struct MalformedCase {
  std::string name;
  std::string text;
  int line;
};

class MalformedTable : public DataFixture, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedTable, FailsOutOfTheConstructorNamingFileAndLine) {
  WriteTable("Bad.txt", GetParam().text);
  // FAIL records the failure and returns if the constructor accepts the text. Only DataError is
  // caught, so an exception of another type also fails the test.
  try {
    FixtureTable table("Bad.txt");
    FAIL() << "read a malformed table";
  } catch (const DataError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Bad.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("line " + std::to_string(GetParam().line)), std::string::npos)
        << message;
  }
}

// A key may appear again in another section but not twice in one. "  [  " is trimmed to a lone
// bracket and fails just like "[". A byte order mark is skipped at the start of the file only; on
// a later line it is part of the text, so that line no longer begins with a bracket.
INSTANTIATE_TEST_SUITE_P(
    Errors, MalformedTable,
    ::testing::Values(MalformedCase{"SectionTwice", "[0]\nA=1\n[1]\nA=1\n[0]\nB=2\n", 5},
                      MalformedCase{"LineWithoutEquals", "[0]\nA=1\njust text\n", 3},
                      MalformedCase{"EntryBeforeFirstHeader", "A=1\n[0]\n", 1},
                      MalformedCase{"KeyTwiceInSection", "[0]\nA=1\nA=2\n", 3},
                      MalformedCase{"HeaderOfJustBracket", "[0]\nA=1\n[\n", 3},
                      MalformedCase{"BracketWithBlanks", "[0]\r\n  [  \r\n", 2},
                      MalformedCase{"HeaderWithoutClosingBracket", "[0]\nA=1\n[12\nB=2\n", 3},
                      MalformedCase{"TextAfterHeader", "[0] old\nA=1\n", 1},
                      MalformedCase{"ByteOrderMarkInsideTheFile", "[0]\nA=1\n\xEF\xBB\xBF[1]\n",
                                    3}),
    [](const auto& info) { return info.param.name; });

TEST_F(DataFixture, UnreadableTableFailsOutOfTheConstructorNamingTheFile) {
  try {
    FixtureTable table("Missing.txt");
    FAIL() << "read a missing table";
  } catch (const DataError& error) {
    // There is no line to name when the file cannot be read, so the message must carry the full
    // path instead.
    EXPECT_NE(std::string(error.what()).find((datasDir() / "Missing.txt").string()),
              std::string::npos)
        << error.what();
  }
}

TEST_F(DataFixture, TypedGettersParseCellsAndFailOnMissingOrMistypedCells) {
  // Row 0 holds number texts that are accepted: blanks around 42, a thousands comma in 1,000.5 and
  // a plus sign before 7. Row 1 holds bad ones and has no Map. The table still constructs, because
  // a cell is converted only when its getter is called. The file has to exist before the table
  // object, which takes no file name and reads in its constructor.
  WriteTable("LevelData.txt",
             "[0]\nEnemyNum= 42 \nEnemyDamage=1,000.5\nEnemyHP=+7\nMap=Factory\n"
             "[1]\nEnemyNum=1.5\nEnemyDamage=abc\nEnemyHP=\n");
  const LevelDataData table;
  EXPECT_EQ(table.GetEnemyNum("0"), 42);
  EXPECT_FLOAT_EQ(table.GetEnemyDamage("0"), 1000.5f);
  EXPECT_EQ(table.GetEnemyHP("0"), 7);
  EXPECT_EQ(table.GetMap("0"), "Factory");
  EXPECT_THROW(table.GetEnemyNum("1"), DataError);     // a float text in an int column
  EXPECT_THROW(table.GetEnemyDamage("1"), DataError);  // not a number
  EXPECT_THROW(table.GetEnemyHP("1"), DataError);      // empty
  EXPECT_THROW(table.GetMap("1"), DataError);          // no such column
  EXPECT_THROW(table.GetMap("2"), DataError);          // no such row
}

// A float cell that is no game value names table, row and column, so the designer can find it.
TEST_F(DataFixture, NonFiniteFloatCellsAreErrorsNamingTableRowAndColumn) {
  // The first four spell out values that are not finite. The last two are ordinary numbers outside
  // the float range, whose limit is about 3.403e38, so they would overflow to infinity. Row 6 at
  // 3.4e38 lies just inside and must still be read. That row's number is fixed in the text below,
  // so it has to change when a cell is added to this list.
  const std::vector<std::string> cells = {"NaN", "nan", "Infinity", "-inf", "1e39", "-3.5e38"};
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i)
    text += "[" + std::to_string(i) + "]\nEnemyDamage=" + cells[i] + "\n";
  WriteTable("LevelData.txt", text + "[6]\nEnemyDamage=3.4e38\n");
  const LevelDataData table;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    try {
      table.GetEnemyDamage(std::to_string(i));
      // ADD_FAILURE does not return, so the remaining cells are still tried after one was wrongly
      // read.
      ADD_FAILURE() << cells[i] << " was read";
    } catch (const DataError& error) {
      EXPECT_NE(std::string(error.what())
                    .find("LevelData.txt row \"" + std::to_string(i) + "\" column EnemyDamage"),
                std::string::npos)
          << error.what();
    }
  }
  EXPECT_FLOAT_EQ(table.GetEnemyDamage("6"), 3.4e38f);
  EXPECT_THROW(BaseData::GetFloatArray("1,nan"), DataError);
  EXPECT_THROW(BaseData::GetVector("1,inf,2"), DataError);
}

TEST(BaseDataLists, SplitAndParseCells) {
  // Numbers may have blanks around them, but string items keep theirs, and a trailing comma gives
  // one more empty string. An empty item is an error in a number list.
  EXPECT_EQ(BaseData::GetIntArray("1, 2 ,-3"), (std::vector<int>{1, 2, -3}));
  EXPECT_EQ(BaseData::GetFloatArray("0.5,1e2,-2"), (std::vector<float>{0.5f, 100.0f, -2.0f}));
  EXPECT_EQ(BaseData::GetStringArray("a, b,"), (std::vector<std::string>{"a", " b", ""}));
  // A vector needs at least three numbers. Whatever follows the third is not parsed, so the text
  // in fourth place does no harm.
  const engine::Vector3 v = BaseData::GetVector("1,2.5,-3,ignored");
  EXPECT_EQ(std::make_tuple(v.x, v.y, v.z), std::make_tuple(1.0f, 2.5f, -3.0f));
  EXPECT_THROW(BaseData::GetIntArray("1,,2"), DataError);
  EXPECT_THROW(BaseData::GetIntArray("1.5"), DataError);
  EXPECT_THROW(BaseData::GetFloatArray("x"), DataError);
  EXPECT_THROW(BaseData::GetVector("1,2"), DataError);
}

using engine::Application;
using engine::PlatformKind;

// The cases are built before a fixture's SetUp runs. A function defers the folder lookup until the
// platform is set and the data home has been redirected; a plain string would hold the folders
// from before that.
struct PathCase {
  std::string name;
  PlatformKind platform;
  bool testData;
  std::string (*expected)();  // the folders are only asked for inside the test
};

// The writable folder is made on first use, so it goes to the test's own folder.
class PrivateDataHome : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the folder it provides is used below, and TearDown undoes
    // the steps in reverse. The old value is copied into a string, since the pointer from getenv
    // may no longer be valid after setenv.
    GameTest::SetUp();
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome_ = old;
    setenv("XDG_DATA_HOME", tempDir().c_str(), 1);
  }
  void TearDown() override {
    if (oldDataHome_)
      setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    GameTest::TearDown();
  }

 private:
  // Empty when the variable was not set at all, which differs from being set to an empty text.
  // TearDown then removes the variable instead of restoring it.
  std::optional<std::string> oldDataHome_;
};

class DataFilePath : public PrivateDataHome, public ::testing::WithParamInterface<PathCase> {};

TEST_P(DataFilePath, FollowsThePlatform) {
  Application::SetPlatform(GetParam().platform);
  BaseData::SetTestData(GetParam().testData);
  EXPECT_EQ(BaseData::GetDataFilePath("Weapon.txt"), GetParam().expected());
}

// On Android the flag chooses between the package and the writable folder. MacEditor and Desktop
// have it on too and still expect the streaming assets folder. Desktop expects a plain path, the
// other platforms one with a scheme in front.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DataFilePath,
    ::testing::Values(
        PathCase{
            "AndroidPackage", PlatformKind::Android, false,
            [] { return "jar:file://" + Application::dataPath() + "!/assets/Datas/Weapon.txt"; }},
        PathCase{
            "AndroidTestData", PlatformKind::Android, true,
            [] { return "file://" + Application::persistentDataPath() + "/Datas/Weapon.txt"; }},
        PathCase{
            "IOS", PlatformKind::IOS, false,
            [] { return "file://" + Application::streamingAssetsPath() + "/Datas/Weapon.txt"; }},
        PathCase{
            "MacEditor", PlatformKind::MacEditor, true,
            [] { return "file://" + Application::streamingAssetsPath() + "/Datas/Weapon.txt"; }},
        PathCase{"Desktop", PlatformKind::LinuxDesktop, true,
                 [] { return Application::streamingAssetsPath() + "/Datas/Weapon.txt"; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PrivateDataHome, AndroidTestDataIsReadFromTheWritableFolder) {
  Application::SetPlatform(PlatformKind::Android);
  BaseData::SetTestData(true);
  const std::filesystem::path folder =
      std::filesystem::path(Application::persistentDataPath()) / "Datas";
  // The stream below does not create folders, so this one must exist first. The unnamed stream is
  // closed at the end of its statement, so the text is on disk before the table reads it.
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Table.txt") << "[0]\nA=written\n";
  EXPECT_EQ(FixtureTable("Table.txt").CellText("0", "A"), "written");
}

}  // namespace
