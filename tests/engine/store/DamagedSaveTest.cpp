/*
 * Opens SqliteStore on saves that are old, hold odd values, are not saves, or cannot be written.
 * Each case first prepares the path, then opens a store and checks what it reads, whether it says
 * it is persistent and what it logs. Stores are often scoped in a block so that the next one must
 * read from the file. The read-only cases do their checks in a forked child and hand the result
 * back as text, since an assertion failing there would not reach the parent's test run.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "StoreTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/RecordingLogSink.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;

// Runs SQL on a save file directly, as another program or an older build would have left it.
void Sql(const fs::path& file, const std::string& sql) {
  // SQLite creates the file if it is absent, so this can build a save from nothing as well as
  // alter one. A failed ASSERT here leaves this helper but not the test that called it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  // SQLite allocates the message and the caller must free it; it stays null on success, which
  // sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Counts lines, not occurrences: a line holding the text twice still adds 1.
int CountLines(const engine::RecordingLogSink& log, std::string_view text) {
  int count = 0;
  for (const auto& line : log.lines()) count += line.text.find(text) != std::string::npos;
  return count;
}

class DamagedSave : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  StoreTestFolder folder;
  // Initialised from folder, so it must stay declared after it.
  fs::path path = folder.path() / "save.db";
  std::shared_ptr<engine::RecordingLogSink> log = std::make_shared<engine::RecordingLogSink>();
};

TEST_F(DamagedSave, IntegersAre64BitAndOldIntSavesStillRead) {
  // The sum is 2147570048, which is 86401 above the largest 32-bit int, so it fits GetLong but not
  // GetInt.
  constexpr std::int64_t kAfter2038 = 2147483648LL + 86400;  // 2038-01-20 03:14:08 UTC
  // Written the way the 32-bit build did: kind 0 and a plain integer.
  Sql(path,
      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
      "INSERT INTO kv VALUES ('PlayerModel_CurCoin', 0, 1500), ('old', 0, -2147483648)");
  {
    SqliteStore store(path);
    EXPECT_EQ(store.GetInt("PlayerModel_CurCoin"), 1500);
    EXPECT_EQ(store.GetLong("old"), -2147483648LL);
    store.SetLong("stamp", kAfter2038);
  }
  SqliteStore store(path);
  EXPECT_EQ(store.GetLong("stamp"), kAfter2038);
  EXPECT_EQ(store.GetLong("PlayerModel_CurCoin"), 1500);
  // Too wide for an int: the default, and a line naming the key, never a truncated value.
  EXPECT_EQ(store.GetInt("stamp", -1), -1);
  EXPECT_TRUE(log->Contains("\"stamp\""));
}

TEST_F(DamagedSave, AValueOfTheWrongKindReadsAsTheDefaultAndNamesTheKey) {
  // The value column has no declared type, so SQLite stores each value as written: 'lots' stays
  // text and 5 stays an integer. Kinds 0, 1 and 2 are read here as integer, float and string, and
  // 7 is none of them. 1e300 is a finite double but beyond the range of float, while 9e999
  // overflows to infinity even as a double.
  Sql(path,
      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
      "INSERT INTO kv VALUES ('coinsText', 0, 'lots'), ('coinsReal', 0, 2.5),"
      "('speedText', 1, 'fast'), ('speedNull', 1, NULL), ('speedHuge', 1, 1e300),"
      "('speedInf', 1, 9e999), ('nameNumber', 2, 5), ('oddKind', 7, 1), ('good', 0, 9)");
  SqliteStore store(path);
  // The getters differ in type, so each row wraps its own call. The defaults are not 0 or empty,
  // so a getter that returned a bare zero value would fail.
  const struct {
    const char* key;
    std::function<bool()> readsDefault;
  } cases[] = {
      {"coinsText", [&] { return store.GetInt("coinsText", 42) == 42; }},
      {"coinsReal", [&] { return store.GetInt("coinsReal", 42) == 42; }},
      {"speedText", [&] { return store.GetFloat("speedText", 0.5f) == 0.5f; }},
      {"speedNull", [&] { return store.GetFloat("speedNull", 0.5f) == 0.5f; }},
      {"speedHuge", [&] { return store.GetFloat("speedHuge", 0.5f) == 0.5f; }},
      {"speedInf", [&] { return store.GetFloat("speedInf", 0.5f) == 0.5f; }},
      {"nameNumber", [&] { return store.GetString("nameNumber", "Player") == "Player"; }},
      {"oddKind", [&] { return store.GetInt("oddKind", 42) == 42; }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.readsDefault()) << c.key;
    EXPECT_FALSE(store.HasKey(c.key)) << c.key;
    // Counted after both the getter and HasKey have met the key, so the two together may give one
    // line and no more. The quotes keep a longer key with the same beginning from matching.
    EXPECT_EQ(CountLines(*log, "\"" + std::string(c.key) + "\""), 1) << c.key;
  }
  // Bad rows cost only themselves: the intact row still reads, and the store goes on saving to the
  // file.
  EXPECT_EQ(store.GetInt("good"), 9);
  EXPECT_TRUE(store.persistent());
}

// make puts something at the save path that is no save, and reason is the text the log must then
// contain.
struct NotASave {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const NotASave& c, std::ostream* os) { *os << c.name; }

class NotASaveAtThePath : public DamagedSave, public ::testing::WithParamInterface<NotASave> {};

TEST_P(NotASaveAtThePath, IsMovedAsideAndAFreshSaveStarts) {
  GetParam().make(path);
  {
    SqliteStore store(path);
    EXPECT_TRUE(store.persistent());
    store.SetInt("coins", 3);
  }
  // A second store finds the 3 written by the first, so the replacement is a real file and not
  // just values held in memory.
  EXPECT_EQ(SqliteStore(path).GetInt("coins"), 3);
  // Counted after two openings: the first must move the bad entry aside, and the second must
  // accept the fresh save and add no further copy.
  int asides = 0;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    asides += entry.path().filename().string().starts_with("save.db.corrupt-");
  EXPECT_EQ(asides, 1);
  EXPECT_TRUE(log->Contains(GetParam().reason));
}

// The folder is given a child so that it is not empty. The other case is a sound SQLite database
// whose kv table lacks the type column, so opening it as a database succeeds and the columns have
// to be compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotASaveAtThePath,
    ::testing::Values(NotASave{"Folder",
                               [](const fs::path& p) { fs::create_directories(p / "inside"); },
                               "it is a folder"},
                      NotASave{"TableOfOtherColumns",
                               [](const fs::path& p) {
                                 Sql(p,
                                     "CREATE TABLE kv (key TEXT PRIMARY KEY, value);"
                                     "INSERT INTO kv VALUES ('coins', 1)");
                               },
                               "its table kv has the columns key,value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Root ignores permission bits, so the read-only cases run in a child that has dropped to an
// unprivileged user. The child's verdict comes back through a pipe: empty when it passed.
// The stderr sink writes from a thread of its own, which a forked child lacks and whose lock it
// may inherit held, so only the test's recording sink is kept across the fork.
class UnprivilegedChild {
 public:
  // Empty when the case ran; otherwise why it could not.
  std::string Run(const std::function<std::string()>& body,
                  const std::shared_ptr<engine::LogSink>& sink) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    engine::Log::ClearSinks();
    engine::Log::AddSink(sink);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const std::string drop = Drop();
      // A reason for not running travels through the same pipe as a verdict, told apart by the
      // "SKIP " prefix.
      const std::string verdict = drop.empty() ? body() : "SKIP " + drop;
      [[maybe_unused]] const auto written = write(fds[1], verdict.data(), verdict.size());
      // Leaves without running destructors or exit handlers, so the child neither tears down the
      // parent's fixture nor carries on with the remaining tests.
      _exit(0);
    }
    engine::Log::Reset();
    engine::Log::AddSink(sink);
    // The parent must give up its own write end before reading; while it is open, read would never
    // report the end and the loop below would hang.
    close(fds[1]);
    if (pid < 0) return "no fork";
    char buffer[512];
    // A verdict may arrive in pieces, so they are joined until read returns 0, when the child has
    // closed its end. Waiting for the child comes after this, so a verdict too long for the pipe
    // cannot block both sides.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) verdict_.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Tested before the verdict is used, because a child that died early leaves it empty, which
    // would look like a pass.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child crashed";
    if (verdict_.starts_with("SKIP ")) return verdict_.substr(5);
    return {};
  }

  const std::string& verdict() const { return verdict_; }

 private:
  static std::string Drop() {
    if (geteuid() != 0) return {};  // already bound by permission bits
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return "there is no user nobody";
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
      return "cannot drop to the user nobody";
    return {};
  }

  std::string verdict_;
};

struct ReadOnlyCase {
  const char* name;
  mode_t folderMode;
  mode_t fileMode;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlySave : public DamagedSave, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlySave, YieldsTheSavedValuesSaysOnceAndKeepsNoChanges) {
  // A folder of its own, so that its mode can be changed without locking the fixture's folder.
  const fs::path home = folder.path() / "home";
  const fs::path save = home / "save.db";
  {
    SqliteStore store(save);
    store.SetInt("coins", 7);
    store.SetString("name", "Ada");
  }
  // The unprivileged user has to pass through the outer folder to reach home.
  chmod(folder.path().c_str(), 0755);
  chmod(save.c_str(), GetParam().fileMode);
  chmod(home.c_str(), GetParam().folderMode);

  UnprivilegedChild child;
  const std::string skipped = child.Run(
      [&]() -> std::string {
        SqliteStore store(save);
        if (store.persistent()) return "reports itself as saving";
        if (store.GetInt("coins") != 7 || store.GetString("name") != "Ada")
          return "lost the saved values";
        // The new value must be visible in this store although it cannot be saved; the parent
        // checks below that the file still holds 7.
        store.SetInt("coins", 8);
        if (store.GetInt("coins") != 8) return "does not keep a change for the run";
        if (CountLines(*log, "changes will not be kept") != 1) return "did not say it once";
        return {};
      },
      log);
  // Write permission returns before the skip or any check can end the test, so the folder is not
  // left locked.
  chmod(home.c_str(), 0755);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
  EXPECT_EQ(child.verdict(), "");
  EXPECT_EQ(SqliteStore(save).GetInt("coins"), 7);
}

// A writable file is not enough in a read-only folder, since SQLite needs to create its journal
// files beside it. The last case is the reverse: the folder allows new files but the save itself
// cannot be written.
INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlySave,
                         ::testing::Values(ReadOnlyCase{"Folder", 0555, 0644},
                                           ReadOnlyCase{"FolderWithWritableFile", 0555, 0666},
                                           ReadOnlyCase{"File", 0777, 0444}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
