#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace QM01 {

class PlayerInfoPanel;

// One flag of the profile pop-up's country list. It hides itself whenever it is disabled, so
// the list reveals the flags again at every show.
class PlayerFlagItem : public engine::Component {
 public:
  engine::Ref<engine::Image> FlagFrameImg;
  engine::Ref<engine::Button> FlagImgBtn;

  static void Describe(engine::Fields& f) {
    f("FlagFrameImg", &PlayerFlagItem::FlagFrameImg);
    f("FlagImgBtn", &PlayerFlagItem::FlagImgBtn);
  }

  int flagId = 0;

  void Init(engine::Ref<PlayerInfoPanel> panel, int id, int chosenId);
  void RefreshFrame(int chosenId);

 protected:
  void OnDisable() override;

 private:
  void OnClick();

  engine::Ref<PlayerInfoPanel> panel_;
};

}  // namespace QM01
