/*
 * Lists the first-time events and ties each to the text used for it.
 */
#pragma once
#include "engine/core/EnumNames.h"

enum class BeginnerEventEnum {
  first_open = 0,
  first_home_panel = 1,
  first_play = 2,
  first_play_panel = 3,
  first_over_panel = 4,
  first_back_home_panel = 5
};

/* The text serves as both event name and saved key, so changing it makes an already sent event
   count as new. */
ENGINE_ENUM_NAMES(BeginnerEventEnum,
                  {{BeginnerEventEnum::first_open, "first_open"},
                   {BeginnerEventEnum::first_home_panel, "first_home_panel"},
                   {BeginnerEventEnum::first_play, "first_play"},
                   {BeginnerEventEnum::first_play_panel, "first_play_panel"},
                   {BeginnerEventEnum::first_over_panel, "first_over_panel"},
                   {BeginnerEventEnum::first_back_home_panel, "first_back_home_panel"}})
