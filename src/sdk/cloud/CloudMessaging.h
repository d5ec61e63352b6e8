#pragma once
#include <string>

#include "services/MessagingService.h"
#include "services/TaskOutcome.h"

// Push messaging: subscribes to the topic, asks for notification permission and logs what comes.
class CloudMessaging {
 public:
  std::string topic = "TestTopic";

  void Initialize();
  // Logs how an asynchronous messaging call ended; true only when it completed.
  static bool LogTaskCompletion(const services::TaskResult& task, const std::string& operation);
  // The token itself never goes to the log: it identifies the device.
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const services::PushMessage& message);
};
