#pragma once
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/HomePageData.h"

namespace QM01 {

class HomePanel;

// Keeps the home page's record current from the profile's view events.
class HomePanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "HomePanelMediator";

  HomePageData PageData;

  explicit HomePanelMediator(engine::Ref<engine::Component> panel);

  // The view component as the home page; null when it is none or gone.
  ::QM01::HomePanel* HomePanel() const;

  void OnRegister() override;
  void InitPageData();
  // Whether the rate pop-up is due; counts the offer when it is.
  bool CheckEnableOpenRatePanel();
  bool CheckLotteryGiftBoxEnableOpen() const;

 private:
  // The home page when it exists and is shown, else null.
  ::QM01::HomePanel* ActivePanel() const;
  void ReadBaseInfo();

  void OnAdRewardLastObtainRewardTimeChanged(const engine::Payload& p);
  void OnModifiedPlayerBaseInfo(const engine::Payload& p);
  void OnDailyRewardSinged(const engine::Payload& p);
  void OnLotteryChanged(const engine::Payload& p);
  void OnPlayerCoinChanged(const engine::Payload& p);
};

}  // namespace QM01
