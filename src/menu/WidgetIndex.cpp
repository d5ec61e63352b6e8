/*
 * Flattens a transform tree into a map from name to transform, so a widget can be reached without
 * its path. Build must run first and again after the tree changes, since lookups read only the
 * map. Unknown names are harmless: the setters do nothing and Shown gives false.
 */
#include "menu/WidgetIndex.h"

#include <vector>

#include "engine/ui/Text.h"

namespace QM01 {

void WidgetIndex::Build(engine::Transform& root) {
  widgets_.clear();
  std::vector<engine::Transform*> open{&root};
  // The vector serves as a queue, with i as its read position. Indexing is required because
  // push_back may reallocate and would invalidate iterators.
  for (std::size_t i = 0; i < open.size(); ++i) {
    engine::Transform* t = open[i];
    // try_emplace keeps the first entry for a name, so among equals at one depth the earliest
    // visited wins. The root is indexed too.
    widgets_.try_emplace(t->gameObject().name, engine::Ref<engine::Transform>(*t));
    for (int c = 0; c < t->childCount(); ++c) open.push_back(t->GetChild(c).get());
  }
}

engine::Ref<engine::Transform> WidgetIndex::Find(std::string_view name) const {
  const auto found = widgets_.find(std::string(name));
  return found == widgets_.end() ? engine::Ref<engine::Transform>() : found->second;
}

void WidgetIndex::Show(std::string_view name, bool shown) const {
  if (const engine::Ref<engine::Transform> t = Find(name)) t->gameObject().SetActive(shown);
}

bool WidgetIndex::Shown(std::string_view name) const {
  const engine::Ref<engine::Transform> t = Find(name);
  return t && t->gameObject().activeSelf();
}

void WidgetIndex::SetText(std::string_view name, const std::string& text) const {
  if (const engine::Ref<engine::Text> label = Get<engine::Text>(name)) label->SetText(text);
}

void WidgetIndex::ShowSelected(std::string_view name, bool shown) const {
  const engine::Ref<engine::Transform> t = Find(name);
  if (!t) return;
  // Searched under the widget itself, because the map holds just one transform per name and many
  // widgets may have such a child.
  if (const engine::Ref<engine::Transform> mark = t->Find("ImgSelected"))
    mark->gameObject().SetActive(shown);
}

}  // namespace QM01
