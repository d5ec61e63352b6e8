/*
 * Binds four map commands to handlers that unpack an int and pass it on, without state or range
 * checks of their own.
 */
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
  const auto value = engine::PayloadCast<int>(p);
  // The chosen map belongs to the player's profile, so this goes to the player proxy, unlike the
  // other three handlers.
  PlayerModelProxy::Instance().ModifyPVPMapId(value);
}

void PVPMapCmd::PVPMapUnLock(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  PVPMapProxy::Instance().UnLockPVPMap(value);
}

void PVPMapCmd::PVPMapObtainMVP(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  PVPMapProxy::Instance().PVPMapObtainMVP(value);
}

void PVPMapCmd::PVPPanelOpenMapGiftBox(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  // The value is a map position, not a box id: the proxy finds the map and opens the box attached
  // to it.
  PVPMapProxy::Instance().OpenGiftBox(value);
}

}  // namespace QM01
