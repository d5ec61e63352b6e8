#include "profile/WeaponObtainFragmentCmd.h"

#include <vector>

#include "profile/CmdEnum.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

void WeaponObtainFragmentCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::WeaponObtainFragment),
                  HxFramework::Handler::Of(this, &WeaponObtainFragmentCmd::WeaponObtainFragment));
}

void WeaponObtainFragmentCmd::WeaponObtainFragment(const engine::Payload& p) {
  // {weapon id, fragment count}
  const auto idAndCount = engine::PayloadCast<std::vector<int>>(p);
  if (WeaponModel* weapon = WeaponProxy::Instance().GetWeapon(idAndCount.at(0)))
    weapon->AddFragment(idAndCount.at(1));
}

}  // namespace QM01
