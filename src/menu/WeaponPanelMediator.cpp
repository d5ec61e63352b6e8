/*
 * Copies the weapon table and the coin count into PageData on construction, then patches that copy
 * as profile events arrive. The item records live in WeaponItemDic and the tabs hold pointers to
 * them, so a change made through the dictionary also shows in the tab lists. OnRegister binds the
 * handlers; each one finds its record, updates it and, for coins, equipping and obtain counts,
 * also tells the panel to redraw.
 */
#include "menu/WeaponPanelMediator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/ResourceConstPath.h"
#include "menu/WeaponPanel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

WeaponPanelMediator::WeaponPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  InitPageData();
}

::QM01::WeaponPanel* WeaponPanelMediator::WeaponPanel() const {
  // Gives null when the view is another kind of component, so the handlers update PageData first
  // and test this result before drawing. The leading :: is needed because this method's name hides
  // the class name inside the mediator.
  return dynamic_cast<::QM01::WeaponPanel*>(ViewComponent().get());
}

void WeaponPanelMediator::OnRegister() {
  Mediator::OnRegister();
  using M = WeaponPanelMediator;
  // The payload type is a contract with the sender: unlock, coin and equip events carry an int,
  // while try-use and obtain-count events carry a WeaponModel pointer.
  const std::pair<ViewEnum, void (M::*)(const engine::Payload&)> bindings[] = {
      {ViewEnum::WeaponUnLock, &M::OnWeaponUnLock},
      {ViewEnum::PlayerCoinChanged, &M::OnPlayerCoinChanged},
      {ViewEnum::WeaponTryUse, &M::OnWeaponTryUse},
      {ViewEnum::WeaponEquip, &M::OnWeaponEquip},
      {ViewEnum::WeaponObtainCntChanged, &M::OnWeaponObtainCntChanged},
  };
  for (const auto& [id, handler] : bindings)
    AddEventListener(static_cast<int>(id), HxFramework::Handler::Of(this, handler));
}

void WeaponPanelMediator::InitPageData() {
  PageData.CurCoin = PlayerModelProxy::Instance().PlayerModel().CurCoin();
  // Running this again invalidates every item pointer, tab pointer and SelectWeaponTypeData taken
  // earlier, so callers must fetch them anew.
  PageData.WeaponItemDic.clear();
  PageData.WeaponItemOrder.clear();
  PageData.WeaponTypeList.clear();
  const auto& types = WeaponProxy::Instance().WeaponTypeList();
  // The tabs point into this list, so it never grows after this.
  PageData.WeaponTypeList.reserve(types.size());
  for (const WeaponTypeModel* typeModel : types) {
    WeaponTypeData& tab = PageData.WeaponTypeList.emplace_back();
    tab.WeaponType = typeModel->WeaponType;
    tab.EquipWeaponId = typeModel->EquipWeaponId();
    // Taken before the sort below, so the first selection is the first weapon in table order, not
    // necessarily the cheapest. An empty type keeps -1.
    if (!typeModel->WeaponList.empty()) tab.SelectWeaponId = typeModel->WeaponList.front()->Id;
    for (const WeaponModel* model : typeModel->WeaponList) {
      // The maxima start at 0 and end as the highest stats in this tab; the stat bars divide by
      // them.
      tab.MaxDamage = std::max(tab.MaxDamage, model->Damage);
      tab.MaxAmmo = std::max(tab.MaxAmmo, model->Ammo);
      tab.MaxFireRate = std::max(tab.MaxFireRate, model->FireRate);
      tab.MaxRange = std::max(tab.MaxRange, static_cast<float>(model->Range));
      // For an id already present, emplace keeps the first record and the id is not added to the
      // order again. The tab still gets a pointer, so two tabs listing the same id share one
      // record.
      auto [it, added] = PageData.WeaponItemDic.emplace(model->Id, WeaponItemData::From(*model));
      if (added) PageData.WeaponItemOrder.push_back(model->Id);
      tab.WeaponItemList.push_back(&it->second);
    }
    // Only the tab's pointers move; WeaponItemOrder stays in table order.
    SortByPrice(tab.WeaponItemList);
  }
  // Taken after the last tab is added, so the pointer refers to the finished list.
  PageData.SelectWeaponTypeData =
      PageData.WeaponTypeList.empty() ? nullptr : &PageData.WeaponTypeList.front();
}

// Exchange sort: equal prices keep whatever order the exchanges leave them in.
void WeaponPanelMediator::SortByPrice(std::vector<WeaponItemData*>& items) {
  // Writing i + 1 < size() avoids the unsigned wrap that size() - 1 would give on an empty list.
  // Prices 300, 100, 200 become 100, 300, 200 in the first pass and 100, 200, 300 in the second.
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[j]->Price < items[i]->Price) std::swap(items[i], items[j]);
}

int WeaponPanelMediator::AdObtainPropCnt(PropEnum prop) {
  switch (prop) {
    case PropEnum::Grenade:
    case PropEnum::BloodPack:
      return 5;
    case PropEnum::RPGbullet:
      return 10;
    case PropEnum::Helmet:
    case PropEnum::Boots:
      return 3;
    default:
      return 0;
  }
}

GiftBoxRewardCarrier WeaponPanelMediator::ObtainSelectProp() {
  GiftBoxRewardCarrier box;
  box.GiftBoxEnum = GiftBoxEnum::GoldBox;
  const WeaponTypeData* tab = PageData.SelectWeaponTypeData;
  const WeaponItemData* item = tab ? PageData.FindItem(tab->SelectWeaponId) : nullptr;
  // A missing tab and an unknown id leave here too; the box then has its kind set but no items.
  if (!item || item->WeaponType != WeaponType::Prop) return box;
  RewardItemCarrier reward;
  reward.RewardType = RewardItemTypeEnum::Prop;
  reward.PropType = item->PropType;
  reward.WeaponNameEnum = WeaponEnum::None;
  reward.Quality = RewardQuality::None;
  reward.DisplayName = item->DisplayName;
  const auto& sprites = ResourceConstPath::PropSpritePathDic();
  // A prop without a sprite entry is still rewarded, with SpritePath left at its default.
  if (const auto sprite = sprites.find(item->PropType); sprite != sprites.end())
    reward.SpritePath = sprite->second;
  // A prop with no ad amount still yields one entry, with a count of 0.
  reward.RewardCnt = AdObtainPropCnt(item->PropType);
  box.ItemList.push_back(reward);
  return box;
}

WeaponItemData* WeaponPanelMediator::GetRPGBullet() {
  // Searches the prop tab whichever tab is selected. The result points to the live page record, so
  // changes made through it are seen by the whole page.
  const WeaponTypeData* props = PageData.FindType(WeaponType::Prop);
  if (!props) return nullptr;
  for (WeaponItemData* item : props->WeaponItemList)
    if (item->PropType == PropEnum::RPGbullet) return item;
  return nullptr;
}

void WeaponPanelMediator::OnWeaponUnLock(const engine::Payload& payload) {
  // Only the record changes here; the panel is not told.
  if (WeaponItemData* item = PageData.FindItem(engine::PayloadCast<int>(payload)))
    item->UnLocked = true;
}

void WeaponPanelMediator::OnPlayerCoinChanged(const engine::Payload& payload) {
  // The payload is the new total, not the difference.
  PageData.CurCoin = engine::PayloadCast<int>(payload);
  if (::QM01::WeaponPanel* panel = WeaponPanel()) panel->ChangePlayerCoin(PageData.CurCoin);
}

void WeaponPanelMediator::OnWeaponTryUse(const engine::Payload& payload) {
  const WeaponModel* model = engine::PayloadCast<WeaponModel*>(payload);
  if (!model) return;
  // Copies the model's current count instead of adjusting the old one, so a repeated event does no
  // harm.
  if (WeaponItemData* item = PageData.FindItem(model->Id)) item->TryUseCnt = model->TryUseCnt();
}

void WeaponPanelMediator::OnWeaponEquip(const engine::Payload& payload) {
  const int weaponId = engine::PayloadCast<int>(payload);
  WeaponItemData* item = PageData.FindItem(weaponId);
  if (!item) return;
  // The tab comes from the weapon's own type, so equipping works for a tab that is not selected.
  // Both lookups precede the write, so an unknown id changes nothing.
  WeaponTypeData* tab = PageData.FindType(item->WeaponType);
  if (!tab) return;
  tab->EquipWeaponId = weaponId;
  if (::QM01::WeaponPanel* panel = WeaponPanel()) panel->WeaponEquipOption(*item, *tab);
}

void WeaponPanelMediator::OnWeaponObtainCntChanged(const engine::Payload& payload) {
  const WeaponModel* model = engine::PayloadCast<WeaponModel*>(payload);
  if (!model) return;
  WeaponItemData* item = PageData.FindItem(model->Id);
  if (!item) return;
  // A negative count from the model is stored as 0.
  item->ObtainCnt = std::max(model->ObtainCount(), 0);
  if (::QM01::WeaponPanel* panel = WeaponPanel()) panel->FindAndReflashWeaponItemUI(*item);
}

}  // namespace QM01
