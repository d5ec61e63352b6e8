/*
 * Runs the home page from setup through per-frame layout to leaving for a mode. OnInit indexes the
 * widgets first, since binding, labels and the mode grid look them up there, and it creates the
 * mediator whose PageData the drawing code reads. OnOpen fills that data; OnShow draws it, starts
 * the badges and plays pending fragments. OnHide stops the countdown and the tweens tagged with
 * the panel's id. Mode buttons leave through EnterMode, while shortcuts go through the menu bar or
 * a dispatcher.
 */
#include "menu/HomePanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/GameAudioControl.h"
#include "match/OPEN_SETTING_POS.h"
#include "match/SETTING_BTN.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/HomePanelMediator.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "modes/MapPanel.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::HomePanel)

namespace QM01 {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// These ids are passed to ViewInteractionDispacher, so they must match the ids its listeners use.
constexpr int kOpenRatePanel = 6;
constexpr int kOpenDailyRewardPanel = 7;
constexpr int kOpenPlayerInfoPanel = 8;
// The fragments' burst spans this many reference pixels per unit of its random offsets.
constexpr float kReferencePixelsPerUnit = 100.0f;

// These values live outside the panel object, so a match can leave a fragment count for a page
// that is created later.
struct Statics {
  int settlementWeaponFragment = 0;
  std::string inputMode;
};

// The reset is registered once, on the first call. It assigns into the same object, so references
// handed out earlier stay valid and see the cleared values.
Statics& State() {
  static Statics state;
  static const bool registered = [] {
    engine::StaticState::Register([] { state = Statics{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// The mode grid's buttons, in the order of the modes they select.
constexpr std::array<std::string_view, 6> kModeButtons{"BtnPvp",   "BtnZombie", "BtnKnife",
                                                       "BtnSnipe", "BtnSolo",   "BtnAnnihilate"};

// One id per panel type lets OnHide end the background scroll and the first-show check with a
// single Kill.
const engine::TweenId& PanelTweens() {
  static const engine::TweenId id = engine::TweenId::Of<HomePanel>();
  return id;
}

std::int64_t NowSeconds() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

Ref<MenuPanel> Bar() { return engine::PanelManager::Get<MenuPanel>(); }

void HideMenuPages() {
  engine::PanelManager::Hide<HomePanel>();
  engine::PanelManager::Hide<MenuPanel>();
}

}  // namespace

// Returns a reference because the count is written from outside and set back to zero by OnShow
// once its flight has started.
int& HomePanel::GetSettlementWeaponFragment() { return State().settlementWeaponFragment; }

std::string& HomePanel::inputMode() { return State().inputMode; }

// The suffix gives each effect its own id: "RotateWeapon" becomes "QM01::HomePanelRotateWeapon",
// so one effect can be killed while the others keep running.
std::string HomePanel::TweenName(std::string_view suffix) {
  return "QM01::HomePanel" + std::string(suffix);
}

// Lifecycle ----------------------------------------------------------------------------------

void HomePanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  SetmData(PanelProtocol::OwnData<HomePanelData>(uiData));
  widgets_.Build(transform());
  mediator = std::make_shared<HomePanelMediator>(Ref<engine::Component>(*this));
  // Without an application root the page still draws from InitPageData, but its mediator is not
  // registered for notifications.
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);

  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  // Works out the canvas width for a reference height of 720. A 2400x1080 screen has a ratio of
  // 2.22, above 16:9, and gives 2400 * 720 / 1080 = 1600. At 16:9 or narrower the width stays
  // 1280. The height was raised to at least 1 above, so the division cannot be by zero.
  const float referenceWidth = w / h > 1.7777778f ? w * 720.0f / h : 1280.0f;
  const Ref<engine::RectTransform> sv = widgets_.Get<engine::RectTransform>("SvMap");
  // The list's sizeDelta is added as an offset to the reference width. With a width of 1600 and a
  // sizeDelta of -100, SvSizeX is 1500. LayOutMapRow centres the row within this width.
  SvSizeX = referenceWidth + (sv ? sv->sizeDelta().x : 0.0f);
  HorBtnGrid = widgets_.Get<engine::HorizontalLayoutGroup>("BtnGrid");

  BindButtons();
  // The background scrolls its texture: a copy keeps the shared material still.
  if (const Ref<engine::Image> bg = widgets_.Get<engine::Image>("PanelImg")) {
    // StartBackgroundScroll moves the offset of this material and does nothing when there is none,
    // so an image without a material gets a new one here.
    bg->material = bg->material ? std::make_shared<engine::Material>(*bg->material)
                                : std::make_shared<engine::Material>();
  }
  SetFixedTexts();
  // Keeps the unscaled size. LayOutMapRow computes UIMapSize from it every frame; scaling
  // UIMapSize itself would shrink it again on each update.
  InitMapSize = UIMapSize;
  SetUpModeGrid();
  FindMenuCharacter();
  // The drag handler uses the start angles that FindMenuCharacter has just stored to turn the
  // character and camera back.
  if (const Ref<engine::EventTrigger> drag = widgets_.Get<engine::EventTrigger>("DrawEvent")) {
    drag->AddListener(engine::EventTriggerType::Drag,
                      [this](engine::PointerEventData&) { OnDragCharacter(); });
  }
}

void HomePanel::BindButtons() {
  // Binds a handler if the layout has the named button, so a layout may leave buttons out. The
  // handler is copied into the listener because it is used long after this method returns.
  const auto bind = [this](std::string_view name, auto handler) {
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, handler] { handler(*this); });
  };
  bind("AdRewardBtn", [](HomePanel& p) { p.OpenFreeRewards(); });
  bind("LotteryBtn", [](HomePanel& p) { p.OpenLottery(); });
  bind("WeaponBtn", [](HomePanel& p) { p.OpenWeapons(); });
  bind("GiftPackBtn", [](HomePanel& p) { p.OpenStore(); });
  bind("RateBtn", [](HomePanel& p) { p.OpenRate(); });
  bind("DailySignBtn", [](HomePanel& p) { p.OpenDailyReward(); });
  for (std::string_view card : {"PlayerIconBtn", "FlagBtn", "PlayerNameText"})
    bind(card, [](HomePanel& p) { p.OpenPlayerInfo(); });
  bind("SettingBtn", [](HomePanel& p) { p.OpenSetting(); });
  for (std::string_view coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    bind(coins, [](HomePanel& p) { p.OpenCoinsByAd(); });
  // The command ids are converted once and captured by value. EnterMode takes -1 for modes that
  // send no command.
  const int toPvp = static_cast<int>(CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
  const int toZombie = static_cast<int>(CmdEnum::GameInfoGameModeToZombieAndCreateZombie);
  for (std::string_view pvp : {"PvpBtn", "PvpBtn2", "GuidePVPBtn"})
    bind(pvp, [toPvp](HomePanel& p) { p.EnterMode(::GameMode::Team, toPvp, "VORXPanel"); });
  for (std::string_view zombie : {"ZombieBtn", "ZombieBtn2"})
    bind(zombie,
         [toZombie](HomePanel& p) { p.EnterMode(::GameMode::Zombie, toZombie, "VORXPanel"); });
  for (std::string_view vorx : {"VorxBtn", "VorxBtn2"})
    bind(vorx, [](HomePanel& p) { p.EnterMode(::GameMode::BattleGrounds, -1, "VORXPanel"); });
  for (std::string_view pve : {"PveBtn", "PveBtn2"})
    bind(pve, [](HomePanel& p) {
      // StartPve must run first: EnterMode opens PVEPanel, and the tab host's mode has to be set
      // by then.
      p.StartPve();
      p.EnterMode(::GameMode::PVE, -1, "PVEPanel");
    });
  bind("ShareBtn", [](HomePanel& p) { p.Share(); });
}

void HomePanel::SetFixedTexts() {
  using K = ::LanguageKey;
  // Widgets ending in 2 share the key of their twin, so both layouts show the same words. TxtFree
  // is missing from the table because DrawEverything and the countdown write it.
  const std::pair<std::string_view, K> texts[] = {
      {"TxtDraw", K::Draw},     {"TxtRate", K::Rate},     {"Txt7Day", K::Day7},
      {"PveTxt", K::Mission},   {"PveTxt2", K::Mission},  {"PvpTxt", K::Team},
      {"PvpTxt2", K::Team},     {"ZombieTxt", K::Zombie}, {"ZombieTxt2", K::Zombie},
      {"VorxTxt", K::VORX},     {"VorxTxt2", K::VORX},    {"TxtGift", K::Shop},
      {"TxtWeapon", K::Weapon}, {"TxtShare", K::Share},
  };
  for (const auto& [name, key] : texts) widgets_.SetText(name, Language::GetLanguage(key));
}

void HomePanel::SetUpModeGrid() {
  for (std::size_t i = 0; i < kModeButtons.size(); ++i) {
    // The index is cast straight to a mode, so the order of kModeButtons must follow the values of
    // GameMode. Reordering either one makes a button select another mode.
    const ::GameMode mode = static_cast<::GameMode>(i);
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(kModeButtons[i]))
      button->onClick.AddListener([this, mode] { SelectGameMode(mode); });
  }
  if (const Ref<engine::RectTransform> pvp = widgets_.Get<engine::RectTransform>("BtnPvp")) {
    const Vector2 size = pvp->sizeDelta();
    // The normal size has to be read before the first SelectGameMode call, which resizes the
    // buttons from it. BtnPvp serves as the measure for all six.
    InitGameModeBtnSize = {size.x, size.y, 0.0f};
  }
  // Until the NewGuide key exists, Zombie is marked whatever mode GameInfoProxy holds. This
  // changes the mark only, not the stored mode.
  const bool guided = engine::KeyValueStore::Current().HasKey("NewGuide");
  SelectGameMode(guided ? GameInfoProxy::Instance().GameMode : ::GameMode::Zombie);
}

void HomePanel::SelectGameMode(::GameMode mode) {
  if (const Ref<Transform> grid = widgets_.Find("ModeGrid")) {
    // The loop stops before the grid's last child, which keeps its state. Children without an
    // ImgSelected mark are skipped.
    for (int i = 0; i + 1 < grid->childCount(); ++i) {
      if (const Ref<Transform> mark = grid->GetChild(i)->Find("ImgSelected"))
        mark->gameObject().SetActive(false);
    }
  }
  const int selected = static_cast<int>(mode);
  // A mode without a grid button, such as a value of 6 or more, leaves the grid with its marks
  // cleared and its button sizes untouched.
  if (selected < 0 || selected >= static_cast<int>(kModeButtons.size())) return;
  const Vector2 normal{InitGameModeBtnSize.x, InitGameModeBtnSize.y};
  for (int i = 0; i < static_cast<int>(kModeButtons.size()); ++i) {
    const Ref<engine::RectTransform> button =
        widgets_.Get<engine::RectTransform>(kModeButtons[static_cast<std::size_t>(i)]);
    if (!button) continue;
    if (i == selected) {
      widgets_.ShowSelected(kModeButtons[static_cast<std::size_t>(i)], true);
      // The chosen button grows to SelectedSize times normal and the others return to normal. With
      // a normal size of 200x100 and a factor of 1.1 the target is 220x110. Targets come from the
      // stored size, so repeated choices do not add up.
      engine::Tweens::SizeDelta(*button, normal * SelectedSize, 0.3f);
    } else {
      engine::Tweens::SizeDelta(*button, normal, 0.3f);
    }
  }
}

void HomePanel::FindMenuCharacter() {
  // The character and the camera pivot are scene objects looked up by name, each on its own. If
  // one is absent its Ref stays empty, and the drag code leaves out that part.
  if (const Ref<engine::SceneObject> police = engine::SceneObject::Find("Home_Police")) {
    HomePolice = Ref<Transform>(police->transform());
    HomePoliceInitAngle = HomePolice->eulerAngles();
  }
  if (const Ref<engine::SceneObject> pivot = engine::SceneObject::Find("CameraPoint")) {
    CameraPoint = Ref<Transform>(pivot->transform());
    CameraPointInitAngle = CameraPoint->eulerAngles();
    ShowMenuCharacter(*pivot);
  }
}

// The pivot's camera draws the character into a picture the page shows behind its buttons.
void HomePanel::ShowMenuCharacter(engine::SceneObject& pivot) {
  const Ref<engine::Camera> camera = pivot.GetComponentInChildren<engine::Camera>();
  const Ref<engine::RawImage> view = widgets_.Get<engine::RawImage>("ImgPlayer");
  if (!camera || !view) return;
  // An existing target texture is reused, so a page made again does not allocate another. The
  // minimum of 1 keeps the texture size valid when the screen reports zero.
  if (!camera->targetTexture) {
    camera->targetTexture = std::make_shared<engine::RenderTexture>(
        std::max(engine::Screen::width(), 1), std::max(engine::Screen::height(), 1));
  }
  view->texture = camera->targetTexture;
}

void HomePanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  // PageData has to be filled before anything is drawn from it; until then it holds the zeros and
  // empty names of its defaults.
  if (mediator) mediator->InitPageData();
  MenuPanel::CurMenuUIPanel() = Ref<engine::UIPanel>(*this);
}

void HomePanel::OnShow() {
  // The page fits the menu root's canvas but never makes a menu root of its own.
  menuRoot_ = UIController::Existing();
  engine::Time::SetTimeScale(1.0f);
  DrawEverything();
  StartFirstShowCheck();
  // The bar is drawn at its final fill before GetWeaponFragment, whose sequence sets it back and
  // animates it forward. In the other order this draw could overwrite the animation's start.
  DrawWeaponBar();
  int& fragments = GetSettlementWeaponFragment();
  if (fragments > 0) {
    GetWeaponFragment(fragments);
    // Clearing the count keeps the next show from playing the same fragments again. The sequence
    // has its own copy of the number.
    fragments = 0;
  }
  ApplyABLayout();
  if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
}

void HomePanel::OnHide() {
  // The countdown is a sequence rather than a tween, so the Kill calls below do not reach it.
  // Emptying the handle marks that no countdown is running.
  if (ObtainRewardTimeCutDownCor) StopSequence(ObtainRewardTimeCutDownCor);
  ObtainRewardTimeCutDownCor = {};
  // These suffixes must match the ones passed to PulseBadge. The daily badge uses
  // DailySignImgPunch, which differs from its icon's name, DailySignImg.
  for (std::string_view suffix : {"DailySignImgPunch", "AdRewardIconImg", "LotteryIconImg"})
    engine::Tweens::Kill(TweenName(suffix));
  engine::Tweens::Kill(PanelTweens());
  if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->ShowBanner("");
}

void HomePanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(HomePanelMediator::NAME));
}

void HomePanel::ClearUIComponents() {
  // Drops the widget lookups and the layout group before the base class clears its own.
  // LayOutMapRow checks HorBtnGrid and returns early once it is empty.
  widgets_ = WidgetIndex();
  HorBtnGrid = {};
  UIPanel::ClearUIComponents();
}

// Drawing ------------------------------------------------------------------------------------

void HomePanel::DrawEverything() {
  DrawPlayerCard();
  if (mediator) ShowCoinCount(mediator->PageData.CurCoin);
  widgets_.SetText("TxtFree", Language::GetLanguage(::LanguageKey::Free));
  DrawFreeRewardBadge();
  DrawDailyBadge();
  DrawLotteryBadge();
  StartBackgroundScroll();
}

void HomePanel::DrawPlayerCard() {
  if (!mediator) return;
  const HomePageData& page = mediator->PageData;
  MenuPanel::DrawPlayerCard(widgets_, page.CurHeadId, page.CurFlagName, page.CurName);
}

void HomePanel::ShowCoinCount(int coins) { widgets_.SetText("CoinCntText", std::to_string(coins)); }

void HomePanel::DrawWeaponBar() {
  const WeaponModel* weapon = WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  // With no weapon to show, the whole bar is hidden and its old contents stay as they were.
  widgets_.Show("ImgWeaponBg", weapon != nullptr);
  if (!weapon) return;
  widgets_.SetText("TxtWeaponCup", std::to_string(weapon->CurFragment()) + "/" +
                                       std::to_string(weapon->FragmentsNumber));
  if (const Ref<engine::Image> cup = widgets_.Get<engine::Image>("ImgWeaponCup")) {
    // The fill is a share from 0 to 1: 30 of 50 fragments give 0.6. A weapon with no fragment
    // total gets 0 instead of a division by zero.
    cup->SetFillAmount(weapon->FragmentsNumber > 0 ? static_cast<float>(weapon->CurFragment()) /
                                                         static_cast<float>(weapon->FragmentsNumber)
                                                   : 0.0f);
  }
  if (const Ref<engine::Image> image = widgets_.Get<engine::Image>("ImgWeapon"))
    image->SetSprite("WeaponUI/" + weapon->Name);
}

void HomePanel::ApplyABLayout() {
  // Config "1" shows PanelA with the zombie buttons, "2" shows PanelB with the PVP buttons, and
  // other values show PanelA with the PVP buttons.
  const std::string ab = UIUtil::GetABConfigs();
  widgets_.Show("PanelA", ab != "2");
  widgets_.Show("PanelB", ab == "2");
  for (std::string_view zombie : {"ZombieBtn", "ZombieBtn2"}) widgets_.Show(zombie, ab == "1");
  for (std::string_view pvp : {"PvpBtn", "PvpBtn2"}) widgets_.Show(pvp, ab != "1");
}

void HomePanel::StartBackgroundScroll() {
  const Ref<engine::Image> bg = widgets_.Get<engine::Image>("PanelImg");
  if (!bg || !bg->material) return;
  // Setting the offset back to the start makes each show begin at the same point. The tween then
  // drifts to the opposite offset in 20 seconds, waits half a second and runs back, without end.
  bg->material->SetMainTextureOffset({-0.09f, -0.03f});
  auto scroll = engine::Tweens::NewSequence();
  scroll
      ->Append(engine::Tweens::Offset(bg->material, {0.09f, 0.03f}, 20.0f)
                   ->SetEase(engine::Ease::Linear)
                   .SetId(PanelTweens())
                   .ptr())
      .AppendInterval(0.5f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(PanelTweens());
}

// Badges -------------------------------------------------------------------------------------

void HomePanel::PulseBadge(std::string_view iconName, std::string_view dot, std::string_view suffix,
                           bool due) {
  const std::string id = TweenName(suffix);
  // The order matters: running tweens are killed first, then the scale goes back to one. A punch
  // stopped midway leaves the icon enlarged, and the next punch would start from that size. This
  // also makes repeated calls harmless to the icon's size.
  engine::Tweens::Kill(id);
  const Ref<Transform> icon = widgets_.Find(iconName);
  if (icon) {
    engine::Tweens::KillTarget(icon.get());
    icon->SetLocalScale(Vector3::one());
  }
  // The dot needs both a due badge and an existing icon, so it does not appear alone. When the
  // badge is not due, the call ends here with the icon at rest.
  widgets_.Show(dot, due && icon);
  if (!due || !icon) return;
  auto pulse = engine::Tweens::NewSequence();
  pulse
      ->Append(engine::Tweens::PunchScale(*icon, {0.2f, 0.2f, 0.0f}, 0.8f, 6, 0.5f)
                   ->SetEase(engine::Ease::InCubic)
                   .SetId(id)
                   .ptr())
      .AppendInterval(0.5f)
      .SetLoops(-1)
      .SetId(id);
}

void HomePanel::DrawFreeRewardBadge() {
  if (!mediator) return;
  // Uses the same limit as FreeRewardCountdown: below 1000000000 seconds here is the opposite of
  // above 999999999 there, since both are whole seconds. The badge is therefore either waiting or
  // due, with no gap between.
  if (NowSeconds() - mediator->PageData.LastObtainWatchAdRewardTime < 1000000000) {
    RestartFreeRewardCountdown();
  } else {
    PulseBadge("AdRewardIconImg", "AdRewardDotImg", "AdRewardIconImg", true);
  }
}

void HomePanel::DrawDailyBadge() {
  if (!mediator) return;
  // Due when the last sign-in lies before today's midnight. A sign-in at 23:59 yesterday is due
  // again at 00:00, while one at 00:05 today is not.
  const bool due = mediator->PageData.DailyRewardLastSignDate <
                   DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now());
  PulseBadge("DailySignImg", "DailySignDotImg", "DailySignImgPunch", due);
}

void HomePanel::DrawLotteryBadge() {
  const bool due = mediator && mediator->CheckLotteryGiftBoxEnableOpen();
  PulseBadge("LotteryIconImg", "LotteryDotImg", "LotteryIconImg", due);
}

void HomePanel::RestartFreeRewardCountdown() {
  // Stops the earlier loop first, so two countdowns do not write the same text and badge side by
  // side.
  if (ObtainRewardTimeCutDownCor) StopSequence(ObtainRewardTimeCutDownCor);
  ObtainRewardTimeCutDownCor = StartSequence(FreeRewardCountdown());
}

engine::Sequence HomePanel::FreeRewardCountdown() {
  PulseBadge("AdRewardIconImg", "AdRewardDotImg", "AdRewardIconImg", false);
  // The time is read once, before the loop. A later change to PageData does not reach a running
  // countdown, which is why the mediator restarts it. Without a mediator the start is 0.
  const std::int64_t since = mediator ? mediator->PageData.LastObtainWatchAdRewardTime : 0;
  while (true) {
    widgets_.SetText("TxtFree", Language::GetLanguage(::LanguageKey::Free));
    if (NowSeconds() - since > 999999999) {
      // The handle is emptied before the sequence ends, so later code does not try to stop one
      // that has finished.
      ObtainRewardTimeCutDownCor = {};
      PulseBadge("AdRewardIconImg", "AdRewardDotImg", "AdRewardIconImg", true);
      co_return;
    }
    co_await engine::WaitSeconds(1.0f);
  }
}

// First show ---------------------------------------------------------------------------------

// Tagged with the panel's type, so hiding the page within the half second cancels the check
// until the menu scene makes the page anew.
void HomePanel::StartFirstShowCheck() {
  // The flag is set at once rather than after the delay, so showing the same page object again
  // does not start a second check.
  if (isOpenPopPanelOnShow) return;
  isOpenPopPanelOnShow = true;
  // CheckNewPlayer reads this flag on later frames; it is not refreshed while the page object
  // lives.
  isGuideOver = engine::KeyValueStore::Current().HasKey("GuideOver");
  widgets_.Show("ImgCantHit", true);
  widgets_.Show("ImgGuide", false);
  const Ref<HomePanel> self(*this);
  auto check = engine::Tweens::NewSequence();
  check->AppendInterval(0.5f)
      .AppendCallback([self] {
        if (!self) return;
        self->widgets_.Show("ImgCantHit", false);
        // CheckEnableOpenRatePanel also counts the prompt when it returns true, so it is called
        // just where the panel is opened.
        if (self->mediator && self->mediator->CheckEnableOpenRatePanel())
          engine::PanelManager::OpenPanel("RatePanel", engine::UILayer::PopUp, nullptr);
      })
      .SetId(PanelTweens());
}

// Fragment fly -------------------------------------------------------------------------------

void HomePanel::GetWeaponFragment(int count) { StartSequence(FragmentFly(count)); }

void HomePanel::OnOpenModifyGameDataBtnClick() {
#ifdef FPS_DEVELOPER
  engine::PanelManager::OpenPanel("TestSetPanel", engine::UILayer::PopUp, nullptr);
#else
  engine::Log::Info("HomePanel: the developer data editor is not in this build");
#endif
}

engine::Sequence HomePanel::FragmentFly(int count) {
  const WeaponModel* weapon = WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  float finalFill = 0.0f;
  float startFill = 0.0f;
  if (weapon && weapon->FragmentsNumber > 0) {
    const float total = static_cast<float>(weapon->FragmentsNumber);
    finalFill = static_cast<float>(weapon->CurFragment()) / total;
    // The fragments are already part of CurFragment, so the start is found by subtracting them.
    // With 30 of 50 held and 10 just won, the bar goes from 0.4 to 0.6. Without a weapon or a
    // total, both ends stay 0.
    startFill = static_cast<float>(weapon->CurFragment() - count) / total;
  }
  const Ref<engine::Image> cup = widgets_.Get<engine::Image>("ImgWeaponCup");
  if (cup) cup->SetFillAmount(startFill);
  co_await engine::WaitSeconds(1.0f);
  if (cup) {
    auto fill = engine::Tweens::NewSequence();
    // The 0.8 second delay equals one clone's flight, 0.5 out plus 0.3 to the bar, so the fill
    // begins about when the first fragment lands.
    fill->AppendInterval(0.8f).Append(engine::Tweens::Fill(*cup, finalFill, 0.6f));
  }
  const Ref<Transform> fragment = widgets_.Find("ImgWeaponFragment");
  const Ref<Transform> point = widgets_.Find("ImgWeaponFragmentPoint");
  if (!fragment || !point) co_return;
  // The interface's world origin is the middle of the screen, where the page's centre lies.
  const Vector3 origin = transform().position();
  // Converts reference pixels to world units through the page's scale. At a scale of 0.01 one unit
  // of burst is 100 * 0.01 = 1 world unit. The lower bound keeps a zero scale from collapsing the
  // burst to nothing.
  const float unit = kReferencePixelsPerUnit * std::max(transform().lossyScale().x, 1e-6f);
  for (int i = 0; i < 10; ++i) {
    // Clones start 0.03 seconds apart and the first does not wait, so the tenth starts about 0.27
    // seconds after it.
    if (i > 0) co_await engine::WaitSeconds(0.03f);
    const Ref<engine::SceneObject> clone =
        engine::Instantiate(Ref<engine::SceneObject>(fragment->gameObject()), fragment->parent());
    // The clone is switched on explicitly, so the template in the layout may itself be inactive.
    clone->SetActive(true);
    Transform& t = clone->transform();
    t.SetPosition(origin);
    const Vector3 burst{static_cast<float>(engine::Random::Range(-100, 101)) * 0.01f,
                        static_cast<float>(engine::Random::Range(-100, 101)) * 0.01f, 0.0f};
    auto flight = engine::Tweens::NewSequence();
    flight
        ->Append(engine::Tweens::Move(t, origin + burst * unit, 0.5f)
                     ->SetEase(engine::Ease::OutCubic)
                     .ptr())
        .Append(
            engine::Tweens::Move(t, point->position(), 0.3f)->SetEase(engine::Ease::OutCubic).ptr())
        .AppendCallback([clone] {
          // Each clone is destroyed on arrival. The Ref is checked because the object may already
          // be gone by then, and the sound plays either way.
          if (clone) engine::Destroy(clone);
          GameAudioControl::PlaySound("AddCoin", 1.0f);
        });
  }
}

// Per frame ----------------------------------------------------------------------------------

void HomePanel::Update() {
  FitBanner();
  LayOutMapRow();
  CheckNewPlayer();
}

void HomePanel::FitBanner() {
  if (const Ref<engine::RectTransform> bg = widgets_.Get<engine::RectTransform>("Bg"))
    UIUtil::SetBannerSize(*bg, UIUtil::GetABConfigs() == "2" ? 0.0f : -40.0f, 0.0f);
  if (menuRoot_) menuRoot_->SetCanvasScaler(false);
}

void HomePanel::LayOutMapRow() {
  const bool banner = UIUtil::CanSetBannerSize();
  // Scales from InitMapSize, so the result is the same on every frame: a width of 290 becomes 261
  // with a banner and returns to 290 without one.
  UIMapSize = banner ? InitMapSize * 0.9f : InitMapSize;
  if (const Ref<Transform> grid = widgets_.Find("BtnGrid")) {
    if (const Ref<Transform> parent = grid->parent()) {
      if (engine::RectTransform* rect = engine::RectTransform::Find(*parent))
        rect->SetAnchoredPosition({0.0f, banner ? -40.0f : 0.0f});
    }
  }
  widgets_.Show("BannerSpace", banner);
  if (!HorBtnGrid) return;
  // Equal padding on both sides centres one enlarged map entry. With SvSizeX 1600 and a width of
  // 290, (1600 - 290 * 1.15) / 2 = 633.25, cut to 633. With a banner the width is 261 and the
  // margin 649.
  const int margin = static_cast<int>((SvSizeX - UIMapSize.x * Amplification) * 0.5f);
  HorBtnGrid->padding.left = margin;
  HorBtnGrid->padding.right = margin;
  if (engine::RectTransform* rect = engine::RectTransform::Find(HorBtnGrid->transform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void HomePanel::CheckNewPlayer() {
  inputMode() = "1";
  CheckCD -= engine::Time::deltaTime();
  if (CheckCD > 0.0f) return;
  // CheckCD starts at 0, so the first update runs the check. While ImgLoading is shown it runs
  // again after 0.1 seconds; otherwise the very long wait in effect ends the checks for this page
  // object.
  CheckCD = widgets_.Shown("ImgLoading") ? 0.1f : 9999999.0f;
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  // The mode is saved once: a finished guide, a value other than -1 already in the store, or a
  // visible ImgGuide leaves the store unchanged.
  if (isGuideOver || store.GetInt("NewFirstPlayMode", -1) != -1 || widgets_.Shown("ImgGuide"))
    return;
  // inputMode was set to "1" at the top of this method, so the conversion gets a number and 1 is
  // stored.
  store.SetInt("NewFirstPlayMode", std::stoi(inputMode()));
}

// Dragging the character ---------------------------------------------------------------------

void HomePanel::OnDragCharacter() {
  // The axis is limited to 10 either way before scaling, so a fast swipe gives at most 400 degrees
  // per second sideways and 70 in pitch. The negative factors turn against the axis sign: an axis
  // of 2 gives -80.
  rotateSpeedX = std::clamp(engine::Input::GetAxis("Mouse X"), -10.0f, 10.0f) * -40.0f;
  rotateSpeedY = std::clamp(engine::Input::GetAxis("Mouse Y"), -10.0f, 10.0f) * -7.0f;
  const std::string id = TweenName("RotateWeapon");
  // A new drag replaces the spin and the return of the previous one; otherwise two sequences would
  // turn the same transforms at once.
  engine::Tweens::Kill(id);
  const float step = engine::Time::fixedDeltaTime();
  const Ref<HomePanel> self(*this);
  auto spinX = engine::Tweens::To<float>(
      [self] { return self ? self->rotateSpeedX : 0.0f; },
      [self](const float& v) {
        if (!self) return;
        self->rotateSpeedX = v;
        if (self->HomePolice)
          self->HomePolice->Rotate(Vector3::up(), v * engine::Time::deltaTime());
      },
      rotateSpeedX > 0.0f ? 10.0f : -10.0f, std::min(std::abs(rotateSpeedX * step), 3.0f));
  auto spinY = engine::Tweens::To<float>(
      [self] { return self ? self->rotateSpeedY : 0.0f; },
      [self](const float& v) {
        if (!self) return;
        self->rotateSpeedY = v;
        if (!self->CameraPoint) return;
        Transform& pivot = *self->CameraPoint;
        pivot.Rotate(Vector3::left(), v * engine::Time::deltaTime());
        Vector3 angles = pivot.localEulerAngles();
        // The camera may only look down a little: its pitch stays within 355..360 degrees.
        if (angles.x > 0.0f && angles.x < 180.0f) angles.x = 0.0f;
        // Angles read back within 0 to 360, so a small upward turn past zero shows as, say, 4 and
        // is set to 0, while 340 is raised to 355. Without the clamp each drag could carry the
        // camera further.
        if (angles.x > 180.0f && angles.x < 355.0f) angles.x = 355.0f;
        pivot.SetLocalEulerAngles(angles);
      },
      rotateSpeedY > 0.0f ? 10.0f : -10.0f, std::min(std::abs(rotateSpeedY * step), 3.0f));
  spinX->SetId(id);
  spinY->SetId(id);
  auto turn = engine::Tweens::NewSequence();
  // Both spins run together, then the camera returns to its start angle in 2 seconds. After a
  // further second the character turns back, so the player has time to look at it.
  turn->Append(spinX).Join(spinY);
  if (CameraPoint)
    turn->Append(engine::Tweens::Rotate(*CameraPoint, CameraPointInitAngle, 2.0f)->SetId(id).ptr());
  turn->AppendInterval(1.0f);
  if (HomePolice)
    turn->Append(engine::Tweens::Rotate(*HomePolice, HomePoliceInitAngle, 2.0f)->SetId(id).ptr());
  turn->SetId(id);
}

// Buttons ------------------------------------------------------------------------------------

// The shortcuts go through the menu bar, which plays the click unless the page is shown.
void HomePanel::OpenMenuPage(void (MenuPanel::*opener)()) {
  // Does nothing when no menu bar exists. The opener is a member pointer, so the four shortcuts
  // share this one check.
  if (const Ref<MenuPanel> bar = Bar()) ((*bar).*opener)();
}

void HomePanel::OpenFreeRewards() { OpenMenuPage(&MenuPanel::OpenGiftPanel); }
void HomePanel::OpenLottery() { OpenMenuPage(&MenuPanel::OpenLotteryPanel); }
void HomePanel::OpenWeapons() { OpenMenuPage(&MenuPanel::OpenWeaponPanel); }
void HomePanel::OpenStore() { OpenMenuPage(&MenuPanel::OpenStorePanel); }

void HomePanel::OpenRate() {
  AudioControl::PlayRSSound("btn");
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(kOpenRatePanel);
}

void HomePanel::OpenDailyReward() {
  AudioControl::PlayRSSound("btn");
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(kOpenDailyRewardPanel);
}

void HomePanel::OpenPlayerInfo() {
  AudioControl::PlayRSSound("btn");
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(kOpenPlayerInfoPanel);
}

void HomePanel::OpenSetting() {
  AudioControl::PlayRSSound("btn");
  engine::PanelManager::OpenPanel("SettingPanel", engine::UILayer::PopUp,
                                  ZRCommonUIData<OPEN_SETTING_POS, SETTING_BTN>::Create(
                                      OPEN_SETTING_POS::Other, [](SETTING_BTN) {}));
}

void HomePanel::OpenCoinsByAd() {
  AudioControl::PlayRSSound("btn");
  const Ref<HomePanel> self(*this);
  const int coins = mediator ? mediator->PageData.CurCoin : 0;
  // The pop-up gets the current count and reports its result through the callback, which passes it
  // on to GetCoinByAdCallBack.
  PopupWidgets::OpenCoinsByAd(self, coins, [self](int got) { self->GetCoinByAdCallBack(got); });
}

void HomePanel::GetCoinByAdCallBack(int coins) {
  // A result of zero or less grants nothing, so no command is sent and no coins fly.
  if (coins <= 0 || !mediator) return;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::PlayerObtainCoin), engine::Payload(coins));
  // A reference into PageData, so the final addition updates the page's data. FlyCoin gets the
  // count from before the reward: with 100 held and 50 won it is passed 100 and 50, and CurCoin
  // then becomes 150.
  int& shown = mediator->PageData.CurCoin;
  FlyCoinManager::Instance()->FlyCoin(widgets_.Get<engine::Text>("CoinCntText"),
                                      widgets_.Find("CoinImg"), shown, coins);
  shown += coins;
}

void HomePanel::EnterMode(::GameMode mode, int command, std::string_view panel) {
  AudioControl::PlayRSSound("btn");
  // The command goes out before the mode is assigned, so the mode given here is the one in place
  // when the new panel opens, even if the command's handler sets another.
  if (command >= 0) HxFramework::MVC::CommandDispatcher::Instance().Dispatch(command);
  HideMenuPages();
  GameInfoProxy::Instance().GameMode = mode;
  engine::PanelManager::OpenPanel(panel, engine::UILayer::Common, nullptr);
}

// The mode tab host opens on the level page.
void HomePanel::StartPve() { MapPanel::m_GameMode() = ::GameMode::PVE; }

void HomePanel::Share() { HxSDK::SDKMgr::ShareOther(); }

}  // namespace QM01
