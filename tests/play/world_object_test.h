#pragma once

#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "support/engine_test.h"

namespace game {

/// An empty scene, with the means to give world objects what they depend on: a camera, ground and water.
class WorldObjectTest : public EngineTest {
 protected:
  /// The registry checks nothing before this.
  void FinishLoading() {
    ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  }

  /// A camera that levels of detail are measured from, at the origin. It counts once loading has finished.
  Ref<SceneObject> AddCamera() {
    Spawn(R"({"template": "managers/camera"})");
    return Spawn(R"({"template": "camera/scene"})");
  }
  /// Level ground at height 0.
  Ref<SceneObject> AddGround() {
    return Spawn(
        R"({"layer": "Terrain", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [100, 2, 100]}}})");
  }
  /// Calm water all around the origin, with its surface at height 0.
  Ref<SceneObject> AddWater() {
    const auto water = Spawn(R"({"components": {"WaterInterface": {},
        "zvWaterZone": {"zones": [{"pTransform": ".", "radius": 5000, "checkAbove": false, "checkBelow": false}]}}})");
    RunFrames(1);
    return water;
  }

  /// A ball of one kilogram that nothing pulls or slows.
  Ref<RigidBody> AddFreeBody(const Vec3& position = kZero) {
    const auto object = Spawn(R"({"components": {
        "RigidBody": {"useGravity": false, "angularDrag": 0}, "SphereCollider": {"radius": 0.1}}})");
    object->SetPosition(position);
    return object->Get<RigidBody>();
  }
  Ref<zvObject> AddObject(zvObjectType type = zvObjectType::Default, const Vec3& position = kZero) {
    const auto obj = SceneObject::Create("thing")->Add<zvObject>();
    obj->Owner()->SetPosition(position);
    obj->objectType = type;
    obj->ForceInit();
    return obj;
  }
};

}  // namespace game
