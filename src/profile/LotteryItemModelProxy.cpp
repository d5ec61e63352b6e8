/*
 * Draws the three lottery reels by weight and bends the result with streak counters. The
 * constructor lays the items' weights end to end; StartLottery draws three numbers, ChooseReels
 * turns them into items or a forced triple, and one of the two Count methods updates the counters
 * and may swap in coins. The counters carry over from spin to spin, so the order of choosing first
 * and counting afterwards matters.
 */
#include "profile/LotteryItemModelProxy.h"

#include <algorithm>
#include <string>

#include "data/tables/LotteryData.h"
#include "engine/core/Log.h"
#include "profile/GameDataConst.h"
#include "profile/RandomDraw.h"
#include "profile/WeaponProxy.h"

namespace QM01 {
namespace {

// More spins in a row than this without a fragment triple force one.
constexpr int kMaxSpinsWithoutFragments = 7;
// More differing spins in a row than this without coins force a coin reel.
constexpr int kMaxSpinsWithoutCoins = 1;

bool IsCoin(const LotteryItemModel* item) {
  return item->ItemType == PropEnum::Gold || item->ItemType == PropEnum::LargeGold;
}

}  // namespace

LotteryItemModelProxy::LotteryItemModelProxy() {
  const LotteryData table;
  table.RequireRows();
  int total = 0;
  for (int row = 0; row < table.m_Num; ++row) {
    const std::string key = std::to_string(row);
    LotteryItemModel& item = lotteryItemList_.emplace_back();
    item.Id = row;
    item.Name = table.GetRewardItems(key);
    // A name that is no prop is logged, yet the item keeps its default type and its share of the
    // weights.
    if (const auto prop = engine::EnumNames<PropEnum>::Parse(item.Name))
      item.ItemType = *prop;
    else
      engine::Log::Info("QM01.LotteryItemModelProxy/Init()/ Name=" + item.Name +
                        "没有对应的枚举请检查");
    item.Count = table.GetCount(key);
    item.Quality = static_cast<RewardQuality>(table.GetQuality(key));
    item.Probability = table.GetProbability(key);
    // The running total makes slices without gaps: weights 10 and 30 give [0, 10) and [10, 40),
    // and MaxProbability becomes 40.
    item.ProbabilityButtom = total;
    total += item.Probability;
    item.ProbabilityTop = total;
  }
  MaxProbability = total;
}

const LotteryItemModel* LotteryItemModelProxy::FindLotteryItemByProbability(
    int currentProbability) const {
  // An item of weight 0 has an empty slice and is never found here.
  for (const LotteryItemModel& item : lotteryItemList_)
    if (item.ProbabilityButtom <= currentProbability && currentProbability < item.ProbabilityTop)
      return &item;
  return nullptr;
}

// Takes the first match in table order, or nullptr when the table has no item of the type; callers
// have to check.
const LotteryItemModel* LotteryItemModelProxy::FirstOfType(PropEnum type) const {
  for (const LotteryItemModel& item : lotteryItemList_)
    if (item.ItemType == type) return &item;
  return nullptr;
}

const LotteryItemModel* LotteryItemModelProxy::RandomFindGoldItem() const {
  return FirstOfType(RandomDraw::Range(0, 2) == 0 ? PropEnum::Gold : PropEnum::LargeGold);
}

std::vector<LotteryItemModel> LotteryItemModelProxy::StartLottery() {
  // Without any weight there is nothing to draw from, so the result is empty and no counter moves.
  if (MaxProbability <= 0) return {};
  const std::array<int, 3> draws{RandomDraw::Range(0, MaxProbability),
                                 RandomDraw::Range(0, MaxProbability),
                                 RandomDraw::Range(0, MaxProbability)};
  // Read once, so that choosing and counting work with the same answer.
  const bool fragmentWeaponLocked = WeaponProxy::Instance().IsExistFragmentLockedWeapon();
  Reels reels = ChooseReels(draws, fragmentWeaponLocked);
  // Must come before the ids are compared, as the lookups may return nullptr. Leaving here keeps
  // the counters unchanged.
  if (std::find(reels.begin(), reels.end(), nullptr) != reels.end()) return {};
  if (reels[0]->Id == reels[1]->Id && reels[1]->Id == reels[2]->Id)
    CountEqualReels(reels, fragmentWeaponLocked);
  else
    CountDifferentReels(reels, fragmentWeaponLocked);
  // Returns copies, so the caller can change its items without touching the table's.
  return {*reels[0], *reels[1], *reels[2]};
}

LotteryItemModelProxy::Reels LotteryItemModelProxy::ChooseReels(const std::array<int, 3>& draws,
                                                                bool fragmentWeaponLocked) const {
  const LotteryItemModel* fragments = FirstOfType(PropEnum::Fragments);
  // The fragment rule comes first and wins over the equal-reel rule. It needs a count above 7, so
  // it first applies at 8, and only while a fragment weapon is locked.
  if (fragmentWeaponLocked && UnDrawFragmentCnt > kMaxSpinsWithoutFragments && fragments)
    return {fragments, fragments, fragments};
  const LotteryItemModel* first = FindLotteryItemByProbability(draws[0]);
  // At a count of 4 differing spins the first draw fills all three reels, and the other two draws
  // are ignored.
  if (DrawDifferentItemCnt >= GameDataConst::DrawDifferentItemCnt) return {first, first, first};
  return {first, FindLotteryItemByProbability(draws[1]), FindLotteryItemByProbability(draws[2])};
}

void LotteryItemModelProxy::CountEqualReels(Reels& reels, bool fragmentWeaponLocked) {
  DrawDifferentItemCnt = 0;
  DrawDiffAndUnExistCoinCnt = 0;
  if (reels[0]->ItemType != PropEnum::Fragments) {
    // Misses count only while a fragment weapon is locked; otherwise the counter stands still.
    if (fragmentWeaponLocked) ++UnDrawFragmentCnt;
    return;
  }
  UnDrawFragmentCnt = 0;
  // Fragments nobody can use are paid as coins.
  const LotteryItemModel* gold = FirstOfType(PropEnum::Gold);
  // The swap comes after the type test, so the spin still counts as a fragment triple though the
  // player sees gold. Without a gold item in the table the fragments stay.
  if (!fragmentWeaponLocked && gold) reels = {gold, gold, gold};
}

void LotteryItemModelProxy::CountDifferentReels(Reels& reels, bool fragmentWeaponLocked) {
  const LotteryItemModel* gold = FirstOfType(PropEnum::Gold);
  // Two differing spins without coins bring the count to 2, which exceeds 1, so a third one gets
  // gold on a random reel.
  if (DrawDiffAndUnExistCoinCnt > kMaxSpinsWithoutCoins && gold)
    reels[RandomDraw::Range(0, 3)] = gold;
  // Looks at the reels after the swap, so a forced coin also resets the count.
  DrawDiffAndUnExistCoinCnt =
      std::any_of(reels.begin(), reels.end(), IsCoin) ? 0 : DrawDiffAndUnExistCoinCnt + 1;
  ++DrawDifferentItemCnt;
  if (fragmentWeaponLocked) ++UnDrawFragmentCnt;
}

}  // namespace QM01
