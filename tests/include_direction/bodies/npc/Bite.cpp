#include "player/FPSPlayer.h"
