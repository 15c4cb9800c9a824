/*
 * Approximates a cylinder with box colliders. CylinderBoxes only computes angles, sizes and
 * centres; GenerateBoxColliders then replaces the collision parent and builds one child for each
 * box. Full styles cross n boxes on the axis, while hollow styles stand n walls around it.
 */
#include "game/mechanics/physics/cylinder.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"

namespace game {

ZV_DESCRIBE(zvCylinderBox, "") { ZV_FIELDS(ang, width, depth, height, center); }

ZV_DESCRIBE(zvCylinder, "zvPhysics") {
  ZV_FIELDS(n, height, radius, style, thickness, collisionParent, useHalfStep, material);
  ZV_OPERATIONS(ResetCollisionParent, GenerateBoxColliders);
}

List<zvCylinderBox> zvShape::CylinderBoxes(int n, float radius, float height, zvCylinderCollisionStyle style,
                                           bool useHalfStep, float thickness) {
  List<zvCylinderBox> boxes;
  // No boxes come back for a count of zero or less, which leaves the collision parent empty.
  if (n <= 0) return boxes;
  const float count = static_cast<float>(n);
  const auto tanOf = [](float degrees) { return std::tan(Radians(degrees)); };
  const auto sinOf = [](float degrees) { return std::sin(Radians(degrees)); };
  const auto cosOf = [](float degrees) { return std::cos(Radians(degrees)); };
  for (int i = 0; i < n; ++i) {
    zvCylinderBox box{.height = height};
    const float index = static_cast<float>(i);
    switch (style) {
      case zvCylinderCollisionStyle::EXTERIOR_FULL:
        // Each full box makes two opposite sides, so half a turn is enough: 4 boxes at 0, 45, 90
        // and 135 degrees form 8 sides. The half step turns them all by 22.5.
        box.ang = (useHalfStep ? 90 / count : 0) + index * 180 / count;
        // The sides touch the circle from outside: radius 1 and 4 boxes give a width of 0.83 and a
        // depth of 2. One box would need the tangent of 90 degrees, so use at least two.
        box.width = 2 * radius * tanOf(90 / count);
        box.depth = 2 * radius;
        break;
      case zvCylinderCollisionStyle::INTERIOR_FULL:
        box.ang = (useHalfStep ? 90 / count : 0) + index * 180 / count;
        // Here the corners lie on the circle: radius 1 and 4 boxes give 0.77 by 1.85, whose half
        // diagonal is 1.
        box.width = 2 * radius * sinOf(90 / count);
        box.depth = 2 * radius * cosOf(90 / count);
        break;
      case zvCylinderCollisionStyle::EXTERIOR_HOLLOW:
        box.ang = (useHalfStep ? 180 / count : 0) + index * 360 / count;
        box.width = 2 * radius * tanOf(180 / count);
        box.depth = thickness;
        // Puts the wall's outer face at the radius: with radius 1 and thickness 0.2 the centre is
        // at 0.9.
        box.center = kForward * ((2 * radius - thickness) / 2);
        break;
      case zvCylinderCollisionStyle::INTERIOR_HOLLOW:
        box.ang = (useHalfStep ? 180 / count : 0) + index * 360 / count;
        box.width = 2 * radius * sinOf(180 / count);
        box.depth = thickness;
        // The outer face is drawn in so that its edges reach the circle: 8 walls at radius 1 have
        // it at 0.92.
        box.center = kForward * ((2 * radius * cosOf(180 / count) - thickness) / 2);
        break;
      default: box = {}; break;
    }
    boxes.Add(box);
  }
  return boxes;
}

void zvCylinder::ResetCollisionParent() {
  if (collisionParent) Destroy(collisionParent);
  collisionParent = SceneObject::Create("Collision-Parent", Owner());
  collisionParent->SetPosition(Owner()->Position());
  collisionParent->SetRotation(Owner()->Rotation());
}

void zvCylinder::GenerateBoxColliders() {
  ResetCollisionParent();
  const List<zvCylinderBox> boxes = zvShape::CylinderBoxes(n, radius, height, style, useHalfStep, thickness);
  for (int k = 0; k < boxes.Count(); ++k) {
    const zvCylinderBox& box = boxes[k];
    const Ref<SceneObject> part = SceneObject::Create("cylinder-box-collider-" + std::to_string(k), collisionParent);
    part->SetPosition(collisionParent->Position());
    part->SetRotation(collisionParent->Rotation());
    part->SetLayer(Owner()->Layer());
    const Ref<BoxCollider> collider = part->Add<BoxCollider>();
    if (material) collider->material = material;
    collider->SetCenter(box.center);
    collider->SetSize({box.width, box.height, box.depth});
    // The part stays on the axis and only its box is offset, so turning the part swings a hollow
    // wall to its place in the ring.
    part->RotateAround(part->Position(), part->Up(), box.ang);
  }
}

}  // namespace game
