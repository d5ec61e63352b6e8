/*
 * Checks small helpers used by the interface and the scene: random orders and ids, resource paths,
 * whitespace clean-up, a saved counter, banner and off-screen layout, layers, screen-aspect
 * scaling and a spinning object. Pure functions are compared with literal results. The layout and
 * scaling tests set a screen size first and build scene objects, and the components among them act
 * only when Step runs frames. Tests of saved values also go straight to the store, to show when a
 * helper writes and that it reads anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/Mode3DFix.h"
#include "data/ResourceConstPath.h"
#include "data/Rotate.h"
#include "data/SpriteBgFix.h"
#include "data/StringUtil.h"
#include "data/UIUtil.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "sdk/config/SDKConfig.h"
#include "support/GameTest.h"

namespace {

using engine::Vector3;

TEST_F(GameTest, RandomArrayIndexIsAPermutationThatReallyShuffles) {
  EXPECT_EQ(UIUtil::RandomArrayIndex(0), std::vector<int>{});
  EXPECT_EQ(UIUtil::RandomArrayIndex(1), std::vector<int>{0});
  // A negative count is treated like zero and gives an empty list.
  EXPECT_EQ(UIUtil::RandomArrayIndex(-3), std::vector<int>{});
  std::vector<int> shuffled = UIUtil::RandomArrayIndex(10);
  // Once sorted, the result must equal 0 to 9, which rules out both duplicates and gaps whatever
  // the order was.
  std::sort(shuffled.begin(), shuffled.end());
  std::vector<int> expected(10);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(shuffled, expected);
  // Every element can end up first, the last one included.
  std::set<int> firsts;
  // With even chances, a given element would miss first place 200 times in a row with probability
  // (2/3)^200, so the test does not hang on luck. A shuffle that could never move the last element
  // to the front would fail here.
  for (int i = 0; i < 200; ++i) firsts.insert(UIUtil::RandomArrayIndex(3).front());
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2}));
}

// Ids count from zero and file numbers from one, so id 8 gives "09" and id 9 gives "10", where the
// padding stops.
TEST(ResourceConstPathTest, HeadPathsNumberFromOneInTwoDigits) {
  const std::pair<int, std::string> cases[] = {{0, "01"}, {8, "09"}, {9, "10"}, {10, "11"}};
  for (const auto& [id, digits] : cases) {
    EXPECT_EQ(ResourceConstPath::GetPlayerHeadImgPath(id), "Portrait/Head/Avatar" + digits);
    EXPECT_EQ(ResourceConstPath::GetPlayerUpterPartImgPath(id),
              "Portrait/UpperPart/Avatar" + digits);
  }
}

TEST_F(GameTest, RandomHeadIdCoversZeroToTen) {
  std::set<int> seen;
  // Eleven ids over 500 draws make a missed id practically impossible when the draws are even. The
  // set's size and its two ends together prove that both 0 and 10 can occur and nothing lies
  // outside them.
  for (int i = 0; i < 500; ++i) seen.insert(ResourceConstPath::RandomHeadImgId());
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 10);
}

TEST(ResourceConstPathTest, PathMapsHaveNoEntryForNoneAndGrenadeMore) {
  EXPECT_EQ(ResourceConstPath::PropSpritePathDic().at(PropEnum::Bullet), "Props/Boots");
  EXPECT_EQ(ResourceConstPath::PropSpritePathDic().at(PropEnum::RPGbullet), "Props/RPGBullet");
  EXPECT_EQ(ResourceConstPath::PropNameDic().at(PropEnum::RPGbullet), "RPGbullet");
  EXPECT_EQ(ResourceConstPath::PropNameDic().size(), 10u);
  EXPECT_EQ(ResourceConstPath::GiftBoxCloseSpritePathDic().at(QM01::GiftBoxEnum::SilverBox),
            "Props/SilverBox");
  EXPECT_EQ(ResourceConstPath::GiftBoxNameDic().at(QM01::GiftBoxEnum::IronBox), "Iron Box");
  // These two values have no entry, so at() throws. Code that may hold one of them has to test for
  // it before the lookup.
  for (PropEnum missing : {PropEnum::None, PropEnum::GrenadeMore}) {
    EXPECT_THROW(ResourceConstPath::PropSpritePathDic().at(missing), std::out_of_range);
    EXPECT_THROW(ResourceConstPath::PropNameDic().at(missing), std::out_of_range);
  }
}

struct WhitespaceCase {
  std::string input;
  std::string replacement;
  std::string expected;
};

class ReplaceWhitespace : public ::testing::TestWithParam<WhitespaceCase> {};

TEST_P(ReplaceWhitespace, ReplacesEachRun) {
  EXPECT_EQ(StringUtil::ReplaceWhitespace(GetParam().input, GetParam().replacement),
            GetParam().expected);
}

// A whole run becomes one replacement, at the ends too: two spaces, "a", a mixed run, "b" and a
// space turn into "_a_b_". The third case uses the ideographic, no-break and thin spaces, so
// Unicode whitespace counts as well, and the Chinese case shows that other multi-byte characters
// stay whole.
INSTANTIATE_TEST_SUITE_P(Cells, ReplaceWhitespace,
                         ::testing::Values(WhitespaceCase{" AK47 ,\tM4A1 \r\n, Desert  Eagle\v\f",
                                                          "", "AK47,M4A1,DesertEagle"},
                                           WhitespaceCase{"  a \t b ", "_", "_a_b_"},
                                           WhitespaceCase{"a\u3000b\u00a0c\u2009d", "", "abcd"},
                                           WhitespaceCase{"团队 名字", "", "团队名字"},
                                           WhitespaceCase{"", "", ""}));

TEST_F(GameTest, PVPNumIsSavedAtOnce) {
  EXPECT_EQ(UIUtil::PVPNum(), 0);
  UIUtil::SetPVPNum(UIUtil::PVPNum() + 1);
  // The fallback of -1 tells a value that was really written from one that is absent.
  EXPECT_EQ(store().GetInt("PVPNum", -1), 1);
  // The value is changed behind the helper's back, and the next read must return it, so no copy is
  // kept in between.
  store().SetInt("PVPNum", 7);
  EXPECT_EQ(UIUtil::PVPNum(), 7);
}

TEST_F(GameTest, BannerSizeIsTakenFromTheSettingsOnceAndLaysOutTheBottomEdge) {
  auto& config = HxSDK::Config::SDKConfig::Instance();
  const float banner = config.GetBannerAreaHeight();
  EXPECT_EQ(UIUtil::BANNER_SIZE(), banner);
  // Both the phone and the tablet height are changed, so whichever one applies here, a fresh
  // reading would differ from the first.
  config.SetMoveHeight_Android(banner + 50.0f);
  config.SetMoveHeight_Android_Pad(banner + 50.0f);
  EXPECT_EQ(UIUtil::BANNER_SIZE(), banner);

  auto object = engine::SceneObject::Create("Bg");
  auto rect = object->AddComponent<engine::RectTransform>();
  rect->SetOffsetMax({12.0f, 30.0f});
  // Until the flag is set, the bottom offset is the last argument, 3, and the banner plays no
  // part. After it is set, the offset becomes the banner height plus the first number, 5.
  UIUtil::SetBannerSize(*rect, 5.0f, 3.0f);
  EXPECT_EQ(rect->offsetMin(), engine::Vector2(12.0f, 3.0f));
  UIUtil::SetCanSetBannerSize(true);
  UIUtil::SetBannerSize(*rect, 5.0f, 3.0f);
  EXPECT_EQ(rect->offsetMin(), engine::Vector2(12.0f, banner + 5.0f));
  // Called with the same 5, this brings the bottom edge back to 0, so the room for the banner is
  // gone too.
  UIUtil::ReductionSize(*rect, 5.0f);
  EXPECT_EQ(rect->offsetMin(), engine::Vector2(12.0f, 0.0f));
}

struct OutOfScreenCase {
  std::string name;
  UIUtil::Direction direction;
  engine::Vector2 size;
  Vector3 expected;
};

class OutOfScreen : public GameTest, public ::testing::WithParamInterface<OutOfScreenCase> {};

// With a scale of 0.01 a 1280 by 720 screen measures 12.8 by 7.2 units. Moving right from x = 1,
// an element 100 wide ends at 1 + 6.4 + 0.5 = 7.9. A size of zero along the direction of travel is
// replaced by the screen's own size, which gives 1 + 6.4 + 6.4 = 13.8.
TEST_P(OutOfScreen, MovesHalfAScreenAndHalfTheElementBeyondTheEdge) {
  engine::Screen::SetResolution(1280, 720);
  auto object = engine::SceneObject::Create("Panel");
  object->transform().SetPosition({1.0f, 2.0f, 3.0f});
  object->AddComponent<engine::RectTransform>()->SetSizeDelta(GetParam().size);
  const Vector3 before = object->transform().position();
  const Vector3 out = UIUtil::SetOutOfScreen(object->transform(), GetParam().direction, 0.01f);
  EXPECT_NEAR(out.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(out.y, GetParam().expected.y, 1e-4f);
  EXPECT_NEAR(out.z, GetParam().expected.z, 1e-4f);
  // The helper only returns the place. The object has not moved, so the caller has to apply the
  // position.
  EXPECT_EQ(object->transform().position(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, OutOfScreen,
    ::testing::Values(
        OutOfScreenCase{"Right", UIUtil::Direction::Right, {100, 50}, {1 + 6.4f + 0.5f, 2, 3}},
        OutOfScreenCase{"Left", UIUtil::Direction::Left, {100, 50}, {1 - 6.4f - 0.5f, 2, 3}},
        OutOfScreenCase{"Up", UIUtil::Direction::Up, {100, 50}, {1, 2 + 3.6f + 0.25f, 3}},
        OutOfScreenCase{"Down", UIUtil::Direction::Down, {100, 50}, {1, 2 - 3.6f - 0.25f, 3}},
        OutOfScreenCase{
            "ZeroWidthTakesScreenWidth", UIUtil::Direction::Right, {0, 50}, {1 + 12.8f, 2, 3}},
        OutOfScreenCase{
            "ZeroHeightTakesScreenHeight", UIUtil::Direction::Down, {100, 0}, {1, 2 - 7.2f, 3}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameTest, ChangeLayerReachesEveryDescendant) {
  auto root = engine::SceneObject::Create("Root");
  auto child = engine::SceneObject::Create("Child");
  auto grandChild = engine::SceneObject::Create("GrandChild");
  child->transform().SetParent(root->transform());
  grandChild->transform().SetParent(child->transform());
  // An inactive object must be reached too, or it would show up on the old layer when activated
  // later.
  grandChild->SetActive(false);
  UIUtil::ChangeLayer(*root, 22);
  EXPECT_EQ(root->layer(), 22);
  EXPECT_EQ(child->layer(), 22);
  EXPECT_EQ(grandChild->layer(), 22);
}

struct AspectCase {
  std::string name;
  int width;
  int height;
  float factor;  // realAspect / designAspect, 1 when the screen is 16:9
};

class ScreenFit : public GameTest, public ::testing::WithParamInterface<AspectCase> {};

// The model is scaled on all three axes and the background on x alone. For the tablet the factor
// is 1.3333 / 1.7778 = 0.75, so the model goes from (2, 3, 4) to (1.5, 2.25, 3) and the background
// to (1.5, 3, 4).
TEST_P(ScreenFit, ScalesWithTheAspectOnlyWhenItDiffersFromTheDesign) {
  engine::Screen::SetResolution(GetParam().width, GetParam().height);
  auto model = engine::SceneObject::Create("Model");
  model->transform().SetLocalScale({2, 3, 4});
  model->AddComponent<Mode3DFix>();
  auto background = engine::SceneObject::Create("Background");
  background->transform().SetLocalScale({2, 3, 4});
  background->AddComponent<SpriteBgFix>();
  // The expected scales are read after one frame, which gives the new components their chance to
  // run.
  Step();
  const float f = GetParam().factor;
  const Vector3 modelScale = model->transform().localScale();
  EXPECT_FLOAT_EQ(modelScale.x, 2 * f);
  EXPECT_FLOAT_EQ(modelScale.y, 3 * f);
  EXPECT_FLOAT_EQ(modelScale.z, 4 * f);
  const Vector3 bgScale = background->transform().localScale();
  EXPECT_FLOAT_EQ(bgScale.x, 2 * f);
  EXPECT_FLOAT_EQ(bgScale.y, 3);
  EXPECT_FLOAT_EQ(bgScale.z, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFit,
    ::testing::Values(AspectCase{"Design", 1280, 720, 1.0f}, AspectCase{"FullHd", 1920, 1080, 1.0f},
                      AspectCase{"TallPhone", 2340, 1080, (2340.0f / 1080) / (1280.0f / 720)},
                      AspectCase{"Tablet", 2048, 1536, (2048.0f / 1536) / (1280.0f / 720)}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameTest, RotateTurnsAboutTheVerticalAxisAtHundredDegreesPerSecond) {
  auto object = engine::SceneObject::Create("Spinner");
  // The start angles are not zero, so the test also shows that the turn adds to the 20 degrees and
  // leaves the tilt of 10 about x alone. Thirty frames at 100 degrees per second add 50, which
  // makes y about 70.
  object->transform().SetEulerAngles({10, 20, 0});
  object->AddComponent<Rotate>();
  Step(30);  // half a second at 60 frames per second
  const Vector3 angles = object->transform().eulerAngles();
  EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 20.0f + 100.0f * 30 * engine::Time::deltaTime(), 1e-2f);
  EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

}  // namespace
