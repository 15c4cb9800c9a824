/*
 * Keeps a collider's counterpart in the simulation up to date: its body, shape, pose and
 * broadphase entry. Changes set flags and queue the fixture in `staleFixtures`, and `Sync` works
 * them off later. Its order matters: body, then layer and trigger flag, then shape, then pose,
 * then listing, as the later stages use what the earlier ones settled. Scenery follows its object
 * directly until it is moved while listed, and then gets a carrier of its own that can push.
 */
#include "engine/physics/simulation/fixture.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/object/scene_object.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

/// Built from local poses, which unlike world poses do not pick up rounding as the body moves.
Pose PoseWithin(const SceneObject& object, const Body& body) {
  Pose pose;
  // Climbs from the object to just below the body. A child at x = 1 under a parent at x = 3 with
  // scale 2 becomes 1 * 2 + 3 = 5, after which the body's own scale is applied.
  for (const SceneObject* at = &object; at && at != &body.Object(); at = at->Parent().Get()) {
    pose.position *= at->LocalScale();
    pose = Pose{at->LocalPosition(), at->LocalRotation()} * pose;
  }
  pose.position *= body.Scale();
  return pose;
}

}  // namespace

Pose PoseOf(const SceneObject& object) { return {object.Position(), Normalized(object.Rotation())}; }

Fixture::Fixture(Collider& collider) : collider(collider) { native.setUserPointer(this); }

Fixture::~Fixture() {
  // At shutdown the simulation may be gone before the collider, and leaving would reach into it.
  if (_object && Simulation::Exists()) Leave();
  // Ignoring is mutual, so the others hold pointers to this fixture that must not outlive it.
  for (const Fixture* other : _ignored) Of(other->collider)._ignored.erase(this);
}

void Fixture::Enter() {
  _object = collider.Owner().Get();
  // Lets `SyncScenery` tell being put in place from being moved.
  _enteredAtStep = Simulation::Get().StepNumber();
  Regroup();
}

void Fixture::Leave() {
  // Goes first, since waking the neighbours needs the body, the layer and the broadphase entry as
  // they were.
  Unlist();
  LeaveCarrier();
  // The flag and the place in the queue go together, so an unflagged fixture needs no search.
  if (std::exchange(_isStale, false)) std::erase(Simulation::Get().staleFixtures, this);
  _object = nullptr;
}

void Fixture::MarkStale() {
  // Queues it once, however many changes come. While the collider is not live the other flags just
  // stay set, and `Enter` queues it.
  if (_object && !std::exchange(_isStale, true)) Simulation::Get().staleFixtures.push_back(this);
}

void Fixture::Reshape() {
  _shapeIsStale = true;
  MarkStale();
}

void Fixture::Regroup() {
  _groupIsStale = true;
  MarkStale();
}

void Fixture::LoseBody() {
  // Lets go at once, as the body is going; the next `Sync` looks for another one further up.
  JoinBody(nullptr);
  Regroup();
}

void Fixture::JoinBody(Body* newBody) {
  if (newBody == body) return;
  Unlist();
  LeaveCarrier();
  // Changing body counts as entering anew, so the jump in pose does not push anything.
  _enteredAtStep = Simulation::Get().StepNumber();
  carrier = body = newBody;
  if (body) body->fixtures.push_back(this);
}

void Fixture::LeaveCarrier() {
  if (body) {
    std::erase(body->fixtures, this);
    body->SettingsChanged();
    body->Wake();
  }
  if (_ownCarrier) _ownCarrier->Halt();
  _ownCarrier.reset();
  carrier = body = nullptr;
}

void Fixture::Unlist() {
  if (!IsListed()) return;
  // Must come before the removal: `Disturb` wakes no neighbours for a fixture that is not listed.
  Disturb();
  Simulation::Get().broadphase.Remove(*this);
}

void Fixture::Sync() {
  // Cleared first, so that a change noted while this runs queues it again.
  _isStale = false;
  const bool regrouped = std::exchange(_groupIsStale, false);
  if (regrouped) JoinBody(Body::Of(Body::FindAbove(_object)));
  // Its body has switched collision detection on or off: it moves to the other tree, with new pairs at once.
  if (IsListed() && Broadphase::IsQueryOnly(*this) == DetectsCollisions()) Unlist();

  if (layer != _object->Layer() || isTrigger != collider.IsTrigger()) {
    // While the old layer and flag still hold, so that those it touched under them are woken.
    Disturb();
    // Either may decide whether it weighs in its body.
    if (body) body->SettingsChanged();
    layer = _object->Layer();
    isTrigger = collider.IsTrigger();
  }
  const bool reshaped = SyncShape();
  // Without a shape it meets nothing, but it stays live and is listed again once a later `Sync`
  // gets one.
  if (!shape) return Unlist();
  // A new body means a new space for `local`, so it is treated like a new shape there.
  body ? SyncInBody(reshaped || regrouped) : SyncScenery(reshaped);

  // A body that detects no collisions stays listed, where queries still find it but it meets nothing.
  if (IsListed()) return;
  Simulation::Get().broadphase.Add(*this);
  changedAtStep = disturbedAtStep = Simulation::Get().StepNumber();
}

bool Fixture::SyncShape() {
  constexpr float kScaleTolerance = 1e-4f;
  const Vec3 scale = _object->WorldScale();
  const bool needsVolume = isTrigger || IsDynamic();
  // Relative to the size: at scale (2, 2, 2) a drift of up to about 0.00035 is ignored. The strict
  // comparison keeps a scale of zero from rebuilding each time.
  const bool isRescaled = Distance(scale, _scale) > kScaleTolerance * Length(scale);
  // A surface made for scenery has to be rebuilt as a solid when it becomes a trigger or its body
  // turns dynamic.
  const bool lacksVolume = needsVolume && !_hasVolume;
  if (!_shapeIsStale && !isRescaled && !lacksVolume) return false;

  Disturb();
  shape = nullptr;
  Guarded(&collider, "its shape", [&] { shape = collider.MakeShape(scale, needsVolume); });
  _shapeIsStale = false;
  _scale = scale;
  // No shape counts as having volume, or a collider that yields none would be asked again at each
  // `Sync`.
  _hasVolume = !shape || shape->volume > 0;
  reshapedAtStep = Simulation::Get().StepNumber();
  if (body) body->SettingsChanged();
  if (!shape) return true;
  native.setCollisionShape(&shape->Native());
  // The flag has Bullet call the global contact-added callback for points on this object, here for
  // surfaces without volume.
  native.setCollisionFlags(_hasVolume ? 0 : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  return true;
}

void Fixture::SyncInBody(bool reshaped) {
  constexpr float kPositionTolerance = 1e-4f;
  const Pose within = PoseWithin(*_object, *body) * Pose{shape->center};
  const bool isShifted =
      !NearlyEqual(within.position, local.position, kPositionTolerance) || !IsSame(within.rotation, local.rotation);
  if (!reshaped && !isShifted) return;
  Disturb();
  local = within;
  body->SettingsChanged();
  Follow(body->GetPose());
  UpdateBounds();
}

void Fixture::SyncScenery(bool reshaped) {
  // The object's pose, moved on to the shape's middle.
  const Pose target = PoseOf(*_object) * Pose{shape->center};
  if (!reshaped && IsListed() && IsSame(target, pose)) return;

  const Simulation& simulation = Simulation::Get();
  // Scenery pushes if it was already listed, is solid, has a layer that meets something and did
  // not enter in this very step.
  const bool pushes =
      IsListed() && !isTrigger && simulation.layers[layer] != LayerMask{} && _enteredAtStep != simulation.StepNumber();
  // The carrier's pose is that of the shape's middle itself, so nothing is left between the two.
  local = {};
  if (pushes && !_ownCarrier) {
    _ownCarrier = std::make_unique<Carrier>();
    // Starts where the fixture was, so that `MoveTo` has a way to go.
    _ownCarrier->Teleport(pose);
    _ownCarrier->fixtures = {this};
    carrier = _ownCarrier.get();
  }
  // A new shape can shift the middle while the object stands still, so that is a teleport and not
  // a motion.
  if (carrier) return pushes && !reshaped ? carrier->MoveTo(target) : carrier->Teleport(target);
  Follow(target);
  UpdateBounds();
}

bool Fixture::DetectsCollisions() const { return !body || body->component.DetectsCollisions(); }

bool Fixture::MayMeet(const Fixture& other) const {
  if (!DetectsCollisions() || !other.DetectsCollisions()) return false;
  // Equal bodies also covers two pieces of scenery, which both have none.
  if (body == other.body || !Simulation::Get().layers[layer].Contains(other.layer) || Ignores(other)) return false;
  if (!body || !other.body || isTrigger || other.isTrigger) return true;
  // `Link::BeginStep` fills `jointed` with partners whose joint rules out collision; triggers were
  // let through above.
  return std::ranges::find(body->jointed, other.body) == body->jointed.end();
}

void Fixture::SetIgnored(Fixture& other, bool ignore) {
  if (&other == this || Ignores(other) == ignore) return;
  if (ignore) {
    _ignored.insert(&other);
    other._ignored.insert(this);
  } else {
    _ignored.erase(&other);
    other._ignored.erase(this);
  }
  // Sleeping bodies would not notice that a pair has come or gone, so both are woken.
  for (Fixture* each : {this, &other}) {
    each->changedAtStep = Simulation::Get().StepNumber();
    if (each->body) each->body->Wake();
  }
}

// Leaves the broadphase as it is; callers follow up with `UpdateBounds`.
void Fixture::Follow(const Pose& carrierPose) {
  pose = carrierPose * local;
  native.setWorldTransform(ToBullet(pose));
  changedAtStep = Simulation::Get().StepNumber();
}

void Fixture::UpdateBounds(const Vec3& motion) {
  if (IsListed()) Simulation::Get().broadphase.Update(*this, motion);
}

void Fixture::Disturb() {
  Simulation& simulation = Simulation::Get();
  changedAtStep = disturbedAtStep = simulation.StepNumber();
  // A trigger, or a layer that meets nothing, supports nobody who would have to wake.
  if (!IsListed() || isTrigger || simulation.layers[layer] == LayerMask{}) return;
  if (body) body->Wake();
  if (!DetectsCollisions()) return;
  for (Fixture* other : simulation.broadphase.Near(*this)) {
    if (other->body && other->body->IsAsleep() && !other->isTrigger && MayMeet(*other)) other->body->Wake();
  }
}

Bounds Fixture::WorldBounds() const {
  btVector3 min, max;
  shape->Native().getAabb(native.getWorldTransform(), min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

Vec3 Fixture::ClosestPoint(const Vec3& point) const {
  const Vec3 within = pose.ToLocal(point);
  const Vec3 closest = shape->ClosestPoint(within);
  // Answers with the caller's own point if it is inside, so the trip through local space adds no
  // rounding.
  return closest == within ? point : pose.ToWorld(closest);
}

std::optional<SurfaceHit> Fixture::Cast(const Sweep& sweep) const {
  std::optional<SurfaceHit> hit =
      shape->Cast({pose.ToLocal(sweep.origin), Inverse(pose.rotation) * sweep.direction, sweep.distance, sweep.radius});
  if (hit) {
    hit->point = pose.ToWorld(hit->point);
    hit->normal = pose.rotation * hit->normal;
  }
  return hit;
}

}  // namespace engine
