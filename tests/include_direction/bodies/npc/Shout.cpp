#include "match/GameAudioControl.h"
