/*
 * Turns the finished match's roster into the page a team scoreboard shows. Registration runs Init,
 * which first looks for a page already kept for the same roster and otherwise builds, sorts and
 * numbers both camps, reports an MVP player and keeps a copy. The page in PageData and the kept
 * one share no rows, because Copy stands between them in both directions. A reused page skips the
 * battle count and the MVP report.
 */
#include "modes/PVPSettleMentPanelMediator.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "framework/CommandDispatcher.h"
#include "modes/PVPSettleMentPanel.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

namespace {

constexpr int kOrderedRows = 5;

// Highest Experience first: scores 30, 50, 30 come out as 50 and then the two 30s in the order
// they were added.
void SortByScore(QM05::SettlementTables::Rows& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->Experience > b->Experience; });
}

// A page with rows of its own, so one board's likes never show on another; the player's row
// still stands in its camp's list.
PVPSettleMentPageData Copy(const PVPSettleMentPageData& page) {
  PVPSettleMentPageData copy;
  copy.CurCoinCnt = page.CurCoinCnt;
  if (page.PlayerPVPData)
    copy.PlayerPVPData = std::make_shared<QM05::PlayerPVPSettleMentData>(*page.PlayerPVPData);
  const auto rows = [&](const QM05::SettlementTables::Rows& from) {
    QM05::SettlementTables::Rows to;
    for (const auto& row : from) {
      // Pointers are compared, not contents, so the shared player row maps to the new player
      // object and a change made through PlayerPVPData still shows in the list. Copied as a plain
      // AIPVPSettleMentData it would lose both that link and its player part.
      to.push_back(row == page.PlayerPVPData ? copy.PlayerPVPData
                                             : std::make_shared<QM05::AIPVPSettleMentData>(*row));
    }
    return to;
  };
  copy.AIBlueCampPVPDataList = rows(page.AIBlueCampPVPDataList);
  copy.AIRedCampPVPDataList = rows(page.AIRedCampPVPDataList);
  return copy;
}

}  // namespace

PVPSettleMentPanelMediator::PVPSettleMentPanelMediator(engine::Ref<engine::Component> panel)
    : PVPSettleMentPanelMediator(std::string(NAME), std::move(panel)) {}

PVPSettleMentPanelMediator::PVPSettleMentPanelMediator(std::string name,
                                                       engine::Ref<engine::Component> panel)
    : Mediator(std::move(name), std::move(panel)) {}

// Numbering comes before Remember, so the kept page holds the places as well as the order, and a
// board that finds it needs no second pass. Without a roster nothing is kept.
void PVPSettleMentPanelMediator::Init() {
  if (ShowSettledMatch() || !BuildCamps()) return;
  NumberRows();
  SendMvp();
  settled_ = SettledMatch::Remember(GameInfoProxy::Instance().PVPInfo, Copy(PageData));
}

// A camp of three rows gets places 0, 1 and 2; a sixth row or later keeps the TeamOrder it came
// with.
void PVPSettleMentPanelMediator::NumberRows() {
  for (auto* camp : {&PageData.AIBlueCampPVPDataList, &PageData.AIRedCampPVPDataList}) {
    for (int i = 0; i < kOrderedRows && i < static_cast<int>(camp->size()); ++i)
      (*camp)[static_cast<std::size_t>(i)]->TeamOrder = i;
  }
}

bool PVPSettleMentPanelMediator::ShowSettledMatch() {
  settled_ = SettledMatch::Find(GameInfoProxy::Instance().PVPInfo);
  // get_if gives null when the kept entry holds a page of another type; settled_ is then dropped
  // and the match is built as new.
  const auto* page = settled_ ? std::get_if<PVPSettleMentPageData>(&settled_->page) : nullptr;
  if (!page) {
    settled_ = nullptr;
    return false;
  }
  PageData = Copy(*page);
  return true;
}

bool PVPSettleMentPanelMediator::BuildCamps() {
  PlayerModel& profile = PlayerModelProxy::Instance().PlayerModel();
  profile.SetBattleNum(profile.BattleNum() + 1);
  PageData = PVPSettleMentPageData{};
  const std::shared_ptr<PVPInfoModel>& info = GameInfoProxy::Instance().PVPInfo;
  if (!info || !info->PlayerInfo) {
    engine::Log::Error("PVPSettleMentPanelMediator/Init(): no roster to show");
    return false;
  }
  QM05::SettlementTables::SettleMvp(*info);
  PageData.CurCoinCnt = profile.CurCoin();
  PageData.PlayerPVPData = QM05::SettlementTables::PlayerRow(*info);
  for (const auto& ai : info->BlueCampAIList)
    PageData.AIBlueCampPVPDataList.push_back(QM05::SettlementTables::AiRow(*ai));
  for (const auto& ai : info->RedCampAIList)
    PageData.AIRedCampPVPDataList.push_back(QM05::SettlementTables::AiRow(*ai));
  // Appended after the bots, so the stable sort leaves a bot of equal score above the player.
  (PageData.PlayerPVPData->Camp == PVPCamp::BLUE ? PageData.AIBlueCampPVPDataList
                                                 : PageData.AIRedCampPVPDataList)
      .push_back(PageData.PlayerPVPData);
  SortByScore(PageData.AIBlueCampPVPDataList);
  SortByScore(PageData.AIRedCampPVPDataList);
  return true;
}

void PVPSettleMentPanelMediator::SendMvp() const {
  if (!PageData.PlayerPVPData || !PageData.PlayerPVPData->IsMvp) return;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::PVPMapObtainMVP),
      PlayerModelProxy::Instance().PlayerModel().CurPVPMapId());
}

::QM01::PVPSettleMentPanel* PVPSettleMentPanelMediator::PVPSettleMentPanel() const {
  return dynamic_cast<::QM01::PVPSettleMentPanel*>(ViewComponent().get());
}

}  // namespace QM01
