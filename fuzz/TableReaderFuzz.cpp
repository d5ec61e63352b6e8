// The data-table reader over any text: reading, then every cell of the first rows as text,
// integer, float and lists, as the table classes and their readers do.
#include <string>

#include "FuzzRuntime.h"
#include "data/BaseData.h"
#include "engine/core/EngineError.h"

namespace {

class FuzzTable : public BaseData {
 public:
  explicit FuzzTable(std::string_view fileName) { InitData(fileName); }
};

void ReadCells(const FuzzTable& table) {
  static const char* const kColumns[] = {"Name", "Id", "MapId", "WeaponType", "Approach", "A"};
  for (int row = 0; row < table.m_Num && row < 8; ++row) {
    const std::string key = std::to_string(row);
    for (const char* column : kColumns) {
      try {
        const std::string& text = table.CellText(key, column);
        BaseData::GetStringArray(text);
        try {
          BaseData::GetIntArray(text);
        } catch (const engine::EngineError&) {
        }
        try {
          BaseData::GetFloatArray(text);
        } catch (const engine::EngineError&) {
        }
        try {
          BaseData::GetVector(text);
        } catch (const engine::EngineError&) {
        }
        try {
          table.CellInt(key, column);
        } catch (const engine::EngineError&) {
        }
        try {
          table.CellIdPlusOne(key, column);
        } catch (const engine::EngineError&) {
        }
        table.CellFloat(key, column);
      } catch (const engine::EngineError&) {
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  fuzz::WriteFile("Table.txt", data, size);
  BaseData::SetDatasFolder(fuzz::Folder());
  try {
    const FuzzTable table("Table.txt");
    table.RequireRows();
    ReadCells(table);
  } catch (const engine::EngineError&) {
    // A refused table is the expected outcome of most inputs.
  }
  fuzz::EndInput();
  return 0;
}
