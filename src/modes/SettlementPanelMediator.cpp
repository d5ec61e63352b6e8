/*
 * Scores the finished match into the panel's page as soon as it is constructed. The game mode
 * picks the record; a match scored before only has its page copied back, while a new one raises
 * the battle count, earns stars and coins, saves progress and is remembered. The coins are only
 * worked out here, and crediting them is left to the panel. Once registered, it also passes weapon
 * unlocks on to the panel.
 */
#include "modes/SettlementPanelMediator.h"

#include <utility>
#include <variant>

#include "framework/Handler.h"
#include "modes/SettlementPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

namespace {

constexpr int kBaseCoins = 100;
constexpr int kLineBonus = 100;
constexpr int kTimeCoins = 100;
constexpr int kFastestSeconds = 60;
constexpr int kCoinsPerKill = 10;
constexpr int kCoinsPerHeadKill = 20;
constexpr int kFirstClearCoins = 1000;
constexpr int kLaterClearCoins = 500;
constexpr int kFirstClearFragments = 20;

bool IsMountainSnipe() { return GameInfoProxy::Instance().GameMode == ::GameMode::MountainSnipe; }

std::shared_ptr<PVEInfoModel> MatchRecord() {
  GameInfoProxy& info = GameInfoProxy::Instance();
  return IsMountainSnipe() ? info.MountainSnipeInfo : info.PVEInfo;
}

PVELevelModel* LevelRecord(int levelId) {
  const auto& levels = PVELevelProxy::Instance().LeveList();
  // Level ids start at 1, so level 3 is element 2; 0 and ids past the end give null.
  if (levelId < 1 || levelId > static_cast<int>(levels.size())) return nullptr;
  return levels[static_cast<std::size_t>(levelId - 1)];
}

// A line's coins per unit, with its bonus and a star when it was earned.
int Line(GameLevelData& level, bool earned, int count, int perUnit) {
  // With 10 enemies at 10 coins each, 8 kills give 80 and no star, while all 10 give 100 plus the
  // bonus of 100 and a star.
  if (!earned) return count * perUnit;
  ++level.GetStartNum;
  return count * perUnit + kLineBonus;
}

void Total(GameLevelData& level) {
  // The base coins are added win or lose. It must run after the other lines are set, as it only
  // sums them.
  level.GetCoinNum = level.GetKillCoinNum + level.GetHeadKillCoinNum + level.GetTimeCoinNum +
                     level.GetWinCoinNum + kBaseCoins;
}

void TakeRecord(const PVEInfoModel& record, GameLevelData& level) {
  level.CurrentLevelId = record.CurrentLevelId;
  level.IsLevelWin = record.IsClearance;
  level.KillNumber = record.KillNumber;
  level.HeadKillNumber = record.HeadKillNumber;
  level.ClearanceTime = record.ClearanceTime;
}

}  // namespace

SettlementPanelMediator::SettlementPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {
  // Done in the constructor so that the page and the settled entry are ready when the panel reads
  // them right afterwards.
  InitAndRelashPageData();
}

engine::Ref<SettlementPanel> SettlementPanelMediator::SettlementPanel() const {
  // Inside this class the plain name SettlementPanel means this method, which is why the type is
  // written with its namespace.
  return engine::RefCast<QM01::SettlementPanel>(m_viewComponent);
}

void SettlementPanelMediator::InitAndRelashPageData() {
  const engine::Ref<QM01::SettlementPanel> panel = SettlementPanel();
  if (!panel || !panel->PageData) return;
  const std::shared_ptr<PVEInfoModel> record = MatchRecord();
  // The same match shown again: its page as it was scored, and nothing written twice.
  if ((settled_ = SettledMatch::Find(record))) {
    // An entry that holds a scoreboard's page does not fit this panel, so the match is then scored
    // as new.
    if (const auto* page = std::get_if<SettlementPageData>(&settled_->page)) {
      *panel->PageData = *page;
      return;
    }
  }
  PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  player.SetBattleNum(player.BattleNum() + 1);
  SettlementPageData& page = *panel->PageData;
  // Taken before this match's coins are credited.
  page.CurCoinCnt = player.CurCoin();
  page.PlayerData.CoinNumber = player.CurCoin();
  page.PlayerData.IsGetAllWeapon = false;
  page.PlayerData.WeaponDebrisId = 0;
  if (record) {
    if (IsMountainSnipe()) {
      ScoreMountainSnipe(*record, page);
    } else {
      ScorePve(*record, page);
    }
  }
  // Stores a copy of the page. A null record is remembered too: Find will not return it later, but
  // the panel still gets an entry to track its payments.
  settled_ = SettledMatch::Remember(record, page);
}

void SettlementPanelMediator::ScorePve(const PVEInfoModel& record, SettlementPageData& page) {
  const WeaponModel* weapon = WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  PVELevelModel* levelRecord = LevelRecord(record.CurrentLevelId);
  GameLevelData& level = page.LevelData;
  TakeRecord(record, level);
  // A level id outside the table scores against the match's own enemy count, saves nothing and
  // is never a first clear.
  level.EnemyNumber = levelRecord ? levelRecord->EnemyNum : record.EnemyNum;
  level.IsFirstComplete = levelRecord && levelRecord->PassLevelCnt() < 2;
  if (record.IsClearance) {
    int passes = 1;
    if (levelRecord) {
      passes = levelRecord->PassLevelCnt() + 1;
      levelRecord->SetPassLevelCnt(passes);
    }
    // The time star needs a clearance and includes the limit itself: 60 seconds earns it, 61 does
    // not.
    if (level.ClearanceTime <= kFastestSeconds) {
      ++level.GetStartNum;
      level.GetTimeCoinNum = kTimeCoins;
    }
    // passes already counts this clear. A stored 0 becomes 1 and earns 1000 coins and 20
    // fragments; a stored 1 becomes 2 and earns 500 coins and no fragments.
    const bool firstClear = levelRecord && passes < 2;
    level.GetWinCoinNum = firstClear ? kFirstClearCoins : kLaterClearCoins;
    level.GetFragmentNumber = firstClear ? kFirstClearFragments : 0;
  }
  // The kill and head-kill lines are scored after a defeat as well, so a lost match can still earn
  // stars.
  level.GetKillCoinNum =
      Line(level, level.KillNumber >= level.EnemyNumber, level.KillNumber, kCoinsPerKill);
  level.GetHeadKillCoinNum = Line(level, MoreThanAThird(level.HeadKillNumber, level.EnemyNumber),
                                  level.HeadKillNumber, kCoinsPerHeadKill);
  Total(level);
  // Copies the fragment count as it stands before this match's fragments are added.
  if (weapon) {
    page.WeaponData = SettlementWeaponData{
        weapon->WeaponNameEnum,  weapon->Id,        weapon->Name, weapon->CurFragment(),
        weapon->FragmentsNumber, weapon->UnLocked()};
  }
  // Called after a defeat too; it checks the clearance itself and then unlocks nothing.
  UnLockNextLevel();
  // The saved stars never go down here: 2 stars on a level that holds 3 leave it at 3.
  if (levelRecord && level.GetStartNum >= levelRecord->StarCnt())
    levelRecord->SetStarCnt(level.GetStartNum);
}

void SettlementPanelMediator::ScoreMountainSnipe(const PVEInfoModel& record,
                                                 SettlementPageData& page) {
  GameLevelData& level = page.LevelData;
  TakeRecord(record, level);
  level.EnemyNumber = record.EnemyNum;
  // The time star depends on the time alone here, with no test for a clearance.
  if (level.ClearanceTime <= kFastestSeconds) {
    ++level.GetStartNum;
    level.GetTimeCoinNum = kTimeCoins;
  }
  // The kill line counts as earned whatever the number: 6 kills give 60 plus 100 and a star. Head
  // kills are measured against the kills made, not the enemy count.
  level.GetKillCoinNum = Line(level, true, level.KillNumber, kCoinsPerKill);
  level.GetHeadKillCoinNum = Line(level, MoreThanAThird(level.HeadKillNumber, level.KillNumber),
                                  level.HeadKillNumber, kCoinsPerHeadKill);
  Total(level);
  UnLockNextLevel();
}

void SettlementPanelMediator::UnLockNextLevel() {
  if (IsMountainSnipe()) {
    MountainSnipeChapterModel& chapter = MountainSnipeChapterProxy::Instance().GetLastChapter();
    // Moves on by one at each call without looking at the result. It is the early return for a
    // match already scored that keeps a reopened page from advancing it again.
    chapter.SetLastLevelId(chapter.LastLevelId() + 1);
    return;
  }
  const std::shared_ptr<PVEInfoModel> record = MatchRecord();
  if (record && record->IsClearance) PVELevelProxy::Instance().UnLockNextLevelLevel();
}

void SettlementPanelMediator::OnRegister() {
  AddEventListener(static_cast<int>(ViewEnum::WeaponUnLock),
                   HxFramework::Handler::Of(this, &SettlementPanelMediator::OnWeaponUnLock));
}

void SettlementPanelMediator::OnWeaponUnLock(const engine::Payload& payload) {
  const int weaponId = engine::PayloadCast<int>(payload);
  const engine::Ref<QM01::SettlementPanel> panel = SettlementPanel();
  // An unlock that arrives while the panel is gone or inactive opens no pop-up.
  if (panel && panel->gameObject().activeInHierarchy()) panel->ShowGetNewWeaponPanel(weaponId);
}

}  // namespace QM01
