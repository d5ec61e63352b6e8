/*
 * Keeps the player's input as plain public fields, so that writers and readers meet here without
 * calling one another. Joystick notifications arrive through OnChangeMoveInput and land in
 * moveInput; other fields are assigned directly from outside. No field is reset per frame by this
 * class, so a value lasts until someone overwrites it.
 */
#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

class FPSPlayer;

// The player's input state. The in-match commands write it; movement, weapons, look and camera
// read it in their own frames. A press flag stays set until the component acting on it clears
// it; flags nothing writes stay false, so the features they start never run.
class InputControl : public engine::Component {
 public:
  // Refers to the component that woke last; SmoothMouseLook falls back to it when the player
  // object has no InputControl.
  static engine::Ref<InputControl> Instance;

  engine::Ref<FPSPlayer> FPSPlayerComponent;

  // Shared by several writers: the auto-fire probe in SmoothMouseLook sets and clears it, and its
  // delayed StopFire clears it as well.
  bool fireHold = false;
  bool firePress = false;
  bool fireModePress = false;
  bool zoomPress = false;
  bool flashlightPress = false;
  bool xboxDpadUpPress = false;
  bool meleePress = false;
  bool reloadPress = false;
  bool jumpHold = false;
  bool jumpPress = false;
  bool crouchHold = false;
  bool proneHold = false;
  bool sprintHold = false;
  bool leanLeftHold = false;
  bool leanRightHold = false;
  bool zoomHold = false;
  bool useHold = false;
  bool menuPress = false;
  bool pausePress = false;
  bool bulletTimePress = false;
  bool usePress = false;
  bool usePressUp = false;
  bool helpPress = false;
  bool moveHold = false;
  bool movePress = false;
  bool throwHold = false;
  bool selectNextPress = false;
  bool selectWeap1Press = false;
  bool selectWeap2Press = false;
  bool selectWeap3Press = false;
  bool selectWeap4Press = false;
  bool selectWeap5Press = false;
  bool selectWeap6Press = false;
  bool selectWeap7Press = false;
  bool selectWeap8Press = false;
  bool selectWeap9Press = false;
  bool selectWeap0Press = false;
  bool leftHold = false;
  bool rightHold = false;
  bool forwardHold = false;
  bool backHold = false;
  bool xboxDpadLeftHold = false;
  bool xboxDpadRightHold = false;
  bool xboxDpadUpHold = false;
  bool xboxDpadDownHold = false;
  bool xboxDpadRightPress = false;
  bool xbdpLstate = false;
  bool xbdpRstate = false;
  bool xbdpUstate = false;
  bool xbdpDstate = false;
  bool toggleCameraHold = false;
  bool toggleCameraDown = false;
  bool grenadeHold = false;
  bool deadzonePress = false;
  bool holsterPress = false;
  bool dropPress = false;
  bool selectPrevPress = false;
  bool xboxDpadLeftPress = false;
  bool xboxDpadDownPress = false;
  bool selectGrenPress = false;
  float mouseWheel = 0.0f;
  float moveXButton = 0.0f;
  float moveYButton = 0.0f;
  float deadzone = 0.2f;
  // The latest joystick values, stored as received, without dead zone or acceleration.
  engine::Vector2 moveInput;
  engine::Vector2 lookInput;
  float moveX = 0.0f;
  float moveY = 0.0f;
  // Aim assist runs only while lookX and lookY are both exactly 0, so even a tiny leftover value
  // keeps it off.
  float lookX = 0.0f;
  float lookY = 0.0f;
  // While set, the auto-fire probe does not release fireHold for lack of an enemy.
  bool fireTouch = false;

  static void Describe(engine::Fields& f) { f("deadzone", &InputControl::deadzone); }

  void OnChangeMoveInput(float x, float y);
  float AccelerateInput(float input) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
