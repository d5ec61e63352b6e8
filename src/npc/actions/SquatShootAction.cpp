#include "npc/actions/SquatShootAction.h"

// The shot step takes the shooting state's time in place of this marker.
float SquatShootAction::FirstShotReference() const { return -1.0f; }
