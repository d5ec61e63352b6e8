#pragma once
#include "engine/core/Rect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Keeps its rectangle on the part of the screen clear of notches and rounded corners
// (Screen::safeArea), for a rectangle whose parent covers the whole screen: its anchors follow
// the safe area as fractions of the screen and its offsets stay zero.
class SafeAreaFitter : public UIBehaviour {
 public:
  static void Describe(Fields&) {}

  // Applies the current safe area now; Update does it whenever the area or the screen changes.
  void Fit();

 protected:
  void OnEnable() override { Fit(); }
  void Update() override;

 private:
  Rect applied_{0, 0, -1, -1};
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
