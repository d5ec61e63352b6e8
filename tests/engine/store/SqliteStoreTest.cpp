/*
 * Checks that SqliteStore keeps what it was given: across reopening, beside damaged files, while
 * another connection blocks writes and after the process is killed. Most tests write through one
 * store, let it close, and read through a second one on the same path, so the values must have
 * passed through the file. The fixture records the log, because failures are reported there and
 * through persistent() while the store itself stays usable. Corrupt files go through one
 * parameterized test, which follows the old bytes to their new name.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "StoreTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/RecordingLogSink.h"
#include "engine/store/SqliteStore.h"

namespace {

using engine::SqliteStore;

class SqliteStoreFile : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  bool LoggedError() const {
    for (const auto& line : log->lines())
      if (line.level == engine::LogLevel::Error) return true;
    return false;
  }

  StoreTestFolder folder;
  std::filesystem::path path = folder.path() / "save.db";
  std::shared_ptr<engine::RecordingLogSink> log = std::make_shared<engine::RecordingLogSink>();
};

// Values that a text-built statement or a lossy column type would mangle.
TEST_F(SqliteStoreFile, ValuesSurviveReopeningExactly) {
  // Pasted into a statement, this key would end the quoted text early and run the rest as SQL. It
  // comes back intact only if keys are passed as data.
  const std::string quoted = "it's \"quoted\"; DROP TABLE kv; --";
  const std::string unicode = "h\xC3\xA9llo \xE4\xB8\xAD\xE6\x96\x87";
  {
    SqliteStore store(path);
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    // 0.1f has no exact binary form, and the next two lie at the ends of the normal float range,
    // so rounding or a detour through short decimal text would show.
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("tiny", FLT_MIN);
    store.SetFloat("huge", -FLT_MAX);
    store.SetString(quoted, unicode);
    // The length is given because a string built from the bare literal would stop at the null byte
    // and hold just "a".
    store.SetString("nul", std::string("a\0b", 3));
  }
  SqliteStore store(path);
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store.GetFloat("tiny"), FLT_MIN);
  EXPECT_EQ(store.GetFloat("huge"), -FLT_MAX);
  EXPECT_EQ(store.GetString(quoted), unicode);
  EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));
  EXPECT_FALSE(LoggedError());
}

TEST_F(SqliteStoreFile, DeletesSurviveReopening) {
  {
    SqliteStore store(path);
    store.SetInt("gone", 1);
    store.SetInt("kept", 2);
    store.DeleteKey("gone");
  }
  {
    SqliteStore store(path);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("kept"), 2);
    // The second session deletes the rest, so the third opening tests DeleteAll as the second
    // tested DeleteKey.
    store.DeleteAll();
  }
  SqliteStore store(path);
  EXPECT_FALSE(store.HasKey("kept"));
}

TEST_F(SqliteStoreFile, CreatesAMissingFolder) {
  const auto nested = folder.path() / "a" / "b" / "save.db";
  {
    SqliteStore store(nested);
    EXPECT_TRUE(store.persistent());
    store.SetString("k", "v");
  }
  EXPECT_EQ(SqliteStore(nested).GetString("k"), "v");
}

TEST_F(SqliteStoreFile, UnopenableLocationLogsAndKeepsKeysInMemory) {
  // A plain file has the name that the save's folder needs, so the folder cannot be created and
  // the database cannot be opened.
  std::ofstream(folder.path() / "occupied") << "a file where the folder should be";
  const auto blocked = folder.path() / "occupied" / "save.db";
  SqliteStore store(blocked);
  EXPECT_FALSE(store.persistent());
  EXPECT_TRUE(log->Contains(blocked.string()));
  store.SetInt("coins", 3);
  EXPECT_EQ(store.GetInt("coins"), 3);
  // The store must not clear its way by removing or replacing the file that blocks it.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "occupied"));
}

// Every write fails while another writer holds the file (as on a full disk): one line for the
// first failure, one when writes work again, not one a write.
TEST_F(SqliteStoreFile, FailingWritesLogOnceAndTheRecoveryOnce) {
  SqliteStore store(path);
  ASSERT_TRUE(store.persistent());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Taken after the store has opened normally, so what fails is the writes and not the opening.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Drops earlier lines, so the count of 1 covers just the two failing writes.
  log->Clear();
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  ASSERT_EQ(log->lines().size(), 1u);
  EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Error);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  log->Clear();
  // The first write to succeed reports the recovery and the second adds nothing, so two writes
  // again give one line.
  store.SetInt("c", 3);
  store.SetInt("d", 4);
  ASSERT_EQ(log->lines().size(), 1u);
  EXPECT_TRUE(log->Contains("work again"));
  EXPECT_EQ(SqliteStore(path).GetInt("d"), 4);
}

TEST(SqliteStorePath, FollowsXdgDataHomeElseHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied at once, since setenv may invalidate the pointers from getenv. Afterwards the pointers
  // serve only to tell a variable that was unset from one that was empty.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const std::string savedHome = oldHome ? oldHome : "";

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(SqliteStore::DefaultPath("fps"), "/data/fps/save.db");
  // An empty or a relative XDG_DATA_HOME counts as unset, and the path falls back to .local/share
  // under HOME.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(SqliteStore::DefaultPath("fps"), "/home/player/.local/share/fps/save.db");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(SqliteStore::DefaultPath("fps"), "/home/player/.local/share/fps/save.db");

  oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// write is a plain function pointer; the lambdas in the table convert to it because they capture
// nothing.
struct CorruptFile {
  const char* name;
  void (*write)(const std::filesystem::path& path);
};

// A real save whose first page was scribbled over, as a bad sector or a foreign writer would.
void WriteScribbledSave(const std::filesystem::path& path) {
  {
    SqliteStore store(path);
    store.SetInt("coins", 1);
  }
  // SQLite could otherwise replay good pages from the write-ahead log over the damage.
  std::filesystem::remove(path.string() + "-wal");
  std::filesystem::remove(path.string() + "-shm");
  // Opening for both reading and writing keeps the existing content; an output stream alone would
  // empty the file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  // The SQLite header fills the first 100 bytes and is left whole, so the file still looks like a
  // database. Bytes 100 to 3099 are overwritten, and the damage appears when the pages are read.
  file.seekp(100);
  file << std::string(3000, '\x7f');
}

const CorruptFile kCorruptFiles[] = {
    {"Text", [](const auto& path) { std::ofstream(path) << std::string(4096, 'x'); }},
    {"BadHeader",
     [](const auto& path) {
       // The length of 16 takes in the null byte that ends SQLite's magic text; with 4080 filler
       // bytes the file is 4096 long. The start is right and the rest of the header is nonsense.
       std::ofstream(path, std::ios::binary)
           << std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f');
     }},
    {"ScribbledPages", WriteScribbledSave},
};

class SqliteStoreCorrupt : public SqliteStoreFile,
                           public ::testing::WithParamInterface<CorruptFile> {};

TEST_P(SqliteStoreCorrupt, FileIsMovedAsideLoggedAndAFreshStoreStarts) {
  GetParam().write(path);
  // Read before any store touches the file, to compare with the copy moved aside.
  const std::string original = ReadFile(path);

  std::filesystem::path aside;
  {
    SqliteStore store(path);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.GetInt("coins", 5), 5);
    EXPECT_FALSE(store.HasKey("coins"));
    store.SetInt("coins", 9);

    // The -wal and -shm companions may carry the same prefix, so they are passed over to find the
    // database itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename() != "save.db" &&
          entry.path().filename().string().starts_with("save.db.corrupt-") &&
          !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
        aside = entry.path();
    ASSERT_FALSE(aside.empty()) << "no file moved aside";
    EXPECT_EQ(ReadFile(aside), original);

    // Both paths must stand in one error line, so that a reader of the log can tell which file
    // became which.
    bool namesBoth = false;
    for (const auto& line : log->lines())
      namesBoth |= line.level == engine::LogLevel::Error &&
                   line.text.find(path.string()) != std::string::npos &&
                   line.text.find(aside.string()) != std::string::npos;
    EXPECT_TRUE(namesBoth) << "no error line naming " << path << " and " << aside;
  }
  EXPECT_EQ(SqliteStore(path).GetInt("coins"), 9);
}

INSTANTIATE_TEST_SUITE_P(Contents, SqliteStoreCorrupt, ::testing::ValuesIn(kCorruptFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreFile, SecondCorruptFileDoesNotReplaceTheFirstAsideCopy) {
  for (const char* content : {"first garbage......", "second garbage....."}) {
    // Removes the fresh save left by the previous round, so that new garbage can take its place.
    // The two rounds follow closely, so the aside names must differ even then.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << std::string(content) + std::string(2048, '#');
    SqliteStore store(path);
  }
  // Six characters tell the contents apart: "first " and "second". Had the second copy replaced
  // the first, the set would hold one entry.
  std::set<std::string> asideContents;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("save.db.corrupt-"))
      asideContents.insert(ReadFile(entry.path()).substr(0, 6));
  EXPECT_EQ(asideContents, (std::set<std::string>{"first ", "second"}));
}

// A writer killed at a random point must have every Set that returned on disk.
TEST_F(SqliteStoreFile, KilledWriterLosesNoAcknowledgedSet) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    SqliteStore store(path);
    for (int i = 0; i < 1000000; ++i) {
      store.SetInt("k" + std::to_string(i), i);
      store.SetString("s" + std::to_string(i), std::string(i % 97, 'v'));
      // The index is sent after both Sets have returned, so whoever reads i knows that "k" and "s"
      // with that number were acknowledged. The string lengths run from 0 to 96 and start again,
      // so i = 97 stores an empty string.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) break;
    }
    _exit(0);
  }
  // With the parent's write end closed, the second read loop ends once the child is dead.
  close(pipeFds[1]);

  int acknowledged = -1;
  int index = 0;
  // Index 150 means 151 pairs are done. The child goes on writing meanwhile, so the kill can land
  // anywhere within a Set.
  while (acknowledged < 150 && read(pipeFds[0], &index, sizeof index) == sizeof index)
    acknowledged = index;
  // SIGKILL cannot be caught, so the child's store gets no chance to close or flush. Indexes still
  // in the pipe after its death count as acknowledged too, and the loop below collects them.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (read(pipeFds[0], &index, sizeof index) == sizeof index) acknowledged = index;
  close(pipeFds[0]);
  ASSERT_GE(acknowledged, 150) << "writer stopped before it was killed";

  // Opening must recover the interrupted file without an error line. Pairs after the last
  // acknowledged index are not checked, since they may or may not have reached the disk.
  SqliteStore store(path);
  EXPECT_FALSE(LoggedError());
  for (int i = 0; i <= acknowledged; ++i) {
    ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), i) << "lost set " << i;
    ASSERT_EQ(store.GetString("s" + std::to_string(i)), std::string(i % 97, 'v'));
  }
}

}  // namespace
