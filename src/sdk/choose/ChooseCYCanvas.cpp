/*
 * Binds the shared choice canvas to the country choice: the template names, the item prefix and a
 * result and action of its own.
 */
#include "sdk/choose/ChooseCYCanvas.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::ChooseCYCanvas)

namespace HxSDK {

engine::Ref<ChooseCYCanvas> ChooseCYCanvas::Show(Action action) {
  return ShowCanvas<ChooseCYCanvas>(m_PrefabPathWidth, m_PrefabPathWidthLP, std::move(action));
}

const std::optional<std::string>& ChooseCYCanvas::SelectedCountry() {
  return ChoiceOf<ChooseCYCanvas>().result;
}

// Both pointers lead into ChoiceOf's lasting object, so they outlive this canvas.
ChooseCanvas::Kind ChooseCYCanvas::kind() const {
  return {"CYItem", &ChoiceOf<ChooseCYCanvas>().result, &ChoiceOf<ChooseCYCanvas>().action};
}

}  // namespace HxSDK
