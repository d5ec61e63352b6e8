/*
 * Runs the lottery page: its entry animation, the draw on three reels, the daily boxes and the
 * coin counter. The coin and video buttons send a StartLottery command; the StartLottery method
 * takes the results, stores them as the pending draw and spins the reels, and the last reel hands
 * them to the mediator. LotteryIsProp, LotteryIsGold and LotteryFail each note an outcome, animate
 * it and finish the draw. If the page is hidden or shown again before that, SettleUnfinishedDraw
 * pays the pending draw without animation, so the prize is not lost with the tweens.
 */
#include "menu/LotteryPanel.h"

#include <algorithm>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/LotteryGiftBox.h"
#include "menu/LotteryPanelMediator.h"
#include "menu/LotteryRuleIntruducePop.h"
#include "menu/LotteryScrollView.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "profile/CmdEnum.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::LotteryPanel)

namespace QM01 {

using engine::Ref;
using engine::Transform;

namespace {

constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;
constexpr std::string_view kRewardPos = "LotteryPanel";
constexpr float kCanvasScale = 0.0138f;
// Spin seconds and start delays of the three reels; the third reports the draw's end.
constexpr std::array<float, 3> kRollTimes = {2.0f, 3.5f, 5.0f};
constexpr std::array<float, 3> kRollWaits = {0.0f, 0.1f, 0.2f};

// The tweens of the entry animation, the draw and its outcome carry this one id, so a single Kill
// stops them together. That is why a pending draw has to be settled when they are killed.
const engine::TweenId& PanelTweens() {
  static const engine::TweenId id = engine::TweenId::Of<LotteryPanel>();
  return id;
}

void Show(const Ref<Transform>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Lifecycle ----------------------------------------------------------------------------------

void LotteryPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // The page data is made first because the mediator shares it and the boxes below keep plain
  // pointers into it. Replacing the object later would leave those pointers dangling.
  LotteryPageData = std::make_shared<::QM01::LotteryPageData>();
  lotteryPanelMediator =
      std::make_shared<LotteryPanelMediator>(Ref<engine::Component>(*this), LotteryPageData);
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(lotteryPanelMediator);
  BindWidgets();
  BindButtons();
  // The resting positions are read here, before ShowAni first moves the parts off screen; it
  // slides them back to these saved values on every show.
  if (TitleRoot)
    titleRootInitPos =
        TitleRoot->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  if (LotteryPanelGiftBoxRoot)
    lotteryPanelGiftBoxRootInitPos = LotteryPanelGiftBoxRoot->gameObject()
                                         .GetComponent<engine::RectTransform>()
                                         ->anchoredPosition();
  // Each box writes its threshold text once, in its own OnInit, so the records must hold their
  // thresholds by this point. A later change to a record needs ReflashUI to appear, and that
  // leaves the threshold text alone.
  const std::pair<Ref<LotteryGiftBox>, LotteryGiftBoxData*> boxes[] = {
      {GiftBoxOne, &LotteryPageData->CopperGiftBoxData},
      {GiftBoxTwo, &LotteryPageData->SilverBoxGiftBoxData},
      {GiftBoxThree, &LotteryPageData->GoldBoxGiftBoxData},
  };
  for (const auto& [box, data] : boxes)
    if (box) box->OnInit(*data, *this);
  SetText(GiftBoxLotteryCntText, std::to_string(LotteryPageData->CurrLotteryCnt));
  widgets_.SetText("LotteryCoinBtnText", std::to_string(LotteryPageData->LotteryCostCoin));
  InitReels();
  LotteryCntChanged(LotteryPageData->CurrLotteryCnt);
  ShowCoinCount(LotteryPageData->PlayerCoinCnt);
  SetFixedTexts();
}

void LotteryPanel::BindWidgets() {
  widgets_.Build(transform());
  TitleRoot = widgets_.Find("TitleRoot");
  CoinCntText = widgets_.Get<engine::Text>("CoinCntText");
  CoinImg = widgets_.Find("CoinImg");
  LotteryCoinBtn = widgets_.Find("LotteryCoinBtn");
  LotteryVideoBtn = widgets_.Find("LotteryVideoBtn");
  LotteryPanelGiftBoxRoot = widgets_.Find("LotteryPanelGiftBoxRoot");
  GiftBoxLotteryCntText = widgets_.Get<engine::Text>("GiftBoxLotteryCntText");
  LotteryGiftBpxProcess = widgets_.Get<engine::Image>("LotteryGiftBpxProcess");
  GiftBoxOne = widgets_.Get<LotteryGiftBox>("GiftBoxOne");
  GiftBoxTwo = widgets_.Get<LotteryGiftBox>("GiftBoxTwo");
  GiftBoxThree = widgets_.Get<LotteryGiftBox>("GiftBoxThree");
  MaskPanelImg = widgets_.Get<engine::Image>("MaskPanelImg");
  LotteryPanelScrollWIndow = widgets_.Find("LotteryPanelScrollWIndow");
  LotteryPanelScrollWIndowCanvas = widgets_.Get<engine::Canvas>("LotteryPanelScrollWIndow");
  // The order matters: reel i shows result i of a draw, and the last one in this array reports the
  // end of the spin.
  LotteryScrollViews = {widgets_.Get<LotteryScrollView>("LotteryScrollViewOne"),
                        widgets_.Get<LotteryScrollView>("LotteryScrollViewTwo"),
                        widgets_.Get<LotteryScrollView>("LotteryScrollViewThree")};
  LotteryItem = widgets_.Find("LotteryItem");
  LottorySuccessParticle = widgets_.Find("LottorySuccessParticle");
  LotteryCoinRoot = widgets_.Find("LotteryCoinRoot");
  LotteryCoinCntText = widgets_.Get<engine::Text>("LotteryCoinCntText");
  LotteryRuleIntruducePop =
      widgets_.Get<::QM01::LotteryRuleIntruducePop>("LotteryRuleIntruducePop");
}

void LotteryPanel::BindButtons() {
  const std::pair<std::string_view, void (LotteryPanel::*)()> buttons[] = {
      {"LotteryCoinBtn", &LotteryPanel::OnLotteryCoinBtnClick},
      {"LotteryVideoBtn", &LotteryPanel::OnLotteryVideoBtnClick},
      {"LotteryRuleBtn", &LotteryPanel::OnLotteryRuleBtnClick},
      {"CloseBtn", &LotteryPanel::OnCloseBtnClick},
      {"AdObtainCoinBtn", &LotteryPanel::OnAdObtainCoinBtnClick},
      {"SettingBtn", &LotteryPanel::OnSettingBtnClick},
  };
  // A missing button stops the setup with an error, unlike a widget such as MaskPanelImg, which
  // may be null and is checked where it is used.
  for (const auto& [name, handler] : buttons) {
    const Ref<engine::Button> button = widgets_.Get<engine::Button>(name);
    if (!button) throw engine::EngineError("LotteryPanel has no button " + std::string(name));
    button->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
  }
}

void LotteryPanel::SetFixedTexts() {
  const std::pair<std::string_view, LanguageKey> texts[] = {
      {"TxtAccumulated", LanguageKey::Accumulated},
      {"TxtHome", LanguageKey::Home},
      {"TxtLotteryRules", LanguageKey::LotteryRules},
      {"TxtWatch", LanguageKey::WatchAd},
  };
  for (const auto& [name, key] : texts) widgets_.SetText(name, Language::GetLanguage(key));
}

void LotteryPanel::InitReels() {
  if (!LotteryItem) return;
  for (std::size_t i = 0; i < LotteryScrollViews.size(); ++i)
    if (const Ref<LotteryScrollView>& reel = LotteryScrollViews[i])
      reel->OnInit(static_cast<int>(i), *LotteryItem, LotteryPageData->LotteryItemList,
                   RollingStartCurve, RollingStopCurve);
}

void LotteryPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  if (lotteryPanelMediator) lotteryPanelMediator->OpenPanelOption();
  MenuPanel::CurMenuUIPanel() = engine::Ref<engine::UIPanel>(*this);
}

void LotteryPanel::OnShow() {
  // A show over a running draw restarts the page's animations, the draw's among them.
  SettleUnfinishedDraw();
  if (MaskPanelImg) MaskPanelImg->gameObject().SetActive(false);
  RedrawBoxes();
  if (LotteryPageData) ShowCoinCount(LotteryPageData->PlayerCoinCnt);
  ShowAni();
  if (LotteryVideoBtn) Show(LotteryVideoBtn->Find("ImgNoLoadAd"), !UIUtil::HasLoadRewardAD());
}

void LotteryPanel::OnHide() {
  SettleUnfinishedDraw();
  // Settling kills the tweens only when a draw was pending, so this second kill is what stops an
  // entry animation cut short by hiding.
  engine::Tweens::Kill(PanelTweens());
}

void LotteryPanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(LotteryPanelMediator::NAME));
  // Another page may already have entered itself here, and clearing the entry without this test
  // would wipe out that page instead.
  if (MenuPanel::CurMenuUIPanel().get() == this) MenuPanel::CurMenuUIPanel() = {};
}

void LotteryPanel::ClearUIComponents() {
  engine::UIPanel::ClearUIComponents();
  widgets_ = {};
  TitleRoot = {};
  CoinCntText = {};
  CoinImg = {};
  LotteryCoinBtn = {};
  LotteryVideoBtn = {};
  LotteryPanelGiftBoxRoot = {};
  GiftBoxLotteryCntText = {};
  LotteryGiftBpxProcess = {};
  GiftBoxOne = {};
  GiftBoxTwo = {};
  GiftBoxThree = {};
  MaskPanelImg = {};
  LotteryPanelScrollWIndow = {};
  LotteryPanelScrollWIndowCanvas = {};
  LotteryScrollViews = {};
  LotteryItem = {};
  LottorySuccessParticle = {};
  LotteryCoinRoot = {};
  LotteryCoinCntText = {};
  LotteryRuleIntruducePop = {};
}

void LotteryPanel::Update() {
  if (Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>()) {
    const float size = UIUtil::GetABConfigs() == "2" ? 0.0f : -80.0f;
    PanelProtocol::FitBanner(*rect, size, size, false);
  }
}

// Entry animation ----------------------------------------------------------------------------

void LotteryPanel::ShowAni() {
  engine::Tweens::Kill(PanelTweens());
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelTweens());
  const std::pair<Ref<Transform>, std::pair<UIUtil::Direction, engine::Vector2>> parts[] = {
      {TitleRoot, {UIUtil::Direction::Up, titleRootInitPos}},
      {LotteryPanelGiftBoxRoot, {UIUtil::Direction::Down, lotteryPanelGiftBoxRootInitPos}},
  };
  // Parts may be missing, so a flag and not the index decides: the first one present is appended
  // and a later one joins it, which makes them move together.
  bool first = true;
  for (const auto& [part, target] : parts) {
    if (!part) continue;
    const Ref<engine::RectTransform> rect =
        part->gameObject().GetComponent<engine::RectTransform>();
    part->SetPosition(UIUtil::SetOutOfScreen(*part, target.first, kCanvasScale));
    const auto move = engine::Tweens::AnchorPos(*rect, target.second, 0.3f);
    move->SetId(PanelTweens());
    if (first) {
      sequence->Append(move);
    } else {
      sequence->Join(move);
    }
    first = false;
  }
  // Resetting the flag puts the buttons in a second step. With both groups present the slide takes
  // 0.3 seconds, the buttons grow for another 0.3, and the reels start idling at 0.6.
  first = true;
  for (const Ref<Transform>& button : {LotteryCoinBtn, LotteryVideoBtn}) {
    if (!button) continue;
    button->SetLocalScale({0.0f, 0.0f, 0.0f});
    const auto grow = engine::Tweens::Scale(*button, 0.8f, 0.3f);
    grow->SetEase(engine::Ease::OutBack).SetId(PanelTweens());
    if (first) {
      sequence->Append(grow);
    } else {
      sequence->Join(grow);
    }
    first = false;
  }
  // The callback holds a Ref and tests it, since the panel can be gone by the time the sequence
  // gets there.
  const Ref<LotteryPanel> self(*this);
  sequence->AppendCallback([self] {
    if (self) self->IdleReels(0.0f, 0.2f, 0.4f);
  });
}

void LotteryPanel::IdleReels(float first, float second, float third) {
  const std::array<float, 3> waits = {first, second, third};
  for (std::size_t i = 0; i < LotteryScrollViews.size(); ++i)
    if (const Ref<LotteryScrollView>& reel = LotteryScrollViews[i]) reel->ShowAni(waits[i]);
}

// The draw -----------------------------------------------------------------------------------

// The balance is read from the profile: a count left from an earlier event could pay for a
// draw with coins the player no longer has.
void LotteryPanel::OnLotteryCoinBtnClick() {
  // A second draw over a running one would take the first one's prize with it.
  if (IsDrawing() || !LotteryPageData) return;
  AudioControl::PlayRSSound("btn");
  const int coins = PlayerModelProxy::Instance().PlayerModel().CurCoin();
  LotteryPageData->PlayerCoinCnt = coins;
  // Having exactly the price is enough; one coin less opens the offer of coins for an ad instead,
  // with no draw and nothing charged.
  if (coins < LotteryPageData->LotteryCostCoin) {
    OpenCoinsByAd(coins);
    return;
  }
  // A running flight was given a starting count from before this payment, so it is stopped before
  // the price is taken.
  if (const Ref<FlyCoinManager> fly = FlyCoinManager::Instance(); fly && fly->CheckIsFlayCoin())
    fly->StopFlyCoin();
  // The payment is sent ahead of the draw, so a draw that settles at once adds its prize after the
  // price.
  PopupWidgets::Send(CmdEnum::PlayerCostCoin, engine::Payload(LotteryPageData->LotteryCostCoin));
  PopupWidgets::Send(CmdEnum::StartLottery, {});
}

void LotteryPanel::OnLotteryVideoBtnClick() {
  if (IsDrawing()) return;
  AudioControl::PlayRSSound("btn");
  // The draw is requested inside the reward callback, so the click alone starts nothing, and this
  // path sends no coin cost.
  PopupWidgets::ShowReward(
      [] {
        engine::Log::Info("Get Self Ad Reward");
        PopupWidgets::Send(CmdEnum::StartLottery, {});
      },
      kRewardPos);
}

void LotteryPanel::StartLottery(std::vector<RewardItemCarrier> results) {
  // Pays an earlier draw that is still pending, because the next line overwrites it. The new draw
  // is recorded before anything is animated, so settling can pay it from any point below.
  SettleUnfinishedDraw();
  pendingDraw_ = PendingDraw{results, std::nullopt};
  if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance()) sdk->Event("LotteryNum");
  // The callback further down uses the reels and results without checking them again, so it relies
  // on this test: with two results for three reels, results[2] would be out of range.
  const bool reelsReady =
      std::all_of(LotteryScrollViews.begin(), LotteryScrollViews.end(),
                  [](const Ref<LotteryScrollView>& reel) { return bool(reel); });
  // A page that cannot play the draw pays it at once.
  if (!gameObject().activeInHierarchy() || results.size() < LotteryScrollViews.size() ||
      !reelsReady || !MaskPanelImg || !LotteryPanelScrollWIndow) {
    SettleUnfinishedDraw();
    return;
  }
  MaskPanelImg->gameObject().SetActive(true);
  if (LotteryPanelScrollWIndowCanvas)
    LotteryPanelScrollWIndowCanvas->sortingOrder = kWindowRaisedSortingOrder;
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelTweens());
  sequence->Append(engine::Tweens::Fade(*MaskPanelImg, 0.8f, 0.2f)
                       ->SetEase(engine::Ease::Linear)
                       .SetId(PanelTweens())
                       .ptr());
  sequence->Join(engine::Tweens::Scale(*LotteryPanelScrollWIndow, 1.05f, 0.3f)
                     ->SetEase(engine::Ease::OutBack)
                     .SetId(PanelTweens())
                     .ptr());
  const Ref<LotteryPanel> self(*this);
  sequence->AppendCallback([self, results = std::move(results)] {
    if (!self) return;
    Show(self->LottorySuccessParticle, false);
    for (std::size_t i = 0; i < self->LotteryScrollViews.size(); ++i) {
      std::function<void()> end;
      // The third reel has both the longest spin and the longest delay, 5.0 and 0.2 seconds, so it
      // stops last. Only its callback is set, which lets the mediator hear of the draw once, when
      // the other reels are done.
      if (i + 1 == self->LotteryScrollViews.size()) {
        end = [self, results] {
          if (self && self->lotteryPanelMediator)
            self->lotteryPanelMediator->OnLotteryCommplete(results);
        };
      }
      self->LotteryScrollViews[i]->StartRollAni(kRollTimes[i], results[i].Id, kRollWaits[i],
                                                std::move(end));
    }
  });
}

// From here on settling pays this stored outcome instead of judging the results again. Nothing is
// stored when the draw has already been settled.
void LotteryPanel::Remember(LotteryOutcome outcome) {
  if (pendingDraw_) pendingDraw_->outcome = std::move(outcome);
}

// Once the pending draw is cleared, settling pays nothing, so a caller with a prize has to hand it
// out itself right after this.
void LotteryPanel::FinishDraw() {
  pendingDraw_.reset();
  if (MaskPanelImg) MaskPanelImg->gameObject().SetActive(false);
  IdleReels(0.0f, 0.0f, 0.0f);
}

// The prop is stored before the animation starts, so hiding the page midway still sends it as a
// reward item list. Played to the end, it goes to the obtained-items popup instead.
void LotteryPanel::LotteryIsProp(const RewardItemCarrier& item) {
  LotteryOutcome outcome;
  outcome.kind = LotteryOutcome::Kind::Prop;
  outcome.item = item;
  Remember(outcome);
  AudioControl::PlayRSSound("Lottory3");
  Show(LottorySuccessParticle, true);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelTweens());
  // The three reels join their punches to one group, so they punch together after the wait.
  const auto punches = engine::Tweens::NewSequence();
  punches->SetId(PanelTweens());
  for (const Ref<LotteryScrollView>& reel : LotteryScrollViews)
    if (reel) reel->PlayLotterySuccessAni(*punches);
  sequence->AppendInterval(0.2f).Append(punches).AppendInterval(0.5f);
  PlayerLotteryWindowResetAni(*sequence);
  const Ref<LotteryPanel> self(*this);
  sequence->AppendCallback([self, item] {
    if (!self) return;
    Show(self->LottorySuccessParticle, false);
    self->FinishDraw();
    GiftBoxRewardCarrier box;
    box.GiftBoxEnum = GiftBoxEnum::GoldBox;
    box.ItemList = {item};
    PopupWidgets::Request(kOpenGiftBoxObtainItemListPopPanel,
                          ZRCommonUIData<GiftBoxRewardCarrier>::Create(std::move(box)));
  });
}

void LotteryPanel::LotteryIsGold(int coins) {
  LotteryOutcome outcome;
  outcome.kind = LotteryOutcome::Kind::Coin;
  outcome.coins = coins;
  Remember(outcome);
  // The count is taken now, before the win is added: with 300 shown and 50 won, FlyCoin gets 300
  // and 50.
  const int shown = LotteryPageData ? LotteryPageData->PlayerCoinCnt : 0;
  const Ref<LotteryPanel> self(*this);
  PlayLotteryCoinAni(coins, [self, shown, coins] {
    if (!self) return;
    // The draw is closed before the coins are sent, so a listener that hides the page cannot make
    // settling pay them again.
    self->FinishDraw();
    PopupWidgets::Send(CmdEnum::PlayerObtainCoin, engine::Payload(coins));
    FlyCoinManager::Instance()->FlyCoin(self->CoinCntText, self->CoinImg, shown, coins);
  });
}

// With every widget present, done runs after 2.2 seconds: 0.2 for the badge to shrink into place,
// 1.2 to hold it, 0.3 to shrink it away, 0.2 of pause and 0.3 for the window to return.
void LotteryPanel::PlayLotteryCoinAni(int coins, std::function<void()> done) {
  AudioControl::PlayRSSound("LottoryGetCoin");
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelTweens());
  if (LotteryCoinRoot) {
    LotteryCoinRoot->SetLocalScale({15.0f, 15.0f, 15.0f});
    LotteryCoinRoot->gameObject().SetActive(true);
    sequence->Append(
        engine::Tweens::Scale(*LotteryCoinRoot, 1.0f, 0.2f)->SetId(PanelTweens()).ptr());
  }
  if (LotteryCoinCntText) {
    LotteryCoinCntText->SetText("X" + std::to_string(coins));
    // The fade only moves the alpha toward 1, so the text is made transparent by hand first; still
    // opaque from an earlier win, it would have nothing to fade.
    engine::Color color = LotteryCoinCntText->color;
    color.a = 0.0f;
    LotteryCoinCntText->color = color;
    sequence->Join(
        engine::Tweens::Fade(*LotteryCoinCntText, 1.0f, 0.2f)->SetId(PanelTweens()).ptr());
  }
  sequence->AppendInterval(1.2f);
  if (LotteryCoinRoot)
    sequence->Append(
        engine::Tweens::Scale(*LotteryCoinRoot, 0.0f, 0.3f)->SetId(PanelTweens()).ptr());
  const Ref<Transform> badge = LotteryCoinRoot;
  sequence->AppendCallback([badge] { Show(badge, false); });
  sequence->AppendInterval(0.2f);
  PlayerLotteryWindowResetAni(*sequence);
  sequence->AppendCallback(std::move(done));
}

// A new outcome is of kind Fail by default, so only the reason is filled in. The one-second wait
// leaves the stopped reels in view before the window returns.
void LotteryPanel::LotteryFail(const std::string& reason) {
  LotteryOutcome outcome;
  outcome.reason = reason;
  Remember(outcome);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(PanelTweens());
  sequence->AppendInterval(1.0f);
  PlayerLotteryWindowResetAni(*sequence);
  const Ref<LotteryPanel> self(*this);
  sequence->AppendCallback([self] {
    if (self) self->FinishDraw();
  });
}

// Extends the caller's sequence: the fade is appended and the scale joins it, so both begin when
// the earlier steps end. The sorting order does not wait for them; it drops at once, while the
// sequence is still being built.
void LotteryPanel::PlayerLotteryWindowResetAni(engine::TweenSequence& sequence) {
  if (LotteryPanelScrollWIndowCanvas)
    LotteryPanelScrollWIndowCanvas->sortingOrder = kWindowSortingOrder;
  if (MaskPanelImg)
    sequence.Append(engine::Tweens::Fade(*MaskPanelImg, 0.0f, 0.2f)
                        ->SetEase(engine::Ease::Linear)
                        .SetId(PanelTweens())
                        .ptr());
  if (LotteryPanelScrollWIndow)
    sequence.Join(engine::Tweens::Scale(*LotteryPanelScrollWIndow, 1.0f, 0.3f)
                      ->SetEase(engine::Ease::InOutBack)
                      .SetId(PanelTweens())
                      .ptr());
}

// Pays a draw whose animation was cut short and does nothing when none is pending. If no outcome
// was remembered yet, it is judged here from the results, so the prize does not depend on how far
// the reels got.
void LotteryPanel::SettleUnfinishedDraw() {
  if (!pendingDraw_) return;
  const LotteryOutcome outcome = pendingDraw_->outcome
                                     ? *pendingDraw_->outcome
                                     : LotteryPanelMediator::JudgeLottery(pendingDraw_->results);
  // The record is cleared before any command goes out, so a listener that leads back here finds
  // nothing pending and cannot pay twice.
  pendingDraw_.reset();
  ResetWindowAtOnce();
  switch (outcome.kind) {
    case LotteryOutcome::Kind::Prop:
      PopupWidgets::Send(CmdEnum::ObtainRewardItemListCmd,
                         engine::Payload(std::vector<RewardItemCarrier>{outcome.item}));
      break;
    case LotteryOutcome::Kind::Coin:
      PopupWidgets::Send(CmdEnum::PlayerObtainCoin, engine::Payload(outcome.coins));
      break;
    case LotteryOutcome::Kind::Fail:
      break;
  }
}

void LotteryPanel::ResetWindowAtOnce() {
  // The kill comes first, since a tween still running would overwrite the scale and alpha set
  // below, and an outcome callback still waiting would hand out the prize again.
  engine::Tweens::Kill(PanelTweens());
  for (const Ref<LotteryScrollView>& reel : LotteryScrollViews)
    if (reel) reel->StopRollAni();
  if (LotteryPanelScrollWIndowCanvas)
    LotteryPanelScrollWIndowCanvas->sortingOrder = kWindowSortingOrder;
  if (LotteryPanelScrollWIndow) LotteryPanelScrollWIndow->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (MaskPanelImg) {
    engine::Color color = MaskPanelImg->color;
    color.a = 0.0f;
    MaskPanelImg->color = color;
    MaskPanelImg->gameObject().SetActive(false);
  }
  Show(LottorySuccessParticle, false);
  Show(LotteryCoinRoot, false);
}

// Count, boxes and coins ---------------------------------------------------------------------

void LotteryPanel::LotteryCntChanged(int count) {
  SetText(GiftBoxLotteryCntText, std::to_string(count));
  RedrawBoxes();
  if (!LotteryGiftBpxProcess) return;
  engine::Tweens::Fill(*LotteryGiftBpxProcess, GetGiftBoxProcessFillAmount(count), 0.1f)
      ->SetId("LotteryPanel");
}

// Draws 5, 10 and 15 give exactly ironBoxFillAmount, silverBoxFillAmount and goldBoxFillAmount.
// Within a band the share is counted from zero, not from the previous threshold, so 8 draws give
// 0.8 of silverBoxFillAmount.
float LotteryPanel::GetGiftBoxProcessFillAmount(int count) const {
  const float n = static_cast<float>(count);
  float fill = 0.0f;
  if (count <= 5) {
    fill = n / 5.0f * ironBoxFillAmount;
  } else if (count <= 10) {
    fill = n / 10.0f * silverBoxFillAmount;
  } else if (count <= 15) {
    fill = n / 15.0f * goldBoxFillAmount;
  } else {
    // Sixteen draws give about 3.07, which the cap below turns into a full bar; the same holds for
    // every higher count.
    fill = n / 15.0f + 2.0f;
  }
  return std::min(fill, 1.0f);
}

void LotteryPanel::RedrawBoxes() {
  for (const Ref<LotteryGiftBox>& box : {GiftBoxOne, GiftBoxTwo, GiftBoxThree})
    if (box) box->ReflashUI();
}

void LotteryPanel::ReflashGiftBox(GiftBoxEnum giftBoxEnum) {
  // Gold and silver are matched by value and anything else falls to the first box, so a new kind
  // of box would redraw GiftBoxOne.
  const Ref<LotteryGiftBox> box = giftBoxEnum == GiftBoxEnum::GoldBox     ? GiftBoxThree
                                  : giftBoxEnum == GiftBoxEnum::SilverBox ? GiftBoxTwo
                                                                          : GiftBoxOne;
  if (box) box->ReflashUI();
}

void LotteryPanel::ShowCoinCount(int coins) { SetText(CoinCntText, std::to_string(coins)); }

void LotteryPanel::OnAdObtainCoinBtnClick() {
  AudioControl::PlayRSSound("btn");
  OpenCoinsByAd(LotteryPageData ? LotteryPageData->PlayerCoinCnt : 0);
}

void LotteryPanel::OpenCoinsByAd(int coins) {
  const Ref<LotteryPanel> self(*this);
  PopupWidgets::OpenCoinsByAd(self, coins, [self](int got) { self->GetCoinByAdCallBack(got); });
}

// The coins fly into the menu bar's counter, which stands over the page.
void LotteryPanel::GetCoinByAdCallBack(int coins) {
  // Read before the command, whose handling may raise this count: 200 shown and 50 earned should
  // reach FlyCoin as 200 and 50, not as 250 and 50.
  const int shown = LotteryPageData ? LotteryPageData->PlayerCoinCnt : 0;
  PopupWidgets::Send(CmdEnum::PlayerObtainCoin, engine::Payload(coins));
  Ref<engine::Text> text = CoinCntText;
  Ref<Transform> icon = CoinImg;
  // Without an open menu bar the coins fly to the page's own counter.
  if (const Ref<MenuPanel> bar = engine::PanelManager::Get<MenuPanel>()) {
    text = bar->widgets().Get<engine::Text>("CoinCntText");
    icon = bar->widgets().Find("CoinImg");
  }
  FlyCoinManager::Instance()->FlyCoin(text, icon, shown, coins);
}

// Settings, rules and the way out ------------------------------------------------------------

void LotteryPanel::OnSettingBtnClick() {
  AudioControl::PlayRSSound("btn");
  const Ref<LotteryPanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    if (self) self->OpenHomePanel();
  });
}

void LotteryPanel::OnCloseBtnClick() {
  AudioControl::PlayRSSound("btn");
  OpenHomePanel();
}

// The close button and the settings popup both leave through here, so a change to the way out
// applies to both.
void LotteryPanel::OpenHomePanel() {
  PopupWidgets::LeaveForHome(*this, PopupWidgets::PageExit::Close);
}

void LotteryPanel::OnLotteryRuleBtnClick() {
  AudioControl::PlayRSSound("btn");
  if (LotteryRuleIntruducePop) LotteryRuleIntruducePop->Show();
}

}  // namespace QM01
