/*
 * Casts rays from a camera through points of the screen at a laid-out canvas and checks which
 * widget's collider they hit, so that layout, clipping and hiding must all reach physics. The
 * helper in the test runs a frame before each ray, which lets the change just made take effect.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using RectangleColliderTest = EngineTest;

TEST_F(RectangleColliderTest, SceneRaysMeetWhatShowsOfALaidOutWidget) {
  // Each widget is 100 high with a width of 0, so rays at x = 200 hit only if the layout widens
  // them. The page clips at 150, halfway down the second.
  const auto camera = Spawn(R"({"position": [100, 0, 0], "components": {"Camera": {}}, "children": [
    {"layer": "UI", "components": {"Canvas": {"camera": ".."}}, "children": [
      {"name": "page", "components": {"Rectangle": {"anchor": "TopLeft", "size": [400, 150]},
                                      "VerticalLayout": {}, "CanvasClip": {}, "CanvasGroup": {}},
       "children": [{"components": {"Rectangle": {"size": [0, 100]}, "RectangleCollider": {}},
                     "copies": [{"name": "first"}, {"name": "second"}]}]}]}]})")
                          ->Get<Camera>();
  const auto touched = [&](float fromTop) {
    RunFrames(1);
    // Screen points count up from the bottom, hence 720 - fromTop.
    const Ray ray = camera->ScreenToRay({200, 720 - fromTop});
    const auto hit = CastRay(ray.origin, ray.direction);
    return hit ? hit->collider->Name() : "";
  };
  EXPECT_EQ(touched(95), "first");
  EXPECT_EQ(touched(105), "second");
  EXPECT_EQ(touched(155), "") << "below the clip";

  camera->Owner()->Find("**/first")->SetActive(false);
  // With the first gone, the second has moved up to span 0 to 100.
  EXPECT_EQ(touched(50), "second");
  camera->GetInChildren<CanvasGroup>()->SetShown(false);
  EXPECT_EQ(touched(50), "") << "at the very middle of the hidden widget";
}

}  // namespace
}  // namespace engine
