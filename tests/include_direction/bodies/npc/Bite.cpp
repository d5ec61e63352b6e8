#include "player/body/FPSPlayer.h"
