/*
 * Checks, in running worlds, the line that previews a projectile's flight, the landing point a
 * placement arc reports, and the way grapple shots pass a tether along. The preview test reads
 * back the points of the drawn line after a frame, while the other two ask the path component and
 * the tether system directly. The fixture spawns the line manager template before a test body
 * runs.
 */
#include "engine/render/line_renderer.h"
#include "game/environment/effects/line_render_manager.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/weapons/ballistics/trajectory_paths.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// The points of the only line drawn.
List<Vec3> DrawnPoints() {
  const auto lines = FindAllInScenes<LineRenderer>();
  // With no line, or with several, the list comes back empty, so the check for 250 points fails
  // instead of reading an arbitrary line.
  return lines.Count() == 1 ? lines[0]->points : List<Vec3>();
}

class Previews : public WorldObjectTest {
 protected:
  Previews() { Spawn(R"({"template": "managers/lines"})"); }
};

TEST_F(Previews, AThrowsPathCoversFiveSecondsAndBendsDownUnderLift) {
  const auto item = Spawn(R"({"position": [0, 2, 0], "components": {
      "zvProjectile": {"bulletData": {"C_d": 0, "C_l": 0.05}}, "zvProjectileFlightPath": {}}})");
  const auto path = item->Get<zvProjectileFlightPath>();
  path->Init();
  path->DrawTrajectoryPath(10, kForward, item);
  RunFrames(1);
  const List<Vec3> points = DrawnPoints();
  ASSERT_EQ(points.Count(), 250);
  EXPECT_EQ(points[0], Vec3(0, 2, 0));
  // Point 249 is the last of 250 that lie 0.02 s apart, so t is 4.98 s. A plain fall from 2 m
  // would be at about -119.6 m by then, and the lift has to bring the point lower still.
  const float t = 249 * 0.02f;
  EXPECT_LT(points[249].y, 2 - 0.5f * 9.81f * t * t) << "lift pulls a preview down";
  EXPECT_GE(path->lineReference, 0);
  const int line = path->lineReference;
  path->DrawTrajectoryPath(10, kForward, item);
  EXPECT_EQ(path->lineReference, line) << "the same line is drawn again";

  // The default lift runs away downwards within the five seconds; the line stops before it leaves the numbers.
  item->Get<zvProjectile>()->bulletData.C_l = 0.5f;
  path->DrawTrajectoryPath(10, kForward, item);
  RunFrames(1);
  EXPECT_LT(DrawnPoints().Count(), 250);
  for (const Vec3& point : DrawnPoints()) EXPECT_TRUE(std::isfinite(point.y));
}

TEST_F(Previews, APlacementArcLandsOnTheFloorOrEndsWhereItGot) {
  AddGround();
  const auto tool = Spawn(R"({"position": [0, 3, 0], "components": {
      "zvFAPSProjectionPath": {"checkWater": false, "bulletData": {"muzzleVelocity": 6, "C_l": 0}}}})");
  const auto path = tool->Get<zvFAPSProjectionPath>();
  Vec3 landing;
  Vec3 normal;
  path->DrawPath(kForward, tool, landing, normal);
  EXPECT_NEAR(landing.y, 0.02f, 0.03f) << "just above the ground";
  // A fall from 3 m takes about 0.78 s, which at 6 m/s is some 4.7 m without drag. The bound of 3
  // m leaves room for the drag, which this tool keeps at its default.
  EXPECT_GT(landing.z, 3);
  EXPECT_EQ(normal, kUp);
  Destroy(FindAllInScenes<zvFAPSProjectionPath>()[0]->Owner());
  const auto high = Spawn(R"({"position": [0, 3000, 0], "components": {
      "zvFAPSProjectionPath": {"checkWater": false, "bulletData": {"muzzleVelocity": 6, "C_l": 0, "C_d": 0}}}})");
  high->Get<zvFAPSProjectionPath>()->DrawPath(kForward, high, landing, normal);
  // Without drag the forward speed holds, so 250 steps of 0.02 s at 6 m/s give 30 m. The fall in
  // those 5 s is about 123 m, far short of the ground 3000 m below.
  EXPECT_NEAR(landing.z, 6 * 250 * 0.02f, 0.01f) << "nothing met: where it got";
}

TEST_F(Previews, AGrappleTiesTheGunThenHandsItsEndOn) {
  WriteContent("templates/test/hook.json", R"({"components": {"zvTetherSource": {},
      "zvBulletFlight": {"bulletData": {"muzzleVelocity": 1, "C_l": 0}}}})");
  const auto gun = Spawn(R"({"children": [{"name": "muzzle"}], "components": {"zvTetherSource": {},
      "zvGunSystemGrapple": {"roundsPerMinute": 6000, "fixedTetherSource": ".", "barrels": [{"shotlocation": "./muzzle",
        "spreadAngle": 0}], "ammunitionData": {"type": "zvAmmunitionData", "magLimit": 9,
        "shell": {"type": "zvShellData", "bullet": "test/hook", "isInfinite": true}}}}})");
  const auto grapple = gun->Get<zvGunSystemGrapple>();
  grapple->Init();
  const auto own = gun->Get<zvTetherSource>();
  const auto fire = [&] {
    // At 6000 rounds a minute shots are 0.01 s apart, so 0.02 s is enough for the gun to be ready
    // again.
    RunSeconds(0.02);
    grapple->Shoot();
    return FindAllInScenes<zvTetherSource>().Last();
  };
  const auto first = fire();
  ASSERT_TRUE(own->hasPair());
  const zvTetherPair* pair = zvTetherSystem::GetPairbyId(own->pairId);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->A, first);
  EXPECT_EQ(pair->visualId, "rope");
  // The pair found after the first shot is read again without a new lookup: the second shot
  // rewires that same pair, under the same id, and leaves the gun out of it.
  const auto second = fire();
  EXPECT_FALSE(own->hasPair()) << "the gun is free";
  EXPECT_EQ(first->pairId, pair->id);
  EXPECT_EQ(second->pairId, pair->id);
  EXPECT_EQ(pair->B, second) << "the rope now runs from hook to hook";
  fire();
  EXPECT_TRUE(own->hasPair()) << "and the next shot ties the gun again";
}

}  // namespace
}  // namespace game
