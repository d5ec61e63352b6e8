#pragma once
#include "framework/mvc/CmdManagerBase.h"

namespace QM01 {

// Builds the menu commands, once per run.
class CmdManager : public HxFramework::MVC::CmdManagerBase {
 public:
  void Init() override;
};

}  // namespace QM01
