/*
 * Drives a pop-up message with one tween sequence at a time. Showing it builds a grow, wait and
 * shrink sequence that ends in Hide, and the close button replaces that with a shrink of its own.
 * Both sequences carry the same class-wide id, so a single kill stops whichever is running.
 */
#include "menu/PromptPopPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "menu/PopupWidgets.h"

ENGINE_COMPONENT(QM01::PromptPopPanel)

namespace QM01 {
namespace {

const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<PromptPopPanel>();
  return id;
}

engine::TweenPtr Shrink(engine::Transform& window) {
  engine::TweenPtr tween = engine::Tweens::Scale(window, 0.5f, 0.3f);
  tween->SetEase(engine::Ease::InBack);
  return tween;
}

}  // namespace

void PromptPopPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  PopupWidgets::Bind(*this, "ContentBg/CloseBtn", [this] { OnCloseBtnClick(); });
}

void PromptPopPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Data of another type, or none, fails the cast and leaves the text as it was.
  if (const auto message = std::dynamic_pointer_cast<OpenData>(uiData))
    PopupWidgets::SetText(*this, "ContentBg/PromptDescText", message->Data);
}

// On real time, so a prompt over a stopped game still comes and goes.
void PromptPopPanel::OnShow() {
  // Otherwise the Hide of an earlier sequence could take the new message away.
  KillTweens();
  const auto window = PopupWidgets::Node(*this, "ContentBg");
  if (!window) return;
  // The last shrink left the window at half size, so it is put back to nothing before it grows.
  window->SetLocalScale(engine::Vector3::zero());
  engine::TweenPtr grow = engine::Tweens::Scale(*window, 1.0f, 0.4f);
  grow->SetEase(engine::Ease::OutBack);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->Append(grow).AppendInterval(kStaySeconds).Append(Shrink(*window));
  sequence->SetId(PanelId()).SetUpdate(engine::TweenTime::Real).OnComplete([this] { Hide(); });
}

// No click sound: the prompt is a notice, not a choice.
void PromptPopPanel::OnCloseBtnClick() {
  // The show sequence has to go first, or its own shrink and Hide would still come due.
  KillTweens();
  const auto window = PopupWidgets::Node(*this, "ContentBg");
  if (!window) return;
  const auto sequence = engine::Tweens::NewSequence();
  sequence->Append(Shrink(*window));
  sequence->SetId(PanelId()).SetUpdate(engine::TweenTime::Real).OnComplete([this] { Hide(); });
}

void PromptPopPanel::OnHide() { KillTweens(); }

void PromptPopPanel::KillTweens() { engine::Tweens::Kill(PanelId()); }

void PromptPopPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
}

}  // namespace QM01
