/*
 * Copies the player's profile and the two camps of the prepared match into a plain page record.
 * The record is filled inside the constructor, so it is ready before the mediator can be
 * registered. It is a snapshot: later profile or roster changes reach it only through another
 * InitPageData call.
 */
#include "modes/PVPMatchPanelMediator.h"

#include <string>
#include <utility>

#include "modes/PVPMatchPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {
namespace {

std::vector<AIPVPData> Camp(const std::vector<std::shared_ptr<PVPAIInfo>>& roster) {
  const PVPCountryProxy& countries = PVPCountryProxy::Instance();
  std::vector<AIPVPData> camp;
  for (const std::shared_ptr<PVPAIInfo>& entry : roster) {
    // Empty roster entries are dropped, so indexes can shift: {a, null, b} gives two rows, with b
    // at index 1.
    if (!entry) continue;
    AIPVPData row;
    row.HeadId = entry->HeadId;
    row.FlagLocalPath = countries.GetFlagByCountryId(entry->FlagId);
    row.Name = entry->Name;
    row.Camp = entry->Camp;
    row.CupNum = entry->CupNum;
    camp.push_back(std::move(row));
  }
  return camp;
}

}  // namespace

::QM01::PVPMatchPanel* PVPMatchPanelMediator::PVPMatchPanel() const {
  return dynamic_cast<::QM01::PVPMatchPanel*>(ViewComponent().get());
}

PVPMatchPanelMediator::PVPMatchPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  InitPageData();
}

void PVPMatchPanelMediator::InitPageData() {
  PageData = {};
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData.PlayerPVPData.HeadId = player.CurHeadId();
  PageData.PlayerPVPData.FlagPath =
      PVPCountryProxy::Instance().GetFlagByCountryId(player.CurCountryId());
  PageData.PlayerPVPData.Name = player.CurName();
  const std::shared_ptr<PVPInfoModel>& roster = GameInfoProxy::Instance().PVPInfo;
  // The player's head, flag and name are already set here; without a roster both camp lists stay
  // empty.
  if (!roster) return;
  PageData.AIBlueCampPVPList = Camp(roster->BlueCampAIList);
  PageData.AIRedCampPVPList = Camp(roster->RedCampAIList);
  if (roster->PlayerInfo) PageData.PlayerPVPData.Camp = roster->PlayerInfo->Camp;
}

}  // namespace QM01
