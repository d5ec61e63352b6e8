/*
 * Plays the opening of a gift box, shows what it held and has the items granted. OnOpen picks one
 * of two paths by the number of items: several get a 3D box and a set of cells, one gets a single
 * item view. On either path the layout step fills the widgets first, and the build step then
 * strings tweens into one sequence that ends by enabling the confirm button. Fragments can add a
 * progress display, and a completed weapon its own reveal. PageData is shared with the mediator,
 * and the opener is called back from OnHide, or from OnOpen when the box is refused.
 */
#include "menu/GiftBoxObtainItemsPanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/AudioControl.h"
#include "menu/GiftBoxObtainItemsPanelMediator.h"
#include "menu/GiftBoxRewardFragments.h"
#include "menu/GiftBoxRewardSingleItem.h"
#include "menu/GiftBoxRewardWeaponItem.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"

ENGINE_COMPONENT(QM01::GiftBoxObtainItemsPanel)

namespace QM01 {
namespace {

constexpr std::string_view kCamera = "UI3DCamera";
constexpr std::string_view kMulti = "RewardMultyItemRoot";
constexpr std::string_view kItemTemplate = "RewardMultyItemRoot/List/RewardItem";
constexpr std::string_view kSingleRoot = "RewardSingleItemRoot";
constexpr std::string_view kSingle = "RewardSingleItemRoot/RewardSingleItem";
constexpr std::string_view kFragments = "RewardFragmentsRoot/RewardFragments";
constexpr std::string_view kWeapon = "RewardWeaponRoot/RewardWeaponItem";
constexpr std::string_view kBackdrop = "GetPropsBG";
constexpr std::string_view kConfirm = "ConfirmBtn";
// Used as a bit position: the rig's camera draws just this layer, by the mask 1 << 22.
constexpr int kInterfaceModelLayer = 22;
constexpr float kRigDistance = 5.0f;

const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<GiftBoxObtainItemsPanel>();
  return id;
}

void Show(const engine::Ref<engine::Transform>& node, bool on) {
  if (node) node->gameObject().SetActive(on);
}

engine::TweenPtr ScaleTo(engine::Transform& target, float to, float seconds) {
  engine::TweenPtr tween = engine::Tweens::Scale(target, to, seconds);
  tween->SetEase(engine::Ease::Linear);
  return tween;
}

// Along the screen's horizontal only, to the world x given.
engine::TweenPtr MoveX(engine::Transform& target, float x, float seconds) {
  // A tween can outlive its target, so reader and writer hold a reference and test it. The writer
  // fetches the whole position on each step and replaces x, which leaves changes made elsewhere to
  // y and z intact.
  const engine::Ref<engine::Transform> moved(target);
  engine::TweenPtr tween =
      engine::Tweens::To<float>([moved] { return moved ? moved->position().x : 0.0f; },
                                [moved](const float& value) {
                                  if (!moved) return;
                                  engine::Vector3 at = moved->position();
                                  at.x = value;
                                  moved->SetPosition(at);
                                },
                                x, seconds);
  tween->SetTarget(target);
  return tween;
}

}  // namespace

void GiftBoxObtainItemsPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // Made before the mediator, which gets the same object; what either writes there the other sees.
  PageData = std::make_shared<GiftBoxObtainItemsPageData>();
  mediator = std::make_shared<GiftBoxObtainItemsPanelMediator>(
      engine::Ref<engine::Component>(*this), PageData);
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
  PopupWidgets::Bind(*this, kConfirm, [this] { OnConfirmBtnClick(); });
  PopupWidgets::SetText(*this, "TxtCongratulations",
                        Language::GetLanguage(LanguageKey::Congratulations) + "!");
  PopupWidgets::SetText(*this, "ConfirmBtn/TxtOk", Language::GetLanguage(LanguageKey::OK));
  // The cell in the layout is both the widget for the first item and the original that
  // NextItemWidget copies, so it takes place 0 in the list.
  if (const auto first = PopupWidgets::Find<GiftBoxRewardItem>(*this, kItemTemplate))
    RewardItemList.push_back(first);
  MakeBoxes();
}

// The three boxes stand before the pop-up's own camera, which draws only the interface models
// into the picture the pop-up shows.
void GiftBoxObtainItemsPanel::MakeBoxes() {
  const auto view = PopupWidgets::Find<engine::RawImage>(*this, kCamera);
  if (!view) return;
  const auto rig = engine::SceneObject::Create("BoxRig");
  rig->transform().SetParent(engine::Ref<engine::Transform>(view->transform()), false);
  rig->transform().SetLocalPosition({0.0f, 0.0f, -1000.0f});
  const auto camera = rig->AddComponent<engine::Camera>();
  camera->cullingMask = 1 << kInterfaceModelLayer;
  camera->fieldOfView = 30.0f;
  // The camera renders into a 512 by 512 texture which the raw image then displays, so the 3D box
  // appears as part of the flat pop-up.
  camera->targetTexture = std::make_shared<engine::RenderTexture>(512, 512);
  view->texture = camera->targetTexture;
  for (const std::string_view path :
       {"GiftBox3D/GoldBox", "GiftBox3D/SilverBox", "GiftBox3D/IronBox", "GiftBox3D/GoldBoxEffect",
        "GiftBox3D/SilverBoxEffect", "GiftBox3D/IronBoxEffect"}) {
    const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(std::string(path));
    // A template that fails to load is skipped; AppendBoxOpening then finds no such box and the
    // opening runs without it.
    if (!made) continue;
    const auto box = engine::Instantiate(*made, engine::Ref<engine::Transform>(rig->transform()));
    // The name is what follows the slash, GoldBox for GiftBox3D/GoldBox, because AppendBoxOpening
    // finds the box under BoxRig by the enum's name, and its effect by that name plus Effect.
    box->name = std::string(path.substr(path.find('/') + 1));
    box->transform().SetLocalPosition({0.0f, -0.4f, kRigDistance});
    box->transform().SetLocalEulerAngles({15.0f, 35.0f, 0.0f});
    box->SetActive(false);
  }
}

void GiftBoxObtainItemsPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  openData_ = std::dynamic_pointer_cast<OpenData>(uiData);
  // Nothing to hand over: refused here, so the confirm button is never left waiting.
  if (!openData_ || openData_->Data.ItemList.empty()) {
    engine::Log::Error("GiftBoxObtainItemsPanel: a box with no item to show was refused");
    // The opener still hears that the box is gone, or it waits for it for ever.
    const std::shared_ptr<OpenData> refused = std::exchange(openData_, nullptr);
    // openData_ is already empty here, so OnHide finds no callback to run and the opener hears of
    // the refusal once.
    Close();
    if (refused && refused->OnPanelHideCallBack) refused->OnPanelHideCallBack();
    return;
  }
  confirmed_ = false;
  showsFragments_ = false;
  // Back to -1 so that the cells are handed out again from the first. The carrier below must be
  // set before the sequence is built, since AppendBoxOpening takes the kind of box from it.
  PageData->MaxRewardItemIndex = -1;
  PageData->RewardCarrier = openData_->Data;
  const std::vector<RewardItemCarrier>& items = openData_->Data.ItemList;
  if (items.size() > 1) {
    PopupWidgets::SetActive(*this, kCamera, true);
    LayoutMultiItems(items);
    BuildMultiItemSequence();
  } else {
    PopupWidgets::SetActive(*this, kCamera, false);
    LayoutSingleItem(items.front());
    BuildSingleItemSequence();
  }
  if (const auto confirm = PopupWidgets::Node(*this, kConfirm))
    confirm->SetLocalScale(engine::Vector3::zero());
  // Granted after the layout, so the progress shows the counts from before this box.
  PopupWidgets::Send(CmdEnum::ObtainRewardItemListCmd, items);
}

void GiftBoxObtainItemsPanel::LayoutMultiItems(const std::vector<RewardItemCarrier>& items) {
  PopupWidgets::SetActive(*this, kMulti, true);
  PopupWidgets::SetActive(*this, kSingleRoot, false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RewardItemCarrier& item = items[i];
    if (item.RewardType != RewardItemTypeEnum::Weapon && item.PropType == PropEnum::Fragments)
      InitAndCreateFragmentItem(item);
    const engine::Ref<GiftBoxRewardItem> widget = NextItemWidget();
    if (!widget) return;
    widget->SetUp(item);
    // Cells are kept in the order of the items, whatever order reuse and copying left them in.
    widget->transform().SetSiblingIndex(static_cast<int>(i));
  }
  // Laid out at once, so the cells have their places before the sequence that moves them is built.
  if (const auto list =
          PopupWidgets::Find<engine::RectTransform>(*this, "RewardMultyItemRoot/List"))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

engine::Ref<GiftBoxRewardItem> GiftBoxObtainItemsPanel::NextItemWidget() {
  // Counts up before use, so -1 gives cell 0. With one cell in the list, three items take cell 0
  // and two new copies; a later box of three then copies nothing.
  const auto next = static_cast<std::size_t>(++PageData->MaxRewardItemIndex);
  if (next < RewardItemList.size()) return RewardItemList[next];
  const auto original = PopupWidgets::Find<GiftBoxRewardItem>(*this, kItemTemplate);
  if (!original) return {};
  const auto made = engine::Instantiate(engine::Ref<engine::SceneObject>(original->gameObject()),
                                        original->transform().parent());
  const auto widget = made->GetComponent<GiftBoxRewardItem>();
  RewardItemList.push_back(widget);
  return widget;
}

void GiftBoxObtainItemsPanel::LayoutSingleItem(const RewardItemCarrier& item) {
  PopupWidgets::SetActive(*this, kMulti, false);
  PopupWidgets::SetActive(*this, kSingleRoot, true);
  if (item.RewardType != RewardItemTypeEnum::Weapon && item.PropType == PropEnum::Fragments)
    InitAndCreateFragmentItem(item);
  if (const auto single = PopupWidgets::Find<GiftBoxRewardSingleItem>(*this, kSingle))
    single->SetUp(item);
}

void GiftBoxObtainItemsPanel::InitAndCreateFragmentItem(const RewardItemCarrier& carrier) {
  const std::optional<GiftBoxRewardFragmentData> data = mediator->CreateFragmentData(carrier);
  // Fragments of no known weapon are still granted with the rest; only their progress is left
  // out, since it would have nothing to fill.
  if (!data) {
    engine::Log::Error("GiftBoxObtainItemsPanel: fragments \"" + carrier.DisplayName +
                       "\" name no weapon; shown without their progress");
    return;
  }
  if (data->UnLockFragmentCnt == 0)
    engine::Log::Error("GiftBoxObtainItemsPanelInitAndCreateFragmentItem:" +
                       data->WeaponSpritePath);
  const auto progress = PopupWidgets::Find<GiftBoxRewardFragments>(*this, kFragments);
  if (!progress) return;
  progress->SetUp(*data);
  // Set once the display is filled; both sequences test it before they clear the items away to
  // make room for the progress.
  showsFragments_ = true;
}

void GiftBoxObtainItemsPanel::BuildMultiItemSequence() {
  // Locked until the last callback of AppendWeaponRevealAndConfirm, so a tap cannot close the
  // pop-up halfway.
  PopupWidgets::SetInteractable(*this, kConfirm, false);
  const auto sequence = engine::Tweens::NewSequence();
  AppendBoxOpening(*sequence);
  engine::Ref<GiftBoxRewardItem> fragmentsCell;
  for (const engine::Ref<GiftBoxRewardItem>& cell : RewardItemList) {
    if (!cell) continue;
    sequence->AppendCallback([cell] {
      if (!cell) return;
      AudioControl::PlayRSSound("Out");
      Show(cell->GetProps, true);
    });
    // Appended cell by cell, so the items pop up one after another at 0.25 s each; three cells
    // take 0.75 s.
    if (cell->ItemRoot) sequence->Append(ScaleTo(*cell->ItemRoot, 1.0f, 0.25f));
    sequence->AppendCallback([cell] {
      if (!cell) return;
      Show(cell->GetProps, false);
      Show(cell->GetPropsLight, true);
    });
    // The first fragment cell is the one that stays on screen and leads over to the progress.
    if (cell->IsFlagment && !fragmentsCell) fragmentsCell = cell;
  }
  const auto backdrop = PopupWidgets::Node(*this, kBackdrop);
  sequence->AppendCallback([backdrop] { Show(backdrop, true); });
  if (fragmentsCell && showsFragments_ && fragmentsCell->Content) {
    sequence->AppendInterval(2.0f);
    // Taken once after the 2 s pause and used for each insert, so the other cells shrink side by
    // side from the same moment; appending would have them vanish in turn.
    const float othersFrom = sequence->duration();
    for (const engine::Ref<GiftBoxRewardItem>& cell : RewardItemList) {
      if (!cell || cell == fragmentsCell || !cell->Content) continue;
      sequence->InsertCallback(othersFrom, [cell] {
        if (cell) Show(cell->GetPropsLight, false);
      });
      sequence->Insert(othersFrom, ScaleTo(*cell->Content, 0.0f, 0.3f));
    }
    sequence->AppendInterval(0.1f);
    sequence->AppendCallback([backdrop] { Show(backdrop, false); });
    // The remaining cell slides to the pop-up's own x, read now while the sequence is built, and
    // shrinks away before the progress takes its place.
    sequence->Append(MoveX(*fragmentsCell->Content, transform().position().x, 0.3f));
    sequence->AppendInterval(0.2f);
    sequence->AppendCallback([fragmentsCell] {
      if (fragmentsCell) Show(fragmentsCell->EffectRoot, false);
    });
    sequence->Append(ScaleTo(*fragmentsCell->Content, 0.0f, 0.2f));
    AppendFragmentProgress(*sequence);
  }
  AppendWeaponRevealAndConfirm(*sequence);
  sequence->SetId(PanelId()).SetUpdate(engine::TweenTime::Real);
}

void GiftBoxObtainItemsPanel::AppendBoxOpening(engine::TweenSequence& sequence) {
  const GiftBoxEnum kind = PageData->RewardCarrier->GiftBoxEnum;
  const std::string name(engine::EnumNames<GiftBoxEnum>::Name(kind));
  // Cleared first, so a box found for the last opening is not opened again when this one has none.
  box_ = {};
  boxEffect_ = {};
  if (const auto view = PopupWidgets::Node(*this, kCamera)) {
    box_ = view->Find("BoxRig/" + name);
    boxEffect_ = view->Find("BoxRig/" + name + "Effect");
  }
  sequence.AppendCallback([this] { OpenBox(); });
  // A fixed wait, not tied to the end of the clip; the box is then stopped and shrunk whatever
  // point the clip has reached.
  sequence.AppendInterval(kBoxOpenSeconds);
  sequence.AppendCallback([this] {
    if (box_) {
      if (const auto animation = box_->gameObject().GetComponent<engine::Animation>())
        animation->Stop();
    }
    Show(boxEffect_, false);
  });
  // Tested while building, since a tween needs its target now; the callbacks around it test box_
  // when they run.
  if (box_) sequence.Append(ScaleTo(*box_, 0.0f, 0.2f));
  sequence.AppendCallback([this] {
    if (!box_) return;
    if (const auto animation = box_->gameObject().GetComponent<engine::Animation>())
      animation->Stop();
    Show(box_, false);
  });
}

void GiftBoxObtainItemsPanel::OpenBox() {
  AudioControl::PlayRSSound("OpenGiftBox");
  if (!box_) return;
  // The box is reused, and an earlier opening leaves it at scale zero.
  box_->SetLocalScale(engine::Vector3::one());
  Show(box_, true);
  Show(boxEffect_, true);
  const auto animation = box_->gameObject().GetComponent<engine::Animation>();
  if (!animation) return;
  animation->Play();
  // A stopped game does not advance the box's clip, so the pop-up steps it itself.
  if (engine::Time::timeScale() < 1.0f) StartSequence(StepBoxAnimation(animation));
}

// Plays the clip by hand on unscaled time, in waits of about a frame, until an enabled state
// reaches its end or the animation is gone.
engine::Sequence GiftBoxObtainItemsPanel::StepBoxAnimation(
    engine::Ref<engine::Animation> animation) {
  co_await engine::WaitRealSeconds(engine::Time::unscaledDeltaTime());
  float elapsed = 0.0f;
  while (animation) {
    // Runs at one and a half times real time: a 1.5 s clip is over after 1 s, and after 0.5 s
    // stands at 0.75 / 1.5, or half way.
    elapsed += 1.5f * engine::Time::unscaledDeltaTime();
    bool reachedEnd = false;
    for (engine::AnimationState& state : animation->states()) {
      if (!state.enabled) continue;
      state.SetNormalizedTime(elapsed / state.length());
      reachedEnd = reachedEnd || elapsed >= state.length();
    }
    // Applies the times just set to the model. It comes before the exit test, so the final pose is
    // applied too.
    animation->Sample();
    if (reachedEnd) co_return;
    co_await engine::WaitRealSeconds(engine::Time::unscaledDeltaTime());
  }
}

// On the game clock, except while the game stands still: the in-match store opens a box of
// one item over a stopped game, which would otherwise wait for good.
void GiftBoxObtainItemsPanel::BuildSingleItemSequence() {
  const auto single = PopupWidgets::Find<GiftBoxRewardSingleItem>(*this, kSingle);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->AppendCallback([] { AudioControl::PlayRSSound("GetReward"); });
  sequence->AppendInterval(0.2f);
  if (single) {
    sequence->AppendCallback([single] {
      if (!single) return;
      Show(single->GetProps, true);
      Show(single->GetPropsLight, true);
      AudioControl::PlayRSSound("GetProp");
    });
    if (single->ItemRoot) sequence->Append(ScaleTo(*single->ItemRoot, 1.0f, 0.25f));
    if (single->IsFlagment && showsFragments_ && single->Content) {
      sequence->AppendInterval(0.8f);
      sequence->AppendCallback([single] {
        if (!single) return;
        Show(single->GetPropsLight, false);
        Show(single->GetProps, false);
      });
      sequence->Append(ScaleTo(*single->Content, 0.0f, 0.25f));
      sequence->Append(MoveX(*single->Content, transform().position().x, 0.3f));
      sequence->AppendInterval(0.2f);
      sequence->AppendCallback([single] {
        if (single) Show(single->EffectRoot, false);
      });
      sequence->Append(ScaleTo(*single->Content, 0.0f, 0.2f));
      AppendFragmentProgress(*sequence);
    }
  }
  AppendWeaponRevealAndConfirm(*sequence);
  sequence->SetId(PanelId());
  // The scale is read once, here: a pause that begins later halts the sequence until the game goes
  // on.
  if (engine::Time::timeScale() == 0.0f) sequence->SetUpdate(engine::TweenTime::Real);
}

void GiftBoxObtainItemsPanel::AppendFragmentProgress(engine::TweenSequence& sequence) {
  const auto progress = PopupWidgets::Find<GiftBoxRewardFragments>(*this, kFragments);
  if (!progress || !progress->Content) return;
  // Written while the sequence is built, not when it plays; 15 of 20 fragments would read 15/20.
  if (progress->ProcessText && progress->Data) {
    progress->ProcessText->SetText(std::to_string(progress->ReachedCount()) + "/" +
                                   std::to_string(progress->Data->UnLockFragmentCnt));
  }
  sequence.AppendCallback([progress] {
    if (!progress) return;
    progress->gameObject().SetActive(true);
    AudioControl::PlayRSSound("GetProp");
  });
  sequence.Append(ScaleTo(*progress->Content, 1.0f, 0.25f));
  if (progress->Process) {
    engine::TweenPtr fill =
        engine::Tweens::Fill(*progress->Process, progress->ReachedFill(), 0.35f);
    fill->SetEase(engine::Ease::Linear);
    sequence.Append(fill);
  }
}

void GiftBoxObtainItemsPanel::AppendWeaponRevealAndConfirm(engine::TweenSequence& sequence) {
  const auto weapon = PopupWidgets::Find<GiftBoxRewardWeaponItem>(*this, kWeapon);
  // The list is read while building, so the weapons completed by this box must be in it by now.
  // Without one, the sequence goes straight on to the confirm button.
  if (!PageData->RewardWeaponCarrierList.empty() && weapon) {
    ShowObtainWeaponIndex = 0;
    weapon->SetUp(PageData->RewardWeaponCarrierList.front());
    sequence.AppendInterval(0.5f);
    const auto progress = PopupWidgets::Find<GiftBoxRewardFragments>(*this, kFragments);
    // The progress shrinks out before the weapon comes in, and the callback below then switches it
    // off.
    if (progress && progress->Content) sequence.Append(ScaleTo(*progress->Content, 0.0f, 0.25f));
    sequence.AppendCallback([progress, weapon] {
      if (progress) progress->gameObject().SetActive(false);
      AudioControl::PlayRSSound("GetWeapon");
      if (!weapon) return;
      weapon->gameObject().SetActive(true);
      Show(weapon->GetProps, true);
      Show(weapon->GetPropsLight, true);
    });
    if (weapon->ItemRoot) sequence.Append(ScaleTo(*weapon->ItemRoot, 1.0f, 0.25f));
  }
  // Comes last on both paths, so the button appears when everything has been shown.
  if (const auto confirm = PopupWidgets::Node(*this, kConfirm)) {
    sequence.Append(engine::Tweens::Scale(*confirm, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  }
  // Releases the lock set by BuildMultiItemSequence, after the button has reached full size.
  sequence.AppendCallback([this] { PopupWidgets::SetInteractable(*this, kConfirm, true); });
}

void GiftBoxObtainItemsPanel::OnConfirmBtnClick() {
  if (confirmed_) return;
  // OnOpen clears this, so a second tap while the pop-up closes does nothing but the next box can
  // be confirmed.
  confirmed_ = true;
  PopupWidgets::PlayButtonSound();
  Close();
}

void GiftBoxObtainItemsPanel::Update() {
  PanelProtocol::FitBanner(engine::RectTransform::Of(gameObject()), 0.0f, 0.0f,
                           UIUtil::CanSetBannerSize());
}

void GiftBoxObtainItemsPanel::OnHide() {
  if (openData_ && openData_->OnPanelHideCallBack) openData_->OnPanelHideCallBack();
  // Stops a sequence still playing, whose callbacks would otherwise act on a hidden pop-up.
  engine::Tweens::Kill(PanelId());
}

void GiftBoxObtainItemsPanel::OnClose() {
  if (!mediator) return;
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(GiftBoxObtainItemsPanelMediator::NAME));
}

void GiftBoxObtainItemsPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
  openData_.reset();
  // OnInit adds the layout's cell without looking for an earlier one, so the list has to be empty
  // before it runs again.
  RewardItemList.clear();
  box_ = {};
  boxEffect_ = {};
}

}  // namespace QM01
