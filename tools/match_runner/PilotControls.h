#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "hud/CmdEnum.h"

// How the pilot's decisions reach the player: the one seam between what it wants and how it is
// sent. The commands the HUD would send, or fingers on the HUD.
class PilotControls {
 public:
  virtual ~PilotControls() = default;

  // The move stick: x right, y ahead, length at most 1; zero lets go.
  virtual void Move(engine::Vector3 stick) = 0;
  // The look finger's movement this frame, in pixels; zero holds still.
  virtual void Rotate(engine::Vector2 look) = 0;
  virtual void Fire(bool on) = 0;
  // Reload, Grenade, Medkit, SwitchNextWeapon, ReviveOver or SupplyAmmo.
  virtual void Press(QM05::CmdEnum command) = 0;
  virtual void SwitchWeapon(int slot) = 0;
  virtual void PickUpWeapon(const std::string& weaponName) = 0;
  // The battle royale's jump from the plane, which has a button but no command.
  virtual void BrollyHop() = 0;
};

// The in-match commands themselves, as the HUD sends them.
class CommandControls : public PilotControls {
 public:
  void Move(engine::Vector3 stick) override;
  void Rotate(engine::Vector2 look) override;
  void Fire(bool on) override;
  void Press(QM05::CmdEnum command) override;
  void SwitchWeapon(int slot) override;
  void PickUpWeapon(const std::string& weaponName) override;
  void BrollyHop() override;
};
