/*
 * Finds the picture of one preview cell and swaps in the sprite at a given path, leaving the cell
 * untouched when the image or the sprite is missing.
 */
#include "menu/AdRewardPreViewItem.h"

#include "engine/content/ResourceFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"

ENGINE_COMPONENT(QM01::AdRewardPreViewItem)

namespace QM01 {

void AdRewardPreViewItem::OnCreate() { ItemPropImg = FindWidget<engine::Image>("ItemPropImg"); }

void AdRewardPreViewItem::Show(const std::string& spritePath) {
  if (!ItemPropImg) return;
  if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(spritePath))
    ItemPropImg->sprite = sprite;
}

}  // namespace QM01
