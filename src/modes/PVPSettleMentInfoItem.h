#pragma once
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIElement.h"
#include "hud/AIPVPSettleMentData.h"

namespace QM01 {

class PVPSettleMentBoard;

// One participant's line on the team scoreboard: head, flag, name, kills, deaths, the MVP mark
// and the like button. Its widgets are its children of the same names.
class PVPSettleMentInfoItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}
  std::string ComponentName() const override { return "PVPSettleMentInfoItem"; }
  void Clear() override;

  void InitUI(PVPSettleMentBoard& panel, std::shared_ptr<QM05::AIPVPSettleMentData> data);
  // A tap likes a bot once; the player's own line takes none.
  void OnGiveLikeBtn();
  // A team-mate's like for the player, appended to the likes sequence.
  void SimulationGiveLike(engine::TweenSequence& sequence);

  engine::Ref<PVPSettleMentBoard> panel;
  std::shared_ptr<QM05::AIPVPSettleMentData> data;

  engine::Ref<engine::Image> BG;
  engine::Ref<engine::Image> PlayerLableImg;
  engine::Ref<engine::Image> HeadFrameImg;
  engine::Ref<engine::Image> HeadImg;
  engine::Ref<engine::Image> PlayerFrameImg;
  engine::Ref<engine::Image> MVPImg;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Image> FragImg;
  engine::Ref<engine::Text> KillSplitText;
  engine::Ref<engine::Text> KillNumberText;
  engine::Ref<engine::Text> KillHeadNumberText;
  engine::Ref<engine::Button> GiveLikeBtn;
  engine::Ref<engine::Image> GiveLikeLogoImg;
  engine::Ref<engine::Image> GiveLikeCntBg;
  engine::Ref<engine::Text> GiveLikeCntText;
  engine::Ref<engine::Transform> GoodParticle;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  // The line's own columns; the zombie board shows score, gold and rank instead.
  virtual void ShowColumns();

  static void SetImage(const engine::Ref<engine::Image>& image, const std::string& path);
  static void SetShown(const engine::Component* widget, bool shown);

 private:
  // The sound, the count and the burst of a like.
  void Liked();
  // The count badge takes the logo's place.
  void ShowLikeCount();
};

}  // namespace QM01
