/*
 * Shows the mountain-snipe chapters with the levels of the chosen one, and starts a match on that
 * chapter's map. Setup builds the widget index, then the chapter cards, then selects the saved
 * chapter, which fills the level grid; each step needs the one before it. Choosing a chapter
 * stores its id in the chapter proxy, and Play reads the map back from there, so the choice is not
 * kept in the panel. All level cells stand in one wide grid, and a page comes into view by sliding
 * that grid sideways.
 */
#include "modes/MountainSnipePanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/PanelMethodNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AudioControl.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/UIController.h"
#include "modes/EntryInterstitial.h"
#include "modes/MapPanel.h"
#include "modes/MountainSnipeChapter.h"
#include "modes/MountainSnipeLevel.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/MainThreadExecuter.h"

ENGINE_COMPONENT(QM01::MountainSnipePanel)

namespace QM01 {

namespace {

using engine::Ref;

// ListenerMethod answers to this same name, so the two strings must stay equal.
const bool kMethods = engine::PanelMethodNames::Declare("MountainSnipePanel", {"OnPlayBtnClick"});
// Marks the page slides, so that CreateAllLevel can stop one that is still running.
const engine::TweenId kTweenId = engine::TweenId::Of<MountainSnipePanel>();
constexpr float kPageSlideSeconds = 0.3f;

// Switches the copy on explicitly, so the model itself can stay hidden in the layout, and sets its
// scale to one whatever the model's was.
Ref<engine::SceneObject> CloneUnder(const Ref<engine::Transform>& model,
                                    const Ref<engine::Transform>& parent, std::string name) {
  const Ref<engine::SceneObject> clone =
      engine::Instantiate(Ref<engine::SceneObject>(model->gameObject()), parent);
  clone->name = std::move(name);
  clone->SetActive(true);
  clone->transform().SetLocalScale(engine::Vector3::one());
  return clone;
}

}  // namespace

void MountainSnipePanel::OnInit(const std::shared_ptr<engine::PanelData>& data) {
  (void)kMethods;
  TakeOwnData(data);
  widgets_.Build(transform());
  BindButtons();
  CreateChapter();
  SeleictChapter(MountainSnipeChapterProxy::Instance().LastChapterId());
}

void MountainSnipePanel::BindButtons() {
  // The two page arrows are bound without sound; the other buttons play it before their action.
  const auto bind = [this](std::string_view name, bool sound,
                           void (MountainSnipePanel::*action)()) {
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, sound, action] {
        if (sound) AudioControl::PlayRSSound("btn");
        (this->*action)();
      });
  };
  bind("HomeBtn", true, &MountainSnipePanel::GoToWeapons);
  for (std::string_view coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    bind(coins, true, &MountainSnipePanel::OpenCoinsByAd);
  bind("SettingBtn", true, &MountainSnipePanel::OpenSetting);
  bind("BtnNext", false, &MountainSnipePanel::NextPage);
  bind("BtnLast", false, &MountainSnipePanel::LastPage);
}

void MountainSnipePanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  MapPanel::CurMapUIPanel() = Ref<engine::UIPanel>(*this);
  widgets_.SetText("CoinCntText",
                   std::to_string(PlayerModelProxy::Instance().PlayerModel().CurCoin()));
}

// The panel is made transparent before the fade starts, so it does not flash up at full strength
// first. Without a canvas group it simply appears at once.
void MountainSnipePanel::OnShow() {
  const Ref<engine::CanvasGroup> group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) return;
  group->alpha = 0.0f;
  MainThreadExecuter::Instance();
  MainThreadExecuter::executeCoroutine(FadeIn(group));
}

engine::Sequence MountainSnipePanel::FadeIn(Ref<engine::CanvasGroup> group) {
  for (float shown = 0.0f; shown < 1.0f;) {
    co_await engine::NextFrame();
    // The panel can be destroyed between two frames, which ends the fade.
    if (!group) co_return;
    const float step = 2.0f * engine::Time::deltaTime();
    group->alpha += step;
    shown += step;
  }
}

void MountainSnipePanel::ClearUIComponents() {
  ChapterUIList.clear();
  LevelUIList.clear();
  widgets_ = {};
  mPrivateData.reset();
  engine::UIPanel::ClearUIComponents();
}

// Gives an empty method for a name the panel does not know.
engine::UIPanel::Method MountainSnipePanel::ListenerMethod(std::string_view name) {
  if (name == "OnPlayBtnClick") return [this](const engine::Payload&) { OnPlayBtnClick(); };
  return {};
}

// Refits the panel on each frame, so a change in whether the banner size can be set takes effect
// while the panel is open.
void MountainSnipePanel::Update() {
  if (const Ref<engine::RectTransform> rect = gameObject().GetComponent<engine::RectTransform>())
    PanelProtocol::FitBanner(*rect, 0.0f, 0.0f, UIUtil::CanSetBannerSize());
}

// Chapters and levels ---------------------------------------------------------------------------

void MountainSnipePanel::CreateChapter() {
  const Ref<engine::Transform> model = widgets_.Find("MountainSnipeChapter");
  const Ref<engine::Transform> grid = widgets_.Find("ChapterGrid");
  if (!model || !grid) return;
  for (const MountainSnipeChapterModel& chapter :
       MountainSnipeChapterProxy::Instance().ChapterList) {
    const Ref<MountainSnipeChapter> card =
        CloneUnder(model, grid, "Chapter" + std::to_string(chapter.Id))
            ->GetComponent<MountainSnipeChapter>();
    if (!card) continue;
    // A map name that is not a text key leaves the label as the model has it.
    if (const auto key = engine::EnumNames<LanguageKey>::Parse(chapter.MapName);
        key && card->TxtName)
      card->TxtName->SetText(Language::GetLanguage(*key));
    if (card->BtnIcon) {
      if (const Ref<engine::Image> icon = card->BtnIcon->gameObject().GetComponent<engine::Image>())
        icon->SetSprite("ChapterIcon/" + chapter.MapName);
      // The handler gets its own copy of the id, as it runs long after this loop has ended.
      const int id = chapter.Id;
      card->BtnIcon->onClick.AddListener([this, id] { SeleictChapter(id); });
    }
    ChapterUIList.push_back(card);
  }
}

// The id doubles as the index into the chapter list and the cards, so ids must run from 0 in list
// order without gaps.
void MountainSnipePanel::SeleictChapter(int id) {
  auto& chapters = MountainSnipeChapterProxy::Instance().ChapterList;
  // A bad id is logged and changes nothing: the marked card, the levels and the saved id all stay.
  if (id < 0 || id >= static_cast<int>(chapters.size())) {
    engine::Log::Error("MountainSnipePanel: no chapter " + std::to_string(id));
    return;
  }
  for (std::size_t i = 0; i < ChapterUIList.size(); ++i)
    if (const Ref<MountainSnipeChapter>& card = ChapterUIList[i]; card && card->ImgSelected)
      card->ImgSelected->gameObject().SetActive(static_cast<int>(i) == id);
  CreateAllLevel(chapters[static_cast<std::size_t>(id)]);
  MountainSnipeChapterProxy::Instance().SetLastChapterId(id);
}

// Rebuilds the grid from nothing, since chapters can differ in how far they have been played.
void MountainSnipePanel::CreateAllLevel(const MountainSnipeChapterModel& chapter) {
  for (const Ref<MountainSnipeLevel>& level : LevelUIList)
    if (level) engine::Destroy(Ref<engine::SceneObject>(level->gameObject()));
  LevelUIList.clear();
  const int reached = chapter.LastLevelId();
  // Fills whole pages up to the one that holds the reached level. With 16 to a page, a reached
  // index of 15 gives 16 cells on page 0, while 20 gives 32 cells and opens page 1, with cells 0
  // to 19 passed and 20 selected.
  const int count = (reached / kLevelsPerPage + 1) * kLevelsPerPage;
  for (int i = 0; i < count; ++i)
    if (const Ref<MountainSnipeLevel> level = CreateLevel(i))
      level->Draw(i, i == reached, i < reached);
  LevelPage = reached / kLevelsPerPage;
  // A slide still under way would drag the grid off the place set below.
  engine::Tweens::Kill(kTweenId);
  if (const Ref<engine::RectTransform> grid = widgets_.Get<engine::RectTransform>("LevelGrid")) {
    engine::Vector2 at = grid->anchoredPosition();
    // Later pages lie to the right, so the grid moves left by one page width for each: page 2
    // stands at minus two widths.
    at.x = -static_cast<float>(LevelPage) * kPageWidth;
    grid->SetAnchoredPosition(at);
  }
}

// Returns an empty reference when the model, the grid or the component is missing, and adds
// nothing to the list then.
Ref<MountainSnipeLevel> MountainSnipePanel::CreateLevel(int index) {
  const Ref<engine::Transform> model = widgets_.Find("MountainSnipeLevel");
  const Ref<engine::Transform> grid = widgets_.Find("LevelGrid");
  if (!model || !grid) return {};
  const Ref<MountainSnipeLevel> level = CloneUnder(model, grid, "Level" + std::to_string(index + 1))
                                            ->GetComponent<MountainSnipeLevel>();
  if (!level) return {};
  // A new cell starts unmarked. That is all the empty ones from NextPage need, while
  // CreateAllLevel draws its cells again with their progress.
  level->Draw(index, false, false);
  LevelUIList.push_back(level);
  return level;
}

// Going from page 1 to page 2 with 32 cells adds indices 32 to 47, labelled 33 to 48. Coming back
// to page 2 later finds 48 cells and adds none.
void MountainSnipePanel::NextPage() {
  ++LevelPage;
  // There is no last page: each step past the built ones adds sixteen empty levels.
  if (LevelPage * kLevelsPerPage >= static_cast<int>(LevelUIList.size()))
    for (int i = 0; i < kLevelsPerPage; ++i) CreateLevel(LevelPage * kLevelsPerPage + i);
  SlideToPage();
}

// Goes back to the previous page, not to the final one, and stops at page 0.
void MountainSnipePanel::LastPage() {
  if (LevelPage <= 0) return;
  --LevelPage;
  SlideToPage();
}

void MountainSnipePanel::SlideToPage() {
  const Ref<engine::RectTransform> grid = widgets_.Get<engine::RectTransform>("LevelGrid");
  if (!grid) return;
  // The goal comes from LevelPage, not from where the grid stands, so a tap during a slide still
  // aims at a whole page.
  engine::Tweens::AnchorPosX(*grid, -static_cast<float>(LevelPage) * kPageWidth, kPageSlideSeconds)
      ->SetId(kTweenId);
}

// Play, coins, settings and the way out ---------------------------------------------------------

void MountainSnipePanel::OnPlayBtnClick() {
  AudioControl::StopRSMucic();
  // The name is copied into the launch step, which may run only after an ad, so nothing done to
  // the selection in between changes the map.
  const std::string mapName = MountainSnipeChapterProxy::Instance().GetLastChapter().MapName;
  const auto launch = [mapName] {
    // Set before the scene load is requested, so that the load already finds the right mode.
    GameInfoProxy::Instance().GameMode = ::GameMode::MountainSnipe;
    if (const Ref<UIController> root = UIController::Existing())
      root->LoadMountainSnipeScene(mapName);
    else
      engine::Log::Error("MountainSnipePanel: no menu root to load " + mapName);
    PopupWidgets::Send(CmdEnum::ReduceEquippedWeaponTryUseCnt);
  };
  EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos::MountaninSniePanel, launch,
                                EntryInterstitial::Veil::AfterAd);
}

// The popup gets the coin total as it is now; the reward handler reads it again, because it may
// have changed by then.
void MountainSnipePanel::OpenCoinsByAd() {
  const Ref<MountainSnipePanel> self(*this);
  const int coins = PlayerModelProxy::Instance().PlayerModel().CurCoin();
  PopupWidgets::OpenCoinsByAd(self, coins, [self](int got) {
    PopupWidgets::CreditCoins(self->widgets_, PlayerModelProxy::Instance().PlayerModel().CurCoin(),
                              got);
  });
}

// The callback can come after the panel is gone, so it tests its reference and then does nothing.
void MountainSnipePanel::OpenSetting() {
  const Ref<MountainSnipePanel> self(*this);
  PopupWidgets::OpenSetting([self] {
    if (!self) return;
    engine::PanelManager::Hide(*self);
    engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
  });
}

// Bound to the home button, yet it leads to the weapon panel; only the settings callback opens the
// home panel.
void MountainSnipePanel::GoToWeapons() {
  engine::PanelManager::Hide(*this);
  engine::PanelManager::OpenPanel("WeaponPanel", engine::UILayer::Common,
                                  ZRCommonUIData<bool>::Create(true));
}

}  // namespace QM01
