#include "modes/PVPSettleMentPanelMediator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "framework/CommandDispatcher.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

namespace {

constexpr int kOrderedRows = 5;

void SortByScore(QM05::SettlementTables::Rows& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->Experience > b->Experience; });
}

}  // namespace

PVPSettleMentPanelMediator::PVPSettleMentPanelMediator(engine::Ref<engine::Component> panel)
    : PVPSettleMentPanelMediator(std::string(NAME), std::move(panel)) {}

PVPSettleMentPanelMediator::PVPSettleMentPanelMediator(std::string name,
                                                       engine::Ref<engine::Component> panel)
    : Mediator(std::move(name), std::move(panel)) {}

void PVPSettleMentPanelMediator::Init() {
  if (!BuildCamps()) return;
  for (auto* camp : {&PageData.AIBlueCampPVPDataList, &PageData.AIRedCampPVPDataList}) {
    for (int i = 0; i < kOrderedRows && i < static_cast<int>(camp->size()); ++i)
      (*camp)[static_cast<std::size_t>(i)]->TeamOrder = i;
  }
  SendMvp();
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

}  // namespace QM01
