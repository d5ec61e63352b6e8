#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"

// Hashes std::string keys and std::string_view probes alike, so lookups need no copies.
struct DataKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// One data table of the Datas folder: sections of key=value lines, read once by the
// constructor of the table class that names the file.
class BaseData {
 public:
  // A row's few cells, kept in file order; a flat list beats hashing at a dozen columns.
  using Section = std::vector<std::pair<std::string, std::string>>;
  using Sections = std::unordered_map<std::string, Section, DataKeyHash, std::equal_to<>>;

  virtual ~BaseData() = default;

  // The number of sections read: the row count.
  int m_Num = 0;

  // On Android, read the tables from the writable data folder instead of the package.
  static bool TestData();
  static void SetTestData(bool value);
  // Test-only: read every table from this folder instead; an empty path restores the default.
  static void SetDatasFolder(std::filesystem::path folder);

  static std::string GetDataFilePath(std::string_view fileName);
  int GetDataNum() const { return m_Num; }
  bool HasKey(std::string_view section) const;

  static std::vector<int> GetIntArray(std::string_view cell);
  static std::vector<float> GetFloatArray(std::string_view cell);
  static std::vector<std::string> GetStringArray(std::string_view cell);
  static engine::Vector3 GetVector(std::string_view cell);

  // The cell of a row and column, as text or parsed; a missing cell or a cell that does not parse
  // throws DataError.
  const std::string& CellText(std::string_view row, std::string_view column) const;
  int CellInt(std::string_view row, std::string_view column) const;
  // An integer cell that must lie in min..max, such as an enumeration's number.
  int CellIntIn(std::string_view row, std::string_view column, int min, int max) const;
  // A cell that must equal the row's number plus one: the maps' ids are 1-based list positions.
  int CellIdPlusOne(std::string_view row, std::string_view column) const;
  // NaN, infinity and values beyond float's range are refused too.
  float CellFloat(std::string_view row, std::string_view column) const;
  // Throws DataError naming the table, row and column.
  [[noreturn]] void CellFault(std::string_view row, std::string_view column,
                              const std::string& problem) const;

  // An empty table reads as no rows; the readers that cannot work without rows call this, so the
  // fault names the file instead of showing up as a missing weapon or map later.
  void RequireRows() const;

  const std::string& fileName() const { return fileName_; }

 protected:
  BaseData() = default;
  // Reads and parses the whole file; throws DataError naming the file when it cannot be read or
  // is malformed.
  void InitData(std::string_view fileName);
  // Parses table text as InitData does; `source` names it in errors.
  void Parse(std::string_view text, std::string_view source);

 private:
  static std::string ReadFile(std::string_view fileName);

  std::string fileName_;
  Sections m_dictData;
};
