#pragma once
#include <array>
#include <vector>

#include "framework/Singleton.h"
#include "profile/LotteryItemModel.h"

namespace QM01 {

// The lottery's reels: weighted draws from the lottery table, steered by three counters kept for
// the run so that a player never waits too long for three of a kind, coins or fragments.
class LotteryItemModelProxy : public HxFramework::Singleton<LotteryItemModelProxy> {
 public:
  LotteryItemModelProxy();

  const std::vector<LotteryItemModel>& LotteryItemList() const { return lotteryItemList_; }
  int MaxProbability = 0;
  // Spins in a row whose reels were not all equal.
  int DrawDifferentItemCnt = 0;
  // Of those, spins in a row that showed no coins.
  int DrawDiffAndUnExistCoinCnt = 0;
  // Spins in a row without a fragment triple while a locked fragment weapon exists.
  int UnDrawFragmentCnt = 0;

  // nullptr when the value lies in no item's slice.
  const LotteryItemModel* FindLotteryItemByProbability(int currentProbability) const;
  // Reels 1 to 3; empty when the table gives nothing to draw.
  std::vector<LotteryItemModel> StartLottery();
  // The first Gold or the first LargeGold item, with even chance; nullptr when it is missing.
  const LotteryItemModel* RandomFindGoldItem() const;

 private:
  using Reels = std::array<const LotteryItemModel*, 3>;

  const LotteryItemModel* FirstOfType(PropEnum type) const;
  Reels ChooseReels(const std::array<int, 3>& draws, bool fragmentWeaponLocked) const;
  void CountEqualReels(Reels& reels, bool fragmentWeaponLocked);
  void CountDifferentReels(Reels& reels, bool fragmentWeaponLocked);

  std::vector<LotteryItemModel> lotteryItemList_;
};

}  // namespace QM01
