#include "sdk/choose/ChooseCYCanvas.h"

#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(HxSDK::ChooseCYCanvas)

namespace HxSDK {

engine::Ref<ChooseCYCanvas> ChooseCYCanvas::Show(Action action) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      TemplateFor(m_PrefabPathWidth, m_PrefabPathWidthLP));
  if (!made) return {};
  state().action = std::move(action);
  const engine::Ref<ChooseCYCanvas> canvas =
      engine::Instantiate(made)->GetComponent<ChooseCYCanvas>();
  if (canvas) canvas->BuildItems();
  return canvas;
}

const std::optional<std::string>& ChooseCYCanvas::SelectedCountry() { return state().result; }

ChooseCanvas::Kind ChooseCYCanvas::kind() const {
  return {"CYItem", &state().result, &state().action};
}

ChooseCYCanvas::State& ChooseCYCanvas::state() {
  static State* const made = [] {
    auto* s = new State();
    engine::StaticState::Register([s] { *s = State(); });
    return s;
  }();
  return *made;
}

}  // namespace HxSDK
