#pragma once
#include "engine/core/Payload.h"
#include "framework/ViewDispatcher.h"
#include "profile/CmdEnum.h"
#include "profile/ViewEnum.h"

namespace QM01 {

// The dispatcher keys of the menu enumerations.
inline int CmdKey(CmdEnum id) { return static_cast<int>(id); }
inline int ViewKey(ViewEnum id) { return static_cast<int>(id); }

// Announces a menu view event; events without a payload carry an empty one.
inline void RaiseView(ViewEnum id, const engine::Payload& payload = {}) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(ViewKey(id), payload);
}

}  // namespace QM01
