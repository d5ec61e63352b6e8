#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIElement.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/PlayerPVPSettleMentData.h"
#include "profile/WeaponModel.h"

namespace QM01 {

class PVPSettleMentBoard;

// The player's own page behind the scoreboard: kills, deaths and coins counted up, coins by ad,
// the settings, a trial weapon for an ad and sharing.
class PvpSettleMentPlayerInfo : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}
  std::string ComponentName() const override { return "PvpSettleMentPlayerInfo"; }
  void Clear() override;

  engine::Ref<PVPSettleMentBoard> panel;
  std::shared_ptr<QM05::PlayerPVPSettleMentData> playerData;
  engine::Vector3 playerInfoInitPos;
  engine::Vector3 resultImgRootInitPos;
  engine::Vector3 killNumberRootInitPos;
  engine::Vector3 dieNumberRootInitPos;
  engine::Vector3 getCoinRootInitPos;
  WeaponModel* m_TestWeapon = nullptr;

  void InitUI(PVPSettleMentBoard& owner, std::shared_ptr<QM05::PlayerPVPSettleMentData> data);
  void ShowAni(std::shared_ptr<engine::TweenSequence> sequence);
  std::shared_ptr<engine::TweenSequence> HideAni(std::shared_ptr<engine::TweenSequence> sequence);
  // One of the five dearest locked weapons, or any locked one when five or fewer are left.
  void ChangeTestWeapon();
  void OnTestWeapon();
  void GetCoinByAdCallBack(int addCoinCnt);
  void ShowSettingPanel();
  void OnContinueBtnClick();
  void Share();
  // Counts the text up from 0 to endCnt over the duration; callBack runs at the end.
  static void ShowTextAni(engine::Ref<engine::Text> text, int endCnt,
                          std::function<void()> callBack, float duation);

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void OnCreate() override;

 private:
  void OpenCoinsByAd();
  void CountUp();

  WidgetIndex widgets_;
};

}  // namespace QM01
