#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"
#include "engine/physics/physics_material.h"

namespace engine {

class Fixture;
class RigidBody;
class Shape;

/// A solid or a trigger volume on its object's layer. It is part of the nearest body at or above it, or else scenery.
///
/// Sizes are in the object's space, and follow its scale. Every change is seen by the next query.
class Collider : public Component {
  ZV_TYPE(Collider, Component);

 public:
  ~Collider() override;

  Ref<PhysicsMaterial> material;

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  /// Empty for scenery.
  Ref<RigidBody> AttachedBody() const;

  /// Empty, at the object's position, while the collider is switched off.
  Bounds WorldBounds() const;
  /// `point` itself when it is inside, or while the collider is switched off.
  Vec3 ClosestPoint(const Vec3& point) const;
  /// Adds the surface in world space, three corners a triangle, clockwise from outside. Round shapes are faceted.
  void AppendTriangles(std::vector<Vec3>& corners) const;

  void FieldsChanged() override { Reshape(); }

 protected:
  Collider();

  /// Has the shape made anew before it is next needed.
  void Reshape();
  /// Stores a figure that the shape depends on.
  void Resize(float& figure, float value);
  void Resize(Vec3& figure, const Vec3& value);

  void Enabled() override;
  void Disabled() override;
  void Moved() override;
  void Reparented() override;
  void LayerChanged() override;

 private:
  friend class Fixture;

  /// Null when there is nothing to collide with. Triggers and parts of moving bodies need a volume.
  virtual std::shared_ptr<const Shape> MakeShape(const Vec3& scale, bool needsVolume) const = 0;

  bool _isTrigger = false;
  std::unique_ptr<Fixture> _fixture;
};

/// Makes two colliders pass through each other, or meet again. It outlasts switching them off and on.
void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore = true);
bool IsCollisionIgnored(const Ref<Collider>& a, const Ref<Collider>& b);

/// A box along the object's axes. With no size at all, nothing meets it.
class BoxCollider final : public Collider {
  ZV_TYPE(BoxCollider, Collider);

 public:
  const Vec3& Center() const { return _center; }
  void SetCenter(const Vec3& center) { Resize(_center, center); }
  const Vec3& Size() const { return _size; }
  void SetSize(const Vec3& size) { Resize(_size, size); }

 private:
  std::shared_ptr<const Shape> MakeShape(const Vec3& scale, bool needsVolume) const override;

  Vec3 _center;
  Vec3 _size{1};
};

/// A ball, which takes the largest of the object's three scales.
class SphereCollider final : public Collider {
  ZV_TYPE(SphereCollider, Collider);

 public:
  const Vec3& Center() const { return _center; }
  void SetCenter(const Vec3& center) { Resize(_center, center); }
  float Radius() const { return _radius; }
  void SetRadius(float radius) { Resize(_radius, radius); }

 private:
  std::shared_ptr<const Shape> MakeShape(const Vec3& scale, bool needsVolume) const override;

  Vec3 _center;
  float _radius = 0.5f;
};

ZV_ENUM(CapsuleAxis, X, Y, Z);

/// A cylinder with round ends.
class CapsuleCollider final : public Collider {
  ZV_TYPE(CapsuleCollider, Collider);

 public:
  const Vec3& Center() const { return _center; }
  void SetCenter(const Vec3& center) { Resize(_center, center); }
  float Radius() const { return _radius; }
  void SetRadius(float radius) { Resize(_radius, radius); }
  /// From tip to tip. Below twice the radius, and so below nothing too, the capsule is a ball.
  float Height() const { return _height; }
  void SetHeight(float height) { Resize(_height, height); }
  CapsuleAxis Direction() const { return _direction; }
  void SetDirection(CapsuleAxis direction);

 private:
  std::shared_ptr<const Shape> MakeShape(const Vec3& scale, bool needsVolume) const override;

  Vec3 _center;
  float _radius = 0.5f;
  float _height = 2;
  CapsuleAxis _direction = CapsuleAxis::Y;
};

}  // namespace engine
