/*
 * Draws one star box as open or closed and passes a tap on it to the panel. Init stores borrowed
 * pointers to the data and the panel, then leaves all drawing to Refresh, so a new star total
 * needs only another Refresh. The looping punch is found by its tag instead of a kept handle.
 */
#include "modes/PVEGiftBox.h"

#include "engine/core/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "modes/PVEGiftBoxData.h"
#include "modes/PVEPanel.h"

ENGINE_COMPONENT(QM01::PVEGiftBox)

namespace QM01 {

void PVEGiftBox::OnCreate() {
  Button = gameObject().GetComponent<engine::Button>();
  BoxOpenImg = transform().Find("BoxOpenImg");
  BoxCloseImg = transform().Find("BoxCloseImg");
  OpenStarNumText = FindWidget<engine::Text>("OpenStarNumText");
  if (Button) Button->onClick.AddListener([this] { OnClick(); });
}

// The punch loops without end, so it has to be stopped before its image goes away.
void PVEGiftBox::OnRelease() { engine::Tweens::Kill(PunchTag()); }

void PVEGiftBox::Clear() {
  boxData = nullptr;
  pvpPanel = {};
  Button = {};
  BoxOpenImg = BoxCloseImg = {};
  OpenStarNumText = {};
}

engine::TweenId PVEGiftBox::PunchTag() const {
  // The instance id keeps the boxes apart, so stopping one punch leaves the others running.
  return engine::TweenId(ComponentName() + "CloseImgPunch" + std::to_string(GetInstanceID()));
}

void PVEGiftBox::Init(PVEPanel& panel, const PVEGiftBoxData& box, int totalStarCnt) {
  boxData = &box;
  pvpPanel = engine::Ref<PVEPanel>(panel);
  Refresh(totalStarCnt);
}

void PVEGiftBox::Refresh(int totalStarCnt) {
  if (!boxData) return;
  const PVEGiftBoxData& box = *boxData;
  if (BoxOpenImg) BoxOpenImg->gameObject().SetActive(box.IsOpened);
  if (BoxCloseImg) BoxCloseImg->gameObject().SetActive(!box.IsOpened);
  // Meeting the threshold exactly is enough: 30 stars open a box that needs 30.
  const bool reached = totalStarCnt >= box.OpenStarCnt;
  if (Button) Button->interactable = !box.IsOpened && reached;
  if (OpenStarNumText) OpenStarNumText->SetText(std::to_string(box.OpenStarCnt));
  // Stopped before the early returns, so an opened box falls still and repeated calls do not stack
  // loops.
  engine::Tweens::Kill(PunchTag());
  if (!BoxCloseImg) return;
  if (box.IsOpened || !reached) {
    // The kill may land in mid-punch, so the resting size is put back.
    BoxCloseImg->SetLocalScale(engine::Vector3::one());
    return;
  }
  // A box ready to open keeps calling for a tap.
  auto punch = engine::Tweens::NewSequence();
  punch->SetId(PunchTag());
  punch->Append(
      engine::Tweens::PunchScale(*BoxCloseImg, engine::Vector3::one() * 0.2f, 0.8f, 6, 1.0f)
          ->SetEase(engine::Ease::InCubic)
          .SetId(PunchTag()));
  punch->AppendInterval(0.5f);
  punch->SetLoops(-1, engine::LoopType::Restart);
}

void PVEGiftBox::OnClick() {
  AudioControl::PlayRSSound("btn");
  if (boxData && pvpPanel) pvpPanel->OnGiftBoxBtnClick(*boxData);
}

}  // namespace QM01
