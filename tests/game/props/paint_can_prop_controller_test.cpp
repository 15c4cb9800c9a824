/*
 * Follows the shoot button from the can's input record through the avatar's pour flag to the
 * drip's tap, then checks that releasing the can resets all three.
 */
#include "game/props/controllers/paint_can_prop_controller.h"

#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/effects/drip_source.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/held_props.h"

namespace game {
namespace {

using PaintCans = HeldProps;

TEST_F(PaintCans, ShootPoursAndDroppingTheCanShutsItsTap) {
  const auto can = Prop(R"({"template": "props/paint_can"})");
  const auto paint = can->Get<zvPaintCanPropController>();
  props->PickUpPropItem(can);
  RunFrames(1);
  // The pour flag lives with the controller active now, so the framework is kept for the checks
  // after the release.
  const auto framework = avatar->controllerManager()->activeController->propFramework;
  ASSERT_TRUE(framework);

  MouseDown();
  RunFrames(1);
  Input(can);
  // One more frame lets the input travel on to the pour flag and the tap.
  RunFrames(1);
  EXPECT_TRUE(paint->input().paint);
  EXPECT_TRUE(framework->input.usePour);
  EXPECT_TRUE(paint->drip->IsTapOpen());

  // Let go of with Shoot still held: nobody drives the can after this.
  can->ReleaseObject();
  MouseUp();
  RunFrames(2);
  EXPECT_FALSE(paint->input().paint);
  EXPECT_FALSE(framework->input.usePour);
  EXPECT_FALSE(paint->drip->IsTapOpen()) << "a dropped can stops pouring";
}

}  // namespace
}  // namespace game
