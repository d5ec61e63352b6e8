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
// may hit, not of every marker that moved. A child or component added, removed or reordered, or a
// widget shown, hidden, attached, detached or with its graphic or canvas switched, has the canvas
// walked again, but only down the rectangles whose tree or widget version moved and through every
// object without a rectangle: the parts below rectangles that held are taken over as they were,
// with their places. A nested canvas switching its own sorting on or off has the canvas walked
// afresh.
class CanvasItemCache {
 public:
  // Every item up to date; valid until the next call.
  const std::vector<CanvasItem>& Items(const Canvas& canvas);
  // The items in order with their graphics, each one's place and state current only once
  // Current has been asked for it; valid until the next call.
  const std::vector<CanvasItem>& Listed(const Canvas& canvas);
  const CanvasItem& Current(std::size_t item);
  // The point lies in the item's rectangle as drawn, seen straight along the screen's depth;
  // as current as the item itself.
  bool Hits(std::size_t item, Vector2 point) const;

 private:
  // Place, rectangle, group and mask settings, compared to the bit.
  using Values = std::array<float, 24>;
  struct Node {
    const Transform* transform = nullptr;
    // The transform's instance id: an address alone may have been taken by a newer object.
    std::uint64_t id = 0;
    // The transform's tree version and the rectangle's widget version when gathered.
    std::uint64_t tree = 0;
    std::uint64_t widgets = 0;
    const RectTransform* rect = nullptr;  // none on a plain object
    // The rectangle's graphic and canvas when gathered: only an attach or detach, which has the
    // canvas gathered again, changes them.
    const Graphic* graphic = nullptr;
    const Canvas* nested = nullptr;
    int parent = -1;
    int end = 0;    // one past the last node below this one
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
  // With `keep`, the parts of the last walk that did not change are taken over.
  void Gather(const Canvas& canvas, bool keep);
  // `old` is the transform's node in the last walk, or -1.
  void Record(const Transform& t, int parent, int old);
  // The node of a transform walked again, with what `before` (its last walk's node, if any)
  // worked out carried over.
  Node& AddNode(const Transform& t, int parent, const Node* before);
  // The item of the node at `index`, taken over from `before` while the node is not stale.
  void AddItem(std::size_t index, const Node* before);
  // Records the active children of `t`, each with its node below `old` in the last walk.
  void RecordChildren(const Transform& t, std::size_t index, int old);
  // The last walk's node of `child` among the children of the node before `end` from `from` on.
  int FindOld(int from, int end, const Transform& child) const;
  // Nothing on or below the node's object changed since its walk.
  static bool Holds(const Node& old, const Transform& t);
  // Appends the last walk's nodes from `old` to the end of its part below `parent`.
  void Reuse(int old, int parent);
  // A node walked again keeps what was worked out for it while its parent and widget are the
  // same, so that the parts below it need not be worked out again.
  void CarryOver(Node& node, const Node& old);
  // False when a nested canvas started or stopped sorting on its own.
  bool ShapesHold() const;
  // The canvas itself is placed from above it: its values and the versions of its pose and of
  // the layout tell whether it moved.
  void RefreshRoot();
  // Brings the node and those above it up to date, once per listing.
  void Refresh(std::size_t index);
  // True when what the node passes down changed.
  bool Compute(std::size_t index);

  Ref<Canvas> canvas_;
  std::vector<Node> nodes_;
  std::vector<CanvasItem> items_;
  // Each item's corners on the screen as its place was last worked out: raycasts test many
  // items each frame, few of which moved.
  using Corners = std::array<Vector2, 4>;
  std::vector<Corners> corners_;
  std::vector<std::size_t> itemNodes_;  // the node of each item
  std::vector<std::size_t> nested_;     // the nodes with a nested canvas
  // The last walk while the next one is made, kept for their storage in between.
  std::vector<Node> oldNodes_;
  std::vector<CanvasItem> oldItems_;
  std::vector<Corners> oldCorners_;
  std::uint32_t listing_ = 0;
  // The root's world and the layout versions when its place was last worked out.
  std::uint64_t rootWorld_ = 0;
  std::uint64_t rootLayout_ = 0;
};

}  // namespace engine
