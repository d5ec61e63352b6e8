#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/PVEPageData.h"
#include "modes/SettlementWeaponData.h"
#include "profile/GiftBoxRewardCarrier.h"

namespace QM01 {

class PVEPanel;

// Builds the level panel's page from the profile and keeps it current from the view events.
class PVEPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "PVEPanelMediator";

  explicit PVEPanelMediator(engine::Ref<engine::Component> panel);

  PVEPageData PageData;

  void OnRegister() override;

  // Selects the highest unlocked level and saves the choice.
  void ChangCurrentLevelToMaxUnLockLevel();
  // The weapon a first clear gives fragments of, or none when every one is unlocked.
  std::optional<SettlementWeaponData> GetFragmentWeapon() const;
  // The items of an opened box; those that yield nothing are left out.
  static std::optional<GiftBoxRewardCarrier> GetChapterRewardCarriers(const PVEGiftBoxData* box);

 private:
  ::QM01::PVEPanel* PVEPanel() const;
  void InitPageData();
  void OnSwitchLevel(const engine::Payload& p);
  void OnPVELevelModified(const engine::Payload& p);
  void OnPVEPanelGiftBoxModifyed(const engine::Payload& p);
  void OnPlayerCoinChanged(const engine::Payload& p);
};

}  // namespace QM01
