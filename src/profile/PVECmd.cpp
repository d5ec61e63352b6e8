/*
 * Receives the PVE menu commands and passes them to the player model or the level proxy. Only the
 * level switch is checked here, because its id goes straight into the player model; the other two
 * rely on the proxy's own checks.
 */
#include "profile/PVECmd.h"

#include <string>

#include "engine/core/Log.h"

#include "profile/CmdEnum.h"
#include "profile/GiftBoxEnum.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

void PVECmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVESwitchLevel),
                  HxFramework::Handler::Of(this, &PVECmd::PVESwitchLevel));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVEPanelOpenMapGiftBox),
                  HxFramework::Handler::Of(this, &PVECmd::PVEPanelOpenMapGiftBox));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVELevelIsReceiveCoin),
                  HxFramework::Handler::Of(this, &PVECmd::PVELevelIsReceiveCoin));
}

void PVECmd::PVESwitchLevel(const engine::Payload& p) {
  const int levelId = engine::PayloadCast<int>(p);
  // A saved id outside the table would break every later start of a PVE match.
  const int count = static_cast<int>(PVELevelProxy::Instance().LeveList().size());
  // Level ids are 1-based, so both ends are valid: with 40 levels, 40 is accepted while 0 and 41
  // are refused and the current level stays as it was.
  if (levelId < 1 || levelId > count) {
    engine::Log::Error("QM01.PVECmd/PVESwitchLevel() level " + std::to_string(levelId) +
                       " is not in the level table (1.." + std::to_string(count) + "); refused");
    return;
  }
  PlayerModelProxy::Instance().PlayerModel().SetCurPVELevelId(levelId);
}

// Needs no check of the box, since OpenGiftBox ignores values that name none of the three.
void PVECmd::PVEPanelOpenMapGiftBox(const engine::Payload& p) {
  const auto value = engine::PayloadCast<GiftBoxEnum>(p);
  PVELevelProxy::Instance().OpenGiftBox(value);
}

// The payload is a level number. This only marks the reward as received; no coins are added on
// this path.
void PVECmd::PVELevelIsReceiveCoin(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  PVELevelProxy::Instance().LevelIsReceiveCoin(value);
}

}  // namespace QM01
