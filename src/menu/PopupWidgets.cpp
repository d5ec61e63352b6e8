/*
 * Gives pop-up pages shared helpers that find widgets by path and pass requests on to commands,
 * panels and ads. A widget that is not found is skipped, so the page carries on without it. Coins
 * reach the profile by command, and the flying coins only show them. Callbacks handed to an opened
 * panel outlive the call, so they own what they capture.
 */
#include "menu/PopupWidgets.h"

#include <utility>

#include "data/Language.h"
#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/OPEN_SETTING_POS.h"
#include "match/SETTING_BTN.h"
#include "menu/AudioControl.h"
#include "menu/FlyCoinManager.h"
#include "menu/GetCoinByADPanel.h"
#include "sdk/SDKMgr.h"

namespace QM01 {

engine::Ref<engine::Transform> PopupWidgets::Node(const engine::Component& root,
                                                  std::string_view path) {
  // A missing path is logged and comes back empty, so callers have to check the result.
  engine::Ref<engine::Transform> found = root.transform().Find(path);
  if (!found) engine::Log::Error(root.gameObject().name + " has no widget " + std::string(path));
  return found;
}

void PopupWidgets::Bind(const engine::Component& root, std::string_view path,
                        std::function<void()> handler) {
  if (const auto button = Find<engine::Button>(root, path))
    button->onClick.AddListener(std::move(handler));
}

void PopupWidgets::SetText(const engine::Component& root, std::string_view path, std::string text) {
  if (const auto label = Find<engine::Text>(root, path)) label->SetText(std::move(text));
}

void PopupWidgets::SetActive(const engine::Component& root, std::string_view path, bool active) {
  if (const auto node = Node(root, path)) node->gameObject().SetActive(active);
}

void PopupWidgets::SetInteractable(const engine::Component& root, std::string_view path, bool on) {
  if (const auto button = Find<engine::Button>(root, path)) button->interactable = on;
}

bool PopupWidgets::Interactable(const engine::Component& root, std::string_view path) {
  const auto button = Find<engine::Button>(root, path);
  // A button that is not there counts as not interactable.
  return button && button->interactable;
}

void PopupWidgets::ShowNoAdMarker(const engine::Component& root, std::string_view buttonPath) {
  // For "BtnAd" this switches "BtnAd/ImgNoLoadAd", on when HasLoadRewardAD is false.
  SetActive(root, std::string(buttonPath) + "/ImgNoLoadAd", !UIUtil::HasLoadRewardAD());
}

void PopupWidgets::ShowReward(std::function<void()> paid, std::string_view placement) {
  HxSDK::SDKMgr::Instance()->ShowReward(std::move(paid), placement, false,
                                        Language::GetLanguage(LanguageKey::ADFail));
}

void PopupWidgets::Send(CmdEnum command, engine::Payload payload) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command),
                                                           std::move(payload));
}

engine::Ref<GetCoinByADPanel> PopupWidgets::OpenCoinsByAd(engine::Ref<engine::Component> page,
                                                          int shownCoins,
                                                          std::function<void(int)> credited) {
  // Just one path runs: a page with a handler gets the amount, 0 included, and has to credit it
  // itself; otherwise the profile gets it by command, if there is any.
  auto toPageOrProfile = [page = std::move(page), credited = std::move(credited)](int coins) {
    if (page && credited) {
      credited(coins);
    } else if (coins > 0) {
      Send(CmdEnum::PlayerObtainCoin, coins);
    }
  };
  return engine::PanelManager::Open<GetCoinByADPanel>(
      engine::UILayer::PopUp, ZRCommonUIData<int, int>::Create(shownCoins, toPageOrProfile));
}

void PopupWidgets::CreditCoins(const WidgetIndex& widgets, int shownBefore, int added) {
  // Zero or a negative amount neither credits nor animates.
  if (added < 1) return;
  Send(CmdEnum::PlayerObtainCoin, added);
  // The credit is already sent, so without a manager only the animation is missing. With 100 shown
  // and 50 added it receives 100 and 50, not the new total.
  if (const engine::Ref<FlyCoinManager> fly = FlyCoinManager::Instance())
    fly->FlyCoin(widgets.Get<engine::Text>("CoinCntText"), widgets.Find("CoinImg"), shownBefore,
                 added);
}

void PopupWidgets::OpenSetting(std::function<void()> home) {
  engine::PanelManager::OpenPanel(
      "SettingPanel", engine::UILayer::PopUp,
      ZRCommonUIData<OPEN_SETTING_POS, SETTING_BTN>::Create(
          OPEN_SETTING_POS::Other, [home = std::move(home)](SETTING_BTN result) {
            // Any result other than Home ends here without a call.
            if (result == SETTING_BTN::Home && home) home();
          }));
}

// The page goes before HomePanel opens; the exit value decides whether it is closed or merely
// hidden.
void PopupWidgets::LeaveForHome(engine::UIPanel& page, PageExit exit) {
  if (exit == PageExit::Close) {
    page.Close();
  } else {
    page.Hide();
  }
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common, nullptr);
}

void PopupWidgets::Request(int viewInteraction, std::shared_ptr<engine::PanelData> data) {
  // The payload holds a pointer to the base PanelData, the exact type OpenPanelInteraction looks
  // for; a pointer to a derived type put in directly would not be found.
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(viewInteraction,
                                                                  engine::Payload(std::move(data)));
}

std::string PopupWidgets::Fill(std::string text, std::string_view value) {
  constexpr std::string_view kMark = "{0}";
  // The search resumes after the inserted value, so a value that itself contains {0} cannot loop:
  // "{0} of {0}" with "5" gives "5 of 5".
  for (std::size_t at = text.find(kMark); at != std::string::npos;
       at = text.find(kMark, at + value.size()))
    text.replace(at, kMark.size(), value);
  return text;
}

void PopupWidgets::PlayButtonSound() { AudioControl::PlayRSSound("btn"); }

}  // namespace QM01
