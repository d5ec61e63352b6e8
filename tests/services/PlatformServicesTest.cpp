#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "services/Intents.h"
#include "services/ReviewService.h"
#include "support/EngineTest.h"

namespace {

using services::TaskOutcome;

class PlatformServices : public EngineTest {};

TEST_F(PlatformServices, IntentsAreRecordedAndOnlyHttpsAddressesOpen) {
  services::Intents& intents = services::Intents::Instance();
  // The store address must show up in the log but not among the opened addresses.
  intents.View("market://details?id=dev.studio.fps");
  intents.View("https://games.studio.dev");
  intents.ShareText("subject", "Play this", "Share");
  EXPECT_EQ(
      intents.log().Names("view"),
      (std::vector<std::string>{"market://details?id=dev.studio.fps", "https://games.studio.dev"}));
  EXPECT_EQ(engine::Application::openedURLs(),
            std::vector<std::string>{"https://games.studio.dev"});
  EXPECT_EQ(intents.log().records().back().data["text"], "Play this");
}

TEST_F(PlatformServices, TheReviewFlowAnswersInALaterFrameWithItsScriptedOutcome) {
  services::ReviewService& review = services::ReviewService::Instance();
  // Only the launch is scripted to fail, so the request keeps its default outcome, Completed.
  review.script.launch = TaskOutcome::Faulted;
  std::optional<TaskOutcome> requested;
  std::optional<TaskOutcome> launched;
  review.RequestReviewFlow([&](TaskOutcome outcome) { requested = outcome; });
  // The launch is asked for in the same frame, before the request has answered. One step then
  // delivers both.
  review.LaunchReviewFlow([&](TaskOutcome outcome) { launched = outcome; });
  EXPECT_FALSE(requested);
  Step();
  EXPECT_EQ(requested, TaskOutcome::Completed);
  EXPECT_EQ(launched, TaskOutcome::Faulted);
}

}  // namespace
