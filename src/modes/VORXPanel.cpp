/*
 * Runs a carousel of map cards for the current game mode and starts a match on the chosen map.
 * OnInit measures the view, sizes the row and builds the cards; after that each Update refits the
 * row, works out which card is centred from the row's position, grows the cards near the centre
 * and snaps the row once a drag has died down. The start button takes SelectedMap through the fee
 * check and the camp choice to Launch, which pays and loads the scene. UIMapSize, the row's
 * padding and its position are shared by these steps, so sizes must be fitted before selection is
 * read.
 */
#include "modes/VORXPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "hud/CampSelectPanel.h"
#include "menu/AudioControl.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "menu/SettingPanel.h"
#include "menu/UIController.h"
#include "modes/EntryInterstitial.h"
#include "modes/ModeMaps.h"
#include "modes/VORXPanelMediator.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(QM01::VORXPanel)

namespace QM01 {
namespace {

using engine::Ref;

// The interface sits on a canvas of a hundredth of a world unit per reference unit: a card grows
// as it comes within 3.5 world units of the carousel's centre.
constexpr float kWorldPerReference = 0.01f;
constexpr float kGrowDistance = 3.5f;
// Once a released row moves slower than this, TrackDrag slides it to the nearest selected card.
constexpr float kSnapSpeed = 100.0f;
// What a card shows, inside its frame.
constexpr std::string_view kCardContent = "Content";

// The panel's tweens share this id, which lets OnHide stop them in one call.
const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<VORXPanel>();
  return id;
}

std::string Text(LanguageKey key) { return Language::GetLanguage(key); }

// A map's name is the name of its text; a name without one shows as it stands.
std::string MapTitle(const std::string& mapName) {
  const auto key = engine::EnumNames<LanguageKey>::Parse(mapName);
  return key ? Language::GetLanguage(*key) : mapName;
}

// 30 cups of 120 give 0.25; a map with no maximum gives an empty bar and not a division by zero.
float CupShare(int cups, int maxCups) {
  return maxCups > 0 ? static_cast<float>(cups) / static_cast<float>(maxCups) : 0.0f;
}

PlayerModel& Player() { return PlayerModelProxy::Instance().PlayerModel(); }

bool PanelShown(std::string_view name) {
  const Ref<engine::UIPanel> panel = engine::PanelManager::Get(name);
  return panel && panel->isShown();
}

}  // namespace

// The order matters: the widgets are indexed before any is looked up, the view is measured before
// FitCards uses its width, and the cards' first size is saved before FitCards overwrites it.
void VORXPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  widgets_.Build(transform());
  mediator = std::make_shared<VORXPanelMediator>(Ref<engine::Component>(*this));
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RegisterMediator(mediator);

  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  // The width in units of a 1280 by 720 layout. A 2400 by 1080 screen is wider than 16:9 and gives
  // 2400 * 720 / 1080 = 1600; a 1024 by 768 one stays at 1280.
  const float referenceWidth = w / h > 1.7777778f ? w * 720.0f / h : 1280.0f;
  const Ref<engine::RectTransform> sv = widgets_.Get<engine::RectTransform>("SvMap");
  // The size delta is added to the full width, as for a rect stretched across its parent, where it
  // is the difference from the parent's size.
  SvSizeX = referenceWidth + (sv ? sv->sizeDelta().x : 0.0f);
  // FitCards derives each later size from this one, so the cards can shrink and return without
  // drift.
  InitMapSize = UIMapSize;
  HorBtnGrid = widgets_.Get<engine::HorizontalLayoutGroup>("BtnGrid");
  // The row rests with its left end on the view's left edge.
  if (const Ref<engine::RectTransform> row = widgets_.Get<engine::RectTransform>("BtnGrid"))
    row->SetAnchoredPosition({-SvSizeX * 0.5f, row->anchoredPosition().y});

  SetTexts();
  FitCards();
  CreateMap();
  BindButtons();
  const std::vector<PVPMapModel*>& maps = ModeMaps::MapList(GameInfoProxy::Instance().GameMode);
  // The first map stands in until an update finds an unlocked card in the centre.
  SelectedMap = maps.empty() ? nullptr : maps.front();
}

void VORXPanel::SetTexts() {
  const ::GameMode mode = GameInfoProxy::Instance().GameMode;
  const LanguageKey title = mode == ::GameMode::Zombie          ? LanguageKey::Zombie
                            : mode == ::GameMode::BattleGrounds ? LanguageKey::VORX
                                                                : LanguageKey::Team;
  widgets_.SetText("TxtGameMode", Text(title));
  widgets_.SetText("TxtHome", Text(LanguageKey::Home));
  widgets_.SetText("TxtStart", Text(LanguageKey::Play));
}

void VORXPanel::BindButtons() {
  // Binds a button by name to a member function; a name without a button is passed over.
  const auto bind = [this](std::string_view name, void (VORXPanel::*handler)()) {
    if (const Ref<engine::Button> button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind("HomeBtn", &VORXPanel::OnHomeBtnClick);
  for (std::string_view coins : {"AdObtainCoinBtn", "CoinImg", "CoinCntText"})
    bind(coins, &VORXPanel::OnAdObtainCoinBtnClick);
  bind("SettingBtn", &VORXPanel::OnSettingBtnClick);
  if (const Ref<engine::Button> play = widgets_.Get<engine::Button>("BtnStart")) {
    // The map is read at the press, not at binding, so the button follows the carousel.
    play->onClick.AddListener([this] {
      if (SelectedMap) StartGame(SelectedMap->FeeCoin, SelectedMap->Id);
    });
  }
}

void VORXPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  if (!mediator) return;
  // The page data is refilled at each opening, before the coin text is taken from it.
  mediator->InitPageData();
  widgets_.SetText("CoinCntText", std::to_string(mediator->PageData->CurCoin));
}

void VORXPanel::OnHide() { engine::Tweens::Kill(PanelId()); }

void VORXPanel::OnClose() {
  if (const auto root = HxFramework::MVC::HxApplicationBasse::Instance())
    root->RemoveMediator(std::string(VORXPanelMediator::NAME));
}

// SelectedMap points at a model the panel does not own, so it is only cleared, along with the card
// list.
void VORXPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  MapList.clear();
  SelectedMap = nullptr;
  mPrivateData.reset();
}

// Cards -----------------------------------------------------------------------------------------

void VORXPanel::CreateMap() {
  // The old cards are destroyed first, so calling this again replaces the row and does not
  // lengthen it.
  for (const Ref<UIMap>& card : MapList)
    if (card) engine::Destroy(Ref<engine::SceneObject>(card->gameObject()));
  MapList.clear();
  const Ref<engine::Transform> row = widgets_.Find("BtnGrid");
  const auto cardTemplate = engine::ResourceFolder::Load<engine::ObjectTemplate>("UI/Cards/UIMap");
  if (!row || !cardTemplate) {
    engine::Log::Error("VORXPanel: no card row or card template");
    return;
  }
  const ::GameMode mode = GameInfoProxy::Instance().GameMode;
  const std::vector<PVPMapModel*>& maps = ModeMaps::MapList(mode);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const Ref<engine::SceneObject> made = engine::Instantiate(*cardTemplate, row);
    if (!made) continue;
    made->SetActive(true);
    const Ref<UIMap> card = made->GetComponent<UIMap>();
    if (!card) continue;
    FillCard(*card, *maps[i], static_cast<int>(i));
    MapList.push_back(card);
  }
  LayOutRow();
  // Map ids count from one and cards from zero: map 3 is card 2. Without a current map the first
  // card is chosen.
  const PVPMapModel* current = ModeMaps::CurMap(mode);
  SelectMap(current ? current->MapId - 1 : 0);
}

// More than drawing: it also moves the map's LastCup forward and may unlock the map, so filling a
// card changes the profile's model.
void VORXPanel::FillCard(UIMap& card, PVPMapModel& map, int index) {
  const auto setText = [](const Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
  };
  if (card.ImgIcon) card.ImgIcon->SetSprite("ChapterIcon/" + map.MapName);
  setText(card.TxtChpater, std::to_string(index + 1) + "." + MapTitle(map.MapName));
  setText(card.TxtWinCup, "+" + std::to_string(map.WinCup));
  setText(card.TxtLostCup, "-" + std::to_string(map.LoseCup));
  setText(card.TxtStart, Text(LanguageKey::Play));
  if (card.ImgProgress) {
    // Trophies won since the last visit fill in; a loss shows at once.
    if (map.LastCup < map.CurCup()) {
      // With 30 cups at the last visit, 60 now and a maximum of 120, the bar starts at 0.25 and
      // fills to 0.5. LastCup is moved up at once, so the same gain is not played again.
      card.ImgProgress->SetFillAmount(CupShare(map.LastCup, map.MaxCup));
      map.LastCup = map.CurCup();
      engine::Tweens::Fill(*card.ImgProgress, CupShare(map.CurCup(), map.MaxCup), 0.3f)
          ->SetId(PanelId());
    } else {
      card.ImgProgress->SetFillAmount(CupShare(map.CurCup(), map.MaxCup));
    }
  }
  setText(card.TxtProgress, std::to_string(map.CurCup()) + "/" + std::to_string(map.MaxCup));
  const int cups = Player().CurCup();
  // The unlock comes before the lock and the play button are set, so a map just earned shows open
  // straight away. Reaching the level exactly is enough: 200 cups unlock a map that asks for 200.
  if (!map.Unlocked() && map.MapUnlockLevel <= cups) map.SetUnlocked(true);
  if (card.ImgLock) card.ImgLock->gameObject().SetActive(!map.Unlocked());
  if (card.BtnStart) card.BtnStart->gameObject().SetActive(map.Unlocked());
  setText(card.TxtEntryFee, Text(LanguageKey::EntryFee) + ":" + std::to_string(map.FeeCoin));
  const std::string missing = std::to_string(map.MapUnlockLevel - cups);
  setText(card.TxtUnlockCup, PopupWidgets::Fill(Text(LanguageKey::WinMoreTrophy), missing));
  setText(card.TxtUnlcok, Text(LanguageKey::ToUnlock));
  if (card.ImgLock) {
    // The listener keeps a pointer to the model, which must outlive the card. It works out the
    // missing trophies at the press, so the tip uses the current count.
    PVPMapModel* locked = &map;
    card.ImgLock->onClick.AddListener([this, locked] {
      const std::string need = std::to_string(locked->MapUnlockLevel - Player().CurCup());
      ShowTip(PopupWidgets::Fill(Text(LanguageKey::UnlockChapter), need));
    });
  }
}

// The menu bar's tip; the home page hides the bar before the carousel opens, so while it is
// hidden the carousel shows the same strip itself.
void VORXPanel::ShowTip(const std::string& text) {
  const Ref<MenuPanel> bar = engine::PanelManager::Get<MenuPanel>();
  if (bar && bar->isShown()) {
    bar->ShowTip(text);
    return;
  }
  widgets_.SetText("TxtTip", text);
  const Ref<engine::Transform> tip = widgets_.Find("ImgTip");
  if (!tip) return;
  tip->gameObject().SetActive(true);
  // The strip starts with no height, unfolds in 0.3 seconds, stays for 2 and folds again in 0.3.
  tip->SetLocalScale({1.0f, 0.0f, 1.0f});
  const auto strip = engine::Tweens::NewSequence();
  strip->Append(engine::Tweens::Scale(*tip, 1.0f, 0.3f))
      .AppendInterval(2.0f)
      .Append(engine::Tweens::Scale(*tip, engine::Vector3{1.0f, 0.0f, 1.0f}, 0.3f));
  strip->SetId(PanelId());
}

// The row is as wide as its cards, the centred one grown, so the slide can reach either end.
void VORXPanel::LayOutRow() {
  if (!HorBtnGrid) return;
  engine::RectTransform* row = engine::RectTransform::Find(HorBtnGrid->transform());
  if (!row) return;
  // With three cards of 300, a spacing of 20, padding of 460 on each side and Amplification at
  // 1.2, the width is 920 + 900 + 60 + 40 = 1920. With no cards the spacing count stays at zero,
  // not minus one.
  const int n = static_cast<int>(MapList.size());
  const float w = UIMapSize.x;
  const float width = static_cast<float>(HorBtnGrid->padding.left + HorBtnGrid->padding.right) +
                      w * static_cast<float>(n) + w * (Amplification - 1.0f) +
                      HorBtnGrid->spacing * static_cast<float>(std::max(n - 1, 0));
  row->SetSizeDelta({width, row->sizeDelta().y});
  // The rebuild is done at once because the card positions are read later in the same update.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

void VORXPanel::SelectMap(int index) {
  const int n = static_cast<int>(MapList.size());
  if (n == 0 || !HorBtnGrid) return;
  SelectedMapID = ((index % n) + n) % n;
  engine::RectTransform* row = engine::RectTransform::Find(HorBtnGrid->transform());
  if (!row) return;
  const float p = row->anchoredPosition().x;
  // The row's position is measured from the view's centre, so half the view's width turns it into
  // the left end's distance from the left edge. No slide starts while the row is pulled right of
  // that edge or has wholly left the view on the left.
  const float leftEnd = p + SvSizeX * 0.5f;
  if (leftEnd > 0.0f || leftEnd < -row->rect().width) return;
  // Any speed left from the drag is cleared, or the scroll view would pull against the slide.
  if (const Ref<engine::ScrollRect> sv = widgets_.Get<engine::ScrollRect>("SvMap"))
    sv->StopMovement();
  const float w = UIMapSize.x;
  // Puts the middle of the grown card at the view's centre. With cards of 300, spacing 20, padding
  // 460 and Amplification at 1.2, card 2 gives -(640 + 460 + 180) = -1280.
  const float target = -((w + HorBtnGrid->spacing) * static_cast<float>(index) +
                         static_cast<float>(HorBtnGrid->padding.left) + w * Amplification * 0.5f);
  engine::Tweens::AnchorPosX(*row, target, 0.4f)->SetId(PanelId());
}

// Per frame ------------------------------------------------------------------------------------

void VORXPanel::Update() {
  if (const Ref<engine::RectTransform> bg = widgets_.Get<engine::RectTransform>("Bg"))
    PanelProtocol::FitBanner(*bg, 0.0f, 0.0f, false);
  // Sizes come first, since the selection below divides by the card width set here.
  FitCards();
  UpDateSelectUiMap();
}

// The cards shrink while a banner may show; the row's margins let its end cards reach the centre.
void VORXPanel::FitCards() {
  // Taken from the first size each time, so running this every frame does not shrink the cards
  // further.
  UIMapSize = UIUtil::CanSetBannerSize() ? InitMapSize * 0.9f : InitMapSize;
  if (!HorBtnGrid) return;
  // A view of 1280 and a card of 300 grown by 1.2 leave (1280 - 360) / 2 = 460 on each side, just
  // enough for an end card to sit in the middle.
  const int margin = static_cast<int>((SvSizeX - Amplification * UIMapSize.x) * 0.5f);
  HorBtnGrid->padding.left = margin;
  HorBtnGrid->padding.right = margin;
  LayOutRow();
}

// Finds the centred card from the row's position, sizes each card by its distance from the centre
// and keeps SelectedMap in step.
void VORXPanel::UpDateSelectUiMap() {
  if (!HorBtnGrid || MapList.empty()) return;
  engine::RectTransform* row = engine::RectTransform::Find(HorBtnGrid->transform());
  const Ref<engine::RectTransform> sv = widgets_.Get<engine::RectTransform>("SvMap");
  if (!row || !sv) return;
  const float p = row->anchoredPosition().x;
  const float w = UIMapSize.x;
  const float s = HorBtnGrid->spacing;
  const float a = p > 0.0f ? w * Amplification * 0.5f : p < 0.0f ? -w * Amplification * 0.5f : 0.0f;
  const int last = std::max(row->transform().childCount() - 1, 0);
  // The cast drops the fraction. In a view of 1280 with cards of 300, spacing 20 and Amplification
  // at 1.2, a row at -1280 gives (-180 - 1280 + 640) / 320 = -2.56, so card 2. The clamp holds a
  // row dragged past either end to its end card.
  SelectedIndex = std::clamp(-static_cast<int>((a + p + SvSizeX * 0.5f) / (w + s)), 0, last);
  const int n = static_cast<int>(MapList.size());
  SelectedMapID = SelectedIndex % n;

  const std::vector<PVPMapModel*>& maps = ModeMaps::MapList(GameInfoProxy::Instance().GameMode);
  // The floor keeps the division below from failing when the view is scaled to zero.
  const float unit = std::max(sv->transform().lossyScale().x, 1e-6f);
  const float centre = sv->transform().position().x;
  for (int k = 0; k < n; ++k) {
    const Ref<UIMap>& card = MapList[static_cast<std::size_t>(k)];
    if (!card) continue;
    // Dividing by the view's scale turns the world distance into reference units, so the growth
    // does not depend on how large the canvas is in the world.
    const float d = std::abs(card->transform().position().x - centre) / unit * kWorldPerReference;
    // With Amplification at 1.2, a centred card has factor 1.2, one at 1.75 has 1.1, and one at
    // 3.5 or further keeps its plain size.
    const float f =
        1.0f + (Amplification - 1.0f) * std::clamp((kGrowDistance - d) / kGrowDistance, 0.0f, 1.0f);
    if (engine::RectTransform* rect = engine::RectTransform::Find(card->transform()))
      rect->SetSizeDelta({w * f, UIMapSize.y * f});
    FitCardContent(*card, f);
    // FillCard turns this button on for an unlocked map; in the carousel the panel's own start
    // button is used, so it is hidden again each frame.
    if (card->BtnStart) card->BtnStart->gameObject().SetActive(false);
    // The lock picture tells whether the map is open. A locked card in the centre leaves
    // SelectedMap as it was.
    const bool locked = card->ImgLock && card->ImgLock->gameObject().activeSelf();
    if (k == SelectedMapID && !locked && k < static_cast<int>(maps.size()))
      SelectedMap = maps[static_cast<std::size_t>(k)];
  }
  TrackDrag();
}

// The card's texts and pictures are laid out at the card's first size and grow with its frame.
void VORXPanel::FitCardContent(UIMap& card, float grown) const {
  const Ref<engine::Transform> content = card.transform().Find(kCardContent);
  // A first size of zero would make the scale below a division by zero.
  if (!content || InitMapSize.x <= 0.0f || InitMapSize.y <= 0.0f) return;
  // A card shrunk to 0.9 for the banner and grown by 1.2 has its content at 1.08 of the first
  // layout.
  content->SetLocalScale(
      {UIMapSize.x * grown / InitMapSize.x, UIMapSize.y * grown / InitMapSize.y, 1.0f});
}

void VORXPanel::TrackDrag() {
  // While one of these panels is up, touches are meant for it, so a drag in progress is forgotten
  // and the row does not snap behind it.
  if (PanelShown(QM05::CampSelectPanel::Name) || PanelShown(SettingPanel::Name) ||
      PanelShown(GetCoinByADPanel::Name)) {
    DragStart = false;
    return;
  }
  if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0) {
    DragStart = true;
    return;
  }
  const Ref<engine::ScrollRect> sv = widgets_.Get<engine::ScrollRect>("SvMap");
  // Runs once the finger is up and the row has slowed. Clearing DragStart first makes it one snap
  // for each drag; otherwise the slide would be started again every frame.
  if (DragStart && (!sv || std::abs(sv->velocity().x) < kSnapSpeed)) {
    DragStart = false;
    SelectMap(SelectedIndex);
  }
}

// Buttons --------------------------------------------------------------------------------------

void VORXPanel::OnHomeBtnClick() {
  AudioControl::PlayRSSound("btn");
  Close();
  engine::PanelManager::Open<HomePanel>(engine::UILayer::Common);
  engine::PanelManager::Open<MenuPanel>(engine::UILayer::PopUp);
}

void VORXPanel::OnAdObtainCoinBtnClick() {
  AudioControl::PlayRSSound("btn");
  const Ref<VORXPanel> self(*this);
  const int coins = mediator ? mediator->PageData->CurCoin : 0;
  PopupWidgets::OpenCoinsByAd(self, coins, [self](int got) { self->GetCoinCallBack(got); });
}

void VORXPanel::OnSettingBtnClick() {
  AudioControl::PlayRSSound("btn");
  PopupWidgets::OpenSetting([] { engine::PanelManager::Open<HomePanel>(engine::UILayer::Common); });
}

void VORXPanel::GetCoinCallBack(int addCoinCnt) { FlyCoins(addCoinCnt); }
void VORXPanel::GetCoinByAdCallBack(int addCoinCnt) { FlyCoins(addCoinCnt); }

// Both coin callbacks end here; the count shown starts from the page's coins as they were when
// last filled.
void VORXPanel::FlyCoins(int addCoinCnt) {
  if (mediator) PopupWidgets::CreditCoins(widgets_, mediator->PageData->CurCoin, addCoinCnt);
}

// Starting a match -----------------------------------------------------------------------------

void VORXPanel::StartGame(int fee, int id) {
  AudioControl::PlayRSSound("btn");
  if (Player().CurCoin() < fee) {
    const Ref<VORXPanel> self(*this);
    const Ref<GetCoinByADPanel> coins = PopupWidgets::OpenCoinsByAd(
        self, Player().CurCoin(), [self](int got) { self->GetCoinByAdCallBack(got); });
    if (coins) coins->ShowTip(fee);
    return;
  }
  const Ref<QM05::CampSelectPanel> camps =
      engine::PanelManager::Open<QM05::CampSelectPanel>(engine::UILayer::PopUp);
  if (!camps) return;
  const Ref<VORXPanel> self(*this);
  // The match goes on when the camp panel runs its close action. The Ref covers the case where the
  // carousel has gone by then.
  camps->CloseAction = [self, fee, id] {
    if (self) self->EnterMatch(fee, id);
  };
}

void VORXPanel::EnterMatch(int fee, int id) {
  // The mode is read now and passed by value, so the launch does not need the panel once an ad has
  // been shown.
  const ::GameMode mode = GameInfoProxy::Instance().GameMode;
  const bool adFirst = EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos::HomePanel,
                                                     [mode, fee, id] { Launch(mode, fee, id); });
  // Without an ad the launch has already closed every panel.
  if (adFirst || engine::PanelManager::Get<VORXPanel>()) engine::PanelManager::Close<VORXPanel>();
}

// Runs after the panel may have gone, so it holds only what it was given.
void VORXPanel::Launch(::GameMode mode, int fee, int id) {
  // A map outside the list is never paid for nor saved as the current one.
  const std::vector<PVPMapModel*>& maps = ModeMaps::MapList(mode);
  // The id is used as a place in the list counted from zero, while the saved map id counts from
  // one: id 2 loads the third map and is saved as 3. The check must come before the payment.
  if (id < 0 || id >= static_cast<int>(maps.size())) return;
  PlayerModel& player = Player();
  player.SetCurCoin(player.CurCoin() - fee);
  auto& commands = HxFramework::MVC::CommandDispatcher::Instance();
  if (mode == ::GameMode::BattleGrounds) {
    commands.Dispatch(static_cast<int>(CmdEnum::GameInfoGameModeToCreateBattleGrounds));
    player.SetCurVORXMapId(id + 1);
  } else {
    commands.Dispatch(static_cast<int>(CmdEnum::GameInfoGameModeToPVPAndCreatePVP));
    player.SetCurPVPMapId(id + 1);
  }
  const std::string scene = maps[static_cast<std::size_t>(id)]->MapName;
  if (const Ref<UIController> root = UIController::Existing()) {
    root->LoadPVPScene(scene);
  } else {
    engine::Log::Error("VORXPanel: no menu root to load " + scene);
  }
}

}  // namespace QM01
