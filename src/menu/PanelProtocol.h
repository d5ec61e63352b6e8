#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPanel.h"

namespace QM01 {

// What every menu panel does alike: its own open-data record, the data its opener hands in,
// and the banner fit.
class PanelProtocol {
 public:
  // The open data when it is a D, else a new empty D.
  template <class D>
  static std::shared_ptr<D> OwnData(const std::shared_ptr<engine::PanelData>& uiData) {
    if (auto own = std::dynamic_pointer_cast<D>(uiData)) return own;
    return std::make_shared<D>();
  }
  // The opener's data when it is exactly of kind D, else nothing.
  template <class D>
  static std::shared_ptr<D> OpenerData(const std::shared_ptr<engine::PanelData>& uiData) {
    if (!uiData || typeid(*uiData) != typeid(D)) return nullptr;
    return std::static_pointer_cast<D>(uiData);
  }

  // Hides the panel of that name if there is one.
  static void HideByName(std::string_view panel);

  // Each frame: the rectangle's bottom edge clears the banner while one can show, and the
  // canvas height grows by the banner when `growCanvas` (pop-ups pass whether one can show).
  static void FitBanner(engine::RectTransform& rect, float addedSize, float initSize,
                        bool growCanvas);
};

}  // namespace QM01
