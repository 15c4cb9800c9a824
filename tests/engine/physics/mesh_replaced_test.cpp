/*
 * Checks that a mesh collider takes on a new shape when its mesh is set again, for queries at once
 * and for bodies in the steps that follow. Meshes are filled in, marked with Changed() and only
 * then given to SetMesh.
 */
#include "physics_test.h"

namespace engine {
namespace {

/// A mesh collider whose mesh is swapped while the game runs, as a creature's frozen pose becomes its shape.
class MeshReplaced : public PhysicsTest {
 protected:
  /// A square 10 m across at `height`, facing up.
  static Ref<Mesh> Floor(float height) {
    const Ref<Mesh> mesh = MakeAsset<Mesh>();
    mesh->positions = {{-5, height, -5}, {-5, height, 5}, {5, height, 5}, {5, height, -5}};
    // The first triangle's edges (0, 0, 10) and (10, 0, 10) have the cross product (0, 100, 0), so
    // it faces up; the reverse order would face down.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->Changed();
    return mesh;
  }
  // Casts down at (-3, -3), clear of the crate at (1, 1). A miss gives minus infinity, which fails
  // any comparison with a height.
  static float HitHeight() {
    const auto hit = CastRay({-3, 10, -3}, -kUp, 20);
    return hit ? hit->point.y : -kInfinity;
  }
};

TEST_F(MeshReplaced, QueriesAndBodiesMeetTheNewShapeOnly) {
  const Ref<MeshCollider> floor = Place<MeshCollider>(kZero);
  floor->SetMesh(Floor(0));
  const Ref<RigidBody> crate = Crate({1, 0.5f, 1}, Vec3(0.5f));
  RunSeconds(1);
  EXPECT_NEAR(HitHeight(), 0, 0.01f);
  EXPECT_NEAR(crate->Position().y, 0.25f, 0.02f);

  floor->SetMesh(Floor(2));
  EXPECT_NEAR(HitHeight(), 2, 0.01f) << "a query sees the new mesh at once";
  // The new floor is above the resting crate, so the crate is lifted over it first and must come
  // to rest at 2 + 0.25.
  crate->SetPosition({1, 3, 1});
  crate->SetVelocity(kZero);
  RunSeconds(1.5);
  EXPECT_NEAR(crate->Position().y, 2.25f, 0.02f) << "and a body lands on it, not on the old one";

  const Ref<Mesh> moved = floor->GetMesh();
  for (Vec3& corner : moved->positions) corner.y = 4;
  moved->Changed();
  floor->SetMesh(moved);
  EXPECT_NEAR(HitHeight(), 4, 0.01f) << "its own mesh, changed and set again";
}

TEST_F(MeshReplaced, ABodysHullFollowsItsNewMesh) {
  Ground();
  const Ref<MeshCollider> hull = MeshOf(MeshShape::Cube, {0, 0.5f, 0});
  hull->SetConvex(true);
  const Ref<RigidBody> body = hull->GetOrAdd<RigidBody>();
  RunSeconds(1);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
  const Ref<Mesh> tall = MakeAsset<Mesh>();
  const Ref<Mesh> cube = Mesh::Builtin(MeshShape::Cube);
  tall->positions = cube->positions;
  tall->indices = cube->indices;
  for (Vec3& corner : tall->positions) corner *= 3;
  tall->Changed();
  // The new cube is 3 m high, so its underside starts 1 m inside the ground, and the body has to
  // be pushed up until its centre is at 1.5.
  hull->SetMesh(tall);
  RunSeconds(1.5);
  EXPECT_NEAR(body->Position().y, 1.5f, 0.05f) << "it stands on its new underside";
}

}  // namespace
}  // namespace engine
