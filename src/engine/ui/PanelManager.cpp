/*
 * Opens, shows, hides and closes interface panels, keeping them in one program-wide list beside
 * the root they hang under. Opening reuses a live panel of the same name or instantiates its
 * template under a layer object, binds the listeners and then runs the panel's callbacks in a
 * fixed order. A callback may close or destroy the very panel it runs on, so the code tests the
 * Ref after each one, and while opening the closing flag too, before it touches the panel again.
 */
#include "engine/ui/PanelManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelListeners.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// These Refs can turn empty when a panel is destroyed elsewhere, so readers of the list test each
// entry.
struct Registry {
  std::vector<Ref<UIPanel>> panels;
  Ref<RectTransform> root;

  Registry() {
    StaticState::Register([this] {
      panels.clear();
      root = {};
    });
  }
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Drops the panel and, in the same pass, every entry whose panel has gone.
void Forget(const UIPanel& panel) {
  auto& panels = registry().panels;
  std::erase_if(panels, [&](const Ref<UIPanel>& p) { return !p || p.get() == &panel; });
}

Ref<RectTransform> MakeRoot() {
  Ref<SceneObject> object = SceneObject::Create("UIRoot");
  RectTransform& rect = *object->AddComponent<RectTransform>();
  object->AddComponent<Canvas>();
  // Wider screens show more at the sides, narrower ones more above and below.
  object->AddComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
  object->AddComponent<EventSystem>();
  DontDestroyOnLoad(object);
  return Ref<RectTransform>(rect);
}

// Climbs from the widget to the panel, putting each parent's name in front: Icon under Row in
// panel Shop gives Shop/Row/Icon.
std::string WidgetPath(const UIPanel& panel, const SceneObject& widget) {
  std::string path = widget.name;
  for (Transform* t = widget.transform().parent().get(); t && t != &panel.transform();
       t = t->parent().get()) {
    path = t->gameObject().name + "/" + path;
  }
  return panel.panelName() + "/" + path;
}

// Adds `call` to the widget's change event, whichever widget it is; false when it has none.
bool ListenForChange(SceneObject& widget, const UIPanel::Method& call) {
  // The first match wins, so a widget with both a Toggle and a Slider reports the toggle alone.
  // Each lambda copies `call`, because the listener outlives this function.
  if (Ref<Toggle> toggle = widget.GetComponent<Toggle>()) {
    toggle->onValueChanged.AddListener([call](bool v) { call(v); });
  } else if (Ref<Slider> slider = widget.GetComponent<Slider>()) {
    slider->onValueChanged.AddListener([call](float v) { call(v); });
  } else if (Ref<Dropdown> dropdown = widget.GetComponent<Dropdown>()) {
    dropdown->onValueChanged.AddListener([call](int v) { call(v); });
  } else if (Ref<InputField> field = widget.GetComponent<InputField>()) {
    field->onValueChanged.AddListener([call](const std::string& v) { call(v); });
  } else if (Ref<ScrollRect> scroll = widget.GetComponent<ScrollRect>()) {
    scroll->onValueChanged.AddListener([call](Vector2 v) { call(v); });
  } else {
    return false;
  }
  return true;
}

// The methods the layout names go onto the widgets' events before the panel's OnInit runs.
void BindListeners(UIPanel& panel) {
  for (const Ref<PanelListeners>& listeners : panel.GetComponentsInChildren<PanelListeners>(true)) {
    SceneObject& widget = listeners->gameObject();
    // A name the panel lacks, or a widget with no fitting event, logs an error and the remaining
    // names are still bound.
    const auto bind = [&](const std::string& name, auto&& listen) {
      UIPanel::Method method = panel.ListenerMethod(name);
      if (!method) {
        Log::Error("panel " + panel.panelName() + ": widget " + WidgetPath(panel, widget) +
                   " calls " + name + ", which the panel does not have");
      } else if (!listen(method)) {
        Log::Error("panel " + panel.panelName() + ": widget " + WidgetPath(panel, widget) +
                   " has no event for " + name);
      }
    };
    for (const std::string& name : listeners->onClick) {
      bind(name, [&](const UIPanel::Method& call) {
        Ref<Button> button = widget.GetComponent<Button>();
        if (button) button->onClick.AddListener([call] { call(Payload()); });
        return static_cast<bool>(button);
      });
    }
    for (const std::string& name : listeners->onChange) {
      bind(name, [&](const UIPanel::Method& call) { return ListenForChange(widget, call); });
    }
  }
}

}  // namespace

// Makes the root on first use, and again whenever the stored Ref has become empty, as after a
// static state reset.
Ref<RectTransform> PanelManager::root() {
  Registry& r = registry();
  if (!r.root) r.root = MakeRoot();
  return r.root;
}

void PanelManager::SetRoot(Ref<RectTransform> value) { registry().root = std::move(value); }

RectTransform& PanelManager::LayerRoot(int layer) {
  Transform& top = root()->transform();
  const std::string name = "Layer" + std::to_string(layer);
  if (Ref<Transform> found = top.Find(name)) return RectTransform::Of(found->gameObject());
  Ref<SceneObject> object = SceneObject::Create(name);
  object->transform().SetParent(Ref<Transform>(top), false);
  RectTransform& rect = *object->AddComponent<RectTransform>();
  rect.SetAnchors(Vector2::zero(), Vector2::one());
  rect.SetSizeDelta(Vector2::zero());
  rect.SetAnchoredPosition(Vector2::zero());
  // Layers draw in the order of their numbers.
  int index = 0;
  // The new layer is already a child here, hence the name check. Its place is just after the last
  // lower number: with Layer0 and Layer10 present, Layer5 gets index 1. Numbers compare as
  // integers, so Layer10 comes after Layer9.
  for (int i = 0; i < top.childCount(); ++i) {
    const std::string& sibling = top.GetChild(i)->gameObject().name;
    if (sibling != name && sibling.starts_with("Layer") && std::stoi(sibling.substr(5)) < layer)
      index = i + 1;
  }
  object->transform().SetSiblingIndex(index);
  return rect;
}

// A closing panel is not found, so opening its name from its own OnHide or OnClose makes a new
// one.
Ref<UIPanel> PanelManager::Find(std::string_view name) {
  for (const Ref<UIPanel>& panel : registry().panels) {
    if (panel && !panel->closing_ && panel->name_ == name) return panel;
  }
  return {};
}

std::vector<Ref<UIPanel>> PanelManager::panels() {
  std::vector<Ref<UIPanel>> live;
  for (const Ref<UIPanel>& panel : registry().panels) {
    if (panel && !panel->closing_) live.push_back(panel);
  }
  return live;
}

Ref<UIPanel> PanelManager::OpenPanel(std::string_view name, int layer,
                                     std::shared_ptr<PanelData> data, const Finder& find) {
  Ref<UIPanel> panel = Find(name);
  // A reused panel keeps its listeners and skips OnInit; `data` reaches it through OnOpen alone.
  if (panel) {
    if (panel->layer_ != layer) {
      panel->transform().SetParent(Ref<Transform>(LayerRoot(layer).transform()), false);
      panel->layer_ = layer;
    }
  } else {
    const std::string path = "UI/" + std::string(name);
    const std::shared_ptr<ObjectTemplate> made = ResourceFolder::Load<ObjectTemplate>(path);
    if (!made) {
      Log::Error("no panel template " + path);
      return {};
    }
    Ref<SceneObject> object = Instantiate(*made, Ref<Transform>(LayerRoot(layer).transform()));
    panel = Ref<UIPanel>(find(*object));
    if (!panel) {
      Log::Error("panel template " + path + " has no " + std::string(name) + " component");
      Destroy(object);
      return {};
    }
    // The name is set before BindListeners, whose error texts use it, and the panel is listed
    // before OnInit, so a lookup from inside that callback finds it.
    panel->name_ = std::string(name);
    panel->layer_ = layer;
    BindListeners(*panel);
    registry().panels.push_back(panel);
    panel->SetData(data);
    panel->OnInit(data);
    if (!panel || panel->closing_) return {};
  }
  panel->OnOpen(data);
  if (!panel || panel->closing_) return {};
  panel->gameObject().SetActive(true);
  // Set before OnShow, because Hide does nothing while this is false and OnShow may call it.
  panel->shown_ = true;
  panel->OnShow();
  if (!panel || panel->closing_) return {};
  return panel;
}

Ref<UIPanel> PanelManager::OpenPanel(std::string_view name, int layer,
                                     std::shared_ptr<PanelData> data) {
  return OpenPanel(name, layer, std::move(data),
                   [](SceneObject& o) -> UIPanel* { return o.GetComponent<UIPanel>().get(); });
}

void PanelManager::Hide(UIPanel& panel) {
  if (!panel.shown_) return;
  const Ref<UIPanel> keep(panel);
  // Cleared first, so a Hide called from OnHide returns at once.
  panel.shown_ = false;
  panel.OnHide();
  if (keep) panel.gameObject().SetActive(false);
}

void PanelManager::Close(UIPanel& panel) {
  if (panel.closing_) return;
  const Ref<UIPanel> keep(panel);
  // Set before any callback, so that a Close called from OnHide or OnClose returns at once.
  panel.closing_ = true;
  panel.shown_ = false;
  panel.OnHide();
  if (!keep) return;
  panel.gameObject().SetActive(false);
  panel.OnClose();
  if (!keep) return;
  Forget(panel);
  Destroy(Ref<SceneObject>(panel.gameObject()));
}

void PanelManager::CloseAll() {
  // A copy, because Close erases from the list while the loop runs. Each Ref is tested since
  // closing one panel can destroy another; panels opened by the callbacks meanwhile stay open.
  const std::vector<Ref<UIPanel>> all = registry().panels;
  for (const Ref<UIPanel>& panel : all) {
    if (panel) Close(*panel);
  }
}

}  // namespace engine
