/*
 * Works between the player's profile and the lottery page, with the shared page record as the
 * meeting point: construction copies the player's count, coins and the three boxes into it, and
 * later events overwrite single fields before the panel is told to redraw. A draw arrives as table
 * rows, goes to the panel as carriers for the reels, and comes back when they have stopped, to be
 * judged into one outcome that picks the panel method to run. Changes to the profile go out as
 * commands, not as direct writes.
 */
#include "menu/LotteryPanelMediator.h"

#include <string>
#include <utility>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "framework/Handler.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/LotteryPanel.h"
#include "menu/PopupWidgets.h"
#include "profile/CmdEnum.h"
#include "profile/GameDataConst.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/LotteryItemModel.h"
#include "profile/LotteryItemModelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

namespace {

constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;

// A prop without an entry gives an empty path; find is used because the lookup must not fail or
// add an entry.
std::string PropSprite(PropEnum prop) {
  const auto& sprites = ResourceConstPath::PropSpritePathDic();
  const auto found = sprites.find(prop);
  return found == sprites.end() ? std::string() : found->second;
}

// Two prop types count as coins. They still differ when reels are compared, so Gold, Gold,
// LargeGold is not three alike and is paid as a sum.
bool IsCoin(const RewardItemCarrier& item) {
  return item.PropType == PropEnum::Gold || item.PropType == PropEnum::LargeGold;
}

// Coins also travel with RewardType Prop, so later code tells them apart by PropType through
// IsCoin.
RewardItemCarrier ToCarrier(const LotteryItemModel& row) {
  RewardItemCarrier item;
  item.Id = row.Id;
  item.RewardType = RewardItemTypeEnum::Prop;
  item.PropType = row.ItemType;
  item.Quality = row.Quality;
  item.RewardCnt = row.Count;
  item.DisplayName = row.Name;
  item.SpritePath = PropSprite(row.ItemType);
  return item;
}

// The kind is not set here, so a failure rests on the default kind of LotteryOutcome.
LotteryOutcome Fail(std::string reason) {
  LotteryOutcome outcome;
  outcome.reason = std::move(reason);
  return outcome;
}

LotteryOutcome Coins(int coins) {
  LotteryOutcome outcome;
  outcome.kind = LotteryOutcome::Kind::Coin;
  outcome.coins = coins;
  return outcome;
}

}  // namespace

LotteryPanelMediator::LotteryPanelMediator(engine::Ref<engine::Component> panel,
                                           std::shared_ptr<LotteryPageData> pageData)
    : Mediator(std::string(NAME), std::move(panel)), PageData(std::move(pageData)) {
  // PageData must not be null, since the fill writes through it at once. The event handlers are
  // attached later, in OnRegister, so this first fill reads the profile directly.
  InitPageData();
}

::QM01::LotteryPanel* LotteryPanelMediator::LotteryPanel() const {
  // Gives null when there is no view or the view is another type, which is why callers test the
  // result.
  return dynamic_cast<::QM01::LotteryPanel*>(ViewComponent().get());
}

void LotteryPanelMediator::OnRegister() {
  Mediator::OnRegister();
  using M = LotteryPanelMediator;
  const std::pair<ViewEnum, void (M::*)(const engine::Payload&)> bindings[] = {
      {ViewEnum::StartLottery, &M::OnStartLottery},
      {ViewEnum::PlayerCurLotteryCntChanged, &M::OnLotteryCntChanged},
      {ViewEnum::PlayerCoinChanged, &M::OnPlayerCoinChanged},
      {ViewEnum::LotteryGiftBoxIsOpenChanged, &M::OnGiftBoxIsOpenChanged},
  };
  for (const auto& [id, handler] : bindings)
    AddEventListener(static_cast<int>(id), HxFramework::Handler::Of(this, handler));
}

// Page data -----------------------------------------------------------------------------------

void LotteryPanelMediator::ClearCountOnNewDay() {
  PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  const std::int64_t today = DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now());
  // A last draw stamped before today's midnight belongs to an earlier day. A count already at zero
  // needs no command.
  if (player.LastLotteryDateTime() < today && player.LotteryCnt() > 0)
    PopupWidgets::Send(CmdEnum::PlayerClearLotteryCnt, {});
}

void LotteryPanelMediator::InitPageData() {
  // The reset is sent before the count is read further down, so that the record can pick up the
  // cleared value.
  ClearCountOnNewDay();
  const auto& boxes = LotteryGiftBoxModelProxy::Instance();
  PageData->CopperGiftBoxData =
      InitGiftBoxData(boxes.CopperLotterBoxModel(), GameDataConst::LotteryCntGiftBoxOneEnableOpen);
  PageData->SilverBoxGiftBoxData =
      InitGiftBoxData(boxes.SilverLotterBoxModel(), GameDataConst::LotteryCntGiftBoxTwoEnableOpen);
  PageData->GoldBoxGiftBoxData =
      InitGiftBoxData(boxes.GoldLotterBoxModel(), GameDataConst::LotteryCntGiftBoxThreeEnableOpen);
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData->PlayerCoinCnt = player.CurCoin();
  PageData->LotteryCostCoin = GameDataConst::LotteryCostCoinCnt;
  PageData->CurrLotteryCnt = player.LotteryCnt();
  // Emptied first so that a second fill does not list every prop twice.
  PageData->LotteryItemList.clear();
  for (const LotteryItemModel& row : LotteryItemModelProxy::Instance().LotteryItemList())
    PageData->LotteryItemList.push_back(LotteryItemData::From(row));
  // Must come last: it needs CurrLotteryCnt, and the box assignments above replace whole records,
  // including their EnableOpen flags.
  SetEnableOpen();
}

void LotteryPanelMediator::OpenPanelOption() {
  ClearCountOnNewDay();
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData->PlayerCoinCnt = player.CurCoin();
  PageData->CurrLotteryCnt = player.LotteryCnt();
}

void LotteryPanelMediator::SetEnableOpen() {
  const int count = PageData->CurrLotteryCnt;
  PageData->CopperGiftBoxData.EnableOpen =
      count > GameDataConst::LotteryCntGiftBoxOneEnableOpen - 1;
  PageData->SilverBoxGiftBoxData.EnableOpen =
      count > GameDataConst::LotteryCntGiftBoxTwoEnableOpen - 1;
  PageData->GoldBoxGiftBoxData.EnableOpen =
      count > GameDataConst::LotteryCntGiftBoxThreeEnableOpen - 1;
}

LotteryGiftBoxData LotteryPanelMediator::InitGiftBoxData(const LotteryGiftBoxModel* model,
                                                         int threshold) {
  return LotteryGiftBoxData::From(model, threshold);
}

// View events ---------------------------------------------------------------------------------

void LotteryPanelMediator::OnStartLottery(const engine::Payload& payload) {
  // The payload has to hold exactly this vector type. The rows keep their order, so the first row
  // becomes the first reel's result.
  const auto& rows = engine::PayloadCast<std::vector<LotteryItemModel>>(payload);
  std::vector<RewardItemCarrier> results;
  results.reserve(rows.size());
  for (const LotteryItemModel& row : rows) results.push_back(ToCarrier(row));
  if (::QM01::LotteryPanel* panel = LotteryPanel()) panel->StartLottery(std::move(results));
}

void LotteryPanelMediator::OnLotteryCntChanged(const engine::Payload& payload) {
  PageData->CurrLotteryCnt = engine::PayloadCast<int>(payload);
  // The flags are recomputed before the panel is called, so its redraw sees boxes that match the
  // new count.
  SetEnableOpen();
  if (::QM01::LotteryPanel* panel = LotteryPanel())
    panel->LotteryCntChanged(PageData->CurrLotteryCnt);
}

void LotteryPanelMediator::OnPlayerCoinChanged(const engine::Payload& payload) {
  PageData->PlayerCoinCnt = engine::PayloadCast<int>(payload);
  ::QM01::LotteryPanel* panel = LotteryPanel();
  // The record takes the new amount even while the page is hidden; just the text is skipped, and
  // OpenPanelOption reads the coins again at the next open.
  if (panel && panel->gameObject().activeInHierarchy())
    panel->ShowCoinCount(PageData->PlayerCoinCnt);
}

void LotteryPanelMediator::OnGiftBoxIsOpenChanged(const engine::Payload& payload) {
  const auto kind = engine::PayloadCast<GiftBoxEnum>(payload);
  LotteryGiftBoxData* box = GiftBoxData(kind);
  const auto& boxes = LotteryGiftBoxModelProxy::Instance();
  const LotteryGiftBoxModel* model = kind == GiftBoxEnum::GoldBox ? boxes.GoldLotterBoxModel()
                                     : kind == GiftBoxEnum::SilverBox
                                         ? boxes.SilverLotterBoxModel()
                                         : boxes.CopperLotterBoxModel();
  // The model choice above falls back to copper for an unknown kind, but GiftBoxData gives null
  // for it, so this test keeps such an event from touching the copper box.
  if (!box || !model) return;
  box->IsOpen = model->IsOpen();
  if (::QM01::LotteryPanel* panel = LotteryPanel()) panel->ReflashGiftBox(kind);
}

// The draw's result ---------------------------------------------------------------------------

void LotteryPanelMediator::OnLotteryCommplete(std::vector<RewardItemCarrier> results) {
  ::QM01::LotteryPanel* panel = LotteryPanel();
  // Leaving before the judging also avoids picking a random weapon for a result nobody can show.
  if (!panel) return;
  const LotteryOutcome outcome = JudgeLottery(std::move(results));
  switch (outcome.kind) {
    case LotteryOutcome::Kind::Prop:
      panel->LotteryIsProp(outcome.item);
      break;
    case LotteryOutcome::Kind::Coin:
      panel->LotteryIsGold(outcome.coins);
      break;
    case LotteryOutcome::Kind::Fail:
      panel->LotteryFail(outcome.reason);
      break;
  }
}

// Takes its own copy of the results, so tripling the count and filling in the weapon below do not
// alter the caller's list. The first three entries decide whether the reels are alike.
LotteryOutcome LotteryPanelMediator::JudgeLottery(std::vector<RewardItemCarrier> results) {
  if (results.size() < 3) return Fail("Lottery result is incomplete");
  RewardItemCarrier& a = results[0];
  const RewardItemCarrier& b = results[1];
  const RewardItemCarrier& c = results[2];
  const bool alike = a.PropType == b.PropType && b.PropType == c.PropType;
  if (alike && !IsCoin(a)) {
    if (a.RewardCnt == 0) return Fail("Fragment weapon RewardCnt is zero");
    // The first reel's count stands for all three: a count of 2 pays 6.
    a.RewardCnt *= 3;
    if (a.PropType == PropEnum::Fragments) {
      // Fragments need a weapon to belong to, chosen at random by the proxy at this moment, so
      // judging the same reels twice can name different weapons. With no weapon to give, the draw
      // fails.
      const WeaponModel* weapon = WeaponProxy::Instance().RandomFragmentAndLockedWeapon();
      if (!weapon) return Fail("Fragment weapon is null");
      a.WeaponNameEnum = weapon->WeaponNameEnum;
      a.SpritePath = std::string(ResourceConstPath::WeaponSpriteBasePath) +
                     std::string(engine::EnumNames<WeaponEnum>::Name(weapon->WeaponNameEnum));
    } else {
      a.SpritePath = PropSprite(a.PropType);
    }
    LotteryOutcome outcome;
    outcome.kind = LotteryOutcome::Kind::Prop;
    outcome.item = a;
    return outcome;
  }
  // Coins skip the prop branch, so three reels of 50 pay 150.
  if (alike) return Coins(a.RewardCnt * 3);
  int coins = 0;
  // For unlike reels, Gold 50, LargeGold 200 and a grenade pay 250: the grenade adds nothing. No
  // coins at all leaves the sum at zero and the draw fails.
  for (const RewardItemCarrier& item : results)
    if (IsCoin(item)) coins += item.RewardCnt;
  if (coins <= 0) return Fail("Coin cnt is Zero");
  return Coins(coins);
}

// Boxes ---------------------------------------------------------------------------------------

LotteryGiftBoxData* LotteryPanelMediator::GiftBoxData(GiftBoxEnum giftBoxEnum) const {
  switch (giftBoxEnum) {
    case GiftBoxEnum::GoldBox:
      return &PageData->GoldBoxGiftBoxData;
    case GiftBoxEnum::SilverBox:
      return &PageData->SilverBoxGiftBoxData;
    case GiftBoxEnum::IronBox:
      return &PageData->CopperGiftBoxData;
  }
  return nullptr;
}

void LotteryPanelMediator::OpenGiftBoxByGiftBoxEnum(GiftBoxEnum giftBoxEnum) {
  // The command goes out first and whatever the kind; the list for the popup is then built from
  // the page record, not from an answer to the command.
  PopupWidgets::Send(CmdEnum::LotteryOpenGiftBox, engine::Payload(giftBoxEnum));
  std::optional<std::vector<RewardItemCarrier>> items = OpenGiftBox(giftBoxEnum);
  // No popup appears for an unknown kind or for a box whose rewards all failed to convert.
  if (!items || items->empty()) return;
  GiftBoxRewardCarrier box;
  box.GiftBoxEnum = giftBoxEnum;
  box.ItemList = std::move(*items);
  PopupWidgets::Request(kOpenGiftBoxObtainItemListPopPanel,
                        ZRCommonUIData<GiftBoxRewardCarrier>::Create(std::move(box)));
}

std::optional<std::vector<RewardItemCarrier>> LotteryPanelMediator::OpenGiftBox(
    GiftBoxEnum giftBoxEnum) {
  const LotteryGiftBoxData* box = GiftBoxData(giftBoxEnum);
  if (!box) return std::nullopt;
  std::vector<RewardItemCarrier> items;
  // Reward lines that do not convert are dropped, so a known box can return an empty list, which
  // is distinct from nullopt for an unknown kind.
  for (const GiftBoxRewardItemData& line : box->RewardPropList)
    if (auto item = GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(line))
      items.push_back(std::move(*item));
  return items;
}

}  // namespace QM01
