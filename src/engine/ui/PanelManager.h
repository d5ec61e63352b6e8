#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UIPanel.h"

namespace engine {

// Panels by type, one of each at a time, made from content/Resources/UI/<T::Name>.json under
// the layer roots of the interface root (a screen canvas made on first use unless SetRoot gave
// one; it survives scene loads).
class PanelManager {
 public:
  // Reuses the panel of type T when there is one (shown or hidden), moving it into `layer`;
  // otherwise makes it and runs OnInit. Then OnOpen, activation and OnShow. Empty when the
  // template is missing or the panel closed itself on the way.
  template <class T>
  static Ref<T> Open(int layer, std::shared_ptr<PanelData> data = nullptr) {
    return RefCast<T>(OpenPanel(T::Name, layer, std::move(data),
                                [](SceneObject& o) -> UIPanel* { return o.GetComponent<T>().get(); }));
  }
  template <class T>
  static Ref<T> Open(std::shared_ptr<PanelData> data = nullptr) {
    return Open<T>(UILayer::Common, std::move(data));
  }
  template <class T>
  static Ref<T> Get() {
    return RefCast<T>(Find(T::Name));
  }
  template <class T>
  static bool IsOpen() {
    const Ref<UIPanel> panel = Find(T::Name);
    return panel && panel->isShown();
  }
  template <class T>
  static void Hide() {
    if (Ref<UIPanel> panel = Find(T::Name)) Hide(*panel);
  }
  template <class T>
  static void Close() {
    if (Ref<UIPanel> panel = Find(T::Name)) Close(*panel);
  }

  // By name, for a panel whose class the caller cannot see; a missing template logs an error
  // and opens nothing.
  static Ref<UIPanel> OpenPanel(std::string_view name, int layer, std::shared_ptr<PanelData> data);
  static Ref<UIPanel> Get(std::string_view name) { return Find(name); }
  static void Close(std::string_view name) {
    if (Ref<UIPanel> panel = Find(name)) Close(*panel);
  }

  static void Hide(UIPanel& panel);
  static void Close(UIPanel& panel);
  static void CloseAll();
  // Known panels, oldest first.
  static std::vector<Ref<UIPanel>> panels();

  static Ref<RectTransform> root();
  static void SetRoot(Ref<RectTransform> root);
  static RectTransform& LayerRoot(int layer);

 private:
  using Finder = std::function<UIPanel*(SceneObject&)>;
  static Ref<UIPanel> OpenPanel(std::string_view name, int layer, std::shared_ptr<PanelData> data,
                                const Finder& find);
  static Ref<UIPanel> Find(std::string_view name);
};

}  // namespace engine
