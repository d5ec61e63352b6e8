/*
 * Shows a row of pictures, one cell per reward, and reuses its cells between calls. OnInit adds
 * clones of the template only when the list outgrows the cells it has, and hides the surplus ones.
 */
#include "menu/AdRewardPreView.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(QM01::AdRewardPreView)

namespace QM01 {

void AdRewardPreView::OnCreate() {
  ItemContent = transform().Find("ItemContent");
  Item = FindWidget<AdRewardPreViewItem>("ItemContent/Item");
}

void AdRewardPreView::Clear() {
  ItemContent = {};
  Item = {};
  cells.clear();
}

void AdRewardPreView::OnInit(std::vector<RewardItemCarrier> carriers) {
  rewardItems = std::move(carriers);
  if (!Item) return;
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    // Cell 0 is the template itself. Three carriers on the first call make two clones; a later
    // call with one carrier makes none and hides cells 1 and 2.
    if (i >= cells.size())
      cells.push_back(i == 0 ? Item : engine::Instantiate(Item, Item->transform().parent()));
    if (const engine::Ref<AdRewardPreViewItem>& cell = cells[i]) {
      cell->gameObject().SetActive(true);
      cell->Show(rewardItems[i].SpritePath);
    }
  }
  for (std::size_t i = rewardItems.size(); i < cells.size(); ++i)
    if (cells[i]) cells[i]->gameObject().SetActive(false);
  // Lays the row out at once, since cells have just been switched on or off.
  if (const auto row = ItemContent ? ItemContent->gameObject().GetComponent<engine::RectTransform>()
                                   : engine::Ref<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

}  // namespace QM01
