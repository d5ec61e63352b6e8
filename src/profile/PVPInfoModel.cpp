/*
 * Builds the roster of one match and settles its result. CreateCamp empties the lists, adds the
 * player's row and fills both camps with generated rows. Each generated row is shared between
 * PVPList, AIList and its camp's list, so a kill recorded through one list shows in the others.
 * While rows are made, UsedNameList carries the names already given into the next draw. The win
 * check and the coin reward read the rows afterwards, and the win has to be settled first because
 * the reward includes it.
 */
#include "profile/PVPInfoModel.h"

#include <algorithm>
#include <functional>

#include "data/ResourceConstPath.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "profile/MatchState.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"

namespace QM01 {
namespace {

constexpr int kMaxCupNum = 99999;

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

using NameFilter = std::function<bool(const std::string&)>;

// One of the accepted names, each equally likely; empty when none is accepted.
std::string DrawName(const std::vector<const std::vector<std::string>*>& lists,
                     const NameFilter& accept) {
  // Candidates are gathered from all the lists before drawing, so a long list does not weigh less
  // per name; a name listed twice counts twice.
  std::vector<const std::string*> candidates;
  for (const auto* names : lists)
    for (const std::string& name : *names)
      if (accept(name)) candidates.push_back(&name);
  if (candidates.empty()) return {};
  // Range has to exclude its upper bound here, or the index could pass the last candidate.
  return *candidates[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

int SumKills(const std::vector<std::shared_ptr<PVPAIInfo>>& rows) {
  int kills = 0;
  for (const auto& row : rows) kills = SaturatingAdd(kills, row->KillNumber());
  return kills;
}

}  // namespace

PVPInfoModel::PVPInfoModel() : PlayerInfo(std::make_shared<PVPPlayerInfoModel>()) {
  PlayerInfo->Camp = PVPCamp::RED;
}

PVPCamp PVPInfoModel::CurPvpCamp() {
  // A missing key reads as BLUE, and any value other than 0 reads as RED.
  return Store().GetInt("CurPvpCamp", 0) == 0 ? PVPCamp::BLUE : PVPCamp::RED;
}

void PVPInfoModel::SetCurPvpCamp(PVPCamp camp) {
  if (camp == PVPCamp::BLUE)
    Store().SetInt("CurPvpCamp", 0);
  else if (camp == PVPCamp::RED)
    Store().SetInt("CurPvpCamp", 1);
}

int PVPInfoModel::PvpGameMin() { return Store().GetInt("PvpGameMin", 1); }

void PVPInfoModel::SetPvpGameMin(int minutes) { Store().SetInt("PvpGameMin", minutes); }

void PVPInfoModel::CreateCamp(int campCount) {
  // Clearing first keeps a new match from adding to the previous roster. ResetAIList leaves
  // UsedNameList alone, so that is cleared separately.
  ResetAIList();
  UsedNameList.clear();
  const PVPCamp camp = CurPvpCamp();
  CreatePlayerInfo(camp);
  // With campCount 5 and a BLUE player, BLUE gets 4 generated rows with ids 0 to 3 and RED gets 5
  // with ids 4 to 8.
  const auto places = [&](PVPCamp side) { return side == camp ? campCount - 1 : campCount; };
  int nextId = 0;
  AddAIRows(PVPCamp::BLUE, places(PVPCamp::BLUE), nextId, BlueCampAIList);
  AddAIRows(PVPCamp::RED, places(PVPCamp::RED), nextId, RedCampAIList);
}

void PVPInfoModel::AddAIRows(PVPCamp camp, int count, int& nextId,
                             std::vector<std::shared_ptr<PVPAIInfo>>& campList) {
  for (int i = 0; i < count; ++i) {
    auto row = CreateAIInfo(camp, nextId++);
    campList.push_back(row);
    AIList.push_back(row);
    PVPList.push_back(row);
  }
}

void PVPInfoModel::CreatePlayerInfo(PVPCamp camp) {
  PlayerInfo = std::make_shared<PVPPlayerInfoModel>();
  PlayerInfo->Camp = camp;
  PVPList.push_back(PlayerInfo);
}

std::shared_ptr<PVPAIInfo> PVPInfoModel::CreateAIInfo(PVPCamp camp, int id) {
  auto row = std::make_shared<PVPAIInfo>();
  row->AIId = id;
  row->HeadId = ResourceConstPath::RandomHeadImgId();
  row->FlagId = PVPCountryProxy::Instance().GetRandomCountryId();
  row->Name = GetRandomNameById(row->FlagId);
  const int cups = PlayerModelProxy::Instance().PlayerModel().CurCup();
  // Keeps trophies near the player's own: a total of 5 and a draw of -20 give -15, which is raised
  // to 0.
  row->CupNum = std::clamp(SaturatingAdd(cups, engine::Random::Range(-20, 20)), 0, kMaxCupNum);
  // Recorded only after the draw, so that the next row's search sees this name as used.
  UsedNameList.push_back(row->Name);
  row->Camp = camp;
  return row;
}

// Kill records tell participants apart by name, so a name is never empty, never the player's, and
// repeats only once every name of the table is given.
std::string PVPInfoModel::GetRandomNameById(int countryId) const {
  const auto& countries = PVPCountryProxy::Instance().CourtryList;
  const std::string& playerName = PlayerModelProxy::Instance().PlayerModel().CurName();
  std::vector<const std::vector<std::string>*> own;
  if (countryId >= 0 && countryId < static_cast<int>(countries.size()))
    own.push_back(&countries[static_cast<std::size_t>(countryId)].Name);
  std::vector<const std::vector<std::string>*> all;
  for (const auto& country : countries) all.push_back(&country.Name);

  const NameFilter fresh = [&](const std::string& name) {
    return !name.empty() && name != playerName && !IsUsed(name);
  };
  const NameFilter any = [&](const std::string& name) {
    return !name.empty() && name != playerName;
  };
  // The order prefers an unused name from another country to a repeated one from this country.
  for (const NameFilter* accept : {&fresh, &any}) {
    if (std::string name = DrawName(own, *accept); !name.empty()) return name;
    if (std::string name = DrawName(all, *accept); !name.empty()) return name;
  }
  // A table without a single usable name.
  return "AI" + std::to_string(UsedNameList.size() + 1);
}

bool PVPInfoModel::IsUsed(const std::string& name) const {
  return std::find(UsedNameList.begin(), UsedNameList.end(), name) != UsedNameList.end();
}

void PVPInfoModel::ResetAIList() {
  AIList.clear();
  PVPList.clear();
  BlueCampAIList.clear();
  RedCampAIList.clear();
}

std::shared_ptr<PVPAIInfo> PVPInfoModel::GetAIMVP() const {
  // Stays null when there are no generated rows, so callers have to check the result.
  std::shared_ptr<PVPAIInfo> best;
  for (const auto& row : AIList)
    if (!best || row->Experience > best->Experience) best = row;
  return best;
}

int PVPInfoModel::GetRewardCoinNumber() const {
  const auto& own = PlayerInfo->Camp == PVPCamp::BLUE ? BlueCampAIList : RedCampAIList;
  const auto better = std::count_if(own.begin(), own.end(), [&](const auto& row) {
    return row->Experience > PlayerInfo->Experience;
  });
  // With 12 kills, a win, no MVP and two better-scoring team-mates this gives 12 + 200 + 0 + 10 *
  // 3 = 242 coins.
  const int bonus = (PlayerInfo->IsWin() ? 200 : 0) + (PlayerInfo->IsMVP ? 100 : 0) +
                    10 * (5 - static_cast<int>(better));
  return SaturatingAdd(PlayerInfo->KillNumber(), bonus);
}

void PVPInfoModel::CheckAndSetPlayerIsWin() {
  if (MatchState::Current().CurGameMode() != ::GameMode::Team) return;
  const int blue = SumKills(BlueCampAIList);
  const int red = SumKills(RedCampAIList);
  const int kills = PlayerInfo->KillNumber();
  // The camp lists hold generated rows only, so the player's kills are added to the player's own
  // side here.
  const bool won = PlayerInfo->Camp == PVPCamp::BLUE ? kills + blue >= red : kills + red >= blue;
  // This also sends the win-streak command, so a second call for the same match would move the
  // streak again.
  PlayerInfo->SetIsWin(won);
}

}  // namespace QM01
