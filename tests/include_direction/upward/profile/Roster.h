#pragma once
#include "match/Referee.h"
