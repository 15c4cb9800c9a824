/*
 * Gives the physics tests their shared fixture, a component that records physics events, and a
 * check for nearness. The builders make a scene object, size it through its scale and return the
 * component asked for, so points in an object's own space, such as joint anchors, are scaled too.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain_data.h"
#include "support/engine_test.h"

// Passes when the distance equals the tolerance. Both arguments are evaluated again for the
// message on a failure, so they should have no side effects.
#define EXPECT_CLOSE(actual, expected, tolerance) \
  EXPECT_LE(Distance(actual, expected), tolerance) << fmt::format("{} is not {}", actual, expected)

namespace engine {

// Expected weights and periods are worked out from this, so they hold only in tests that leave
// gravity at its default.
inline constexpr float kG = 9.81f;

/// Writes down what physics tells its object, and runs what a test gives it.
class Witness : public Component {
  ZV_TYPE(Witness, Component);

 public:
  std::vector<Collision> began;
  int stayed = 0, ended = 0;
  int entered = 0, inside = 0, left = 0;
  std::vector<float> breaks;
  std::function<void()> onBegan, onStep, onFrame;

 protected:
  void CollisionBegan(const Collision& collision) override {
    // Recorded before the callback runs, so onBegan can already read this collision as the last
    // one in began.
    began.push_back(collision);
    if (onBegan) onBegan();
  }
  void CollisionStayed(const Collision&) override { ++stayed; }
  void CollisionEnded(const Collision&) override { ++ended; }
  void TriggerBegan(const Ref<Collider>&) override { ++entered; }
  void TriggerStayed(const Ref<Collider>&) override { ++inside; }
  void TriggerEnded(const Ref<Collider>&) override { ++left; }
  void JointBroke(float force) override { breaks.push_back(force); }
  void PhysicsStep() override {
    if (onStep) onStep();
  }
  void Frame() override {
    if (onFrame) onFrame();
  }
};

enum class Floor { Box, Mesh, Terrain };

/// Builds the few things that physics tests are made of.
class PhysicsTest : public EngineTest {
 protected:
  template <class Kind>
  static Ref<Kind> Place(const Vec3& position, const Vec3& scale = kOne, const Ref<SceneObject>& parent = nullptr) {
    // Position and scale are set before the component is added, so it starts out where and as
    // large as it should be.
    const Ref<SceneObject> object = SceneObject::Create("thing", parent);
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
    return object->Add<Kind>();
  }
  static Ref<BoxCollider> Block(const Vec3& position, const Vec3& size = kOne) {
    return Place<BoxCollider>(position, size);
  }
  static Ref<RigidBody> Crate(const Vec3& position, const Vec3& size = kOne) {
    return Block(position, size)->GetOrAdd<RigidBody>();
  }
  static Ref<RigidBody> Ball(const Vec3& position, float diameter = 1) {
    return Place<SphereCollider>(position, Vec3(diameter))->GetOrAdd<RigidBody>();
  }
  static Ref<MeshCollider> MeshOf(MeshShape shape, const Vec3& position, const Vec3& scale = kOne) {
    const Ref<MeshCollider> collider = Place<MeshCollider>(position, scale);
    collider->SetMesh(Mesh::Builtin(shape));
    return collider;
  }

  /// Level at height 0, and 200 m across.
  static Ref<Collider> Ground(Floor floor = Floor::Box) {
    // The block is 1 m thick with its centre at -0.5, which puts its top at 0.
    if (floor == Floor::Box) return Block({0, -0.5f, 0}, {200, 1, 200});
    if (floor == Floor::Mesh) return MeshOf(MeshShape::Plane, kZero, {20, 1, 20});
    const Ref<TerrainData> data = MakeAsset<TerrainData>();
    data->size = {200, 10, 200};
    // 101 samples along 200 m make cells of 2 m. The terrain extends from its corner, so placing
    // that at -100 centres it on the origin.
    data->resolution = 101;
    data->heights.Resize(101 * 101);
    const Ref<TerrainCollider> terrain = Place<TerrainCollider>({-100, 0, -100});
    terrain->SetData(data);
    return terrain;
  }

  static Ref<PhysicsMaterial> Ice() {
    const Ref<PhysicsMaterial> ice = MakeAsset<PhysicsMaterial>();
    ice->dynamicFriction = ice->staticFriction = 0;
    // Taking the lower of the two frictions makes a contact slippery whatever the other surface
    // is.
    ice->frictionCombine = Combine::Minimum;
    return ice;
  }
};

}  // namespace engine
