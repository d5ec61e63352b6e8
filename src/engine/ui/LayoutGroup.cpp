#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetChanges.h"

namespace engine {

void LayoutGroup::Awake() {
  UIBehaviour::Awake();
  if (templatePadding_.x >= 0.0f) {
    padding = {static_cast<int>(templatePadding_.x), static_cast<int>(templatePadding_.y),
               static_cast<int>(templatePadding_.z), static_cast<int>(templatePadding_.w)};
    templatePadding_ = {-1.0f, -1.0f, -1.0f, -1.0f};
  }
}

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
  out.clear();
  for (const Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (RectTransform* rect = RectTransform::Find(*child)) out.push_back(rect);
  }
}

void LayoutGroup::Signature(const std::vector<RectTransform*>& children, Shape& s) const {
  const Rect own = rectTransform().rect();
  s.sizes.assign({own.width, own.height, static_cast<float>(padding.left),
                  static_cast<float>(padding.right), static_cast<float>(padding.top),
                  static_cast<float>(padding.bottom)});
  s.ids.clear();
  for (const RectTransform* child : children) {
    // Instance ids, not addresses: a child replaced by a new one at the same address is a change.
    s.ids.push_back(child->instanceId());
    // Its parent is this rectangle, already measured: no walk up the tree per child.
    const Vector2 size = child->RectIn(own.size()).size();
    s.sizes.insert(s.sizes.end(), {size.x, size.y});
  }
}

float LayoutGroup::AlignmentOn(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::Rebuild() {
  // Rare, and with a list of its own a rebuild nested in the layout leaves this one intact.
  std::vector<RectTransform*> children;
  Children(children);
  SetLayout(children);
  Signature(children, signature_);
}

bool LayoutGroup::SameAsSeen() const {
  const Transform& own = transform();
  const RectOffset& p = seen_.padding;
  return seen_.layout == RectTransform::layoutVersion() && seen_.world == own.worldVersion() &&
         seen_.tree == own.treeVersion() && seen_.widgets == WidgetChanges::count() &&
         p.left == padding.left && p.right == padding.right && p.top == padding.top &&
         p.bottom == padding.bottom;
}

void LayoutGroup::RememberSeen() {
  const Transform& own = transform();
  // Read so that the world version moves with a new parent here or further up.
  static_cast<void>(own.position());
  seen_.layout = RectTransform::layoutVersion();
  seen_.world = own.worldVersion();
  seen_.tree = own.treeVersion();
  seen_.widgets = WidgetChanges::count();
  seen_.padding = padding;
}

void LayoutGroup::LateUpdate() {
  if (SameAsSeen()) return;
  Children(children_);
  Signature(children_, check_);
  if (check_.ids != signature_.ids || check_.sizes != signature_.sizes) Rebuild();
  RememberSeen();
}

}  // namespace engine
