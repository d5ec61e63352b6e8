#pragma once
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <thread>

// A tiny HTTP/1.1 server on 127.0.0.1 for request tests: fixed answers per path, one
// connection at a time, stopped when it goes out of scope.
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool cutShort = false;      // promise the whole body, send half, hang up
    std::string location = "";  // sent as the Location header, for redirects
    bool unannounced = false;   // no Content-Length: the body runs until the connection closes
  };

  explicit LoopbackHttpServer(std::map<std::string, Answer> answers);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(std::string_view path) const;
  int requestsServed() const { return served_; }

  // A loopback port that nothing listens on.
  static int ClosedPort();

 private:
  void Serve();
  void Reply(int connection);

  std::map<std::string, Answer> answers_;
  int port_ = 0;  // before listener_: binding the listener fills it in
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::thread thread_;
};
