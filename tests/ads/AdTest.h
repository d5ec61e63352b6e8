#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdLayer.h"
#include "ads/AdManagerKind.h"
#include "ads/Interstitial.h"
#include "engine/core/Time.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTest.h"
#include "services/AdMediationSdk.h"
#include "services/AdNetworkSettings.h"
#include "services/Worker.h"

// The ad layer's tests: a network that fills every load after 1 s unless told otherwise, the
// real ad layer behind the facade, and time that waits for the network's thread at every frame.
class AdTest : public SdkTest {
 public:
  // Frames for `seconds`; before each, the network's thread has handed over all it had.
  void Advance(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      services::Worker::WaitIdle();
      Step();
    }
    services::Worker::WaitIdle();
  }

  // One callback delivered on the network's thread between two frames, as a tap on a banner or
  // a paid impression may arrive; it has run when this returns, and no frame has.
  template <class Handler, class... Args>
  static void DeliverNow(std::vector<Handler> services::AdMediationSdk::Events::*list,
                         services::AdFormat format, const Args&... args) {
    services::Worker::Post(
        [handlers = services::AdMediationSdk::Instance().On(format).*list, args...] {
          for (const Handler& handler : handlers) handler(args...);
        });
    services::Worker::WaitIdle();
  }

 protected:
  using Network = services::AdMediationSdk;

  void SetUp() override {
    SdkTest::SetUp();
    InstallNetwork();
    HxSDK::Ad::AdLayer::Register();
  }

  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    HxSDK::SDKMgr::RegisterAppOpenLoading(nullptr);
    SdkTest::TearDown();
  }

  static void InstallNetwork() {
    services::AdNetworkSettings settings;
    settings.initSeconds = 0.5f;
    settings.fallback.fillRate = 1.0f;
    settings.fallback.latencySeconds = 1.0f;
    settings.fallback.showSeconds = 5.0f;
    services::AdNetworkSettings::Install(settings);
    MainThreadExecuter::Instance();
  }

  static Network& network() { return Network::Instance(); }

  // How often the network was asked `call` ("Load", "Show", ...) for one unit.
  static int Calls(const std::string& call, const std::string& adUnitId) {
    const auto& records = network().log().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) {
      return r.kind == "call" && r.name == call && r.data.value("adUnitId", "") == adUnitId;
    }));
  }

  static float Now() { return engine::Time::realtimeSinceStartup(); }
};

// A manager of interstitial units whose chain the test builds, recording what its caller hears.
class ChainManager : public HxSDK::Ad::AdManagerKind {
 public:
  using AdState = HxSDK::Ad::AdState;

  ChainManager()
      : AdManagerKind(HxSDK::Ad::ADType::Itt, 0.0f, {20.0f, 30.0f, 30.0f, 30.0f, 30.0f, 60.0f},
                      false, false) {
    SetIsInited(true);
  }

  HxSDK::Ad::IAd* Add(const std::string& adUnitId) {
    auto unit = std::make_shared<HxSDK::Ad::Interstitial>(static_cast<int>(AdList().size()),
                                                          adUnitId, false);
    AddAd(unit);
    return unit.get();
  }
  // A show with nothing loaded asks the head of the chain, and keeps the recorder as the caller.
  void ShowRecorded() {
    ShowAd([this](AdState state, HxSDK::Ad::IAd* ad) { heard.push_back({state, ad}); }, "Test");
  }
  void Request(HxSDK::Ad::IAd* ad) { RequestAd(ad); }
  int Heard(AdState state) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                          [state](const auto& h) { return h.first == state; }));
  }

  std::vector<std::pair<AdState, HxSDK::Ad::IAd*>> heard;
};
