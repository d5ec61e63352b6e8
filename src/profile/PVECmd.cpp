#include "profile/PVECmd.h"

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
  PlayerModelProxy::Instance().PlayerModel().SetCurPVELevelId(engine::PayloadCast<int>(p));
}

void PVECmd::PVEPanelOpenMapGiftBox(const engine::Payload& p) {
  PVELevelProxy::Instance().OpenGiftBox(engine::PayloadCast<GiftBoxEnum>(p));
}

void PVECmd::PVELevelIsReceiveCoin(const engine::Payload& p) {
  PVELevelProxy::Instance().LevelIsReceiveCoin(engine::PayloadCast<int>(p));
}

}  // namespace QM01
