#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/flow_zone.h"
#include "game/mechanics/physics/lift_cluster.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/systems/airship_controller.h"
#include "play/flight_school.h"

namespace game {
namespace {

/// The green frog by the airship's left door, at its mast north-west of the field.
class Airship : public FlightSchoolVisit {
 protected:
  void SetUp() override {
    StartAtTheSchool({-72, 0.05f, 60.8f}, 270);
    ship = Find("airship");
    ASSERT_TRUE(ship);
    seat = ship->Get<zvBlimpPilotAvatarController>();
    airship = ship->Get<zvAirshipController>();
  }
  Ref<RigidBody> Hull() const { return ship->Get<RigidBody>(); }
  /// Degrees between a door and upright on the hull: 0 shut, 80 dropped open.
  float DoorOpening(std::string_view door) const { return Angle(ship->Find(door)->Up(), ship->Up()); }

  Ref<SceneObject> ship;
  Ref<zvBlimpPilotAvatarController> seat;
  Ref<zvAirshipController> airship;
};

TEST_F(Airship, BoardingWakesTheHullAndShutsTheDoorsItsEngineFollowsThePedalsAndTheFansTiltAndBlow) {
  ContactSheet sheet;
  RunSeconds(1);
  Picture("airship_moored");
  sheet.Add();
  EXPECT_TRUE(Hull()->IsKinematic()) << "parked at the mast";
  EXPECT_GT(DoorOpening("door_left"), 60) << "its doors hang open";
  const auto door = ship->Find("door_left");
  PictureFrom("airship_door_open", door->Position() + Vec3(5, 1.5f, -4), door->Position());
  ASSERT_TRUE(Board(seat, ship->Find("pilot trigger")->Position())) << Controller();
  EXPECT_FALSE(Hull()->IsKinematic()) << "the first boarding wakes the hull";
  RunSeconds(2);
  EXPECT_LT(DoorOpening("door_left"), 10) << "and shuts both doors";
  EXPECT_LT(DoorOpening("door_right"), 10);
  Picture("airship_pilot_seated");
  PictureFrom("airship_door_shut", door->Position() + Vec3(5, 1.5f, -4), door->Position());
  sheet.Add();

  // Accelerate takes the engine toward full ahead, the fans turning at most 5 degrees a step toward the thrust, and
  // their wash pushes the crate behind the left fan.
  const auto crate = Find("wash crate");
  const Vec3 crateAt = Find("airship mast")->PointToWorld({4.1f, 2.0f, -6});  // where it was stacked
  const Ref<SceneObject> fan = ship->Find("fan_left");
  KeyDown(Key::W);
  float mostTurn = 0;
  for (int step = 0; step < 50; ++step) {
    const Quat before = fan->LocalRotation();
    RunSteps(1);
    mostTurn = std::max(mostTurn, Angle(before, fan->LocalRotation()));
  }
  RunSeconds(4);
  KeyUp(Key::W);
  EXPECT_GT(airship->engineSpeed, 0.9f) << "toward 1";
  EXPECT_LE(mostTurn, 5.01f) << "5 degrees a step at most";
  EXPECT_GT(Distance(crate->Position(), crateAt), 0.5f) << "the wash pushed the top crate off";
  EXPECT_GT(Dot(Hull()->Velocity(), ship->Forward()), 2) << "it goes ahead";
  EXPECT_GT(Distance(Eye(), ship->Position()), 20) << "the chase view stands well behind";
  Picture("airship_flying");
  sheet.Add();

  // Let go, the engine comes back to 0; Reverse from rest takes it toward half astern; Steer turns it.
  ASSERT_TRUE(RunUntil([&] { return std::abs(airship->engineSpeed) < 0.01f; }, 5));
  KeyDown(Key::S);
  RunSteps(200);
  KeyUp(Key::S);
  EXPECT_NEAR(airship->engineSpeed, -0.5f, 0.03f) << "half astern";
  ASSERT_TRUE(RunUntil([&] { return std::abs(airship->engineSpeed) < 0.01f; }, 5));
  const float heading = ship->LocalEuler().y;
  Hold(Key::D, 3);
  EXPECT_GT(DeltaAngle(heading, ship->LocalEuler().y), 20) << "Steer turns it right";
  sheet.Add();

  // Ascend raises it.
  const float low = ship->Position().y;
  Hold(Key::C, 3);
  RunSeconds(2);
  EXPECT_GT(ship->Position().y, low + 2) << "Ascend raises it";

  // Leaving lets the doors go, and it slows by itself.
  KeyDown(Key::W);
  RunSeconds(3);
  Press(Key::E);
  KeyUp(Key::W);
  RunFrames(3);
  EXPECT_FALSE(Sits(seat));
  EXPECT_EQ(airship->throttleInput, 0) << "leaving holding Accelerate leaves its throttle at 0";
  RunSeconds(3);
  EXPECT_GT(DoorOpening("door_left"), 30) << "released, the doors drop open";
  const float speed = Length(Hull()->Velocity());
  RunSeconds(5);
  EXPECT_LT(Length(Hull()->Velocity()), speed * 0.5f) << "it slows by itself";
  sheet.Add();
  sheet.Write("airship_flight");
}

}  // namespace
}  // namespace game
