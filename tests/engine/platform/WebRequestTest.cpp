/*
 * Runs web requests against local files, a loopback HTTP server and scripted https answers, and
 * checks how each one ends. A request is created by Get or Download, given its limits, started by
 * SendWebRequest or Wait, and then read through its result, error and body. Downloads are judged
 * by listing a temporary folder, so both the target and any stray temporary file count. The
 * parameterized suites derive from one fixture, which resets the engine's static state and makes a
 * new folder for every test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/StaticState.h"
#include "engine/platform/ScriptedWeb.h"
#include "engine/platform/SecureAddress.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LoopbackHttpServer.h"

namespace {

using engine::WebRequest;
using Result = WebRequest::Result;

class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest() {
    // Scripted answers and their served count are static and outlive a test. One test below
    // expects a count of exactly 2 for each of its parameters, so it relies on a fresh start.
    engine::StaticState::ResetAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "web-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer. Assigning the result to a path copies the name before the local string goes away.
    folder = mkdtemp(pattern.data());
  }
  ~WebRequestTest() override { std::filesystem::remove_all(folder); }

  std::filesystem::path Write(const std::string& name, const std::string& content) {
    const auto path = folder / name;
    // The stream is a temporary that closes at the end of this statement, so the content is
    // flushed before the caller gets the path.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Everything in the folder, so a leftover temporary file shows too.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order. Sorting lets callers compare with a fixed list
    // such as copy.xml, source.xml.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder;
  // Each answer gives a status and a body, then optionally a flag that cuts the body short, a
  // redirect target, and a flag that sends the body without announcing its length.
  LoopbackHttpServer server{{
      {"/hello", {200, "hello over http"}},
      {"/missing", {404, "the error page"}},
      {"/broken", {500, "oops"}},
      {"/cut", {200, std::string(64 * 1024, 'c'), true}},
      {"/moved", {302, "moved away", false, "/hello"}},
      {"/away", {302, "", false, "http://files.test/picture.png"}},
      {"/loop", {302, "", false, "/loop"}},
      {"/big", {200, std::string(2000, 'b')}},
      {"/bigStream", {200, std::string(2000, 'b'), false, "", true}},
  }};
};

TEST_F(WebRequestTest, ReadsLocalFilesByFileAddressOrPlainPath) {
  const auto path = Write("a table.txt", "[Row]\nkey=value\n");
  // The file name holds a space on purpose. It has to be found written literally, escaped as %20,
  // behind the host name localhost, and as a path with no scheme at all.
  const std::string forms[] = {
      "file://" + path.string(),
      "file://" + (folder / "a%20table.txt").string(),
      "file://localhost" + path.string(),
      path.string(),
  };
  for (const std::string& url : forms) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    request->SendWebRequest();
    // There is no Wait here: a local file must be finished by the time SendWebRequest returns.
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "[Row]\nkey=value\n");
    EXPECT_EQ(request->progress(), 1.0f);
  }
}

TEST_F(WebRequestTest, MissingFileIsAConnectionErrorNamingThePath) {
  const auto path = folder / "absent.json";
  auto request = WebRequest::Get("file://" + path.string());
  request->SendWebRequest();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), Result::ConnectionError);
  // Only the path is looked for, so the rest of the message may change without breaking the test.
  EXPECT_NE(request->error().find(path.string()), std::string::npos) << request->error();
  EXPECT_TRUE(request->data().empty());
}

TEST_F(WebRequestTest, NothingHappensBeforeSend) {
  // The file exists and could be read at once, so an unfinished state here shows that Get by
  // itself starts nothing.
  auto request = WebRequest::Get("file://" + Write("x.txt", "x").string());
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), Result::InProgress);
}

struct HttpCase {
  const char* name;
  std::string path;  // empty: a port nobody listens on
  Result result;
  // Stays 0 when no HTTP answer arrived, as in the refused connection.
  long status;
  std::string body;
};

class WebRequestHttp : public WebRequestTest, public ::testing::WithParamInterface<HttpCase> {
 protected:
  // The closed port is asked for at the moment of use, while the other cases go to the fixture's
  // own server, whose port is part of the address it builds.
  std::string Url() const {
    return GetParam().path.empty()
               ? "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/x"
               : server.Url(GetParam().path);
  }
};

TEST_P(WebRequestHttp, GetEndsInTheStateOfItsAnswer) {
  auto request = WebRequest::Get(Url());
  // Bounds the wait, so a server that stops answering ends in a failed expectation instead of a
  // stuck run.
  request->timeout = 10;
  request->SendWebRequest();
  request->Wait();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), GetParam().result);
  EXPECT_EQ(request->responseCode(), GetParam().status);
  // The error text must be empty for success and filled for the other results. A 404 therefore has
  // an error message and still keeps the page the server sent, which is compared below.
  EXPECT_EQ(request->error().empty(), GetParam().result == Result::Success) << request->error();
  if (GetParam().result != Result::ConnectionError) {
    EXPECT_EQ(request->text(), GetParam().body);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WebRequestHttp,
    ::testing::Values(HttpCase{"Ok", "/hello", Result::Success, 200, "hello over http"},
                      HttpCase{"NotFound", "/missing", Result::ProtocolError, 404,
                               "the error page"},
                      HttpCase{"ServerError", "/broken", Result::ProtocolError, 500, "oops"},
                      HttpCase{"Refused", "", Result::ConnectionError, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// One download outcome. An empty path again means a port that refuses the connection.
struct DownloadCase {
  const char* name;
  std::string path;
  bool succeeds;
};

class WebRequestDownload : public WebRequestTest,
                           public ::testing::WithParamInterface<DownloadCase> {};

// A failed download leaves neither the target nor its temporary file behind.
TEST_P(WebRequestDownload, TargetAppearsOnlyWhenComplete) {
  const auto target = folder / "picture.png";
  const std::string url =
      GetParam().path.empty()
          ? "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort())
          : server.Url(GetParam().path);
  auto request = WebRequest::Download(url, target);
  request->SendWebRequest();
  request->Wait();
  EXPECT_EQ(request->result() == Result::Success, GetParam().succeeds) << request->error();
  // The body of a download goes to the file, so the in-memory data stays empty even after a
  // success.
  EXPECT_TRUE(request->data().empty());
  if (GetParam().succeeds) {
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"picture.png"});
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello over http");
  } else {
    // For the cut answer the transfer has already begun when it breaks off, so an empty folder
    // also shows that the partial file was removed.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WebRequestDownload,
                         ::testing::Values(DownloadCase{"Complete", "/hello", true},
                                           DownloadCase{"NotFound", "/missing", false},
                                           DownloadCase{"CutShort", "/cut", false},
                                           DownloadCase{"Refused", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, FailedDownloadKeepsAnEarlierFileAtTheTarget) {
  const auto target = Write("picture.png", "old picture");
  auto request = WebRequest::Download(server.Url("/cut"), target);
  // Wait is called without SendWebRequest before it, so it has to start the request itself.
  request->Wait();
  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"picture.png"});
  std::ifstream in(target);
  // The old content must survive as well as the name. Writing straight into the target would have
  // replaced it with part of the cut body.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old picture");
}

TEST_F(WebRequestTest, FileDownloadCopiesThroughTheTemporaryFile) {
  const auto source = Write("source.xml", "<list/>");
  const auto target = folder / "copy.xml";
  auto request = WebRequest::Download("file://" + source.string(), target);
  request->SendWebRequest();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), Result::Success);
  // The source stays where it was and no third entry remains, so the copy left no temporary file.
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"copy.xml", "source.xml"}));
}

struct ScriptedCase {
  const char* name;
  engine::ScriptedWeb::Answer answer;
  Result result;
};

class ScriptedHttps : public WebRequestTest, public ::testing::WithParamInterface<ScriptedCase> {};

// A scripted answer goes through the same outcome rules as one from the network, for a body in
// memory and for a download alike.
TEST_P(ScriptedHttps, AnswersWithoutTheNetworkByTheTransferRules) {
  const std::string url = "https://files.test/picture.png";
  engine::ScriptedWeb::Set(url, GetParam().answer);
  // Only a success leaves a body to compare and a file in the folder; the other two cases share
  // the empty outcome.
  const bool whole = GetParam().result == Result::Success;
  auto get = WebRequest::Get(url);
  get->SendWebRequest();
  ASSERT_TRUE(get->isDone());
  EXPECT_EQ(get->result(), GetParam().result) << get->error();
  // The status is reported even when the transfer fails afterwards: the cut-short case has status
  // 200 together with a connection error.
  EXPECT_EQ(get->responseCode(), GetParam().answer.status);
  if (whole) {
    EXPECT_EQ(get->text(), GetParam().answer.body);
  }

  const auto target = folder / "picture.png";
  auto download = WebRequest::Download(url, target);
  download->Wait();
  EXPECT_EQ(download->result(), GetParam().result);
  EXPECT_EQ(FolderEntries(),
            whole ? std::vector<std::string>{"picture.png"} : std::vector<std::string>{});
  if (whole) {
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GetParam().answer.body);
  }
  // One answer for the Get and one for the download. A lower count would mean that a request had
  // bypassed the script.
  EXPECT_EQ(engine::ScriptedWeb::served(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedHttps,
    ::testing::Values(ScriptedCase{"Complete", {200, "png bytes"}, Result::Success},
                      ScriptedCase{"NotFound", {404, "the error page"}, Result::ProtocolError},
                      ScriptedCase{
                          "CutShort", {200, "half of a file", true}, Result::ConnectionError}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedirectCase {
  const char* name;
  std::string path;
  bool allowLoopbackHttp;
  std::string refusal;  // empty: the redirect is followed to "/hello"
};

class Redirects : public WebRequestTest, public ::testing::WithParamInterface<RedirectCase> {};

// A redirect is followed only where a first request could go: https, or this machine over http
// while tests allow it. The redirect's own body never reaches the answer or the file.
TEST_P(Redirects, AreFollowedOnlyToSecureAddresses) {
  // Set before the first request because it also decides where a redirect may lead. With it off,
  // the first address on this machine still works, but the redirect from /moved back to the same
  // machine is refused.
  engine::SecureAddress::SetAllowLoopbackHttp(GetParam().allowLoopbackHttp);
  const bool followed = GetParam().refusal.empty();
  auto get = WebRequest::Get(server.Url(GetParam().path));
  get->timeout = 10;
  get->Wait();
  EXPECT_EQ(get->result(), followed ? Result::Success : Result::ConnectionError);
  // The redirect answer at /moved has the body "moved away", so an empty text on refusal shows
  // that this body was dropped.
  EXPECT_EQ(get->text(), followed ? "hello over http" : "");
  // Searching for an empty string finds it at position 0, so this line accepts the followed case
  // with no special branch.
  EXPECT_NE(get->error().find(GetParam().refusal), std::string::npos) << get->error();

  const auto target = folder / "picture.png";
  auto download = WebRequest::Download(server.Url(GetParam().path), target);
  download->timeout = 10;
  download->Wait();
  EXPECT_EQ(FolderEntries(),
            followed ? std::vector<std::string>{"picture.png"} : std::vector<std::string>{});
  if (followed) {
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello over http");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Redirects,
    ::testing::Values(RedirectCase{"ToThisMachineWhenAllowed", "/moved", true, ""},
                      RedirectCase{"ToPlainHttpWhenNotAllowed", "/moved", false,
                                   "redirect to http://127.0.0.1:"},
                      RedirectCase{"ToAnotherHostOverHttp", "/away", true,
                                   "redirect to http://files.test/picture.png refused"},
                      RedirectCase{"EndlessChain", "/loop", true, "too many redirects"}),
    [](const auto& info) { return std::string(info.param.name); });

// Past its byte limit a request fails and keeps nothing, whether the server announced the length
// or streams the body unannounced.
TEST_F(WebRequestTest, ABodyPastTheLimitFailsAndKeepsNothing) {
  engine::ScriptedWeb::Set("https://files.test/big.png", {200, std::string(2000, 'b')});
  // The three addresses cover a length known in advance, a length discovered while reading, and a
  // scripted answer. All must give the same result and the same message.
  for (const std::string& url :
       {server.Url("/big"), server.Url("/bigStream"), std::string("https://files.test/big.png")}) {
    SCOPED_TRACE(url);
    auto get = WebRequest::Get(url);
    get->maxBytes = 1000;
    get->timeout = 10;
    get->Wait();
    EXPECT_EQ(get->result(), Result::DataProcessingError);
    EXPECT_EQ(get->error(), "the body is larger than 1000 bytes");
    EXPECT_TRUE(get->data().empty());

    auto download = WebRequest::Download(url, folder / "big.png");
    download->maxBytes = 1000;
    download->timeout = 10;
    download->Wait();
    EXPECT_EQ(download->result(), Result::DataProcessingError);
    // The first 1000 bytes would have been allowed, yet none of them may stay on disk once the
    // limit is passed.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});

    auto roomy = WebRequest::Get(url);
    // The limit is inclusive: a body of exactly 2000 bytes passes a limit of 2000.
    roomy->maxBytes = 2000;
    roomy->Wait();
    EXPECT_EQ(roomy->result(), Result::Success) << roomy->error();
    EXPECT_EQ(roomy->data().size(), 2000u);
  }
}

// Component whose sequence awaits a request. The request is kept in a member so that the test can
// still read it after the sequence has ended.
class Fetcher : public engine::Component {
 public:
  std::shared_ptr<WebRequest> request;
  bool resumed = false;

  // The address is taken by value because the coroutine can run after the caller's temporary
  // string is gone, so its frame needs its own copy.
  engine::Sequence Fetch(std::string url) {
    request = WebRequest::Get(std::move(url));
    co_await request->SendWebRequest();
    resumed = true;
  }
};

TEST_F(WebRequestTest, SequenceAwaitingARequestResumesOnTheMainThreadWhenItIsDone) {
  auto fetcher = engine::SceneObject::Create("fetcher")->AddComponent<Fetcher>();
  fetcher->StartSequence(fetcher->Fetch(server.Url("/hello")));
  // Without a deadline, a sequence that is never resumed would loop forever; with it, the
  // assertion after the loop fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fetcher->resumed && std::chrono::steady_clock::now() < deadline) {
    // The sequence resumes from the engine's step on this thread. The short sleep gives the
    // transfer time to advance between steps.
    engine::Runtime::Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(fetcher->resumed);
  EXPECT_EQ(fetcher->request->result(), Result::Success);
  EXPECT_EQ(fetcher->request->text(), "hello over http");
}

TEST_F(WebRequestTest, DroppingARunningRequestStopsItCleanly) {
  const auto target = folder / "never.bin";
  // The returned handle is dropped at the end of this statement, with the transfer possibly still
  // running. The folder is listed right after, so the cleanup has to be complete once the handle
  // is gone.
  WebRequest::Download(server.Url("/cut"), target)->SendWebRequest();
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}

}  // namespace
