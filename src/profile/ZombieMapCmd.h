#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Chooses and unlocks the zombie maps.
class ZombieMapCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ZombieSwitchMap(const engine::Payload& p);
  void ZombieMapUnLock(const engine::Payload& p);
};

}  // namespace QM01
