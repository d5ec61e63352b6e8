#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hud/HudMenuLink.h"
#include "sdk/SDKMgr.h"
#include "support/StubAdLayer.h"

// An ad layer that records what the windows ask and holds each ad's callback until the test
// plays the ad out: Pay() runs the latest reward, Finish() the latest interstitial's next step.
class HudAds : public StubAdLayer {
 public:
  bool IsRemoveAds() const override { return removeAds; }
  bool HasBannerManager(BannerKind) const override { return true; }
  void ShowBanner(BannerKind, std::string_view adPos) override {
    calls.push_back("Banner:" + std::string(adPos));
  }
  bool HasInterstitialManager() const override { return true; }
  bool InterstitialAdsRemoved() const override { return removeAds; }
  void ShowInterstitial(std::string_view adPos, Action next, bool, float) override {
    calls.push_back("Interstitial:" + std::string(adPos));
    interstitialNext = std::move(next);
  }
  bool InterstitialLoaded() override { return true; }
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    calls.push_back("Reward:" + std::string(adPos));
    rewards.push_back(std::move(reward));
  }
  bool AppOpenAdsRemoved() const override { return true; }

  // The reward of the request made `fromLast` requests ago pays out.
  void Pay(std::size_t fromLast = 0) {
    const Action reward = rewards.at(rewards.size() - 1 - fromLast);
    if (reward) reward();
  }
  void Finish() {
    const Action next = std::move(interstitialNext);
    interstitialNext = nullptr;
    if (next) next();
  }
  int Count(std::string_view call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }

  void Register() {
    HxSDK::SDKMgr::RegisterAdLayer([this] { return this; });
  }
  static void Unregister() { HxSDK::SDKMgr::RegisterAdLayer(nullptr); }

  bool removeAds = false;
  std::vector<std::string> calls;
  std::vector<Action> rewards;
  Action interstitialNext;
};

// The menu's side of the match end: it holds the way back to the menu until the test lets the
// menu scene load.
class HeldMenuLink : public QM05::HudMenuLink {
 public:
  void LoadUIScene(std::function<void()> loaded) override {
    ++loads;
    pending.push_back(std::move(loaded));
  }
  void SetSettlementCoin(int coins) override { coinCalls.push_back(coins); }
  void SetSettlementWeaponFragment(int fragments) override { fragmentCalls.push_back(fragments); }
  void SetCurMenuUIPanel(engine::UIPanel* page) override { curPage = page; }
  void ClearCurMenuUIPanelIf(const engine::UIPanel* page) override {
    if (curPage == page) curPage = nullptr;
  }

  // The menu scene is up: every held callback runs.
  void MenuLoaded() {
    const auto held = std::move(pending);
    pending.clear();
    for (const auto& loaded : held)
      if (loaded) loaded();
  }

  int loads = 0;
  std::vector<std::function<void()>> pending;
  std::vector<int> coinCalls;
  std::vector<int> fragmentCalls;
  const engine::UIPanel* curPage = nullptr;
};
