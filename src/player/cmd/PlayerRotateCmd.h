/*
 * Declares the look command and the two numbers that shape its sensitivity.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerRotateCmd : public HxFramework::MVC::CmdBase {
 public:
  float m_MinSensitivity = 0.3f;
  /* Added on top of the minimum, so a sensitivity of 1 gives 6.3, not 6.0. */
  float m_MaxSensitivity = 6.0f;

 protected:
  void AddCmd() override;

 private:
  void PlayerRotate(const engine::Payload& p);
};
