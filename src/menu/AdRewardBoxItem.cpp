/*
 * Fills one reward card from its data and turns a press on its button into a claim. OnCreate looks
 * up the widgets and wires the buttons, and Init then binds the card to a page and an entry, so it
 * must run before the card can claim or slide. The free button claims at once, while the ad button
 * claims from the callback of the rewarded ad; both end in Claim, which reads the day's count
 * again and hands the entry to the page. ReflashUI shows the same count as text and as the
 * button's state. Widgets are checked before use, so a card lacking one still works.
 */
#include "menu/AdRewardBoxItem.h"

#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "menu/PopupWidgets.h"
#include "menu/WatchADRewardBoxData.h"
#include "menu/WatchADRewardPanel.h"
#include "menu/WatchADRewardSingleData.h"
#include "profile/GameDataConst.h"

ENGINE_COMPONENT(QM01::AdRewardBoxItem)

namespace QM01 {
namespace {

constexpr std::string_view kWatchAdBtn = "ItemRoot/WatchAdBtn";

// Accepts null, so callers can pass a widget that was not found without checking it first.
void Show(const engine::Component* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

// A name that spells a LanguageKey entry is translated; any other text is shown as it is.
std::string TitleOf(const std::string& keyName) {
  const auto key = engine::EnumNames<::LanguageKey>::Parse(keyName);
  return key ? Language::GetLanguage(*key) : keyName;
}

}  // namespace

void AdRewardBoxItem::OnCreate() {
  ItemRoot = FindWidget<engine::RectTransform>("ItemRoot");
  BoxItemBg = FindWidget<engine::Image>("ItemRoot/BoxItemBg");
  ItemName = FindWidget<engine::Text>("ItemRoot/ItemName");
  ItemImg = FindWidget<engine::Image>("ItemRoot/ItemImg");
  ItemPreview = FindWidget<AdRewardPreView>("ItemRoot/ItemPreview");
  WatchAdBtn = FindWidget<engine::Button>(kWatchAdBtn);
  FreeCntText = FindWidget<engine::Text>("ItemRoot/FreeCntText");
  FreeObtainBtn = FindWidget<engine::Button>("ItemRoot/FreeObtainBtn");
  FreeText = FindWidget<engine::Text>("ItemRoot/FreeObtainBtn/FreeText");
  ItemCountTxt = FindWidget<engine::Text>("ItemRoot/ItemCountTxt");
  if (FreeObtainBtn) FreeObtainBtn->onClick.AddListener([this] { OnFreeObtainBtnClick(); });
  if (WatchAdBtn) WatchAdBtn->onClick.AddListener([this] { OnWatchAdBtnClick(); });
  // The picture's object carries a button as well as the image. It is wired for both kinds of
  // entry, and OnItemImgBtnClick sorts out which of them has a strip to open.
  if (const auto imageButton = FindWidget<engine::Button>("ItemRoot/ItemImg"))
    imageButton->onClick.AddListener([this] { OnItemImgBtnClick(); });
  PopupWidgets::SetText(*this, std::string(kWatchAdBtn) + "/WatchAdText",
                        Language::GetLanguage(LanguageKey::WatchAd));
  if (FreeText) FreeText->SetText(Language::GetLanguage(LanguageKey::Free));
}

// Only the widget references go. The entry, the page and the remembered root place stay.
void AdRewardBoxItem::Clear() {
  ItemRoot = {};
  BoxItemBg = {};
  ItemName = {};
  ItemImg = {};
  ItemPreview = {};
  WatchAdBtn = {};
  FreeCntText = {};
  FreeObtainBtn = {};
  FreeText = {};
  ItemCountTxt = {};
}

// The data must not be null, as its picture path and name are read without a check. ReflashUI
// needs rewardData set, so it comes after the entry is stored.
void AdRewardBoxItem::Init(WatchADRewardPanel& owner, std::shared_ptr<IWatchAdRewardData> data,
                           bool isFree) {
  panel = engine::Ref<WatchADRewardPanel>(owner);
  rewardData = std::move(data);
  // The root's place is read here, not on creation: the root's own rect takes its place from the
  // layout only once it wakes, after the card's binder.
  if (ItemRoot && !itemRootRemembered_) {
    // Taken once only: after a slide the root rests at y 0, and reading it again then would leave
    // ShowAni no distance to cover.
    itemRootPosition = ItemRoot->transform().localPosition();
    itemRootRemembered_ = true;
  }
  if (ItemImg)
    if (auto sprite = engine::ResourceFolder::Load<engine::Sprite>(rewardData->SpritePath()))
      ItemImg->sprite = sprite;
  if (ItemName) ItemName->SetText(TitleOf(rewardData->DisplayName()));
  // The entry's concrete type picks the layout: a box gets a filled strip and no amount, a single
  // reward gets an amount such as X5 for a TopNumber of 5.
  if (const auto* box = dynamic_cast<const WatchADRewardBoxData*>(rewardData.get())) {
    // The page keeps this callback in its own list, so it holds a Ref to the card and does nothing
    // once the card is gone.
    const engine::Ref<AdRewardBoxItem> self(*this);
    owner.HideItemPreViewAction.push_back([self] {
      if (self) self->HidePreView();
    });
    if (ItemPreview) ItemPreview->OnInit(box->PreviewRewardItemList);
    Show(ItemCountTxt.get(), false);
  } else if (const auto* single = dynamic_cast<const WatchADRewardSingleData*>(rewardData.get())) {
    Show(ItemCountTxt.get(), true);
    if (ItemCountTxt) ItemCountTxt->SetText("X" + std::to_string(single->RewardItem.TopNumber));
  }
  // Hidden once filled: cells made under a hidden strip would wake without their pictures.
  HidePreView();
  ReflashUI(isFree);
  // Undoes the hiding done in OnRelease when a card is bound again.
  gameObject().SetActive(true);
  ShowNoAdMarker();
}

void AdRewardBoxItem::ShowNoAdMarker() { PopupWidgets::ShowNoAdMarker(*this, kWatchAdBtn); }

void AdRewardBoxItem::ReflashUI(bool isFree) {
  if (!rewardData) return;
  const int left = rewardData->CurDayEnableOpenCnt();
  Show(FreeObtainBtn.get(), isFree);
  Show(WatchAdBtn.get(), !isFree);
  const engine::Ref<engine::Button>& shown = isFree ? FreeObtainBtn : WatchAdBtn;
  // With no claims left the button stays visible but stops answering, and the text below reads 0
  // of the daily limit.
  if (shown) shown->interactable = left > 0;
  if (FreeCntText)
    FreeCntText->SetText(std::to_string(left) + "/" +
                         std::to_string(GameDataConst::AdRewardSingleDayEnableObtainTime));
}

void AdRewardBoxItem::HidePreView() { Show(ItemPreview.get(), false); }

void AdRewardBoxItem::OnItemImgBtnClick() {
  // Single rewards have no strip, so a press on their picture does nothing and makes no sound. The
  // cast also yields null when no entry is set.
  if (!dynamic_cast<const WatchADRewardBoxData*>(rewardData.get())) return;
  PopupWidgets::PlayButtonSound();
  // The page's hide call comes first because this card's own hider is in the page's list too; the
  // other way round the strip would close as soon as it opened.
  if (panel) panel->HideItemPreViews();
  Show(ItemPreview.get(), true);
}

// Puts the root back at its remembered place at once and moves it to y 0 in 0.2 s after the delay.
// A root remembered at y -300 waits there for the delay and then climbs 300 units, with x and z
// unchanged. Returns null without a root, so the caller has to check.
engine::TweenPtr AdRewardBoxItem::ShowAni(float delay) {
  if (!ItemRoot) return nullptr;
  ItemRoot->transform().SetLocalPosition(itemRootPosition);
  engine::Vector3 raised = itemRootPosition;
  raised.y = 0.0f;
  // Ends the slide of an earlier show, which would otherwise keep moving the same root.
  if (showTween_) showTween_->Kill();
  showTween_ = engine::Tweens::LocalMove(ItemRoot->transform(), raised, 0.2f);
  showTween_->SetEase(engine::Ease::Linear)
      .SetDelay(delay)
      .SetId(engine::TweenId::Of<AdRewardBoxItem>());
  return showTween_;
}

void AdRewardBoxItem::OnDisable() {
  // The handle is emptied as the tween is killed, so a later ShowAni does not kill it a second
  // time.
  if (showTween_) std::exchange(showTween_, nullptr)->Kill();
  if (ItemRoot) engine::Tweens::KillTarget(&ItemRoot->transform());
}

// A card whose binder goes shows nothing that no longer answers.
void AdRewardBoxItem::OnRelease() { gameObject().SetActive(false); }

void AdRewardBoxItem::OnFreeObtainBtnClick() {
  PopupWidgets::PlayButtonSound();
  Claim();
}

void AdRewardBoxItem::OnWatchAdBtnClick() {
  PopupWidgets::PlayButtonSound();
  // The ad can end after the card is gone, so the callback holds a Ref and checks it instead of
  // using this.
  const engine::Ref<AdRewardBoxItem> self(*this);
  PopupWidgets::ShowReward(
      [self] {
        if (!self) return;
        engine::Log::Info("Get Self Ad Reward");
        self->Claim();
      },
      "WatchADRewardPanel");
}

// An ad paid out after the last claim of the day was spent elsewhere gives nothing more.
void AdRewardBoxItem::Claim() {
  if (!rewardData || rewardData->CurDayEnableOpenCnt() <= 0 || !panel) return;
  panel->ObtainRewardOption(*rewardData);
}

}  // namespace QM01
