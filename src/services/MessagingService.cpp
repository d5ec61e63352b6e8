/*
 * Answers messaging calls from the script: task outcomes go back through ServiceHost, while the
 * token and messages are posted to the worker. Results are copied when the call is made, so a
 * script changed afterwards affects later calls only.
 */
#include "services/MessagingService.h"

#include <utility>

#include "services/ServiceHost.h"
#include "services/Worker.h"

namespace services {

void MessagingService::SetTokenReceived(std::function<void(const std::string&)> handler) {
  tokenReceived_ = std::move(handler);
  log_.Record("call", "SetTokenReceived");
  // The posted lambda owns copies of the handler and the token, so setting another handler before
  // it runs does not disturb this delivery.
  if (tokenReceived_)
    Worker::Post([handler = tokenReceived_, token = script.token] { handler(token); });
}

void MessagingService::SetMessageReceived(std::function<void(const PushMessage&)> handler) {
  messageReceived_ = std::move(handler);
  log_.Record("call", "SetMessageReceived");
}

void MessagingService::SubscribeAsync(std::string topic,
                                      std::function<void(const TaskResult&)> then) {
  log_.Record("call", "Subscribe", {{"topic", topic}});
  ServiceHost::Later(0.0f, [then = std::move(then), result = script.subscribe] {
    if (then) then(result);
  });
}

void MessagingService::RequestPermissionAsync(std::function<void(const TaskResult&)> then) {
  log_.Record("call", "RequestPermission");
  ServiceHost::Later(0.0f, [then = std::move(then), result = script.permission] {
    if (then) then(result);
  });
}

void MessagingService::Deliver(PushMessage message) {
  log_.Record("message", message.from);
  // Without a handler the message is logged and dropped, not kept for one set later.
  if (!messageReceived_) return;
  Worker::Post([handler = messageReceived_, message = std::move(message)] { handler(message); });
}

}  // namespace services
