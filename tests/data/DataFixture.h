#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "data/BaseData.h"
#include "support/GameTest.h"

// Tables read from the test's own Datas folder.
class DataFixture : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BaseData::SetDatasFolder(datasDir());
  }

  void WriteTable(std::string_view fileName, std::string_view text) {
    std::ofstream out(datasDir() / std::string(fileName), std::ios::binary);
    out << text;
  }
};

// Any file read through the table reader, for the format's own tests.
class FixtureTable : public BaseData {
 public:
  explicit FixtureTable(std::string_view fileName) { InitData(fileName); }
};
