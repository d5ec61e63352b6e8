/*
 * Copies an edited player-info page into the profile and then tells the views. The page arrives as
 * one PlayerInfoPageData payload, and its three fields are written whether or not they changed.
 */
#include "profile/ModifyPlayerBaseInfoCmd.h"

#include "framework/ViewDispatcher.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerInfoPageData.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {

void ModifyPlayerBaseInfoCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ModifyPlayerBaseInfo),
                  HxFramework::Handler::Of(this, &ModifyPlayerBaseInfoCmd::ModifyPlayerBaseInfo));
}

void ModifyPlayerBaseInfoCmd::ModifyPlayerBaseInfo(const engine::Payload& p) {
  const auto page = engine::PayloadCast<PlayerInfoPageData>(p);
  auto& player = PlayerModelProxy::Instance();
  player.SetPlayerName(page.PlayerName);
  player.SetPlayerHead(page.HeadId);
  player.SetPlayerCountry(page.FlagId);
  // Raised last, so that a listener reading the profile finds all three new values.
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::ModifiedPlayerBaseInfo));
}

}  // namespace QM01
