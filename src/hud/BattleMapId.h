#pragma once

namespace QM05 {

// The id of the battle-royale map the player is on; 0 when there is none. Apart from the panel
// because the map tables' text helpers share their name with the interface's text widget.
int CurBattleMapId();

}  // namespace QM05
