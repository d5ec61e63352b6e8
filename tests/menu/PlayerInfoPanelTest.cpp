/*
 * Follows a player's edits of name, head and flag from the widgets to the saved profile. Set-up
 * stores known values and counts the ModifiedPlayerBaseInfo events; the tests then tap and type as
 * a player would and compare the panel with the store. Choices change just the panel until the
 * confirm button saves them and sends the event, and closing drops them. The panel is hidden and
 * not destroyed on closing, so several tests open it twice to check that old choices do not carry
 * over. The name rules and the timed appearance of the flags are checked separately.
 */
#include "menu/PlayerInfoPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PopUpFixture.h"
#include "data/ResourceConstPath.h"
#include "engine/content/ResourceFolder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UILayer.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/PlayerInfoPanelMediator.h"
#include "menu/PlayerInfoSVCountryFlag.h"
#include "menu/PlayerInfoSVHead.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

using QM01::PlayerInfoPanel;
using QM01::PlayerInfoPanelMediator;

class PlayerInfoPanelTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    auto& model = QM01::PlayerModelProxy::Instance().PlayerModel();
    // Saved values that differ from what the tests choose, so an unchanged value can be told from
    // a saved one.
    model.SetCurName("Rookie");
    model.SetCurHeadId(1);
    model.SetCurCountryId(2);
    // Counts the announcements, which lets a test tell one confirm from two, and a plain close
    // from a confirm.
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        static_cast<int>(QM01::ViewEnum::ModifiedPlayerBaseInfo),
        HxFramework::Handler([this](const engine::Payload&) { ++modified; }));
  }

  // Opens the pop-up and waits for its show animation and the flags.
  void Open() {
    panel = engine::PanelManager::Open<PlayerInfoPanel>(engine::UILayer::PopUp);
    ASSERT_TRUE(panel);
    StepSeconds(1.5f);
  }

  // Goes through a whole edit: focus, clear, type, leave. The name is accepted or refused by the
  // time the field is left, so the text can be checked right after this returns.
  void TypeName(const std::string& text) {
    panel->IptName->ActivateInputField();
    panel->IptName->SetText("");
    panel->IptName->AppendInput(text);
    panel->IptName->DeactivateInputField();
  }

  // The id doubles as the index into the items, so this relies on the list being in id order,
  // starting at 0. TapFlag relies on the same.
  void TapHead(int id) {
    TapOn(*panel->SVHead->Items().at(id)->HeadImgBtn->GetComponent<engine::RectTransform>());
  }
  void TapFlag(int id) {
    TapOn(*panel->SVCountryFlag->Items().at(id)->FlagImgBtn->GetComponent<engine::RectTransform>());
  }
  void Tap(std::string_view path) { PanelGestures::Tap(*panel, path); }

  static std::shared_ptr<engine::Sprite> Head(int id) {
    return engine::ResourceFolder::Load<engine::Sprite>(
        ResourceConstPath::GetPlayerHeadImgPath(id));
  }

  // These read the store and not the model, so they show what was really saved; "?" and -1 mark a
  // missing key.
  std::string SavedName() { return store().GetString("PlayerModel_CurName", "?"); }
  int SavedHead() { return store().GetInt("PlayerModel_CurHeadId", -1); }
  int SavedFlag() { return store().GetInt("PlayerModel_CurFlagId", -1); }

  engine::Ref<PlayerInfoPanel> panel;
  int modified = 0;
};

TEST_F(PlayerInfoPanelTest, HeadFlagAndNameChosenInThePanelAreSavedOnConfirm) {
  Open();
  EXPECT_EQ(panel->IptName->text(), "Rookie");
  TapHead(3);
  TapFlag(5);
  TypeName("  Viper  ");
  EXPECT_EQ(panel->HeadImg->sprite, Head(3));
  EXPECT_EQ(SavedHead(), 1) << "nothing is saved before the confirm";

  Tap("WindowBg/SumitBtn");
  EXPECT_EQ(SavedName(), "Viper");
  EXPECT_EQ(SavedHead(), 3);
  EXPECT_EQ(SavedFlag(), 5);
  // Three values changed, yet the confirm announces them with a single event.
  EXPECT_EQ(modified, 1);
  StepSeconds(0.4f);
  EXPECT_FALSE(panel->isShown()) << "the confirm closes the pop-up";
  EXPECT_TRUE(panel) << "closing only hides it";

  // Confirming again without a change saves the same and still announces it.
  Open();
  Tap("WindowBg/SumitBtn");
  EXPECT_EQ(SavedName(), "Viper");
  EXPECT_EQ(SavedHead(), 3);
  EXPECT_EQ(SavedFlag(), 5);
  EXPECT_EQ(modified, 2);
}

TEST_F(PlayerInfoPanelTest, OnlyTheChosenItemsShowTheirFrame) {
  Open();
  TapHead(4);
  TapFlag(7);
  // Goes through the whole list, so a frame left on at the previously saved head would fail as
  // well as a missing one.
  for (const auto& item : panel->SVHead->Items())
    EXPECT_EQ(item->HeadFrameImg->gameObject().activeSelf(), item->headId == 4) << item->headId;
  for (const auto& item : panel->SVCountryFlag->Items())
    EXPECT_EQ(item->FlagFrameImg->gameObject().activeSelf(), item->flagId == 7) << item->flagId;
  EXPECT_EQ(panel->SVHead->Items().size(), 11u);
  EXPECT_EQ(static_cast<int>(panel->SVCountryFlag->Items().size()),
            QM01::PVPCountryProxy::Instance().GetCountryCount());
}

TEST_F(PlayerInfoPanelTest, ClosingDiscardsTheChoiceAndTheNextOpenShowsTheSavedOnes) {
  Open();
  TapHead(3);
  TypeName("Ghost");
  Tap("WindowBg/CloseBtn");
  StepSeconds(0.4f);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(SavedHead(), 1);
  EXPECT_EQ(SavedName(), "Rookie");
  EXPECT_EQ(modified, 0);

  // The same hidden panel comes back, so it has to reload the saved values on opening; otherwise
  // head 3 and "Ghost" would still be showing.
  Open();
  EXPECT_EQ(panel->HeadImg->sprite, Head(1));
  EXPECT_EQ(panel->IptName->text(), "Rookie");
  EXPECT_TRUE(panel->SVHead->Items()[1]->HeadFrameImg->gameObject().activeSelf());
  EXPECT_FALSE(panel->SVHead->Items()[3]->HeadFrameImg->gameObject().activeSelf());
  ASSERT_TRUE(HxFramework::MVC::HxApplicationBasse::Instance()->RetrieveMediator(
      std::string(PlayerInfoPanelMediator::NAME)));
  EXPECT_FALSE(log().Contains("Has Mediator:")) << "reopening a hidden pop-up keeps its mediator";
}

TEST_F(PlayerInfoPanelTest, ARefusedOrEmptyNameKeepsTheLastOne) {
  Open();
  // Covers nothing typed, blanks that trim to nothing, and an opponent's name with and without
  // blanks around it. Each refusal puts the last accepted name back into the field.
  for (const char* refused : {"", "   ", "Mateo", " Mateo "}) {
    TypeName(refused);
    EXPECT_EQ(panel->IptName->text(), "Rookie") << "'" << refused << "'";
  }
  Tap("WindowBg/SumitBtn");
  EXPECT_EQ(SavedName(), "Rookie");
}

// `accepted` is the name as it would be stored, or nullopt when the input is refused.
struct NameCase {
  const char* typed;
  std::optional<std::string> accepted;
};

class AcceptableNames : public PopUpFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(AcceptableNames, AreTrimmedCutAndNeverAnOpponentsName) {
  EXPECT_EQ(PlayerInfoPanelMediator::AcceptableName(GetParam().typed), GetParam().accepted);
}

// The limit counts code points and not bytes: the 17 umlauts and sharp s letters take two bytes
// each in UTF-8 and are still cut to 16 letters. In the case with two blanks, the cut keeps 15
// letters and one blank, and the second trim removes that blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptableNames,
    ::testing::Values(NameCase{"Viper", "Viper"}, NameCase{"\t Viper \n", "Viper"},
                      NameCase{"", std::nullopt}, NameCase{"    ", std::nullopt},
                      NameCase{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
                      // Cut to 16 code points, and trimmed again after the cut.
                      NameCase{"ABCDEFGHIJKLMNO  PQ", "ABCDEFGHIJKLMNO"},
                      NameCase{"ÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖ"},
                      // Every name of the opponents' table is taken, exactly as written.
                      NameCase{"Mateo", std::nullopt}, NameCase{"TahliaAce", std::nullopt},
                      NameCase{"mateo", "mateo"}, NameCase{"Mateo1", "Mateo1"}));

TEST_F(PlayerInfoPanelTest, FlagsAppearInBurstsOfTenAfterTheWindow) {
  const int countries = QM01::PVPCountryProxy::Instance().GetCountryCount();
  panel = engine::PanelManager::Open<PlayerInfoPanel>(engine::UILayer::PopUp);
  ASSERT_TRUE(panel);
  // Counts active items, since the flags that are not shown yet are already in the list but
  // inactive.
  const auto shown = [&] {
    int count = 0;
    for (const auto& item : panel->SVCountryFlag->Items()) count += item->gameObject().activeSelf();
    return count;
  };
  // Sampled between the bursts, which fall at 0.6 s, 0.7 s, ... after the show.
  float at = 0.0f;
  // Each sample lies 0.05 s away from a burst, so small timing errors cannot change the count. At
  // 1.05 s the bursts at 0.6, 0.7, 0.8, 0.9 and 1.0 s have run, which makes 50.
  for (const auto& [time, expected] : std::vector<std::pair<float, int>>{{0.55f, 0},
                                                                         {0.65f, 10},
                                                                         {0.75f, 20},
                                                                         {0.85f, 30},
                                                                         {0.95f, 40},
                                                                         {1.05f, 50},
                                                                         {1.25f, countries}}) {
    // The times in the table count from the opening, so the clock advances by the difference from
    // the last sample.
    StepSeconds(time - at);
    at = time;
    // The minimum keeps the expectation right if the country table is shorter than the number the
    // bursts could have shown.
    EXPECT_EQ(shown(), std::min(expected, countries)) << "at " << time << " s";
  }

  // Hidden flags come back in bursts at the next show.
  Tap("WindowBg/CloseBtn");
  StepSeconds(0.4f);
  panel = engine::PanelManager::Open<PlayerInfoPanel>(engine::UILayer::PopUp);
  StepSeconds(0.55f);
  // Flags left active from the first show would be counted here, so zero proves that they were
  // hidden again and that the delay starts over.
  EXPECT_EQ(shown(), 0);
  StepSeconds(0.1f);
  EXPECT_EQ(shown(), 10);
}
