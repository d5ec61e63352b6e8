#pragma once
#include "support/EngineTest.h"

// The clean runtime of game-level tests. Every singleton, dispatcher and static state of the game
// registers its reset with engine::StaticState when it is first used, so EngineTest's ResetAll
// starts each test with empty dispatchers, no singleton instances and no roots.
class GameTest : public EngineTest {};
