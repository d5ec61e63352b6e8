#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "menu/PlayerFlagItem.h"
#include "profile/PlayerInfoPageData.h"

namespace QM01 {

class PlayerInfoPanel;

// The profile pop-up's flags: one clone of FlagItem per country, revealed in bursts at each show.
class PlayerInfoSVCountryFlag : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> Content;
  engine::Ref<PlayerFlagItem> FlagItem;

  static void Describe(engine::Fields& f) {
    f("Content", &PlayerInfoSVCountryFlag::Content);
    f("FlagItem", &PlayerInfoSVCountryFlag::FlagItem);
  }

  void Init(engine::Ref<PlayerInfoPanel> panel, std::shared_ptr<PlayerInfoPageData> pageData);
  void RefreshFrames();
  // Shows the flags in order, ten at a time, 0.1 s apart.
  engine::SequenceHandle StartReveal();
  const std::vector<engine::Ref<PlayerFlagItem>>& Items() const { return items_; }

 private:
  engine::Sequence Reveal();

  engine::Ref<PlayerInfoPanel> panel_;
  std::shared_ptr<PlayerInfoPageData> pageData_;
  std::vector<engine::Ref<PlayerFlagItem>> items_;
};

}  // namespace QM01
