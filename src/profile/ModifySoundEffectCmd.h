#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Sets the sound-effect volume.
class ModifySoundEffectCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ModifySoundEffect(const engine::Payload& p);
};

}  // namespace QM01
