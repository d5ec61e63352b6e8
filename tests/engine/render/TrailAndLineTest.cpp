/*
 * Checks how a trail lays and drops its own points as its object moves over several frames, and
 * how a line keeps the points it is given, including indexes and counts out of range.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Vector3;

namespace {

class TrailRendererTest : public EngineTest {};

TEST_F(TrailRendererTest, LaysPointsWhereTheObjectMovedAndDropsOldOnes) {
  engine::Runtime::SetFrameTime(0.25f);
  auto blade = engine::SceneObject::Create("Trail");
  auto trail = blade->AddComponent<engine::TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  // The first step lays a point at the origin, where the object stands, without any movement.
  Step(1);
  blade->transform().SetPosition({0.2f, 0, 0});  // too close to lay a point
  Step(1);
  blade->transform().SetPosition({1, 0, 0});
  Step(1);
  // The origin was laid two frames ago and is 0.5 s old, exactly the trail's time, and is still
  // kept. The move to x 0.2 stayed below the minimum distance and left nothing.
  ASSERT_EQ(trail->positionCount(), 2);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(trail->GetPosition(1), Vector3(1, 0, 0));
  EXPECT_EQ(trail->GetPosition(2), Vector3::zero());
  // Without emitting, the move to x 2 lays no point, but the old ones go on ageing: the origin,
  // now 0.75 s old, drops out.
  trail->emitting = false;
  blade->transform().SetPosition({2, 0, 0});
  Step(1);
  EXPECT_EQ(trail->GetPositions(), std::vector<Vector3>{Vector3(1, 0, 0)});
  Step(2);
  EXPECT_EQ(trail->positionCount(), 0);
}

class LineRendererTest : public EngineTest {};

TEST_F(LineRendererTest, PointsCanBeCountedSetAndReadBack) {
  auto line = engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 0, 0}});
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 0, 1});
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
  EXPECT_EQ(line->GetPosition(2), Vector3(1, 0, 1));
  // Shrinking cuts from the end and keeps the first point.
  line->SetPositionCount(1);
  EXPECT_EQ(line->positions, std::vector<Vector3>{Vector3::zero()});
  // A negative count is taken as 0.
  line->SetPositionCount(-1);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, SettingAPointOutsideTheLineIsAnErrorThatChangesNothing) {
  auto line = engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  // A bad index is logged and not thrown, so the test goes on to see that both points are
  // unchanged.
  line->SetPosition(2, {1, 1, 1});
  line->SetPosition(-1, {1, 1, 1});
  EXPECT_EQ(line->positions, std::vector<Vector3>(2, Vector3::zero()));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "line Line: no point 2 among 2"));
  EXPECT_EQ(line->GetPosition(5), Vector3::zero());
}

}  // namespace
