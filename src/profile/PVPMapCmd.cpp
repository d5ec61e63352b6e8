#include "profile/PVPMapCmd.h"

#include "profile/CmdEnum.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

void PVPMapCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVPSwitchMap),
                  HxFramework::Handler::Of(this, &PVPMapCmd::PVPSwitchMap));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVPMapUnLock),
                  HxFramework::Handler::Of(this, &PVPMapCmd::PVPMapUnLock));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVPMapObtainMVP),
                  HxFramework::Handler::Of(this, &PVPMapCmd::PVPMapObtainMVP));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PVPPanelOpenMapGiftBox),
                  HxFramework::Handler::Of(this, &PVPMapCmd::PVPPanelOpenMapGiftBox));
}

void PVPMapCmd::PVPSwitchMap(const engine::Payload& p) {
  PlayerModelProxy::Instance().ModifyPVPMapId(engine::PayloadCast<int>(p));
}

void PVPMapCmd::PVPMapUnLock(const engine::Payload& p) {
  PVPMapProxy::Instance().UnLockPVPMap(engine::PayloadCast<int>(p));
}

void PVPMapCmd::PVPMapObtainMVP(const engine::Payload& p) {
  PVPMapProxy::Instance().PVPMapObtainMVP(engine::PayloadCast<int>(p));
}

void PVPMapCmd::PVPPanelOpenMapGiftBox(const engine::Payload& p) {
  PVPMapProxy::Instance().OpenGiftBox(engine::PayloadCast<int>(p));
}

}  // namespace QM01
