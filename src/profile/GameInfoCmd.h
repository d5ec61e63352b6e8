#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Sets up the next match. The mode panels set GameInfoProxy::GameMode before sending.
class GameInfoCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void GameModeToPVPAndCreatePVP(const engine::Payload& p);
  void GameModeToZombieAndCreateZombie(const engine::Payload& p);
  void GameModeToPVEAndCreatePVE(const engine::Payload& p);
  void GameModeToMountainSnipe(const engine::Payload& p);
  void GameInfoGameModeToCreateBattleGrounds(const engine::Payload& p);
};

}  // namespace QM01
