#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"

namespace QM05 {

// What the HUD asks of the player and the match above it: the aim, the battle-royale jump and
// the loot boxes. The match library installs the real one when it loads; without it the player
// never zooms, nobody jumps and no payload is a box.
class HudMatchLink {
 public:
  // A loot box as the HUD lists it: where it stands, its contents by kind name ("Ammo",
  // "BloodPack", "Grenade", "Weapon", "Helmet", "Boots") and the weapon it holds.
  struct LootBox {
    engine::Vector3 position;
    std::vector<std::string> contents;
    int weaponId = 0;
  };

  virtual ~HudMatchLink() = default;

  virtual bool PlayerZoomed() const = 0;
  // The aiming camera's field of view, in degrees.
  virtual void SetAimingFov(float fov) = 0;
  // The running battle-royale manager's jump from the plane.
  virtual void PlayerBrollyHop() = 0;
  // The box a PickUpBox payload names; empty when it holds no list or is gone.
  virtual std::optional<LootBox> BoxContents(const engine::Payload& prop) const = 0;
  // Gives the player one item of `kind` (a weapon is taken by command instead), takes the first
  // of that kind out of the box and removes the box once it is empty; true when it is.
  virtual bool TakeFromBox(const engine::Payload& prop, const std::string& kind) = 0;

  static HudMatchLink& Current();
  // Kept for the whole run; tests install their own and put the previous one back.
  static void Install(HudMatchLink& link);
};

}  // namespace QM05
