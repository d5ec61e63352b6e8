/*
 * Shows one player's result row and plays its like. OnCreate finds the widgets, InitUI binds a row
 * and resets the look, and a like then runs in two steps: Liked raises the count and starts the
 * particle, and 0.2 seconds later ShowLikeCount swaps the logo for the number. A tap times these
 * steps with its own sequence, while a simulated like adds them to the caller's. The count is kept
 * in the shared data row, not in the widget.
 */
#include "modes/PVPSettleMentInfoItem.h"

#include <utility>

#include "data/ResourceConstPath.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "modes/PVPSettleMentBoard.h"

ENGINE_COMPONENT(QM01::PVPSettleMentInfoItem)

namespace QM01 {

namespace {

constexpr float kBadgeDelay = 0.2f;

// The id comes from the type, not from one row, so a kill by this tag is not limited to the row
// that asks for it.
engine::TweenId LikeTag() { return engine::TweenId::Of<PVPSettleMentInfoItem>(); }

}  // namespace

void PVPSettleMentInfoItem::OnCreate() {
  BG = FindWidget<engine::Image>("BG");
  PlayerLableImg = FindWidget<engine::Image>("PlayerLableImg");
  HeadFrameImg = FindWidget<engine::Image>("HeadFrameImg");
  HeadImg = FindWidget<engine::Image>("HeadFrameImg/HeadImg");
  PlayerFrameImg = FindWidget<engine::Image>("PlayerFrameImg");
  MVPImg = FindWidget<engine::Image>("MVPImg");
  NameText = FindWidget<engine::Text>("NameText");
  FragImg = FindWidget<engine::Image>("FragImg");
  KillSplitText = FindWidget<engine::Text>("KillSplitText");
  KillNumberText = FindWidget<engine::Text>("KillNumberText");
  KillHeadNumberText = FindWidget<engine::Text>("KillHeadNumberText");
  GiveLikeBtn = FindWidget<engine::Button>("GiveLikeBtn");
  GiveLikeLogoImg = FindWidget<engine::Image>("GiveLikeBtn/GiveLikeLogoImg");
  GiveLikeCntBg = FindWidget<engine::Image>("GiveLikeBtn/GiveLikeCntBg");
  GiveLikeCntText = FindWidget<engine::Text>("GiveLikeBtn/GiveLikeCntBg/GiveLikeCntText");
  // Looked up as a transform, since Liked animates its scale.
  GoodParticle = transform().Find("GiveLikeBtn/GoodParticle");
  if (GiveLikeBtn) GiveLikeBtn->onClick.AddListener([this] { OnGiveLikeBtn(); });
}

void PVPSettleMentInfoItem::Clear() {
  BG = {};
  PlayerLableImg = {};
  HeadFrameImg = {};
  HeadImg = {};
  PlayerFrameImg = {};
  MVPImg = {};
  NameText = {};
  FragImg = {};
  KillSplitText = {};
  KillNumberText = {};
  KillHeadNumberText = {};
  GiveLikeBtn = {};
  GiveLikeLogoImg = {};
  GiveLikeCntBg = {};
  GiveLikeCntText = {};
  GoodParticle = {};
}

void PVPSettleMentInfoItem::OnDisable() { engine::Tweens::Kill(LikeTag()); }

void PVPSettleMentInfoItem::SetImage(const engine::Ref<engine::Image>& image,
                                     const std::string& path) {
  if (!image) return;
  // When no sprite loads, the image keeps the one it has.
  if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(path)) image->sprite = sprite;
}

void PVPSettleMentInfoItem::SetShown(const engine::Component* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void PVPSettleMentInfoItem::InitUI(PVPSettleMentBoard& owner,
                                   std::shared_ptr<QM05::AIPVPSettleMentData> row) {
  panel = engine::Ref<PVPSettleMentBoard>(owner);
  data = std::move(row);
  // An empty row leaves the widgets as they were, and OnGiveLikeBtn then ignores taps.
  if (!data) return;
  if (NameText) NameText->SetText(data->Name);
  SetShown(PlayerFrameImg.get(), data->IsPlayer);
  SetShown(PlayerLableImg.get(), data->IsPlayer);
  SetImage(HeadImg, ResourceConstPath::GetPlayerHeadImgPath(data->HeadId));
  SetImage(FragImg, "Flag/" + data->FlagLocalPath);
  // The look before a like: logo visible, count and particle hidden. ShowLikeCount later swaps the
  // logo and the count.
  SetShown(GiveLikeLogoImg.get(), true);
  SetShown(GiveLikeCntBg.get(), false);
  SetShown(GoodParticle.get(), false);
  ShowColumns();
}

// Uses `data` without a check; InitUI calls it only after its own null test.
void PVPSettleMentInfoItem::ShowColumns() {
  if (KillNumberText) KillNumberText->SetText(std::to_string(data->KillNumber));
  // Despite the widget's name, the number shown is DieNumber.
  if (KillHeadNumberText) KillHeadNumberText->SetText(std::to_string(data->DieNumber));
  SetShown(MVPImg.get(), data->IsMvp);
}

void PVPSettleMentInfoItem::OnGiveLikeBtn() {
  // The player's own row cannot be liked, and a row takes one tap at most. A simulated like raises
  // the same count, so a tap after it does nothing either.
  if (!data || data->IsPlayer || data->GiveLikeCnt > 0) return;
  Liked();
  const engine::Ref<PVPSettleMentInfoItem> self(*this);
  auto later = engine::Tweens::NewSequence();
  later->SetId(LikeTag());
  later->AppendInterval(kBadgeDelay);
  later->AppendCallback([self] {
    if (self) self->ShowLikeCount();
  });
}

// Only appends steps, so the like starts when the caller's sequence gets there. Unlike a tap, it
// tests neither IsPlayer nor an earlier like, and it needs a row bound by InitUI, because Liked
// uses `data` unchecked.
void PVPSettleMentInfoItem::SimulationGiveLike(engine::TweenSequence& sequence) {
  const engine::Ref<PVPSettleMentInfoItem> self(*this);
  sequence.AppendCallback([self] {
    if (self) self->Liked();
  });
  sequence.AppendInterval(kBadgeDelay);
  sequence.AppendCallback([self] {
    if (self) self->ShowLikeCount();
  });
}

void PVPSettleMentInfoItem::Liked() {
  AudioControl::PlayRSSound("Good");
  // Raised at once rather than with the badge, so a second tap within the 0.2-second wait already
  // sees a count of 1 and is refused.
  ++data->GiveLikeCnt;
  if (!GoodParticle) return;
  GoodParticle->gameObject().SetActive(true);
  GoodParticle->SetLocalScale(engine::Vector3::one() * 0.4f);
  // Grows from 0.4 to 1.2 over the same 0.2 seconds the callers wait, so ShowLikeCount hides the
  // particle as the growth ends.
  engine::Tweens::Scale(*GoodParticle, 1.2f, kBadgeDelay)->SetId(LikeTag());
}

void PVPSettleMentInfoItem::ShowLikeCount() {
  SetShown(GiveLikeLogoImg.get(), false);
  SetShown(GiveLikeCntBg.get(), true);
  SetShown(GoodParticle.get(), false);
  if (GiveLikeCntText) GiveLikeCntText->SetText(std::to_string(data ? data->GiveLikeCnt : 0));
}

}  // namespace QM01
