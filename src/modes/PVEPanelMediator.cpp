/*
 * Copies the level, player and gift box models into PageData as soon as it is constructed, then
 * keeps that copy current from view events. Construction must come first, because the panel reads
 * PageData directly and the events only patch what InitPageData has filled. The level, selection
 * and box handlers change the page before they call the panel, so a redraw finds the new values.
 * The coin handler stores its value and asks for no redraw.
 */
#include "modes/PVEPanelMediator.h"

#include <string>
#include <utility>

#include "engine/core/EnumNames.h"
#include "framework/CommandDispatcher.h"
#include "modes/PVEPanel.h"
#include "profile/CmdEnum.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

PVEPanelMediator::PVEPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  InitPageData();
}

::QM01::PVEPanel* PVEPanelMediator::PVEPanel() const {
  // Null when the view component is of another type, so each handler tests the result before
  // asking for a redraw.
  return dynamic_cast<::QM01::PVEPanel*>(ViewComponent().get());
}

void PVEPanelMediator::InitPageData() {
  PVELevelProxy& levels = PVELevelProxy::Instance();
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData.LevelList.clear();
  for (const PVELevelModel* model : levels.LeveList())
    if (model) PageData.LevelList.push_back(PVELevelData::From(*model));
  PageData.CurCoinCnt = player.CurCoin();
  PageData.CurLevelId = player.CurPVELevelId();
  PageData.SumStars();
  // The proxy refreshes its boxes before they are copied below; the other way round, the page
  // would keep their state from before the refresh.
  levels.ReflashGiftBox();
  PageData.GiftBoxObtainRound = player.PVEGiftBoxObtainRound();
  PageData.MaxUnLockLevelId = player.PVEUnLockMaxLevelId();
  // A box the proxy does not have leaves the page's default-constructed entry in place.
  if (levels.IronBox()) PageData.IronBox = PVEGiftBoxData::From(*levels.IronBox());
  if (levels.SilverBox()) PageData.SilverBox = PVEGiftBoxData::From(*levels.SilverBox());
  if (levels.GoldBox()) PageData.GoldBox = PVEGiftBoxData::From(*levels.GoldBox());
}

void PVEPanelMediator::OnRegister() {
  Mediator::OnRegister();
  using M = PVEPanelMediator;
  const std::pair<ViewEnum, void (M::*)(const engine::Payload&)> bindings[] = {
      {ViewEnum::PlayerPVECurLevelModified, &M::OnSwitchLevel},
      {ViewEnum::PVELevelModified, &M::OnPVELevelModified},
      {ViewEnum::PVEPanelGiftBoxModifyed, &M::OnPVEPanelGiftBoxModifyed},
      {ViewEnum::PlayerCoinChanged, &M::OnPlayerCoinChanged},
  };
  for (const auto& [id, handler] : bindings)
    AddEventListener(static_cast<int>(id), HxFramework::Handler::Of(this, handler));
}

void PVEPanelMediator::ChangCurrentLevelToMaxUnLockLevel() {
  const int maxLevel = PlayerModelProxy::Instance().PlayerModel().PVEUnLockMaxLevelId();
  if (PageData.CurLevelId == maxLevel) return;
  // The page is written before the command goes out. With level 12 selected and 15 the highest,
  // CurLevelId is already 15, so a PlayerPVECurLevelModified event carrying 15 stops at the
  // equality test in OnSwitchLevel and the panel is not redrawn from there.
  PageData.CurLevelId = maxLevel;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::PVESwitchLevel), maxLevel);
}

std::optional<SettlementWeaponData> PVEPanelMediator::GetFragmentWeapon() const {
  const WeaponModel* weapon = WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  if (!weapon) return std::nullopt;
  SettlementWeaponData data;
  data.WeaponNameEnum = weapon->WeaponNameEnum;
  data.WeaponId = weapon->Id;
  data.WeaponName = weapon->Name;
  data.CurFragment = weapon->CurFragment();
  data.FragmentsNumber = weapon->FragmentsNumber;
  data.WeaponLocked = !weapon->UnLocked();
  return data;
}

std::optional<GiftBoxRewardCarrier> PVEPanelMediator::GetChapterRewardCarriers(
    const PVEGiftBoxData* box) {
  // Only a null box gives no carrier; a box whose items all convert to nothing still gives one,
  // with an empty list.
  if (!box) return std::nullopt;
  GiftBoxRewardCarrier carrier;
  carrier.GiftBoxEnum = box->GiftBoxEnum;
  for (const GiftBoxRewardItemData& item : box->ItemList)
    if (auto reward = GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(item))
      carrier.ItemList.push_back(std::move(*reward));
  return carrier;
}

void PVEPanelMediator::OnSwitchLevel(const engine::Payload& p) {
  const int levelId = engine::PayloadCast<int>(p);
  if (levelId == PageData.CurLevelId) return;
  // The old id is kept because the panel's OnSwitchLevel takes both the level left and the level
  // entered.
  const int previous = std::exchange(PageData.CurLevelId, levelId);
  if (::QM01::PVEPanel* panel = PVEPanel()) panel->OnSwitchLevel(previous, levelId);
}

void PVEPanelMediator::OnPVELevelModified(const engine::Payload& p) {
  const PVELevelModel* model = engine::PayloadCast<PVELevelModel*>(p);
  // The entry is overwritten in place, so an event for a level that is not on the page is dropped.
  PVELevelData* level = model ? PageData.Level(model->LeveId) : nullptr;
  if (!level) return;
  *level = PVELevelData::From(*model);
  // Runs after the entry is replaced, so the sum is made from the new stars.
  PageData.SumStars();
  PageData.MaxUnLockLevelId = PlayerModelProxy::Instance().PlayerModel().PVEUnLockMaxLevelId();
  if (::QM01::PVEPanel* panel = PVEPanel()) panel->OnPVELevelModified(model->LeveId);
}

void PVEPanelMediator::OnPVEPanelGiftBoxModifyed(const engine::Payload& p) {
  const PVEGiftBoxModel* model = engine::PayloadCast<PVEGiftBoxModel*>(p);
  if (!model) return;
  PVEGiftBoxData* box = nullptr;
  switch (model->GiftBoxEnum()) {
    case GiftBoxEnum::GoldBox:
      box = &PageData.GoldBox;
      break;
    case GiftBoxEnum::SilverBox:
      box = &PageData.SilverBox;
      break;
    case GiftBoxEnum::IronBox:
      box = &PageData.IronBox;
      break;
  }
  if (!box) return;
  // Only the opened flag follows the model; the box's other fields stay as InitPageData read them.
  // The panel is told even when the flag is unchanged.
  if (box->IsOpened != model->IsOpened()) box->IsOpened = model->IsOpened();
  if (::QM01::PVEPanel* panel = PVEPanel()) panel->ReflashGiftBox(model->GiftBoxEnum());
}

void PVEPanelMediator::OnPlayerCoinChanged(const engine::Payload& p) {
  PageData.CurCoinCnt = engine::PayloadCast<int>(p);
}

}  // namespace QM01
