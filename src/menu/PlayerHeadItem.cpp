/*
 * Shows one portrait, frames it when its id is the chosen one, and passes taps to the panel, which
 * holds the choice.
 */
#include "menu/PlayerHeadItem.h"

#include "data/ResourceConstPath.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "menu/PlayerInfoPanel.h"

ENGINE_COMPONENT(QM01::PlayerHeadItem)

namespace QM01 {

void PlayerHeadItem::Init(engine::Ref<PlayerInfoPanel> panel, int id, int chosenId) {
  panel_ = std::move(panel);
  headId = id;
  if (HeadImgBtn) {
    // The path depends on the id alone, so this works without a panel.
    if (auto image = HeadImgBtn->GetComponent<engine::Image>())
      image->sprite =
          engine::ResourceFolder::Load<engine::Sprite>(ResourceConstPath::GetPlayerHeadImgPath(id));
    // Each Init adds a listener, so a second call would make one tap report twice.
    HeadImgBtn->onClick.AddListener([this] { OnClick(); });
  }
  RefreshFrame(chosenId);
}

void PlayerHeadItem::RefreshFrame(int chosenId) {
  if (HeadFrameImg) HeadFrameImg->gameObject().SetActive(headId == chosenId);
}

void PlayerHeadItem::OnClick() {
  if (panel_) panel_->OnChangeSelectHeadIdOption(headId);
}

}  // namespace QM01
