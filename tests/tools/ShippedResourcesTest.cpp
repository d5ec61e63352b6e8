#include <gtest/gtest.h>

#include <ContentDir.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/selfads/SelfAdsXml.h"
#include "data/ResourceConstPath.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/PVPNameData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/ZombieMapData.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "match/PropType.h"
#include "profile/WeaponType.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = FPS_CONTENT_DIR;
const fs::path kResources = kContent / "Resources";
const fs::path kSources = kContent.parent_path() / "src";

// Every extension a resource-folder loader reads.
const char* const kExtensions[] = {
    ".json",    ".png",    ".wav", ".mat", ".clip.json", ".curve.json", ".controller.json",
    ".terrain", ".layout", ".xml"};

bool Shipped(const std::string& path) {
  for (const char* extension : kExtensions)
    if (fs::exists(kResources / (path + extension))) return true;
  return false;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// The avatars' numbers: "01" and on.
std::vector<std::string> TwoDigits(int first, int last) {
  std::vector<std::string> numbers = Numbers(first, last);
  for (std::string& n : numbers)
    if (n.size() < 2) n = "0" + n;
  return numbers;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

template <class E>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const auto& [value, name] : engine::EnumNames<E>::table()) names.emplace_back(name);
  return names;
}

// One field of every row of a table.
template <class Table>
std::vector<std::string> Column(const std::string& (Table::*field)(std::string_view) const) {
  const Table table;
  std::vector<std::string> values;
  for (int row = 0; row < table.GetDataNum(); ++row)
    values.push_back((table.*field)(std::to_string(row)));
  return values;
}

template <class Table>
std::vector<std::string> MapNames() {
  return Column<Table>(&Table::GetMapName);
}

// The weapons of the weapon table with a model and a picture, or the consumables.
std::vector<std::string> WeaponNames(bool consumables) {
  const WeaponData table;
  std::vector<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    const std::string key = std::to_string(row);
    const bool consumable = table.GetWeaponType(key) == static_cast<int>(QM01::WeaponType::Prop);
    if (consumable == consumables) names.push_back(table.GetName(key));
  }
  return names;
}

// Sounds that the animation events of the shipped controllers play ("PlayerSound" + name).
std::vector<std::string> AnimationEventSounds() {
  static const std::regex event(
      R"re("function"\s*:\s*"PlayerSound"\s*,\s*"text"\s*:\s*"([^"]*)")re");
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
    const std::string file = entry.path().string();
    if (file.find("/Resources/Test/") != std::string::npos) continue;
    if (!file.ends_with(".controller.json")) continue;
    const std::string text = Read(entry.path());
    for (std::sregex_iterator m(text.begin(), text.end(), event), end; m != end; ++m)
      names.push_back((*m)[1]);
  }
  return names;
}

// What the game plays through the match audio, by name, besides what the code names itself.
const std::vector<std::string> kGameSounds = {"btn",
                                              "BGM",
                                              "Win",
                                              "Lost",
                                              "GetProp",
                                              "GetCoin",
                                              "AddCoin",
                                              "PVPMatchStart",
                                              "Slot",
                                              "Lottory3",
                                              "LottoryGetCoin",
                                              "OpenGiftBox",
                                              "Out",
                                              "GetReward",
                                              "GetWeapon",
                                              "Victory",
                                              "Defeat",
                                              "Star",
                                              "RollCoin",
                                              "Good",
                                              "EndData",
                                              "DropWind",
                                              "OpenWooddoor",
                                              "OpenMetaldoor",
                                              "bala_slow_motion_2",
                                              "followme",
                                              "hitassist",
                                              "TA_Bomb-2",
                                              "taking_fire_need_assistance2",
                                              "PlaneEngine",
                                              "death1",
                                              "death2",
                                              "death3",
                                              "death4",
                                              "death5"};

// The pictures the built-in games list names, beside the defaults it falls back to.
std::vector<std::string> BuiltInSelfAdPictures() {
  using HxSDK::SelfAds::SelfAd;
  std::vector<std::string> names{std::string(SelfAd::kDefaultIcon),
                                 std::string(SelfAd::kDefaultImage1),
                                 std::string(SelfAd::kDefaultImage2)};
  HxSDK::SelfAds::SelfAdsXml::Parse(Read(kResources / "SelfAds/SelfAds_Android.xml"),
                                    [&names](const HxSDK::SelfAds::SelfAdPtr& game) {
                                      names.push_back(game->Icon);
                                      names.push_back(game->Image);
                                    });
  return names;
}

// What follows each path start that the code joins a name to.
std::map<std::string, std::vector<std::string>> Families() {
  return {
      {"Audio/Game/", kGameSounds},
      {"Audio/Game/EmptyClip_", Numbers(0, 3)},
      {"Audio/Game/death", Numbers(1, 5)},
      {"Audio/Game/die", Numbers(1, 3)},
      {"Audio/Game/knife_hit", Numbers(1, 3)},
      {"Audio/Game/Weapon/", AnimationEventSounds()},
      {"Audio/Game/ZombieDeath0", Numbers(0, 2)},
      {"Audio/Game/ZombieGroan0", Numbers(0, 2)},
      {"Npc/", {"Terrorist/0", "Terrorist/1", "Terrorist/2", "Police/0", "Police/1", "Police/2"}},
      {"Npc/Terrorist/", Numbers(0, 2)},
      {"Npc/Zombie/", Numbers(0, 2)},
      {"Prop/", NamesOf<PropType>()},
      // The HUD's pictures of the loot kinds a player takes.
      {"Props/", {"Ammo", "BloodPack", "Grenade", "Helmet", "Boots"}},
      {"Weapon3D/", WeaponNames(false)},
      {"WeaponPrefab/", WeaponNames(false)},
      {"WeaponUI/", Joined(WeaponNames(false), {"ZombieArm", "ZombieArm0"})},
      {"WeaponType/Select/", NamesOf<QM01::WeaponType>()},
      {"WeaponType/UnSelect/", NamesOf<QM01::WeaponType>()},
      {"Props3D/", WeaponNames(true)},
      {"Flag/", Column(&PVPNameData::GetFlags)},
      {"ChapterIcon/", Joined(Joined(MapNames<PVPMapData>(), MapNames<VORXMapData>()),
                              Joined(MapNames<ZombieMapData>(), {"SnowMountain", "Transfer"}))},
      {"Portrait/Head/Avatar", TwoDigits(1, 11)},
      {"Portrait/UpperPart/Avatar", TwoDigits(1, 11)},
      {"SelfAds/Image/", BuiltInSelfAdPictures()},
      // The zombie scoreboard's rank badges, over both camps' ten places.
      {"Settlement/", Numbers(1, 10)},
  };
}

struct LoadCall {
  std::string path;
  bool joined;  // a name is added after it
  std::string file;
};

// The game's own load calls with a written-out path: templates, pictures, clips and match sounds.
std::vector<LoadCall> ScanLoadCalls() {
  static const std::regex call(
      R"re((?:Load<[^>()]*>|\b(?:Sprite|AudioClip|Material|AnimationClip|AnimationCurve|)re"
      R"re(AnimatorController|TerrainData)::Load|SetSprite|LoadAndInstaniate|InstantiateAt|)re"
      R"re((PlaySound|PlayDistanceSound|GetSound))\(\s*"([^"]*)"\s*(\+)?)re");
  std::vector<LoadCall> calls;
  for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    // The platform layer loads what it is given and names no game content.
    if (file.lexically_relative(kSources).begin()->string() == "engine") continue;
    const std::string text = Read(file);
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
      const std::string prefix = (*m)[1].matched ? "Audio/Game/" : "";
      calls.push_back(
          {prefix + (*m)[2].str(), (*m)[3].matched, file.lexically_relative(kSources).string()});
    }
  }
  return calls;
}

// Every text in the game's code that starts with a folder of the resource folder, wherever it
// stands: in a load call, a constant, a table of templates or a default field value. A text
// ending in '/' or followed by '+' is the start of a path that the code joins a name to.
std::vector<LoadCall> ScanPathTexts() {
  std::string folders;
  for (const auto& entry : fs::directory_iterator(kResources)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name != "Test") folders += (folders.empty() ? "" : "|") + name;
  }
  const std::regex text("\"((?:" + folders + ")/[^\"<> ]*)\"\\s*(\\+)?");
  std::vector<LoadCall> texts;
  for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    if (file.lexically_relative(kSources).begin()->string() == "engine") continue;
    const std::string code = Read(file);
    for (std::sregex_iterator m(code.begin(), code.end(), text), end; m != end; ++m) {
      const std::string path = (*m)[1].str();
      texts.push_back({path, (*m)[2].matched || path.ends_with('/'),
                       file.lexically_relative(kSources).string()});
    }
  }
  return texts;
}

std::string Listed(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& path : paths) out += "\n  " + path;
  return out;
}

// The layers of an object and everything below it.
std::set<int> LayersBelow(const engine::Transform& top) {
  std::set<int> layers{top.gameObject().layer()};
  for (int i = 0; i < top.childCount(); ++i) layers.merge(LayersBelow(*top.GetChild(i)));
  return layers;
}

class ShippedResourcesTest : public GameTest {};

// Load calls with the path written out, and every path text elsewhere in the code (constants,
// template tables, field defaults), whose joined names come from the tables in Families().
// Paths made wholly at run time from data (a template's field naming a sound) are checked
// where that data is: the shipped templates and tables.
TEST_F(ShippedResourcesTest, EveryPathTheCodeLoadsIsShipped) {
  std::vector<LoadCall> calls = ScanLoadCalls();
  // The scan itself must keep finding the calls, or the check below checks nothing.
  ASSERT_GT(calls.size(), 15u);
  std::vector<LoadCall> texts = ScanPathTexts();
  ASSERT_GT(texts.size(), 30u);
  const auto families = Families();
  // A constant that starts a family ("Portrait/Head/Avatar") is joined where it is used.
  for (LoadCall& text : texts) text.joined |= families.contains(text.path);
  calls.insert(calls.end(), texts.begin(), texts.end());
  std::vector<std::string> missing;
  std::vector<std::string> unlisted;
  for (const LoadCall& call : calls) {
    if (!call.joined) {
      if (!Shipped(call.path)) missing.push_back(call.path + " (" + call.file + ")");
      continue;
    }
    const auto family = families.find(call.path);
    if (family == families.end()) {
      unlisted.push_back(call.path + "... (" + call.file + ")");
      continue;
    }
    for (const std::string& name : family->second)
      if (!Shipped(call.path + name)) missing.push_back(call.path + name + " (" + call.file + ")");
  }
  EXPECT_TRUE(unlisted.empty()) << "name the paths these calls build in Families():"
                                << Listed(unlisted);
  EXPECT_TRUE(missing.empty()) << "not shipped:" << Listed(missing);
}

// Pictures, models and sounds that the panels, the HUD and the battle royale load by path.
std::vector<std::string> InterfacePaths() {
  std::vector<std::string> paths;
  auto add = [&](const std::string& start, const std::vector<std::string>& names) {
    for (const std::string& name : names) paths.push_back(start + name);
  };
  for (const auto& [prop, path] : ResourceConstPath::PropSpritePathDic()) paths.push_back(path);
  for (const auto& [box, path] : ResourceConstPath::GiftBoxOpenSpritePathDic())
    paths.push_back(path);
  for (const auto& [box, path] : ResourceConstPath::GiftBoxCloseSpritePathDic())
    paths.push_back(path);
  // The loot that the HUD's pick-up list shows by its kind's name.
  add("Props/", {"Ammo", "BloodPack", "Grenade", "Helmet", "Boots"});
  add(std::string(ResourceConstPath::WeaponSpriteBasePath), WeaponNames(false));
  // The kill feed's weapon names of the zombie mode: the player's arm and an infection.
  add(std::string(ResourceConstPath::WeaponSpriteBasePath), {"ZombieArm", "ZombieArm0"});
  add(std::string(ResourceConstPath::Prop3DBasePath), WeaponNames(true));
  add(std::string(ResourceConstPath::CountryFlagBasePath), Column(&PVPNameData::GetFlags));
  for (int head = 0; head <= 10; ++head) {
    paths.push_back(ResourceConstPath::GetPlayerHeadImgPath(head));
    paths.push_back(ResourceConstPath::GetPlayerUpterPartImgPath(head));
  }
  const std::string chapter(ResourceConstPath::ChapterIconBasePath);
  add(chapter, MapNames<PVPMapData>());
  add(chapter, MapNames<VORXMapData>());
  add(chapter, MapNames<ZombieMapData>());
  add(chapter, {"SnowMountain", "Transfer"});
  add("RadarMap/", MapNames<VORXMapData>());
  add(std::string(ResourceConstPath::WeaponTypeSelectBasePath), NamesOf<QM01::WeaponType>());
  add(std::string(ResourceConstPath::WeaponTypeUnSelectBasePath), NamesOf<QM01::WeaponType>());
  add("Settlement/", Numbers(1, 10));
  add("SelfAds/Image/",
      {"DefaultIcon", "DefaultImage1", "DefaultImage2", "StoreBadgeA", "StoreBadgeB"});
  add("SelfAds/", {"FullAdsCanvasH", "FullAdsCanvasV", "MoreAdsCanvasH", "MoreAdsCanvasV",
                   "BannerSelfAdsCanvasH", "BannerSelfAdsCanvasV", "BtnIconSelfAds",
                   "BtnBannerSelfAds1", "BtnBannerSelfAds2"});
  add("Npc/Police/", Numbers(0, 2));
  add("Npc/Zombie/", Numbers(0, 2));
  add("", {"Player/Player", "Plane", "Effect/Poison", "Effect/SpriteBg", "Effect/VS"});
  add("GiftBox3D/",
      {"GoldBox", "SilverBox", "IronBox", "GoldBoxEffect", "SilverBoxEffect", "IronBoxEffect"});
  add("Audio/Game/", kGameSounds);
  return paths;
}

TEST_F(ShippedResourcesTest, EveryPictureModelAndSoundTheInterfaceLoadsIsShippedAndReadable) {
  std::vector<std::string> missing;
  for (const std::string& path : InterfacePaths()) {
    if (!Shipped(path)) {
      missing.push_back(path);
    } else if (fs::exists(kResources / (path + ".json")) ||
               fs::exists(kResources / (path + ".layout"))) {
      // A file that does not read is as good as none.
      EXPECT_NO_THROW(engine::ResourceFolder::Load<engine::ObjectTemplate>(path)) << path;
    } else if (fs::exists(kResources / (path + ".png"))) {
      const auto picture = engine::Sprite::Load(path);
      EXPECT_TRUE(picture && picture->width > 0 && picture->height > 0) << path;
    } else {
      const auto sound = engine::AudioClip::Load(path);
      EXPECT_TRUE(sound && sound->length() > 0.0f) << path;
    }
  }
  for (int page = 0; page <= 3; ++page) {
    const fs::path video =
        fs::path(engine::Application::streamingAssetsPath()) / (std::to_string(page) + ".mp4");
    if (!fs::exists(video)) missing.push_back(video.string());
  }
  EXPECT_TRUE(missing.empty()) << "not shipped:" << Listed(missing);
}

TEST_F(ShippedResourcesTest, GiftBoxesFlingTheirLidsOpenAndSparkOnTheInterfaceLayer) {
  for (const std::string boxName : {"GoldBox", "SilverBox", "IronBox"}) {
    const std::string path = "GiftBox3D/" + boxName;
    const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
    const auto sparks = engine::ResourceFolder::Load<engine::ObjectTemplate>(path + "Effect");
    ASSERT_TRUE(made && sparks) << path;
    engine::Ref<engine::SceneObject> box = engine::Instantiate(made);
    engine::Ref<engine::SceneObject> effect = engine::Instantiate(sparks);
    EXPECT_EQ(LayersBelow(effect->transform()), std::set<int>{22}) << path;
    EXPECT_EQ(LayersBelow(box->transform()), std::set<int>{22}) << path;
    engine::Transform& lid = *box->transform().Find("Lid/Top");
    const float closedHeight = lid.position().y;
    ASSERT_TRUE(box->GetComponent<engine::Animation>()->isPlaying()) << path;
    Step(90);
    EXPECT_FALSE(box->GetComponent<engine::Animation>()->isPlaying()) << path;
    EXPECT_GT(lid.position().y, closedHeight + 0.3f) << path;
    EXPECT_GT(lid.position().z, box->transform().position().z + 0.3f) << path;
    EXPECT_GT(effect->GetComponent<engine::ParticleSystem>()->particleCount(), 0) << path;
  }
}

TEST_F(ShippedResourcesTest, PoisonCircleIsAWallAtItsRadiusFromUnderTheGroundToFarAboveIt) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>("Effect/Poison");
  ASSERT_TRUE(made);
  engine::Ref<engine::SceneObject> circle = engine::Instantiate(made);
  // Placed and scaled as the battle royale does for a circle of this radius.
  constexpr float kRadius = 200.0f;
  circle->transform().SetPosition({0, -50, 0});
  circle->transform().SetLocalScale({kRadius / 50, 5, kRadius / 50});
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  float offRadius = 0.0f;
  int vertices = 0;
  for (const auto& renderer : circle->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Matrix4x4 world = renderer->transform().localToWorldMatrix();
    for (const engine::Vector3& v : renderer->sharedMesh()->vertices) {
      const engine::Vector3 p = world.MultiplyPoint3x4(v);
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      offRadius = std::max(offRadius, std::abs(std::hypot(p.x, p.z) - kRadius));
      ++vertices;
    }
  }
  ASSERT_GT(vertices, 0);
  // Nothing inside the ring: a lid or a floor would hide the play area.
  EXPECT_LT(offRadius, kRadius * 0.02f);
  // The maps' ground is at 0.
  EXPECT_LT(lowest, -40.0f);
  EXPECT_GT(highest, 50.0f);
}

}  // namespace
