/*
 * Wires push messaging to the log. Initialize installs the two handlers and then starts two
 * asynchronous calls, whose ends both go through LogTaskCompletion. Tokens and messages arrive
 * through the handlers, which keep nothing.
 */
#include "sdk/cloud/CloudMessaging.h"

#include "engine/core/Log.h"
#include "services/AnalyticsService.h"

void CloudMessaging::Initialize() {
  services::MessagingService& messaging = services::AnalyticsService::Instance().messaging;
  // The handlers go in before the subscription, so a message or token that comes early finds them
  // set.
  messaging.SetMessageReceived(&CloudMessaging::OnMessageReceived);
  messaging.SetTokenReceived(&CloudMessaging::OnTokenReceived);
  messaging.SubscribeAsync(
      topic, [](const services::TaskResult& task) { LogTaskCompletion(task, "SubscribeAsync"); });
  engine::Log::Info("Cloud Messaging Initialized");
  messaging.RequestPermissionAsync(
      [](const services::TaskResult& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

bool CloudMessaging::LogTaskCompletion(const services::TaskResult& task,
                                       const std::string& operation) {
  switch (task.outcome) {
    case services::TaskOutcome::Cancelled:
      engine::Log::Info(operation + " canceled.");
      return false;
    case services::TaskOutcome::Faulted:
      engine::Log::Info(operation + " encounted an error.");
      for (const services::TaskError& error : task.errors) {
        // A service error is written with its code: code "5" and text "denied" give "Error.5:
        // denied".
        engine::Log::Info(error.serviceError ? "Error." + error.code + ": " + error.text
                                             : error.text);
      }
      return false;
    case services::TaskOutcome::Completed:
      engine::Log::Info(operation + " completed");
      return true;
  }
  // Reached only by an outcome value outside the three cases.
  return false;
}

void CloudMessaging::OnTokenReceived(const std::string&) {
  engine::Log::Info("Received Registration Token");
}

void CloudMessaging::OnMessageReceived(const services::PushMessage& message) {
  // A message may carry data without a notification, so each part is logged only when present.
  if (message.notification) {
    engine::Log::Info("title: " + message.notification->title);
    engine::Log::Info("body: " + message.notification->body);
    if (message.notification->androidChannelId)
      engine::Log::Info("android channel_id: " + *message.notification->androidChannelId);
  }
  if (!message.from.empty()) engine::Log::Info("from: " + message.from);
  if (!message.link.empty()) engine::Log::Info("link: " + message.link);
  if (!message.data.empty()) {
    engine::Log::Info("data:");
    for (const auto& [key, value] : message.data) engine::Log::Info("  " + key + ": " + value);
  }
}
