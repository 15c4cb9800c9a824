#include "engine/physics/pointer_press.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/input_events.h"

namespace engine {
namespace {

/// A camera looking along +z at a box 5 m ahead, in the right half of the screen.
struct PointerPress : EngineTest {
  PointerPress() {
    camera = Spawn(R"({"components": {"Camera": {"viewport": [0.5, 0, 0.5, 1]}}})")->Get<Camera>();
    box = Spawn(R"({"position": [0, 0, 5], "components": {"BoxCollider": {}}})")->Get<Collider>();
    RunFrames(1);
  }

  /// What was pressed in the frame after the button went down at that point.
  Ref<Collider> PressAt(Vec2 point) {
    MoveMouseTo(point);
    MouseDown();
    RunFrames(1);
    Ref<Collider> pressed = ColliderPressed(*camera);
    MouseUp();
    RunFrames(1);
    return pressed;
  }

  Ref<Camera> camera;
  Ref<Collider> box;
};

TEST_F(PointerPress, OnlyTheFrameOfThePressOverTheColliderAnswersIt) {
  const Vec2 middle = Vec2(camera->WorldToScreen(box->Owner()->Position()));
  EXPECT_EQ(PressAt(middle), box);
  EXPECT_FALSE(ColliderPressed(*camera)) << "the press is over";
  EXPECT_FALSE(PressAt(middle + Vec2(200, 0))) << "beside the box";
  EXPECT_FALSE(PressAt({100, 360})) << "outside the camera's viewport";

  camera->cullingMask = LayerMask::Only(5);
  EXPECT_FALSE(PressAt(middle)) << "on a layer that the camera does not see";
}

}  // namespace
}  // namespace engine
