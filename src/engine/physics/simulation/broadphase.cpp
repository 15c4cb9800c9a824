/*
 * Sorts fixtures into two bounding-box trees and tells which boxes meet. Fixtures that detect
 * collisions go into a tree that also keeps close pairs, whose algorithms hold contact points
 * between steps; the others go into a tree that gives no pairs. `Add` picks the tree, and later
 * calls go by the leaf that it stored, so a fixture whose answer to `DetectsCollisions` changes
 * must be removed and added again. Queries gather from both trees and compare boxes only, so
 * callers must still test the shapes.
 */
#include "engine/physics/simulation/broadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/simulation/fixture.h"

namespace engine {
namespace {

/// Two of these make the distance at which the library starts to keep contact points.
constexpr float kBoundsMargin = 0.01f;
// These are filter bits: a pair forms only if each side's group is in the other's mask. Scenery's
// mask holds bodies alone, so two pieces of scenery never pair.
constexpr int kScenery = 1;
constexpr int kPartOfBody = 2;
/// How far a fixture that only queries find may move before its entry is moved: most steps then cost nothing.
constexpr float kQueryOnlySlack = 0.1f;

/// Gathers the fixtures of both trees.
struct Collector final : btBroadphaseRayCallback, btDbvt::ICollide {
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(&Fixture::Of(*proxy));
    return true;
  }
  // Only for leaves of the query-only tree, whose data is the fixture itself; the pairing tree's
  // leaves hold proxies and come through the other overload.
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }
  std::vector<Fixture*> found;
};

// Stretches the box only towards where it is going: a motion of (0.3, -0.2, 0) lowers the
// minimum's y by 0.2 and raises the maximum's x by 0.3, before the margin.
std::pair<btVector3, btVector3> Reach(const Fixture& fixture, const Vec3& motion) {
  const Bounds bounds = fixture.WorldBounds();
  return {ToBullet(bounds.Min() + glm::min(motion, kZero) - kBoundsMargin),
          ToBullet(bounds.Max() + glm::max(motion, kZero) + kBoundsMargin)};
}

}  // namespace

Broadphase::Broadphase() {
  // Contact points are then kept within a fixed distance, not one that grows with the shapes.
  _dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

bool Broadphase::IsQueryOnly(const Fixture& fixture) { return fixture.queryLeaf != nullptr; }

void Broadphase::Add(Fixture& fixture) {
  const auto [min, max] = Reach(fixture, kZero);
  fixture.listing = ++_listings;
  if (!fixture.DetectsCollisions()) {
    fixture.queryLeaf = _queryOnly.insert(btDbvtVolume::FromMM(min, max), &fixture);
    return;
  }
  const int group = fixture.body ? kPartOfBody : kScenery;
  const int meets = fixture.body ? kPartOfBody | kScenery : kPartOfBody;
  fixture.native.setBroadphaseHandle(_tree.createProxy(min, max, 0, &fixture, group, meets, &_dispatcher));
}

void Broadphase::Remove(Fixture& fixture) {
  // Counting in `Add` starts at one, so zero marks a fixture that is in neither tree.
  fixture.listing = 0;
  if (IsQueryOnly(fixture)) {
    _queryOnly.remove(std::exchange(fixture.queryLeaf, nullptr));
    return;
  }
  _tree.destroyProxy(fixture.native.getBroadphaseHandle(), &_dispatcher);
  fixture.native.setBroadphaseHandle(nullptr);
}

void Broadphase::Update(Fixture& fixture, const Vec3& motion) {
  const auto [min, max] = Reach(fixture, motion);
  if (IsQueryOnly(fixture)) {
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    // The leaf stays as it is while it still contains the new box; otherwise it takes the new box
    // grown by the slack.
    _queryOnly.update(fixture.queryLeaf, volume, kQueryOnlySlack);
    return;
  }
  _tree.setAabb(fixture.native.getBroadphaseHandle(), min, max, &_dispatcher);
}

std::span<btBroadphasePair> Broadphase::Pairs() {
  // The span points into the cache's own array, so it holds only until pairs are added or removed.
  btBroadphasePairArray& pairs = _tree.getOverlappingPairCache()->getOverlappingPairArray();
  if (pairs.size() == 0) return {};
  return {&pairs[0], static_cast<size_t>(pairs.size())};
}

bool Broadphase::AreClose(const btBroadphasePair& pair) {
  return TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax, pair.m_pProxy1->m_aabbMin,
                              pair.m_pProxy1->m_aabbMax);
}

void Broadphase::Forget(btBroadphasePair& pair) {
  // The pair itself stays listed, without an algorithm, until the next collision test finds it
  // one.
  if (pair.m_algorithm) _tree.getOverlappingPairCache()->cleanOverlappingPair(pair, &_dispatcher);
}

void Broadphase::Tidy() {
  _tree.calculateOverlappingPairs(&_dispatcher);
  _queryOnly.optimizeIncremental(1);
}

std::vector<Fixture*> Broadphase::Within(const Bounds& region) {
  Collector collector;
  const btVector3 min = ToBullet(region.Min());
  const btVector3 max = ToBullet(region.Max());
  _tree.aabbTest(min, max, collector);
  _queryOnly.collideTV(_queryOnly.m_root, btDbvtVolume::FromMM(min, max), collector);
  return std::move(collector.found);
}

// Searches with the stored box, margin and motion included, so the fixture itself is among the
// results.
std::vector<Fixture*> Broadphase::Near(const Fixture& fixture) {
  if (IsQueryOnly(fixture)) {
    const btDbvtVolume& volume = fixture.queryLeaf->volume;
    return Within(Bounds::FromMinMax(FromBullet(volume.Mins()), FromBullet(volume.Maxs())));
  }
  const btBroadphaseProxy& proxy = *fixture.native.getBroadphaseHandle();
  return Within(Bounds::FromMinMax(FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)));
}

std::vector<Fixture*> Broadphase::Along(const Sweep& sweep) {
  Collector collector;
  for (int axis = 0; axis < 3; ++axis) {
    const float along = sweep.direction[axis];
    // An axis that the sweep does not move along gets a huge inverse instead of a division by
    // zero: straight down gives (1e18, -1, 1e18).
    collector.m_rayDirectionInverse[axis] = std::abs(along) < 1 / BT_LARGE_FLOAT ? BT_LARGE_FLOAT : 1 / along;
    collector.m_signs[axis] = collector.m_rayDirectionInverse[axis] < 0;
  }
  // The distance serves as the ray's limit only because the direction is taken to have length one.
  collector.m_lambda_max = sweep.distance;
  const btVector3 reach = ToBullet(Vec3(sweep.radius));
  const btVector3 from = ToBullet(sweep.origin);
  const btVector3 to = ToBullet(sweep.origin + sweep.direction * sweep.distance);
  // The ray itself is thin: the sweep's radius counts by growing each box by `reach` on all sides.
  _tree.rayTest(from, to, collector, -reach, reach);
  _queryOnly.rayTestInternal(_queryOnly.m_root, from, to, collector.m_rayDirectionInverse, collector.m_signs,
                             collector.m_lambda_max, -reach, reach, _rayStack, collector);
  return std::move(collector.found);
}

}  // namespace engine
