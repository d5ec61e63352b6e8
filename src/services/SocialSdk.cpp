/*
 * Logs calls to the social SDK and plays out its start-up and its hide-game callback through
 * ServiceHost.
 */
#include "services/SocialSdk.h"

#include <utility>

#include "services/ServiceHost.h"
#include "services/ServiceSettings.h"
#include "services/StandIn.h"

namespace services {

SocialSdk& SocialSdk::Instance() { return StandIn<SocialSdk>(); }

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  log_.Record("call", "Init");
  hideGame_ = std::move(onHideGame);
  // The wait is fixed now, the script's value before the settings', but initSucceeds is read when
  // the wait ends.
  const float seconds = script.initSeconds.value_or(ServiceSettings::Current().initSeconds);
  ServiceHost::Later(seconds, [this, done = std::move(onInitComplete)] {
    // Set before the callback, so a handler that asks about the state sees the result.
    initialized_ = script.initSucceeds;
    if (done) done();
  });
}

void SocialSdk::ActivateApp() { log_.Record("call", "ActivateApp"); }

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  log_.Record("call", "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void SocialSdk::LogAppEvent(std::string name) { log_.Record("event", std::move(name)); }

void SocialSdk::CoverGame(bool gameShown) {
  // Until Init has supplied a handler there is nobody to tell.
  if (!hideGame_) return;
  ServiceHost::Later(0.0f, [handler = hideGame_, gameShown] { handler(gameShown); });
}

}  // namespace services
