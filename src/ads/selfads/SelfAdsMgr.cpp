/*
 * Keeps a local and a remote list of games, picks entries from them by weight and opens the
 * surfaces that show them. Init reads the built-in list before the cached remote one, because
 * remote weight ranges continue where the local ones end. A newer config enters through
 * HandleRemoteSelfGamesConfig, which checks, caches and parses it, after which missing pictures
 * are downloaded. The Show functions build or reuse a surface and give it a wrapped state callback
 * and an entry source that leads back to GetSelfAd at each refresh.
 */
#include "ads/selfads/SelfAdsMgr.h"

#include <climits>
#include <exception>
#include <filesystem>
#include <random>
#include <utility>

#include "ads/AdMgr.h"
#include "ads/NumberText.h"
#include "ads/selfads/SelfAdsXml.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SecureRandom.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Expand.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTools.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/tools/FileMgr.h"
#include "sdk/tools/HttpDownload.h"

ENGINE_COMPONENT(HxSDK::SelfAds::SelfAdsMgr)

namespace HxSDK::SelfAds {
namespace {

using Ad::AdState;

std::string Number(float value) { return Ad::NumberText(value); }

std::string GameLine(const SelfAd& ad) {
  return "SelfAds: Name: " + ad.Name + " ,SelfAds: Pacakge: " + ad.Pacakge +
         " ,SelfAds: Icon: " + ad.Icon + " ,SelfAds: Image: " + ad.Image +
         " ,SelfAds: Weight: " + Number(ad.Weight);
}

// The whole numbers the pick draws from: [0, total) truncated, capped where an int ends.
int DrawRange(float total) {
  // Written as a negation so that NaN also lands here, where it fails the > 0 test and gives 0. An
  // ordinary total of 12.7 becomes 12, so the draw runs from 0 to 11.
  if (!(total < static_cast<float>(INT_MAX))) return total > 0.0f ? INT_MAX : 0;
  return static_cast<int>(total);
}

// Ranges include their start but not their end. Weights 3 and 5 give [0, 3) and [3, 8), so a draw
// of 3 picks the second entry.
SelfAdPtr FirstIn(const std::vector<SelfAdPtr>& list, float v) {
  for (const SelfAdPtr& ad : list)
    if (ad->IsInWeight(v)) return ad;
  return nullptr;
}

}  // namespace

// The reference is allocated once and not freed, so the reset callback registered with StaticState
// has a valid pointer to clear whenever it runs.
engine::Ref<SelfAdsMgr>& SelfAdsMgr::stored() {
  static engine::Ref<SelfAdsMgr>* const made = [] {
    auto* ref = new engine::Ref<SelfAdsMgr>();
    engine::StaticState::Register([ref] { *ref = {}; });
    return ref;
  }();
  return *made;
}

// Tries the stored reference, then a manager already in the scene, and creates one only when both
// fail. After a static reset has emptied the reference, the next call goes through the same search
// again.
engine::Ref<SelfAdsMgr> SelfAdsMgr::Instance() {
  engine::Ref<SelfAdsMgr>& instance = stored();
  if (!instance) instance = engine::FindObjectOfType<SelfAdsMgr>();
  if (!instance) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("SelfAdsMgr");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<SelfAdsMgr>();
  }
  return instance;
}

void SelfAdsMgr::Awake() { Init(); }

void SelfAdsMgr::Trace(std::vector<std::string> parts) { Analytics::Analytics::Event(parts, {}); }

// Gives 0 for landscape and 1 for portrait, with a square screen counted as landscape. The result
// indexes the per-orientation slots and picks between the H and V templates.
std::size_t SelfAdsMgr::Orientation() {
  return engine::Screen::width() < engine::Screen::height() ? 1 : 0;
}

std::string SelfAdsMgr::RemotePath() { return SdkTools::PathForFile(kRemoteSelfAdsFile); }

// Both parsers drop an entry that matches the running app, so the game does not promote itself.
bool SelfAdsMgr::IsOwnPackage(const SelfAd& ad) {
  if (ad.Pacakge != engine::Application::identifier()) return false;
  engine::Log::Info("SelfAds: SelfAd Pacakge Equals SDKConfig Package, package: " + ad.Pacakge);
  return true;
}

bool SelfAdsMgr::IsRemoveAds() { return Ad::AdMgr::Instance()->IsRemoveAds(); }

// The local list has to be parsed first, since the remote ranges start from its last WeightEnd. A
// missing local resource throws and skips the remote list too, whereas a malformed list is handled
// inside ParsingXMLData and lets the next step run.
void SelfAdsMgr::Init() {
  Trace({"InitSDK", "InitSelfAds"});
  try {
    const auto local =
        engine::ResourceFolder::Load<engine::TextAsset>(std::string(kLocalSelfAdsPath));
    if (!local)
      throw SelfAdsXml::Error("FileNotFoundException",
                              "no resource " + std::string(kLocalSelfAdsPath));
    ParsingLocalXMLData(local->text);
    ParsingRemoteXMLData(GetLocalRemoteXmlData());
    Trace({"InitSDK", "InitSelfAds", "Success"});
  } catch (const SelfAdsXml::Error& e) {
    engine::Log::Error(std::string("SelfAds: Init Error: ") + e.what());
    Trace({"InitSDK", "InitSelfAds", "Failed", e.type});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SelfAds: Init Error: ") + e.what());
    Trace({"InitSDK", "InitSelfAds", "Failed", "Exception"});
  }
}

// Absent data and a parse error both return before parseComplete, so the follow-up work runs only
// after a full parse. Entries already handed to addSelfAdToList before an error are not taken back
// here.
void SelfAdsMgr::ParsingXMLData(const std::optional<std::string>& xmlData,
                                const AddSelfAd& addSelfAdToList, const Action& parseComplete) {
  if (!xmlData) return;
  try {
    SelfAdsXml::Parse(*xmlData, addSelfAdToList);
  } catch (const SelfAdsXml::Error& e) {
    engine::Log::Error(std::string("SelfAds: ") + e.what());
    Trace({"SelfAds", "ParsingXMLData", "Failed", e.type});
    return;
  }
  if (parseComplete) parseComplete();
}

void SelfAdsMgr::ParsingLocalXMLData(const std::optional<std::string>& xmlData) {
  ParsingXMLData(
      xmlData,
      [this](SelfAdPtr ad) {
        if (IsOwnPackage(*ad)) return;
        // Each range starts where the previous one ended: weights 10 and 20 give [0, 10) and [10,
        // 30). Skipped entries return before this point and so leave no gap.
        ad->WeightStart = selfAdsList_.empty() ? 0.0f : selfAdsList_.back()->WeightEnd;
        ad->WeightEnd = ad->WeightStart + ad->Weight;
        engine::Log::Info("SelfAds: Local Game:  ," + GameLine(*ad));
        selfAdsList_.push_back(std::move(ad));
      },
      nullptr);
}

void SelfAdsMgr::ParsingRemoteXMLData(const std::optional<std::string>& xmlData) {
  // Cleared before any check, so an absent or refused config leaves the remote list empty instead
  // of keeping the old entries.
  remoteSelfAdsList_.clear();
  if (xmlData) {
    // The cached file reaches this method straight from disk through Init, without passing the
    // check in HandleRemoteSelfGamesConfig, so it is tested here as well.
    if (const std::optional<std::string> fault = SelfAdsXml::RemoteFault(*xmlData)) {
      engine::Log::Error("SelfAds: Remote Games Config Refused: " + *fault);
      return;
    }
  }
  ParsingXMLData(
      xmlData,
      [this](SelfAdPtr ad) {
        if (IsOwnPackage(*ad)) return;
        if (!remoteSelfAdsList_.empty()) {
          ad->WeightStart = remoteSelfAdsList_.back()->WeightEnd;
        } else {
          // The first remote entry continues from the local list. If that ends at 30, a remote
          // weight of 5 covers [30, 35), and one number can address both lists.
          ad->WeightStart = selfAdsList_.empty() ? 0.0f : selfAdsList_.back()->WeightEnd;
        }
        ad->WeightEnd = ad->WeightStart + ad->Weight;
        ad->IsRemote = true;
        engine::Log::Info("SelfAds: Remote Game: ," + GameLine(*ad));
        remoteSelfAdsList_.push_back(std::move(ad));
      },
      [this] { DownloadRemoteData(); });
}

// A missing file and an unreadable one both give nullopt, which callers treat as having no cached
// list.
std::optional<std::string> SelfAdsMgr::GetLocalRemoteXmlData() const {
  const std::string path = RemotePath();
  const Tools::FileMgr files;
  if (!files.Exists(path)) {
    engine::Log::Warning("SelfAds: " + path + " File Not Exist");
    return std::nullopt;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = files.ReadFile(path);
  if (!bytes) {
    engine::Log::Error("SelfAds: cannot read " + path);
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

// The last remote WeightEnd already includes the local weights, so one value is the sum of both
// lists. With local weights up to 30 and a remote 5 it is 35.
float SelfAdsMgr::TotalWeight() const {
  if (!remoteSelfAdsList_.empty()) return remoteSelfAdsList_.back()->WeightEnd;
  if (!selfAdsList_.empty()) return selfAdsList_.back()->WeightEnd;
  return 0.0f;
}

// Prefers a package from configAds, each position being equally likely, so a package listed twice
// gets two chances. If the chosen one is in neither list, the pick falls through to the weighted
// draw over everything.
SelfAdPtr SelfAdsMgr::GetSelfAd(const ConfigAds& configAds) {
  if (!configAds.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(configAds.size()));
    if (SelfAdPtr ad = GetSelfAd(configAds[static_cast<std::size_t>(index)])) return ad;
  }
  const float total = TotalWeight();
  engine::Log::Info("SelfAds: TotalWeight:" + Number(total));
  // A fresh generator from system randomness at every pick, so no two runs show the same order.
  const std::int32_t seed = engine::SecureRandom::NextInt32();
  const int n = DrawRange(total);
  int v = 0;
  // The distribution requires its lower bound not to exceed its upper one, so n = 0 must not reach
  // it. With n = 1 the only possible draw is 0, which v already holds.
  if (n > 1) {
    std::mt19937 generator(static_cast<std::uint32_t>(seed));
    v = std::uniform_int_distribution<int>(0, n - 1)(generator);
  }
  engine::Log::Info("SelfAds: Random Weight Value:" + std::to_string(v));
  const float w = static_cast<float>(v);
  if (SelfAdPtr ad = FirstIn(selfAdsList_, w)) {
    engine::Log::Info("SelfAds: Get Self Ad:" + ad->Name + " at Local Config");
    return ad;
  }
  if (SelfAdPtr ad = FirstIn(remoteSelfAdsList_, w)) {
    engine::Log::Info("SelfAds: Get Self Ad:" + ad->Name + " at Remote Config");
    return ad;
  }
  // Reached when no range contains the draw. If every weight is 0, for example, each range is [0,
  // 0) and holds nothing, so the first entry is used, local before remote.
  if (!selfAdsList_.empty()) return selfAdsList_.front();
  if (!remoteSelfAdsList_.empty()) return remoteSelfAdsList_.front();
  return nullptr;
}

// Searches the local list first, so a package present in both gives the built-in entry with its
// built-in pictures.
SelfAdPtr SelfAdsMgr::GetSelfAd(const std::string& package) const {
  for (const auto& [list, where] : {std::pair{&selfAdsList_, " at Local Config"},
                                    std::pair{&remoteSelfAdsList_, " at Remote Config"}}) {
    for (const SelfAdPtr& ad : *list) {
      if (ad->Pacakge != package) continue;
      engine::Log::Info("SelfAds: Get Self Ad:" + ad->Name + where);
      return ad;
    }
  }
  return nullptr;
}

void SelfAdsMgr::OpenSelfAdMarket() {
  // An empty filter goes straight to the weighted draw.
  if (const SelfAdPtr ad = GetSelfAd(ConfigAds{})) SdkTools::Download(ad->Pacakge);
}

// Accepts a config only when its version is strictly higher than the cached one: with 3 cached,
// another 3 stops here and a 4 goes on. The cached version is read from the file at every call.
void SelfAdsMgr::HandleRemoteSelfGamesConfig(
    const std::optional<std::string>& remoteSelfGamesConfig) {
  if (!remoteSelfGamesConfig) return;
  const int cur = CurRemoteSelfAdsXMLDataVersion();
  engine::Log::Info("SelfAds: curRemoteSelfAdsXMLDataVersion: " + std::to_string(cur));
  const int remote = GetSelfAdsXMLDataVersion(remoteSelfGamesConfig);
  engine::Log::Info("SelfAds: remoteSelfAdsXMLDataVersion: " + std::to_string(remote));
  if (remote <= cur) return;
  // Checked before it is cached: a bad list must never replace a good one.
  if (const std::optional<std::string> fault = SelfAdsXml::RemoteFault(*remoteSelfGamesConfig)) {
    engine::Log::Error("SelfAds: Remote Games Config Refused: " + *fault);
    Trace({"SelfAds", "UpdateRemoteSelfAdsXMLData", "Failed"});
    return;
  }
  Trace({"SelfAds", "UpdateRemoteSelfAdsXMLData", std::to_string(remote)});
  // The cache is what Init reads at the next start, so the text saved here and the text parsed
  // below must be the same.
  SaveRemoteSelfAdsXMLData(*remoteSelfGamesConfig);
  ParsingRemoteXMLData(remoteSelfGamesConfig);
}

int SelfAdsMgr::CurRemoteSelfAdsXMLDataVersion() const {
  return GetSelfAdsXMLDataVersion(GetLocalRemoteXmlData());
}

// Returns -1 for absent or unparsable data. With no cache to compare against, even a config of
// version 0 therefore counts as newer.
int SelfAdsMgr::GetSelfAdsXMLDataVersion(const std::optional<std::string>& xmlData) {
  if (!xmlData) return -1;
  try {
    return SelfAdsXml::Version(*xmlData);
  } catch (const SelfAdsXml::Error& e) {
    engine::Log::Error(std::string("SelfAds: ") + e.what());
    Trace({"SelfAds", "GetSelfAdsXMLDataVersion", "Failed", e.type});
    return -1;
  }
}

void SelfAdsMgr::SaveRemoteSelfAdsXMLData(const std::string& remoteXmlData) const {
  Tools::FileMgr().SaveFile(std::vector<std::uint8_t>(remoteXmlData.begin(), remoteXmlData.end()),
                            RemotePath());
}

// Runs as the completion step of a remote parse. Local entries need no such step because their
// pictures come from the resource folder.
void SelfAdsMgr::DownloadRemoteData() {
  for (const SelfAdPtr& ad : remoteSelfAdsList_) {
    Download(ad->Icon, ad->IconURL);
    Download(ad->Image, ad->ImageURL);
  }
}

void SelfAdsMgr::Download(const std::string& fileName, const std::string& url) {
  // Names become paths in the SDK's folder and addresses are fetched: only checked ones pass.
  if (url.empty() || !SelfAdsXml::IsPictureName(fileName) || !SelfAdsXml::IsPictureUrl(url)) {
    return;
  }
  const std::string path = SdkTools::PathForFile(fileName);
  // A file that exists is not fetched again, so a changed picture only arrives under a new file
  // name.
  if (Tools::FileMgr().Exists(path)) return;
  // The callback holds its own copy of the path and nothing of the manager. A failed transfer
  // brings no bytes and saves nothing, so the next remote parse tries that picture again.
  StartSequence(
      Tools::HttpDownload().GetData(url, [path](std::optional<std::vector<std::uint8_t>> bytes) {
        if (bytes) Tools::FileMgr().SaveFile(*bytes, path);
      }));
}

// The source outlives this call inside a panel or surface, so it owns a copy of configAds. It
// tests the manager reference at each draw and gives null once that is empty.
SelfAdsPanel::GetSelfAd SelfAdsMgr::EntrySource(const ConfigAds& configAds) {
  return [self = engine::Ref<SelfAdsMgr>(this), configAds]() -> SelfAdPtr {
    return self ? self->GetSelfAd(configAds) : nullptr;
  };
}

// Traces clicks under the given step and passes every state on to the caller, if there is one.
// Wrappers can nest: a click on a canvas banner is traced as ShowSelfAdBanner and then as
// ShowBannerSelfAdCanvas.
SelfAdsMgr::ActionAdState SelfAdsMgr::Forwarding(std::string step, ActionAdState caller) {
  return [step = std::move(step), caller = std::move(caller)](AdState state) {
    if (state == AdState::OnAdClick) Trace({"SelfAds", step, "Click"});
    if (caller) caller(state);
  };
}

engine::Ref<engine::Transform> SelfAdsMgr::CanvasChild(std::string_view canvas,
                                                       std::string_view child) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(std::string(canvas));
  if (!made) {
    engine::Log::Error("SelfAds: no template " + std::string(canvas));
    return {};
  }
  const engine::Ref<engine::SceneObject> copy = engine::Instantiate(made);
  // The slots keep references to these copies, so a copy has to survive scene changes to be
  // reused.
  engine::DontDestroyOnLoad(copy);
  engine::Transform& root = copy->transform();
  // Compares direct children only; a part nested deeper is not found.
  for (int i = 0; i < root.childCount(); ++i) {
    const engine::Ref<engine::Transform> found = root.GetChild(i);
    if (found->gameObject().name == child) return found;
  }
  engine::Log::Error("SelfAds: No " + std::string(child) + " In SelfAdsCanvas");
  // Removes the copy on a miss, since no slot would refer to it and it would otherwise persist
  // across scenes.
  engine::Destroy(copy);
  return {};
}

// Keeps one panel per orientation, built at first use. After a rotation the other slot is used,
// which may mean building a second panel. A failed build is not stored, so the next call tries
// again, and created tells the caller when one-time setup is due.
template <class Panel>
engine::Ref<Panel> SelfAdsMgr::PanelFor(Slots<Panel>& slots, std::string_view canvasH,
                                        std::string_view canvasV, std::string_view panelH,
                                        std::string_view panelV, bool& created) {
  const std::size_t o = Orientation();
  created = false;
  if (slots[o]) return slots[o];
  const engine::Ref<engine::Transform> child =
      CanvasChild(o == 0 ? canvasH : canvasV, o == 0 ? panelH : panelV);
  if (!child) return {};
  slots[o] = child->gameObject().AddComponent<Panel>();
  created = true;
  return slots[o];
}

engine::Ref<SdkSelfAds> SelfAdsMgr::ShowSelfAdIcon(AnchorPresets anchorPresets,
                                                   engine::Vector2 position,
                                                   engine::Transform& parent, engine::Vector3 scale,
                                                   const ConfigAds& configAds, float refreshTime) {
  // Callers get an empty reference when ads are removed, just as when the template is missing.
  if (IsRemoveAds()) return {};
  Trace({"SelfAds", "ShowSelfAdIcon"});
  const engine::Ref<SdkSelfAds> icon =
      SdkSelfAds::CreateSelfAdIcon(anchorPresets, position, parent, scale);
  if (!icon) return {};
  icon->Show(
      Forwarding("ShowSelfAdIcon", nullptr),
      [self = engine::Ref<SelfAdsMgr>(this)](SelfAdPtr ad) {
        // A click opens the centred panel restricted to this one package, so its refreshes return
        // the same game while the package is in a list.
        if (self && ad) self->ShowFullCenterSelfAds(nullptr, {ad->Pacakge}, 60.0f);
      },
      refreshTime, EntrySource(configAds));
  return icon;
}

engine::Ref<SdkSelfAds> SelfAdsMgr::ShowSelfAdBanner(
    ActionAdState actionAdState, engine::Transform& parent, SdkSelfAds::BannerPosition position,
    SdkSelfAds::BannerSize size, engine::Vector3 scale, const ConfigAds& configAds,
    float refreshTime) {
  if (IsRemoveAds()) return {};
  Trace({"SelfAds", "ShowSelfAdBanner"});
  const engine::Ref<SdkSelfAds> banner =
      SdkSelfAds::CreateSelfAdBanner(position, size, parent, scale);
  if (!banner) return {};
  banner->Show(
      Forwarding("ShowSelfAdBanner", std::move(actionAdState)),
      [](SelfAdPtr ad) {
        // Unlike the icon, a banner click goes straight to the download without opening a panel.
        if (ad) SDKMgr::Download(ad->Pacakge);
      },
      refreshTime, EntrySource(configAds));
  return banner;
}

engine::Ref<SdkSelfAds> SelfAdsMgr::ShowBannerSelfAdCanvas(ActionAdState actionAdState,
                                                           SdkSelfAds::BannerPosition position,
                                                           SdkSelfAds::BannerSize size,
                                                           const ConfigAds& configAds,
                                                           float refreshTime) {
  Trace({"SelfAds", "ShowBannerSelfAdCanvas"});
  const std::size_t o = Orientation();
  // Only the host canvas is kept per orientation; the banner under it is created by each call. The
  // check for removed ads is made in ShowSelfAdBanner, so a host can exist without a banner.
  if (!bannerHosts_[o]) {
    bannerHosts_[o] = CanvasChild(
        o == 0 ? "SelfAds/BannerSelfAdsCanvasH" : "SelfAds/BannerSelfAdsCanvasV", "Panel");
  }
  if (!bannerHosts_[o]) return {};
  return ShowSelfAdBanner(Forwarding("ShowBannerSelfAdCanvas", std::move(actionAdState)),
                          *bannerHosts_[o], position, size, engine::Vector3::one(), configAds,
                          refreshTime);
}

void SelfAdsMgr::ShowMoreSelfAd(bool bShowExitBtn, const ConfigAds& configAds, float refreshTime) {
  Trace({"SelfAds", "ShowMoreSelfAd"});
  engine::Log::Info("SelfAds: Screen Width: " + std::to_string(engine::Screen::width()));
  bool created = false;
  const engine::Ref<MoreSelfAdsPanel> panel =
      PanelFor(moreSelfAdsPanels_, "SelfAds/MoreAdsCanvasH", "SelfAds/MoreAdsCanvasV",
               "MoreSelfAdsPanelHorizontal", "MoreSelfAdsPanelVertical", created);
  // The cause has already been logged by CanvasChild.
  if (!panel) return;
  panel->ShowMoreSelfAd(Forwarding("ShowMoreSelfAd", nullptr), EntrySource(configAds), refreshTime,
                        bShowExitBtn);
}

void SelfAdsMgr::ShowFullSelfAds(ActionAdState actionAdState, const ConfigAds& configAds,
                                 float refreshTime) {
  Trace({"SelfAds", "ShowSelfFullAd"});
  bool created = false;
  const engine::Ref<FullSelfAdsPanel> panel =
      PanelFor(fullSelfAdsPanels_, "SelfAds/FullAdsCanvasH", "SelfAds/FullAdsCanvasV",
               "FullSelfAdsPanelHorizontal", "FullSelfAdsPanelVertical", created);
  if (!panel) return;
  panel->ShowFullSelfAd(Forwarding("ShowSelfFullAd", std::move(actionAdState)),
                        EntrySource(configAds), refreshTime);
}

void SelfAdsMgr::ShowRewardSelfAds(ActionAdState actionAdState, Action reward,
                                   const ConfigAds& configAds, float refreshTime) {
  Trace({"SelfAds", "ShowSelfAdReward"});
  bool created = false;
  // Shares its slots with ShowFullSelfAds, so the plain and the rewarded form use the same panel
  // object in a given orientation.
  const engine::Ref<FullSelfAdsPanel> panel =
      PanelFor(fullSelfAdsPanels_, "SelfAds/FullAdsCanvasH", "SelfAds/FullAdsCanvasV",
               "FullSelfAdsPanelHorizontal", "FullSelfAdsPanelVertical", created);
  if (!panel) return;
  panel->ShowRewardSelfAd(Forwarding("ShowSelfAdReward", std::move(actionAdState)),
                          std::move(reward), EntrySource(configAds), refreshTime);
}

// Hides the banners currently showing, opens the centred panel and shows those same banners again
// when the panel reports OnAdClosed. The list of hidden ads travels inside the state callback, so
// it needs no member.
void SelfAdsMgr::ShowFullCenterSelfAds(ActionAdState actionAdState, const ConfigAds& configAds,
                                       float refreshTime) {
  std::vector<std::weak_ptr<Ad::IAd>> hidden;
  const engine::Ref<Ad::AdMgr> root = Ad::AdMgr::Instance();
  for (Ad::AdManagerBase* manager : {static_cast<Ad::AdManagerBase*>(root->BannerManager()),
                                     static_cast<Ad::AdManagerBase*>(root->BannerManager_2())}) {
    // Either manager may be absent or have nothing on display, and then adds nothing to hidden.
    if (!manager || !manager->CurShowedAd()) continue;
    for (const Ad::IAdManager::AdPtr& ad : manager->AdList()) {
      // CurShowedAd is compared by address to find its owning pointer in the list. Storing it
      // weakly means the callback does not keep a discarded ad alive.
      if (ad.get() == manager->CurShowedAd()) hidden.push_back(ad);
    }
    manager->CurShowedAd()->Hide();
  }
  Trace({"SelfAds", "ShowSelfFullCenterAd"});
  bool created = false;
  const engine::Ref<FullCenterSelfAdsPanel> panel =
      PanelFor(fullCenterSelfAdsPanels_, "SelfAds/FullAdsCanvasH", "SelfAds/FullAdsCanvasV",
               "FullCenterSelfAdsPanelHorizontal", "FullCenterSelfAdsPanelVertical", created);
  if (!panel) return;
  // The badge states stay with the panel, so setting them once after it is built is enough for
  // later calls.
  if (created) {
    // The badges are looked up among active parts, so the panel shows first.
    panel->Show();
    if (const auto badge = Expand::FindAllChild(panel->transform(), "ImgGooglePlay"))
      badge->gameObject().SetActive(true);
    if (const auto badge = Expand::FindAllChild(panel->transform(), "ImgAppStore"))
      badge->gameObject().SetActive(false);
  }
  ActionAdState forward = Forwarding("ShowSelfFullCenterAd", std::move(actionAdState));
  panel->ShowFullSelfAd(
      [forward = std::move(forward), hidden = std::move(hidden)](AdState state) {
        // The caller hears of the close before the banners come back.
        forward(state);
        if (state != AdState::OnAdClosed) return;
        for (const std::weak_ptr<Ad::IAd>& banner : hidden) {
          if (const std::shared_ptr<Ad::IAd> unit = banner.lock()) unit->Show("");
        }
      },
      EntrySource(configAds), refreshTime);
}

}  // namespace HxSDK::SelfAds
