#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace HxSDK {

// The developer scene's board: starts the SDK as the menu does and gives every SDK feature a
// button. Each button calls the handler of its own name.
class TestSDK : public engine::Component {
 public:
  engine::Ref<engine::Text> txtResult;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::InputField> x;
  engine::Ref<engine::InputField> y;
  engine::Ref<engine::InputField> width;

  static void Describe(engine::Fields& f) {
    f("txtResult", &TestSDK::txtResult);
    f("Panel", &TestSDK::Panel);
    f("x", &TestSDK::x);
    f("y", &TestSDK::y);
    f("width", &TestSDK::width);
  }

  // The handlers by the names the scene's buttons carry.
  static const std::map<std::string, void (TestSDK::*)()>& Handlers();

  void Rate();
  void ShowFullads();
  void ShowReward();
  void ShowAppOpen();
  void ShowBanner();
  void ShowBanner2();
  void HideBanner();
  void GDPR();
  void TermService();
  void ShowPrivacy();
  void GDPRAccpet(bool result);
  void EnableEvent();
  void DisableEvent();
  void EnableMediationTestSuite();
  void ShowMediationDebugger();
  void UpdateBannerPosition();
  void UpdateBannerWidth();
  void LoadPlayScene();
  void LoadMenuScene();
  void ShowSelfFullAds();
  void ShowFullCenterSelfAds();
  void ShowSelfRewardAds();
  void ShowBannerSelfAds();
  void ShowBigBannerSelfAds();
  void ShowBannerSelfAdsCanvas();
  void ShowIconSelfAds();
  void ShowMoreSelfAds();
  void ShowSelfAdMarket();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BindButtons();
  static std::string FieldText(const engine::Ref<engine::InputField>& field);
};

}  // namespace HxSDK
