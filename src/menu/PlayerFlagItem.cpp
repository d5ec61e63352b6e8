/*
 * Shows one flag, marks it when its id is the chosen one, and passes taps to the panel, which
 * decides whether the choice changes.
 */
#include "menu/PlayerFlagItem.h"

#include "engine/content/ResourceFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "menu/PlayerInfoPanel.h"
#include "menu/PlayerInfoPanelMediator.h"

ENGINE_COMPONENT(QM01::PlayerFlagItem)

namespace QM01 {

void PlayerFlagItem::Init(engine::Ref<PlayerInfoPanel> panel, int id, int chosenId) {
  panel_ = std::move(panel);
  flagId = id;
  if (FlagImgBtn) {
    // The sprite needs the panel as well as the image, since the flag's name comes from the
    // panel's mediator, which must exist by now.
    if (auto image = FlagImgBtn->GetComponent<engine::Image>(); image && panel_)
      image->sprite = engine::ResourceFolder::Load<engine::Sprite>(
          "Flag/" + panel_->mediator->GetFlagNameByFlagId(id));
    FlagImgBtn->onClick.AddListener([this] { OnClick(); });
  }
  RefreshFrame(chosenId);
}

void PlayerFlagItem::RefreshFrame(int chosenId) {
  if (FlagFrameImg) FlagFrameImg->gameObject().SetActive(flagId == chosenId);
}

void PlayerFlagItem::OnDisable() { gameObject().SetActive(false); }

void PlayerFlagItem::OnClick() {
  if (panel_) panel_->OnChangeFlagOption(flagId);
}

}  // namespace QM01
