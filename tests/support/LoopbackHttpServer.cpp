/*
 * Answers HTTP requests on a loopback port from a fixed table of paths, using one background
 * thread. The constructor binds and listens before it starts that thread, so a client can connect
 * as soon as the object exists. The destructor raises the stop flag and joins the thread before
 * closing the socket the thread polls.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

int BoundLoopbackSocket(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
  address.sin_port = 0;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot bind a loopback socket");
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  *port = ntohs(address.sin_port);
  return fd;
}

void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, a client that hung up early would end the test program with SIGPIPE. A
    // send may take only part of the bytes, hence the loop.
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Answer> answers)
    : answers_(std::move(answers)), listener_(BoundLoopbackSocket(&port_)) {
  listen(listener_, 8);
  thread_ = std::thread(&LoopbackHttpServer::Serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  thread_.join();
  close(listener_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackHttpServer::ClosedPort() {
  int port = 0;
  close(BoundLoopbackSocket(&port));
  return port;
}

void LoopbackHttpServer::Serve() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    // Waking every 50 ms lets an idle loop notice stop_, so the destructor's join returns soon.
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    // A silent client holds the only thread for at most two seconds per read.
    timeval timeout{2, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Reply(connection);
    close(connection);
    ++served_;
  }
}

void LoopbackHttpServer::Reply(int connection) {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
  }
  // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, giving "/a".
  const size_t pathStart = request.find(' ') + 1;
  const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
  const auto found = answers_.find(path);
  const Answer answer =
      found != answers_.end() ? found->second : Answer{404, "no such page", false};

  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n";
  if (!answer.unannounced) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  SendAll(connection, head);
  SendAll(connection, answer.cutShort
                          ? std::string_view(answer.body).substr(0, answer.body.size() / 2)
                          : std::string_view(answer.body));
}
