/*
 * Declares a list that clones its template portrait at Init and afterwards only redraws the
 * frames, reading the chosen id from page data it shares with the panel.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menu/PlayerHeadItem.h"
#include "profile/PlayerInfoPageData.h"

namespace QM01 {

class PlayerInfoPanel;

// The profile pop-up's portraits: one clone of HeadItem per head id.
class PlayerInfoSVHead : public engine::Component {
 public:
  // The panel measures and slides this; the list itself does not move it.
  engine::Ref<engine::RectTransform> SVHeadViewport;
  engine::Ref<PlayerHeadItem> HeadItem;

  static void Describe(engine::Fields& f) {
    f("SVHeadViewport", &PlayerInfoSVHead::SVHeadViewport);
    f("HeadItem", &PlayerInfoSVHead::HeadItem);
  }

  void Init(engine::Ref<PlayerInfoPanel> panel, std::shared_ptr<PlayerInfoPageData> pageData);
  void RefreshFrames();
  const std::vector<engine::Ref<PlayerHeadItem>>& Items() const { return items_; }

 private:
  engine::Ref<PlayerInfoPanel> panel_;
  // Null until Init; RefreshFrames reads it only for existing items, and there are none before
  // then.
  std::shared_ptr<PlayerInfoPageData> pageData_;
  std::vector<engine::Ref<PlayerHeadItem>> items_;
};

}  // namespace QM01
