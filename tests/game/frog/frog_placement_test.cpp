/*
 * Checks how a seat takes a frog, waits for a reason to let it go and then cools down before it is
 * free again. StartHold locks the frog and begins the wait that the seat's fields select; a key, a
 * command, a timer or a direct Release ends the hold. The frog is unlocked first, and the seat
 * stays occupied for about two seconds more. Much of the state is shared between a hold and the
 * cool-down of the one before, so several tests overlap the two. The fixture supplies a pad, a
 * player and an unlocked frog.
 */
#include "game/frog/player/frog_placement.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_scan.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A player frog whose pad drives it, and a seat to put it in.
class FrogPlacements : public FrogTest {
 public:
  void SetUp() override {
    FrogTest::SetUp();
    player = AddPlayer(1);
    frog = AddFrog(player);
    RunSteps(2);
    // A seat refuses a frog that is locked elsewhere, so the tests depend on starting with a free
    // one.
    ASSERT_FALSE(frog->IsLocked());
  }

  // The fields are pasted in as JSON and become the seat's component. The doubled braces are fmt's
  // escape for single ones.
  Ref<zvFrogPlacement> AddSeat(std::string_view fields = "{}", Vec3 at = {3, 0, 0}) {
    return Spawn(fmt::format(R"({{"name": "seat", "position": [{}, {}, {}], "components": {{"zvFrogPlacement": {}}}}})",
                             at.x, at.y, at.z, fields))
        ->Get<zvFrogPlacement>();
  }

  // Steps run after the press and again after the release, so that both changes of the button are
  // seen; without them the two could fall within one step.
  void Tap(Control control) {
    pad.Down(control);
    RunSteps(2);
    pad.Up(control);
    RunSteps(2);
  }

  TestPad pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
};

TEST_F(FrogPlacements, ADefaultSeatLetsGoOnAFreshCollectAndStaysTakenForItsCoolDown) {
  const auto seat = AddSeat();
  // The button is already down when the hold begins and stays down for a second. Only letting go
  // and pressing again may count as the wish to leave.
  pad.Down(Control::Action4);  // the Collect that seats the frog
  RunSteps(1);
  seat->StartHold(frog);
  EXPECT_TRUE(seat->occupied);
  EXPECT_TRUE(frog->IsLocked());
  EXPECT_EQ(seat->GetFrogPlayer(), frog);
  RunSeconds(1);
  EXPECT_TRUE(frog->IsLocked()) << "the press that brought it in is not its way out";
  pad.Up(Control::Action4);
  RunSeconds(0.5);
  EXPECT_TRUE(frog->IsLocked());

  pad.Down(Control::Action4);
  RunSteps(2);
  pad.Up(Control::Action4);
  EXPECT_FALSE(frog->IsLocked()) << "a fresh press lets it go";
  const float released = seat->releaseTime;
  EXPECT_NEAR(released, Clock::Now(), 0.1f);
  EXPECT_TRUE(seat->occupied) << "still being freed";
  EXPECT_FALSE(seat->IsAvailable());

  // The frog is free at once, but the seat is not: it stays occupied until the cool-down ends, and
  // a hold in between would be refused.
  ASSERT_TRUE(RunUntil([&] { return !seat->occupied; }, 4));
  EXPECT_NEAR(Clock::Now() - released, 2, 0.1f) << "three frame ends and 2 s";
  EXPECT_EQ(seat->delayTilNextHold, 2);
  EXPECT_TRUE(seat->IsAvailable());
  EXPECT_EQ(seat->GetFrogPlayer(), frog) << "kept after the release";
}

TEST_F(FrogPlacements, AHoldIsRefusedWhileTakenOrWhileTheFrogIsLockedElsewhere) {
  const auto first = AddSeat();
  const auto second = AddSeat();
  first->StartHold(frog);
  // Both seats stand at the same place and are free, so only the lock on the frog can be the
  // reason for the refusal.
  second->StartHold(frog);
  EXPECT_FALSE(second->occupied) << "the frog is locked in the first";

  const auto other = AddFrog(AddPlayer(2));
  RunSteps(2);
  first->StartHold(other);
  EXPECT_EQ(first->frogPlayer, frog) << "taken, and no override";
  EXPECT_FALSE(other->IsLocked());

  first->overrideOccupied = true;
  // The release starts a cool-down, so the seat is still occupied when the other frog comes, and
  // only the override lets it in.
  first->Release();
  first->StartHold(other);
  EXPECT_EQ(first->frogPlayer, other) << "an override takes a frog while occupied";
  EXPECT_TRUE(other->IsLocked());
}

TEST_F(FrogPlacements, ANewHoldDuringACoolDownIsNotFreedByIt) {
  // A teleporter's source, which may take a frog while it is still being freed.
  const auto pad = AddSeat(R"({"overrideOccupied": true, "waitForReleaseCommand": true})");
  pad->StartHold(frog);
  RunSteps(2);
  pad->ExternalReleaseCommand();
  RunFrames(2);
  ASSERT_FALSE(frog->IsLocked());
  // The release leaves this flag up. If the next hold did not clear it, its own wait would end
  // without letting the frog go.
  ASSERT_TRUE(pad->cancelNextAction);

  const auto other = AddFrog(AddPlayer(2));
  RunSteps(2);
  pad->StartHold(other);
  ASSERT_TRUE(other->IsLocked());
  EXPECT_FALSE(pad->cancelNextAction) << "the new hold's wait may release";
  // Three seconds outlast the two of the cool-down that began before this hold, so its end falls
  // within the hold.
  RunSeconds(3);
  EXPECT_TRUE(pad->occupied) << "the old cool-down is over and freed nothing";
  EXPECT_TRUE(other->IsLocked());

  pad->ExternalReleaseCommand();
  RunFrames(2);
  EXPECT_FALSE(other->IsLocked()) << "its own release lets it go";
  ASSERT_TRUE(RunUntil([&] { return !pad->occupied; }, 4));
}

TEST_F(FrogPlacements, ANewHoldIsNotFreedByTheCoolDownOfAReleaseRepeatedBeforeIt) {
  const auto pad = AddSeat(R"({"overrideOccupied": true, "waitForReleaseCommand": true})");
  pad->StartHold(frog);
  RunSteps(2);
  pad->ExternalReleaseCommand();
  RunFrames(2);
  ASSERT_FALSE(frog->IsLocked());
  RunSeconds(0.5);
  // The two cool-downs start about half a second apart and end at different moments. Both ends lie
  // within the three seconds below, and neither may free the seat under the new frog.
  pad->Release();  // Again, while it is still being freed: a second cool-down begins.

  const auto other = AddFrog(AddPlayer(2));
  RunSteps(2);
  pad->StartHold(other);
  ASSERT_TRUE(other->IsLocked());
  RunSeconds(3);
  EXPECT_TRUE(pad->occupied) << "neither cool-down freed it";
  pad->ExternalReleaseCommand();
  RunFrames(2);
  EXPECT_FALSE(other->IsLocked()) << "its own release lets it go";
}

TEST_F(FrogPlacements, ATeleporterHoldsForItsDelayAndHandsTheFrogOn) {
  struct Case {
    float delay;
    float waited;  // seconds until the frog reaches the target
  };
  // A delay of 1 means no wait at all, while 1.5 is waited in full. The target's own delay of 2 s
  // is the same in both cases.
  for (const auto& [delay, waited] : {Case{1, 0}, Case{1.5f, 1.5f}}) {
    const auto target = AddSeat(R"({"isTeleportTarget": true, "teleporterDelay": 2})", {10, 0, 0});
    const auto source = AddSeat(fmt::format(R"({{"isTeleporter": true, "teleporterDelay": {}}})", delay));
    // This has to be set before the hold, because with a delay of 1 the frog is handed on inside
    // StartHold.
    source->nextPlacement = target;
    const float began = Clock::Now();
    source->StartHold(frog);
    if (waited == 0) {
      EXPECT_TRUE(target->occupied) << "no wait: passed on in the same call";
    } else {
      EXPECT_TRUE(source->occupied);
      ASSERT_TRUE(RunUntil([&] { return target->occupied; }, 3));
      EXPECT_NEAR(Clock::Now() - began, waited, 0.05f);
    }
    // Unlike an ordinary seat, a source has no cool-down after it has handed its frog on.
    EXPECT_FALSE(source->occupied) << "the source frees itself at once";
    EXPECT_EQ(target->frogPlayer, frog);
    EXPECT_TRUE(frog->IsLocked());
    const float arrived = Clock::Now();
    ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3));
    EXPECT_NEAR(Clock::Now() - arrived, 2, 0.05f) << "delay " << delay;
    // Long enough for the target's cool-down to finish before the seats are destroyed and the next
    // case reuses the frog.
    RunSeconds(2.5);
    Destroy(source->Owner());
    Destroy(target->Owner());
    RunFrames(1);
  }
}

TEST_F(FrogPlacements, EachWaitEndsOnItsOwnSignal) {
  struct Case {
    const char* name;
    const char* fields;
    // The signal gets the fixture as an argument because the lambdas capture nothing. They can use
    // its frog and Tap only because those members are public: a derived test class may not reach
    // protected ones through a reference to the base.
    std::function<void(FrogPlacements&, const Ref<zvFrogPlacement>&)> signal;
  };
  const Case cases[] = {
      {"release command", R"({"waitForReleaseCommand": true})",
       [](FrogPlacements&, const Ref<zvFrogPlacement>& seat) { seat->ExternalReleaseCommand(); }},
      {"input back on", R"({"useExitKey": false, "autoExitIfActive": true, "deactivateControls": true})",
       [](FrogPlacements& test, const Ref<zvFrogPlacement>&) { test.frog->interactionEnabled = true; }},
      {"jump", R"({"useExitKey": false, "jumpToExit": true})",
       [](FrogPlacements& test, const Ref<zvFrogPlacement>&) { test.Tap(Control::Action1); }},
  };
  for (const auto& c : cases) {
    const auto seat = AddSeat(c.fields);
    seat->StartHold(frog);
    // A second without the signal shows that the wait does not end by itself.
    RunSeconds(1);
    ASSERT_TRUE(frog->IsLocked()) << c.name;
    // The hold has to switch the input off first, or setting it to true would not be a change that
    // the wait could notice.
    if (seat->deactivateControls) {
      EXPECT_FALSE(frog->interactionEnabled) << c.name;
    }
    c.signal(*this, seat);
    RunFrames(3);
    EXPECT_FALSE(frog->IsLocked()) << c.name;
    // The seat may still be cooling down, so each case gets a new one.
    Destroy(seat->Owner());
    RunFrames(1);
  }
}

TEST_F(FrogPlacements, AReleaseCommandBeforeTheWaitAndACancelledWaitReleaseNothing) {
  const auto seat = AddSeat(R"({"waitForReleaseCommand": true})");
  // No wait is running yet, so the command must not be remembered and end the hold as soon as it
  // begins.
  seat->ExternalReleaseCommand();
  seat->StartHold(frog);
  RunSeconds(0.5);
  EXPECT_TRUE(frog->IsLocked()) << "a command before the wait is dropped";

  seat->CancelWaitRelease();
  RunSeconds(0.5);
  EXPECT_TRUE(frog->IsLocked()) << "the wait ended without a release";
  EXPECT_FALSE(seat->isWaiting);
  EXPECT_FALSE(seat->cancelNextAction) << "used up by the wait it ended";
  seat->ExternalReleaseCommand();
  RunSeconds(0.5);
  EXPECT_TRUE(frog->IsLocked()) << "no wait is left to hear it";
  // A direct release needs no wait, so it is the way out for a frog whose wait was cancelled.
  seat->Release();
  EXPECT_FALSE(frog->IsLocked());
}

TEST_F(FrogPlacements, AJumpSeatInTheViewFromTheEyesIgnoresJumpWhileAPlayerCameraIsOn) {
  zvSaveDataManager::SetInteger(3, zvSaveDataManager::CONTROLS, "fview", frog->playerNum());
  // The rule holds only while a player camera is on, so this condition is checked before relying
  // on it.
  ASSERT_GE(zvDepreciated::zvScan::GetActivePlayers(), 1);
  const auto seat = AddSeat(R"({"useExitKey": false, "jumpToExit": true})");
  seat->StartHold(frog);
  RunSeconds(0.5);
  Tap(Control::Action1);
  EXPECT_TRUE(frog->IsLocked());

  // The same hold continues and the same tap now works, so the setting is read during the wait and
  // not just when the hold begins.
  zvSaveDataManager::SetInteger(1, zvSaveDataManager::CONTROLS, "fview", frog->playerNum());
  Tap(Control::Action1);
  EXPECT_FALSE(frog->IsLocked());
}

TEST_F(FrogPlacements, ATurnedOverExitKeySeatStopsWaitingAndKeepsTheFrog) {
  const auto seat = AddSeat(R"({"detectUpsidedown": true})");
  seat->StartHold(frog);
  RunSteps(2);
  // Turning by 100 degrees about the forward axis tips the seat past its side. That ends the wait,
  // so the exit key has no listener left and the frog stays locked.
  seat->Owner()->SetRotation(AngleAxis(100, kForward));
  EXPECT_NEAR(seat->Tilt(), 100, 0.01f);
  RunSteps(2);
  EXPECT_FALSE(seat->isWaiting);
  Tap(Control::Action4);
  EXPECT_TRUE(frog->IsLocked()) << "the wait ended without a release";
}

TEST_F(FrogPlacements, ADelayedSeatLetsGoAfterASecond) {
  const auto seat = AddSeat(R"({"useExitKey": false, "delayRelease": true})");
  const float began = Clock::Now();
  seat->StartHold(frog);
  // No input or command is given here; the time alone has to end the hold.
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 2));
  EXPECT_NEAR(Clock::Now() - began, 1, 0.05f);
}

TEST_F(FrogPlacements, ASeatDrivesTheBehavioursOfItsObjectsWhileItHoldsAFrog) {
  const auto car = SceneObject::Create("car");
  const auto horn = SceneObject::Create("horn", car)->Add<zvPlacementBehaviour>();
  const auto seat = AddSeat(R"({"waitForReleaseCommand": true})");
  // The horn is a child of the car, and only the car is listed, so the seat has to search below
  // its objects. The null entry next to it must be passed over.
  seat->objectsToActivate.Add(car);
  seat->objectsToActivate.Add(nullptr);
  seat->StartHold(frog);
  EXPECT_TRUE(horn->isControlled);
  EXPECT_EQ(horn->player, player);
  seat->Release();
  EXPECT_FALSE(horn->isControlled);

  const auto pad = AddSeat(R"({"isTeleportTarget": true})");
  pad->objectsToActivate.Add(car);
  // The first seat's cool-down of two seconds is over before the pad takes the same frog.
  RunSeconds(2.5);
  pad->StartHold(frog);
  EXPECT_FALSE(horn->isControlled) << "teleport pads drive nothing";
}

TEST_F(FrogPlacements, TheChangeTestReportsEntryAndMovesOnce) {
  const auto seat = AddSeat();
  // Asking also stores the present state, so the second call finds nothing new. The later steps
  // rely on this to test one kind of change at a time.
  EXPECT_TRUE(seat->HasChanged()) << "just entered";
  EXPECT_FALSE(seat->HasChanged());
  seat->Owner()->SetPosition({3, 0.001f, 0});
  EXPECT_TRUE(seat->HasChanged());
  EXPECT_FALSE(seat->HasChanged());
  // The length of the move is what counts: 8e-6 along two axes gives about 1.13e-5, while a test
  // of each axis by itself would stay below 1e-5.
  seat->Owner()->SetPosition({3, 0.001f + 8e-6f, 8e-6f});
  EXPECT_TRUE(seat->HasChanged()) << "a move of 1.1e-5 m, though less than 1e-5 m along each axis";
  seat->Owner()->SetRotation(AngleAxis(1, kUp));
  EXPECT_TRUE(seat->HasChanged());
  seat->StartHold(frog);
  EXPECT_TRUE(seat->HasChanged()) << "a frog came in";
  // This flag is not used up by asking, so the answer stays true on repeated calls, unlike after a
  // move.
  seat->forceLimbUpdate = true;
  EXPECT_TRUE(seat->HasChanged());
  EXPECT_TRUE(seat->HasChanged());
}

TEST_F(FrogPlacements, ASeatThatPutsTheCameraInTheHeadGivesItBackOnRelease) {
  const auto seat = AddSeat(R"({"setCameraToHead": true, "waitForReleaseCommand": true})");
  const auto camera = frog->followCamera();
  ASSERT_TRUE(camera);
  seat->StartHold(frog);
  EXPECT_TRUE(camera->fixedToHead);
  // The seat keeps the camera that it took over, so that it can hand the same one back on release.
  EXPECT_EQ(seat->followCamera, camera);
  seat->ExternalReleaseCommand();
  // The command only signals the wait, and the frames let it act; the camera is checked once the
  // frog is unlocked.
  RunFrames(2);
  ASSERT_FALSE(frog->IsLocked());
  EXPECT_FALSE(camera->fixedToHead) << "it follows the frog again";
}

}  // namespace
}  // namespace game
