/*
 * Holds one process-wide flag for the resume ad and can switch it off for a short while. The flag
 * is atomic because threads other than the main one may write it.
 */
#include "sdk/AppOpenSwitch.h"

#include <atomic>

#include "engine/core/StaticState.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/WaitSeconds.h"
#include "sdk/MainThreadExecuter.h"

namespace HxSDK {
namespace {

// The flag is never deleted, so late callbacks can still use it; the registered reset puts it back
// to true.
std::atomic<bool>& enableShow() {
  static std::atomic<bool>* const flag = [] {
    auto* made = new std::atomic<bool>(true);
    engine::StaticState::Register([made] { made->store(true); });
    return made;
  }();
  return *flag;
}

// Game time on purpose: a paused game keeps the resume ad suppressed.
engine::Sequence RearmLater() {
  co_await engine::WaitSeconds(3.0f);
  enableShow().store(true);
}

}  // namespace

bool AppOpenSwitch::EnableShow() { return enableShow().load(); }

void AppOpenSwitch::SetEnableShow(bool value) { enableShow().store(value); }

void AppOpenSwitch::DelayEnableShow() {
  enableShow().store(false);
  if (auto host = MainThreadExecuter::Instance()) host->StartSequence(RearmLater());
}

}  // namespace HxSDK
