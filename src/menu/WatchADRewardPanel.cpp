/*
 * Runs the page where rewards are claimed for an ad or, once per interval, for free. OnInit
 * registers a mediator holding the page data and builds a card for each entry; OnShow starts two
 * clocks, one to the midnight refill and one to the next free claim. A claim goes out as a command
 * and then as a request for the reward popup, while the change handlers redraw the cards. OnHide
 * stops the clocks and tweens but keeps the cards for the next show.
 */
#include "menu/WatchADRewardPanel.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ease.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/PopupTweens.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AdRewardBoxItem.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/WatchADRewardPanelMediator.h"
#include "profile/CmdEnum.h"
#include "profile/GameDataConst.h"
#include "profile/GiftBoxRewardCarrier.h"

ENGINE_COMPONENT(QM01::WatchADRewardPanel)

namespace QM01 {
namespace {

constexpr float kBannerSize = -80.0f;
constexpr int kSecondsPerDay = 86400;

// One id shared by the page's tweens, so a single Kill in OnHide or OnClose stops them together.
const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<WatchADRewardPanel>();
  return id;
}

std::int64_t Now() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

// The row is as wide as its shown cards, so the list scrolls as far as the last one.
void FitRowWidth(engine::Transform& list) {
  const auto rect = list.gameObject().GetComponent<engine::RectTransform>();
  const auto row = list.gameObject().GetComponent<engine::HorizontalLayoutGroup>();
  if (!rect || !row) return;
  // Padding, card widths and the gaps between them. With 20 of padding, three shown cards of 200
  // and a spacing of 10, the width is 20 + 600 + 20 = 640.
  float width = static_cast<float>(row->padding.horizontal());
  int shown = 0;
  for (int i = 0; i < list.childCount(); ++i) {
    engine::SceneObject& child = list.GetChild(i)->gameObject();
    const auto card = child.GetComponent<engine::RectTransform>();
    // Spare cards are switched off and take no room, so they must not widen the row.
    if (!child.activeSelf() || !card) continue;
    width += card->sizeDelta().x;
    ++shown;
  }
  if (shown > 1) width += row->spacing * static_cast<float>(shown - 1);
  rect->SetSizeDelta({width, rect->sizeDelta().y});
  // Applied at once, so the scroll position set later in ShowAni works on the new width.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void Bind(const WidgetIndex& widgets, std::string_view name, std::function<void()> handler) {
  if (const auto button = widgets.Get<engine::Button>(name))
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

void WatchADRewardPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  widgets_.Build(transform());
  // Has to come before BuildList, which reads the entries from the mediator's page data without a
  // null check.
  mediator = std::make_shared<WatchADRewardPanelMediator>(engine::Ref<engine::Component>(*this));
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
  if (const auto scroll = widgets_.Get<engine::ScrollRect>("BoxScrollView"))
    scroll->onBeginDrag.AddListener([this](engine::PointerEventData&) { HideItemPreViews(); });
  Bind(widgets_, "BgImg", [this] { HideItemPreViews(); });
  Bind(widgets_, "BoxGroup", [this] { HideItemPreViews(); });
  Bind(widgets_, "CloseBtn", [this] { OnCloseBtnClick(); });
  BuildList();
  widgets_.SetText("TitleText", Language::GetLanguage(LanguageKey::AdRewards));
  widgets_.SetText("RefreshTimeDescText", Language::GetLanguage(LanguageKey::ItemRefreshCountDown));
}

void WatchADRewardPanel::BuildList() {
  const engine::Ref<AdRewardBoxItem> boxItem = widgets_.Get<AdRewardBoxItem>("BoxItem");
  if (!boxItem) return;
  // Cards already in the layout join the pool first, the template among them, and only the
  // shortfall is cloned. With 2 cards and 5 entries, 3 clones are made.
  const engine::Ref<engine::Transform> list = boxItem->transform().parent();
  for (int i = 0; list && i < list->childCount(); ++i)
    if (const auto item = list->GetChild(i)->gameObject().GetComponent<AdRewardBoxItem>())
      BoxItemUIPoolList.push_back(item);
  const bool isFree = IsFree();
  const auto& entries = mediator->PageData.RewardList;
  // Every clone is made before any card is filled, so none copies another card's contents.
  while (BoxItemUIPoolList.size() < entries.size())
    BoxItemUIPoolList.push_back(engine::Instantiate(boxItem, list));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Moved on before it is used as an index, so it must start one below the first card's.
    ++boxItemShowUIMaxIndex;
    const engine::Ref<AdRewardBoxItem>& item = BoxItemUIPoolList[boxItemShowUIMaxIndex];
    item->Init(*this, entries[i], isFree);
    BoxItemShowUIList.push_back(item);
    // Puts the card at its entry's place, so the row follows the order of the table.
    item->transform().SetSiblingIndex(static_cast<int>(i));
  }
  // Cards beyond the last entry stay in the pool, hidden.
  for (std::size_t i = entries.size(); i < BoxItemUIPoolList.size(); ++i)
    BoxItemUIPoolList[i]->gameObject().SetActive(false);
  FitRowWidth(*list);
}

void WatchADRewardPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  ReflashItems();
  MenuPanel::CurMenuUIPanel() = engine::Ref<engine::UIPanel>(*this);
}

void WatchADRewardPanel::OnShow() {
  // The page is hidden and not destroyed on leaving, so the flag set by the last close would block
  // the close button.
  closing_ = false;
  // A midnight that passed while the page was hidden or closed still refills the day.
  if (mediator && mediator->PageData.MissedDailyRefill())
    PopupWidgets::Send(CmdEnum::AdRewardResetAllCurDayEnableObtainCnt, engine::Payload());
  // Stopped first, or a second show would leave two loops running and send the refill twice.
  StopSequence(CutDownTimeCoroutine);
  CutDownTimeCoroutine = StartSequence(CutDownTime());
  // A page that is already free has nothing to wait for.
  if (!IsFree()) StartObtainRewardTimeCutDown();
  for (const engine::Ref<AdRewardBoxItem>& item : BoxItemShowUIList)
    if (item) item->ShowNoAdMarker();
  ShowAni();
}

void WatchADRewardPanel::ShowAni() {
  const engine::Ref<engine::Transform> desc = widgets_.Find("RefreshTimeDescText");
  const engine::Ref<engine::Transform> time = widgets_.Find("RefreshTimeText");
  // Flattened to zero height here and unfolded by the delayed tweens at the end.
  for (const auto& text : {desc, time})
    if (text) text->SetLocalScale({1.0f, 0.0f, 1.0f});
  if (const auto scroll = widgets_.Get<engine::ScrollRect>("BoxScrollView"))
    scroll->SetHorizontalNormalizedPosition(0.0f);
  const engine::Ref<engine::Transform> group = widgets_.Find("BoxGroup");
  if (!group) return;
  group->SetLocalScale(engine::Vector3::zero());
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelId());
  sequence->Append(
      engine::Tweens::Scale(*group, 1.0f, 0.2f)->SetEase(engine::Ease::OutBack).SetId(PanelId()));
  // Each card starts 0.02 seconds after the one before, so the third gets 0.04. A card that
  // returns no tween is left out of the sequence.
  for (std::size_t i = 0; i < BoxItemShowUIList.size(); ++i)
    if (const engine::TweenPtr slide = BoxItemShowUIList[i]->ShowAni(static_cast<float>(i) * 0.02f))
      sequence->Join(slide);
  // These run outside the sequence, so they need the panel's id of their own to be killed with it.
  for (const auto& text : {desc, time})
    if (text) engine::Tweens::Scale(*text, 1.0f, 0.2f)->SetDelay(0.5f).SetId(PanelId());
}

void WatchADRewardPanel::Update() {
  const engine::Ref<engine::Transform> group = widgets_.Find("BoxGroup");
  const engine::Ref<engine::Transform> root =
      group ? group->parent() : engine::Ref<engine::Transform>();
  const auto rect = root ? root->gameObject().GetComponent<engine::RectTransform>()
                         : engine::Ref<engine::RectTransform>();
  if (!rect) return;
  // Repeated each frame, so a change of the configuration takes effect while the page is open. The
  // value "2" gives 0, anything else -80.
  const float size = UIUtil::GetABConfigs() == "2" ? 0.0f : kBannerSize;
  PanelProtocol::FitBanner(*rect, size, size, false);
}

// Counts down to the start of the next day and keeps running across midnight. The time left is
// taken from the clock on each pass, so late wake-ups do not add up to an error.
engine::Sequence WatchADRewardPanel::CutDownTime() {
  std::int64_t target = DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now().AddDays(1));
  for (;;) {
    std::int64_t remaining = target - Now();
    // Zero is still shown; one second later -1 sends the refill, and moving the target by 86400
    // makes the display 86399.
    if (remaining < 0) {
      PopupWidgets::Send(CmdEnum::AdRewardResetAllCurDayEnableObtainCnt, engine::Payload());
      target += kSecondsPerDay;
      remaining = target - Now();
    }
    widgets_.SetText("RefreshTimeText", DateTimeUtil::FormatSecond(static_cast<int>(remaining)));
    co_await engine::WaitRealSeconds(1.0f);
  }
}

void WatchADRewardPanel::StartObtainRewardTimeCutDown() {
  StopSequence(ObtainRewardTimeCutDownCor);
  ObtainRewardTimeCutDownCor = StartSequence(ObtainRewardTimeCutDown());
}

engine::Sequence WatchADRewardPanel::ObtainRewardTimeCutDown() {
  // Read once, so a later claim needs a new sequence; OnAdRewardLastObtainRewardTimeChagned starts
  // it.
  const std::int64_t last = mediator->PageData.LastObtainRewardTime;
  while (Now() - last < GameDataConst::AdRewardFreeObtainIntervalTime)
    co_await engine::WaitRealSeconds(1.0f);
  // The loop ends exactly when IsFree turns true, so the cards are redrawn as free here.
  ReflashItems();
  ObtainRewardTimeCutDownCor = {};
}

// Without a mediator nothing is offered as free.
bool WatchADRewardPanel::IsFree() const { return mediator && mediator->PageData.IsFree(); }

void WatchADRewardPanel::ReflashItems() {
  const bool isFree = IsFree();
  for (const engine::Ref<AdRewardBoxItem>& item : BoxItemShowUIList)
    if (item) item->ReflashUI(isFree);
}

void WatchADRewardPanel::OnEnableObtainCntChanged(int id) {
  // Ids are table rows and skip the rows left out, so the card is found by its entry.
  for (const engine::Ref<AdRewardBoxItem>& item : BoxItemShowUIList)
    if (item && item->rewardData && item->rewardData->Id() == id) item->ReflashUI(IsFree());
}

void WatchADRewardPanel::OnAdRewardLastObtainRewardTimeChagned() {
  // The running wait still measures from the previous claim, so it is dropped before a new one
  // starts.
  StopSequence(ObtainRewardTimeCutDownCor);
  ObtainRewardTimeCutDownCor = {};
  ReflashItems();
  StartObtainRewardTimeCutDown();
}

void WatchADRewardPanel::ObtainRewardOption(const IWatchAdRewardData& entry) {
  if (!mediator) return;
  // The entry may be redrawn by the claim's own events: copy what the claim needs first.
  const int id = entry.Id();
  std::optional<GiftBoxRewardCarrier> carrier;
  PopupWidgets::Send(CmdEnum::AdRewardObtainReward, id);
  // The entry is looked up again after the command, and the casts tell a box from a single item.
  // When the id is not found, both casts give null and no popup follows.
  if (const auto* box = dynamic_cast<const WatchADRewardBoxData*>(mediator->PageData.Find(id))) {
    std::vector<RewardItemCarrier> items = mediator->OpenGiftBox(*box);
    // A box that yields no items leaves the carrier empty, which also means no popup.
    if (!items.empty()) carrier = GiftBoxRewardCarrier{box->GiftBoxEnum, std::move(items)};
  } else if (const auto* single =
                 dynamic_cast<const WatchADRewardSingleData*>(mediator->PageData.Find(id))) {
    if (auto item = mediator->OpenSingleRewardItem(*single))
      carrier = GiftBoxRewardCarrier{GiftBoxEnum::GoldBox, {std::move(*item)}};
  }
  if (!carrier) return;
  PopupWidgets::Request(kOpenGiftBoxObtainItemListPopPanel,
                        ZRCommonUIData<GiftBoxRewardCarrier>::Create(std::move(*carrier)));
}

void WatchADRewardPanel::HideItemPreViews() {
  // Works on a copy, so an action that adds or removes entries does not upset the loop.
  const std::vector<std::function<void()>> actions = HideItemPreViewAction;
  for (const auto& hide : actions) hide();
}

void WatchADRewardPanel::OnCloseBtnClick() {
  // A second tap during the closing tween is ignored; OnShow clears the flag.
  if (closing_) return;
  closing_ = true;
  PopupWidgets::PlayButtonSound();
  HideItemPreViews();
  const engine::Ref<engine::Transform> group = widgets_.Find("BoxGroup");
  // With no group to animate the page leaves at once, as the tween's callback would never come.
  if (!group) {
    LeaveForHome();
    return;
  }
  PopupTweens::Close(*group, PanelId(), [this] { LeaveForHome(); });
}

// The page only hides itself; without the home page under the bar the player would look at an
// empty screen.
void WatchADRewardPanel::LeaveForHome() {
  PopupWidgets::LeaveForHome(*this, PopupWidgets::PageExit::Hide);
}

void WatchADRewardPanel::StopSequences() {
  StopSequence(CutDownTimeCoroutine);
  StopSequence(ObtainRewardTimeCutDownCor);
  CutDownTimeCoroutine = {};
  ObtainRewardTimeCutDownCor = {};
}

void WatchADRewardPanel::OnHide() {
  HideItemPreViews();
  // The clocks restart from the current time in OnShow, so nothing is lost by stopping them.
  StopSequences();
  engine::Tweens::Kill(PanelId());
}

// Takes the mediator back out by name, the counterpart of the registration in OnInit.
void WatchADRewardPanel::OnClose() {
  engine::Tweens::Kill(PanelId());
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(WatchADRewardPanelMediator::NAME));
}

void WatchADRewardPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  BoxItemUIPoolList.clear();
  BoxItemShowUIList.clear();
  // The actions are dropped together with the cards, so a later HideItemPreViews has none left to
  // run.
  HideItemPreViewAction.clear();
}

}  // namespace QM01
