#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdTest.h"
#include "ads/selfads/SelfAdsMgr.h"
#include "ads/selfads/SelfAdsXml.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/Lifetime.h"
#include "sdk/SdkTools.h"
#include "services/Intents.h"

// One game of a games list document, with every field written out.
struct GameRow {
  std::string name;
  std::string package;
  std::string weight;
  std::string icon = "";
  std::string image = "";
  std::string iconUrl = "";
  std::string imageUrl = "";
};

// The self-promotion tests: the SDK's writable folder inside the test's own folder, so no cached
// list or picture leaks between tests, and games lists written as documents.
class SelfAdsTest : public AdTest {
 public:
  void SetUp() override {
    AdTest::SetUp();
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome_ = old;
    setenv("XDG_DATA_HOME", (tempDir() / "data").c_str(), 1);
  }

  void TearDown() override {
    if (oldDataHome_) {
      setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    AdTest::TearDown();
  }

  static std::string Document(int version, const std::vector<GameRow>& games,
                              const std::string& beforeGames = "",
                              const std::string& afterGames = "") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GamesConfig>\n  <Version>" +
                      std::to_string(version) + "</Version>\n  <Games>" + beforeGames;
    for (const GameRow& g : games) {
      xml += "\n    <Game><Name>" + g.name + "</Name><Pacakge>" + g.package + "</Pacakge><Weight>" +
             g.weight + "</Weight>";
      if (!g.icon.empty()) xml += "<Icon>" + g.icon + "</Icon>";
      if (!g.image.empty()) xml += "<Image>" + g.image + "</Image>";
      if (!g.iconUrl.empty()) xml += "<IconURL>" + g.iconUrl + "</IconURL>";
      if (!g.imageUrl.empty()) xml += "<ImageURL>" + g.imageUrl + "</ImageURL>";
      xml += "</Game>";
    }
    return xml + afterGames + "\n  </Games>\n</GamesConfig>\n";
  }

  // A remote game as a good remote list has it: pictures named plainly and fetched over https.
  static GameRow RemoteGame(const std::string& name, const std::string& weight) {
    return {name,
            "dev.studio." + name,
            weight,
            "Icon" + name,
            "Image" + name,
            "https://cdn.test/" + name + "/icon.png",
            "https://cdn.test/" + name + "/image.png"};
  }

 protected:
  using SelfAdsMgr = HxSDK::SelfAds::SelfAdsMgr;

  // The built-in list the manager reads, from a resource folder of the test's own.
  void UseBuiltIn(const std::string& xml) {
    const std::filesystem::path folder = tempDir() / "Resources" / "SelfAds";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "SelfAds_Android.xml") << xml;
    engine::ResourceFolder::SetRoot(tempDir() / "Resources");
  }

  // The cached remote copy, as an earlier run left it.
  static void WriteCache(const std::string& xml) {
    std::ofstream(HxSDK::SdkTools::PathForFile("RemoteSelfAdsXMLData"), std::ios::binary) << xml;
  }
  static std::optional<std::string> Cache() {
    std::ifstream in(HxSDK::SdkTools::PathForFile("RemoteSelfAdsXMLData"), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::vector<std::string> Names(const std::vector<HxSDK::SelfAds::SelfAdPtr>& list) {
    std::vector<std::string> names;
    for (const auto& ad : list) names.push_back(ad->Name);
    return names;
  }

  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Whether a store page of the package was opened.
  static bool StoreOpened(const std::string& package) {
    for (const std::string& view : services::Intents::Instance().log().Names("view"))
      if (view.find(package) != std::string::npos) return true;
    return false;
  }

  bool ErrorLogged(std::string_view prefix) const {
    for (const auto& line : Lines())
      if (line.level == engine::LogLevel::Error && line.text.starts_with(prefix)) return true;
    return false;
  }

 private:
  std::optional<std::string> oldDataHome_;
};
