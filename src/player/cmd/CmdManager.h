#pragma once
#include "framework/mvc/CmdManagerBase.h"

// The in-match command manager, made once per run by the MVC root: it registers the nineteen
// in-match commands, then makes the menu's command manager.
class CmdManager : public HxFramework::MVC::CmdManagerBase {
 public:
  void Init() override;
  void Init05();
};
