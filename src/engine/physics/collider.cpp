/*
 * Connects collider components to the physics simulation through a Fixture that each collider
 * owns. Component events and setters only notify the fixture, while questions about the placed
 * shape first call Simulation's Sync, so that they see pending changes. The concrete colliders
 * supply MakeShape, which applies the object's scale to their figures.
 */
#include "engine/physics/collider.h"

#include "engine/object/describe.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

ZV_DESCRIBE(Collider, "") {
  describe.Order(-1200);
  ZV_FIELDS(material, _isTrigger);
}
ZV_DESCRIBE(BoxCollider, "") {
  ZV_FIELDS_IN(kOffsets, _center);
  ZV_FIELDS_IN(kLengths, _size);
}
ZV_DESCRIBE(SphereCollider, "") {
  ZV_FIELDS_IN(kOffsets, _center);
  ZV_FIELDS_IN(kLengths, _radius);
}
ZV_DESCRIBE(CapsuleCollider, "") {
  ZV_FIELDS_IN(kOffsets, _center);
  ZV_FIELDS_IN(kLengths, _radius, _height);
  ZV_FIELDS(_direction);
}

Collider::Collider() : _fixture(std::make_unique<Fixture>(*this)) {}
// Defined here because the header only declares Fixture, and unique_ptr needs the complete type to
// delete it.
Collider::~Collider() = default;

void Collider::Enabled() { _fixture->Enter(); }
void Collider::Disabled() { _fixture->Leave(); }
void Collider::Moved() { _fixture->MarkStale(); }
void Collider::Reparented() { _fixture->Regroup(); }
void Collider::LayerChanged() { _fixture->MarkStale(); }
void Collider::Reshape() { _fixture->Reshape(); }

void Collider::Resize(float& figure, float value) {
  if (!IsFinite(value)) RaiseFault("a collider's size is not finite");
  // Storing an equal value leaves the present shape alone.
  if (std::exchange(figure, value) != value) Reshape();
}

void Collider::Resize(Vec3& figure, const Vec3& value) {
  for (int axis = 0; axis < 3; ++axis) Resize(figure[axis], value[axis]);
}

void Collider::SetTrigger(bool isTrigger) {
  // Triggers need a shape with volume, so the old shape may not serve after the switch.
  if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

Ref<RigidBody> Collider::AttachedBody() const { return Body::FindAbove(Owner()); }

Bounds Collider::WorldBounds() const {
  Simulation::Get().Sync();
  return _fixture->IsPlaced() ? _fixture->WorldBounds() : Bounds{Owner()->Position(), kZero};
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
  Simulation::Get().Sync();
  return _fixture->IsPlaced() ? _fixture->ClosestPoint(point) : point;
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
  Simulation::Get().Sync();
  if (!_fixture->IsPlaced()) return;
  const size_t first = corners.size();
  _fixture->shape->AppendTriangles(corners);
  // Only the corners added here are converted to world space; those that the caller already had
  // stay as they are.
  for (Vec3& corner : std::span(corners).subspan(first)) corner = _fixture->pose.ToWorld(corner);
}

void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore) {
  if (a && b) Fixture::Of(*a).SetIgnored(Fixture::Of(*b), ignore);
}

bool IsCollisionIgnored(const Ref<Collider>& a, const Ref<Collider>& b) {
  return a && b && Fixture::Of(*a).Ignores(Fixture::Of(*b));
}

std::shared_ptr<const Shape> BoxCollider::MakeShape(const Vec3& scale, bool /*needsVolume*/) const {
  // Only a box with all three sizes zero has no shape; one that is flat along a single axis still
  // gets one.
  if (_size == kZero) return nullptr;
  return MakeBoxShape(_center * scale, _size * scale / 2.0f);
}

std::shared_ptr<const Shape> SphereCollider::MakeShape(const Vec3& scale, bool /*needsVolume*/) const {
  const Vec3 size = glm::abs(scale);
  // A ball is a capsule whose straight part has no length. A radius of 0.5 under the scale (1, -3,
  // 2) becomes 1.5.
  return MakeCapsuleShape(_center * scale, _radius * std::max({size.x, size.y, size.z}), 0, 0);
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
  if (std::exchange(_direction, direction) != direction) Reshape();
}

std::shared_ptr<const Shape> CapsuleCollider::MakeShape(const Vec3& scale, bool /*needsVolume*/) const {
  const Vec3 size = glm::abs(scale);
  const int axis = static_cast<int>(_direction);
  // The direction's value is used as an axis index, so the order of CapsuleAxis matters. The
  // thicker of the two crosswise scales sets the radius.
  const float radius = std::abs(_radius) * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
  // The last argument is half the straight part. A radius of 0.5 and a height of 2 along Y give
  // 0.5 unscaled; under the scale (2, 1, 1) the radius is 1 and nothing straight remains.
  return MakeCapsuleShape(_center * scale, radius, axis, _height * size[axis] / 2 - radius);
}

}  // namespace engine
