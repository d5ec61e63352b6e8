/*
 * Fills pictures from the carriers handed over at opening, then reveals them one after another,
 * followed by the confirm button. OnInit records the button's resting place and seeds the pool
 * with the template widget, OnOpen assigns carriers to pooled widgets and clones more when the
 * pool runs out, and OnShow animates the widgets OnOpen listed. The calls depend on that order.
 */
#include "menu/GiftBoxPreviewShowPanel.h"

#include "data/UIUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Tweens.h"
#include "menu/PopupWidgets.h"

ENGINE_COMPONENT(QM01::GiftBoxPreviewShowPanel)

namespace QM01 {
namespace {

constexpr std::string_view kConfirm = "BgImg/ConfirmBtn";
constexpr std::string_view kTemplate = "BgImg/Items/PreviewRewardItem";

}  // namespace

void GiftBoxPreviewShowPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // Recorded before OnShow first moves the button off screen, because this is where its tween has
  // to end on every showing.
  if (const auto confirm = PopupWidgets::Node(*this, kConfirm))
    confirmPosition_ = confirm->position();
  PopupWidgets::Bind(*this, kConfirm, [this] { OnConfirmBtnClick(); });
  if (const auto first = PopupWidgets::Find<GiftBoxPreviewRewardItem>(*this, kTemplate))
    RewardItemUIPoolList.push_back(first);
}

void GiftBoxPreviewShowPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  openData_ = std::dynamic_pointer_cast<OpenData>(uiData);
  // Starting again at -1 makes the next NextWidget call return slot 0, so a reopening reuses the
  // pool from its start.
  MaxRewardItemIndex = -1;
  RewardUIElement.clear();
  // Widgets this preview does not use stay hidden.
  for (const auto& widget : RewardItemUIPoolList) {
    if (widget) widget->gameObject().SetActive(false);
  }
  if (!openData_) return;
  for (const RewardItemCarrier& carrier : openData_->Data) {
    const engine::Ref<GiftBoxPreviewRewardItem> widget = NextWidget();
    if (!widget) return;
    widget->SetUp(carrier);
    RewardUIElement.push_back(widget);
  }
}

engine::Ref<GiftBoxPreviewRewardItem> GiftBoxPreviewShowPanel::NextWidget() {
  // With 3 widgets pooled, the first three calls return slots 0, 1 and 2, and the fourth clones
  // the template into slot 3.
  const auto next = static_cast<std::size_t>(++MaxRewardItemIndex);
  if (next < RewardItemUIPoolList.size()) return RewardItemUIPoolList[next];
  const auto original = PopupWidgets::Find<GiftBoxPreviewRewardItem>(*this, kTemplate);
  if (!original) return {};
  const auto made = engine::Instantiate(engine::Ref<engine::SceneObject>(original->gameObject()),
                                        original->transform().parent());
  const auto widget = made->GetComponent<GiftBoxPreviewRewardItem>();
  RewardItemUIPoolList.push_back(widget);
  return widget;
}

void GiftBoxPreviewShowPanel::OnShow() {
  // A sequence left from an earlier showing would otherwise keep driving the same scales and
  // button position.
  engine::Tweens::Kill(engine::TweenId(kTweenId));
  const auto confirm = PopupWidgets::Node(*this, kConfirm);
  // The button comes up from just below the screen's bottom edge.
  if (confirm) {
    confirm->SetPosition(
        UIUtil::SetOutOfScreen(*confirm, UIUtil::Direction::Down, transform().lossyScale().y));
  }
  const auto sequence = engine::Tweens::NewSequence();
  // Appended steps run in turn: with three pictures the last is full size at 0.2 + 3 x 0.15 = 0.65
  // seconds, and the button is in place at 0.8.
  sequence->AppendInterval(0.2f);
  for (const auto& widget : RewardUIElement) {
    if (widget && widget->Content)
      sequence->Append(
          engine::Tweens::Scale(*widget->Content, 1.0f, 0.15f)->SetEase(engine::Ease::Linear));
  }
  if (confirm)
    sequence->Append(
        engine::Tweens::Move(*confirm, confirmPosition_, 0.15f)->SetEase(engine::Ease::Linear));
  sequence->SetId(engine::TweenId(kTweenId));
}

void GiftBoxPreviewShowPanel::OnConfirmBtnClick() {
  PopupWidgets::PlayButtonSound();
  Hide();
}

// Hiding in the middle of the reveal stops it, so no tween goes on moving the hidden widgets.
void GiftBoxPreviewShowPanel::OnHide() { engine::Tweens::Kill(engine::TweenId(kTweenId)); }

void GiftBoxPreviewShowPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
  openData_.reset();
  RewardItemUIPoolList.clear();
  RewardUIElement.clear();
}

}  // namespace QM01
