#pragma once
#include "profile/Roster.h"
