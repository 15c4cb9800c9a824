/*
 * Checks doors from the trigger that opens them to the parts that move. A trigger or motor turns
 * bodies in its volume, requests or a switch into an open state from 0 to 1, and reports it
 * through callbacks. The door kinds pose their parts from that value, while sliding bodies are
 * pushed by a motor and so shove what stands in the way. Most tests run the clock for a stretch
 * and compare the open state or the parts' places with the expected moment.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/mechanics/doors/door_activators.h"
#include "game/mechanics/doors/door_bodies.h"
#include "game/mechanics/doors/door_kinds.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/physics/flow_zone.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Doors : public WorldObjectTest {
 protected:
  Doors() { framesPerSecond = 50; }

  /// A door whose volume is a 2 m box at the origin.
  Ref<zvAutoDoorTrigger> Door() {
    // The volume reaches 1 m to each side, so a test takes a visitor out of it by moving it to y =
    // 10.
    return Spawn(R"({"name": "door", "components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
                                                    "zvAutoDoorTrigger": {}}})")
        ->Get<zvAutoDoorTrigger>();
  }
  /// A world object's ball that nothing pulls.
  Ref<RigidBody> Visitor(const Vec3& position, std::string_view tag = "Untagged") {
    // The tag matters to the motor, which opens for PlayerLimb and not for an untagged body.
    const auto body = AddFreeBody(position);
    body->Owner()->Add<zvObject>();
    body->Owner()->SetTag(std::string(tag));
    return body;
  }
};

TEST_F(Doors, ADoorOpensInASecondHoldsWhileABodyStaysAndClosesASecondLater) {
  const auto door = Door();
  const auto fan = SceneObject::Create("fan")->Add<zvFlowZone>();
  // Turned off first, so that finding it on proves the door did it.
  fan->DeActivateFan();
  door->flowZones.Add(fan);
  std::vector<float> rendered;
  door->onRenderDoor.Add([&](float s) { rendered.push_back(s); });
  const auto body = Visitor({0, 0, 0});
  const struct {
    double at;
    float openState;
    bool fanOn;
  } moments[] = {{0.5, 0.5f, true}, {1.0, 1, true}, {3.0, 1, true}};
  double now = 0;
  for (const auto& [at, openState, fanOn] : moments) {
    // The table holds times from the start, so only the difference to the last row is run.
    RunSeconds(at - now);
    now = at;
    SCOPED_TRACE(at);
    EXPECT_NEAR(door->openState, openState, 0.05f);
    EXPECT_EQ(fan->fanActive(), fanOn);
  }
  body->Owner()->SetPosition({0, 10, 0});
  const struct {
    double after;
    float openState;
    // After the body leaves, the door holds for one second and closes in another: still open at
    // 0.9, half shut at 1.5, shut at 2.2. The fan runs until the movement ends.
    bool moving, fanOn;
  } leaving[] = {{0.9, 1, true, true}, {1.5, 0.5f, true, true}, {2.2, 0, false, false}};
  now = 0;
  for (const auto& [after, openState, moving, fanOn] : leaving) {
    RunSeconds(after - now);
    now = after;
    SCOPED_TRACE(after);
    EXPECT_NEAR(door->openState, openState, 0.06f);
    EXPECT_EQ(door->isMoving, moving);
    EXPECT_EQ(fan->fanActive(), fanOn);
  }
  EXPECT_EQ(rendered.back(), 0) << "the last render shows it shut";
}

TEST_F(Doors, ARequestTurnsADoorAtRestEitherWayAndADisabledDoorStopsWhereItIs) {
  const auto door = Door();
  // Without this the door would close by itself and the requests could not be told apart from the
  // time limit.
  door->useOpenTimeLimit = false;
  RunFrames(1);
  door->RequestDoor();
  RunSeconds(0.6);
  // The door is at about 0.6 and still opening. Had this request turned it round, the state would
  // be near 0.5 after the next 0.1 s, not above 0.65.
  door->RequestDoor();
  RunSeconds(0.1);
  EXPECT_GT(door->openState, 0.65f) << "ignored while it moves";
  // Disabling freezes the state at about 0.7, and enabling does not resume the movement without a
  // request.
  door->Component::SetEnabled(false);
  const float stopped = door->openState;
  RunSeconds(0.5);
  EXPECT_EQ(door->openState, stopped);
  door->Component::SetEnabled(true);
  // Stopped more than half open, a request closes it.
  door->RequestDoor();
  RunSeconds(1);
  EXPECT_EQ(door->openState, 0);
  EXPECT_FALSE(door->isMoving);
  door->RequestDoor();
  RunSeconds(1.2);
  EXPECT_EQ(door->openState, 1);
}

TEST_F(Doors, ADoorFollowsItsSwitchAndNotItsVolume) {
  const auto sw = SceneObject::Create("switch")->Add<zvSwitch>();
  const auto door = Spawn(R"({"components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true}}})");
  // Held inactive so that the switch and both options are set before the trigger wakes.
  door->SetActive(false);
  const auto trigger = door->Add<zvAutoDoorTrigger>();
  trigger->activateBySwitch = true;
  trigger->useOpenTimeLimit = false;
  trigger->controllerSwitch = sw;
  // The switch asks for on while the door is closed, so the two disagree at the start and one has
  // to give way.
  sw->initialState = true;
  door->SetActive(true);
  RunSeconds(1.5);
  EXPECT_EQ(trigger->openState, 0) << "the door's own state, closed, was handed to the switch";
  EXPECT_FALSE(sw->activated());
  sw->SetOn();
  RunSeconds(1.2);
  EXPECT_EQ(trigger->openState, 1);
  // Switched off before the visitor arrives, so that only the body could keep the door open.
  sw->SetOff();
  Visitor({0, 0, 0});
  RunSeconds(1.2);
  EXPECT_EQ(trigger->openState, 0) << "a body in the volume opens nothing";
}

TEST_F(Doors, AMotorOpensForAPlayerAndStopsFiveSecondsAfterTheLastRequest) {
  const auto door = Spawn(R"({"components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
                                             "zvAutoDoorMotor": {"useOpenTimeLimit": false}}})");
  const auto motor = door->Get<zvAutoDoorMotor>();
  std::vector<bool> stops;
  int steps = 0;
  // The argument tells whether the body is to rest kinematic: true after the opening, false after
  // the closing.
  motor->onStopMotor.Add([&](bool kinematic) { stops.push_back(kinematic); });
  motor->onApplyMotor.Add([&](float) { ++steps; });
  const auto crate = Visitor({0, 0, 0});
  RunSeconds(1);
  EXPECT_EQ(motor->openState, 0) << "a crate is not a player";
  Destroy(crate->Owner());
  const auto frog = Visitor({0, 0, 0}, "PlayerLimb");
  RunSeconds(0.5);
  // The frog leaves with the door half open, and the opening still runs to its end.
  frog->Owner()->SetPosition({0, 10, 0});
  RunSeconds(1);
  EXPECT_EQ(motor->openState, 1);
  EXPECT_GT(steps, 0);
  // The frog left at 0.5 s after entering, so the motor stops at about 5.5 s; 0.5 + 1 + 4.2 = 5.7
  // lies just past that.
  RunSeconds(4.2);
  EXPECT_EQ(stops, std::vector<bool>{true}) << "rests kinematic after an opening";
  // No further step may be counted once the motor has stopped.
  const int stepsWhenStopped = steps;
  RunSeconds(1);
  EXPECT_EQ(steps, stepsWhenStopped);
  motor->RequestMotor();
  RunSeconds(1);
  EXPECT_EQ(motor->openState, 1) << "an open door is still moving, and a request waits for it to close";
  motor->CloseDoor();
  RunSeconds(6);
  EXPECT_EQ(motor->openState, 0);
  EXPECT_EQ(stops, (std::vector<bool>{true, false}));
}

TEST_F(Doors, EachKindTakesItsOpenPose) {
  const auto door = Door();
  // The parts are children of the door's object, so their local positions can be compared directly
  // with the poses.
  const auto Part = [&](const char* name) { return SceneObject::Create(name, door->Owner()); };
  const auto turning = Part("turning"), rolling = Part("rolling"), lifting = Part("lifting");
  const auto left = Part("left"), right = Part("right"), top = Part("top"), bottom = Part("bottom");
  const auto rotating = door->Owner()->Add<zvRotatingDoor>();
  rotating->door = turning;
  const auto roller = door->Owner()->Add<zvRollingDoor>();
  roller->rollDoor = rolling;
  door->Owner()->Add<zvLiftDoor>()->lift = lifting;
  const auto sliding = door->Owner()->Add<zvSideSlidingDoor>();
  sliding->doorLeft = left;
  sliding->doorRight = right;
  const auto mouth = door->Owner()->Add<zvMouthDoor>();
  mouth->doorTop = top;
  mouth->doorBottom = bottom;
  // This object has a door kind but no trigger, so nothing ever tells it to render.
  const auto loose = SceneObject::Create("no trigger");
  const auto unmoved = SceneObject::Create("leaf", loose);
  loose->Add<zvRotatingDoor>()->door = unmoved;
  RunFrames(1);
  // The callback is invoked directly with a state, which checks the poses without waiting for the
  // door to move.
  door->onRenderDoor(0.25f);
  EXPECT_NEAR(rolling->LocalPosition().z, 1, 1e-5f) << "pushed back in the first quarter";
  EXPECT_NEAR(rolling->LocalPosition().x, 0, 1e-5f);
  EXPECT_NEAR(rolling->LocalEuler().z, 0, 1e-3f);
  door->onRenderDoor(1);
  EXPECT_NEAR(turning->LocalEuler().y, 105, 1e-3f);
  // The remaining three quarters carry the door sideways and roll it up to 120 degrees.
  EXPECT_NEAR(rolling->LocalPosition().x, 1, 1e-5f);
  EXPECT_NEAR(rolling->LocalEuler().z, 120, 1e-3f);
  EXPECT_NEAR(lifting->LocalPosition().y, 1, 1e-5f);
  EXPECT_LT(Distance(left->LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
  EXPECT_LT(Distance(right->LocalPosition(), Vec3(0, 0, -1)), 1e-5f);
  EXPECT_EQ(std::pair(top->LocalPosition().y, bottom->LocalPosition().y), std::pair(1.0f, -1.0f));
  door->RequestDoor();
  RunSeconds(1.5);
  EXPECT_EQ(unmoved->LocalEuler(), kZero) << "a kind with no trigger on its object never moves";
}

TEST_F(Doors, SlidingBodiesFollowOneMotorAndPushWhatIsInTheirWay) {
  AddGround();
  // The leaves find this motor by its id, so one request moves every leaf that names it.
  const auto motor = Spawn(R"({"components": {"zvAutoDoorMotor": {"id": "warehouse", "useOpenTimeLimit": false,
                                                                  "kinematicOnOpen": false}}})")
                         ->Get<zvAutoDoorMotor>();
  const auto Leaf = [&](float x, bool startClosed) {
    const auto leaf = Spawn(R"({"components": {"RigidBody": {"useGravity": false, "frozen": ["Rotation"]},
        "BoxCollider": {"size": [1, 2, 0.2]}, "zvSlidingDoorBody": {"seekMotor": true, "motorId": "warehouse",
        "doorAxis": "X"}}})");
    leaf->SetPosition({x, 1, 0});
    // Set after the spawn but before the first frame, which is when the leaf takes up its place.
    leaf->Get<zvSlidingDoorBody>()->startClosed = startClosed;
    return leaf->Get<zvSlidingDoorBody>();
  };
  const auto shut = Leaf(0, true), open = Leaf(10, false);
  RunFrames(1);
  // A closed leaf settles 1.5 from where it was placed and an open one 1 farther, so the leaf
  // placed at 10 stands at 12.5.
  EXPECT_NEAR(shut->Owner()->Position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(open->Owner()->Position().x, 12.5f, 1e-4f) << "1.5 + 1 along its axis";
  const auto crate = Spawn(R"({"components": {"RigidBody": {"mass": 5}, "BoxCollider": {"size": [0.6, 0.6, 0.6]},
                                              "zvObject": {}}})");
  // The crate's near side is at 2.6 - 0.3 = 2.3. The opening leaf's edge travels from 2 to 3, so
  // it pushes the crate's centre to about 3.3.
  crate->SetPosition({2.6f, 0.3f, 0});
  motor->RequestMotor();
  RunSeconds(1.5);
  EXPECT_NEAR(shut->Owner()->Position().x, 2.5f, 0.05f);
  EXPECT_NEAR(open->Owner()->Position().x, 12.5f, 0.05f) << "the one motor holds both at their open ends";
  EXPECT_GT(crate->Position().x, 3.2f) << "shoved aside";
}

TEST_F(Doors, ADoorFixingSwingsItsLeavesShutOnce) {
  const auto leaf = Spawn(R"({"rotation": [0, 80, 0], "components": {"RigidBody": {"isKinematic": true}}})");
  const auto fixing = SceneObject::Create("saloon");
  // Inactive while the elements are added, because the leaves are swung when the component is
  // first enabled.
  fixing->SetActive(false);
  const auto fix = fixing->Add<zvDoorFixing>();
  fix->doorElements.Add({leaf->Get<RigidBody>(), true, 10});
  // An element without a body must be passed over.
  fix->doorElements.Add({});
  fixing->SetActive(true);
  EXPECT_NEAR(leaf->LocalEuler().y, 10, 1e-3f);
  leaf->SetLocalEuler({0, 50, 0});
  // Enabling again must not swing the leaf back to 10, so the 50 degrees set by hand remain.
  fix->SetEnabled(false);
  fix->SetEnabled(true);
  EXPECT_NEAR(leaf->LocalEuler().y, 50, 1e-3f);
}

}  // namespace
}  // namespace game
