/*
 * Builds one portrait per head id at Init and redraws the selection frames from the shared page
 * data whenever the panel asks.
 */
#include "menu/PlayerInfoSVHead.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::PlayerInfoSVHead)

namespace QM01 {

void PlayerInfoSVHead::Init(engine::Ref<PlayerInfoPanel> panel,
                            std::shared_ptr<PlayerInfoPageData> pageData) {
  panel_ = std::move(panel);
  pageData_ = std::move(pageData);
  if (!HeadItem) return;
  HeadItem->gameObject().SetActive(false);
  for (int id = 0; id < pageData_->HeadTotalCnt; ++id) {
    engine::Ref<PlayerHeadItem> item =
        engine::Instantiate(HeadItem, HeadItem->transform().parent());
    item->Init(panel_, id, pageData_->HeadId);
    // The template was switched off above, so each clone is switched on here; no later reveal does
    // it.
    item->gameObject().SetActive(true);
    items_.push_back(item);
  }
}

void PlayerInfoSVHead::RefreshFrames() {
  for (const auto& item : items_)
    if (item) item->RefreshFrame(pageData_->HeadId);
}

}  // namespace QM01
