/*
 * Builds the menu's command objects, one for each listed type, through CmdBase::Create. Commands
 * such as DailyRewardCmd, GameInfoCmd and LotteryCmd override AddCmd to tie message numbers to
 * their handlers. Those handlers then change the shared proxies, and some raise a view event.
 */
#include "profile/CmdManager.h"

#include "framework/mvc/CmdBase.h"
#include "profile/DailyRewardCmd.h"
#include "profile/GameInfoCmd.h"
#include "profile/LotteryCmd.h"
#include "profile/ModifyAutoShot.h"
#include "profile/ModifyAutomaticLockingCmd.h"
#include "profile/ModifyMusicCmd.h"
#include "profile/ModifyPlayerBaseInfoCmd.h"
#include "profile/ModifySensitivityCmd.h"
#include "profile/ModifySniperSensitivityCmd.h"
#include "profile/ModifySoundEffectCmd.h"
#include "profile/ModifyWinsStreakCmd.h"
#include "profile/ObtainRewardItemCmd.h"
#include "profile/PVECmd.h"
#include "profile/PVPMapCmd.h"
#include "profile/PlayerCoinCmd.h"
#include "profile/QuitApplicationCmd.h"
#include "profile/ReSettingCmd.h"
#include "profile/WatchAdRewardCmd.h"
#include "profile/WeaponCmd.h"
#include "profile/WeaponObtainFragmentCmd.h"
#include "profile/ZombieMapCmd.h"

namespace QM01 {

// The list is the whole wiring: this method stores no command in a member and passes no arguments,
// so a command finds its data through the singletons. To add a command here, include its header
// above and give it one Create line.
void CmdManager::Init() {
  using HxFramework::MVC::CmdBase;
  CmdBase::Create<WeaponCmd>();
  CmdBase::Create<PVPMapCmd>();
  CmdBase::Create<PVECmd>();
  CmdBase::Create<LotteryCmd>();
  CmdBase::Create<PlayerCoinCmd>();
  CmdBase::Create<ObtainRewardItemCmd>();
  CmdBase::Create<WatchAdRewardCmd>();
  CmdBase::Create<DailyRewardCmd>();
  CmdBase::Create<QuitApplicationCmd>();
  CmdBase::Create<WeaponObtainFragmentCmd>();
  CmdBase::Create<ModifyWinsStreakCmd>();
  CmdBase::Create<ModifySensitivityCmd>();
  CmdBase::Create<ModifySniperSensitivityCmd>();
  CmdBase::Create<ModifySoundEffectCmd>();
  CmdBase::Create<ModifyMusicCmd>();
  CmdBase::Create<ModifyAutomaticLockingCmd>();
  CmdBase::Create<ModifyAutoShot>();
  CmdBase::Create<ReSettingCmd>();
  CmdBase::Create<ModifyPlayerBaseInfoCmd>();
  CmdBase::Create<GameInfoCmd>();
  CmdBase::Create<ZombieMapCmd>();
}

}  // namespace QM01
