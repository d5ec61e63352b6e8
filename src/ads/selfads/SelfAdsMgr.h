#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/selfads/AnchorPresets.h"
#include "ads/selfads/FullCenterSelfAdsPanel.h"
#include "ads/selfads/FullSelfAdsPanel.h"
#include "ads/selfads/MoreSelfAdsPanel.h"
#include "ads/selfads/SdkSelfAds.h"
#include "ads/selfads/SelfAd.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace HxSDK::Ad {
class IAd;
}

namespace HxSDK::SelfAds {

// Promotes our other games: the built-in games list and a cached remote copy on one weight line,
// the weighted pick, and the surfaces that show the picked games. One per run, on its own
// persistent object.
class SelfAdsMgr : public engine::Component {
 public:
  using ActionAdState = SelfAdsPanel::ActionAdState;
  using Action = std::function<void()>;
  // Store package ids that override the weighted pick; empty means none.
  using ConfigAds = std::vector<std::string>;

  static constexpr std::string_view kLocalSelfAdsPath = "SelfAds/SelfAds_Android";
  static constexpr std::string_view kRemoteSelfAdsFile = "RemoteSelfAdsXMLData";

  float RefreshAdIntervalTime = 10.0f;

  static void Describe(engine::Fields&) {}
  // The stored manager, else the first in the scene, else a new persistent object "SelfAdsMgr".
  static engine::Ref<SelfAdsMgr> Instance();

  const std::vector<SelfAdPtr>& SelfAdsList() const { return selfAdsList_; }
  const std::vector<SelfAdPtr>& RemoteSelfAdsList() const { return remoteSelfAdsList_; }
  float TotalWeight() const;

  SelfAdPtr GetSelfAd(const ConfigAds& configAds);
  SelfAdPtr GetSelfAd(const std::string& package) const;
  void OpenSelfAdMarket();

  // A downloaded games list: it replaces the cached copy only when its version is newer and it
  // passes every check of a remote list.
  void HandleRemoteSelfGamesConfig(const std::optional<std::string>& remoteSelfGamesConfig);
  void DownloadRemoteData();
  int CurRemoteSelfAdsXMLDataVersion() const;
  static int GetSelfAdsXMLDataVersion(const std::optional<std::string>& xmlData);
  void SaveRemoteSelfAdsXMLData(const std::string& remoteXmlData) const;

  engine::Ref<SdkSelfAds> ShowSelfAdIcon(AnchorPresets anchorPresets, engine::Vector2 position,
                                         engine::Transform& parent, engine::Vector3 scale,
                                         const ConfigAds& configAds, float refreshTime);
  engine::Ref<SdkSelfAds> ShowSelfAdBanner(ActionAdState actionAdState, engine::Transform& parent,
                                           SdkSelfAds::BannerPosition position,
                                           SdkSelfAds::BannerSize size, engine::Vector3 scale,
                                           const ConfigAds& configAds, float refreshTime);
  engine::Ref<SdkSelfAds> ShowBannerSelfAdCanvas(ActionAdState actionAdState,
                                                 SdkSelfAds::BannerPosition position,
                                                 SdkSelfAds::BannerSize size,
                                                 const ConfigAds& configAds, float refreshTime);
  void ShowMoreSelfAd(bool bShowExitBtn, const ConfigAds& configAds, float refreshTime);
  void ShowFullSelfAds(ActionAdState actionAdState, const ConfigAds& configAds, float refreshTime);
  void ShowRewardSelfAds(ActionAdState actionAdState, Action reward, const ConfigAds& configAds,
                         float refreshTime);
  void ShowFullCenterSelfAds(ActionAdState actionAdState, const ConfigAds& configAds,
                             float refreshTime);

 protected:
  void Awake() override;

 private:
  using AddSelfAd = std::function<void(SelfAdPtr)>;
  // One slot per orientation: horizontal, vertical.
  template <class T>
  using Slots = std::array<engine::Ref<T>, 2>;

  static engine::Ref<SelfAdsMgr>& stored();
  static std::size_t Orientation();
  static std::string RemotePath();
  static void Trace(std::vector<std::string> parts);
  static bool IsOwnPackage(const SelfAd& ad);
  static bool IsRemoveAds();

  void Init();
  void ParsingXMLData(const std::optional<std::string>& xmlData, const AddSelfAd& addSelfAdToList,
                      const Action& parseComplete);
  void ParsingLocalXMLData(const std::optional<std::string>& xmlData);
  void ParsingRemoteXMLData(const std::optional<std::string>& xmlData);
  // The cached remote copy's text; nothing when it is missing or unreadable.
  std::optional<std::string> GetLocalRemoteXmlData() const;
  void Download(const std::string& fileName, const std::string& url);

  SelfAdsPanel::GetSelfAd EntrySource(const ConfigAds& configAds);
  // A state callback that traces clicks under `step` and hands every state on to the caller.
  static ActionAdState Forwarding(std::string step, ActionAdState caller);
  // The orientation's panel, made on first use from a new copy of its canvas.
  template <class Panel>
  engine::Ref<Panel> PanelFor(Slots<Panel>& slots, std::string_view canvasH,
                              std::string_view canvasV, std::string_view panelH,
                              std::string_view panelV, bool& created);
  // Copies a canvas template for good and gives its direct child of that name; a copy without
  // the child is destroyed again.
  static engine::Ref<engine::Transform> CanvasChild(std::string_view canvas,
                                                    std::string_view child);

  std::vector<SelfAdPtr> selfAdsList_;
  std::vector<SelfAdPtr> remoteSelfAdsList_;
  Slots<MoreSelfAdsPanel> moreSelfAdsPanels_;
  Slots<FullSelfAdsPanel> fullSelfAdsPanels_;
  Slots<FullCenterSelfAdsPanel> fullCenterSelfAdsPanels_;
  Slots<engine::Transform> bannerHosts_;
};

}  // namespace HxSDK::SelfAds
