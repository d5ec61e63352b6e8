#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Sets the music volume.
class ModifyMusicCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ModifyMusic(const engine::Payload& p);
};

}  // namespace QM01
