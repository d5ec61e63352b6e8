/*
 * Drives the cloud gateway's remote-config fetch against real loopback servers, local files and
 * scripted service states, and checks the status, the log and the values that remain. A test first
 * installs a source or sets a script, then Fetch calls Init and steps frames until the callback
 * stores a status in outcome. Status 0 is success, 1 failure and 2 a fetch still pending. Later
 * fetches in the same test go straight to FetchDataAsync after outcome has been reset. The last
 * tests cover push messages and the logging of finished tasks.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "SdkTest.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/cloud/CloudMessaging.h"
#include "sdk/cloud/CloudMgr.h"
#include "support/LoopbackHttpServer.h"

namespace {

using HxSDK::CloudMgr;
using services::ServiceSettings;

// Takes connections into its backlog and never answers them.
class SilentServer {
 public:
  // The port is left at zero, so the system picks a free one and tests cannot collide on a fixed
  // number. getsockname then writes the chosen port back into the address for Url to use. The
  // conditions run left to right, so listen is tried only on a bound socket.
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(fd_, 4) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot open a loopback socket");
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class RemoteConfig : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // Made here on the test's thread, so that no later caller on a service thread is the one to
    // create it.
    MainThreadExecuter::Instance();
  }

  void UseSource(std::string url, float timeoutSeconds) {
    // Starts from a copy of the current settings, so only the address and the time limit change.
    // Tests call this before Fetch, which starts the gateway with what is installed.
    ServiceSettings settings = ServiceSettings::Current();
    settings.remoteConfigUrl = std::move(url);
    settings.remoteConfigTimeoutSeconds = timeoutSeconds;
    ServiceSettings::Install(settings);
  }

  std::filesystem::path WriteSource(const std::string& text) {
    const std::filesystem::path file = tempDir() / "remote.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed out.
    std::ofstream(file) << text;
    return file;
  }

  // Starts the gateway and steps until its callback has run or the wall-clock bound is over.
  std::optional<int> Fetch(int frames = 600) {
    CloudMgr::Instance().Init([this](int status) { outcome = status; });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Three limits end the loop: the frame count, the first status and five seconds of real time.
    // The short sleep in each round gives server and worker threads time to answer, since stepped
    // frames pass faster than real ones. An empty result means that no callback came.
    for (int i = 0; i < frames && !outcome && std::chrono::steady_clock::now() < giveUp; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return outcome;
  }

  std::string Value(const char* key) {
    return CloudMgr::Instance().CloudRemoteConfig.GetValue(key, "default");
  }

  std::optional<int> outcome;
};

TEST_F(RemoteConfig, AFetchOverLoopbackHttpActivatesTheValues) {
  LoopbackHttpServer server{{{"/config", {200, R"({"RemoteConfigs": "3", "Level": 12})"}}}};
  // At 60 frames a second, Fetch's 600 frames are ten seconds of game time, so a limit of 1000
  // seconds cannot cut the answer off.
  UseSource(server.Url("/config"), 1000.0f);
  EXPECT_EQ(Fetch(), 0);
  EXPECT_EQ(Value("RemoteConfigs"), "3");
  // The number 12 in the body is read back as text.
  EXPECT_EQ(Value("Level"), "12");
  EXPECT_EQ(CloudMgr::Instance().CloudRemoteConfig.m_Key, "Level");
  EXPECT_TRUE(Logged("Cloud: Fetching Data: 12"));
  EXPECT_TRUE(Logged("Cloud: Remote data loaded and ready (last fetch time 2026-03-02 11:00:00)."));
  EXPECT_EQ(services::AnalyticsService::Instance().remoteConfig.log().records().front().data,
            (nlohmann::ordered_json{{"cacheExpirationSeconds", 0}}));
}

struct FailureCase {
  const char* name;
  int httpStatus;  // 0: the server never answers
  std::string body;
};

class RemoteConfigFailure : public RemoteConfig,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteConfigFailure, IsReportedAsAFailureAndTheDefaultsStand) {
  // Both servers are optional so that only the one a case needs opens a socket. They are declared
  // outside the branches because the chosen one must live until Fetch has finished.
  std::optional<SilentServer> silent;
  std::optional<LoopbackHttpServer> server;
  if (GetParam().httpStatus == 0) {
    silent.emplace();
    UseSource(silent->Url(), 1.0f);
  } else {
    server.emplace(std::map<std::string, LoopbackHttpServer::Answer>{
        {"/config", {GetParam().httpStatus, GetParam().body}}});
    UseSource(server->Url("/config"), 1000.0f);
  }
  EXPECT_EQ(Fetch(), 1);
  EXPECT_TRUE(Logged("Cloud: Fetch encountered an error."));
  EXPECT_TRUE(Logged("Cloud LastFetchStatus: Failure"));
  EXPECT_TRUE(Logged("Cloud: Fetch failed for unknown reason"));
  // The fetch brought in no value, so the caller's own default comes back.
  EXPECT_EQ(Value("RemoteConfigs"), "default");
}

// The cases cover no answer, an error status, a body that does not parse, and an array, which is
// valid JSON but holds no named values.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigFailure,
    ::testing::Values(FailureCase{"TimeOut", 0, ""}, FailureCase{"NotFound", 404, "missing"},
                      FailureCase{"NotJson", 200, "{\"RemoteConfigs\": \"3\",\n oops}"},
                      FailureCase{"NotAnObject", 200, "[1, 2]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfig, TheTimeOutCountsRealTimeAndEndsTheFetchOnTime) {
  SilentServer silent;
  UseSource(silent.Url(), 1.0f);
  CloudMgr::Instance().Init([this](int status) { outcome = status; });
  // 0.1 s for the start-up check, then the fetch waits one second.
  Step(60);
  // 60 frames are 1.0 s, short of the 1.1 s at which the limit falls due. The next 20 bring the
  // total to about 1.33 s, past it.
  EXPECT_FALSE(outcome);
  Step(20);
  EXPECT_EQ(outcome, 1);
  EXPECT_TRUE(Logged("timed out"));
}

TEST_F(RemoteConfig, AMalformedFileIsLoggedWithItsPlace) {
  UseSource(WriteSource("{\n  \"a\": 1,\n  \"b\" 2\n}").string(), 10.0f);
  EXPECT_EQ(Fetch(), 1);
  // The third line begins with two spaces, the quoted b fills columns 3 to 5 and a space column 6,
  // so the 2 found in place of a colon is at column 7.
  EXPECT_TRUE(Logged("not JSON at line 3, column 7"));
}

TEST_F(RemoteConfig, ThrottledAndPendingFetchesReportTheirStatus) {
  auto& script = services::AnalyticsService::Instance().remoteConfig.script;
  script.fetch = services::RemoteConfigService::Forced::Throttled;
  // 3600 seconds after the test clock's 11:00:00 gives the 12:00:00 expected in the log.
  script.throttleSeconds = 3600;
  EXPECT_EQ(Fetch(), 1);
  EXPECT_TRUE(Logged("Cloud: Fetch throttled until 2026-03-02 12:00:00"));

  // Cleared so that the status 1 of the throttled fetch cannot pass for the result of the next
  // one.
  outcome.reset();
  script.fetch = services::RemoteConfigService::Forced::Pending;
  CloudMgr::Instance().CloudRemoteConfig.FetchDataAsync([this](int status) { outcome = status; });
  Step(2);
  EXPECT_EQ(outcome, 2);
  EXPECT_TRUE(Logged("Cloud: Latest Fetch call still pending."));
}

TEST_F(RemoteConfig, ACancelledFetchIsAFailureEvenAfterAnEarlierSuccess) {
  UseSource(WriteSource(R"({"RemoteConfigs": "1"})").string(), 10.0f);
  ASSERT_EQ(Fetch(), 0);
  outcome.reset();
  services::AnalyticsService::Instance().remoteConfig.script.fetch =
      services::RemoteConfigService::Forced::Cancelled;
  CloudMgr::Instance().CloudRemoteConfig.FetchDataAsync([this](int status) { outcome = status; });
  Step(2);
  EXPECT_EQ(outcome, 1);
  EXPECT_TRUE(Logged("Cloud: Fetch canceled."));
  // A cancelled fetch does not take away what the earlier one activated.
  EXPECT_EQ(Value("RemoteConfigs"), "1");
}

TEST_F(RemoteConfig, EmptyOrMissingValuesReadAsTheDefault) {
  UseSource(WriteSource(R"({"Empty": "", "Zero": 0})").string(), 10.0f);
  ASSERT_EQ(Fetch(), 0);
  // An empty string counts as no value, while the number 0 becomes the non-empty text 0 and is
  // kept.
  EXPECT_EQ(Value("Empty"), "default");
  EXPECT_EQ(Value("Absent"), "default");
  EXPECT_EQ(Value("Zero"), "0");
}

TEST_F(RemoteConfig, AFailedDependencyCheckLeavesTheServiceOffForTheRun) {
  // Set before Fetch, because Init is what begins the dependency check.
  services::AnalyticsService::Instance().script.dependencies =
      services::DependencyStatus::UnavailableMissing;
  // 120 frames are two seconds, well past the 0.1 s check, and the callback still has not run: the
  // gateway stops without reporting a status. The empty service logs below show that neither
  // remote config nor messaging was called.
  EXPECT_EQ(Fetch(120), std::nullopt);
  const CloudMgr& cloud = CloudMgr::Instance();
  EXPECT_FALSE(cloud.CloudInitialized);
  EXPECT_FALSE(cloud.CloudInitializedAvailable);
  EXPECT_TRUE(Logged(engine::LogLevel::Error,
                     "Cloud: Could not resolve all dependencies: UnavailableMissing"));
  EXPECT_TRUE(services::AnalyticsService::Instance().remoteConfig.log().records().empty());
  EXPECT_TRUE(services::AnalyticsService::Instance().messaging.log().records().empty());
}

TEST_F(RemoteConfig, MessagesAreLoggedFromTheServicesThreadAndTheTokenNever) {
  ASSERT_EQ(Fetch(), 0);
  services::MessagingService& messaging = services::AnalyticsService::Instance().messaging;
  EXPECT_FALSE(Logged(messaging.script.token));
  EXPECT_TRUE(Logged("Received Registration Token"));
  // Remembers where the log stands after start-up, so the lines of the delivered messages can be
  // told from those before.
  const std::size_t quiet = Lines().size();
  messaging.Deliver({});
  EXPECT_EQ(Lines().size(), quiet) << "a message with nothing in it logs nothing";
  messaging.Deliver({services::PushNotification{"Hi", "Come back", std::string("news")},
                     "sender",
                     "https://games.studio.dev",
                     {{"k", "v"}}});
  // The message is logged from the service's worker thread, so the lines are complete only once
  // the worker is idle.
  services::Worker::WaitIdle();
  std::vector<std::string> logged;
  for (std::size_t i = quiet; i < Lines().size(); ++i) logged.push_back(Lines()[i].text);
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "title: Hi", "body: Come back", "android channel_id: news", "from: sender",
                        "link: https://games.studio.dev", "data:", "  k: v"}));
}

TEST(MessagingTasks, LogHowTheyEnded) {
  // A default outcome is a success, and only that gives true. The faulted case carries two errors,
  // one with a code and one with plain text alone, to take both forms through the logging.
  EXPECT_TRUE(CloudMessaging::LogTaskCompletion({}, "SubscribeAsync"));
  EXPECT_FALSE(CloudMessaging::LogTaskCompletion({services::TaskOutcome::Cancelled, {}}, "X"));
  EXPECT_FALSE(CloudMessaging::LogTaskCompletion(
      {services::TaskOutcome::Faulted, {{true, "InvalidTopic", "bad"}, {false, "", "plain"}}},
      "Y"));
}

}  // namespace
