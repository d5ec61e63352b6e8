#include "ReviveAnswer.h"

#include <memory>
#include <utility>

#include "engine/core/EngineError.h"
#include "engine/ui/PanelData.h"
#include "framework/ViewInteractionDispacher.h"

std::optional<ReviveAnswer::Choice> ReviveAnswer::ParseChoice(std::string_view text) {
  if (text == "take") return Choice::Take;
  if (text == "refuse") return Choice::Refuse;
  return std::nullopt;
}

void ReviveAnswer::Listen(Choice choice) {
  choice_ = choice;
  if (listening_) return;
  listening_ = true;
  HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
      kOpenResurrectionGamePanel, Listener());
}

void ReviveAnswer::OnDestroy() {
  if (!listening_) return;
  HxFramework::MVC::ViewInteractionDispacher::Instance().RemoveEventListener(
      kOpenResurrectionGamePanel, Listener());
}

HxFramework::Handler ReviveAnswer::Listener() {
  return HxFramework::Handler::Of(this, &ReviveAnswer::OnOffer);
}

void ReviveAnswer::OnOffer(const engine::Payload& payload) {
  const auto data = std::dynamic_pointer_cast<OfferData>(
      engine::PayloadCast<std::shared_ptr<engine::PanelData>>(payload));
  if (!data) throw engine::EngineError("the revive offer came without its open data");
  ++offers_;
  pending_ = data->OnPanelHideCallBack;
}

void ReviveAnswer::Update() {
  if (!pending_) return;
  // Taken from the member first: the answer may end the match and open another offer.
  const PanelHideCallBack<bool> answer = std::exchange(pending_, nullptr);
  const bool takes = choice_ == Choice::Take && taken_ == 0;
  if (takes) ++taken_;
  answer(takes);
}
