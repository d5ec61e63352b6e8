#pragma once

// The player's weapon rack.
class PlayerWeapons {
 public:
  // Position of the weapon a match starts with; -1 lets the rack choose from the profile. It
  // outlives the rack, so the next match starts with the weapon used last.
  static int firstWeapon;
};
