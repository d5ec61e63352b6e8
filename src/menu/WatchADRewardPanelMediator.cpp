/*
 * Copies the ad-reward profile models into page entries when the mediator is built, then keeps
 * those entries in step through two profile events and turns a claimed entry into reward items.
 * The event handlers write to PageData first and then call the panel if it is on screen, so a
 * hidden panel still has current data behind it. Opening a box or a single entry reads just the
 * copied lines and changes nothing in the page or, in the code here, in the profile.
 */
#include "menu/WatchADRewardPanelMediator.h"

#include <memory>
#include <string>
#include <utility>

#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "menu/WatchADRewardPanel.h"
#include "profile/IWatchAdRewardModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "profile/WatchADRewardBoxModel.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WatchADRewardSingleModel.h"
#include "profile/WeaponProxy.h"

namespace QM01 {
namespace {

// A key without a path gives an empty string, so a missing sprite entry does not stop the page
// from being built.
template <class Map, class Key>
std::string PathOf(const Map& paths, Key key) {
  const auto found = paths.find(key);
  return found == paths.end() ? std::string() : found->second;
}

// The values are passed by position, so this order must follow GiftBoxRewardItemData; two swapped
// numbers could still compile.
GiftBoxRewardItemData LineOf(const GiftBoxRewardItemModel& model) {
  return {model.RewardItemType, model.PropType,    model.TopNumber,
          model.ButtomNumber,   model.Probability, model.Quality};
}

// What the preview strip shows of a line, whatever its chance.
RewardItemCarrier PreviewOf(const GiftBoxRewardItemModel& line) {
  // RewardCnt is left at its default, because a preview is drawn before any amount is settled.
  RewardItemCarrier carrier;
  carrier.RewardType = RewardItemTypeEnum::Prop;
  carrier.PropType = line.PropType;
  carrier.Quality = line.Quality;
  // No weapon is picked for a preview, so a fragments line shows the prop's own name and icon
  // instead of a weapon's.
  carrier.WeaponNameEnum = WeaponEnum::None;
  carrier.DisplayName = std::string(engine::EnumNames<PropEnum>::Name(line.PropType));
  carrier.SpritePath = PathOf(ResourceConstPath::PropSpritePathDic(), line.PropType);
  return carrier;
}

// One loop fills both lists, so the preview at index i belongs to the reward line at index i.
// Skipping a line in one list would break that pairing.
std::shared_ptr<IWatchAdRewardData> BoxEntry(const WatchADRewardBoxModel& model) {
  auto box = std::make_shared<WatchADRewardBoxData>();
  box->SetId(model.Id());
  box->SetDisplayName(model.DisplayName());
  box->SetCurDayEnableOpenCnt(model.CurDayEnableObtainCnt());
  box->GiftBoxEnum = model.GiftBoxEnum;
  box->SetSpritePath(PathOf(ResourceConstPath::GiftBoxCloseSpritePathDic(), model.GiftBoxEnum));
  for (const GiftBoxRewardItemModel& line : model.RewardItemList) {
    box->PreviewRewardItemList.push_back(PreviewOf(line));
    box->RewardItemList.push_back(LineOf(line));
  }
  return box;
}

// When the model has no reward item, the entry keeps a default-constructed line.
std::shared_ptr<IWatchAdRewardData> SingleEntry(const WatchADRewardSingleModel& model) {
  auto single = std::make_shared<WatchADRewardSingleData>();
  single->SetId(model.Id());
  single->SetDisplayName(model.DisplayName());
  single->SetCurDayEnableOpenCnt(model.CurDayEnableObtainCnt());
  single->PropType = model.PropType;
  single->SetSpritePath(PathOf(ResourceConstPath::PropSpritePathDic(), model.PropType));
  if (model.RewardItem) single->RewardItem = LineOf(*model.RewardItem);
  return single;
}

// Called from the constructor's initializer list, so the player and reward proxies must hold their
// data before the mediator is created. Entries keep the order of the proxy's list, and a model
// that is neither of the two known kinds is left out.
WatchADRewardPageData BuildPageData() {
  WatchADRewardPageData page;
  page.LastObtainRewardTime = PlayerModelProxy::Instance().PlayerModel().AdRewardLastObtainTime();
  for (IWatchAdRewardModel* model : WatchADRewardBoxModelProxy::Instance().RewardList()) {
    if (const auto* box = dynamic_cast<const WatchADRewardBoxModel*>(model))
      page.RewardList.push_back(BoxEntry(*box));
    else if (const auto* single = dynamic_cast<const WatchADRewardSingleModel*>(model))
      page.RewardList.push_back(SingleEntry(*single));
  }
  return page;
}

}  // namespace

WatchADRewardPanelMediator::WatchADRewardPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)), PageData(BuildPageData()) {}

// Inside the class this name means the method, which hides the panel class, so the body has to
// write QM01::WatchADRewardPanel for the type.
engine::Ref<WatchADRewardPanel> WatchADRewardPanelMediator::WatchADRewardPanel() const {
  return engine::RefCast<QM01::WatchADRewardPanel>(m_viewComponent);
}

// Gives an empty ref when there is no panel or its object is inactive in the hierarchy, so a
// caller needs one test for both cases.
engine::Ref<WatchADRewardPanel> WatchADRewardPanelMediator::ShownPanel() const {
  const engine::Ref<QM01::WatchADRewardPanel> panel = WatchADRewardPanel();
  return panel && panel->gameObject().activeInHierarchy() ? panel
                                                          : engine::Ref<QM01::WatchADRewardPanel>();
}

void WatchADRewardPanelMediator::OnRegister() {
  Mediator::OnRegister();
  AddEventListener(
      static_cast<int>(ViewEnum::AdRewardCurDayEnableObtainCntChange),
      HxFramework::Handler::Of(this, &WatchADRewardPanelMediator::OnEnableObtainCntChange));
  AddEventListener(
      static_cast<int>(ViewEnum::AdRewardLastObtainRewardTimeChanged),
      HxFramework::Handler::Of(this, &WatchADRewardPanelMediator::OnLastObtainRewardTimeChanged));
}

// A payload without a model, or a model whose id is not on the page, is ignored. The entry is
// updated before the panel is told, since the panel receives just the id and has to look up the
// new count itself.
void WatchADRewardPanelMediator::OnEnableObtainCntChange(const engine::Payload& payload) {
  const auto* model = engine::PayloadCast<IWatchAdRewardModel*>(payload);
  IWatchAdRewardData* entry = model ? PageData.Find(model->Id()) : nullptr;
  if (!entry) return;
  entry->SetCurDayEnableOpenCnt(model->CurDayEnableObtainCnt());
  if (const auto panel = ShownPanel()) panel->OnEnableObtainCntChanged(entry->Id());
}

void WatchADRewardPanelMediator::OnLastObtainRewardTimeChanged(const engine::Payload& payload) {
  PageData.LastObtainRewardTime = engine::PayloadCast<std::int64_t>(payload);
  if (const auto panel = ShownPanel()) panel->OnAdRewardLastObtainRewardTimeChagned();
}

// Each line is tried by itself, so one box can give several items, one or none. Lines that yield
// nothing are dropped and the rest keep their order.
std::vector<RewardItemCarrier> WatchADRewardPanelMediator::OpenGiftBox(
    const WatchADRewardBoxData& box) const {
  std::vector<RewardItemCarrier> items;
  for (const GiftBoxRewardItemData& line : box.RewardItemList)
    if (auto item = GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(line))
      items.push_back(std::move(*item));
  return items;
}

// No chance or range is applied: with a bottom number of 1 and a top number of 5 the claim gives
// 5. Callers must handle an empty result.
std::optional<RewardItemCarrier> WatchADRewardPanelMediator::OpenSingleRewardItem(
    const WatchADRewardSingleData& single) const {
  const GiftBoxRewardItemData& line = single.RewardItem;
  RewardItemCarrier item;
  item.PropType = line.PropType;
  item.Quality = line.Quality;
  item.RewardType = line.RewardItemType;
  item.WeaponNameEnum = WeaponEnum::None;
  item.RewardCnt = line.TopNumber;
  // Fragments belong to a weapon, so one is picked at random and lends its name and sprite, while
  // PropType stays Fragments.
  if (line.PropType == PropEnum::Fragments) {
    const WeaponModel* weapon = WeaponProxy::Instance().RandomFragmentAndLockedWeapon();
    if (!weapon) return std::nullopt;
    item.WeaponNameEnum = weapon->WeaponNameEnum;
    item.DisplayName = weapon->Name;
    item.SpritePath = std::string(ResourceConstPath::WeaponSpriteBasePath) +
                      std::string(engine::EnumNames<WeaponEnum>::Name(weapon->WeaponNameEnum));
  } else {
    item.DisplayName = std::string(engine::EnumNames<PropEnum>::Name(line.PropType));
    item.SpritePath = PathOf(ResourceConstPath::PropSpritePathDic(), line.PropType);
  }
  return item;
}

}  // namespace QM01
