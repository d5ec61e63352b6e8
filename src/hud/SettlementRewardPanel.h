#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Ease.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/MultiplierWheel.h"
#include "hud/SettlementData.h"
#include "hud/SettlementTables.h"
#include "profile/GameMode.h"
#include "profile/PVPCamp.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponModel.h"
#include "sdk/InterstitialPos.h"

namespace QM05 {

// The panel's open data; nobody hands one in.
struct SettlementRewardPanelData : engine::PanelData {};

// The result and reward screen of the team-style modes. It settles the match the moment it gets
// the tables (cups, fragments, the battle counter), plays its reveal, then offers the coin
// multiplier wheel: a rewarded ad multiplies the coins, declining takes them once. Either way it
// goes back to the menu, which credits the coins. Its layout is
// content/Resources/UI/SettlementRewardPanel.layout.
class SettlementRewardPanel : public engine::UIPanel {
 public:
  static constexpr std::string_view Name = "SettlementRewardPanel";
  // The timeout text of its rewarded ad.
  static constexpr std::string_view kAdTimeOut =
      "Ad Load Failed, Please Try Again Later! Network May Unavailable";

  std::vector<engine::Ref<SettlementData>> BlueCampDataList;
  std::vector<engine::Ref<SettlementData>> RedCampDataList;
  // The multiplier wheel, with the multiplier it stopped at.
  engine::Ref<MultiplierWheel> wheel;
  int RewardCoin = 0;
  int FailCoin = 0;
  int PCup = 0;
  int TCup = 0;
  // Where this panel's ads are asked for, by the set-up game mode.
  HxSDK::Ad::InterstitialPos InterPos = HxSDK::Ad::InterstitialPos::PVESettlementPanel;
  int Bonus = 0;
  int AddNum = 30;
  int curAddNum = 0;
  std::shared_ptr<SettlementRewardPanelData> mPrivateData;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;

  void SetData(const SettlementTables::Rows& blueCamp, const SettlementTables::Rows& redCamp,
               PVPCamp winCamp, PVPCamp playerCamp);
  // Back to the menu with the coins times `doubling`; only the first call of a panel counts.
  void Continue(int doubling);
  void GetReward();
  void StopGetReward();
  void NoThanks();

  static QM01::RewardItemCarrier TypeChange(const QM01::WeaponModel& weapon);
  // The placement of the settlement's ads for a game mode.
  static HxSDK::Ad::InterstitialPos InterstitialPosFor(::GameMode mode);

  // The coins the menu credits at a multiplier of 1.
  int Coins() const { return FailCoin != 0 ? FailCoin : RewardCoin; }
  bool HasContinued() const { return continued_; }
  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  struct Fragments {
    int weaponId = 0;
    int old = 0;
    int gain = 0;
    int needed = 0;
  };

  void BindButtons();
  // The placement text the ad layer takes.
  std::string_view InterPosName() const;
  void FillRows(const std::vector<engine::Ref<SettlementData>>& rows,
                const SettlementTables::Rows& camp, int& sum);
  void SettleFragments(bool won);
  void PrepareReveal();
  void Scale(std::string_view name, float to, float seconds, engine::Ease ease);
  void PlaySound(const std::string& name) const;

  engine::Sequence Reveal(PVPCamp winCamp);
  engine::Sequence IEGetCup(engine::Ref<engine::Text> text, engine::Ref<engine::Transform> icon,
                            int current, int change, bool sound);
  engine::Sequence IEMatchOver(PVPCamp winCamp);
  engine::Sequence IEGetWeaponFragment(int old, int gain, int needed);
  void AddCoin(engine::Ref<engine::Text> target, int worth);

  WidgetIndex widgets_;
  int fee_ = 0;
  int winCup_ = 0;
  int loseCup_ = 0;
  std::vector<int> shownBlueCups_;
  std::vector<int> shownRedCups_;
  std::optional<Fragments> fragments_;
  engine::Vector2 rectPHome_;
  engine::Vector2 rectTHome_;
  engine::Vector2 weaponBgHome_;
  bool continued_ = false;
};

}  // namespace QM05
