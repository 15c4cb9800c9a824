/*
 * Tests the gas canister as a jet: in the hand, on the back of a seated frog, after getting out of
 * a car, and on a limp frog. SetUp finds the canister nearest the stall's table and keeps its prop
 * and its gas controller for the tests. Most measurements sample jumpPower or a body's speed once
 * a frame and keep the largest, so that a shove lasting a single frame is not missed. The two car
 * tests share one helper that slings the canister and takes a seat.
 */
#include "engine/particles/particle_system.h"
#include "game/core/objects/object.h"
#include "game/props/controllers/cannister_prop_controllers.h"
#include "game/weapons/damage/breakable_object.h"
#include "play/props_in_town.h"

namespace game {
namespace {

/// A frog at the stall's table, facing the gas canister.
class Canisters : public PropsInTown {
 protected:
  void SetUp() override {
    Play::SetUp();
    StartAt({-46.1f, 0.05f, 102.9f});
    // Nearest goes by distance alone, so the assertion that follows makes sure that the prop found
    // is a gas canister before its controller is kept.
    can = Nearest<zvPropItem>({-46.1f, 1, 104});
    ASSERT_TRUE(can && can->Get<zvGasCannisterPropController>());
    gas = can->Get<zvGasCannisterPropController>();
  }

  // False also while no controller is active, as may be the case between two of them.
  bool Seated() const {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller->isSeated();
  }
  /// Collects the canister, slings it on the back with H, walks out south of the stall and gets into a car set down
  /// there with its driver's door at the frog, by Collect, then sits out the seconds in which nobody gets out.
  void SlingTheCanisterAndGetIntoACar() {
    ASSERT_TRUE(PickUp(can));
    Press(Key::H);
    RunSeconds(0.5);
    ASSERT_TRUE(can->IsHolstered()) << "slung on the back";
    ASSERT_TRUE(WalkBy({{-46.1f, 0, 96}})) << "out onto the open ground south of the stall";

    const Quat facing = LookRotation(Vec3(1, 0, 0), kUp);
    // Sets the car so that the point (-1.3, 0, -0.1) of its own space falls on the frog. Facing
    // +x, that offset turns into (-0.1, 0, 1.3), so a frog at x -46.1, z 96 gets a car at x -46, z
    // 94.7.
    const Vec3 carAt = Where() - facing * Vec3{-1.3f, 0, -0.1f};
    Spawn(R"({"template": "vehicles/car"})")->SetPose({carAt.x, 0.3f, carAt.z}, facing);
    RunSeconds(1);
    // Seated is asked before each press, because Collect also lets a seated frog out: a press too
    // many would undo the one that worked.
    for (int tries = 0; tries < 3 && !Seated(); ++tries) {
      Press(Key::E);
      RunSeconds(1);
    }
    ASSERT_TRUE(Seated()) << "the frog sits in the car; it is " << Controller();
    RunSeconds(4);  // A frog that has just got in does not get out.
  }

  Ref<zvPropItem> can;
  Ref<zvGasCannisterPropController> gas;
};

TEST_F(Canisters, AHeldGasCanisterShovesOnJumpFadingOverThreeSecondsAndBurstsOnceWhenEmpty) {
  ASSERT_FALSE(gas->isExploded) << "whole on the table";
  ASSERT_TRUE(PickUp(can)) << "Collect takes the canister off the table";
  ASSERT_FALSE(gas->isExploded) << "whole in the hand";
  int breaks = 0;
  // Counts breaks instead of noting one, so that a second burst would be seen. Added before any
  // thrust.
  can->Get<zvBreakableObject>()->onBreakObject.Add([&breaks] { ++breaks; });
  const Vec3 start = can->Owner()->Position();

  KeyDown(Key::Space);
  float strongest = 0;
  float lastPush = 0;
  int frames = 0;
  int hissing = 0;
  // True for an empty list as well, which is why the thrusters are checked not to be empty after
  // the loop.
  const auto plumes = [&] {
    return std::ranges::all_of(gas->thrusters, [](const auto& each) { return each && each->emitting; });
  };
  const float pressed = Clock::Now();
  while (Clock::Now() < pressed + 4.5f) {
    RunFrames(1);
    strongest = std::max(strongest, gas->jumpPower);
    // Ends up as the time of the last frame with a push of at least 0.05, which is when the thrust
    // has faded.
    if (gas->jumpPower >= 0.05f) lastPush = Clock::Now() - pressed;
    const float held = Clock::Now() - pressed;
    // The first 0.2 s and everything from 3 s on are left out, as the plumes may still be starting
    // or already dying. Each frame between adds one to frames, and one to hissing if all plumes
    // show, so equal sums mean no gap.
    if (held > 0.2f && held < 3) {
      ++frames;
      hissing += plumes();
    }
  }
  EXPECT_FALSE(gas->thrusters.IsEmpty());
  EXPECT_EQ(hissing, frames) << "the plumes show in every frame of the thrust, with a physics step in it or not";
  Picture("canister_shove");
  EXPECT_GT(strongest, 0.9f) << "full strength at first";
  EXPECT_NEAR(lastPush, 3.2f, 0.4f) << "fading to nothing over about 3.3 s";
  EXPECT_GT(Distance(can->Owner()->Position(), start), 1) << "it shoved";
  KeyUp(Key::Space);

  // Thrust in bursts, resting between them, until the gas runs out.
  for (int burst = 0; burst < 12 && breaks == 0; ++burst) {
    // At most 12 rounds of 0.8 s rest and 3.3 s thrust, about 49 s; the loop ends early with the
    // first break.
    RunSeconds(0.8);
    Hold(Key::Space, 3.3);
  }
  EXPECT_EQ(breaks, 1) << "empty, it burst";
  // Jump is held once more after the burst, which would raise the count if an empty canister could
  // break again.
  Hold(Key::Space, 1);
  EXPECT_EQ(breaks, 1) << "once";
  EXPECT_FALSE(can) << "and it is gone from the hand";
}

TEST_F(Canisters, OnTheBackOfAFrogSeatedInACarTheCanisterDoesNothingOnJump) {
  SlingTheCanisterAndGetIntoACar();
  // Compared for equality later: not even a trace of gas may be used while seated.
  const float before = gas->currentVolume;
  float strongest = 0;
  KeyDown(Key::Space);
  for (int frame = 0; frame < framesPerSecond * 2; ++frame) {
    RunFrames(1);
    strongest = std::max(strongest, gas->jumpPower);
  }
  KeyUp(Key::Space);
  EXPECT_EQ(strongest, 0) << "seated, Jump draws no gas";
  EXPECT_FALSE(gas->isThrusting);
  EXPECT_EQ(gas->currentVolume, before) << "and none is spent";
  EXPECT_TRUE(Seated()) << "the frog sits on";
  Picture("canister_seated");
}

TEST_F(Canisters, AFrogThatGetsOutOfTheCarWithTheCanisterOnItsBackStaysOnTheGroundAndOnceStandingJumpShoves) {
  SlingTheCanisterAndGetIntoACar();
  // Taken while still seated: the height and the distance that the frog reaches outside are both
  // measured from here.
  const Vec3 seat = Where();
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return !Seated(); }, 3)) << "Collect lets the frog out";
  // With Jump never pressed, nothing carries the frog off: it lands beside the car and stays there.
  float highest = -kInfinity;
  float farthest = 0;
  Vec3 fastest{};
  for (int frame = 0; frame < framesPerSecond * 4; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Where().y);
    farthest = std::max(farthest, Length((Where() - seat) * Vec3(1, 0, 1)));
    // Getting out moves the frog by itself, so speeds count only after the first second, while
    // height and distance count from the first frame.
    if (frame > framesPerSecond) {
      const Vec3 speed = frog->controllerManager()->activeController->GetControlBody("jet")->Velocity();
      if (Length(speed) > Length(fastest)) fastest = speed;
    }
    if (frame == framesPerSecond * 3) Picture("canister_out_of_the_car");
  }
  EXPECT_EQ(gas->jumpPower, 0) << "no gas is drawn";
  EXPECT_LT(highest, seat.y + 0.8f) << "the frog is not lifted off";
  EXPECT_LT(farthest, 3) << "nor carried away; it stands by the door";
  EXPECT_LT(Length(fastest), 1.5f) << "and after its first second out it is still: " << fmt::format("{}", fastest);
  // The handle is tested first, since a canister that had burst would leave it empty.
  ASSERT_TRUE(can && can->IsHolstered()) << "the canister is still on its back";

  // Stood up by Stand, held Jump thrusts from the back once more.
  Press(Key::C);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "walking_controller"; }, 3)) << "it stands; it is " << Controller();
  float strongest = 0;
  KeyDown(Key::Space);
  for (int frame = 0; frame < framesPerSecond; ++frame) {
    RunFrames(1);
    strongest = std::max(strongest, gas->jumpPower);
  }
  KeyUp(Key::Space);
  EXPECT_GT(strongest, 0.9f) << "standing, Jump shoves at full strength";
}

TEST_F(Canisters, AFrogThatLeapsLimpWithTheCanisterOnItsBackLiesStillOnceDown) {
  ASSERT_TRUE(PickUp(can));
  Press(Key::H);
  RunSeconds(0.5);
  ASSERT_TRUE(can->IsHolstered()) << "slung on the back";
  ASSERT_TRUE(WalkBy({{-46.1f, 0, 96}})) << "out onto the open ground south of the stall";
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return frog->isLimp(); }, 1)) << "Jump leaps limp";
  RunSeconds(2.5);  // A short shove from the back, and down.
  float fastest = 0;
  for (int frame = 0; frame < framesPerSecond * 1.5; ++frame) {
    RunFrames(1);
    // Only a limp frog is judged. Once it gets up, its own movement would be taken for a shove.
    if (!frog->isLimp()) break;
    fastest = std::max(fastest, Length(frog->controllerManager()->activeController->GetControlBody("jet")->Velocity()));
  }
  EXPECT_LT(fastest, 1) << "down, the limp frog lies still: the canister on its back shoves nothing";
  EXPECT_TRUE(can && can->IsHolstered());
}

}  // namespace
}  // namespace game
