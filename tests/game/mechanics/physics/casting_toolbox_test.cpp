/*
 * Checks two ways of finding the surface under a point: one moves an object onto it and tilts the
 * object to match, the other only reports the hit. Both tests build their surfaces from plain
 * boxes on named layers, since the layer decides what counts as a floor.
 */
#include "game/mechanics/physics/casting_toolbox.h"

#include "play/world_object_test.h"

namespace game {
namespace {

using zvPhysicsV2::zvCastingToolbox;

class CastingToolbox : public WorldObjectTest {};

TEST_F(CastingToolbox, AnObjectDropsOntoTheRoofBelowAndTurnsToIt) {
  Spawn(R"({"layer": "Building", "position": [0, 5, 0], "rotation": [0, 0, 10],
      "components": {"BoxCollider": {"size": [10, 0.2, 10]}}})");
  const auto lamp = SceneObject::Create("lamp");
  lamp->SetPosition({0, 25, 0});
  ASSERT_TRUE(zvCastingToolbox::FloorObject(lamp));
  const Vec3 roofUp = FromEuler({0, 0, 10}) * kUp;
  EXPECT_NEAR(Distance(lamp->Up(), roofUp), 0, 1e-4f);
  const auto below = CastRay(lamp->Position(), kDown);
  ASSERT_TRUE(below);
  // The tolerance leaves room for the slope: a gap of 0.1 m square to the roof is 0.1 / cos 10° =
  // 0.1015 m straight down.
  EXPECT_NEAR(below->distance, 0.1f, 0.01f) << "just over the roof";

  const auto stray = SceneObject::Create("stray");
  // The roof reaches about 5 m to each side, so nothing lies below x = 40, and a failed drop must
  // leave the object where it was.
  stray->SetPosition({40, 3, 0});
  EXPECT_FALSE(zvCastingToolbox::FloorObject(stray));
  EXPECT_EQ(stray->Position(), Vec3(40, 3, 0));
}

TEST_F(CastingToolbox, TheFloorIsFoundWithinReachOnItsLayersButLargeMovablesAreNone) {
  Spawn(R"({"layer": "Terrain", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [10, 2, 10]}}})");
  Spawn(R"({"layer": "MovableLarge", "position": [20, 0, 0],
      "components": {"BoxCollider": {"center": [0, -1, 0], "size": [10, 2, 10]}}})");
  const auto floor = zvCastingToolbox::GetFloorAtPosition({0, 2, 0}, kDown);
  ASSERT_TRUE(floor);
  EXPECT_NEAR(floor->point.y, 0, 1e-3f);
  EXPECT_FALSE(zvCastingToolbox::GetFloorAtPosition({0, 4, 0}, kDown)) << "beyond the 3 m of reach";
  EXPECT_TRUE(zvCastingToolbox::GetFloorAtPosition({0, 4, 0}, kDown, 0.3f, 5));
  // This box also has its top at y = 0, 2 m below the start and well within reach, so its layer
  // alone rules it out.
  EXPECT_FALSE(zvCastingToolbox::GetFloorAtPosition({20, 2, 0}, kDown));
  EXPECT_FALSE(zvCastingToolbox::defaultFloorLayers().Contains(LayerByName("MovableLarge")));
}

}  // namespace
}  // namespace game
