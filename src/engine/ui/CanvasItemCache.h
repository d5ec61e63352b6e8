#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

// A canvas's graphics as Canvas::Collect gathers them (without particles), kept from one call to
// the next: the event system asks for them with every finger, and most frames change a few
// widgets of a large interface at most. An item's place is brought up to date only when it is
// asked for, and then only where what the walk read (place, rectangle, canvas group, mask) on its
// way down to it changed, compared object by object: a raycast needs the place of the items it
// may hit, not of every marker that moved. A widget shown, hidden, added or removed anywhere, an
// interface component attached or detached, a child or component added, removed or reordered
// under the canvas, a graphic switched on or off, or a nested canvas that starts or stops sorting
// on its own, has the canvas walked afresh.
class CanvasItemCache {
 public:
  // Every item up to date; valid until the next call.
  const std::vector<CanvasItem>& Items(const Canvas& canvas);
  // The items in order with their graphics, each one's place and state current only once
  // Current has been asked for it; valid until the next call.
  const std::vector<CanvasItem>& Listed(const Canvas& canvas);
  const CanvasItem& Current(std::size_t item);

 private:
  // Place, rectangle, group and mask settings, compared to the bit.
  using Values = std::array<float, 24>;
  struct Node {
    const Transform* transform = nullptr;
    const RectTransform* rect = nullptr;  // none on a plain object
    // The rectangle's graphic and canvas when gathered: only an attach or detach, which has the
    // canvas gathered again, changes them.
    const Graphic* graphic = nullptr;
    const Canvas* nested = nullptr;
    int parent = -1;
    int item = -1;  // in items_, when the object shows a graphic
    std::uint8_t shape = 0;
    // Not worked out since gathered.
    bool stale = true;
    // The listing in which the values were last compared.
    std::uint32_t checked = 0;
    // Moves on when what the node passes down changes; parentStamp is the parent's as last used.
    std::uint32_t stamp = 0;
    std::uint32_t parentStamp = 0;
    Values values{};  // as last worked out from
    // What the walk carries to the children.
    Matrix4x4 world;
    Vector2 size;
    CanvasWalk::State state;
  };

  static std::uint8_t ShapeOf(const Graphic* graphic, const Canvas* nested, bool root);
  static Values ValuesOf(const Transform& t, const RectTransform* rect);
  void Gather(const Canvas& canvas);
  void Record(const Transform& t, int parent);
  // False when a graphic or nested canvas was switched and only a fresh walk will do.
  bool ShapesHold() const;
  // The canvas itself is placed from above it: only a fresh look tells whether it moved.
  void RefreshRoot();
  // Brings the node and those above it up to date, once per listing.
  void Refresh(std::size_t index);
  // True when what the node passes down changed.
  bool Compute(std::size_t index);

  Ref<Canvas> canvas_;
  std::uint64_t treeVersion_ = 0;
  std::uint64_t widgetChanges_ = 0;
  std::vector<Node> nodes_;
  std::vector<CanvasItem> items_;
  std::vector<std::size_t> itemNodes_;  // the node of each item
  std::vector<std::size_t> shaped_;     // the nodes with a graphic or a nested canvas
  std::uint32_t listing_ = 0;
};

}  // namespace engine
