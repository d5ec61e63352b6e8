/*
 * Ranks the lines of both camps together by kills and fills the scoreboard's labels with the
 * player's gold. RankByKills writes TeamOrder into the rows, and each line later picks its rank
 * image by it. ShowCoins works from the player's bound line, whose kills set the reward kept on
 * the panel.
 */
#include "modes/ZombieSettleMentAllPlayerInfo.h"

#include <utility>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "modes/ZombieSettleMentInfoItem.h"
#include "modes/ZombieSettleMentPanel.h"

ENGINE_COMPONENT(QM01::ZombieSettleMentAllPlayerInfo)

namespace QM01 {

void ZombieSettleMentAllPlayerInfo::RankByKills(const PVPSettleMentPageData& page) {
  QM05::SettlementTables::Rows all = page.AIBlueCampPVPDataList;
  all.insert(all.end(), page.AIRedCampPVPDataList.begin(), page.AIRedCampPVPDataList.end());
  const std::size_t n = all.size();
  // An exchange sort that swaps only on strictly fewer kills.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // Kills of 2, 5, 3 become 5, 2, 3 in the first pass and 5, 3, 2 in the second.
      if (all[i]->KillNumber < all[j]->KillNumber) std::swap(all[i], all[j]);
    }
  }
  // The list is a copy but holds pointers, so the ranks land in the page's own rows while the
  // camps' lists keep their order.
  for (std::size_t p = 0; p < n; ++p) all[p]->TeamOrder = static_cast<int>(p) + 1;
}

void ZombieSettleMentAllPlayerInfo::ShowCoins() {
  auto* zombie = dynamic_cast<ZombieSettleMentPanel*>(panel.get());
  if (zombie && PlayerUIItem && PlayerUIItem->data) {
    // Set before the credit, because the panel's MatchCoins() returns this field.
    zombie->rewardCoin = ZombieSettleMentInfoItem::Gold(PlayerUIItem->data->KillNumber);
    zombie->CreditMatchCoins();
  }
  for (const char* score : {"RedScoreTxt", "BlueScoreTxt"})
    widgets_.SetText(score, Language::GetLanguage(LanguageKey::Score));
  for (const char* gold : {"RedGoldTxt", "BlueGoldTxt"})
    widgets_.SetText(gold, Language::GetLanguage(LanguageKey::Gold));
  const int coins = zombie ? zombie->rewardCoin : 0;
  widgets_.SetText("CoinCntText", std::to_string(pageData->CurCoinCnt + coins));
  widgets_.SetText("TxtShare", Language::GetLanguage(LanguageKey::Share));
  widgets_.SetText("TxtGetCoin", std::to_string(coins));
  widgets_.SetText("TxtGetCoinX3", std::to_string(coins * 3));
}

int ZombieSettleMentAllPlayerInfo::LikeCount(int teamOrder) const {
  return teamOrder == 1 ? engine::Random::Range(1, 5) : engine::Random::Range(0, 4);
}

}  // namespace QM01
