#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/LotteryGiftBoxData.h"
#include "menu/LotteryOutcome.h"
#include "menu/LotteryPageData.h"
#include "profile/GiftBoxEnum.h"
#include "profile/LotteryGiftBoxModel.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class LotteryPanel;

// Fills the lottery page's record from the profile, keeps it in step with the draw, coin and
// box events, judges what a draw pays and opens the daily boxes.
class LotteryPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "LotteryPanelMediator";

  // The record belongs to the panel; the mediator fills it.
  LotteryPanelMediator(engine::Ref<engine::Component> panel,
                       std::shared_ptr<LotteryPageData> pageData);

  std::shared_ptr<LotteryPageData> PageData;

  ::QM01::LotteryPanel* LotteryPanel() const;

  void OnRegister() override;
  void InitPageData();
  // The refresh at every open: a new day clears the count and the boxes.
  void OpenPanelOption();

  // Judges the three stopped reels and has the page play the result.
  void OnLotteryCommplete(std::vector<RewardItemCarrier> results);
  // What the reels pay: three alike (not coins) pay that prop three times over, three alike
  // coins pay triple, and otherwise the coins among them are paid.
  static LotteryOutcome JudgeLottery(std::vector<RewardItemCarrier> results);

  void OpenGiftBoxByGiftBoxEnum(GiftBoxEnum giftBoxEnum);
  // The box's rewards; nothing for a kind that is none of the three boxes.
  std::optional<std::vector<RewardItemCarrier>> OpenGiftBox(GiftBoxEnum giftBoxEnum);
  static LotteryGiftBoxData InitGiftBoxData(const LotteryGiftBoxModel* model, int threshold);
  // The page's record of that kind, or nullptr.
  LotteryGiftBoxData* GiftBoxData(GiftBoxEnum giftBoxEnum) const;

 private:
  void ClearCountOnNewDay();
  void SetEnableOpen();

  void OnStartLottery(const engine::Payload& payload);
  void OnLotteryCntChanged(const engine::Payload& payload);
  void OnPlayerCoinChanged(const engine::Payload& payload);
  void OnGiftBoxIsOpenChanged(const engine::Payload& payload);
};

}  // namespace QM01
