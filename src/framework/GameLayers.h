#pragma once
#include <array>
#include <initializer_list>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace HxFramework {

// Every layer the game puts objects on, casts against or draws, by one name each. Game code uses
// these instead of numbers; the engine's LayerMask knows the same names from Table().
struct GameLayers {
  // Scenery that shots and blasts damage: falling, breakable, explosive props and mines.
  static constexpr int Default = 0;
  // Breakable objects that arrows also damage.
  static constexpr int Breakable = 1;
  // Doors: no cast looks for them and the weapon model passes through them.
  static constexpr int Passable = 2;
  // The first-person weapon models, drawn by the close-up camera.
  static constexpr int Weapon = 8;
  // Surfaces that shots leave no mark on.
  static constexpr int Unmarked = 9;
  // The player's root object: what NPC knives and zombies strike.
  static constexpr int Player = 10;
  // The player's colliders: what NPC bullets hit.
  static constexpr int PlayerBody = 11;
  // Loose objects that collide with neither the player's colliders nor each other.
  static constexpr int Debris = 12;
  // Red-side NPC bodies.
  static constexpr int Terrorist = 13;
  // The level overlay.
  static constexpr int Overlay = 14;
  // NPC roots: what knives and zombies strike, and what blasts reach.
  static constexpr int NpcBody = 15;
  // Water: the second cast of a shot goes through it.
  static constexpr int Water = 18;
  // The 3D models shown inside menu panels.
  static constexpr int UIModel = 22;
  // Pickups the player takes by touch.
  static constexpr int Loot = 27;
  // Weapons dropped by the dead.
  static constexpr int DropWeapon = 28;
  // Blue-side NPC bodies; in zombie matches, the human side's bodies.
  static constexpr int Police = 29;
  // Solid scenery that blocks sight and shots.
  static constexpr int World = 31;

  // A mask with the bit of each layer set.
  static constexpr int Mask(std::initializer_list<int> layers) {
    unsigned mask = 0;
    for (const int layer : layers) mask |= 1u << layer;
    return static_cast<int>(mask);
  }

  // Solid scenery alone: what hides one body from another's sight or shot.
  static const int WorldMask;
  // Both sides' bodies and the scenery that stands between them.
  static const int BodiesAndWorldMask;

  // Whether the layer holds the body of either side.
  static constexpr bool IsSideBody(int layer) { return layer == Terrorist || layer == Police; }

  // The project's collision settings. A dropped weapon's trigger tells the HUD that the player
  // can take it, whoever entered: only the player's root reaches it, not bodies, corpses or
  // other drops.
  static constexpr std::array<engine::LayerCollisions, 1> Collisions() {
    return {{{DropWeapon, Mask({Player})}}};
  }

  static constexpr std::array<engine::LayerName, 17> Table() {
    return {{{Default, "Default"},
             {Breakable, "Breakable"},
             {Passable, "Passable"},
             {Weapon, "Weapon"},
             {Unmarked, "Unmarked"},
             {Player, "Player"},
             {PlayerBody, "PlayerBody"},
             {Debris, "Debris"},
             {Terrorist, "Terrorist"},
             {Overlay, "Overlay"},
             {NpcBody, "NpcBody"},
             {Water, "Water"},
             {UIModel, "UIModel"},
             {Loot, "Loot"},
             {DropWeapon, "DropWeapon"},
             {Police, "Police"},
             {World, "World"}}};
  }
};

inline constexpr int GameLayers::WorldMask = Mask({World});
inline constexpr int GameLayers::BodiesAndWorldMask = Mask({Terrorist, Police, World});

}  // namespace HxFramework
