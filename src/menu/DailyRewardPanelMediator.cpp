/*
 * Turns the saved sign-in progress and the reward table into the page the panel shows, and turns a
 * claimed day into reward carriers. InitPageData picks the rows of the round and marks which are
 * signed and which one is open. OnSignOption dispatches the claim first, converts each item,
 * replaces what cannot be given with gold and asks the panel to open the matching pop-up.
 * TableFault has to pass before an instance is created, since the constructor reads the table at
 * once.
 */
#include "menu/DailyRewardPanelMediator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/DataError.h"
#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "framework/CommandDispatcher.h"
#include "menu/DailyRewardPanel.h"
#include "profile/CmdEnum.h"
#include "profile/DailyRewardModelProxy.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

namespace QM01 {
namespace {

// A prop without an entry gives an empty path instead of failing.
std::string PropSprite(PropEnum prop) {
  const auto& paths = ResourceConstPath::PropSpritePathDic();
  const auto found = paths.find(prop);
  return found == paths.end() ? std::string() : found->second;
}

std::string WeaponName(WeaponEnum weapon) {
  return std::string(engine::EnumNames<WeaponEnum>::Name(weapon));
}

DailyRewardItemData ToItemData(const DailyRewardItemModel& model) {
  DailyRewardItemData item;
  item.RewardItemType = model.RewardItemType;
  item.PropType = model.PropType;
  item.WeaponNameEnum = model.WeaponNameEnum;
  item.RewardCnt = model.RewardCnt;
  item.Name = model.RewardItemType == RewardItemTypeEnum::Weapon
                  ? WeaponName(model.WeaponNameEnum)
                  : std::string(engine::EnumNames<PropEnum>::Name(model.PropType));
  return item;
}

}  // namespace

DailyRewardPanelMediator::DailyRewardPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  // PageData is set from construction on, which is why the panel dereferences it after testing
  // only the mediator.
  InitPageData();
}

std::optional<std::string> DailyRewardPanelMediator::TableFault() {
  const DailyRewardModelProxy* proxy = nullptr;
  try {
    // A DataError thrown while the table is fetched becomes the returned text, so the caller
    // handles one kind of result for every fault.
    proxy = &DailyRewardModelProxy::Instance();
  } catch (const DataError& fault) {
    return std::string(fault.what());
  }
  const auto& rows = proxy->DailyRewardList();
  // With 13 rows the text reads "has 13 rows; the calendar needs 14". Extra rows are accepted.
  if (rows.size() < static_cast<std::size_t>(kCalendarRows)) {
    return "DailyReward.txt has " + std::to_string(rows.size()) + " rows; the calendar needs " +
           std::to_string(kCalendarRows);
  }
  for (const DailyRewardModel& row : rows) {
    if (row.RewardItemList.empty())
      return "DailyReward.txt: row " + std::to_string(row.Id) + " has no reward";
  }
  return std::nullopt;
}

void DailyRewardPanelMediator::InitPageData() {
  PageData = std::make_shared<DailyRewardPageData>();
  auto& model = PlayerModelProxy::Instance().PlayerModel();
  const int round = model.DailyRewardSignRoundNumber();
  const std::int64_t lastSign = model.DailyRewardLastSignDate();
  // Today is taken as its midnight, so the next claim opens when the date changes, not 24 hours
  // after the last one. A saved date later than today, as after a clock set back, leaves no day
  // open.
  const std::int64_t today = DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now());
  int signedDays = model.DailyRewardSignDays();
  PageData->DataListBelongRound = round > 0 ? 2 : 1;
  // A finished round gives way to the next one on the first opening of a later day.
  if (signedDays == DailyRewardModelProxy::kDaysPerRound && lastSign < today) {
    // The reset is written to the player model on opening, before any claim. If the last claim was
    // today, the count stays and the finished round is shown with all its days signed.
    model.SetDailyRewardSignDays(0);
    signedDays = 0;
  }
  // Rounds after the first all use the second block of rows. With seven days per round, round 0
  // starts at row 0 and rounds 1, 2 and later start at row 7.
  const int first = DailyRewardModelProxy::kDaysPerRound * (PageData->DataListBelongRound - 1);
  const auto& rows = DailyRewardModelProxy::Instance().DailyRewardList();
  for (int k = first; k < first + DailyRewardModelProxy::kDaysPerRound; ++k) {
    if (k >= static_cast<int>(rows.size())) break;
    const DailyRewardModel& row = rows[static_cast<std::size_t>(k)];
    auto day = std::make_shared<DailyRewardDayData>();
    day->Id = row.Id;
    day->Day = row.Day;
    day->Quality = row.Quality;
    const int index = k - first;
    day->IsSigned = index < signedDays;
    // At most one day opens. With two days signed and the last claim yesterday, indexes 0 and 1
    // are signed and index 2 is open; after a claim today none is.
    day->EnableSign = index == signedDays && lastSign < today;
    // The same object goes into the list below, so marking it through this pointer also marks the
    // list entry.
    if (day->EnableSign) PageData->EnableSignRewardDayData = day;
    for (const DailyRewardItemModel& item : row.RewardItemList)
      day->RewardItemList.push_back(ToItemData(item));
    PageData->DailyRewardDayDataList.push_back(std::move(day));
  }
}

void DailyRewardPanelMediator::OnSignOption(const DailyRewardDayData& day, bool isDouble) {
  // Dispatched before the rewards are built, and also when the panel turns out to be gone and no
  // pop-up can open.
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::DailyRewardSinged), engine::Payload(day.Id));
  std::vector<RewardItemCarrier> rewards;
  for (const DailyRewardItemData& item : day.RewardItemList) {
    if (auto carrier = DailyRewardItemDataToRewardItemCarrier(item, isDouble)) {
      rewards.push_back(std::move(*carrier));
      continue;
    }
    // What cannot be given is paid in gold, one gold line per claim.
    const auto gold = std::find_if(rewards.begin(), rewards.end(), [](const RewardItemCarrier& c) {
      return c.RewardType == RewardItemTypeEnum::Prop && c.PropType == PropEnum::Gold;
    });
    if (gold != rewards.end()) {
      // Two items that cannot be given make one line of 2000. If a gold prop of 500 came before
      // one such item, its line becomes 1500.
      gold->RewardCnt += kSubstituteGold;
    } else {
      rewards.push_back(CreateRewardItemCarrierGold());
    }
  }
  ::QM01::DailyRewardPanel* panel = DailyRewardPanel();
  if (!panel) return;
  // Only a lone weapon gets the weapon pop-up. A lone weapon already owned has become gold by now
  // and goes to the gift box list.
  if (rewards.size() == 1 && rewards.front().RewardType == RewardItemTypeEnum::Weapon) {
    panel->OpenObtainNewWeaponPanel(rewards.front());
    return;
  }
  panel->OpenGiftBoxObtainItemsPanel(
      GiftBoxRewardCarrier{GiftBoxEnum::GoldBox, std::move(rewards)});
}

// Gives the carrier for one item, or nothing when the item must be replaced by gold. Doubling
// applies to props only: 3 fragments become 6, while a weapon returns before that step and the
// substitute gold stays at 1000.
std::optional<RewardItemCarrier> DailyRewardPanelMediator::DailyRewardItemDataToRewardItemCarrier(
    const DailyRewardItemData& item, bool isDouble) {
  RewardItemCarrier carrier;
  carrier.RewardType = item.RewardItemType;
  carrier.PropType = item.PropType;
  carrier.WeaponNameEnum = item.WeaponNameEnum;
  carrier.RewardCnt = item.RewardCnt;
  carrier.Quality = RewardQuality::None;
  if (item.RewardItemType == RewardItemTypeEnum::Weapon) {
    const WeaponModel* weapon =
        WeaponProxy::Instance().FindWeaponByWeaponNameEnum(item.WeaponNameEnum);
    // A weapon missing from the weapon data is treated like one already owned.
    if (!weapon || weapon->UnLocked()) return std::nullopt;
    carrier.DisplayName = WeaponName(item.WeaponNameEnum);
    carrier.SpritePath = std::string(ResourceConstPath::WeaponSpriteBasePath) + carrier.DisplayName;
    return carrier;
  }
  // Other reward types pass through with their count unchanged and without a name or picture.
  if (item.RewardItemType != RewardItemTypeEnum::Prop) return carrier;
  if (item.PropType == PropEnum::Fragments) {
    // The weapon is drawn at claim time and replaces the one named in the row, so the name and
    // picture shown belong to the fragments actually given.
    const WeaponModel* weapon = WeaponProxy::Instance().RandomFragmentAndLockedWeapon();
    if (!weapon) return std::nullopt;
    carrier.WeaponNameEnum = weapon->WeaponNameEnum;
    carrier.DisplayName = WeaponName(weapon->WeaponNameEnum);
    carrier.SpritePath = std::string(ResourceConstPath::WeaponSpriteBasePath) + carrier.DisplayName;
  } else {
    carrier.DisplayName = std::string(engine::EnumNames<PropEnum>::Name(item.PropType));
    carrier.SpritePath = PropSprite(item.PropType);
  }
  if (isDouble) carrier.RewardCnt *= 2;
  return carrier;
}

RewardItemCarrier DailyRewardPanelMediator::CreateRewardItemCarrierGold() {
  RewardItemCarrier gold;
  gold.RewardType = RewardItemTypeEnum::Prop;
  gold.PropType = PropEnum::Gold;
  gold.WeaponNameEnum = WeaponEnum::None;
  gold.Quality = RewardQuality::None;
  gold.RewardCnt = kSubstituteGold;
  gold.DisplayName = "Gold";
  gold.SpritePath = PropSprite(PropEnum::Gold);
  return gold;
}

// An unknown weapon counts as locked here, whereas the carrier conversion refuses it.
bool DailyRewardPanelMediator::CheckWeaponIsUnLock(WeaponEnum weapon) {
  const WeaponModel* model = WeaponProxy::Instance().FindWeaponByWeaponNameEnum(weapon);
  return model && model->UnLocked();
}

::QM01::DailyRewardPanel* DailyRewardPanelMediator::DailyRewardPanel() const {
  // Null when the view is gone or is of another type, so callers must test it. The qualified type
  // is needed because this method's name hides the class name.
  return dynamic_cast<::QM01::DailyRewardPanel*>(m_viewComponent.get());
}

}  // namespace QM01
