#pragma once
#include "ads/selfads/SelfAdsPanel.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Sequence.h"

namespace HxSDK::SelfAds {

// More of our games: two pictures and an icon, each opening that game's centred panel, and an
// exit button that leaves the game.
class MoreSelfAdsPanel : public SelfAdsPanel {
 public:
  static constexpr float kQuitDelay = 2.0f;

  static void Describe(engine::Fields&) {}

  void ShowMoreSelfAd(ActionAdState actionAdState, GetSelfAd getSelfAd, float refreshTime,
                      bool isShowExitBrn);
  void Show();
  void Hide();
  void ShowSelfAd(GetSelfAd getSelfAd);
  void BtnClick(const std::string& name) override;

  const SelfAdPtr& ImageSelfAd1() const { return m_ImageSelfAd1; }
  const SelfAdPtr& ImageSelfAd2() const { return m_ImageSelfAd2; }
  const SelfAdPtr& IconSelfAd2() const { return m_IconSelfAd2; }

 protected:
  void Awake() override;

 private:
  // The centred panel of the clicked game opens over this one.
  void OpenCentred(const SelfAdPtr& ad);
  void Exit();
  engine::Sequence WaitTimeShowNextSelfAd(GetSelfAd getSelfAd);
  static engine::Sequence QuitDelay();

  engine::Ref<engine::SceneObject> m_BtnExit;
  SelfAdPtr m_ImageSelfAd1;
  SelfAdPtr m_ImageSelfAd2;
  SelfAdPtr m_IconSelfAd2;
  ActionAdState m_ActionAdState;
  float refreshWait_ = 10.0f;
};

}  // namespace HxSDK::SelfAds
