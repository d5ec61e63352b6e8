#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class ParticleSystem;

// One graphic (or, for the renderer, one particle system) of a canvas in drawing order, with
// what the walk above it gathered.
struct CanvasItem {
  Graphic* graphic = nullptr;
  const ParticleSystem* particles = nullptr;
  Matrix4x4 world;
  Rect rect;                   // the graphic's local rectangle
  float alpha = 1.0f;          // canvas-group alpha above it
  bool blocksRaycasts = true;  // no canvas group above turns pointers off
  bool clipped = false;        // a rect mask above limits it to `clip`
  Rect clip;                   // in world space (screen pixels)

  bool ClipContains(Vector2 point) const { return !clipped || clip.Contains(point); }
  // The upright box in world space (screen pixels) around a local rectangle carried by `world`.
  static Rect ScreenBounds(const Rect& local, const Matrix4x4& world);
};

// The surface interface objects are drawn on. A root canvas covers the screen: its rectangle
// is the screen size divided by the scale factor of its CanvasScaler, and its world space is
// screen pixels. Canvases draw by sorting order, lowest first; a nested canvas draws within its
// parent unless it overrides the sorting.
class Canvas : public UIBehaviour {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  static void Describe(Fields& f) {
    f("sortingOrder", &Canvas::sortingOrder);
    f("overrideSorting", &Canvas::overrideSorting);
  }

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // The order this canvas draws at: its own when it is a root or overrides, else its root's.
  int effectiveSortingOrder();
  float scaleFactor() const;

  // Sizes and places a root canvas over the screen; nested canvases are left alone.
  void FitScreen();
  // Graphics of this canvas in drawing order, without those of nested canvases that sort on
  // their own; with `particles`, the particle systems among them too.
  void Collect(std::vector<CanvasItem>& out, bool particles = false) const;

  // Enabled canvases that sort on their own, active ones only, lowest sorting order first.
  static std::vector<Canvas*> SortedCanvases();
  // The same into `out`, reusing its storage: the event system lists them every frame.
  static void ListSortedCanvases(std::vector<Canvas*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { FitScreen(); }

 private:
  bool sortsOnItsOwn() const;
  // The objects above still are the ones isRootCanvas last looked through.
  bool SameObjectsAbove() const;

  // isRootCanvas as last worked out, kept while this canvas is on and hangs under the same
  // objects and no widget changed anywhere: a canvas is fitted and listed every frame, and one
  // under the player looks through every component of every object above it.
  struct RootSeen {
    std::vector<std::uint64_t> above;  // instance ids, nearest first
    std::uint64_t widgets = 0;
    bool valid = false;
    bool root = false;
  };
  mutable RootSeen rootSeen_;
};

}  // namespace engine
