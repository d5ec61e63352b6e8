#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/ServiceLog.h"
#include "services/TaskOutcome.h"

namespace services {

struct PushNotification {
  std::string title;
  std::string body;
  std::optional<std::string> androidChannelId;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::string from;
  std::string link;
  std::map<std::string, std::string> data;
};

// Push messaging: topic subscription and the notification permission, whose outcomes tests
// script, and the token and message handlers, which run on the service's own thread.
class MessagingService {
 public:
  struct Script {
    TaskResult subscribe;
    TaskResult permission;
    std::string token = "local-registration-token";
  };

  MessagingService() : log_("messaging") {}

  // The token arrives on the worker thread soon after its handler is set.
  void SetTokenReceived(std::function<void(const std::string&)> handler);
  void SetMessageReceived(std::function<void(const PushMessage&)> handler);
  // Main thread; `then` runs on the main thread in a later frame.
  void SubscribeAsync(std::string topic, std::function<void(const TaskResult&)> then);
  void RequestPermissionAsync(std::function<void(const TaskResult&)> then);
  // Delivers a message to the handler on the worker thread, as one arriving from outside.
  void Deliver(PushMessage message);

  Script script;
  ServiceLog& log() { return log_; }

 private:
  std::function<void(const std::string&)> tokenReceived_;
  std::function<void(const PushMessage&)> messageReceived_;
  ServiceLog log_;
};

}  // namespace services
