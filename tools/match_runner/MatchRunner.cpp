/*
 * Plays a match without the menu scene and sums it up as numbers and a JSON line. Run resets the
 * static state, installs the store and seed, sets up the mode, loads the map under the HUD, then
 * loops: the pilots decide, the engine steps, the watch looks on. HudFeed carries the score and
 * the outcome out of the loop, and its settled flag is the regular way for the loop to end. The
 * engine's state is global, so runs must follow one another and cannot overlap. The map look-ups
 * and HUD helpers here also serve the set-up code.
 */
#include "MatchRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "EngineProbe.h"
#include "HudFeed.h"
#include "LevelSetup.h"
#include "MatchPilots.h"
#include "MatchWatch.h"
#include "RunnerHud.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/ZombieMapData.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/EngineError.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PanelManager.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanel.h"
#include "match/BattleRoyaleNpcManager.h"
#include "match/GameManager.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVEInfoModel.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Settlement comes 3 s after the end; a little more for the clock's last second.
constexpr float kSettleMargin = 10.0f;
// A PVE level or a chapter ends only by its kills or the player's deaths.
constexpr float kLevelMaxSeconds = 900.0f;

}  // namespace

// Rows are tried in table order, so an empty request takes row 0; a table with no rows throws like
// an unknown name.
std::string TeamMapName(const std::string& requested) {
  const PVPMapData table;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    const std::string& name = table.GetMapName(std::to_string(row));
    if (requested.empty() || name == requested) return name;
  }
  throw engine::EngineError("no team map named \"" + requested + "\"");
}

// Run refuses a mode that is not listed here. One added to the list without a branch of its own
// elsewhere is set up as PVP and stepped by the camp pilot.
bool IsPlayableMode(GameMode mode) {
  switch (mode) {
    case GameMode::Team:
    case GameMode::Zombie:
    case GameMode::Knife:
    case GameMode::Sniper:
    case GameMode::Personal:
    case GameMode::Annihilate:
    case GameMode::PVE:
    case GameMode::MountainSnipe:
    case GameMode::BattleGrounds:
      return true;
    default:
      return false;
  }
}

bool IsLevelMode(GameMode mode) { return mode == GameMode::PVE || mode == GameMode::MountainSnipe; }

int ZombieMapId(const std::string& requested) {
  const ZombieMapData table;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    const std::string key = std::to_string(row);
    if (requested.empty() || table.GetMapName(key) == requested) return table.GetMapId(key);
  }
  throw engine::EngineError("no zombie map named \"" + requested + "\"");
}

std::pair<std::string, int> RoyaleMap(const std::string& requested) {
  const VORXMapData table;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    const std::string key = std::to_string(row);
    if (requested.empty() || table.GetMapName(key) == requested)
      return {table.GetMapName(key), table.GetMapId(key)};
  }
  throw engine::EngineError("no battle-royale map named \"" + requested + "\"");
}

namespace {

// The plane's crossing comes before the clock starts.
constexpr float kFlightSeconds = 60.0f;
// A revive offer nobody answers holds game time still; the run stops after this many frames of
// each second it was given.
constexpr float kFramesPerSecondCap = 2.0f / kFrameTime;

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index =
      static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

engine::Ref<RunnerHud> OpenMenuAndHud(ReviveAnswer::Choice revive) {
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  // Both components sit on this one object: RecordRevives finds the ReviveAnswer through the
  // RunnerHud returned here.
  const auto reader = engine::SceneObject::Create("RunnerHud");
  engine::DontDestroyOnLoad(reader);
  reader->AddComponent<ReviveAnswer>()->Listen(revive);
  return reader->AddComponent<RunnerHud>();
}

void ResetRun() {
  // The switch is read first because the reset would clear it with the rest of the static state.
  const bool logging = engine::Log::IsEnabled();
  engine::StaticState::ResetAll();
  engine::Log::SetEnabled(logging);
}

engine::Ref<QM05::GamePanel> OpenGameHud() {
  // The menu root's scaler at its reference resolution, without the banner's growth.
  if (const auto scaler =
          engine::PanelManager::root()->gameObject().GetComponent<engine::CanvasScaler>())
    scaler->SetReferenceResolution({1280.0f, 720.0f});
  return engine::PanelManager::Open<QM05::GamePanel>();
}

std::string MatchRunResult::LevelJson() const {
  // The text opens with a comma because ToJson splices it in after its last field, so outside the
  // level modes it has to be empty.
  if (!levelMode) return "";
  // The labels take 135 characters and the eight 32-bit ints at most 11 each, 223 in all, so
  // nothing is cut off. A new field has to fit in what is left.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                ", \"level\": %d, \"chapter\": %d, \"kills_needed\": %d, \"head_kills\": %d, "
                "\"clearance_seconds\": %d, \"revive_offers\": %d, \"revives_taken\": %d, "
                "\"revive_ads\": %d",
                level, chapter, killsNeeded, headKills, clearanceSeconds, reviveOffers,
                revivesTaken, reviveAds);
  return buffer;
}

std::string MatchRunResult::ToJson() const {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer,
                "{\"mode\": \"%s\", \"map\": \"%s\", \"seed\": %u, \"places\": %d, "
                "\"result\": \"%s\", "
                "\"player_kills\": %d, \"player_deaths\": %d, \"player_shots\": %d, "
                "\"grenades_thrown\": %d, \"red_score\": %d, \"blue_score\": %d, "
                "\"longest_npc_stall_s\": %.3f, \"npc_hits_through_scenery\": %d, "
                "\"player_could_fire\": %s, \"sim_seconds\": %.3f, \"frames\": %d, "
                "\"frame_ms_median\": %.4f, \"frame_ms_p99\": %.4f%s",
                mode.c_str(), map.c_str(), seed, places, result.c_str(), playerKills, playerDeaths,
                playerShots, grenadesThrown, redScore, blueScore,
                static_cast<double>(longestNpcStallSeconds), npcHitsThroughScenery,
                playerCouldFire ? "true" : "false", static_cast<double>(simSeconds), frames,
                frameMsMedian, frameMsP99, LevelJson().c_str());
  std::string json = buffer;
  // Only battle royale sets the count, and it is not a level mode, so the revive fields that
  // LevelJson also writes appear once.
  if (survivorsLeft >= 0) {
    json += ", \"survivors_left\": " + std::to_string(survivorsLeft) +
            ", \"player_rank\": " + std::to_string(playerRank) +
            ", \"player_jumped\": " + (playerJumped ? "true" : "false") +
            ", \"loot_taken\": " + std::to_string(lootTaken) +
            ", \"revive_offers\": " + std::to_string(reviveOffers) +
            ", \"revives_taken\": " + std::to_string(revivesTaken) +
            ", \"revive_ads\": " + std::to_string(reviveAds);
  }
  return json + "}";
}

namespace {

// In PVE the record's CurrentLevelId is the level, but in mountain snipe it is the chapter, and
// the level comes from the chapter's own entry. Without a record the kill and time fields keep
// their zeros.
void RecordLevel(GameMode mode, MatchRunResult& result) {
  const auto& info = QM01::GameInfoProxy::Instance();
  const auto& record = mode == GameMode::PVE ? info.PVEInfo : info.MountainSnipeInfo;
  result.levelMode = true;
  if (mode == GameMode::PVE) {
    result.level = record ? record->CurrentLevelId : 0;
  } else {
    result.chapter = record ? record->CurrentLevelId : 0;
    result.level = QM01::MountainSnipeChapterProxy::Instance().GetLastChapter().LastLevelId();
  }
  if (record) {
    result.killsNeeded = record->EnemyNum;
    result.headKills = record->HeadKillNumber;
    result.clearanceSeconds = record->ClearanceTime;
  }
}

void RecordRevives(const RunnerHud& hud, MatchRunResult& result) {
  if (const auto answer = hud.GetComponent<ReviveAnswer>()) {
    result.reviveOffers = answer->offers();
    result.revivesTaken = answer->taken();
    result.reviveAds = answer->adsAsked();
  }
}

}  // namespace

MatchRunner::MatchRunner(MatchRunOptions options) : options_(std::move(options)) {}

// A bad mode or place count throws before the reset, so the last run's state is still there; an
// unknown map, level or chapter is found only after it.
MatchRunResult MatchRunner::Run() {
  const auto mode = engine::EnumNames<GameMode>::Parse(options_.mode);
  if (!mode) throw engine::EngineError("unknown mode \"" + options_.mode + "\"");
  if (!IsPlayableMode(*mode)) {
    throw engine::EngineError("the runner does not play " + options_.mode + " matches");
  }
  if (options_.places < 1) throw engine::EngineError("a side needs at least one place");
  MatchRunResult result;
  result.mode = options_.mode;
  const bool levelMode = IsLevelMode(*mode);
  const bool royale = *mode == GameMode::BattleGrounds;
  result.seed = options_.seed;
  result.places = options_.places;

  // The reset has to come first, since it would wipe what the next lines install. The seed in turn
  // is set before the menu and set-up run, so random draws made there follow it too.
  ResetRun();
  // A new store for each run keeps the values an earlier match saved out of this one.
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::SceneFiles::Install();
  engine::Random::InitState(options_.seed);
  engine::Runtime::SetFrameTime(kFrameTime);

  const engine::Ref<RunnerHud> hud = OpenMenuAndHud(options_.revive);
  if (levelMode) {
    result.map = *mode == GameMode::PVE ? SetUpPveLevel(options_.level)
                                        : SetUpChapter(options_.chapter, options_.level);
    if (*mode == GameMode::MountainSnipe && options_.standStill) GoWithoutHelmet();
  } else {
    result.map = SetUpCampMatch(*mode, options_.places, options_.map);
  }
  HudFeed feed(QM01::PlayerModelProxy::Instance().PlayerModel().CurName());
  // An explicit limit is taken as it is, with no margin. For a five-minute match the default is 5
  // * 60 + 10 = 310 s, or 370 s in battle royale, where the flight is added.
  const float limit = options_.maxSeconds > 0.0f ? options_.maxSeconds
                      : levelMode                ? kLevelMaxSeconds
                                  : static_cast<float>(QM01::PVPInfoModel::PvpGameMin() * 60) +
                                        kSettleMargin + (royale ? kFlightSeconds : 0.0f);
  // The cap is twice what the limit needs at 60 frames a second: about 108000 frames for 900 s,
  // which take 54000 when game time runs freely.
  const auto maxFrames = static_cast<std::size_t>(limit * kFramesPerSecondCap);
  MatchPilots pilots(*mode, LoadMapUnderHud(result.map), options_.standStill);
  // Taken after the load, so the frames stepped while loading count neither towards the limit nor
  // in simSeconds.
  const float start = engine::Time::time();
  engine::Ref<EngineProbe> probe;
  if (options_.probeEngine) {
    probe = hud->gameObject().AddComponent<EngineProbe>();
    probe->Begin();
  }

  std::vector<double> frameMs;
  std::vector<double> engineMs;
  MatchWatch watch;
  while (!feed.settled && engine::Time::time() - start < limit && frameMs.size() < maxFrames) {
    // Runs before the pilots and the step, so input it feeds can count in this same frame.
    // Stopping here adds no frame, and an unsettled match is reported as none.
    if (options_.beforeFrame && !options_.beforeFrame()) break;
    if (!options_.manual) pilots.Step(feed, *hud);
    // Only the engine step is timed: pilots, watch and callbacks stay outside the clock.
    const auto begin = std::chrono::steady_clock::now();
    engine::Runtime::Step();
    const auto end = std::chrono::steady_clock::now();
    frameMs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    if (probe) engineMs.push_back(probe->TakeMs());
    watch.Step();
    // The negative count lets this take effect once, on the first frame that knows the outcome;
    // later deaths no longer change it. A loss with 12 survivors gives rank 12.
    if (royale && feed.isWin && result.survivorsLeft < 0) {
      if (const auto manager = std::dynamic_pointer_cast<BattleRoyaleNpcManager>(
              GameManager::Instance().NpcManager())) {
        result.survivorsLeft = manager->SurvivorNum();
        result.playerRank = *feed.isWin ? 1 : result.survivorsLeft;
      }
    }
    if (options_.afterFrame) options_.afterFrame();
  }
  if (royale) {
    result.playerJumped = pilots.royale().jumped();
    result.lootTaken = pilots.royale().lootTaken();
    // A match that did not settle still tells how many were left.
    if (result.survivorsLeft < 0) {
      // No rank is set on this path, so it stays at -1.
      if (const auto manager = std::dynamic_pointer_cast<BattleRoyaleNpcManager>(
              GameManager::Instance().NpcManager())) {
        result.survivorsLeft = manager->SurvivorNum();
      }
    }
  }
  watch.Finish();
  // Grenades count in both fields: 40 rounds and 2 grenades give 42 shots and 2 grenades thrown.
  result.playerShots = hud->roundsFired + feed.grenadesThrown;
  result.grenadesThrown = feed.grenadesThrown;
  result.longestNpcStallSeconds = watch.longestStallSeconds;
  result.npcHitsThroughScenery = watch.hitsThroughScenery;
  result.playerCouldFire = watch.playerCouldFire;
  result.result = feed.isWin ? (*feed.isWin ? "win" : "lose") : "none";
  // The outcome can be known before the settlement; a run cut off between the two reports none.
  if (!feed.settled) result.result = "none";
  result.playerKills = feed.playerKills;
  result.playerDeaths = feed.playerDeaths;
  result.killFeed = feed.killFeed;
  const engine::KeyValueStore& store = engine::KeyValueStore::Current();
  // An absent key leaves the optional empty, so a saved 0 can be told from nothing saved.
  if (store.HasKey("PvpShootDeviation")) {
    result.savedPvpShootDeviation = store.GetFloat("PvpShootDeviation");
  }
  // Free-for-all keeps no camp score: the player's kills stand against the best bot's.
  result.redScore = *mode == GameMode::Personal ? feed.playerKills : feed.redScore;
  result.blueScore = *mode == GameMode::Personal ? feed.BestBotKills() : feed.blueScore;
  // The revive answers and the level record are read while they still exist, before the closing
  // reset.
  RecordRevives(*hud, result);
  if (levelMode) RecordLevel(*mode, result);
  result.simSeconds = engine::Time::time() - start;
  result.frames = static_cast<int>(frameMs.size());
  result.frameMsMedian = Percentile(frameMs, 0.5);
  result.frameMsP99 = Percentile(frameMs, 0.99);
  result.engineMsMedian = Percentile(engineMs, 0.5);
  for (double ms : frameMs) result.frameMsTotal += ms;
  for (double ms : engineMs) result.engineMsTotal += ms;
  // Every object goes before the program's statics do.
  ResetRun();
  return result;
}
