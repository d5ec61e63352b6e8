/*
 * Takes the offline reward data from the profile once, at construction, and hands the view
 * component back cast to its panel type.
 */
#include "menu/OffLineRewardPanelMediator.h"

#include <utility>

#include "menu/OffLineRewardPanel.h"

namespace QM01 {

OffLineRewardPanelMediator::OffLineRewardPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)),
      PageData(OffLineRewardPageData::FromProfile()) {}

engine::Ref<OffLineRewardPanel> OffLineRewardPanelMediator::OffLineRewardPanel() const {
  return engine::RefCast<QM01::OffLineRewardPanel>(m_viewComponent);
}

}  // namespace QM01
