#include "engine/ui/LayoutGroup.h"

#include <cstdint>
#include <cstring>

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
  UIBehaviour::Awake();
  if (templatePadding_.x >= 0.0f) {
    padding = {static_cast<int>(templatePadding_.x), static_cast<int>(templatePadding_.y),
               static_cast<int>(templatePadding_.z), static_cast<int>(templatePadding_.w)};
    templatePadding_ = {-1.0f, -1.0f, -1.0f, -1.0f};
  }
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  const Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    const Transform& child = *own.GetChild(i);
    if (!child.gameObject().activeSelf()) continue;
    if (RectTransform* rect = RectTransform::Find(child)) children.push_back(rect);
  }
  return children;
}

std::vector<float> LayoutGroup::Signature(const std::vector<RectTransform*>& children) const {
  const Rect own = rectTransform().rect();
  std::vector<float> s{own.width,
                       own.height,
                       static_cast<float>(padding.left),
                       static_cast<float>(padding.right),
                       static_cast<float>(padding.top),
                       static_cast<float>(padding.bottom)};
  for (const RectTransform* child : children) {
    float id;
    const auto address = reinterpret_cast<std::uintptr_t>(child);
    std::memcpy(&id, &address, sizeof id);
    const Vector2 size = child->sizeDelta();
    s.insert(s.end(), {id, size.x, size.y});
  }
  return s;
}

float LayoutGroup::AlignmentOn(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::Rebuild() {
  const std::vector<RectTransform*> children = Children();
  SetLayout(children);
  signature_ = Signature(children);
}

void LayoutGroup::LateUpdate() {
  const std::vector<RectTransform*> children = Children();
  if (Signature(children) != signature_) Rebuild();
}

}  // namespace engine
