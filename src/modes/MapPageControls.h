#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"

namespace QM01 {

// The map pages' helpers: the coins with their top-up by ad, the settings, the arrows beside the
// map list, the card pool and the look of a map card.
class MapPageControls {
 public:
  // The name of the current map on its card.
  static const engine::Color kCurrentMapColor;

  // The button's click runs `handler` after the button sound.
  static void Bind(const WidgetIndex& widgets, std::string_view button,
                   std::function<void()> handler);
  // The fixed texts and the page title: the tab host's mode in upper case.
  static void SetFixedTexts(const WidgetIndex& widgets);

  // The page's own top row gives way to the menu bar when the bar is over it.
  static void ShowTopRow(const WidgetIndex& widgets);
  // Back to the home page, with the menu bar when `withBar`. The tab host the page sits in goes
  // too, or its tabs would stay over the home page.
  static void GoHome(engine::UIPanel& page, bool withBar);

  // The arrows follow the list's normalised position.
  static void ShowArrows(const WidgetIndex& widgets, engine::Vector2 position);
  // An arrow stops the list's glide and pages it one view width that way.
  static void PageList(const WidgetIndex& widgets, int direction);
  // The content's width fits `cards` cards like `cardTemplate`, so the list scrolls over all of
  // them.
  static void FitListContent(const WidgetIndex& widgets, std::string_view cardTemplate, int cards);

  // A card's picture and name, and its lock label when the text takes the trophies.
  static void DrawMapFace(const engine::Ref<engine::Image>& icon,
                          const engine::Ref<engine::Text>& name, const std::string& mapName);
  static void DrawLockText(const engine::Ref<engine::Text>& lock, int unlockLevel);
  // The prompt of a locked map; a prompt text without "{0}" shows nothing.
  static void ShowUnlockPrompt(int unlockLevel);

  // The card's copy: card k of the pool, or a clone of the template under its parent added to
  // the pool when the pool is shorter.
  template <class Card>
  static engine::Ref<Card> PoolCard(std::vector<engine::Ref<Card>>& pool,
                                    const engine::Ref<Card>& cardTemplate, std::size_t k) {
    while (pool.size() <= k && cardTemplate) {
      const engine::Ref<engine::SceneObject> copy =
          engine::Instantiate(engine::Ref<engine::SceneObject>(cardTemplate->gameObject()),
                              cardTemplate->transform().parent());
      pool.push_back(copy->template GetComponent<Card>());
    }
    return k < pool.size() ? pool[k] : engine::Ref<Card>();
  }
  // The cards of the pool that stand under the template's parent, in their order.
  template <class Card>
  static std::vector<engine::Ref<Card>> TemplateCards(const engine::Ref<Card>& cardTemplate) {
    std::vector<engine::Ref<Card>> cards;
    const engine::Ref<engine::Transform> parent =
        cardTemplate ? cardTemplate->transform().parent() : engine::Ref<engine::Transform>();
    if (!parent) return cards;
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto card = parent->GetChild(i)->gameObject().template GetComponent<Card>())
        cards.push_back(card);
    return cards;
  }
};

}  // namespace QM01
