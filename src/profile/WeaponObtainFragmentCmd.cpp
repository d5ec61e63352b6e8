/*
 * Handles the single command that grants weapon fragments: it checks the payload's shape, finds
 * the weapon by row id and lets the model add the fragments and unlock itself.
 */
#include "profile/WeaponObtainFragmentCmd.h"

#include <string>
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
  // Checked before indexing; {4, 10} means ten fragments for row 4.
  if (idAndCount.size() != 2) {
    throw engine::PayloadTypeError(
        "payload holds vector<int> of " + std::to_string(idAndCount.size()) +
        " numbers, expected vector<int> of 2: weapon id, fragment count");
  }
  // An id without a row is ignored.
  if (WeaponModel* weapon = WeaponProxy::Instance().GetWeapon(idAndCount[0]))
    weapon->AddFragment(idAndCount[1]);
}

}  // namespace QM01
