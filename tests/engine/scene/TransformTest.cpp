/*
 * Checks positions, rotations, scales and tree order of transforms, then whether world values kept
 * between reads stay right when something above them changes. The first part uses a moved, turned
 * and scaled parent, so a mistake in the order of operations shows in the numbers. The second part
 * reads a three-link chain so that it has values to keep, applies a change from a table, and
 * compares with a chain not read beforehand or with a plain walk up the parents. The last tests
 * cover version counters, reads between two changes, and branching trees.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Space;
using engine::Transform;
using engine::Vector3;

// Turning by degrees leaves small rounding errors where the exact answer is 0, so each axis is
// compared within 1e-4.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  // q and -q describe the same rotation, so comparing component by component would reject equal
  // turns. The absolute dot product of two unit quaternions is 1 in both cases.
  EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

class Transforms : public EngineTest {
 protected:
  // A parent turned 90 degrees about Y, at (10, 0, 0), scaled 2 on every axis.
  void SetUp() override {
    EngineTest::SetUp();
    parent = SceneObject::Create("parent");
    child = SceneObject::Create("child");
    Transform& p = parent->transform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    // Passing false keeps the child's local values, so everything it shows in world space comes
    // from the parent until a test sets something.
    child->transform().SetParent(p, false);
  }

  Transform& p() { return parent->transform(); }
  Transform& c() { return child->transform(); }

  Ref<SceneObject> parent;
  Ref<SceneObject> child;
};

TEST_F(Transforms, WorldValuesComeThroughTheParent) {
  // Scale comes first and gives (0, 0, 2), the quarter turn makes that (2, 0, 0), and the parent's
  // position brings it to (12, 0, 0).
  c().SetLocalPosition({0, 0, 1});
  // Local forward of a Y-turned parent is world right; scale doubles the distance.
  ExpectNear(c().position(), {12, 0, 0});
  ExpectNear(c().forward(), {1, 0, 0});
  ExpectNear(c().lossyScale(), {2, 2, 2});
  // Setting a world value runs the same steps backwards: less the parent's position it is (0, 4,
  // 0), the inverse turn leaves Y alone, and halving gives (0, 2, 0).
  c().SetPosition({10, 4, 0});
  ExpectNear(c().localPosition(), {0, 2, 0});
  // To end up unturned in the world the child must cancel the parent's 90 degrees with -90, which
  // is reported as 270.
  c().SetRotation(Quaternion::identity());
  ExpectNear(c().localEulerAngles(), {0, 270, 0});
  ExpectNear(c().eulerAngles(), {0, 0, 0});
}

TEST_F(Transforms, PointVectorAndDirectionRoundTrips) {
  c().SetLocalPosition({1, 2, 3});
  c().SetLocalEulerAngles({30, 45, 60});
  // The uneven scale matters: with equal factors, an inverse that applied scale and rotation in
  // the wrong order would still return the sample.
  c().SetLocalScale({1, 3, 0.5f});
  const Vector3 samples[] = {{0, 0, 0}, {1, 0, 0}, {-2, 5, 0.25f}, {100, -40, 7}};
  for (const Vector3& v : samples) {
    ExpectNear(c().InverseTransformPoint(c().TransformPoint(v)), v);
    ExpectNear(c().InverseTransformVector(c().TransformVector(v)), v);
    ExpectNear(c().InverseTransformDirection(c().TransformDirection(v)), v);
    ExpectNear(c().localToWorldMatrix().MultiplyPoint3x4(v), c().TransformPoint(v));
    ExpectNear(c().worldToLocalMatrix().MultiplyPoint3x4(c().TransformPoint(v)), v);
  }
  // A direction keeps its length; a vector takes the scale.
  EXPECT_NEAR(c().TransformDirection({0, 1, 0}).magnitude(), 1.0f, 1e-5f);
  // The child's Y factor 3 times the parent's even 2 gives 6. Rotation does not change the length.
  EXPECT_NEAR(c().TransformVector({0, 1, 0}).magnitude(), 6.0f, 1e-4f);
}

TEST_F(Transforms, SetParentKeepsWorldValuesOrLocalOnes) {
  // other has scale 1, so the child's local scale must become 2 to keep the world scale that the
  // old parent gave it.
  auto other = SceneObject::Create("other");
  other->transform().SetPosition({0, 5, 0});
  other->transform().SetLocalEulerAngles({0, 0, 90});
  c().SetPosition({1, 2, 3});
  c().SetEulerAngles({0, 30, 0});
  const Vector3 worldPosition = c().position();
  const Quaternion worldRotation = c().rotation();
  const Vector3 worldScale = c().lossyScale();

  c().SetParent(other->transform());
  EXPECT_EQ(c().parent(), Ref<Transform>(other->transform()));
  ExpectNear(c().position(), worldPosition);
  ExpectSameRotation(c().rotation(), worldRotation);
  ExpectNear(c().lossyScale(), worldScale);

  const Vector3 local = c().localPosition();
  // With false it is the local numbers that stay, and the world values go wherever the new parent
  // puts them.
  c().SetParent(p(), false);
  ExpectNear(c().localPosition(), local);
  c().SetParent(nullptr);
  EXPECT_FALSE(c().parent());
  EXPECT_EQ(c().root(), Ref<Transform>(c()));
}

TEST_F(Transforms, ParentingUnderOwnDescendantIsRefused) {
  // SetUp made c a child of p, so accepting this would close a loop: neither would have a root,
  // and a walk up the parents would not end.
  p().SetParent(c());
  EXPECT_TRUE(log().Contains("under its own child"));
  EXPECT_FALSE(p().parent());
  EXPECT_EQ(c().parent(), Ref<Transform>(p()));
}

// Listeners hear a move once it is done, and only real moves while they are registered.
TEST_F(Transforms, ParentListenersHearEachMoveOnceItIsDone) {
  std::vector<std::string> heard;
  // The parent is read at the time of the call, so an entry that names the new parent shows the
  // move was finished first. The lambda refers to heard, so it is removed before heard goes away.
  const auto id = Transform::AddParentListener([&heard](Transform& moved) {
    heard.push_back(moved.name() + (moved.parent() ? " under " + moved.parent()->name() : ""));
  });
  auto other = SceneObject::Create("other");
  other->transform().SetParent(p());
  // This repeats the parent other already has, so nothing is heard. The next call is refused,
  // since p cannot go under its own child, and is not heard either.
  other->transform().SetParent(p());
  p().SetParent(other->transform());
  other->transform().SetParent(nullptr);
  // The move after this goes unheard, which leaves two entries from five SetParent calls.
  Transform::RemoveParentListener(id);
  other->transform().SetParent(p());
  EXPECT_EQ(heard, (std::vector<std::string>{"other under parent", "other"}));
}

TEST_F(Transforms, FindByPathIncludesInactiveChildren) {
  auto arm = SceneObject::Create("Arm01");
  auto rpg = SceneObject::Create("RPG");
  arm->transform().SetParent(p());
  rpg->transform().SetParent(arm->transform());
  arm->SetActive(false);
  EXPECT_EQ(p().Find("Arm01/RPG"), Ref<Transform>(rpg->transform()));
  EXPECT_EQ(p().Find("Arm01"), Ref<Transform>(arm->transform()));
  EXPECT_FALSE(p().Find("Arm01/Missing"));
  // Each part of a path names a direct child of the one before. RPG is two levels down, so its
  // bare name is not found, and the empty part between two slashes matches nothing.
  EXPECT_FALSE(p().Find("RPG"));
  EXPECT_FALSE(p().Find("Arm01//RPG"));
}

TEST_F(Transforms, SiblingOrderCanBeChanged) {
  auto second = SceneObject::Create("second");
  auto third = SceneObject::Create("third");
  second->transform().SetParent(p());
  third->transform().SetParent(p());
  // Puts the names in sibling order into one string, so a single comparison checks the whole
  // order.
  auto names = [&] {
    std::string all;
    for (int i = 0; i < p().childCount(); ++i) all += p().GetChild(i)->gameObject().name + " ";
    return all;
  };
  EXPECT_EQ(names(), "child second third ");
  third->transform().SetAsFirstSibling();
  EXPECT_EQ(names(), "third child second ");
  third->transform().SetAsLastSibling();
  // An index past the end means the last place: among three children, 99 puts this one at index 2.
  c().SetSiblingIndex(99);
  EXPECT_EQ(names(), "second third child ");
  c().SetSiblingIndex(1);
  EXPECT_EQ(c().GetSiblingIndex(), 1);
  // With three children the valid indices are 0 to 2, and beyond them GetChild gives an empty
  // reference.
  EXPECT_FALSE(p().GetChild(3));

  // Root objects are siblings too.
  p().SetAsLastSibling();
  EXPECT_EQ(engine::ObjectRegistry::roots().back(), &p());
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  c().SetParent(nullptr);
  c().SetPosition({1, 1, 1});
  c().LookAt(Vector3{1, 1, 11});
  ExpectNear(c().forward(), {0, 0, 1});
  // The offset from (1, 1, 1) is (3, 4, 0), of length 5, so forward becomes (0.6, 0.8, 0).
  c().LookAt(Vector3{4, 5, 1});
  ExpectNear(c().forward(), {0.6f, 0.8f, 0});
  const Quaternion before = c().rotation();
  // A target at the transform's own position gives no direction to face, so the rotation is left
  // as it was.
  c().LookAt(c().position());
  ExpectSameRotation(c().rotation(), before);
}

TEST_F(Transforms, RotateAroundMovesAndTurns) {
  // Detached first, so that the parent's turn and scale stay out of the expected numbers.
  c().SetParent(nullptr);
  c().SetPosition({1, 0, 0});
  c().SetRotation(Quaternion::identity());
  c().RotateAround(Vector3::zero(), Vector3::up(), 90);
  // Left-handed, Y up: a quarter turn about Y takes +X to -Z and forward to +X.
  ExpectNear(c().position(), {0, 0, -1});
  ExpectNear(c().forward(), {1, 0, 0});
}

TEST_F(Transforms, RotateInSelfOrWorldSpace) {
  c().Rotate({0, 0, 90});  // about the child's own Z, which is world X under the parent
  ExpectNear(c().up(), {0, 0, 1});
  c().SetLocalRotation(Quaternion::identity());
  // About world Z the turn takes up from +Y straight to -X. About the child's own Z, as above, it
  // goes to local -X, which the parent's quarter turn then carries to world +Z.
  c().Rotate({0, 0, 90}, Space::World);
  ExpectNear(c().up(), {-1, 0, 0});
  c().SetLocalRotation(Quaternion::identity());
  c().Rotate(Vector3::up(), 90, Space::World);  // on top of the parent's quarter turn
  ExpectNear(c().forward(), {0, 0, -1});
}

// World values are kept between reads. A chain whose values were read before a change above it
// must answer exactly, to the bit, what a chain never read before answers after the same change.
struct Chain {
  Ref<SceneObject> top, middle, bottom, elsewhere;

  // Each chain is built by the same steps from the same numbers, so a difference between two
  // chains later on comes from what was read or changed, not from the setup.
  Chain() {
    top = SceneObject::Create("top");
    middle = SceneObject::Create("middle");
    bottom = SceneObject::Create("bottom");
    elsewhere = SceneObject::Create("elsewhere");
    top->transform().SetLocalPosition({3, 1, -2});
    top->transform().SetLocalEulerAngles({10, 35, 5});
    top->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    middle->transform().SetParent(top->transform(), false);
    // Numbers such as 0.3 and 1.7 are rounded in binary, so doing the same arithmetic in another
    // order can change the last bits of a world value.
    middle->transform().SetLocalPosition({0.3f, 1.7f, 0.2f});
    middle->transform().SetLocalEulerAngles({0, -60, 20});
    bottom->transform().SetParent(middle->transform(), false);
    bottom->transform().SetLocalPosition({0, 0.4f, 1.1f});
    elsewhere->transform().SetLocalPosition({-4, 0, 7});
    elsewhere->transform().SetLocalEulerAngles({0, 120, 0});
  }
};

struct ChangeCase {
  const char* name;
  void (*change)(Chain&);
};

class KeptWorldValues : public EngineTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(KeptWorldValues, FollowEveryChangeAboveExactly) {
  // This chain is read before the change, so it has old values that could wrongly survive. The
  // second chain gets the same change with no such reads before it.
  Chain read;
  const Transform& readBottom = read.bottom->transform();
  (void)readBottom.position();
  (void)readBottom.rotation();
  (void)readBottom.lossyScale();
  GetParam().change(read);
  Chain fresh;
  GetParam().change(fresh);
  const Transform& freshBottom = fresh.bottom->transform();
  EXPECT_EQ(readBottom.position(), freshBottom.position());
  EXPECT_EQ(readBottom.rotation(), freshBottom.rotation());
  EXPECT_EQ(readBottom.lossyScale(), freshBottom.lossyScale());
  EXPECT_EQ(readBottom.forward(), freshBottom.forward());
}

// These cases serve every parameterized test of the suite, including the one further down. They
// change links above bottom and never bottom itself, so a new answer from it must have come down
// the chain.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldValues,
    ::testing::Values(
        ChangeCase{"TopLocalPosition",
                   [](Chain& c) {
                     c.top->transform().SetLocalPosition({-1, 2, 5});
                   }},
        ChangeCase{"TopLocalRotation",
                   [](Chain& c) {
                     c.top->transform().SetLocalRotation(Quaternion::Euler({0, 200, 0}));
                   }},
        ChangeCase{"TopLocalScale",
                   [](Chain& c) {
                     c.top->transform().SetLocalScale({1, 3, 0.5f});
                   }},
        ChangeCase{"MiddleEulerAngles",
                   [](Chain& c) {
                     c.middle->transform().SetLocalEulerAngles({45, 0, 0});
                   }},
        ChangeCase{"MiddleWorldPosition",
                   [](Chain& c) {
                     c.middle->transform().SetPosition({9, 9, 9});
                   }},
        ChangeCase{"MiddleWorldRotation",
                   [](Chain& c) {
                     c.middle->transform().SetRotation(Quaternion::Euler({0, 0, 70}));
                   }},
        ChangeCase{"TopRotatedInSelfSpace",
                   [](Chain& c) {
                     c.top->transform().Rotate({0, 15, 0});
                   }},
        ChangeCase{"TopRotatedInWorldSpace",
                   [](Chain& c) { c.top->transform().Rotate(Vector3::right(), 30, Space::World); }},
        ChangeCase{"TopRotatedAroundAPoint",
                   [](Chain& c) {
                     c.top->transform().RotateAround({1, 0, 1}, Vector3::up(), 80);
                   }},
        ChangeCase{"MiddleLooksAtAPoint",
                   [](Chain& c) {
                     c.middle->transform().LookAt(Vector3{0, 5, 20});
                   }},
        ChangeCase{"MiddleMovedKeepingWorld",
                   [](Chain& c) {
                     // After this move elsewhere is the parent, so moving it next checks that a
                     // change travels through the new link and not only through the one the chain
                     // was built with.
                     c.middle->transform().SetParent(c.elsewhere->transform(), true);
                     c.elsewhere->transform().SetLocalPosition({2, 2, 2});
                   }},
        ChangeCase{
            "MiddleMovedKeepingLocal",
            [](Chain& c) { c.middle->transform().SetParent(c.elsewhere->transform(), false); }},
        ChangeCase{"MiddleMadeARoot",
                   [](Chain& c) { c.middle->transform().SetParent(nullptr, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The world position is the local one carried up through each parent's scale, rotation and
// position, in that order: a kept value must give back those very bits, after a turn of a parent
// that was passed before as much as the first time.
Vector3 WalkUp(const Transform& from, Vector3 point) {
  // Ref is built from a non-const transform, hence the cast, but the loop only reads. It ends at
  // the empty reference that a root gives as its parent.
  for (Ref<Transform> at(const_cast<Transform*>(&from)); at; at = at->parent()) {
    // Floating-point arithmetic is not associative. Combining the parents into one matrix first
    // and applying that once could differ from this step-by-step form in the last bits.
    point = at->localPosition() + at->localRotation() * Vector3::Scale(at->localScale(), point);
  }
  return point;
}

// This is stricter than comparing floats, where 0.0f equals -0.0f although their bits differ.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

TEST_P(KeptWorldValues, GiveTheWalkUpToTheBit) {
  Chain chain;
  const Transform& bottom = chain.bottom->transform();
  const Vector3 local{0.25f, -1.5f, 0.75f};
  (void)bottom.position();
  (void)bottom.TransformPoint(local);
  GetParam().change(chain);
  const Transform& middle = *bottom.parent();
  // bottom's local position is expressed in middle's space, so its walk starts at middle. The
  // sample point is in bottom's own space, so its walk starts one link lower.
  EXPECT_TRUE(SameBits(bottom.position(), WalkUp(middle, bottom.localPosition())));
  EXPECT_TRUE(SameBits(bottom.TransformPoint(local), WalkUp(bottom, local)));
  // The comparisons above have just read the values again, so this second turn has to make them
  // out of date once more.
  chain.middle->transform().SetLocalEulerAngles({5, 80, -30});
  EXPECT_TRUE(SameBits(bottom.position(), WalkUp(middle, bottom.localPosition())));
  EXPECT_TRUE(SameBits(bottom.TransformPoint(local), WalkUp(bottom, local)));
}

}  // namespace

namespace {

// Readers such as the physics sync skip transforms whose world version stands still: it must
// move with every change above or on a transform, and only then.
TEST_F(EngineTest, WorldVersionMovesWithEveryChangeAndOnlyThen) {
  Chain chain;
  Transform& top = chain.top->transform();
  const Transform& bottom = chain.bottom->transform();
  (void)bottom.position();
  // Taken after a read, as the baseline for the writes that follow.
  const std::uint64_t settled = bottom.worldVersion();
  // Writing back the current value must not count as a change, through the local setters or the
  // world one. top is a root, so its world position is its local one and no conversion can round
  // it to something new.
  top.SetLocalPosition(top.localPosition());
  top.SetLocalRotation(top.localRotation());
  top.SetLocalScale(top.localScale());
  top.SetPosition(top.position());
  EXPECT_EQ(bottom.worldVersion(), settled);
  // Only Y differs from the value the chain was built with, 36 instead of 35, and the version two
  // links below must still move.
  top.SetLocalEulerAngles({10, 36, 5});
  EXPECT_NE(bottom.worldVersion(), settled);
  (void)bottom.rotation();
  const std::uint64_t turned = bottom.worldVersion();
  chain.middle->transform().SetLocalScale({1, 1, 2});
  EXPECT_NE(bottom.worldVersion(), turned);
  // The top's even 1.5 times middle's (1, 1, 2) gives (1.5, 1.5, 3). bottom adds no scale or turn
  // of its own.
  EXPECT_EQ(bottom.lossyScale(), Vector3(1.5f, 1.5f, 3.0f));
}

}  // namespace

namespace {

// A figure is moved more than once a frame with reads between (its facing, then its agent's
// step): whatever was read between, the second change must still reach the bottom of the chain.
struct ReadBetweenCase {
  const char* name;
  // A pointer to member picks a link by its place in the struct, so one case can be applied to
  // different chains.
  Ref<SceneObject> Chain::*readBetween;
  Ref<SceneObject> Chain::*changedSecond;
};

class ReadsBetweenChanges : public EngineTest,
                            public ::testing::WithParamInterface<ReadBetweenCase> {};

TEST_P(ReadsBetweenChanges, NeverHideALaterChangeAbove) {
  // The second change is the same turn whichever link receives it, and both chains get it through
  // this one lambda.
  const auto second = [](Transform& t) { t.SetLocalEulerAngles({25, -40, 15}); };
  Chain read;
  Transform& bottom = read.bottom->transform();
  (void)bottom.position();
  // After this first change only the link chosen by the case is read, so the others may still have
  // the change to take in when the next steps come.
  read.top->transform().SetLocalPosition({-1, 2, 5});
  (void)((read.*GetParam().readBetween)->transform().position());
  // Taken after the first change, so a different number later must come from the second one.
  const std::uint64_t between = bottom.worldVersion();
  (void)bottom.rotation();
  second((read.*GetParam().changedSecond)->transform());
  EXPECT_NE(bottom.worldVersion(), between);

  // Gets the same two changes with no reads between them, which makes it the answer that the other
  // chain has to match.
  Chain unread;
  unread.top->transform().SetLocalPosition({-1, 2, 5});
  second((unread.*GetParam().changedSecond)->transform());
  EXPECT_EQ(bottom.position(), unread.bottom->transform().position());
  EXPECT_EQ(bottom.rotation(), unread.bottom->transform().rotation());
}

// The link read between the changes lies at, below or above the one changed second, so a read on
// either side of the change is covered.
INSTANTIATE_TEST_SUITE_P(
    Reads, ReadsBetweenChanges,
    ::testing::Values(ReadBetweenCase{"TopReadTopChanged", &Chain::top, &Chain::top},
                      ReadBetweenCase{"MiddleReadTopChanged", &Chain::middle, &Chain::top},
                      ReadBetweenCase{"BottomReadTopChanged", &Chain::bottom, &Chain::top},
                      ReadBetweenCase{"BottomReadMiddleChanged", &Chain::bottom, &Chain::middle},
                      ReadBetweenCase{"TopReadMiddleChanged", &Chain::top, &Chain::middle}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds nothing to EngineTest but gives the tests below a suite name of their own.
class SiblingReads : public EngineTest {};

// One child read between two moves of its parent, its sibling not: both see the second move.
TEST_F(SiblingReads, NeverHideTheParentsSecondMove) {
  Ref<SceneObject> parent = SceneObject::Create("parent");
  Ref<SceneObject> read = SceneObject::Create("read");
  Ref<SceneObject> unread = SceneObject::Create("unread");
  // Both children are read once before the parent moves, so each holds a world position that the
  // moves make out of date.
  for (const Ref<SceneObject>& child : {read, unread}) {
    child->transform().SetParent(parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});
    (void)child->transform().position();
  }
  parent->transform().SetLocalPosition({0, 5, 0});
  // Only this child is read after the first move. The other goes through both moves unread and
  // must jump from (1, 0, 0) straight to (1, 9, 0).
  EXPECT_EQ(read->transform().position(), Vector3(1, 5, 0));
  parent->transform().SetLocalPosition({0, 9, 0});
  EXPECT_EQ(read->transform().position(), Vector3(1, 9, 0));
  EXPECT_EQ(unread->transform().position(), Vector3(1, 9, 0));
}

// A branching tree with some leaves read and some not, moved at the root and then in the middle:
// every transform in it follows both moves, whichever were read between.
TEST_F(SiblingReads, EveryBranchFollowsMovesAbove) {
  Ref<SceneObject> root = SceneObject::Create("root");
  const struct {
    // Index of the parent among the nodes made so far, or -1 for root. A parent must come earlier
    // in the list than its children, because it is looked up while the list is still being built.
    int parent;
    bool read;
  } shape[] = {{-1, false}, {0, false}, {1, true}, {1, false}, {3, true}, {-1, true}, {5, false}};
  // The finished tree has 0 and 5 under root, 1 under 0, 2 and 3 under 1, 4 under 3, and 6 under
  // 5.
  std::vector<Ref<SceneObject>> made;
  for (const auto& node : shape) {
    Ref<SceneObject> object = SceneObject::Create("node");
    Transform& parent = node.parent < 0 ? root->transform() : made[node.parent]->transform();
    object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition({0, 1, 0});
    made.push_back(object);
  }
  const auto readMarked = [&] {
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (shape[i].read) (void)made[i]->transform().position();
    }
  };
  // Each node sits 1 above its parent, so its level below root is also its expected Y. Node 4 goes
  // up through 3, 1 and 0, which gives 4.
  const auto depth = [&](std::size_t i) {
    int levels = 1;
    for (int at = shape[i].parent; at >= 0; at = shape[at].parent) ++levels;
    return static_cast<float>(levels);
  };
  readMarked();
  root->transform().SetLocalPosition({2, 0, 0});
  // Reading only the marked nodes between the two moves leaves read and unread ones side by side,
  // such as 2 and 3 under node 1.
  readMarked();
  // Y stays 1, so the depths still hold. Only Z changes, for node 1 and what hangs from it.
  made[1]->transform().SetLocalPosition({0, 1, 3});
  for (std::size_t i = 0; i < made.size(); ++i) {
    // IsChildOf has to answer true for the transform itself too, since node 1 is expected to show
    // its own move. Node 4 ends at (2, 4, 3) and node 6, on the other branch, at (2, 2, 0).
    const bool belowMoved = made[i]->transform().IsChildOf(made[1]->transform());
    EXPECT_EQ(made[i]->transform().position(), Vector3(2, depth(i), belowMoved ? 3.0f : 0.0f))
        << "node " << i;
  }
}

}  // namespace
