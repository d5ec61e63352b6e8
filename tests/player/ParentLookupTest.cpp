/*
 * Checks when a remembered parent search must be run again, by counting the searches and comparing
 * answers while components and parents change. The search is passed to the lookup as a callback
 * and runs only when the lookup has no usable answer. The test is one long sequence: each step
 * starts from the tree the previous one left, so the order matters.
 */
#include "player/ParentLookup.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "support/ArmTreeTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Marker : public engine::Component {};
class Other : public engine::Component {};

// A marker searched for from a hit limb up to its body, as the crosshair finds the body it is on:
// the kept answer must follow every change the search would see.
class ParentLookupTest : public ArmTreeTest {
 protected:
  Ref<Marker> Find(const Ref<SceneObject>& asker) {
    return lookup.Get(asker->transform(), [this, asker] {
      ++searches;
      return asker->GetComponentInParent<Marker>();
    });
  }

  ParentLookup<Marker> lookup;
  int searches = 0;
};

TEST_F(ParentLookupTest, KeepsAFoundComponentUntilTheTreeBelowItOrTheAskerChanges) {
  EXPECT_FALSE(Find(hand));
  EXPECT_FALSE(Find(hand));
  EXPECT_EQ(searches, 2) << "a miss is not kept";

  const Ref<Marker> onArm = arm->AddComponent<Marker>();
  EXPECT_EQ(Find(hand), onArm);
  hand->transform().SetLocalPosition({1, 2, 3});
  root->AddComponent<Marker>();
  EXPECT_EQ(Find(hand), onArm);
  // Two misses made two searches and the first find a third; the last call was answered without a
  // fourth.
  EXPECT_EQ(searches, 3) << "moving, or a match farther up, changes no answer";

  const Ref<Marker> onHand = hand->AddComponent<Marker>();
  EXPECT_EQ(Find(hand), onHand) << "a nearer one on the asker";
  EXPECT_EQ(Find(arm), onArm) << "another asker";
  engine::DestroyImmediate(Ref<engine::Component>(onHand));
  EXPECT_EQ(Find(hand), onArm);
  // The search does not look for this type. Only the answer is checked, so searching again is
  // allowed.
  hand->AddComponent<Other>();
  EXPECT_EQ(Find(hand), onArm);

  const Ref<SceneObject> elsewhere = SceneObject::Create("elsewhere");
  hand->transform().SetParent(elsewhere->transform(), false);
  EXPECT_FALSE(Find(hand)) << "moved out from under the arm";
  hand->transform().SetParent(arm->transform(), false);
  EXPECT_EQ(Find(hand), onArm);

  const Ref<SceneObject> wrist = SceneObject::Create("wrist");
  wrist->transform().SetParent(arm->transform(), false);
  // The chain is now arm, wrist, hand, so the next marker lands on an object that is neither the
  // asker nor the one that held the last answer.
  hand->transform().SetParent(wrist->transform(), false);
  const Ref<Marker> onWrist = wrist->AddComponent<Marker>();
  EXPECT_EQ(Find(hand), onWrist) << "a nearer one put in between";

  engine::DestroyImmediate(Ref<engine::Component>(onWrist));
  EXPECT_EQ(Find(hand), onArm) << "the one found is gone";
}

}  // namespace
