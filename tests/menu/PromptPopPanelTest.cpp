/*
 * Checks how long a text prompt stays up, what a second prompt does to that time, and what the
 * close button does while the prompt is still growing in. Frames are stepped by hand through
 * RewardFixture, so a moment is pinned by a check before it and one after it.
 */
#include "menu/PromptPopPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "engine/ui/Text.h"
#include "menu/PopupWidgets.h"

namespace {

using QM01::PopupWidgets;
using QM01::PromptPopPanel;

class PromptTest : public RewardFixture {
 protected:
  static void Prompt(const std::string& text) {
    engine::PanelManager::Open<PromptPopPanel>(engine::UILayer::PopUp,
                                               PromptPopPanel::OpenData::Create(text));
  }
  static bool Shown() { return engine::PanelManager::IsOpen<PromptPopPanel>(); }
  static std::string Text() {
    const auto panel = engine::PanelManager::Get<PromptPopPanel>();
    return PopupWidgets::Find<engine::Text>(*panel, "ContentBg/PromptDescText")->text;
  }
};

TEST_F(PromptTest, ShowsForTwoPointSevenSecondsAndHidesItself) {
  Prompt("Claimed already");
  EXPECT_EQ(Text(), "Claimed already");
  StepSeconds(2.6f);
  EXPECT_TRUE(Shown());
  // Shown at 2.6 s and hidden at 2.8 s puts the end between the two checks, with room for rounding
  // to whole frames.
  StepSeconds(0.2f);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(engine::PanelManager::Get<PromptPopPanel>()) << "hidden, not closed";
}

TEST_F(PromptTest, ASecondPromptReplacesTheTextAndStaysItsOwnFullTime) {
  Prompt("first");
  StepSeconds(1.0f);
  // Were the first prompt's timer left running, it would hide the panel about 1.7 s from here,
  // well inside the 2.6 s stepped next.
  Prompt("second");
  EXPECT_EQ(Text(), "second");
  StepSeconds(2.6f);
  EXPECT_TRUE(Shown()) << "3.6 s after the first, 2.6 s after the second";
  StepSeconds(0.2f);
  EXPECT_FALSE(Shown());
}

TEST_F(PromptTest, CloseDuringTheGrowInShrinksFromWhereItIsAndHides) {
  Prompt("bye");
  StepSeconds(0.1f);
  const auto panel = engine::PanelManager::Get<PromptPopPanel>();
  const auto window = PopupWidgets::Node(*panel, "ContentBg");
  Tap(*panel, "ContentBg/CloseBtn");
  // Closing is animated, so the panel still counts as shown right after the tap.
  EXPECT_TRUE(Shown());
  StepSeconds(0.3f);
  EXPECT_FALSE(Shown());
  EXPECT_NEAR(window->localScale().x, 0.5f, 1e-3f);
}

}  // namespace
