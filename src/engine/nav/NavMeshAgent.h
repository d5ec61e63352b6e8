#pragma once
#include <DetourNavMesh.h>

#include <cstdint>
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class dtPathCorridor;

namespace engine {

class NavWorld;

// Walks its object over the navigation mesh towards a destination, once a frame after Update:
// speeds up and brakes with `acceleration`, stops `stoppingDistance` short of the destination,
// turns the object towards its heading at `angularSpeed` and crosses jump links at `speed`.
// Calls on a disabled agent or one off the mesh do nothing and answer false or zero.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;           // metres per second
  float angularSpeed = 120.0f;  // degrees per second; 0 leaves the rotation alone
  float acceleration = 8.0f;    // metres per second squared
  float stoppingDistance = 0.0f;
  int areaMask = NavMesh::AllAreas;

  static void Describe(Fields& f) {
    f("speed", &NavMeshAgent::speed);
    f("angularSpeed", &NavMeshAgent::angularSpeed);
    f("acceleration", &NavMeshAgent::acceleration);
    f("stoppingDistance", &NavMeshAgent::stoppingDistance);
    f("areaMask", &NavMeshAgent::areaMask);
  }

  NavMeshAgent();
  ~NavMeshAgent() override;

  // Plans a path to the mesh point nearest to `target` (a partial one when it cannot be
  // reached). False, keeping the current path, when the agent or the target is off the mesh.
  bool SetDestination(Vector3 target);
  // The end of the current path; the agent's position without one.
  Vector3 destination() const;
  bool isStopped() const { return stopped_; }
  // A stopped agent brakes and stays put, keeping its path for when it is started again.
  void SetIsStopped(bool stopped) { stopped_ = stopped; }
  Vector3 velocity() const { return velocity_; }
  // The agent goes on from this velocity, turning and accelerating as its path asks.
  void SetVelocity(Vector3 velocity);
  // Distance along the path still to go; 0 without a path.
  float remainingDistance() const;
  bool hasPath() const { return hasPath_; }
  bool isOnNavMesh() const { return placed_; }
  bool isOnOffMeshLink() const { return onLink_; }
  // Moves the agent to the mesh point nearest to `position`, dropping its path; false when there
  // is none close by, which leaves the agent off the mesh.
  bool Warp(Vector3 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;

  bool Place(Vector3 position);
  void Drop();
  void Step(float dt);
  // The mesh point a destination of `target` ends at: the latest one's while the target, the
  // area mask and the mesh hold (a chase sends a standing target again every frame).
  bool FindPathEnd(NavWorld& world, Vector3 target, dtPolyRef& ref, Vector3& end);
  // Carries on from where other code put the object, at the same speed, to the same destination.
  bool Relocate(Vector3 position);
  void FollowLink(float dt);
  void FollowPath(float dt);
  // The velocity the path asks for and how far the agent may go this frame; true when the agent
  // has reached a link and started across it instead.
  bool Steer(Vector3 position, float dt, Vector3& desired, float& maxStep);
  bool StartLink(unsigned int linkRef);
  // Notes that steering found nothing to do on the current corridor; false, as Steer returns.
  bool RememberIdle();
  void Turn(float dt);
  void Commit(Vector3 position);
  bool MovedFromOutside() const;

  std::unique_ptr<dtPathCorridor> corridor_;
  Vector3 velocity_;
  Vector3 lastPosition_;  // where the agent last put its object
  Vector3 linkEnd_;
  bool live_ = false;  // enabled on an active object
  bool placed_ = false;
  bool hasPath_ = false;
  bool stopped_ = false;
  bool onLink_ = false;
  // Steering found nothing to do with these settings; any change of the corridor clears it.
  struct Idle {
    bool valid = false;
    float stoppingDistance = 0.0f;
    int areaMask = 0;
  };
  Idle idle_;
  struct PathEnd {
    bool valid = false;
    Vector3 target;
    int areaMask = 0;
    std::uint64_t meshChanges = 0;
    dtPolyRef ref = 0;
    Vector3 point;
  };
  PathEnd pathEnd_;
};

}  // namespace engine
