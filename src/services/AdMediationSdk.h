#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "services/AdFormat.h"
#include "services/AdUnitBehaviour.h"
#include "services/ServiceLog.h"

namespace services {

// What the network tells about one ad with its callbacks.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string adFormat;
  double revenue = 0.0;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label = "reward";
  int amount = 1;
};

// The ad mediation network. Calls come from the main thread; every callback is delivered on the
// services' worker thread, as the real network does, so a listener must hand its work to the
// main thread itself. Callbacks of a format reach every listener of that format, whatever unit
// they are about. Behaviour per unit comes from AdNetworkSettings, or from a script in tests.
class AdMediationSdk {
 public:
  using InfoHandler = std::function<void(const std::string& adUnitId, const AdInfo&)>;
  using ErrorHandler = std::function<void(const std::string& adUnitId, const AdError&)>;
  using RewardHandler = std::function<void(const std::string& adUnitId, const AdReward&)>;

  // The callback lists of one format; listeners are added on the main thread and never removed.
  struct Events {
    std::vector<InfoHandler> loaded;
    std::vector<ErrorHandler> loadFailed;
    std::vector<InfoHandler> displayed;
    std::vector<ErrorHandler> displayFailed;
    std::vector<InfoHandler> hidden;
    std::vector<InfoHandler> clicked;
    std::vector<InfoHandler> revenuePaid;
    std::vector<InfoHandler> expanded;
    std::vector<InfoHandler> collapsed;
    std::vector<RewardHandler> rewardReceived;
  };

  // The full-screen ad on screen.
  struct Showing {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    float startedAt = 0.0f;  // real time since start-up
    float length = 0.0f;
  };

  struct BannerView {
    int position = 0;  // the network's position codes, 0 top left to 8 bottom right
    bool shown = false;
    bool loaded = false;
    // A move to pixel coordinates (the top-left corner, from the screen's top left) replaces
    // the position code from then on.
    std::optional<engine::Vector2> movedTo;
    // A width the game set, in pixels; otherwise the format's own.
    std::optional<float> width;
  };

  AdMediationSdk();

  static AdMediationSdk& Instance();

  void OnInitialized(std::function<void()> handler);
  void SetSdkKey(std::string_view key);
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  void SetHasUserConsent(bool value);
  void SetDoNotSell(bool value);
  bool HasUserConsent() const { return hasUserConsent_; }
  bool DoNotSell() const { return doNotSell_; }
  bool IsInGdprRegion() const;
  // The network's own consent form; `done` gets an error or none.
  void ShowConsentForm(std::function<void(std::optional<AdError>)> done);

  Events& On(AdFormat format) { return events_[format]; }

  void CreateBanner(AdFormat format, const std::string& adUnitId, int position);
  void Load(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void ShowBanner(AdFormat format, const std::string& adUnitId);
  void HideBanner(AdFormat format, const std::string& adUnitId);
  void Show(AdFormat format, const std::string& adUnitId);

  // The viewer's side: taps, the close button, a banner's own refresh and expansion.
  void Click(AdFormat format, const std::string& adUnitId);
  void CloseShowing();
  void RefreshBanner(AdFormat format, const std::string& adUnitId);
  void ExpandBanner(AdFormat format, const std::string& adUnitId);
  void CollapseBanner(AdFormat format, const std::string& adUnitId);
  void UpdateBannerPosition(AdFormat format, const std::string& adUnitId, int x, int y);
  void SetBannerWidth(AdFormat format, const std::string& adUnitId, int width);
  // Where the banner stands and how big it is, in screen pixels from the screen's top left; the
  // drawn stand-in follows it. Empty for a banner never created.
  engine::Rect GetBannerLayout(AdFormat format, const std::string& adUnitId) const;
  void ShowMediationDebugger();

  const std::optional<Showing>& showing() const { return showing_; }
  // Main thread only; the banners change only there.
  const std::map<std::pair<AdFormat, std::string>, BannerView>& banners() const { return banners_; }

  // Tests: the next loads of a unit answer in this order, before its settings apply again.
  void Script(const std::string& adUnitId, std::vector<AdLoadStep> steps);
  void SetBehaviour(const std::string& adUnitId, AdUnitBehaviour behaviour);
  const AdUnitBehaviour& BehaviourOf(std::string_view adUnitId) const;

  ServiceLog& log() { return log_; }

 private:
  using Key = std::pair<AdFormat, std::string>;

  AdLoadStep NextStep(const std::string& adUnitId);
  AdInfo InfoOf(AdFormat format, const std::string& adUnitId) const;
  void Finish(std::uint64_t show, bool rewarded);
  // Runs `job` on the worker thread `delay` seconds of real time from now (0: the next frame).
  static void Deliver(float delay, std::function<void()> job);
  template <class Handler, class... Args>
  void Fire(float delay, std::vector<Handler> Events::*list, AdFormat format, Args... args);

  std::vector<std::function<void()>> initialized_handlers_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool hasUserConsent_ = false;
  bool doNotSell_ = false;
  std::map<AdFormat, Events> events_;
  std::map<Key, BannerView> banners_;
  std::map<Key, bool> ready_;
  std::map<std::string, std::deque<AdLoadStep>, std::less<>> scripts_;
  std::map<std::string, AdUnitBehaviour, std::less<>> behaviours_;
  std::map<std::string, std::size_t, std::less<>> failureTurn_;
  std::optional<Showing> showing_;
  std::uint64_t showCount_ = 0;
  std::mt19937 fill_;
  ServiceLog log_;
};

}  // namespace services
