/*
 * Binds the shared choice canvas to the language choice; showing, tapping and closing run in
 * ChooseCanvas.
 */
#include "sdk/choose/ChooseLanguageCanvas.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxSDK::ChooseLanguageCanvas)

namespace HxSDK {

engine::Ref<ChooseLanguageCanvas> ChooseLanguageCanvas::Show(Action action) {
  return ShowCanvas<ChooseLanguageCanvas>(m_PrefabPathWidth, m_PrefabPathWidthLP,
                                          std::move(action));
}

const std::optional<std::string>& ChooseLanguageCanvas::SelectedLanguage() {
  return ChoiceOf<ChooseLanguageCanvas>().result;
}

// An item named "LangItemen" yields "en". Result and action are kept apart from those of
// ChooseCYCanvas, because ChoiceOf makes one object per class.
ChooseCanvas::Kind ChooseLanguageCanvas::kind() const {
  return {"LangItem", &ChoiceOf<ChooseLanguageCanvas>().result,
          &ChoiceOf<ChooseLanguageCanvas>().action};
}

}  // namespace HxSDK
