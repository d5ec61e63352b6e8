#include "LongPlayMatch.h"

#include <utility>

#include "HudFeed.h"
#include "LevelSetup.h"
#include "MatchPilots.h"
#include "MatchRunner.h"
#include "MenuActions.h"
#include "ReviveAdCheck.h"
#include "ReviveAnswer.h"
#include "RunnerHud.h"
#include "data/tables/PVPMapData.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FixedClock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PanelManager.h"
#include "hud/SettlementRewardPanel.h"
#include "menu/PopupWidgets.h"
#include "modes/SettlementPanel.h"
#include "profile/CmdEnum.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelModel.h"
#include "profile/PVELevelProxy.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Past the clock's end: the settlement comes 3 s after, the plane's crossing before it.
constexpr float kCampMarginSeconds = 70.0f;
constexpr float kLevelMaxSeconds = 900.0f;
// The result screens score the match as they open; this lets them.
constexpr int kResultFrames = 120;
// Noon of 1 January 2027, UTC: later than any real day a fresh save has seen.
constexpr std::int64_t kFirstDay = 1798804800;
constexpr int kMatchesADay = 3;
constexpr int kPlaces = 5;
// Of the rewarded ads the menu's pages and the revive offers ask for, this share fails.
constexpr float kAdFailShare = 0.25f;
// The player tops the coins up by an ad on the first stop of every this many days.
constexpr int kCoinsByAdDays = 2;

std::string TeamMapAt(int index) {
  const PVPMapData table;
  return table.GetMapName(std::to_string(index % table.GetDataNum()));
}

// The first level not yet cleared: the highest one unlocked.
int NextPveLevel() {
  int level = 1;
  const auto& levels = QM01::PVELevelProxy::Instance().LeveList();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]->Unlocked()) level = static_cast<int>(i) + 1;
  }
  return level;
}

}  // namespace

LongPlayMatch::LongPlayMatch(std::shared_ptr<engine::KeyValueStore> save, int index)
    : save_(std::move(save)),
      index_(index),
      ads_(static_cast<std::uint32_t>(index), kAdFailShare) {}

void LongPlayMatch::Start() {
  ResetRun();
  engine::KeyValueStore::Install(save_);
  engine::Clock::Install(std::make_shared<engine::FixedClock>(
      kFirstDay + std::int64_t{86400} * (index_ / kMatchesADay), 0));
  engine::SceneFiles::Install();
  engine::Random::InitState(static_cast<std::uint32_t>(1000 + index_));
  engine::Runtime::SetFrameTime(kFrameTime);
}

// What a player does on the way to the next match, on the menu's pages: the day's sign-in and
// ad rewards, now and then coins by an ad, a weapon when the coins allow, another in hand, a
// lottery draw.
void LongPlayMatch::VisitMenu(Outcome& outcome) {
  MenuActions menu(static_cast<std::uint32_t>(index_), ads_);
  menu.ClaimDailyReward();
  for (int claim = 0; claim < 2; ++claim) menu.ClaimAdReward();
  if (index_ % (kMatchesADay * kCoinsByAdDays) == 0) menu.GetCoinsByAd();
  menu.BuyWeapon();
  menu.EquipWeapon();
  menu.DrawLottery();
  // The match's HUD opens over no page.
  engine::PanelManager::CloseAll();
  engine::Runtime::Step();
  outcome.menu = menu.done();
  outcome.faults = menu.faults();
}

// The mode pages' set-up, as the match runner makes it; returns the map to load.
std::string LongPlayMatch::SetUp(GameMode mode) {
  if (mode == GameMode::PVE) return SetUpPveLevel(NextPveLevel());
  if (mode == GameMode::MountainSnipe) {
    auto& chapters = QM01::MountainSnipeChapterProxy::Instance();
    return SetUpChapter(0, chapters.ChapterList.at(0).LastLevelId());
  }
  // The nine modes come round in turn; each round plays the team modes on the next map.
  const bool teamMap = mode != GameMode::Zombie && mode != GameMode::BattleGrounds;
  return SetUpCampMatch(mode, kPlaces, teamMap ? TeamMapAt(index_ / 9) : "");
}

// The result screens score the match as they open. Leaving the level results pays what the
// match earned; the camp result's coins are credited by the menu on the way back.
int LongPlayMatch::CreditResult(GameMode mode) {
  for (int frame = 0; frame < kResultFrames; ++frame) engine::Runtime::Step();
  const QM01::PlayerModel& player = QM01::PlayerModelProxy::Instance().PlayerModel();
  const int before = player.CurCoin();
  if (IsLevelMode(mode)) {
    engine::PanelManager::Close<QM01::SettlementPanel>();
    engine::Runtime::Step();
  } else if (const auto panel = engine::PanelManager::Get<QM05::SettlementRewardPanel>()) {
    QM01::PopupWidgets::Send(QM01::CmdEnum::PlayerObtainCoin, panel->Coins());
  }
  return player.CurCoin() - before;
}

LongPlayMatch::Outcome LongPlayMatch::Play(GameMode mode, const std::function<void()>& inspect) {
  Start();
  Outcome outcome;
  outcome.mode = std::string(engine::EnumNames<GameMode>::Name(mode));
  const engine::Ref<RunnerHud> hud = OpenMenuAndHud(ReviveAnswer::Choice::Take);
  // In place of the runner's ads, until the run's objects go (the revive answer then takes
  // every ad layer away).
  HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads_; });
  VisitMenu(outcome);
  outcome.map = SetUp(mode);

  HudFeed feed(QM01::PlayerModelProxy::Instance().PlayerModel().CurName());
  MatchPilots pilots(mode, LoadMapUnderHud(outcome.map));
  const float limit =
      IsLevelMode(mode)
          ? kLevelMaxSeconds
          : static_cast<float>(QM01::PVPInfoModel::PvpGameMin() * 60) + kCampMarginSeconds;
  ReviveAdCheck revives(ads_);
  const float start = engine::Time::time();
  while (!feed.settled && engine::Time::time() - start < limit) {
    pilots.Step(feed, *hud);
    engine::Runtime::Step();
    revives.Step();
  }
  const engine::Ref<ReviveAnswer> answer = hud->gameObject().GetComponent<ReviveAnswer>();
  revives.Finish(answer ? answer->taken() : 0);
  outcome.reviveAdsFailed = revives.failedAds();
  outcome.faults.insert(outcome.faults.end(), revives.faults().begin(), revives.faults().end());
  outcome.result = !feed.settled ? "none" : feed.isWin.value_or(false) ? "win" : "lose";
  if (feed.settled) outcome.coinsWon = CreditResult(mode);
  inspect();
  // Every object goes before the program's statics do.
  ResetRun();
  return outcome;
}
