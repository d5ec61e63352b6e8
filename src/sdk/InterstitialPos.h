/*
 * Lists the places where an interstitial can be asked for and gives each value a text of the same
 * spelling.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Ad {

// The interstitial placements; callers pass the value's name as the placement text.
enum class InterstitialPos {
  PVESettlementPanel = 0,
  ZombieSettlementPanel = 1,
  PVPSettlementPanel = 2,
  VORXSettlementPanel = 3,
  PVEPanel = 4,
  PVPPanel = 5,
  ZombiePanel = 6,
  MountaninSniePanel = 7,
  GamePanel = 8,
  HomePanel = 9
};

// A new placement needs an entry here as well as an enumerator. Keep both spellings identical,
// because the text is what reaches the ad layer as the placement, and a changed string would
// arrive there as a different one.
ENGINE_ENUM_NAMES(InterstitialPos,
                  {{InterstitialPos::PVESettlementPanel, "PVESettlementPanel"},
                   {InterstitialPos::ZombieSettlementPanel, "ZombieSettlementPanel"},
                   {InterstitialPos::PVPSettlementPanel, "PVPSettlementPanel"},
                   {InterstitialPos::VORXSettlementPanel, "VORXSettlementPanel"},
                   {InterstitialPos::PVEPanel, "PVEPanel"},
                   {InterstitialPos::PVPPanel, "PVPPanel"},
                   {InterstitialPos::ZombiePanel, "ZombiePanel"},
                   {InterstitialPos::MountaninSniePanel, "MountaninSniePanel"},
                   {InterstitialPos::GamePanel, "GamePanel"},
                   {InterstitialPos::HomePanel, "HomePanel"}})

}  // namespace HxSDK::Ad
