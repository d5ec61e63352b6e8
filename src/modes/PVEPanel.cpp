/*
 * Runs the level page: it builds and slides the strip of level buttons, draws the selected level,
 * the reward, the road and the star boxes, and starts the match. All of this is drawn from the
 * mediator and its PageData. Taps on buttons and boxes come back here and leave as commands, while
 * OnSwitchLevel, OnPVELevelModified and ReflashGiftBox redraw only the parts a change touches.
 * OnInit has to run before OnOpen, because it builds the widget index and the mediator that the
 * drawing methods read.
 */
#include "modes/PVEPanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AudioControl.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionEnum.h"
#include "modes/EntryInterstitial.h"
#include "modes/MapPanel.h"
#include "modes/PVEGiftBox.h"
#include "modes/PVELevelButton.h"
#include "modes/PVEPanelMediator.h"
#include "modes/ScrollRectExtension.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"

ENGINE_COMPONENT(QM01::PVEPanel)

namespace QM01 {

namespace {

using engine::Ref;
using K = LanguageKey;

// Shared by the strip's slide and the background's scroll, so one kill stops both.
const engine::TweenId kTweenId = engine::TweenId::Of<PVEPanel>();
constexpr float kStripMoveSeconds = 0.5f;
// The background moves this much slower than the strip, in texture widths per strip unit.
constexpr float kBackgroundParallax = 40000.0f;
// Content wide enough for every level before the strip is first laid out.
constexpr float kInitialContentWidth = 32863.0f;

std::string Upper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void PVEPanel::OnInit(const std::shared_ptr<engine::PanelData>& data) {
  TakeOwnData(data);
  widgets_.Build(transform());
  // Registered for as long as the panel lives; OnClose removes it again by name.
  mediator = std::make_shared<PVEPanelMediator>(Ref<engine::Component>(*this));
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
  BindButtons();
  levelContentHLG = widgets_.Get<engine::GridLayoutGroup>("LevelContent");
  if (const Ref<ScrollRectExtension> sv = widgets_.Get<ScrollRectExtension>("LevelSV")) {
    sv->onStopMove.AddListener([this] { OnStopMoveLevelSV(); });
    // The end of a drag runs the same check as the end of movement, so a strip pulled too far
    // turns back when the finger lifts and not after its glide.
    sv->onEndDrag.AddListener([this](engine::PointerEventData&) { OnStopMoveLevelSV(); });
    sv->onValueChanged.AddListener([this](engine::Vector2 v) { OnLevelSVValueChanged(v); });
  }
  // The background scrolls its texture: a copy keeps the shared material still.
  if (const Ref<engine::Image> bg = widgets_.Get<engine::Image>("BgImg"))
    bg->material = bg->material ? std::make_shared<engine::Material>(*bg->material)
                                : std::make_shared<engine::Material>();
  SetFixedTexts();
  if (const Ref<engine::RectTransform> content =
          widgets_.Get<engine::RectTransform>("LevelContent")) {
    content->SetSizeDelta({kInitialContentWidth, 0.0f});
    // The first level starts at the view's left edge.
    content->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void PVEPanel::BindButtons() {
  // A name without a Button in the layout is passed over, and the rest are still bound.
  const auto bind = [this](std::string_view name, void (PVEPanel::*action)()) {
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, action] { (this->*action)(); });
  };
  bind("PlayBtn", &PVEPanel::OnPlayBtnClick);
  bind("HomeBtn", &PVEPanel::GoHome);
  // The coin picture and the coin count open the same offer as the button; each needs its own
  // Button component to be bound.
  for (std::string_view coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    bind(coins, &PVEPanel::OpenCoinsByAd);
  bind("SettingBtn", &PVEPanel::OpenSetting);
}

void PVEPanel::SetFixedTexts() {
  widgets_.SetText("TxtPlay", Language::GetLanguage(K::Play));
  widgets_.SetText("TxtAccumulated", Language::GetLanguage(K::Accumulated));
  const std::string passTime = Language::GetLanguage(K::PassInSeconds);
  // A translation without the placeholder is not used, and the text already in the layout stays.
  if (passTime.find("{0}") != std::string::npos)
    widgets_.SetText("PassTimeText", PopupWidgets::Fill(passTime, "60"));
  widgets_.SetText("RewardTitleText", Language::GetLanguage(K::Reward) + ":");
  // The title is the enumerator's own name in capitals, not a translated text, so renaming an
  // enumerator changes what the player reads.
  widgets_.SetText("TitleText",
                   Upper(std::string(engine::EnumNames<::GameMode>::Name(MapPanel::m_GameMode()))));
  widgets_.SetText("TxtHome", Language::GetLanguage(K::Home));
}

void PVEPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  // Runs before any drawing, since the strip, the task and the road all read CurLevelId.
  mediator->ChangCurrentLevelToMaxUnLockLevel();
  BuildLevelStrip();
  // Has to follow BuildLevelStrip, which sets the button width that StripLimit multiplies by the
  // level id.
  MoveStripTo(mediator->PageData.MaxUnLockLevelId);
  DrawTask();
  DrawReward();
  DrawGiftBoxes();
  const PVEPageData& page = mediator->PageData;
  widgets_.SetText("TotalStarCntText", std::to_string(page.TotalStarCnt));
  widgets_.SetText("CoinCntText", std::to_string(page.CurCoinCnt));
  // The copied material keeps its last offset, so each opening sets the background back to its
  // start.
  if (const Ref<engine::Image> bg = widgets_.Get<engine::Image>("BgImg"); bg && bg->material)
    bg->material->SetMainTextureOffset({0.0f, 0.0f});
  MapPanel::CurMapUIPanel() = Ref<engine::UIPanel>(*this);
  DrawRoad();
}

// Stops only the panel's own tweens; the loops of the level buttons and star boxes carry their own
// tags and are not touched here.
void PVEPanel::OnHide() { engine::Tweens::Kill(kTweenId); }

void PVEPanel::OnClose() {
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(PVEPanelMediator::NAME));
}

void PVEPanel::ClearUIComponents() {
  // levelBtnList refers to the same buttons as the two pools, so all three are emptied together.
  LevelBtn1PooList.clear();
  LevelBtn2PooList.clear();
  levelBtnList.clear();
  levelContentHLG = {};
  widgets_ = {};
  engine::UIPanel::ClearUIComponents();
}

void PVEPanel::Update() {
  if (const Ref<engine::RectTransform> bg = widgets_.Get<engine::RectTransform>("Bg"))
    UIUtil::SetBannerSize(*bg, 0.0f, 0.0f);
}

// The level strip -------------------------------------------------------------------------------

void PVEPanel::BuildLevelStrip() {
  // Only the order is rebuilt; the clones stay in their pools and are tied to the page again by
  // Init.
  levelBtnList.clear();
  levelBtnWidth = 179.0f;
  // The width starts with the side padding and grows by one button at a time: a padding of 40 and
  // ten buttons of 179 give 1830. OnLevelSVValueChanged scales the background's scroll by it.
  levelSVContentWidth =
      levelContentHLG ? static_cast<float>(levelContentHLG->padding.horizontal()) : 0.0f;
  const PVEPageData& page = mediator->PageData;
  for (std::size_t i = 0; i < page.LevelList.size(); ++i) {
    const Ref<PVELevelButton> button = PooledButton(i);
    if (!button) continue;
    // RefreshButton looks for level n at position n - 1, so buttons have to be added in level
    // order.
    levelBtnList.push_back(button);
    button->Init(*this, page.LevelList[i], page.CurLevelId, page.MaxUnLockLevelId);
    levelSVContentWidth += levelBtnWidth;
  }
}

Ref<PVELevelButton> PVEPanel::PooledButton(std::size_t index) {
  // Neighbouring levels alternate between the two templates: indices 0, 2 and 4 use the first, 1,
  // 3 and 5 the second.
  const bool even = index % 2 == 0;
  auto& pool = even ? LevelBtn1PooList : LevelBtn2PooList;
  // Indices 6 and 7 both give slot 3, each in its own pool. A new clone goes to the end of the
  // pool, so indices have to be asked for in rising order for slot and level to agree.
  const std::size_t slot = index / 2;
  if (slot < pool.size()) return pool[slot];
  const Ref<engine::Transform> model = widgets_.Find(even ? "PVELevelButton1" : "PVELevelButton2");
  // Without the template nothing is added to the pool, and the caller skips the level.
  if (!model) return {};
  // The clone is placed under the template's own parent, so it joins the same strip.
  const Ref<engine::SceneObject> clone =
      engine::Instantiate(Ref<engine::SceneObject>(model->gameObject()), model->parent());
  // A pool slot always holds the same level, so the clone can carry its number.
  clone->name = "Level" + std::to_string(index + 1);
  clone->SetActive(true);
  pool.push_back(clone->GetComponent<PVELevelButton>());
  return pool.back();
}

float PVEPanel::HalfViewWidth() const {
  const Ref<engine::RectTransform> sv = widgets_.Get<engine::RectTransform>("LevelSV");
  // Without the scroll view the half width is 0, and local and anchored positions become the same.
  return sv ? sv->rect().width / 2.0f : 0.0f;
}

float PVEPanel::StripLimit(int levelId) const {
  const float left = levelContentHLG ? static_cast<float>(levelContentHLG->padding.left) : 0.0f;
  // The distance from the strip's left edge to the right edge of the level, but never less than
  // half the view. With a left padding of 20 and a half view of 960, level 10 gives 1810. Level 3
  // would give 557 and is raised to 960, which keeps the strip's start at the view's left edge.
  return std::max(levelBtnWidth * static_cast<float>(levelId) + left, HalfViewWidth());
}

// The content hangs from the view's left edge, so its offset from the view's centre (its local
// x) is its anchored x less half the view. The anchored x is what the layout keeps current.
float PVEPanel::ContentLocalX() const {
  const Ref<engine::RectTransform> content = widgets_.Get<engine::RectTransform>("LevelContent");
  return content ? content->anchoredPosition().x - HalfViewWidth() : 0.0f;
}

void PVEPanel::SlideContentTo(float localX) {
  const Ref<engine::RectTransform> content = widgets_.Get<engine::RectTransform>("LevelContent");
  if (!content) return;
  // A glide left from a drag would carry the strip past where it is sent.
  if (const Ref<ScrollRectExtension> sv = widgets_.Get<ScrollRectExtension>("LevelSV"))
    sv->StopMovement();
  // Adds back the half view that ContentLocalX takes off: with a half view of 960, a local x of
  // -1810 becomes an anchored x of -850.
  engine::Tweens::AnchorPosX(*content, localX + HalfViewWidth(), kStripMoveSeconds)
      ->SetId(kTweenId);
}

// Brings the right edge of the level to the view's centre; for the first few levels the lower
// bound in StripLimit leaves the strip at its start instead.
void PVEPanel::MoveStripTo(int levelId) { SlideContentTo(-StripLimit(levelId)); }

void PVEPanel::OnStopMoveLevelSV() {
  // With a half view of 960 and a limit of 1810, a strip left at anchored x -1200 has a local x of
  // -2160. That is past the limit, so it slides back to -850. A strip that stops short of the
  // limit stays where it is.
  const float limit = StripLimit(mediator->PageData.MaxUnLockLevelId);
  // The strip cannot rest beyond the highest unlocked level.
  if (-ContentLocalX() > limit) SlideContentTo(-limit);
}

void PVEPanel::OnLevelSVValueChanged(engine::Vector2 position) {
  const Ref<engine::Image> bg = widgets_.Get<engine::Image>("BgImg");
  if (!bg || !bg->material) return;
  // A position of 0.5 on a strip 32000 wide gives an offset of 0.4 texture widths.
  const engine::Vector2 offset{position.x * levelSVContentWidth / kBackgroundParallax, 0.0f};
  // The scroll reports again and again during a drag, so the tween of the previous report is
  // dropped before a new one starts.
  engine::Tweens::KillTarget(bg->material.get());
  engine::Tweens::Offset(bg->material, offset, 0.3f)->SetId(kTweenId);
  bg->material->SetMainTextureOffset(offset);
}

// The selected level ----------------------------------------------------------------------------

void PVEPanel::DrawTask() {
  const PVELevelData* level = mediator->PageData.Level(mediator->PageData.CurLevelId);
  // An id without a level leaves the texts as they were.
  if (!level) return;
  widgets_.SetText("KillCntText",
                   Language::GetLanguage(K::Kills) + ": " + std::to_string(level->EnemyNum));
  // A third of the kills, rounded up: 9 enemies ask for 3 headshots and 10 ask for 4.
  widgets_.SetText("KillHeadCntText", Language::GetLanguage(K::Headshots) + ":" +
                                          std::to_string((level->EnemyNum + 2) / 3));
}

void PVEPanel::DrawReward() {
  const auto weapon = mediator->GetFragmentWeapon();
  // Exactly one of the two roots is shown, and without a weapon the fields below keep their old
  // content unseen.
  widgets_.Show("WeaponExistRoot", weapon.has_value());
  widgets_.Show("WeaponNotRoot", !weapon.has_value());
  if (!weapon) return;
  widgets_.SetText("WeaponFragmentText", "<color=#FFFFFF>" + std::to_string(weapon->CurFragment) +
                                             "</color>/" + std::to_string(weapon->FragmentsNumber));
  // A weapon that needs no fragments shows a full bar, which also avoids a division by zero.
  if (const Ref<engine::Image> bar = widgets_.Get<engine::Image>("WeaponProcessImg"))
    bar->SetFillAmount(weapon->FragmentsNumber > 0 ? static_cast<float>(weapon->CurFragment) /
                                                         static_cast<float>(weapon->FragmentsNumber)
                                                   : 1.0f);
  // The picture's path is built from the enumerator's name, so renaming an enumerator also needs
  // the resource renamed.
  widgets_.ShowImage(
      "WeaponImg",
      "WeaponUI/" + std::string(engine::EnumNames<WeaponEnum>::Name(weapon->WeaponNameEnum)));
  widgets_.SetText("WeaponNameText", weapon->WeaponName);
}

void PVEPanel::DrawRoad() {
  const int curLevelId = mediator->PageData.CurLevelId;
  // The bar grows with each level, while the landmark below moves only in steps of a sixth of the
  // road.
  if (const Ref<engine::Image> road = widgets_.Get<engine::Image>("ImgProgressValue"))
    road->SetFillAmount(static_cast<float>(curLevelId) / static_cast<float>(kRoadLevels));
  const Ref<engine::Transform> start = widgets_.Find("ImgProgressBg");
  const Ref<engine::Transform> end = widgets_.Find("ImgEndPoint");
  const Ref<engine::Transform> landmark = widgets_.Find("ImgLandmark");
  if (!start || !end || !landmark) return;
  // Starts as a copy of the start point, so y and z stay its own and only x moves.
  engine::Vector3 at = start->position();
  at.x += (end->position().x - start->position().x) *
          static_cast<float>(MilestoneSixths(curLevelId)) / 6.0f;
  landmark->SetPosition(at);
}

// The division drops the remainder: level 29 gives 0, level 30 gives 1 and level 95 gives 3, half
// of the road. From level 180 on the clamp holds the landmark at the end point.
int PVEPanel::MilestoneSixths(int curLevelId) { return std::clamp(curLevelId / 30, 0, 6); }

void PVEPanel::RefreshButton(int levelId) {
  // An id outside the strip is ignored, so callers need not check whether a previous level exists.
  if (levelId < 1 || levelId > static_cast<int>(levelBtnList.size())) return;
  const PVEPageData& page = mediator->PageData;
  if (const Ref<PVELevelButton>& button = levelBtnList[static_cast<std::size_t>(levelId - 1)])
    button->Refresh(page.CurLevelId, page.MaxUnLockLevelId);
}

void PVEPanel::OnSwitchLevel(int previousId, int newId) {
  // Both buttons are redrawn, or the old one would stay enlarged. They compare themselves with
  // PageData.CurLevelId and not with these arguments, so the page has to hold the new id before
  // this call.
  RefreshButton(previousId);
  RefreshButton(newId);
  DrawTask();
  DrawReward();
  MoveStripTo(newId);
}

void PVEPanel::OnPVELevelModified(int levelId) {
  // Prints the stored total without adding it up, so the page's sum has to be current before this
  // call.
  widgets_.SetText("TotalStarCntText", std::to_string(mediator->PageData.TotalStarCnt));
  RefreshButton(levelId);
  DrawTask();
  DrawReward();
}

void PVEPanel::OnLevelBtnClick(int levelId) {
  const PVELevelData* level = mediator->PageData.Level(levelId);
  // Choosing the current level again sends nothing, which spares a needless redraw and slide.
  if (!level || !level->Unlocked || levelId == mediator->PageData.CurLevelId) return;
  // Nothing is redrawn here; the strip shows the new choice when OnSwitchLevel is called.
  PopupWidgets::Send(CmdEnum::PVESwitchLevel, levelId);
}

// Reached both from the bubble itself and from a tap on the card of a passed level whose coins are
// waiting.
void PVEPanel::OnRewardCoinClick(int levelId) {
  const PVELevelData* level = mediator->PageData.Level(levelId);
  // Levels without a bubble carry true here as well, so they pay nothing.
  if (!level || level->IsReceiveCoin) return;
  CreditCoins(level->CoinCnt);
  PopupWidgets::Send(CmdEnum::PVELevelIsReceiveCoin, levelId);
}

// The star boxes --------------------------------------------------------------------------------

Ref<PVEGiftBox> PVEPanel::GiftBoxWidget(GiftBoxEnum box) const {
  switch (box) {
    case GiftBoxEnum::GoldBox:
      return widgets_.Get<PVEGiftBox>("GoldGiftBox");
    case GiftBoxEnum::SilverBox:
      return widgets_.Get<PVEGiftBox>("SilverGiftBox");
    case GiftBoxEnum::IronBox:
      return widgets_.Get<PVEGiftBox>("IronGiftBox");
  }
  // Reached only by a value outside the three enumerators; callers test for the empty ref.
  return {};
}

void PVEPanel::DrawGiftBoxes() {
  PVEPageData& page = mediator->PageData;
  widgets_.SetText("TotalStarCntText", std::to_string(page.TotalStarCnt));
  // Init keeps these addresses, so the boxes go on reading the page after this method returns and
  // see later changes at their next Refresh.
  const std::pair<GiftBoxEnum, const PVEGiftBoxData*> boxes[] = {
      {GiftBoxEnum::IronBox, &page.IronBox},
      {GiftBoxEnum::SilverBox, &page.SilverBox},
      {GiftBoxEnum::GoldBox, &page.GoldBox}};
  for (const auto& [kind, data] : boxes)
    if (const Ref<PVEGiftBox> box = GiftBoxWidget(kind)) box->Init(*this, *data, page.TotalStarCnt);
  if (const Ref<engine::Image> bar = widgets_.Get<engine::Image>("GiftBoxProcess"))
    bar->SetFillAmount(StarBarFill());
}

float PVEPanel::StarBarFill() const {
  const PVEPageData& page = mediator->PageData;
  // Each completed round moves the bar's zero point 90 stars on, so after one round a total of 105
  // counts as 15.
  const int base = page.GiftBoxObtainRound * 90;
  const float stars = static_cast<float>(page.TotalStarCnt - base);
  // Stars are measured from the round's start for each box, not from the box before it. With a
  // base of 90, an iron box at 120 and a total of 105, the bar reaches 15 / 30 of
  // ironBoxFillAmount. A span of zero or less gives the box's whole share and avoids dividing by
  // it.
  const auto share = [&](const PVEGiftBoxData& box, float fill) {
    const int span = box.OpenStarCnt - base;
    return span > 0 ? stars / static_cast<float>(span) * fill : fill;
  };
  if (stars <= static_cast<float>(page.IronBox.OpenStarCnt - base))
    return share(page.IronBox, ironBoxFillAmount);
  // With the same base, a silver box at 150 and a total of 135 give 45 / 60 of
  // silverBoxFillAmount. A total that equals a threshold ends exactly on that box's mark.
  if (stars <= static_cast<float>(page.SilverBox.OpenStarCnt - base))
    return share(page.SilverBox, silverBoxFillAmount);
  return share(page.GoldBox, goldBoxFillAmount);
}

void PVEPanel::ReflashGiftBox(GiftBoxEnum box) {
  // A box ignores Refresh until Init has given it data, so DrawGiftBoxes has to come first. Only
  // the box is redrawn, not the bar.
  if (const Ref<PVEGiftBox> widget = GiftBoxWidget(box))
    widget->Refresh(mediator->PageData.TotalStarCnt);
}

void PVEPanel::OnGiftBoxBtnClick(const PVEGiftBoxData& box) {
  // Tests the same condition as the box's button, but against the page's present total and not the
  // one from the last redraw.
  if (box.IsOpened || mediator->PageData.TotalStarCnt < box.OpenStarCnt) return;
  // The rewards are gathered before the command to open the box is sent. Without a carrier the
  // popup is left out, but the command still goes.
  if (auto carrier = PVEPanelMediator::GetChapterRewardCarriers(&box)) {
    PopupWidgets::Request(static_cast<int>(ViewInteractionEnum::OpenGiftBoxObtainItemListPopPanel),
                          ZRCommonUIData<GiftBoxRewardCarrier>::Create(std::move(*carrier)));
  }
  PopupWidgets::Send(CmdEnum::PVEPanelOpenMapGiftBox, box.GiftBoxEnum);
}

// Play, coins, settings and home ----------------------------------------------------------------

void PVEPanel::OnPlayBtnClick() {
  const PVELevelData* level = mediator->PageData.Level(mediator->PageData.CurLevelId);
  if (!level) {
    engine::Log::Error("PVEPanel: level " + std::to_string(mediator->PageData.CurLevelId) +
                       " is not in the level table; no match started");
    return;
  }
  AudioControl::StopRSMucic();
  // Copied because level points into the page, while the launch may run later, after an ad.
  const std::string mapName = level->MapName;
  // Captures only the map name and not the panel, so the launch does not depend on the panel still
  // being there.
  const auto launch = [mapName] {
    // The mode is set before the scene is asked to load, so loading code can already read it.
    GameInfoProxy::Instance().GameMode = ::GameMode::PVE;
    if (const Ref<UIController> root = UIController::Existing())
      root->LoadPVEScene(mapName);
    else
      engine::Log::Error("PVEPanel: no menu root to load " + mapName);
    PopupWidgets::Send(CmdEnum::ReduceEquippedWeaponTryUseCnt);
  };
  EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel, launch,
                                EntryInterstitial::Veil::AfterAd);
}

// Coins from level bubbles and from the ad offer both pass through here.
void PVEPanel::CreditCoins(int coins) {
  PopupWidgets::CreditCoins(widgets_, mediator->PageData.CurCoinCnt, coins);
}

void PVEPanel::OpenCoinsByAd() {
  AudioControl::PlayRSSound("btn");
  const Ref<PVEPanel> self(*this);
  PopupWidgets::OpenCoinsByAd(self, mediator->PageData.CurCoinCnt,
                              [self](int got) { self->CreditCoins(got); });
}

void PVEPanel::OpenSetting() {
  AudioControl::PlayRSSound("btn");
  // The callback runs later, so it holds a ref, which can be tested, instead of a bare this.
  const Ref<PVEPanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    if (!self) return;
    engine::PanelManager::Hide(*self);
    engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
  });
}

void PVEPanel::GoHome() {
  AudioControl::PlayRSSound("btn");
  // Home opens the menu over HomePanel on the PopUp layer, whereas the way out through the
  // settings opens HomePanel alone.
  engine::PanelManager::Hide(*this);
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
  engine::PanelManager::OpenPanel("MenuPanel", engine::UILayer::PopUp, nullptr);
}

}  // namespace QM01
