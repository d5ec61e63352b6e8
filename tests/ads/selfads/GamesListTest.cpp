/*
 * Checks how the list of games is read from XML, laid out on a weight line, drawn by weight and
 * joined by a remote list. Tests that need their own built-in list call UseBuiltIn before they
 * touch SelfAdsMgr::Instance(), then read games and draws from that manager. Remote tests pass XML
 * to HandleRemoteSelfGamesConfig, after which the list and its cache must both change or both
 * stay. Downloads finish on another thread, so tests call Settle before they look at picture files
 * or sprites. Several checks search the log, so it has to be enabled when they run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/selfads/SelfAdsTest.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptedWeb.h"
#include "engine/platform/SecureAddress.h"
#include "engine/ui/Sprite.h"
#include "support/PictureFixtures.h"

using HxSDK::SelfAds::SelfAdPtr;
using HxSDK::SelfAds::SelfAdsXml;

namespace {

class GamesList : public SelfAdsTest {};

// The shipped list: our own game is dropped and the others stand end to end on the weight line.
TEST_F(GamesList, TheShippedListLeavesOutThisGameAndLinesUpTheRest) {
  const auto mgr = SelfAdsMgr::Instance();
  const auto& games = mgr->SelfAdsList();
  ASSERT_EQ(Names(games),
            (std::vector<std::string>{"Zombie Harbor", "Sky Drift", "Tank Arena", "Sniper Ridge"}));
  // Each range starts where the one before ended: weights 40, 25, 20 and 15, for instance, start
  // at 0, 40, 65 and 85 and end at 100. A gap would hold draws that belong to no game.
  float start = 0.0f;
  for (const SelfAdPtr& ad : games) {
    EXPECT_EQ(ad->WeightStart, start) << ad->Name;
    EXPECT_EQ(ad->WeightEnd, start + ad->Weight) << ad->Name;
    EXPECT_FALSE(ad->IsRemote);
    ASSERT_TRUE(ad->GetSpriteIcon()) << ad->Name;
    EXPECT_EQ(ad->GetSpriteIcon()->name, ad->Icon) << "its own icon, not the default";
    start = ad->WeightEnd;
  }
  EXPECT_EQ(mgr->TotalWeight(), 100.0f);
  EXPECT_TRUE(mgr->RemoteSelfAdsList().empty());
  EXPECT_TRUE(Logged("SelfAds: SelfAd Pacakge Equals SDKConfig Package, package: dev.studio.fps"));
  EXPECT_TRUE(Logged("RemoteSelfAdsXMLData File Not Exist"));
}

struct PickCase {
  const char* name;
  std::vector<std::string> weights;
  std::vector<double> expected;  // each game's share of the draws
};

class WeightedPick : public GamesList, public ::testing::WithParamInterface<PickCase> {};

// 100,000 seeded picks against the weights: whole weights give Weight / total, fractional ones
// the share of whole numbers their range covers.
TEST_P(WeightedPick, DrawsEachGameAsOftenAsItsRangeCovers) {
  std::vector<GameRow> rows;
  for (std::size_t i = 0; i < GetParam().weights.size(); ++i)
    rows.push_back(
        {"G" + std::to_string(i), "dev.studio.g" + std::to_string(i), GetParam().weights[i]});
  UseBuiltIn(Document(1, rows));
  const auto mgr = SelfAdsMgr::Instance();
  ASSERT_EQ(mgr->SelfAdsList().size(), rows.size());
  engine::Log::SetEnabled(false);  // three lines a pick
  std::map<std::string, int> drawn;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++drawn[mgr->GetSelfAd(SelfAdsMgr::ConfigAds{})->Name];
  // Nothing between the two switches returns early, so later tests that search the log find it on
  // again.
  engine::Log::SetEnabled(true);
  double chiSquare = 0.0;
  int cells = 0;
  // Sums the squared difference over the expected count for each game. For ThreeToOne, 75,300
  // against 75,000 and 24,700 against 25,000 add 1.2 and 3.6, and 4.8 is far under the bound of
  // 23.93.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double expected = GetParam().expected[i] * kDraws;
    const int seen = drawn[rows[i].name];
    // A share of 0 cannot be divided by, so it is checked on its own and left out of the cells. A
    // game that was never drawn reads as 0, because the map inserts it on lookup.
    if (expected == 0.0) {
      EXPECT_EQ(seen, 0) << rows[i].name;
      continue;
    }
    chiSquare += (seen - expected) * (seen - expected) / expected;
    ++cells;
  }
  // The one-in-a-million points of chi-square for 1 to 3 degrees of freedom: a fair pick never
  // trips them, while a range off by one whole number over 100,000 draws lands far beyond.
  const double bound[] = {0.0, 23.93, 27.63, 30.66};
  // The number of draws is fixed, so n cells leave n - 1 degrees of freedom, which is the index
  // into bound. One cell would meet the limit 0.0 and fail, and a case with more than four drawn
  // games needs a longer table.
  ASSERT_GE(cells, 2);
  EXPECT_LT(chiSquare, bound[cells - 1]);
}

// ThreeToOne draws 0 to 3: [0,3) holds three of them and [3,4) holds one. In ZeroWeightNeverDrawn
// the middle range is [2,2), which holds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedPick,
    ::testing::Values(PickCase{"ThreeToOne", {"3", "1"}, {0.75, 0.25}},
                      PickCase{"Shipped", {"40", "25", "20", "15"}, {0.4, 0.25, 0.2, 0.15}},
                      // total 5: v in 0..4; [0,1.5) holds 0,1; [1.5,4) holds 2,3; [4,5) holds 4
                      PickCase{"Fractional", {"1.5", "2.5", "1"}, {0.4, 0.4, 0.2}},
                      PickCase{"ZeroWeightNeverDrawn", {"2", "0", "2"}, {0.5, 0.0, 0.5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
  const char* name;
  std::vector<std::string> weights;
};

class EdgePick : public GamesList, public ::testing::WithParamInterface<EdgeCase> {};

// No range holds a draw of 0 (all weights 0), or 0 is the only draw (total 1): the first game.
// A total past the whole numbers an int holds draws below that bound, so the first game again.
TEST_P(EdgePick, AlwaysGivesTheFirstGame) {
  UseBuiltIn(Document(1, {{"First", "dev.studio.first", GetParam().weights[0]},
                          {"Second", "dev.studio.second", GetParam().weights[1]}}));
  const auto mgr = SelfAdsMgr::Instance();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(mgr->GetSelfAd(SelfAdsMgr::ConfigAds{})->Name, "First");
}

// AllZero gives two empty ranges [0,0). TwoHalves can only draw 0, which lies in [0,0.5). In the
// last case the draws stay below 2,147,483,647, inside the first range [0,3e9).
INSTANTIATE_TEST_SUITE_P(Cases, EdgePick,
                         ::testing::Values(EdgeCase{"AllZero", {"0", "0"}},
                                           EdgeCase{"TwoHalves", {"0.5", "0.5"}},
                                           EdgeCase{"TotalPastIntRange", {"3e9", "1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamesList, ConfiguredPackagesOverrideThePickOnlyWhenAListHoldsThem) {
  const auto mgr = SelfAdsMgr::Instance();
  // One weighted pick could give Tank Arena by luck; twenty in a row show that the configured
  // package decides.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(mgr->GetSelfAd(SelfAdsMgr::ConfigAds{"dev.studio.tankarena"})->Name, "Tank Arena");
  // Inside ConfigAds an unknown package falls back to the weighted pick, while the std::string
  // overload gives null for it.
  EXPECT_TRUE(mgr->GetSelfAd(SelfAdsMgr::ConfigAds{"dev.studio.nothere"}));
  EXPECT_TRUE(Logged("SelfAds: Random Weight Value:"));
  EXPECT_FALSE(mgr->GetSelfAd(std::string("dev.studio.nothere")));
}

TEST_F(GamesList, NoGamesGivesNothing) {
  UseBuiltIn(Document(1, {}));
  EXPECT_EQ(SelfAdsMgr::Instance()->GetSelfAd(SelfAdsMgr::ConfigAds{}), nullptr);
  EXPECT_EQ(SelfAdsMgr::Instance()->TotalWeight(), 0.0f);
}

struct ParseCase {
  const char* name;
  std::string xml;
  std::vector<std::string> games;
  bool fault;
};

class Parsing : public GamesList, public ::testing::WithParamInterface<ParseCase> {};

// A fault ends the parse: the games before it stay, the one being read and those after do not.
TEST_P(Parsing, KeepsTheGamesBeforeAFault) {
  UseBuiltIn(GetParam().xml);
  EXPECT_EQ(Names(SelfAdsMgr::Instance()->SelfAdsList()), GetParam().games);
  // The error must be logged exactly when the case expects a fault, so a parse that stops short in
  // silence fails too.
  EXPECT_EQ(ErrorLogged("SelfAds: "), GetParam().fault);
}

const std::string kTwo =
    "<Game><Name>A</Name><Pacakge>dev.studio.a</Pacakge><Weight>1</Weight></Game>"
    "<Game><Name>B</Name><Pacakge>dev.studio.b</Pacakge><Weight>1</Weight></Game>";
const std::string kLater =
    "<Game><Name>C</Name><Pacakge>dev.studio.c</Pacakge><Weight>1</Weight></Game>";

// Takes raw text rather than rows, so a case can put comments, stray text or a half-made game
// among the elements.
std::string Wrapped(const std::string& games) {
  return "<GamesConfig><Version>1</Version><Games>" + games + "</Games></GamesConfig>";
}

// Malformed keeps 60 characters: everything up to and including the opening Games tag takes 40,
// and the next 20 end just after the first closing Name tag, so no game is complete. Unknown
// elements and attributes are no fault, but a document without Games is.
INSTANTIATE_TEST_SUITE_P(
    Cases, Parsing,
    ::testing::Values(
        ParseCase{"Whole", Wrapped(kTwo + kLater), {"A", "B", "C"}, false},
        ParseCase{"CommentAmongGames", Wrapped(kTwo + "<!-- later -->" + kLater), {"A", "B"}, true},
        ParseCase{"InstructionAmongGames", Wrapped(kTwo + "<?note x?>" + kLater), {"A", "B"}, true},
        ParseCase{"TextAmongGames", Wrapped(kTwo + "stray" + kLater), {"A", "B"}, true},
        ParseCase{"CommentInsideAGame",
                  Wrapped(kTwo + "<Game><Name>C</Name><!-- x --></Game>" + kLater),
                  {"A", "B"},
                  true},
        ParseCase{"WeightNotANumber",
                  Wrapped(kTwo + "<Game><Name>C</Name><Weight>lots</Weight></Game>" + kLater),
                  {"A", "B"},
                  true},
        ParseCase{"Malformed", Wrapped(kTwo).substr(0, 60), {}, true},
        ParseCase{"NoGames", "<GamesConfig><Version>1</Version></GamesConfig>", {}, true},
        ParseCase{"UnknownFieldsAndAttributesIgnored",
                  Wrapped("<Game id=\"9\"><Name>A</Name><Pacakge>dev.studio.a</Pacakge>"
                          "<Colour>red</Colour><Weight>1</Weight></Game>"),
                  {"A"},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Text inside the nested b element joins the name. The second Weight replaces the 1, and its
// spaces and thousands comma are dropped to give 1000.5, which a float holds exactly.
TEST_F(GamesList, FieldsReadTheirWholeTextAndTheLastRepeatWins) {
  UseBuiltIn(
      Wrapped("<Game><Name>Big <b>Bold</b> Game</Name><Pacakge>dev.studio.a</Pacakge>"
              "<Weight>1</Weight><Weight> 1,000.5 </Weight></Game>"));
  const auto& games = SelfAdsMgr::Instance()->SelfAdsList();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0]->Name, "Big Bold Game");
  EXPECT_EQ(games[0]->Weight, 1000.5f);
}

struct WeightText {
  const char* text;
  std::optional<float> value;
};

class WeightNumbers : public ::testing::TestWithParam<WeightText> {};

TEST_P(WeightNumbers, ReadEveryNumberStyle) {
  EXPECT_EQ(SelfAdsXml::ParseWeight(GetParam().text), GetParam().value) << GetParam().text;
}

// The sign may trail, as in 3-, and brackets negate, so (4) is -4. The escape takes exactly four
// hex digits, so that text is the currency sign U+00A4 followed by 5. Text that is no number gives
// no value, which is kept apart from a weight of 0.
INSTANTIATE_TEST_SUITE_P(Cases, WeightNumbers,
                         ::testing::Values(WeightText{"12", 12.0f}, WeightText{" 2.5 ", 2.5f},
                                           WeightText{"1e2", 100.0f}, WeightText{"3-", -3.0f},
                                           WeightText{"(4)", -4.0f}, WeightText{"\u00a45", 5.0f},
                                           WeightText{"1,250", 1250.0f},
                                           WeightText{"two", std::nullopt},
                                           WeightText{"", std::nullopt}));

// The remote list: a good one joins the built-in games on one weight line and is cached; any
// fault keeps the lists and the cache as they were.
class RemoteList : public GamesList {
 protected:
  const std::string good = Document(2, {RemoteGame("Alpha", "10"), RemoteGame("Beta", "5")});

  // Each address gets the same PNG. Gamma is scripted although the good list lacks it, so a
  // refused list that still fetched its pictures would leave files behind to find.
  void ScriptPictures() {
    const std::string png =
        Bytes(engine::ResourceFolder::root() / "SelfAds/Image/IconSkyDrift.png");
    for (const char* game : {"Alpha", "Beta", "Gamma"}) {
      for (const char* kind : {"icon", "image"}) {
        engine::ScriptedWeb::Set("https://cdn.test/" + std::string(game) + "/" + kind + ".png",
                                 {200, png});
      }
    }
  }
  // Frames in real time, for the downloads on the network's thread.
  void Settle() {
    // Sixty sleeps of 2 ms give the downloads at least 120 ms of real time, with a frame before
    // each so that finished work can be taken up.
    for (int i = 0; i < 60; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(RemoteList, AGoodListJoinsTheBuiltInGamesAndFetchesItsPictures) {
  ScriptPictures();
  const auto mgr = SelfAdsMgr::Instance();
  mgr->HandleRemoteSelfGamesConfig(good);
  ASSERT_EQ(Names(mgr->RemoteSelfAdsList()), (std::vector<std::string>{"Alpha", "Beta"}));
  // The built-in games end at 100, so Alpha with weight 10 covers [100,110) and Beta with weight 5
  // covers [110,115).
  EXPECT_EQ(mgr->RemoteSelfAdsList()[0]->WeightStart, 100.0f);
  EXPECT_EQ(mgr->RemoteSelfAdsList()[1]->WeightEnd, 115.0f);
  EXPECT_EQ(mgr->TotalWeight(), 115.0f);
  EXPECT_EQ(Cache(), good);
  EXPECT_EQ(mgr->CurRemoteSelfAdsXMLDataVersion(), 2);
  Settle();
  const SelfAdPtr alpha = mgr->RemoteSelfAdsList()[0];
  EXPECT_TRUE(std::filesystem::exists(HxSDK::SdkTools::PathForFile("IconAlpha")));
  const auto icon = alpha->GetSpriteIcon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 128) << "decoded from the downloaded file";
  EXPECT_EQ(icon->name, "IconAlpha");

  // The next run reads the cache.
  Relaunch();
  // Set before Instance() is next reached, so the new run looks for the cache under this test's
  // data directory.
  setenv("XDG_DATA_HOME", (tempDir() / "data").c_str(), 1);
  EXPECT_EQ(Names(SelfAdsMgr::Instance()->RemoteSelfAdsList()),
            (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(RemoteList, AVersionNoNewerThanTheCacheChangesNothing) {
  ScriptPictures();
  const auto mgr = SelfAdsMgr::Instance();
  mgr->HandleRemoteSelfGamesConfig(good);
  // Version 2 equals the cached one, so this checks that the number must be higher. The different
  // game would show if the list were taken.
  const std::string same = Document(2, {RemoteGame("Gamma", "1")});
  mgr->HandleRemoteSelfGamesConfig(same);
  EXPECT_EQ(Names(mgr->RemoteSelfAdsList()), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(Cache(), good);
}

struct BadList {
  const char* name;
  std::string xml;
  const char* logged;
};

class BadRemoteList : public RemoteList, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadRemoteList, LeavesTheGoodListAndItsCacheInForce) {
  ScriptPictures();
  const auto mgr = SelfAdsMgr::Instance();
  mgr->HandleRemoteSelfGamesConfig(good);
  mgr->HandleRemoteSelfGamesConfig(GetParam().xml);
  EXPECT_EQ(Names(mgr->RemoteSelfAdsList()), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(Names(mgr->SelfAdsList()).size(), 4u);
  EXPECT_EQ(Cache(), good);
  EXPECT_TRUE(ErrorLogged(GetParam().logged)) << GetParam().name;
  // Downloads need time, so the missing files prove something only after this wait. The last name
  // checked below would lead out of the picture folder if it were used as it stands.
  Settle();
  for (const char* name : {"IconGamma", "ImageGamma", "../evil.png"})
    EXPECT_FALSE(std::filesystem::exists(HxSDK::SdkTools::PathForFile(name))) << name;
}

// Works on its own copy of the row, so a case can spoil one field of an otherwise good game.
GameRow With(GameRow row, std::string GameRow::*field, std::string value) {
  row.*field = std::move(value);
  return row;
}

// Version 3 is above the cached 2, so where it can be read the refusal comes from the content and
// not from the version gate. A picture saved under the cache file's name would overwrite the
// cache, a negative weight would end its range before its start, and an infinite one would leave
// no finite total.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRemoteList,
    ::testing::Values(
        // A document that does not parse has no version, so the version gate turns it away.
        BadList{"Malformed", "<GamesConfig><Version>3</Version><Games><Game>", "SelfAds: "},
        BadList{"CutMidway",
                SelfAdsTest::Document(3, {SelfAdsTest::RemoteGame("Gamma", "1")}).substr(0, 150),
                "SelfAds: "},
        BadList{"IconNameClimbsOut",
                SelfAdsTest::Document(3, {With(SelfAdsTest::RemoteGame("Gamma", "1"),
                                               &GameRow::icon, "../evil.png")}),
                "SelfAds: Remote Games Config Refused: "},
        BadList{"ImageNameIsTheCacheFile",
                SelfAdsTest::Document(3, {With(SelfAdsTest::RemoteGame("Gamma", "1"),
                                               &GameRow::image, "RemoteSelfAdsXMLData")}),
                "SelfAds: Remote Games Config Refused: "},
        BadList{"PlainHttpPicture",
                SelfAdsTest::Document(3, {With(SelfAdsTest::RemoteGame("Gamma", "1"),
                                               &GameRow::iconUrl, "http://cdn.test/i.png")}),
                "SelfAds: Remote Games Config Refused: "},
        BadList{"NegativeWeight",
                SelfAdsTest::Document(3, {SelfAdsTest::RemoteGame("Gamma", "-1")}),
                "SelfAds: Remote Games Config Refused: "},
        BadList{"InfiniteWeight",
                SelfAdsTest::Document(3, {SelfAdsTest::RemoteGame("Gamma", "Infinity")}),
                "SelfAds: Remote Games Config Refused: "},
        BadList{"NoVersion", "<GamesConfig><Games/></GamesConfig>",
                "SelfAds: no GamesConfig/Version"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureAddresses, PlainHttpOnlyToThisMachineAndOnlyWhenTestsAllowIt) {
  EXPECT_TRUE(SelfAdsXml::IsPictureUrl("https://cdn.test/a.png"));
  EXPECT_FALSE(SelfAdsXml::IsPictureUrl("http://127.0.0.1:8080/a.png"));
  engine::SecureAddress::SetAllowLoopbackHttp(true);
  EXPECT_TRUE(SelfAdsXml::IsPictureUrl("http://127.0.0.1:8080/a.png"));
  EXPECT_TRUE(SelfAdsXml::IsPictureUrl("http://localhost/a.png"));
  EXPECT_FALSE(SelfAdsXml::IsPictureUrl("http://127.0.0.1.evil.test/a.png"));
  EXPECT_FALSE(SelfAdsXml::IsPictureUrl("http://127.0.0.1@evil.test/a.png"));
  EXPECT_FALSE(SelfAdsXml::IsPictureUrl("http://cdn.test/a.png"));
  EXPECT_FALSE(SelfAdsXml::IsPictureUrl("file:///etc/passwd"));
  // The switch outlives this test, as no fixture resets it. The checks are EXPECTs, so a failed
  // one still reaches this line.
  engine::SecureAddress::SetAllowLoopbackHttp(false);
}

// An absent picture element leaves its field empty: the game joins the list, nothing is fetched
// for it and it shows the default picture.
TEST_F(RemoteList, AGameWithoutAPictureJoinsAndShowsTheDefault) {
  ScriptPictures();
  GameRow noIcon = RemoteGame("Gamma", "1");
  noIcon.icon = noIcon.iconUrl = "";
  GameRow noImage = RemoteGame("Beta", "1");
  noImage.image = noImage.imageUrl = "";
  const std::string xml = Document(3, {RemoteGame("Alpha", "1"), noIcon, noImage});
  const auto mgr = SelfAdsMgr::Instance();
  const int before = engine::ScriptedWeb::served();
  mgr->HandleRemoteSelfGamesConfig(xml);
  ASSERT_EQ(Names(mgr->RemoteSelfAdsList()), (std::vector<std::string>{"Alpha", "Gamma", "Beta"}));
  EXPECT_EQ(Cache(), xml);
  Settle();
  EXPECT_EQ(engine::ScriptedWeb::served(), before + 4) << "Alpha two, Gamma and Beta one each";
  const SelfAdPtr gamma = mgr->RemoteSelfAdsList()[1];
  ASSERT_TRUE(gamma->GetSpriteIcon());
  EXPECT_EQ(gamma->GetSpriteIcon()->name, "DefaultIcon");
  // The argument names the picture to fall back on: Gamma has its own image and does not use it,
  // while Beta has none and gets DefaultImage2.
  EXPECT_EQ(gamma->GetSpriteImage("DefaultImage1")->name, "ImageGamma");
  const SelfAdPtr beta = mgr->RemoteSelfAdsList()[2];
  EXPECT_EQ(beta->GetSpriteIcon()->name, "IconBeta");
  EXPECT_EQ(beta->GetSpriteImage("DefaultImage2")->name, "DefaultImage2");
}

// Downloaded pictures are read by their bytes: a JPEG behind a ".png" address is refused, as is a
// page that is no picture, and each names its file and says why; a PNG still shows.
TEST_F(RemoteList, DownloadedPicturesAreReadByTheirBytes) {
  using picture_fixtures::Encoding;
  ScriptPictures();
  engine::ScriptedWeb::Set("https://cdn.test/Alpha/icon.png",
                           {200, picture_fixtures::Encoded(Encoding::Jpeg)});
  engine::ScriptedWeb::Set("https://cdn.test/Beta/image.png", {200, "<html>Moved</html>"});
  const auto mgr = SelfAdsMgr::Instance();
  mgr->HandleRemoteSelfGamesConfig(good);
  Settle();
  // A file that is there but cannot be read gives no sprite at all. The default picture stands in
  // when there is no file, as the next test shows.
  EXPECT_FALSE(mgr->RemoteSelfAdsList()[0]->GetSpriteIcon());
  EXPECT_TRUE(ErrorLogged("cannot read picture " + HxSDK::SdkTools::PathForFile("IconAlpha")));
  EXPECT_EQ(mgr->RemoteSelfAdsList()[1]->GetSpriteIcon()->width, 128) << "a PNG still reads";
  EXPECT_FALSE(mgr->RemoteSelfAdsList()[1]->GetSpriteImage("DefaultImage2"));
  EXPECT_TRUE(ErrorLogged("cannot read picture " + HxSDK::SdkTools::PathForFile("ImageBeta")));
}

// A picture cut off midway is not kept, so the next start of the downloads fetches it again.
TEST_F(RemoteList, ACutPictureIsFetchedAgainNextTime) {
  ScriptPictures();
  const std::string png = Bytes(engine::ResourceFolder::root() / "SelfAds/Image/IconSkyDrift.png");
  // The third field marks the reply as cut off. Its status is still 200, so the status alone
  // cannot tell it from a whole picture.
  engine::ScriptedWeb::Set("https://cdn.test/Alpha/icon.png", {200, png, true});
  const auto mgr = SelfAdsMgr::Instance();
  mgr->HandleRemoteSelfGamesConfig(good);
  Settle();
  const std::string icon = HxSDK::SdkTools::PathForFile("IconAlpha");
  EXPECT_FALSE(std::filesystem::exists(icon));
  EXPECT_EQ(mgr->RemoteSelfAdsList()[0]->GetSpriteIcon()->name, "DefaultIcon");
  const int served = engine::ScriptedWeb::served();
  engine::ScriptedWeb::Set("https://cdn.test/Alpha/icon.png", {200, png});
  // Restarts the downloads for the list already in force. The other three pictures were fetched
  // the first time, so the counter rises by 1 and not by 4.
  mgr->DownloadRemoteData();
  Settle();
  EXPECT_EQ(engine::ScriptedWeb::served(), served + 1) << "only the missing picture";
  EXPECT_EQ(Bytes(icon), png);
}

}  // namespace
