#include "engine/nav/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/DetourVector.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COMPONENT(NavMeshAgent)

namespace {

// Room for a path from corner to corner of a large map.
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 4;
constexpr int kMaxRemainingCorners = 1024;
// Closer than this to a link's start, the agent takes the link.
constexpr float kLinkReach = 0.05f;
// A step that ends this close to a link's start leaves the agent on the link's portal, where the
// path no longer turns at the link: it would stand there for good. Such a step takes the link.
constexpr float kLinkPortalSnap = 0.01f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Length of the polyline through `count` corners.
float CornerPathLength(const float* corners, int count) {
  float total = 0.0f;
  for (int i = 1; i < count; ++i) {
    total += Vector3::Distance(DetourVector::ToVector3(corners + (i - 1) * 3),
                               DetourVector::ToVector3(corners + i * 3));
  }
  return total;
}

}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(kMaxPathPolygons);
}

NavMeshAgent::~NavMeshAgent() {
  if (live_) NavWorld::Get().RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
  live_ = true;
  NavWorld::Get().AddAgent(this);
  Place(transform().position());
}

void NavMeshAgent::OnDisable() {
  live_ = false;
  NavWorld::Get().RemoveAgent(this);
  Drop();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!placed_) return false;
  NavWorld& world = NavWorld::Get();
  dtPolyRef endRef = 0;
  Vector3 end;
  if (!FindPathEnd(world, target, endRef, end)) return false;
  const dtQueryFilter filter = NavWorld::Filter(areaMask);
  DetourVector to(end);
  dtPolyRef polys[kMaxPathPolygons];
  int count = 0;
  world.query().findPath(corridor_->getFirstPoly(), endRef, corridor_->getPos(), to.v, &filter,
                         polys, &count, kMaxPathPolygons);
  if (count == 0) return false;
  // Out of reach: the path ends at the reachable point nearest to the target.
  if (polys[count - 1] != endRef) {
    world.query().closestPointOnPoly(polys[count - 1], to.v, to.v, nullptr);
  }
  corridor_->setCorridor(to.v, polys, count);
  idle_.valid = false;
  hasPath_ = true;
  return true;
}

bool NavMeshAgent::FindPathEnd(NavWorld& world, Vector3 target, dtPolyRef& ref, Vector3& end) {
  const PathEnd& kept = pathEnd_;
  if (kept.valid && std::memcmp(&kept.target, &target, sizeof target) == 0 &&
      kept.areaMask == areaMask && kept.meshChanges == NavWorld::meshChanges() && world.hasMesh()) {
    ref = kept.ref;
    end = kept.point;
    return true;
  }
  if (!world.FindNearest(target, NavWorld::kNearMeshExtents, areaMask, ref, end)) return false;
  pathEnd_ = {true, target, areaMask, NavWorld::meshChanges(), ref, end};
  return true;
}

Vector3 NavMeshAgent::destination() const {
  return hasPath_ ? DetourVector::ToVector3(corridor_->getTarget()) : transform().position();
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
  if (placed_) velocity_ = velocity;
}

float NavMeshAgent::remainingDistance() const {
  if (!placed_ || !hasPath_) return 0.0f;
  // Only the corners the query reports are read: the large buffer is left unfilled.
  float corners[kMaxRemainingCorners * 3];
  int count = 0;
  NavWorld::Get().query().findStraightPath(corridor_->getPos(), corridor_->getTarget(),
                                           corridor_->getPath(), corridor_->getPathCount(), corners,
                                           nullptr, nullptr, &count, kMaxRemainingCorners);
  // During a link the corridor already starts at the link's end.
  const float onLink = onLink_ ? Vector3::Distance(transform().position(), linkEnd_) : 0.0f;
  return onLink + CornerPathLength(corners, count);
}

bool NavMeshAgent::Warp(Vector3 position) { return live_ && Place(position); }

bool NavMeshAgent::Place(Vector3 position) {
  Drop();
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!NavWorld::Get().FindNearest(position, NavWorld::kNearMeshExtents, areaMask, ref, nearest)) {
    return false;
  }
  corridor_->reset(ref, DetourVector(nearest).v);
  idle_.valid = false;
  placed_ = true;
  Commit(nearest);
  return true;
}

void NavMeshAgent::Drop() {
  placed_ = false;
  hasPath_ = false;
  onLink_ = false;
  velocity_ = Vector3::zero();
}

void NavMeshAgent::Step(float dt) {
  if (!placed_) return;
  if (MovedFromOutside() && !Relocate(transform().position())) return;
  if (onLink_) {
    FollowLink(dt);
  } else {
    FollowPath(dt);
  }
  Turn(dt);
}

bool NavMeshAgent::Relocate(Vector3 position) {
  const bool hadPath = hasPath_;
  const Vector3 target = destination();
  const Vector3 velocity = velocity_;
  if (!Place(position)) return false;
  velocity_ = velocity;
  if (hadPath) SetDestination(target);
  return true;
}

void NavMeshAgent::FollowLink(float dt) {
  const Vector3 position = transform().position();
  const Vector3 next = Vector3::MoveTowards(position, linkEnd_, std::max(speed, 0.0f) * dt);
  if ((next - linkEnd_).sqrMagnitude() < 1e-8f) {
    onLink_ = false;
    Commit(linkEnd_);
    return;
  }
  velocity_ = (linkEnd_ - position).normalized() * std::max(speed, 0.0f);
  Commit(next);
}

void NavMeshAgent::FollowPath(float dt) {
  const Vector3 position = DetourVector::ToVector3(corridor_->getPos());
  Vector3 desired;
  float maxStep = Mathf::Infinity;
  if (hasPath_ && !stopped_ && Steer(position, dt, desired, maxStep)) {
    FollowLink(dt);
    return;
  }
  // The heading follows the path at once; the speed changes no faster than the acceleration.
  const Vector3 flatVelocity = Flat(velocity_);
  const float current = flatVelocity.magnitude();
  const float wanted = desired.magnitude();
  const float next = Mathf::MoveTowards(current, wanted, std::max(acceleration, 0.0f) * dt);
  const Vector3 heading = wanted > 0    ? desired / wanted
                          : current > 0 ? flatVelocity / current
                                        : Vector3::zero();
  velocity_ = heading * next;
  if (next <= 0) {
    velocity_ = Vector3::zero();
    return;
  }
  const Vector3 target = position + heading * std::min(next * dt, maxStep);
  const dtQueryFilter filter = NavWorld::Filter(areaMask);
  corridor_->movePosition(DetourVector(target).v, &NavWorld::Get().query(), &filter);
  idle_.valid = false;
  Commit(DetourVector::ToVector3(corridor_->getPos()));
}

bool NavMeshAgent::Steer(Vector3 position, float dt, Vector3& desired, float& maxStep) {
  // An agent that has arrived asks again every frame; on the same corridor the answer is the same.
  if (idle_.valid && idle_.stoppingDistance == stoppingDistance && idle_.areaMask == areaMask) {
    return false;
  }
  const dtQueryFilter filter = NavWorld::Filter(areaMask);
  float corners[kMaxCorners * 3] = {};
  unsigned char flags[kMaxCorners] = {};
  dtPolyRef refs[kMaxCorners] = {};
  const int count =
      corridor_->findCorners(corners, flags, refs, kMaxCorners, &NavWorld::Get().query(), &filter);
  if (count == 0) return RememberIdle();
  const Vector3 corner = DetourVector::ToVector3(corners);
  const Vector3 toCorner = Flat(corner - position);
  const float cornerDistance = toCorner.magnitude();
  // A link start within this frame's step is taken now: stepping onto it exactly can leave the
  // path pointing past it, and the agent would rock about it for good.
  const float reach = std::max(kLinkReach, std::max(speed, 0.0f) * dt + kLinkPortalSnap);
  if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && cornerDistance <= reach) {
    return StartLink(refs[0]);
  }
  // The end in sight: brake in time to stop the stopping distance short of it.
  const bool endInSight = flags[count - 1] & DT_STRAIGHTPATH_END;
  const float toStop = endInSight ? Vector3::Distance(position, corner) +
                                        CornerPathLength(corners, count) - stoppingDistance
                                  : Mathf::Infinity;
  if (toStop <= 0 || cornerDistance <= 1e-4f) {
    // Near a link's start the answer also depends on the speed and the frame's length.
    return (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? false : RememberIdle();
  }
  const float cap =
      std::min(std::max(speed, 0.0f), std::sqrt(2.0f * std::max(acceleration, 0.0f) * toStop));
  desired = toCorner / cornerDistance * cap;
  maxStep = std::min(cornerDistance, toStop);
  return false;
}

bool NavMeshAgent::StartLink(unsigned int linkRef) {
  dtPolyRef ends[2];
  float start[3], end[3];
  if (!corridor_->moveOverOffmeshConnection(linkRef, ends, start, end, &NavWorld::Get().query())) {
    return false;
  }
  idle_.valid = false;
  onLink_ = true;
  linkEnd_ = DetourVector::ToVector3(end);
  return true;
}

bool NavMeshAgent::RememberIdle() {
  idle_ = {true, stoppingDistance, areaMask};
  return false;
}

void NavMeshAgent::Turn(float dt) {
  const Vector3 heading = Flat(velocity_);
  if (angularSpeed <= 0 || heading.sqrMagnitude() < 1e-6f) return;
  transform().SetRotation(Quaternion::RotateTowards(
      transform().rotation(), Quaternion::LookRotation(heading), angularSpeed * dt));
}

void NavMeshAgent::Commit(Vector3 position) {
  transform().SetPosition(position);
  lastPosition_ = transform().position();
}

// The mesh decides the height, so a body settling on the ground is not a move.
bool NavMeshAgent::MovedFromOutside() const {
  return Flat(transform().position() - lastPosition_).sqrMagnitude() > 1e-6f;
}

}  // namespace engine
