#include "sdk/choose/ChooseLanguageCanvas.h"

#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(HxSDK::ChooseLanguageCanvas)

namespace HxSDK {

engine::Ref<ChooseLanguageCanvas> ChooseLanguageCanvas::Show(Action action) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      TemplateFor(m_PrefabPathWidth, m_PrefabPathWidthLP));
  if (!made) return {};
  state().action = std::move(action);
  const engine::Ref<ChooseLanguageCanvas> canvas =
      engine::Instantiate(made)->GetComponent<ChooseLanguageCanvas>();
  if (canvas) canvas->BuildItems();
  return canvas;
}

const std::optional<std::string>& ChooseLanguageCanvas::SelectedLanguage() {
  return state().result;
}

ChooseCanvas::Kind ChooseLanguageCanvas::kind() const {
  return {"LangItem", &state().result, &state().action};
}

ChooseLanguageCanvas::State& ChooseLanguageCanvas::state() {
  static State* const made = [] {
    auto* s = new State();
    engine::StaticState::Register([s] { *s = State(); });
    return s;
  }();
  return *made;
}

}  // namespace HxSDK
