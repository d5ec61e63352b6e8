/*
 * Simulates an ad network: loads, shows and banners change in-memory state, and their results
 * reach listeners after a delay. Load takes its outcome from NextStep, which prefers a scripted
 * step over the unit's behaviour, and a fill marks the unit ready. Show spends that readiness and
 * schedules Finish, which reports the reward and the closing. State changes happen in the calls or
 * in ServiceHost's delayed steps, while listeners run on the Worker, so they must not assume the
 * main thread.
 */
#include "services/AdMediationSdk.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "services/AdNetworkSettings.h"
#include "services/AdOverlay.h"
#include "services/ServiceHost.h"
#include "services/StandIn.h"
#include "services/Worker.h"

namespace services {
namespace {

// Common fields of a log record; the ordered JSON keeps them ahead of fields a caller appends.
nlohmann::ordered_json Unit(AdFormat format, const std::string& adUnitId) {
  return {{"format", std::string(engine::EnumNames<AdFormat>::Name(format))},
          {"adUnitId", adUnitId}};
}

// A position code as the share of the free room left of and above the banner: 0 top left to 8
// bottom right, 3 the centre; anything else stands at the bottom centre.
engine::Vector2 RoomShare(int position) {
  switch (position) {
    case 0:
      return {0.0f, 0.0f};
    case 1:
      return {0.5f, 0.0f};
    case 2:
      return {1.0f, 0.0f};
    case 3:
      return {0.5f, 0.5f};
    case 4:
      return {0.0f, 0.5f};
    case 5:
      return {1.0f, 0.5f};
    case 6:
      return {0.0f, 1.0f};
    case 8:
      return {1.0f, 1.0f};
    default:
      return {0.5f, 1.0f};
  }
}

// The format's own size: made for a 1280 x 720 screen and grown with the screen as the game's
// canvases are, so it covers the same share of any screen.
engine::Vector2 NaturalSize(AdFormat format, engine::Vector2 screen) {
  const engine::Vector2 reference =
      format == AdFormat::MRec ? engine::Vector2{360.0f, 300.0f} : engine::Vector2{640.0f, 90.0f};
  // The smaller ratio keeps the proportions. At 1920 x 1080 both ratios are 1.5, so a banner is
  // 960 x 135; at 1080 x 1920 the width decides with 0.84375, giving a width of 540.
  return reference * std::min(screen.x / 1280.0f, screen.y / 720.0f);
}

}  // namespace

// The random source is seeded from the settings, so the same seed and the same order of draws
// repeat the same fills.
AdMediationSdk::AdMediationSdk() : fill_(AdNetworkSettings::Current().seed), log_("ads") {}

AdMediationSdk& AdMediationSdk::Instance() { return StandIn<AdMediationSdk>(); }

// Waits first and posts to the worker afterwards, so the delay does not occupy the worker.
void AdMediationSdk::Deliver(float delay, std::function<void()> job) {
  ServiceHost::Later(delay, [job = std::move(job)]() mutable { Worker::Post(std::move(job)); });
}

// `list` selects one event's listeners within the format's Events. The arguments are held by
// value, so the caller's strings need not outlive the delay.
template <class Handler, class... Args>
void AdMediationSdk::Fire(float delay, std::vector<Handler> Events::*list, AdFormat format,
                          Args... args) {
  // The listeners are read on the main thread when the callback is due; only the calls run on
  // the worker.
  ServiceHost::Later(delay, [this, list, format, args...] {
    Worker::Post([handlers = events_[format].*list, args...] {
      for (const Handler& handler : handlers) handler(args...);
    });
  });
}

void AdMediationSdk::OnInitialized(std::function<void()> handler) {
  initialized_handlers_.push_back(std::move(handler));
}

void AdMediationSdk::SetSdkKey(std::string_view key) {
  // The key is a secret: only whether one was given is recorded.
  log_.Record("call", "SetSdkKey", {{"given", !key.empty()}});
}

void AdMediationSdk::Initialize() {
  log_.Record("call", "Initialize");
  // A repeated call is logged but starts nothing, so the handlers run once even if the first start
  // is still pending.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  ServiceHost::Later(AdNetworkSettings::Current().initSeconds, [this] {
    initialized_ = true;
    // The handlers are copied when the delay ends; one added after that moment is not called.
    Worker::Post([handlers = initialized_handlers_] {
      for (const auto& handler : handlers)
        if (handler) handler();
    });
  });
}

void AdMediationSdk::SetHasUserConsent(bool value) {
  hasUserConsent_ = value;
  log_.Record("call", "SetHasUserConsent", {{"value", value}});
}

void AdMediationSdk::SetDoNotSell(bool value) {
  doNotSell_ = value;
  log_.Record("call", "SetDoNotSell", {{"value", value}});
}

bool AdMediationSdk::IsInGdprRegion() const { return AdNetworkSettings::Current().inGdprRegion; }

void AdMediationSdk::ShowConsentForm(std::function<void(std::optional<AdError>)> done) {
  log_.Record("call", "ShowConsentForm");
  std::optional<AdError> error;
  // The outcome is fixed at the call, not when `done` runs.
  if (AdNetworkSettings::Current().consentFormFails) error = AdError{-1, "Consent form failed"};
  Deliver(0.0f, [done = std::move(done), error] {
    if (done) done(error);
  });
}

void AdMediationSdk::CreateBanner(AdFormat format, const std::string& adUnitId, int position) {
  log_.Record("call", "CreateBanner", Unit(format, adUnitId));
  AdOverlay::Ensure();
  // Creating the same banner again changes only its position; its shown state, width and moved
  // place stay.
  banners_[{format, adUnitId}].position = position;
}

void AdMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
  log_.Record("call", "Load", Unit(format, adUnitId));
  // Each call uses up one step, even if the unit is already ready. A silent step sends no event
  // and leaves the ready flag as it was.
  const AdLoadStep step = NextStep(adUnitId);
  if (step.kind == AdLoadStep::Kind::Silent) return;
  const Key key{format, adUnitId};
  if (step.kind == AdLoadStep::Kind::Fail) {
    // Readiness is dropped at once, while the failure event waits for the latency.
    ready_[key] = false;
    Fire(step.latencySeconds, &Events::loadFailed, format, adUnitId, AdError{204, step.error});
    return;
  }
  // Queued ahead of the loaded event with the same delay, so that the unit is ready by the time
  // listeners hear of it. Only a banner entry that exists by then is marked loaded.
  ServiceHost::Later(step.latencySeconds, [this, key] {
    ready_[key] = true;
    if (const auto banner = banners_.find(key); banner != banners_.end())
      banner->second.loaded = true;
  });
  Fire(step.latencySeconds, &Events::loaded, format, adUnitId, InfoOf(format, adUnitId));
}

bool AdMediationSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
  const auto found = ready_.find({format, adUnitId});
  return found != ready_.end() && found->second;
}

void AdMediationSdk::ShowBanner(AdFormat format, const std::string& adUnitId) {
  log_.Record("call", "ShowBanner", Unit(format, adUnitId));
  // Creates the entry if there is none, so showing before CreateBanner is remembered with the
  // default position.
  banners_[{format, adUnitId}].shown = true;
}

void AdMediationSdk::HideBanner(AdFormat format, const std::string& adUnitId) {
  log_.Record("call", "HideBanner", Unit(format, adUnitId));
  banners_[{format, adUnitId}].shown = false;
}

void AdMediationSdk::UpdateBannerPosition(AdFormat format, const std::string& adUnitId, int x,
                                          int y) {
  nlohmann::ordered_json data = Unit(format, adUnitId);
  data["x"] = x;
  data["y"] = y;
  log_.Record("call", "UpdateBannerPosition", data);
  banners_[{format, adUnitId}].movedTo =
      engine::Vector2(static_cast<float>(x), static_cast<float>(y));
}

void AdMediationSdk::SetBannerWidth(AdFormat format, const std::string& adUnitId, int width) {
  nlohmann::ordered_json data = Unit(format, adUnitId);
  data["width"] = width;
  log_.Record("call", "SetBannerWidth", data);
  banners_[{format, adUnitId}].width = static_cast<float>(width);
}

engine::Rect AdMediationSdk::GetBannerLayout(AdFormat format, const std::string& adUnitId) const {
  const auto found = banners_.find({format, adUnitId});
  if (found == banners_.end()) return {};
  const BannerView& view = found->second;
  const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height()));
  engine::Vector2 size = NaturalSize(format, screen);
  // A set width replaces only the width; the height stays as scaled.
  if (view.width) size.x = *view.width;
  // An explicit move wins over the position code. Otherwise the free room is shared out: a 960 x
  // 135 banner at the bottom centre of 1920 x 1080 stands at x = 0.5 * 960 = 480 and y = 1080 -
  // 135 = 945.
  if (view.movedTo) return {*view.movedTo, size};
  const engine::Vector2 share = RoomShare(view.position);
  return {share.x * (screen.x - size.x), share.y * (screen.y - size.y), size.x, size.y};
}

void AdMediationSdk::ShowMediationDebugger() { log_.Record("call", "ShowMediationDebugger", {}); }

void AdMediationSdk::Show(AdFormat format, const std::string& adUnitId) {
  log_.Record("call", "Show", Unit(format, adUnitId));
  AdOverlay::Ensure();
  const AdUnitBehaviour& behaviour = BehaviourOf(adUnitId);
  const AdInfo info = InfoOf(format, adUnitId);
  // One ad shows at a time. A refused show does not use up the loaded ad.
  if (!IsReady(format, adUnitId) || !behaviour.displays || showing_) {
    Fire(0.0f, &Events::displayFailed, format, adUnitId, AdError{-23, "Ad not ready to show"});
    return;
  }
  ready_[{format, adUnitId}] = false;
  // The ad is already spent here, but no event follows and nothing counts as showing.
  if (!behaviour.showAnswers) return;
  // The number identifies this show to its own timer. If show 1 is closed early and show 2 starts,
  // the timer of show 1 still arrives, but Finish sees 1 against 2 and ignores it.
  const std::uint64_t show = ++showCount_;
  showing_ = Showing{format, adUnitId, engine::Time::realtimeSinceStartup(), behaviour.showSeconds};
  Fire(0.0f, &Events::displayed, format, adUnitId, info);
  Fire(0.0f, &Events::revenuePaid, format, adUnitId, info);
  // A negative watchSeconds means watching to the end. With 3 of 5 seconds the ad closes after 3
  // without a reward; 5 of 5 is not early and earns it.
  const bool leavesEarly =
      behaviour.watchSeconds >= 0.0f && behaviour.watchSeconds < behaviour.showSeconds;
  const float stays = leavesEarly ? behaviour.watchSeconds : behaviour.showSeconds;
  ServiceHost::Later(stays, [this, show, leavesEarly] { Finish(show, !leavesEarly); });
}

void AdMediationSdk::Finish(std::uint64_t show, bool rewarded) {
  if (!showing_ || show != showCount_) return;
  // Copied before the reset, which destroys the stored unit id that the events still need.
  const Showing ended = *showing_;
  showing_.reset();
  log_.Record("call", "Closed", Unit(ended.format, ended.adUnitId));
  // The reward is queued before the hidden event, and only for the rewarded format.
  if (rewarded && ended.format == AdFormat::Rewarded)
    Fire(0.0f, &Events::rewardReceived, ended.format, ended.adUnitId, AdReward{});
  Fire(0.0f, &Events::hidden, ended.format, ended.adUnitId, InfoOf(ended.format, ended.adUnitId));
}

void AdMediationSdk::Click(AdFormat format, const std::string& adUnitId) {
  log_.Record("call", "Click", Unit(format, adUnitId));
  Fire(0.0f, &Events::clicked, format, adUnitId, InfoOf(format, adUnitId));
}

void AdMediationSdk::CloseShowing() {
  if (!showing_) return;
  const float watched = engine::Time::realtimeSinceStartup() - showing_->startedAt;
  // Closing by hand earns the reward only once the full length has passed in real time. The timer
  // still pending for this show then finds it finished.
  Finish(showCount_, watched >= showing_->length);
}

void AdMediationSdk::RefreshBanner(AdFormat format, const std::string& adUnitId) {
  Fire(0.0f, &Events::loaded, format, adUnitId, InfoOf(format, adUnitId));
  Fire(0.0f, &Events::revenuePaid, format, adUnitId, InfoOf(format, adUnitId));
}

void AdMediationSdk::ExpandBanner(AdFormat format, const std::string& adUnitId) {
  Fire(0.0f, &Events::expanded, format, adUnitId, InfoOf(format, adUnitId));
}

void AdMediationSdk::CollapseBanner(AdFormat format, const std::string& adUnitId) {
  Fire(0.0f, &Events::collapsed, format, adUnitId, InfoOf(format, adUnitId));
}

void AdMediationSdk::Script(const std::string& adUnitId, std::vector<AdLoadStep> steps) {
  auto& queue = scripts_[adUnitId];
  // Steps are appended, so several calls build one queue that loads consume from the front.
  queue.insert(queue.end(), steps.begin(), steps.end());
}

void AdMediationSdk::SetBehaviour(const std::string& adUnitId, AdUnitBehaviour behaviour) {
  behaviours_[adUnitId] = std::move(behaviour);
}

const AdUnitBehaviour& AdMediationSdk::BehaviourOf(std::string_view adUnitId) const {
  const auto found = behaviours_.find(adUnitId);
  // A behaviour set in code replaces the settings for that unit as a whole.
  return found == behaviours_.end() ? AdNetworkSettings::Current().For(adUnitId) : found->second;
}

AdLoadStep AdMediationSdk::NextStep(const std::string& adUnitId) {
  if (auto script = scripts_.find(adUnitId); script != scripts_.end() && !script->second.empty()) {
    AdLoadStep step = script->second.front();
    script->second.pop_front();
    return step;
  }
  const AdUnitBehaviour& behaviour = BehaviourOf(adUnitId);
  if (!behaviour.answers) return AdLoadStep::Silent();
  // The draw starts at 0 and must be below the rate, so a rate of 0 never fills.
  if (std::uniform_real_distribution<float>(0.0f, 1.0f)(fill_) < behaviour.fillRate)
    return AdLoadStep::Fill(behaviour.latencySeconds);
  std::size_t& turn = failureTurn_[adUnitId];
  // Failures rotate per unit: with two errors, the unfilled loads give the first, the second, then
  // the first again. The list must not be empty, as its size is the divisor.
  const std::string& error = behaviour.failures[turn++ % behaviour.failures.size()];
  return AdLoadStep::Fail(behaviour.latencySeconds, error);
}

AdInfo AdMediationSdk::InfoOf(AdFormat format, const std::string& adUnitId) const {
  // Read when the event is raised, so a behaviour changed during the delay does not alter the info
  // already sent.
  const AdUnitBehaviour& behaviour = BehaviourOf(adUnitId);
  return {adUnitId, behaviour.network, "", std::string(engine::EnumNames<AdFormat>::Name(format)),
          behaviour.revenue};
}

}  // namespace services
