/*
 * Loads text tables made of "[name]" headers with key=value lines below them, and gives out their
 * cells as checked values. InitData fetches the text through ReadFile and passes it to Parse,
 * which fills m_dictData and counts the sections in m_Num. The Cell methods then look up a row,
 * which is a section, and a column, which is a key in it; the array and vector readers work on
 * cell text handed to them. Faults are thrown as DataError. The test-data flag and the folder
 * override are shared by all tables.
 */
#include "data/BaseData.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "data/DataError.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Application.h"
#include "engine/platform/ShippedFiles.h"

namespace {

// An empty overrideFolder means that no override is set.
struct DataFolderState {
  bool testData = false;
  std::filesystem::path overrideFolder;
};

DataFolderState& State() {
  static DataFolderState state;
  // A static's initialiser runs once, so the reset is registered a single time however often
  // State() is called. The reset puts both settings back to their defaults.
  static const bool registered = [] {
    engine::StaticState::Register([] { state = DataFolderState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // No value means unreadable. An empty file is a successful read and gives an empty string.
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Checked after reading, so a read error halfway is not taken for a shorter table.
  if (in.bad()) return std::nullopt;
  return text;
}

// Searches the entries in order and compares keys exactly. The pointer leads into the section and
// holds only until that section changes.
const std::string* FindCell(const BaseData::Section& section, std::string_view key) {
  for (const auto& [k, v] : section)
    if (k == key) return &v;
  return nullptr;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// NaN, infinity and numbers beyond float's range are no game value; a table holding one is wrong.
std::optional<float> FiniteFloat(std::string_view text) {
  const auto value = engine::TextFormat::ParseFloat(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

template <class T, class ParseFn>
std::vector<T> ParseList(std::string_view cell, ParseFn parse, std::string_view kind) {
  std::vector<T> values;
  for (const std::string& item : engine::TextFormat::Split(cell, ',')) {
    auto value = parse(item);
    // One bad item fails the whole cell, so no partial list is returned: "1,x" read as integers
    // throws with "x" in the message.
    if (!value) throw DataError(Quoted(item) + " is not " + std::string(kind));
    values.push_back(*value);
  }
  return values;
}

}  // namespace

bool BaseData::TestData() { return State().testData; }

void BaseData::SetTestData(bool value) { State().testData = value; }

// Affects later reads only; a table already loaded keeps its rows. An empty path switches the
// override off.
void BaseData::SetDatasFolder(std::filesystem::path folder) {
  State().overrideFolder = std::move(folder);
}

// Builds an address as text without touching the disk. ReadFile uses it for its error message but
// finds the data by branches of its own, so a change to the places searched has to be made in
// both.
std::string BaseData::GetDataFilePath(std::string_view fileName) {
  using engine::Application;
  using engine::PlatformKind;
  const std::string name(fileName);
  if (!State().overrideFolder.empty()) return (State().overrideFolder / name).string();
  switch (Application::platform()) {
    case PlatformKind::Android:
      if (TestData()) return "file://" + Application::persistentDataPath() + "/Datas/" + name;
      return "jar:file://" + Application::dataPath() + "!/assets/Datas/" + name;
    case PlatformKind::IOS:
    case PlatformKind::MacEditor:
      return "file://" + Application::streamingAssetsPath() + "/Datas/" + name;
    default:
      return Application::streamingAssetsPath() + "/Datas/" + name;
  }
}

// The package address is only meaningful on a device; here the tables always come from the
// shipped files, the writable folder (Android test data) or a test's folder.
std::string BaseData::ReadFile(std::string_view fileName) {
  const std::string name(fileName);
  std::optional<std::string> text;
  // The override wins over the platform, as in GetDataFilePath. The test-data flag matters on
  // Android alone.
  if (!State().overrideFolder.empty()) {
    text = ReadWholeFile(State().overrideFolder / name);
  } else if (engine::Application::platform() == engine::PlatformKind::Android && TestData()) {
    text = ReadWholeFile(std::filesystem::path(engine::Application::persistentDataPath()) /
                         "Datas" / name);
  } else {
    text = engine::ShippedFiles::ReadText("Datas/" + name);
  }
  // An unreadable table read as empty would only fail later, far from the cause.
  if (!text) throw DataError("cannot read table " + GetDataFilePath(fileName));
  // text is an optional, so returning *text without the move would copy the whole table.
  return std::move(*text);
}

void BaseData::InitData(std::string_view fileName) {
  // Cleared before the read, so if ReadFile throws, RequireRows does not pass on the count of an
  // earlier table.
  m_Num = 0;
  fileName_ = fileName;
  Parse(ReadFile(fileName), GetDataFilePath(fileName));
}

// Replaces whatever the table held. A fault throws at once and leaves the sections read up to that
// line.
void BaseData::Parse(std::string_view text, std::string_view source) {
  m_Num = 0;
  m_dictData = Sections{};
  Section* current = nullptr;  // entries before any header have nowhere to go
  std::size_t previousSize = 0;
  int lineNumber = 0;
  // Editors on Windows save tables with a byte-order mark; it is no part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  auto fail = [&](std::string_view why) {
    throw DataError("table " + std::string(source) + " line " + std::to_string(lineNumber) + ": " +
                    std::string(why));
  };
  // The <= gives the text after the last newline its turn. For "a\n", of size 2, the first pass
  // sets start to 2, the second sees an empty line and sets it to 3, and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = engine::TextFormat::Trim(text.substr(start, end - start));
    start = end + 1;
    // Counted before blank lines are skipped, so the number in a message matches the one an editor
    // shows.
    ++lineNumber;
    if (line.empty()) continue;
    if (line.front() == '[') {
      if (line.size() < 2) fail("a header without a name");
      // A header missing its ']' or followed by text would otherwise name a different row.
      if (line.find(']') != line.size() - 1) fail("a header must be \"[name]\" alone on its line");
      const std::string_view name = engine::TextFormat::Trim(line.substr(1, line.size() - 2));
      if (current) previousSize = current->size();  // rows of a table are alike
      auto [it, added] = m_dictData.try_emplace(std::string(name));
      if (!added) fail("section " + Quoted(name) + " occurs twice");
      ++m_Num;
      // Taken after the insert and replaced at each header, so the pointer is not used again once
      // a later insert has changed the container.
      current = &it->second;
      // Saves regrowth when rows have equally many entries. It is only a hint: the first section
      // gets 0, and a longer one still grows.
      current->reserve(previousSize);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) fail("an entry without \"=\"");
    if (!current) fail("an entry before the first section");
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c". Only the line's ends were
    // trimmed: "Hp = 5" gives the key "Hp " with its blank.
    const std::string_view key = line.substr(0, equals);
    if (FindCell(*current, key)) fail("key " + Quoted(key) + " occurs twice in its section");
    current->emplace_back(key, line.substr(equals + 1));
  }
}

// Asks for a section by name, not for an entry's key inside one.
bool BaseData::HasKey(std::string_view section) const {
  return m_dictData.find(section) != m_dictData.end();
}

std::vector<int> BaseData::GetIntArray(std::string_view cell) {
  return ParseList<int>(cell, engine::TextFormat::ParseInt, "an integer");
}

std::vector<float> BaseData::GetFloatArray(std::string_view cell) {
  return ParseList<float>(cell, FiniteFloat, "a finite number");
}

std::vector<std::string> BaseData::GetStringArray(std::string_view cell) {
  return engine::TextFormat::Split(cell, ',');
}

engine::Vector3 BaseData::GetVector(std::string_view cell) {
  const std::vector<std::string> items = engine::TextFormat::Split(cell, ',');
  // Items past the third are ignored: "1,2,3,4" gives (1, 2, 3).
  if (items.size() < 3) throw DataError(Quoted(cell) + " is not a vector of three numbers");
  float xyz[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = FiniteFloat(items[i]);
    if (!value) throw DataError(Quoted(items[i]) + " is not a finite number");
    xyz[i] = *value;
  }
  return {xyz[0], xyz[1], xyz[2]};
}

// The typed Cell readers fetch their text here, so a missing row or column is reported alike for
// all of them. The reference leads into the table and ends with the next Parse.
const std::string& BaseData::CellText(std::string_view row, std::string_view column) const {
  const auto section = m_dictData.find(row);
  if (section == m_dictData.end())
    throw DataError("table " + fileName_ + ": no row " + Quoted(row));
  const std::string* cell = FindCell(section->second, column);
  if (!cell)
    throw DataError("table " + fileName_ + " row " + Quoted(row) + ": no column " + Quoted(column));
  return *cell;
}

int BaseData::CellInt(std::string_view row, std::string_view column) const {
  const std::string& text = CellText(row, column);
  const auto value = engine::TextFormat::ParseInt(text);
  // CellFault always throws, so the line below is reached only with a value. The other readers
  // rely on this too.
  if (!value) CellFault(row, column, Quoted(text) + " is not an integer");
  return *value;
}

int BaseData::CellIntIn(std::string_view row, std::string_view column, int min, int max) const {
  const int value = CellInt(row, column);
  // Both bounds are allowed: for 1..3, the values 1 and 3 pass while 0 and 4 fail.
  if (value < min || value > max) {
    CellFault(
        row, column,
        std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  }
  return value;
}

int BaseData::CellIdPlusOne(std::string_view row, std::string_view column) const {
  const int value = CellInt(row, column);
  const auto number = engine::TextFormat::ParseInt(row);
  // Row "7" must hold 8. The sum is made in long long because adding one to 2147483647 would
  // overflow an int. A row whose name is no integer fails as well.
  if (!number || static_cast<long long>(value) != static_cast<long long>(*number) + 1) {
    CellFault(row, column, std::to_string(value) + " must equal the row's number plus one");
  }
  return value;
}

float BaseData::CellFloat(std::string_view row, std::string_view column) const {
  const std::string& text = CellText(row, column);
  const auto value = FiniteFloat(text);
  if (!value) CellFault(row, column, Quoted(text) + " is not a finite number");
  return *value;
}

void BaseData::CellFault(std::string_view row, std::string_view column,
                         const std::string& problem) const {
  throw DataError("table " + fileName_ + " row " + Quoted(row) + " column " + std::string(column) +
                  ": " + problem);
}

void BaseData::RequireRows() const {
  // m_Num counts headers, so a section without entries is still a row, while blank text fails.
  if (m_Num == 0) throw DataError("table " + GetDataFilePath(fileName_) + " has no rows");
}
