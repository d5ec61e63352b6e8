/*
 * Draws one daily box from a record it does not own and wobbles it while it can be opened. OnInit
 * stores the record and the page, and ReflashUI has to be called again after each change to the
 * record. A tap changes nothing here: it is passed to the page's mediator.
 */
#include "menu/LotteryGiftBox.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "menu/LotteryGiftBoxData.h"
#include "menu/LotteryPanel.h"
#include "menu/LotteryPanelMediator.h"

ENGINE_COMPONENT(QM01::LotteryGiftBox)

namespace QM01 {

void LotteryGiftBox::OnCreate() {
  BoxOpenImg = FindWidget<engine::Image>("BoxOpenImg");
  BoxCloseImg = FindWidget<engine::Image>("BoxCloseImg");
  LotteryCnt = FindWidget<engine::Text>("LotteryCnt");
  Button = gameObject().GetComponent<engine::Button>();
  if (Button) Button->onClick.AddListener([this] { OnGiftBoxOnClick(); });
  isPlayingPromptAni = false;
}

void LotteryGiftBox::Clear() {
  BoxOpenImg = {};
  BoxCloseImg = {};
  LotteryCnt = {};
  Button = {};
}

// The instance id keeps the boxes apart, so stopping one wobble leaves the others running.
std::string LotteryGiftBox::PromptAniId() const {
  return "QM01::LotteryGiftBox" + std::to_string(GetInstanceID());
}

void LotteryGiftBox::OnInit(LotteryGiftBoxData& data, ::QM01::LotteryPanel& panel) {
  lotteryGiftBoxData = &data;
  LotteryPanel = engine::Ref<::QM01::LotteryPanel>(panel);
  if (LotteryCnt) LotteryCnt->SetText(std::to_string(data.EnableOpenLotteryCnt));
  ReflashUI();
}

void LotteryGiftBox::ReflashUI() {
  if (!lotteryGiftBoxData) return;
  const bool open = lotteryGiftBoxData->IsOpen;
  if (BoxOpenImg) BoxOpenImg->gameObject().SetActive(open);
  if (BoxCloseImg) BoxCloseImg->gameObject().SetActive(!open);
  if (!lotteryGiftBoxData->EnableOpen || open) {
    if (isPlayingPromptAni) StopPromptAni();
    return;
  }
  // Redraws come often, and without the flag each would stack another endless wobble on the same
  // picture. One round lasts 1.3 seconds, 0.8 of punch and 0.5 of rest.
  if (isPlayingPromptAni || !BoxCloseImg) return;
  const auto wobble = engine::Tweens::NewSequence();
  wobble->SetId(PromptAniId());
  wobble->Append(
      engine::Tweens::PunchRotation(BoxCloseImg->transform(), {0.0f, 0.0f, -20.0f}, 0.8f, 8, 0.5f)
          ->SetEase(engine::Ease::OutCubic)
          .ptr());
  wobble->AppendInterval(0.5f);
  wobble->SetLoops(-1);
  isPlayingPromptAni = true;
}

void LotteryGiftBox::StopPromptAni() {
  // A punch killed midway would leave the box tilted, so its rotation is set back to zero.
  if (BoxCloseImg) BoxCloseImg->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  engine::Tweens::Kill(PromptAniId());
  isPlayingPromptAni = false;
}

void LotteryGiftBox::OnDisable() { StopPromptAni(); }

void LotteryGiftBox::OnGiftBoxOnClick() {
  if (!lotteryGiftBoxData || lotteryGiftBoxData->IsOpen || !lotteryGiftBoxData->EnableOpen) return;
  AudioControl::PlayRSSound("btn");
  if (LotteryPanel && LotteryPanel->lotteryPanelMediator)
    LotteryPanel->lotteryPanelMediator->OpenGiftBoxByGiftBoxEnum(lotteryGiftBoxData->GiftBoxEnum);
}

}  // namespace QM01
