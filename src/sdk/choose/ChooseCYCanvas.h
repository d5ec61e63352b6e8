#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "sdk/choose/ChooseCanvas.h"

namespace HxSDK {

// The first-launch country choice; its items are named "CYItem" followed by the value.
class ChooseCYCanvas : public ChooseCanvas {
 public:
  static constexpr std::string_view m_PrefabPathWidth = "ChooseCYCanvasWidth";
  static constexpr std::string_view m_PrefabPathWidthLP = "ChooseCYCanvasWidthLP";

  static void Describe(engine::Fields& f) { ChooseCanvas::Describe(f); }

  // The canvas as shown, or nothing when its template is missing. action gets the chosen value,
  // or nothing when the canvas closed untouched.
  static engine::Ref<ChooseCYCanvas> Show(Action action);
  // The last value chosen in this run.
  static const std::optional<std::string>& SelectedCountry();

 protected:
  Kind kind() const override;
};

}  // namespace HxSDK
