/*
 * Routes five match set-up messages to the GameInfoProxy singleton. AddCmd ties each message
 * number to a handler, and each handler calls the proxy method that builds the record for that
 * kind of match. The command keeps no state, so the result of a message is found in the proxy.
 */
#include "profile/GameInfoCmd.h"

#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"

namespace QM01 {

// The enum values are cast to int because commands are registered under plain numbers.
void GameInfoCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::GameInfoGameModeToPVPAndCreatePVP),
                  HxFramework::Handler::Of(this, &GameInfoCmd::GameModeToPVPAndCreatePVP));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::GameInfoGameModeToZombieAndCreateZombie),
                  HxFramework::Handler::Of(this, &GameInfoCmd::GameModeToZombieAndCreateZombie));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::GameInfoGameModeToPVEAndCreatePVE),
                  HxFramework::Handler::Of(this, &GameInfoCmd::GameModeToPVEAndCreatePVE));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::GameInfoGameModeToMountainSnipe),
                  HxFramework::Handler::Of(this, &GameInfoCmd::GameModeToMountainSnipe));
  CmdBase::AddCmd(
      static_cast<int>(CmdEnum::GameInfoGameModeToCreateBattleGrounds),
      HxFramework::Handler::Of(this, &GameInfoCmd::GameInfoGameModeToCreateBattleGrounds));
}

// The payload goes unread in all five handlers: what the set-up needs comes from the proxies.
void GameInfoCmd::GameModeToPVPAndCreatePVP(const engine::Payload&) {
  GameInfoProxy::Instance().GameModeToPVPAndCreatePVP();
}

void GameInfoCmd::GameModeToZombieAndCreateZombie(const engine::Payload&) {
  GameInfoProxy::Instance().GameModeToZombieAndCreateZombie();
}

void GameInfoCmd::GameModeToPVEAndCreatePVE(const engine::Payload&) {
  GameInfoProxy::Instance().GameModeToPVEAndCreatePVE();
}

// Fills MountainSnipeInfo and not PVEInfo, so a PVE record already set up stays as it is.
void GameInfoCmd::GameModeToMountainSnipe(const engine::Payload&) {
  GameInfoProxy::Instance().GameModeToMountainSnipe();
}

// Writes the same PVPInfo record as the team and zombie set-ups, so the last of these messages
// decides the roster.
void GameInfoCmd::GameInfoGameModeToCreateBattleGrounds(const engine::Payload&) {
  GameInfoProxy::Instance().GameInfoGameModeToCreateBattleGrounds();
}

}  // namespace QM01
