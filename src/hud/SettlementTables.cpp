/*
 * Turns a finished match's roster into two sorted result tables. Build first settles the win and
 * MVP flags on the roster, because the rows copy those flags. It then makes a row for each bot and
 * one for the player, sorts both camps and works out the winner. The rows are copies, so later
 * profile changes, such as the panel's cup update, do not alter them.
 */
#include "hud/SettlementTables.h"

#include <algorithm>

#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM05 {

namespace {

constexpr int kOrderedRows = 5;

const std::string& Flag(int countryId) {
  return QM01::PVPCountryProxy::Instance().GetFlagByCountryId(countryId);
}

// The sort is stable, so the player, inserted at the front, stays ahead of bots with equal
// experience. Experience of 30 (player), 50 and 30 becomes 50, player, 30 with orders 0, 1, 2.
void SortAndOrder(SettlementTables::Rows& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->Experience > b->Experience; });
  // Rows past the fifth keep the TeamOrder they were created with.
  for (int i = 0; i < kOrderedRows && i < static_cast<int>(rows.size()); ++i)
    rows[static_cast<std::size_t>(i)]->TeamOrder = i;
}

}  // namespace

std::shared_ptr<AIPVPSettleMentData> SettlementTables::AiRow(const QM01::PVPAIInfo& ai) {
  auto row = std::make_shared<AIPVPSettleMentData>();
  row->HeadId = ai.HeadId;
  row->Name = ai.Name;
  row->CupNum = ai.CupNum;
  row->FlagLocalPath = Flag(ai.FlagId);
  row->IsMvp = ai.IsMVP;
  row->KillNumber = ai.KillNumber();
  row->DieNumber = ai.DieNumber();
  row->Camp = ai.Camp;
  row->Experience = ai.Experience;
  row->IsPlayer = false;
  return row;
}

// Only sets flags and does not clear an MVP mark that is already there.
void SettlementTables::SettleMvp(QM01::PVPInfoModel& info) {
  const std::shared_ptr<QM01::PVPPlayerInfoModel> me = info.PlayerInfo;
  const std::shared_ptr<QM01::PVPAIInfo> bestAi = info.GetAIMVP();
  info.CheckAndSetPlayerIsWin();
  // A tie goes to the player.
  if (!bestAi || bestAi->Experience <= me->Experience) {
    me->IsMVP = true;
  } else {
    bestAi->IsMVP = true;
  }
}

std::shared_ptr<PlayerPVPSettleMentData> SettlementTables::PlayerRow(
    const QM01::PVPInfoModel& info) {
  const QM01::PVPPlayerInfoModel& me = *info.PlayerInfo;
  const QM01::PlayerModel& profile = QM01::PlayerModelProxy::Instance().PlayerModel();
  auto player = std::make_shared<PlayerPVPSettleMentData>();
  player->HeadId = profile.CurHeadId();
  player->Name = profile.CurName();
  // The cup count at the time of the call, so the row must be built before the match's cup change
  // is booked to show the old number.
  player->CupNum = profile.CurCup();
  player->FlagLocalPath = Flag(profile.CurCountryId());
  player->IsWin = me.IsWin();
  player->IsMvp = me.IsMVP;
  player->KillNumber = me.KillNumber();
  player->DieNumber = me.DieNumber();
  player->GetCoinNumber = info.GetRewardCoinNumber();
  player->WinsStreak = profile.CurWinningStreak();
  player->Camp = me.Camp;
  player->Experience = me.Experience;
  player->IsPlayer = true;
  return player;
}

SettlementTables SettlementTables::Build(QM01::PVPInfoModel& info) {
  SettlementTables tables;
  const std::shared_ptr<QM01::PVPPlayerInfoModel> me = info.PlayerInfo;
  // Leaves before touching the roster, since SettleMvp and PlayerRow both use the player entry
  // without a test.
  if (!me) return tables;
  SettleMvp(info);
  const std::shared_ptr<PlayerPVPSettleMentData> player = PlayerRow(info);

  for (const auto& ai : info.BlueCampAIList) tables.blue.push_back(AiRow(*ai));
  for (const auto& ai : info.RedCampAIList) tables.red.push_back(AiRow(*ai));
  Rows& own = me->Camp == PVPCamp::BLUE ? tables.blue : tables.red;
  // Must come before the sort, which relies on this front position to settle ties for the player.
  own.insert(own.begin(), player);
  SortAndOrder(tables.blue);
  SortAndOrder(tables.red);

  // The same object as the row in the table, so the TeamOrder given by the sort is visible here
  // too.
  tables.player = player;
  tables.playerCamp = me->Camp;
  const PVPCamp other = me->Camp == PVPCamp::BLUE ? PVPCamp::RED : PVPCamp::BLUE;
  // Anything but a win for the player makes the other camp the winner; there is no separate result
  // for a draw.
  tables.winCamp = me->IsWin() ? me->Camp : other;
  return tables;
}

}  // namespace QM05
