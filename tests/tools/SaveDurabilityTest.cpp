#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "support/GameTest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[++i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

// One write as save-burst told it: "try KIND KEY VALUE".
struct Write {
  std::string kind;  // int, float, string, or delete
  std::string key;
  std::string value;
};

Write ParseTry(std::string_view line) {
  line.remove_prefix(4);
  const std::size_t kindEnd = line.find(' ');
  const std::size_t keyEnd = line.find(' ', kindEnd + 1);
  return {std::string(line.substr(0, kindEnd)),
          Unescaped(line.substr(kindEnd + 1, keyEnd - kindEnd - 1)),
          keyEnd == std::string_view::npos ? "" : Unescaped(line.substr(keyEnd + 1))};
}

// What the save must hold: the last acknowledged write of every key, and the one write that was
// under way when the process died, which may or may not have landed.
struct Expectation {
  std::map<std::string, Write> acked;
  std::optional<Write> underWay;
  int acks = 0;

  void Take(std::string_view line) {
    if (line.starts_with("try ")) {
      underWay = ParseTry(line);
    } else if (line == "ack" && underWay) {
      if (underWay->kind == "clear") {
        for (auto& [key, write] : acked) write = {"delete", key, ""};
      } else {
        acked[underWay->key] = *underWay;
      }
      underWay.reset();
      ++acks;
    } else if (line == "fail") {
      underWay.reset();
    }
  }
};

bool Holds(const engine::KeyValueStore& save, const Write& write) {
  if (write.kind == "delete") return !save.HasKey(write.key);
  if (!save.HasKey(write.key)) return false;
  if (write.kind == "int") {
    return std::to_string(save.GetLong(write.key, 0)) == write.value &&
           save.GetLong(write.key, 1) == save.GetLong(write.key, 0);
  }
  if (write.kind == "float") {
    float expected = 0.0f;
    std::from_chars(write.value.data(), write.value.data() + write.value.size(), expected);
    return save.GetFloat(write.key, -1.0f) == expected &&
           save.GetFloat(write.key, -2.0f) == expected;
  }
  return save.GetString(write.key, "\x01") == write.value;
}

// A running save-burst whose standard output is read line by line.
class Burst {
 public:
  Burst(const fs::path& save, std::uint32_t seed) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const std::string program = (ProgramDir() / "save-burst").string();
    const std::string seedText = std::to_string(seed);
    const std::string saveText = save.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),  const_cast<char*>("--save"),
                               const_cast<char*>(saveText.c_str()), const_cast<char*>("--seed"),
                               const_cast<char*>(seedText.c_str()), const_cast<char*>("--commands"),
                               const_cast<char*>("1000000"),        nullptr};
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    readEnd_ = pipeEnds[0];
    if (rc != 0) throw std::runtime_error("cannot start " + program);
  }
  ~Burst() {
    if (pid_ > 0) Kill();
    ::close(readEnd_);
  }

  // The next line, or nothing at the end of the output.
  std::optional<std::string> NextLine() {
    for (;;) {
      if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t got = ::read(readEnd_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // True when the process died of the kill rather than ending on its own first.
  bool Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int readEnd_ = -1;
  std::string buffer_;
};

void CopySave(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path file = from.string() + suffix;
    if (fs::exists(file))
      fs::copy_file(file, to / ("save.db" + std::string(suffix)),
                    fs::copy_options::overwrite_existing);
  }
}

// The window build plays on $XDG_DATA_HOME/fps/save.db.
int StartGame(const fs::path& dataHome) {
  const std::string command = "XDG_DATA_HOME=" + dataHome.string() + " SDL_VIDEODRIVER=offscreen " +
                              (ProgramDir() / "fps").string() +
                              " --frames 120 >/dev/null 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveDurability : public GameTest {};

// A burst of menu commands is killed at seeded moments, fifty times on one save: after each kill
// every write the save acknowledged, in this run or an earlier one, reads back, and the game
// starts on a copy of the save and keeps the player's coins.
TEST_F(SaveDurability, EveryAcknowledgedWriteOutlivesAKill) {
  const fs::path save = tempDir() / "save" / "save.db";
  std::mt19937 random(41);
  Expectation expected;
  for (int run = 0; run < 50; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int acksBeforeKill = expected.acks + std::uniform_int_distribution<int>(1, 1500)(random);
    const int extraMicroseconds = std::uniform_int_distribution<int>(0, 400)(random);
    Burst burst(save, static_cast<std::uint32_t>(run + 1));
    while (expected.acks < acksBeforeKill) {
      const std::optional<std::string> line = burst.NextLine();
      ASSERT_TRUE(line) << "save-burst ended before its kill";
      expected.Take(*line);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds));
    ASSERT_TRUE(burst.Kill()) << "save-burst ended before its kill";
    while (const std::optional<std::string> line = burst.NextLine()) expected.Take(*line);

    {
      const engine::SqliteStore reopened(save);
      ASSERT_TRUE(reopened.persistent());
      for (const auto& [key, write] : expected.acked) {
        if (expected.underWay && expected.underWay->key == key &&
            Holds(reopened, *expected.underWay))
          continue;
        ASSERT_TRUE(Holds(reopened, write))
            << key << " lost its acknowledged " << write.kind << " " << write.value;
      }
    }
    // The write under way may have landed; from here on the save's own value is what counts.
    if (expected.underWay && expected.underWay->kind != "clear") {
      const engine::SqliteStore reopened(save);
      if (Holds(reopened, *expected.underWay))
        expected.acked[expected.underWay->key] = *expected.underWay;
    }
    expected.underWay.reset();

    // The game plays on a copy, so its own writes leave the burst's save to the burst.
    {
      const fs::path dataHome = tempDir() / ("game" + std::to_string(run));
      CopySave(save, dataHome / "fps");
      ASSERT_EQ(StartGame(dataHome), 0);
      const engine::SqliteStore played(dataHome / "fps" / "save.db");
      EXPECT_TRUE(Holds(played, expected.acked.at("PlayerModel_CurCoin")));
    }
  }
}

}  // namespace
