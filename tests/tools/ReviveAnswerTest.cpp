/*
 * Exercises the automatic answer to revive offers under each of its choices, along with its faults
 * and its clean-up. A test attaches the answering component first, since it hears only offers
 * dispatched after it listens. The inherited fixture then sends an offer with game time stopped
 * and appends the reply to a list, true for going on. Stepping frames gives the component time to
 * react, and its counters are compared with that list.
 */
#include "ReviveAnswer.h"
#include "ReviveOfferFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "framework/ViewInteractionDispacher.h"

namespace {

class ReviveAnswerTest : public ReviveOfferFixture {
 protected:
  engine::Ref<ReviveAnswer> Answer(ReviveAnswer::Choice choice) {
    // A fresh object carries the component, which starts listening before it is returned.
    const auto answer = engine::SceneObject::Create("RunnerHud")->AddComponent<ReviveAnswer>();
    answer->Listen(choice);
    return answer;
  }

  void StepSeconds(float seconds) {
    // Turns seconds into whole frames, rounded up so the wait is not cut short: 4.4 frames become
    // 5.
    Step(static_cast<int>(std::ceil(seconds / engine::Runtime::frameTime())));
  }
};

TEST_F(ReviveAnswerTest, TakeWatchesTheAdOnceThroughThePopUpAndRefusesLaterOffers) {
  const auto answer = Answer(ReviveAnswer::Choice::Take);
  Offer();
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM01::ContinueGameByWatchAdPanel>());
  StepSeconds(0.3f);
  // The two waits bracket the reply: none after 0.3 seconds, one by about 1.3.
  EXPECT_TRUE(answers.empty()) << "the player reads the offer first";
  StepSeconds(1.0f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  Offer();
  StepSeconds(1.5f);
  // The second offer is answered with false and the ad count stays at 1, so the refusal asks for
  // no ad.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(answer->offers(), 2);
  EXPECT_EQ(answer->taken(), 1);
  EXPECT_EQ(answer->adsAsked(), 1);
}

TEST_F(ReviveAnswerTest, RetryTapsAgainAfterAFailedAd) {
  const auto answer = Answer(ReviveAnswer::Choice::Retry);
  Offer();
  StepSeconds(1.0f);
  // An empty list means no reply at all, which differs from a refusal; that would have recorded
  // false.
  EXPECT_TRUE(answers.empty()) << "the first ad failed and the offer stays";
  EXPECT_EQ(answer->adsAsked(), 1);
  StepSeconds(1.5f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(answer->adsAsked(), 2);
  EXPECT_EQ(answer->taken(), 1);
}

TEST_F(ReviveAnswerTest, RefuseClosesEveryOffer) {
  const auto answer = Answer(ReviveAnswer::Choice::Refuse);
  Offer();
  StepSeconds(1.5f);
  Offer();
  StepSeconds(1.5f);
  // Two entries show that the component still listens after its first refusal.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(answer->taken(), 0);
  EXPECT_EQ(answer->adsAsked(), 0);
}

TEST_F(ReviveAnswerTest, AnOfferWithoutItsOpenDataIsAFault) {
  Answer(ReviveAnswer::Choice::Take);
  auto& views = HxFramework::MVC::ViewInteractionDispacher::Instance();
  // The first payload is a bare number. The second is panel data, but of another type than the
  // offer's, so being panel data is not enough. Both errors reach whoever dispatched the offer.
  EXPECT_THROW(views.Dispatch(ReviveAnswer::kOpenResurrectionGamePanel, engine::Payload(3)),
               engine::EngineError);
  EXPECT_THROW(views.Dispatch(ReviveAnswer::kOpenResurrectionGamePanel,
                              engine::Payload(std::shared_ptr<engine::PanelData>(
                                  ZRCommonUIData<int, bool>::Create(0)))),
               engine::EngineError);
}

TEST_F(ReviveAnswerTest, ParsesOnlyTheThreeAnswers) {
  EXPECT_EQ(ReviveAnswer::ParseChoice("take"), ReviveAnswer::Choice::Take);
  EXPECT_EQ(ReviveAnswer::ParseChoice("retry"), ReviveAnswer::Choice::Retry);
  EXPECT_EQ(ReviveAnswer::ParseChoice("refuse"), ReviveAnswer::Choice::Refuse);
  // Matching is exact: case counts, a trailing space is not trimmed, and empty text is no choice.
  for (const std::string text : {"", "Take", "yes", "refuse "})
    EXPECT_FALSE(ReviveAnswer::ParseChoice(text)) << text;
}

TEST_F(ReviveAnswerTest, ADestroyedAnswerStopsListening) {
  const auto answer = Answer(ReviveAnswer::Choice::Take);
  // Destroyed at once, with no frame stepped, so the key must be gone by the time this call
  // returns.
  engine::DestroyImmediate(answer);
  EXPECT_FALSE(HxFramework::MVC::ViewInteractionDispacher::Instance().HasKey(
      ReviveAnswer::kOpenResurrectionGamePanel));
}

}  // namespace
