/*
 * Declares the single-game panel, whose state is the bound parts, the caller's callback, the
 * current game and the refresh interval.
 */
#pragma once
#include "ads/selfads/SelfAdsPanel.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Sequence.h"

namespace HxSDK::SelfAds {

// One game in the middle of the screen, closable at once.
class FullCenterSelfAdsPanel : public SelfAdsPanel {
 public:
  static void Describe(engine::Fields&) {}

  void ShowFullSelfAd(ActionAdState actionAdState, GetSelfAd getSelfAd, float refreshTime);
  void Show();
  void Hide();
  void ShowSelfAd(GetSelfAd getSelfAd);
  void BtnClick(const std::string& name) override;

  const SelfAdPtr& ShownSelfAd() const { return m_SelfAd1; }

 protected:
  void Awake() override;

 private:
  void Display();
  engine::Sequence WaitTimeShowNextSelfAd(GetSelfAd getSelfAd);

  engine::Ref<engine::Image> m_Img;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Text> m_Name;
  ActionAdState m_ActionAdState;
  // Replaced on each refresh; null when the getter is empty or returns nothing.
  SelfAdPtr m_SelfAd1;
  // Seconds between games; ShowFullSelfAd overwrites this starting value before the sequence reads
  // it.
  float refreshWait_ = 10.0f;
};

}  // namespace HxSDK::SelfAds
