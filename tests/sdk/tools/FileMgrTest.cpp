/*
 * Saves and reads real files in the test's temporary folder through FileMgr, then checks the
 * bytes, the number of entries left in the folder and the logged lines. Failures are told apart by
 * the start of the error line, because the rest is the system's own text. The last test makes the
 * system refuse a write part of the way through, to show that a save replaces the old file wholly
 * or not at all.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/RecordingLogSink.h"
#include "sdk/tools/FileMgr.h"
#include "support/GameTest.h"

using HxSDK::Tools::FileMgr;

namespace {

// Whether an error line starts with `prefix` (the rest is the system's message).
bool ErrorStartsWith(const engine::RecordingLogSink& log, std::string_view prefix) {
  for (const auto& line : log.lines())
    if (line.level == engine::LogLevel::Error && line.text.starts_with(prefix)) return true;
  return false;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Reads without FileMgr, so a fault in its reading cannot hide a damaged file.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileMgrFiles : public GameTest {
 protected:
  std::string PathOf(const std::string& name) const { return (tempDir() / name).string(); }
  // Anything the writer left beside its target, the temporary files included.
  std::size_t FilesInFolder() const {
    // Counts the direct entries only. What lies inside a subfolder is not seen.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(tempDir()),
                                                  std::filesystem::directory_iterator()));
  }

  FileMgr files;
};

TEST_F(FileMgrFiles, SavingOverALongerFileLeavesExactlyTheNewBytesAndNoTemporaryFile) {
  const std::string path = PathOf("cache.xml");
  // The first text is longer than "v2", so a save that wrote over the old bytes without cutting
  // the file would leave a tail.
  files.SaveFile(Bytes("a much longer first version"), path);
  files.SaveFile(Bytes("v2"), path);
  EXPECT_TRUE(files.Exists(path));
  EXPECT_EQ(files.ReadFile(path), Bytes("v2"));
  EXPECT_EQ(FilesInFolder(), 2u);  // the file and the test's Datas folder
  EXPECT_TRUE(log().Contains("FileMgr: SaveFile Path:" + path));
  EXPECT_TRUE(log().Contains("FileMgr: ReadFile Path:" + path));
}

TEST_F(FileMgrFiles, ReadingAnEmptyFileGivesAnEmptyArrayAndAMissingOneNothing) {
  std::ofstream(PathOf("empty")).close();
  const auto empty = files.ReadFile(PathOf("empty"));
  // An empty file is a present but empty array, while a missing file is no value at all. Callers
  // can tell the two apart only by has_value.
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());

  EXPECT_FALSE(files.ReadFile(PathOf("missing")).has_value());
  EXPECT_FALSE(files.Exists(PathOf("missing")));
  EXPECT_TRUE(ErrorStartsWith(log(), "FileMgr: ReadFile Error:"));
  EXPECT_TRUE(log().Contains("No such file or directory"));
}

TEST_F(FileMgrFiles, SavingIntoAMissingFolderLogsAndWritesNothing) {
  const std::string path = PathOf("no/such/folder/cache");
  files.SaveFile(Bytes("data"), path);
  EXPECT_FALSE(files.Exists(path));
  EXPECT_TRUE(ErrorStartsWith(log(), "FileMgr: SaveFile Error:"));
}

// A disk that fills up half-way through the write: the old file stays as it was instead of being
// left cut, and the partial temporary file is gone.
TEST_F(FileMgrFiles, AWriteCutHalfWayKeepsThePreviousFileWhole) {
  const std::string path = PathOf("games.xml");
  files.SaveFile(Bytes("previous"), path);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error that FileMgr can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again afterwards. The save below asks for
  // 65536 bytes and is stopped at 4096.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  files.SaveFile(std::vector<std::uint8_t>(64 * 1024, 'x'), path);
  // The limit holds for the whole process, so it is lifted before the checks and before anything
  // else writes a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(Contents(path), "previous");
  EXPECT_EQ(FilesInFolder(), 2u);
  EXPECT_TRUE(ErrorStartsWith(log(), "FileMgr: SaveFile Error:"));
}

}  // namespace
