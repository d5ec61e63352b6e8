/*
 * Loads the three lottery boxes from the ad-reward table and answers whether one can be opened
 * now. The constructor matches rows to boxes by name and stores them through Slot, which the
 * opening path uses too. The opened flags live in the boxes themselves, and the day's spin count
 * comes from the player model.
 */
#include "profile/LotteryGiftBoxModelProxy.h"

#include <algorithm>
#include <string>

#include "data/tables/ADRewardData.h"
#include "engine/core/Log.h"
#include "profile/BoxContentReader.h"
#include "profile/GameDataConst.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {
namespace {

// The lottery boxes stand in the first rows of the table.
constexpr int kBoxRows = 4;

// The fields are filled by position, so their order must match LotteryBoxItemModel; the last one,
// Number, starts at 0.
std::vector<LotteryBoxItemModel> ReadBoxItems(const std::string& cell) {
  std::vector<LotteryBoxItemModel> items;
  for (const GiftBoxRewardItemModel& entry : BoxContentReader::Read(cell).items)
    items.push_back(LotteryBoxItemModel{entry.RewardItemType, entry.PropType, entry.TopNumber,
                                        entry.ButtomNumber, entry.Probability, entry.Quality, 0});
  return items;
}

// A missing box counts as not closed, so it cannot make the check below report something to open.
bool IsClosed(const LotteryGiftBoxModel* box) { return box && !box->IsOpen(); }

void LogMissing(const LotteryGiftBoxModel* box, const char* text) {
  if (!box) engine::Log::Info(std::string("QM01.LotteryGiftBoxModelProxy") + text);
}

}  // namespace

LotteryGiftBoxModelProxy::LotteryGiftBoxModelProxy() {
  const ADRewardData table;
  table.RequireRows();
  for (int row = 0; row < std::min(kBoxRows, table.m_Num); ++row) {
    const std::string key = std::to_string(row);
    const std::string& name = table.GetName(key);
    const auto boxEnum = engine::EnumNames<GiftBoxEnum>::Parse(name);
    // A row whose name is no box grade is skipped, but still uses up one of the rows examined.
    if (!boxEnum) continue;
    // The row's name becomes part of the saved key, so building the box also restores its opened
    // flag.
    auto box = std::make_unique<LotteryGiftBoxModel>(row, name);
    box->GiftBoxEnum = *boxEnum;
    box->BoxItemList = ReadBoxItems(table.GetProps(key));
    Slot(*boxEnum) = std::move(box);
  }
  // Checked only after the loop, because the rows may name the boxes in any order.
  LogMissing(gold_.get(), " GoldLotterBoxModel is null");
  LogMissing(silver_.get(), " SilverLotterBoxModel is null");
  LogMissing(copper_.get(), " CopperLotterBoxModel is null");
}

// Returns a reference so that the constructor can fill the slot. Any value other than gold or
// silver ends at copper.
std::unique_ptr<LotteryGiftBoxModel>& LotteryGiftBoxModelProxy::Slot(GiftBoxEnum giftBoxEnum) {
  switch (giftBoxEnum) {
    case GiftBoxEnum::GoldBox:
      return gold_;
    case GiftBoxEnum::SilverBox:
      return silver_;
    case GiftBoxEnum::IronBox:
      break;
  }
  return copper_;
}

void LotteryGiftBoxModelProxy::SetGiftBoxIsOpen(GiftBoxEnum giftBoxEnum) {
  // Filters out numbers that are no box grade, which Slot would otherwise answer with the copper
  // box.
  if (giftBoxEnum != GiftBoxEnum::GoldBox && giftBoxEnum != GiftBoxEnum::SilverBox &&
      giftBoxEnum != GiftBoxEnum::IronBox)
    return;
  if (const auto& box = Slot(giftBoxEnum)) box->SetIsOpen(true);
}

void LotteryGiftBoxModelProxy::ResetAllGiftBox() {
  // Each box saves its flag and sends its own change event, copper first.
  for (LotteryGiftBoxModel* box : {copper_.get(), silver_.get(), gold_.get()})
    if (box) box->SetIsOpen(false);
}

// The boxes unlock in the order copper, silver, gold. With 12 spins the first two thresholds, 5
// and 10, are reached but not 15, so the answer is true if copper or silver is closed, and gold is
// ignored.
bool LotteryGiftBoxModelProxy::CheckGiftBoxEnableOpen() const {
  const int spins = PlayerModelProxy::Instance().PlayerModel().LotteryCnt();
  if (spins < GameDataConst::LotteryCntGiftBoxOneEnableOpen) return false;
  if (spins < GameDataConst::LotteryCntGiftBoxTwoEnableOpen) return IsClosed(copper_.get());
  if (spins < GameDataConst::LotteryCntGiftBoxThreeEnableOpen)
    return IsClosed(copper_.get()) || IsClosed(silver_.get());
  return IsClosed(copper_.get()) || IsClosed(silver_.get()) || IsClosed(gold_.get());
}

}  // namespace QM01
