/*
 * Runs downloads against local servers and scripted https replies, and checks that each one calls
 * back exactly once, with the whole body or with nothing. Fetch starts the sequence on the
 * executer and steps frames until an answer lands in the shared list, then steps a little longer
 * to catch a second one. The failures covered are an error status, a body cut midway, a closed
 * port and a server that never answers.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/RecordingLogSink.h"
#include "engine/platform/ScriptedWeb.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/tools/HttpDownload.h"
#include "support/GameTest.h"
#include "support/LoopbackHttpServer.h"

using HxSDK::Tools::HttpDownload;

namespace {

// Whether an error line starts with `prefix` (the rest is the system's message).
bool ErrorStartsWith(const engine::RecordingLogSink& log, std::string_view prefix) {
  for (const auto& line : log.lines())
    if (line.level == engine::LogLevel::Error && line.text.starts_with(prefix)) return true;
  return false;
}

// Accepts connections into its backlog and never answers: a server that hangs.
class SilentServer {
 public:
  SilentServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which lets the system pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    // The chosen port is known only after bind, so it is read back here for Url.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(listener_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/games.xml"; }

 private:
  int listener_ = -1;
  int port_ = 0;
};

class Downloads : public GameTest {
 protected:
  // Runs GetData on the executer and steps frames (in real time: the request runs on a
  // worker) until the callback has run, then a few more in which a second call would come.
  void Fetch(const std::string& url, int timeoutSeconds = 5) {
    // The download is a local object, so Fetch must not return while the request still needs it.
    // The loop below waits for the callback.
    HttpDownload download;
    download.timeoutSeconds = timeoutSeconds;
    MainThreadExecuter::Instance()->StartSequence(
        download.GetData(url, [this](std::optional<std::vector<std::uint8_t>> bytes) {
          answers.push_back(std::move(bytes));
        }));
    // The 15 seconds are well above the time-outs used here, 5 and 1. A request that times out
    // still arrives as an answer, and one that never calls back leaves the list empty instead of
    // hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (answers.empty() && std::chrono::steady_clock::now() < deadline) {
      Step();
      // Frames step faster than real time, so the pause gives the worker time to finish.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Step(5);
  }

  std::vector<std::optional<std::vector<std::uint8_t>>> answers;
};

TEST_F(Downloads, AWholeBodyReachesTheCallbackOnce) {
  LoopbackHttpServer server({{"/games.xml", {200, "<GamesConfig/>"}}});
  Fetch(server.Url("/games.xml"));
  // The size is asserted first because the next lines index the list.
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].has_value());
  EXPECT_EQ(std::string(answers[0]->begin(), answers[0]->end()), "<GamesConfig/>");
  EXPECT_FALSE(ErrorStartsWith(log(), "HttpDownload Error: "));
}

TEST_F(Downloads, AnHttpsBodyReachesTheCallbackOnce) {
  // The reply is scripted for this exact address, so no real host is contacted.
  engine::ScriptedWeb::Set("https://games.test/games.xml", {200, "<GamesConfig version=\"2\"/>"});
  Fetch("https://games.test/games.xml");
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].has_value());
  EXPECT_EQ(std::string(answers[0]->begin(), answers[0]->end()), "<GamesConfig version=\"2\"/>");
}

// A server reply that must count as a failure. The name only labels the case in the test output.
struct FailedFetch {
  const char* name;
  LoopbackHttpServer::Answer answer;
};

class DownloadFailures : public Downloads, public ::testing::WithParamInterface<FailedFetch> {};

// An error page or half a body must never be taken for the file.
TEST_P(DownloadFailures, CallBackOnceWithNothingAndLogTheError) {
  LoopbackHttpServer server({{"/games.xml", GetParam().answer}});
  Fetch(server.Url("/games.xml"));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].has_value());
  EXPECT_TRUE(ErrorStartsWith(log(), "HttpDownload Error: "));
}

// NotFound has a whole body with a bad status, and CutMidway has a good status with a body that
// stops short of its 20000 bytes. Checking only the status or only the length would let one of
// them through.
INSTANTIATE_TEST_SUITE_P(Cases, DownloadFailures,
                         ::testing::Values(FailedFetch{"NotFound", {404, "<html>missing</html>"}},
                                           FailedFetch{"CutMidway",
                                                       {200, std::string(20000, 'g'), true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Downloads, NobodyListeningCallsBackWithNothing) {
  // ClosedPort gives a port without a listener, so the failure comes from connecting and no reply
  // exists to judge.
  Fetch("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/games.xml");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].has_value());
}

TEST_F(Downloads, AServerSlowerThanTheTimeOutCallsBackOnceWithNothing) {
  SilentServer server;
  // A time-out of one second keeps the test short and stays far inside the 15 seconds Fetch is
  // ready to wait.
  Fetch(server.Url(), 1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].has_value());
  EXPECT_TRUE(ErrorStartsWith(log(), "HttpDownload Error: "));
}

}  // namespace
