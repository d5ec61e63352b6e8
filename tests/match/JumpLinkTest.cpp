#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "match/GameManager.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::Vector3;

struct JumpCase {
  std::string map;
  float fps;
};

std::string Name(const ::testing::TestParamInfo<JumpCase>& info) {
  return info.param.map + "At" + std::to_string(static_cast<int>(info.param.fps)) + "Fps";
}

// A map's own jump links, walked over by a bare agent at the bot's speed, in both directions.
class JumpLink : public GameTest, public ::testing::WithParamInterface<JumpCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
    engine::SceneManager::LoadScene(GetParam().map);
    Step();
    engine::Runtime::SetFrameTime(1.0f / GetParam().fps);
  }

  // Mesh point nearest to `p`; `p` itself when there is none close by.
  static Vector3 OnMesh(Vector3 p) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(p, hit, 1.0f, engine::NavMesh::AllAreas) ? hit.position
                                                                                    : p;
  }

  // Seconds the agent needs from `runUp` before `from` to beside `to`; negative when it never
  // gets there or never takes the link.
  float Cross(Vector3 from, Vector3 to, float runUp) {
    Vector3 along = to - from;
    along.y = 0.0f;
    along = along.normalized();
    const auto body = engine::SceneObject::Create("Walker");
    body->transform().SetPosition(OnMesh(from - along * runUp));
    const Ref<engine::NavMeshAgent> agent = body->AddComponent<engine::NavMeshAgent>();
    Step();
    const Vector3 goal = OnMesh(to + along * 1.5f);
    agent->SetDestination(goal);
    bool linked = false;
    const int frames = static_cast<int>(GetParam().fps * 10.0f);
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      linked = linked || agent->isOnOffMeshLink();
      Vector3 left = goal - body->transform().position();
      left.y = 0.0f;
      if (linked && left.magnitude() < 0.3f) {
        engine::DestroyImmediate(body);
        return static_cast<float>(frame) / GetParam().fps;
      }
    }
    engine::DestroyImmediate(body);
    return -1.0f;
  }
};

TEST_P(JumpLink, EveryLinkIsCrossedWithinSecondsWhateverTheFrameRate) {
  const auto links = engine::FindObjectsOfType<engine::OffMeshLink>();
  ASSERT_FALSE(links.empty());
  for (const Ref<engine::OffMeshLink>& link : links) {
    const Vector3 start = link->startTransform->position();
    const Vector3 end = link->endTransform->position();
    const std::string name = link->gameObject().name;
    // Run-ups that bring the agent to the link at different points of its last frame's step.
    for (const float runUp : {1.5f, 1.507f, 1.514f, 1.521f, 1.528f, 1.535f, 1.542f, 1.549f}) {
      EXPECT_GT(Cross(start, end, runUp), 0.0f) << name << " from its start, run-up " << runUp;
      if (link->biDirectional) {
        EXPECT_GT(Cross(end, start, runUp), 0.0f) << name << " from its end, run-up " << runUp;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, JumpLink,
                         ::testing::Values(JumpCase{"Desert", 30.0f}, JumpCase{"Desert", 60.0f},
                                           JumpCase{"Desert", 144.0f}, JumpCase{"Cargoship", 60.0f},
                                           JumpCase{"SnowBase", 60.0f}),
                         Name);

}  // namespace
