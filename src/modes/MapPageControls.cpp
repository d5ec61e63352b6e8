/*
 * Carries out the steps that map pages share, from wiring buttons to paging the list and drawing a
 * card's face, and keeps no state of its own between calls. Widgets are looked up by name in the
 * index the caller passes, and a button or layout part that is not found is skipped. The list's
 * scroll position links the arrows to the list: ShowArrows reads it to decide which arrow works,
 * and PageList glides it one step.
 */
#include "modes/MapPageControls.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "hud/MapPanelMode.h"
#include "menu/AudioControl.h"
#include "menu/MenuPanel.h"
#include "menu/PopupWidgets.h"
#include "menu/PromptPopPanel.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

using engine::Ref;

namespace {

constexpr float kPageSeconds = 0.3f;

std::string Upper(std::string text) {
  // Works byte by byte, which suits plain enum names. The unsigned char matters, as toupper is
  // undefined for the negative values a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The text of the key named `name`, or the name itself for a map the texts do not know.
std::string MapTitle(const std::string& name) {
  const std::optional<::LanguageKey> key = engine::EnumNames<::LanguageKey>::Parse(name);
  return key ? Language::GetLanguage(*key) : name;
}

// Keeps the button and its two pictures in step, so that a gray arrow takes no taps and just one
// of the pictures is shown.
void ShowArrow(const WidgetIndex& widgets, std::string_view button, std::string_view white,
               std::string_view gray, bool usable) {
  if (const Ref<engine::Button> arrow = widgets.Get<engine::Button>(button))
    arrow->interactable = usable;
  widgets.Show(white, usable);
  widgets.Show(gray, !usable);
}

}  // namespace

// An amber: 234, 172 and 13 out of 255, fully opaque.
const engine::Color MapPageControls::kCurrentMapColor{0.91764706f, 0.6745098f, 0.050980393f, 1.0f};

// Each call adds one more listener and removes none, so bind a button once per layout; a second
// call would run both handlers on one tap.
void MapPageControls::Bind(const WidgetIndex& widgets, std::string_view button,
                           std::function<void()> handler) {
  if (const Ref<engine::Button> b = widgets.Get<engine::Button>(button))
    b->onClick.AddListener([handler = std::move(handler)] {
      AudioControl::PlayRSSound("btn");
      handler();
    });
}

void MapPageControls::SetFixedTexts(const WidgetIndex& widgets) {
  widgets.SetText("TxtHome", Language::GetLanguage(::LanguageKey::Home));
  widgets.SetText("TxtPlay", Language::GetLanguage(::LanguageKey::Play));
  // The title is taken from the mode at this moment; a later change of mode does not show until
  // this runs again.
  widgets.SetText(
      "TitleText",
      Upper(std::string(engine::EnumNames<::GameMode>::Name(QM05::MapPanelMode::Current()))));
}

void MapPageControls::ShowTopRow(const WidgetIndex& widgets) {
  widgets.Show("TopRoot", !engine::PanelManager::IsOpen<MenuPanel>());
}

void MapPageControls::GoHome(engine::UIPanel& page, bool withBar) {
  page.Hide();
  // The host is hidden only if it exists and is shown, so a page opened without the tabs can go
  // home the same way.
  if (const Ref<engine::UIPanel> host = engine::PanelManager::Get("MapPanel");
      host && host->isShown())
    engine::PanelManager::Hide(*host);
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
  if (withBar) engine::PanelManager::OpenPanel("MenuPanel", engine::UILayer::PopUp, nullptr);
}

// Position 0 is the left end and 1 the right: at 0 only the right arrow works, at 0.5 both do.
void MapPageControls::ShowArrows(const WidgetIndex& widgets, engine::Vector2 position) {
  ShowArrow(widgets, "LeftArrowBtn", "LeftArrowWhiteImg", "LeftArrowGrayImg", position.x > 0.0f);
  ShowArrow(widgets, "RightArrowBtn", "RightArrowWhiteImg", "RightArrowGrayImg", position.x < 1.0f);
}

void MapPageControls::PageList(const WidgetIndex& widgets, int direction) {
  const Ref<engine::ScrollRect> list = widgets.Get<engine::ScrollRect>("MapSV");
  if (!list) return;
  // The list itself is the key of the tween, so a new tap first ends the glide of the last one and
  // two tweens never pull at the same position.
  const engine::RefTarget& key = *list;
  engine::Tweens::KillTarget(&key);
  // Leftover drag momentum would otherwise work against the tween.
  list->StopMovement();
  const Ref<engine::RectTransform> content = list->content;
  const Ref<engine::RectTransform> view = widgets.Get<engine::RectTransform>("MapSV");
  if (!content || !view) return;
  // The part of the content that does not fit the view; the normalised position is a fraction of
  // this width.
  const float hidden = content->rect().width - view->rect().width;
  // Everything fits, so there is nothing to page to, and the division below needs a positive
  // width.
  if (hidden <= 0.0f) return;
  // Content 1500 wide in a view of 500 hides 1000, so a page is 0.5: from 0.25 a right tap goes to
  // 0.75, and the next one stops at 1.
  const float to = std::clamp(
      list->horizontalNormalizedPosition() + direction * view->rect().width / hidden, 0.0f, 1.0f);
  engine::ScrollRect* target = list.get();
  engine::Tweens::To<float>(
      [target] { return target->horizontalNormalizedPosition(); },
      [target](const float& x) { target->SetHorizontalNormalizedPosition(x); }, to, kPageSeconds)
      ->SetTarget(key);
}

void MapPageControls::FitListContent(const WidgetIndex& widgets, std::string_view cardTemplate,
                                     int cards) {
  const Ref<engine::RectTransform> content = widgets.Get<engine::RectTransform>("MapSVContent");
  const Ref<engine::HorizontalLayoutGroup> row =
      widgets.Get<engine::HorizontalLayoutGroup>("MapSVContent");
  const Ref<engine::RectTransform> card = widgets.Get<engine::RectTransform>(cardTemplate);
  // Without cards the width stays as it was, since the formula below would count a spacing of
  // minus one.
  if (!content || !row || !card || cards < 1) return;
  // Spacing lies only between cards. Three cards of 200 with a spacing of 20 and a total padding
  // of 30 need 30 + 600 + 40 = 670.
  const float width = static_cast<float>(row->padding.horizontal()) +
                      static_cast<float>(cards) * card->sizeDelta().x +
                      static_cast<float>(cards - 1) * row->spacing;
  content->SetSizeDelta({width, content->sizeDelta().y});
}

// The map's name forms the picture's path as it stands, so it must match the icon's name exactly;
// only the title is translated.
void MapPageControls::DrawMapFace(const Ref<engine::Image>& icon, const Ref<engine::Text>& name,
                                  const std::string& mapName) {
  if (icon) icon->SetSprite(std::string(ResourceConstPath::ChapterIconBasePath) + mapName);
  if (name) name->SetText(MapTitle(mapName));
}

void MapPageControls::DrawLockText(const Ref<engine::Text>& lock, int unlockLevel) {
  const std::string text = Language::GetLanguage(::LanguageKey::MissionUnlock);
  // A text without the placeholder leaves the label as the layout has it.
  if (lock && text.find("{0}") != std::string::npos)
    lock->SetText(PopupWidgets::Fill(text, std::to_string(unlockLevel)));
}

void MapPageControls::ShowUnlockPrompt(int unlockLevel) {
  const std::string text = Language::GetLanguage(::LanguageKey::UnlockTheScene);
  if (text.find("{0}") == std::string::npos) return;
  engine::PanelManager::Open<PromptPopPanel>(
      engine::UILayer::PopUp,
      PromptPopPanel::OpenData::Create(PopupWidgets::Fill(text, std::to_string(unlockLevel))));
}

}  // namespace QM01
