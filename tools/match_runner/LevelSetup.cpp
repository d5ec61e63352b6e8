/*
 * Writes the chosen level or chapter and the game mode into the profile singletons, then
 * dispatches the matching set-up command. The order matters: numbers are checked before the first
 * write, so a bad one throws with the profile unchanged, and the command goes out last, when the
 * choice is already in place. The returned map name is for the caller to load.
 */
#include "LevelSetup.h"

#include "engine/core/EngineError.h"
#include "framework/CommandDispatcher.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponEnum.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace {

void Send(QM01::CmdEnum command) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command));
}

}  // namespace

std::string SetUpPveLevel(int level) {
  const auto& levels = QM01::PVELevelProxy::Instance().LeveList();
  if (level < 1 || level > static_cast<int>(levels.size())) {
    throw engine::EngineError("no PVE level " + std::to_string(level) + "; the levels are 1 to " +
                              std::to_string(levels.size()));
  }
  QM01::PlayerModelProxy::Instance().PlayerModel().SetCurPVELevelId(level);
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  Send(QM01::CmdEnum::GameInfoGameModeToPVEAndCreatePVE);
  // Level numbers start at 1 and rows at 0, so level 3 takes its map from row 2.
  return levels[static_cast<std::size_t>(level - 1)]->MapName;
}

std::string SetUpChapter(int chapter, int level) {
  auto& chapters = QM01::MountainSnipeChapterProxy::Instance();
  if (chapter < 0 || chapter >= static_cast<int>(chapters.ChapterList.size())) {
    throw engine::EngineError("no mountain-snipe chapter " + std::to_string(chapter) +
                              "; the chapters are 0 to " +
                              std::to_string(chapters.ChapterList.size() - 1));
  }
  if (level < 0) throw engine::EngineError("a chapter's level starts at 0");
  chapters.SetLastChapterId(chapter);
  // The chapter is saved before GetLastChapter is asked for it, so the level lands on the chosen
  // chapter.
  chapters.GetLastChapter().SetLastLevelId(level);
  QM01::GameInfoProxy::Instance().GameMode = GameMode::MountainSnipe;
  Send(QM01::CmdEnum::GameInfoGameModeToMountainSnipe);
  return chapters.GetLastChapter().MapName;
}

void GoWithoutHelmet() {
  // A profile without a helmet entry is left as it is.
  if (QM01::WeaponModel* helmet =
          QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(WeaponEnum::Helmet)) {
    helmet->SetObtainCount(0);
  }
}
