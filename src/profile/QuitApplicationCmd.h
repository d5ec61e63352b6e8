#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Remembers when the game was left, for the offline reward.
class QuitApplicationCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void QuitApplication(const engine::Payload& p);
};

}  // namespace QM01
