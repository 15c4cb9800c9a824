/*
 * Checks when a released prop is taken out of the scene: after ten seconds of lying there, and not
 * while a camera is near. Being used by a player or picked up again keeps it.
 */
#include "game/props/controllers/clean_up_prop_controller.h"

#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/props/held_props.h"

namespace game {
namespace {

using CleanUp = HeldProps;

TEST_F(CleanUp, ADroppedPropGoesOnlyOnceItHasLainTenSecondsOutOfEverybodysWay) {
  const auto dropped = Prop(R"({"template": "props/ball", "components": {"zvCleanUpPropController": {}}})");
  const auto kept = Prop(R"({"template": "props/ball", "components": {"zvCleanUpPropController": {}}})", {1, 1, 1});
  RunFrames(1);
  kept->Get<zvCleanUpPropController>()->ProcessInput(player);  // A player held it once.
  for (const auto& prop : {dropped, kept}) {
    props->PickUpPropItem(prop);
    prop->ReleaseObject();
  }
  RunSeconds(12);
  EXPECT_TRUE(dropped->Owner()->IsActive()) << "near a camera it stays";
  LookAway();
  // Two seconds are enough here, because the 12 s spent near the camera already count towards the
  // ten.
  RunSeconds(2);
  EXPECT_FALSE(dropped->Owner()->IsActive()) << "past 10 s and out of the way, it goes";
  EXPECT_TRUE(kept->Owner()->IsActive()) << "what a player held stays for good";

  const auto again = Prop(R"({"template": "props/ball", "components": {"zvCleanUpPropController": {}}})");
  RunFrames(1);
  props->PickUpPropItem(again);
  again->ReleaseObject();
  RunSeconds(5);
  props->PickUpPropItem(again);
  // By the end 5 + 8 = 13 s have passed since the first release, so a count left running would
  // have removed the ball.
  RunSeconds(8);
  EXPECT_TRUE(again->Owner()->IsActive()) << "picked up again, it is no longer queued";
}

}  // namespace
}  // namespace game
