/*
 * Moves a cannon by direct calls to its mechanics and through its seat, and reads the outcome from
 * the local angles of turret, barrel and hatch. The mechanics keep the aim as two offsets,
 * rotation and elevation, which are added to the rest angles. The hatch decides cannonReady, and
 * with it whether the seat is offered. Opening and resetting take frames to run, closing shows at
 * once.
 */
#include "game/vehicles/seats/cannon_avatar_controller.h"
#include "game/vehicles/systems/cannon_mechanics.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A cannon whose barrel rests 40 degrees over, on a turret that rests turned 10, with its hatch.
class CannonMechanics : public EngineTest {
 protected:
  void SetUp() override {
    const auto cannon = Spawn(R"({"components": {
        "zvCannonMechanics": {"cannonTurret": "./turret", "cannonBarrel": "./turret/barrel", "door": "./turret/hatch",
                              "barrelLocalX": 40, "turretLocalY": 10},
        "zvCannonAvatarController": {}},
      "children": [{"name": "turret", "children": [{"name": "barrel"}, {"name": "hatch"}]}]})");
    mechanics = cannon->Get<zvCannonMechanics>();
    seat = cannon->Get<zvCannonAvatarController>();
    seat->Init();
    RunFrames(2);
  }
  float Turret() const { return mechanics->cannonTurret->LocalEuler().y; }
  float Barrel() const { return mechanics->cannonBarrel->LocalEuler().x; }
  float Hatch() const { return mechanics->door->LocalEuler().y; }

  Ref<zvCannonMechanics> mechanics;
  Ref<zvCannonAvatarController> seat;
};

TEST_F(CannonMechanics, TheTurretAndTheBarrelTurnWithinTheirLimits) {
  struct Case {
    float rotationStep, elevationStep;
    int steps;
    float rotation, elevation;
  };
  // The aim carries over from row to row, so their order matters. The rotation goes 30, then 60
  // cut to 40, stays, then is cut to -40 and comes back by 10 * 0.5 to -35.
  const Case cases[] = {
      {1, 1, 30, 30, 30},       // a degree a step at full stick
      {1, 1, 30, 40, 60},       // the turret stops at 40 either way
      {0, 1, 30, 40, 70},       // and the barrel at 70 over, past the vertical of its rest: it reads back as set
      {-1, -1, 200, -40, -20},  // and at 20 back
      {0.5f, 0.5f, 10, -35, -15},
  };
  for (const Case& c : cases) {
    for (int step = 0; step < c.steps; ++step) mechanics->UpdateState(c.rotationStep, c.elevationStep);
    EXPECT_FLOAT_EQ(mechanics->rotation, c.rotation);
    EXPECT_FLOAT_EQ(mechanics->elevation, c.elevation);
    // An angle such as 10 - 40 = -30 may read back as 330, so the difference is taken around the
    // circle.
    EXPECT_NEAR(DeltaAngle(Turret(), 10 + c.rotation), 0, 1e-3f);
    EXPECT_NEAR(DeltaAngle(Barrel(), 40 + c.elevation), 0, 1e-3f);
  }

  mechanics->allowRotation = false;
  // From -35 and -15 this step goes to -30 and -10. The elevation is counted although the barrel
  // stays at 40 - 15, which is why -10 is expected again at the end.
  mechanics->UpdateState(5, 5);
  EXPECT_NEAR(DeltaAngle(Turret(), 10 - 30), 0, 1e-3f) << "the turret still turns";
  EXPECT_NEAR(DeltaAngle(Barrel(), 40 - 15), 0, 1e-3f) << "the barrel keeps its angle";

  mechanics->cannonTurret = nullptr;
  mechanics->allowRotation = true;
  mechanics->UpdateState(5, 5);
  EXPECT_FLOAT_EQ(mechanics->elevation, -10) << "without a turret nothing moves, the barrel neither";
}

TEST_F(CannonMechanics, TheSeatAimsWithTheStickUpsideDownAndIsOfferedOnlyWhileTheHatchIsOpen) {
  EXPECT_TRUE(mechanics->cannonReady) << "it starts open";
  EXPECT_NEAR(DeltaAngle(Hatch(), -135), 0, 1e-3f);
  EXPECT_TRUE(seat->available());

  mechanics->CloseDoor();
  EXPECT_FALSE(mechanics->cannonReady);
  EXPECT_NEAR(Hatch(), 0, 1e-3f);
  EXPECT_FALSE(seat->available());
  EXPECT_FALSE(seat->CanChangeFrom(nullptr));

  // One unit of input is one degree in this call, with the elevation's sign turned round on its
  // way from the seat to the mechanics.
  seat->cannonInput().rotation = 1;
  seat->cannonInput().elevation = 1;
  seat->ProcessPhysics(nullptr);
  EXPECT_FLOAT_EQ(mechanics->rotation, 1);
  EXPECT_FLOAT_EQ(mechanics->elevation, -1) << "stick up brings the barrel back";

  // The elevation is now -1 + 30 = 29, so the barrel stands at 69 and the reset has a way to go.
  // The reset is started on the seat and runs over the following frames.
  mechanics->UpdateState(0, 30);
  seat->Start(mechanics->ResetCannon());
  RunSeconds(2);
  EXPECT_NEAR(Barrel(), 40, 1e-3f) << "the reset brings the barrel to its rest";
  EXPECT_NEAR(DeltaAngle(Hatch(), -135), 0, 1e-3f) << "and the hatch open";
  EXPECT_FLOAT_EQ(mechanics->elevation, 29) << "but keeps the aim";

  // The reset has already turned the hatch open, yet readiness is looked at only after OpenDoor
  // and a frame.
  mechanics->OpenDoor();
  RunFrames(1);
  EXPECT_TRUE(mechanics->cannonReady);
  EXPECT_TRUE(seat->available());

  mechanics->door = nullptr;
  mechanics->CloseDoor();
  EXPECT_FALSE(mechanics->cannonReady);
  mechanics->OpenDoor();
  EXPECT_TRUE(mechanics->cannonReady) << "without a hatch it is ready at once";
}

}  // namespace
}  // namespace game
