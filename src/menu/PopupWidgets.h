#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "profile/CmdEnum.h"

namespace QM01 {

class GetCoinByADPanel;

// What every reward pop-up does with its widgets, found by their paths below the pop-up.
// A missing widget is logged and skipped, so a layout that leaves one out still opens.
class PopupWidgets {
 public:
  template <class T>
  static engine::Ref<T> Find(const engine::Component& root, std::string_view path) {
    const engine::Ref<engine::Transform> child = Node(root, path);
    return child ? child->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
  // The widget at `path`; a missing one is logged, naming the pop-up's object and the path.
  static engine::Ref<engine::Transform> Node(const engine::Component& root, std::string_view path);

  // The button's click runs `handler`.
  static void Bind(const engine::Component& root, std::string_view path,
                   std::function<void()> handler);
  static void SetText(const engine::Component& root, std::string_view path, std::string text);
  static void SetActive(const engine::Component& root, std::string_view path, bool active);
  static void SetInteractable(const engine::Component& root, std::string_view path, bool on);
  static bool Interactable(const engine::Component& root, std::string_view path);

  // The marker over a rewarded-ad button shows while no rewarded ad is ready.
  static void ShowNoAdMarker(const engine::Component& root, std::string_view buttonPath);
  // A rewarded ad at `placement`; `paid` runs once, only when the ad pays out. A failed ad
  // shows the ad-failure text and runs nothing.
  static void ShowReward(std::function<void()> paid, std::string_view placement);
  // A menu command with its payload.
  static void Send(CmdEnum command, engine::Payload payload = {});
  // The coins-by-ad pop-up over `page`, which shows `shownCoins`: while the page is there
  // `credited` gets the coins won, to add them and fly them in; a page gone before the ad pays
  // out leaves the crediting here, without a fly, so won coins are never dropped.
  static engine::Ref<GetCoinByADPanel> OpenCoinsByAd(engine::Ref<engine::Component> page,
                                                     int shownCoins,
                                                     std::function<void(int)> credited);
  // Credits `added` coins and flies them onto the page's "CoinCntText" by its "CoinImg",
  // counting up from `shownBefore`; nothing for 0 or less.
  static void CreditCoins(const WidgetIndex& widgets, int shownBefore, int added);
  // The settings pop-up over a menu page; `home` runs when it closes on its Home button.
  static void OpenSetting(std::function<void()> home);
  // How a menu page goes when the player leaves it for the home page.
  enum class PageExit { Hide, Close };
  // Takes the page away and shows the home page in its place, so no empty screen is left.
  static void LeaveForHome(engine::UIPanel& page, PageExit exit);
  // A panel-opening request with its open data.
  static void Request(int viewInteraction, std::shared_ptr<engine::PanelData> data);
  // The text with every "{0}" replaced by `value`.
  static std::string Fill(std::string text, std::string_view value);
  // The click sound every pop-up button plays first.
  static void PlayButtonSound();
};

}  // namespace QM01
