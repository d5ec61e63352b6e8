/*
 * Records entries through ServiceLog and compares what it keeps in memory with the JSON lines it
 * writes, one file per service. The folder is set for all logs at once, and Flush must come before
 * a file is read, because lines may still be waiting to be written. The tests also cover the limit
 * on records in memory, the cap on file size, broken text and a folder that cannot be written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/ServiceLog.h"
#include "support/EngineTest.h"

namespace {

using services::ServiceLog;

class ServiceLogFile : public EngineTest {
 protected:
  // A file that does not exist gives an empty list, and a line that is not valid JSON throws and
  // fails the test.
  std::vector<nlohmann::json> Lines(const std::string& service) {
    std::vector<nlohmann::json> read;
    std::ifstream in(tempDir() / "logs" / (service + ".jsonl"));
    for (std::string line; std::getline(in, line);) read.push_back(nlohmann::json::parse(line));
    return read;
  }
};

TEST_F(ServiceLogFile, WritesOneJsonObjectALinePerServiceOnceAFolderIsSet) {
  ServiceLog analytics("analytics");
  ServiceLog stats("stats");
  // Recorded before a folder is set, this entry stays in memory only. That is why the file has one
  // line while Names gives two.
  analytics.Record("event", "before");
  ServiceLog::SetFolder(tempDir() / "logs");
  analytics.Record("event", "level_start", {{"level_number", 3}});
  stats.Record("design", "ad_revenue", {{"value", 0.5}});
  ServiceLog::Flush();
  const std::vector<nlohmann::json> written = Lines("analytics");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0]["name"], "level_start");
  EXPECT_EQ(written[0]["kind"], "event");
  EXPECT_EQ(written[0]["data"]["level_number"], 3);
  // No frame has been stepped, so the test clock still stands at its start.
  EXPECT_EQ(written[0]["time"], kStartUnixSeconds);
  EXPECT_EQ(Lines("stats").size(), 1u);
  EXPECT_EQ(analytics.Names("event"), (std::vector<std::string>{"before", "level_start"}));
}

TEST_F(ServiceLogFile, KeepsTheNewestRecordsInMemoryAndEveryLineInTheFile) {
  ServiceLog::SetFolder(tempDir() / "logs");
  ServiceLog log("busy");
  // The names count up from "0", so five records too many push out "0" to "4" and leave "5" as the
  // oldest in memory.
  for (std::size_t i = 0; i < ServiceLog::kKeptRecords + 5; ++i)
    log.Record("event", std::to_string(i));
  ServiceLog::Flush();
  EXPECT_EQ(log.records().size(), ServiceLog::kKeptRecords);
  EXPECT_EQ(log.records().front().name, "5");
  EXPECT_EQ(Lines("busy").size(), ServiceLog::kKeptRecords + 5);
}

// A long run keeps one capped file and one older one, with the newest lines in order across them.
TEST_F(ServiceLogFile, AFullFileMovesAsideToOneOlderFile) {
  constexpr std::uintmax_t kCap = 2000;
  ServiceLog::SetFolder(tempDir() / "logs", kCap);
  ServiceLog log("busy");
  constexpr int kRecords = 300;
  // The 300 lines are far more than two files of 2000 bytes can hold, so the file moves aside
  // several times and the oldest lines are lost.
  for (int i = 0; i < kRecords; ++i) log.Record("event", std::to_string(i));
  ServiceLog::Flush();
  const std::filesystem::path folder = tempDir() / "logs";
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.push_back(entry.path().filename().string());
    EXPECT_LE(entry.file_size(), kCap) << files.back();
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"busy.jsonl", "busy.jsonl.1"}));
  const std::vector<nlohmann::json> lines = Lines("busy");
  std::ifstream older(folder / "busy.jsonl.1");
  std::vector<nlohmann::json> all;
  for (std::string line; std::getline(older, line);) all.push_back(nlohmann::json::parse(line));
  // The older file is read first and the current one added after it, which puts the lines in the
  // order they were recorded.
  all.insert(all.end(), lines.begin(), lines.end());
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back()["name"], std::to_string(kRecords - 1));
  // Each number must follow the one before it by exactly one, so no line is lost or doubled where
  // one file ends and the next begins. The first number is left open.
  for (std::size_t i = 1; i < all.size(); ++i)
    EXPECT_EQ(std::stoi(all[i]["name"].get<std::string>()),
              std::stoi(all[i - 1]["name"].get<std::string>()) + 1);
}

TEST_F(ServiceLogFile, TextThatIsNotUtf8IsWrittenWithReplacementsNotFatally) {
  ServiceLog::SetFolder(tempDir() / "logs");
  ServiceLog log("messaging");
  // The bytes ff and fe can never occur in UTF-8, and c3 begins a character that does not follow.
  // The JSON library throws on such text by default, so the log has to ask for replacements.
  log.Record("message", "from \xff\xfe", {{"link", "bad \xc3"}});
  // A second record shows that the log keeps working after the broken one.
  log.Record("message", "next");
  ServiceLog::Flush();
  const std::vector<nlohmann::json> written = Lines("messaging");
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0]["name"], "from \ufffd\ufffd");
  EXPECT_EQ(written[1]["name"], "next");
}

TEST_F(ServiceLogFile, AnUnwritableFolderIsLoggedAndRecordingGoesOn) {
  // A plain file stands where the parent folder should be, so creating the folder fails whatever
  // rights the user has.
  std::ofstream(tempDir() / "file") << "x";
  ServiceLog::SetFolder(tempDir() / "file" / "logs");
  ServiceLog log("analytics");
  log.Record("event", "kept");
  ServiceLog::Flush();
  EXPECT_EQ(log.Names("event"), std::vector<std::string>{"kept"});
  // The local log hides the fixture's function of the same name, so this-> is needed to reach it.
  EXPECT_TRUE(this->log().Contains("services: cannot write"));
}

}  // namespace
