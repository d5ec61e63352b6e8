#pragma once
// The player's commands are the ones the HUD sends.
#include "hud/CmdEnum.h"
