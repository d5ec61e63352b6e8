#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace QM01 {

class PlayerInfoPanel;

// One portrait of the profile pop-up's head list.
class PlayerHeadItem : public engine::Component {
 public:
  engine::Ref<engine::Image> HeadFrameImg;
  engine::Ref<engine::Button> HeadImgBtn;

  static void Describe(engine::Fields& f) {
    f("HeadFrameImg", &PlayerHeadItem::HeadFrameImg);
    f("HeadImgBtn", &PlayerHeadItem::HeadImgBtn);
  }

  int headId = 0;

  void Init(engine::Ref<PlayerInfoPanel> panel, int id, int chosenId);
  // The frame marks the chosen portrait only.
  void RefreshFrame(int chosenId);

 private:
  void OnClick();

  engine::Ref<PlayerInfoPanel> panel_;
};

}  // namespace QM01
