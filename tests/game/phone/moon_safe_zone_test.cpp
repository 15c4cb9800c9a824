#include "game/phone/map/moon_safe_zone.h"
#include "game/frog/frog_test.h"

namespace game {
namespace {

/// Safe zones on the moon scenes of the older frog, and on others.
class MoonSafeZone : public FrogTest {
 protected:
  /// A zone whose box collider is 4 m wide, 2 m high and 6 m deep about (10, 1, 0), turned a quarter about y.
  Ref<zvMoonSafeZone> ColliderZone() {
    return Spawn(R"({"position": [10, 1, 0], "rotation": [0, 90, 0], "components": {
        "BoxCollider": {"isTrigger": true, "size": [4, 2, 6]}, "zvMoonSafeZone": {}}})")
        ->Get<zvMoonSafeZone>();
  }
};

TEST_F(MoonSafeZone, APointIsSafeStrictlyInsideTheTurnedBoxOnlyOnTheTwoMoonScenes) {
  struct Case {
    std::string_view scene;
    Vec3 point;
    bool safe;
  };
  const Case cases[] = {
      {"Zubrel_Moon", {10, 1, 0}, true},
      {"Zubrel_Moon", {12.9f, 1, 1.9f}, true},  // the box is turned: 6 m along x, 4 m along z
      {"Zubrel_Moon", {10, 1, 2.5f}, false},    // beyond 2 m across
      {"Zubrel_Moon", {10, 2, 0}, false},       // exactly on its top face
      {"Zubrel_Moon", {10, 2.01f, 0}, false},   // over its top
      {"Zubrel_Moon_pocket", {10, 1, 0}, true},
      {"Moon_Core", {10, 1, 0}, false},  // the avatar's moon breathes by its districts
      {"frog_room", {10, 1, 0}, false},
  };
  for (const Case& c : cases) {
    OpenFrogScene(c.scene);
    const auto zone = ColliderZone();
    RunFrames(1);
    EXPECT_EQ(zone->IsSafe(c.point), c.safe) << c.scene << " " << c.point.x << "," << c.point.y << "," << c.point.z;
  }
}

TEST_F(MoonSafeZone, WithoutTheColliderItsBoundsHoldAndADisabledZoneHoldsNothing) {
  OpenFrogScene("Zubrel_Moon");
  const auto zone = Spawn(R"({"components": {"zvMoonSafeZone": {"useCollider": false,
      "bounds": {"center": [0, 5, 0], "size": [2, 2, 2]}}}})")
                        ->Get<zvMoonSafeZone>();
  RunFrames(1);
  EXPECT_TRUE(zone->IsSafe({0, 6, 0})) << "a box of bounds takes its surface";
  EXPECT_FALSE(zone->IsSafe({0, 3.9f, 0}));
  zone->MakeZoneUnSafe();
  EXPECT_FALSE(zone->IsSafe({0, 5, 0}));
  zone->MakeZoneSafe();
  EXPECT_TRUE(zone->IsSafe({0, 5, 0}));
}

TEST_F(MoonSafeZone, AnOlderFrogInsideAZoneBreathesAndOneOutsideSwells) {
  struct Case {
    float zoneAt;  ///< Metres along x; the frog starts at the origin, and falls.
    bool outOfAir;
  };
  for (const Case& c : {Case{0, false}, Case{30, true}}) {
    OpenFrogScene("Zubrel_Moon_pocket");
    Spawn(fmt::format(R"({{"position": [{}, 0, 0], "components": {{
        "BoxCollider": {{"isTrigger": true, "size": [6, 60, 6]}}, "zvMoonSafeZone": {{}}}}}})",
                      c.zoneAt));
    const auto frog = AddFrog(AddPlayer(1));
    RunSeconds(1);
    EXPECT_EQ(frog->outOfAir, c.outOfAir) << c.zoneAt;
  }
}

}  // namespace
}  // namespace game
