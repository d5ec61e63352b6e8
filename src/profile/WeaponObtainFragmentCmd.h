#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Adds fragments to a weapon; enough of them unlock it.
class WeaponObtainFragmentCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void WeaponObtainFragment(const engine::Payload& p);
};

}  // namespace QM01
