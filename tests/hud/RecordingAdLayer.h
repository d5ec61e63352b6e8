#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sdk/SDKMgr.h"
#include "support/StubAdLayer.h"

// An ad layer that records the banners and rewarded ads the HUD asks for and pays out only when
// the test says so; an ad the test never pays is one that failed.
class RecordingAdLayer : public StubAdLayer {
 public:
  RecordingAdLayer() {
    HxSDK::SDKMgr::RegisterAdLayer([this] { return this; });
  }
  ~RecordingAdLayer() override { HxSDK::SDKMgr::RegisterAdLayer({}); }

  // Pays the latest rewarded ad; false when none is waiting.
  bool PayReward() {
    if (!pending) return false;
    const Action reward = std::move(pending);
    pending = nullptr;
    reward();
    return true;
  }
  // The ad was shown and closed without a reward.
  void FailReward() { pending = nullptr; }

  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;
  Action pending;

  bool HasBannerManager(BannerKind kind) const override { return kind == BannerKind::Main; }
  void ShowBanner(BannerKind, std::string_view adPos) override {
    calls.push_back("ShowBanner:" + std::string(adPos));
  }
  void HideBanner(BannerKind) override { calls.push_back("HideBanner"); }
  bool AnyBannerUnitLoaded(BannerKind) override { return true; }
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    calls.push_back("ShowReward:" + std::string(adPos));
    pending = std::move(reward);
  }
  void ShowOpenAd(std::string_view, Action done) override {
    if (done) done();
  }
  void ShowGDPRConsentDialogAndWait(std::function<void(bool)> answer) override {
    if (answer) answer(true);
  }
  void ShowChooseLanguageOrCY(Action action) override {
    if (action) action();
  }
};
