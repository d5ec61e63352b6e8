/*
 * Walks a window's transform tree once and then serves its widgets by name. Build must run before
 * the look-ups, and again if widgets are added or renamed. The other methods go through Find, and
 * for a missing name they do nothing or return false.
 */
#include "framework/ui/WidgetIndex.h"

#include <vector>

#include "engine/content/ResourceFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::Ref;
using engine::Transform;

void WidgetIndex::Build(Transform& root) {
  widgets_.clear();
  std::vector<Transform*> open{&root};
  // Breadth-first walk. The list grows while it is read, so it is indexed: push_back may
  // invalidate iterators.
  for (std::size_t i = 0; i < open.size(); ++i) {
    Transform* t = open[i];
    // try_emplace keeps the first entry: if the root holds A and Icon, and A holds another Icon,
    // the root's own Icon is met first and wins.
    widgets_.try_emplace(t->gameObject().name, Ref<Transform>(*t));
    for (int c = 0; c < t->childCount(); ++c) open.push_back(t->GetChild(c).get());
  }
}

Ref<Transform> WidgetIndex::Find(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? Ref<Transform>() : found->second;
}

void WidgetIndex::Show(std::string_view name, bool shown) const {
  if (const Ref<Transform> t = Find(name)) t->gameObject().SetActive(shown);
}

bool WidgetIndex::Shown(std::string_view name) const {
  const Ref<Transform> t = Find(name);
  return t && t->gameObject().activeSelf();
}

void WidgetIndex::SetText(std::string_view name, const std::string& text) const {
  if (const Ref<engine::Text> label = Get<engine::Text>(name)) label->SetText(text);
}

void WidgetIndex::ShowImage(std::string_view name, const std::string& path) const {
  const Ref<engine::Image> image = Get<engine::Image>(name);
  if (!image) return;
  if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(path)) image->sprite = sprite;
}

void WidgetIndex::ShowSelected(std::string_view name, bool shown) const {
  const Ref<Transform> t = Find(name);
  if (!t) return;
  // Searched from this widget, not in the index, which holds just one entry per name while several
  // widgets may each have a mark.
  if (const Ref<Transform> mark = t->Find("ImgSelected")) mark->gameObject().SetActive(shown);
}
