#pragma once
#include <string_view>

// Tuning of the NPC bodies and actions, and the per-mode shot accuracy divisors kept in the store.
class AIConfig {
 public:
  static constexpr float CharacterHight = 1.3f;
  static constexpr float MinIdleTime = 3.0f;
  static constexpr float MaxIdleTime = 11.0f;
  static constexpr float MinShootTime = 2.0f;
  static constexpr float MaxShootTime = 5.0f;
  static constexpr float JumpSpeed = 2.5f;
  static constexpr std::string_view RightHandPointName = "Bip001 R Hand";
  static constexpr std::string_view MuzzleFlashName = "MuzzleFlash";
  static constexpr float GrenadeFuseTime = 4.0f;
  static constexpr float SearchPointRate = 30.0f;
  static constexpr float EscapeMaxDistance = 100.0f;
  static constexpr float EscapeRate = 10.0f;
  static constexpr float SquatRate = 30.0f;
  static constexpr int UpAvatarMask = 1;
  static constexpr std::string_view weaponPath = "Weapon3D/";
  static constexpr float ForPlayerDir = 6.0f;
  static constexpr float EscapeForPlayerDir = 4.0f;

  // Speed while running and shooting, reloading on the move or squatting; every Npc.Init sets
  // it back to 3.5.
  static float MoveSpeed();
  static void SetMoveSpeed(float value);
  // The live divisor of enemy shot damage; 0 until a mode sets it.
  static float ShootDeviation();
  static void SetShootDeviation(float value);

  // Saved per mode: read from the store once (default 0.8), written through at once.
  static float PvpShootDeviation();
  static void SetPvpShootDeviation(float value);
  static float KnifeShootDeviation();
  static void SetKnifeShootDeviation(float value);
  static float SnipeShootDeviation();
  static void SetSnipeShootDeviation(float value);
  static float SoloShootDeviation();
  static void SetSoloShootDeviation(float value);
  static float AnnihilateShootDeviation();
  static void SetAnnihilateShootDeviation(float value);
  static float ZombieShootDeviation();
  static void SetZombieShootDeviation(float value);
};
