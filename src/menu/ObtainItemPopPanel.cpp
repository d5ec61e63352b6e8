/*
 * Shows one reward through a chain of tweens. OnOpen copies the reward into page data shared with
 * the mediator, which adds the weapon's fragment figures; it then resets the widgets, sends the
 * command that grants the reward and starts the animation. ShowSequence plays the box and hands
 * over to the plain or the fragment animation, which enables the confirm button when it is done.
 * The sequences and the free-standing tweens carry one common id, so hiding or closing stops them
 * together.
 */
#include "menu/ObtainItemPopPanel.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/ObtainItemPopPanelMediator.h"
#include "menu/PopupWidgets.h"
#include "menu/RewardItemFragment.h"
#include "menu/RewardItemNormal.h"

ENGINE_COMPONENT(QM01::ObtainItemPopPanel)

namespace QM01 {
namespace {

constexpr std::string_view kConfirm = "ConfirmBtn";
constexpr std::string_view kBox = "BoxRoot/BoxImg";

// Built on first use. The id belongs to the class and not to one instance, so a kill by it reaches
// the tweens of any instance.
const engine::TweenId& PanelId() {
  static const engine::TweenId id(ObtainItemPopPanel::kTweenId);
  return id;
}

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
  if (image) image->color = WithAlpha(image->color, alpha);
}
void SetAlpha(const engine::Ref<engine::Text>& text, float alpha) {
  if (text) text->color = WithAlpha(text->color, alpha);
}

// A joined tween starts together with the last appended one, so callers append the widget's scale
// first and the fades run beside it. A missing graphic is skipped.
template <class G>
void JoinFadeIn(engine::TweenSequence& sequence, const engine::Ref<G>& graphic) {
  if (graphic)
    sequence.Join(engine::Tweens::Fade(*graphic, 1.0f, 0.2f)->SetEase(engine::Ease::Linear));
}

}  // namespace

void ObtainItemPopPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  PageData = std::make_shared<ObtainItemPopPageData>();
  PopupWidgets::Bind(*this, kConfirm, [this] { OnComfirmBtnClick(); });
  // Panel and mediator hold the same page data object, so what the mediator writes is seen here at
  // once. OnOpen therefore changes that object in place; replacing it would leave the mediator
  // writing to the old one.
  mediator =
      std::make_shared<ObtainItemPopPanelMediator>(engine::Ref<engine::Component>(*this), PageData);
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
  // The layout's bar colours are kept here because SetUpItem rebuilds the bar from them at alpha 0
  // on each fragment opening.
  if (const auto fragment = PopupWidgets::Find<RewardItemFragment>(*this, "BGImg/RewardFragment")) {
    fragment->Resolve();
    if (fragment->ProgressBg) RewardFragmentProgressBgColor = fragment->ProgressBg->color;
    if (fragment->ProgressImg) RewardFragmentProgressImgColor = fragment->ProgressImg->color;
  }
}

// Both SetUpItem and the end of ShowSequence ask this, so the widget that was prepared is also the
// one that is animated. Fragments without weapon data count as a plain item.
bool ObtainItemPopPanel::ShowsFragments() const {
  return PageData->RewardItem.PropType == PropEnum::Fragments && PageData->RewardWeaponData;
}

void ObtainItemPopPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // The cast gives null for missing data and for data of another type; the panel then closes
  // before anything is granted.
  const auto data = std::dynamic_pointer_cast<OpenData>(uiData);
  if (!data) {
    engine::Log::Error("ObtainItemPopPanel: opened without its reward");
    Close();
    return;
  }
  PageData->RewardItem = data->Data;
  PageData->RewardWeaponData.reset();
  if (PageData->RewardItem.PropType == PropEnum::Fragments) {
    // Has to run before the grant is sent below, because it records the fragments held and the
    // lock state from before the reward, and FragmentsAnimation adds the reward's count itself.
    // With 3 held and 5 granted the total is 8; figures read after the grant was applied would
    // make it 13.
    mediator->CreateRewardWeaponFragmentData(PageData->RewardItem);
    // Still granted below, shown as a plain item: its bar would have nothing to fill towards.
    if (!PageData->RewardWeaponData)
      engine::Log::Error("ObtainItemPopPanel: fragments \"" + PageData->RewardItem.DisplayName +
                         "\" name no weapon; shown without their progress");
  }
  SetUpCommon();
  SetUpItem();
  // Confirm stays off while the opening plays, and the item animations turn it on when they are
  // done.
  PopupWidgets::SetInteractable(*this, kConfirm, false);
  PopupWidgets::Send(CmdEnum::ObtainRewardItemCmd, PageData->RewardItem);
  ShowSequence();
}

// Puts the shared nodes at the starting values ShowSequence animates from: dimmer and box
// transparent, window and confirm button at scale zero. Both item widgets are switched off until
// the chosen animation activates its own.
void ObtainItemPopPanel::SetUpCommon() {
  if (const auto dimmer = PopupWidgets::Find<engine::Image>(*this, "PanelImg"))
    dimmer->color = {0.0f, 0.0f, 0.0f, 0.0f};
  PopupWidgets::SetActive(*this, "BoxRoot", true);
  if (const auto box = PopupWidgets::Find<engine::Image>(*this, kBox)) {
    box->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // ShowSequence leaves the box at scale 3, so without this reset another opening would start
    // from there.
    box->transform().SetLocalScale(engine::Vector3::one());
  }
  for (const std::string_view scaled : {std::string_view("BGImg"), kConfirm}) {
    if (const auto node = PopupWidgets::Node(*this, scaled))
      node->SetLocalScale(engine::Vector3::zero());
  }
  PopupWidgets::SetActive(*this, "BGImg/RewardItem", false);
  PopupWidgets::SetActive(*this, "BGImg/RewardFragment", false);
}

// Fills in the picture and count of the widget that will be shown, and leaves it transparent at
// three times its size. Its animation later shrinks it to 1 while fading it in.
void ObtainItemPopPanel::SetUpItem() {
  const RewardItemCarrier& item = PageData->RewardItem;
  const std::string count = "X" + std::to_string(item.RewardCnt);
  if (ShowsFragments()) {
    const auto widget = PopupWidgets::Find<RewardItemFragment>(*this, "BGImg/RewardFragment");
    if (!widget) return;
    widget->Resolve();
    for (const auto& image : {widget->CoinLightImg, widget->ItemImg, widget->FragmentImg})
      SetAlpha(image, 0.0f);
    SetAlpha(widget->RewardCntText, 0.0f);
    if (widget->RewardCntText) widget->RewardCntText->SetText(count);
    if (widget->ItemImg) widget->ItemImg->SetSprite(item.SpritePath);
    if (widget->ProgressBg)
      widget->ProgressBg->color = WithAlpha(RewardFragmentProgressBgColor, 0.0f);
    if (widget->ProgressImg) {
      widget->ProgressImg->color = WithAlpha(RewardFragmentProgressImgColor, 0.0f);
      // The bar starts empty so that the fill tween in FragmentsAnimation has its whole way to
      // run.
      widget->ProgressImg->SetFillAmount(0.0f);
    }
    widget->transform().SetLocalScale(engine::Vector3::one() * 3.0f);
    return;
  }
  const auto widget = PopupWidgets::Find<RewardItemNormal>(*this, "BGImg/RewardItem");
  if (!widget) return;
  widget->Resolve();
  for (const auto& image : {widget->ItemBgImg, widget->CoinLightImg, widget->ItemImg})
    SetAlpha(image, 0.0f);
  SetAlpha(widget->RewardCntText, 0.0f);
  if (widget->RewardCntText) widget->RewardCntText->SetText(count);
  if (widget->ItemImg) widget->ItemImg->SetSprite(item.SpritePath);
  widget->transform().SetLocalScale(engine::Vector3::one() * 3.0f);
}

// Append waits for what precedes it and Join runs beside the last appended tween. The dimmer comes
// first, then window and confirm button grow together, then the box appears, shakes, and swells
// while fading out. Nodes that are absent just drop their step.
void ObtainItemPopPanel::ShowSequence() {
  const auto sequence = engine::Tweens::NewSequence();
  if (const auto dimmer = PopupWidgets::Find<engine::Image>(*this, "PanelImg"))
    sequence->Append(engine::Tweens::Fade(*dimmer, 0.8f, 0.15f)->SetEase(engine::Ease::Linear));
  if (const auto body = PopupWidgets::Node(*this, "BGImg"))
    sequence->Append(engine::Tweens::Scale(*body, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  if (const auto confirm = PopupWidgets::Node(*this, kConfirm))
    sequence->Join(engine::Tweens::Scale(*confirm, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  if (const auto box = PopupWidgets::Find<engine::Image>(*this, kBox)) {
    sequence->Append(engine::Tweens::Fade(*box, 1.0f, 0.1f));
    sequence->Append(
        engine::Tweens::PunchScale(box->transform(), engine::Vector3::one() * 0.3f, 0.5f, 4, 1.0f));
    sequence->Append(
        engine::Tweens::Scale(box->transform(), 3.0f, 0.3f)->SetEase(engine::Ease::Linear));
    sequence->Join(engine::Tweens::Fade(*box, 0.0f, 0.3f)->SetEase(engine::Ease::Linear));
  }
  // The item is revealed once the box has faded, and the page data is consulted at that moment, so
  // it must still describe this reward.
  sequence->SetId(PanelId()).OnComplete([this] {
    if (ShowsFragments()) {
      FragmentsAnimation();
    } else {
      PlainItemAnimation();
    }
  });
}

void ObtainItemPopPanel::PlainItemAnimation() {
  const auto widget = PopupWidgets::Find<RewardItemNormal>(*this, "BGImg/RewardItem");
  if (!widget) return;
  // Activated only now, still transparent and at scale 3 from SetUpItem, so nothing flashes up
  // before the tweens take over.
  widget->gameObject().SetActive(true);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->Append(
      engine::Tweens::Scale(widget->transform(), 1.0f, 0.2f)->SetEase(engine::Ease::Linear));
  JoinFadeIn(*sequence, widget->ItemBgImg);
  JoinFadeIn(*sequence, widget->CoinLightImg);
  JoinFadeIn(*sequence, widget->ItemImg);
  JoinFadeIn(*sequence, widget->RewardCntText);
  const engine::Ref<RewardItemNormal> shown(widget);
  sequence->SetId(PanelId()).OnComplete([this, shown] {
    if (!shown) return;
    TurnLight(shown->CoinLightImg);
    PopupWidgets::SetInteractable(*this, kConfirm, true);
    // The pulse is a separate sequence because it loops without end; only a kill by the panel's id
    // stops it.
    const auto pulse = engine::Tweens::NewSequence();
    pulse->Append(engine::Tweens::PunchScale(shown->transform(), engine::Vector3::one() * 0.1f,
                                             0.8f, 4, 1.0f));
    pulse->SetLoops(-1, engine::LoopType::Restart).SetDelay(0.3f).SetId(PanelId());
  });
}

void ObtainItemPopPanel::FragmentsAnimation() {
  const auto widget = PopupWidgets::Find<RewardItemFragment>(*this, "BGImg/RewardFragment");
  if (!widget || !PageData->RewardWeaponData) return;
  widget->gameObject().SetActive(true);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->Append(
      engine::Tweens::Scale(widget->transform(), 1.0f, 0.2f)->SetEase(engine::Ease::Linear));
  for (const auto& image : {widget->CoinLightImg, widget->ItemImg, widget->ProgressBg,
                            widget->ProgressImg, widget->FragmentImg})
    JoinFadeIn(*sequence, image);
  JoinFadeIn(*sequence, widget->RewardCntText);
  // The weapon figures are copied and captured by value, so the later callbacks still use those
  // from before the grant.
  const RewardFragmentWeaponData weapon = *PageData->RewardWeaponData;
  const int total = weapon.PreFragmentCnt + PageData->RewardItem.RewardCnt;
  // With 3 fragments held, 5 granted and 20 needed, the total is 8 and the bar fills to 0.4. The
  // casts matter, as integer division would give 0. A weapon that needs no fragments shows a full
  // bar instead of dividing by zero.
  const float fill = weapon.UnlockFragmentCnt > 0
                         ? static_cast<float>(total) / static_cast<float>(weapon.UnlockFragmentCnt)
                         : 1.0f;
  const engine::Ref<RewardItemFragment> shown(widget);
  sequence->SetId(PanelId()).OnComplete([this, shown, fill, total, weapon] {
    if (!shown) return;
    TurnLight(shown->CoinLightImg);
    // Runs when the bar has filled, or at once when there is no progress image, so confirm is
    // enabled either way.
    const auto done = [this, total, weapon] {
      PopupWidgets::SetInteractable(*this, kConfirm, true);
      // Asks for the weapon pop-up just when this grant completes the weapon. With 20 needed, 15
      // held and 5 granted, a locked weapon qualifies; one that was already unlocked does not,
      // however many fragments it gains.
      if (weapon.LockedBeforeGrant && total >= weapon.UnlockFragmentCnt)
        PopupWidgets::Request(kOpenGetWeaponPopPanel, OpenData::Create(PageData->RewardItem));
    };
    if (!shown->ProgressImg) {
      done();
      return;
    }
    engine::Tweens::Fill(*shown->ProgressImg, fill, 0.3f)
        ->SetEase(engine::Ease::Linear)
        .SetId(PanelId())
        .OnComplete(done);
  });
}

// One turn backwards every 8 s, without end.
void ObtainItemPopPanel::TurnLight(const engine::Ref<engine::Image>& light) {
  if (!light) return;
  engine::Tweens::LocalRotate(light->transform(), {0.0f, 0.0f, -360.0f}, 8.0f,
                              engine::RotateMode::FastBeyond360)
      ->SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetId(PanelId());
}

void ObtainItemPopPanel::OnComfirmBtnClick() { Hide(); }

// The light's turn and the pulse never end by themselves, and the completion callbacks use this
// panel, so they are stopped as it goes out of view.
void ObtainItemPopPanel::OnHide() { engine::Tweens::Kill(PanelId()); }

void ObtainItemPopPanel::OnClose() {
  engine::Tweens::Kill(PanelId());
  // The mediator is created in OnInit, so it is null if the panel closes without having been
  // initialised.
  if (!mediator) return;
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(ObtainItemPopPanelMediator::NAME));
}

void ObtainItemPopPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
}

}  // namespace QM01
