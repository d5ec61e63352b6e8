#pragma once
#include "engine/scene/Fields.h"
#include "framework/ecs/HxGameApplicationBase.h"

// The game root of a match scene (template "HxGameApplication"). It runs no services: its own
// start step replaces the base's, so no service manager is ever made.
class HxGameApplication : public HxECS::HxGameApplicationBase {
 public:
  static void Describe(engine::Fields&) {}

  void Start() override {}
  void InitSystems() override;
  void InitServiceManager() override;
};
