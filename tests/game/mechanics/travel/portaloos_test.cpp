/*
 * Puts a player's frog into different cubicles and checks when the door shuts and opens, when the
 * frog is let go and what else the visit changes. Cubicle builds the scene from a component name
 * and its JSON fields, and returns the placement, which is what the tests hold and release. The
 * placement passes both events on to the cubicle's component, whose timers then run on the
 * simulated clock. Control can also go the other way, with the component asking the placement to
 * let go. Expected times are measured from the moment of the hold.
 */
#include "game/mechanics/travel/portaloos.h"

#include "engine/physics/rigid_body.h"
#include "game/core/scenes/toilet_set_pieces.h"
#include "game/environment/sound/play_sound_random.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/players/player_management.h"
#include "game/players/player_spawn_set.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A player's frog, and cubicles whose placement hands its hooks to the cubicle's component.
class Portaloos : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // The player manager is spawned before the player, as later tests read spawn places through
    // zvPlayerManagement.
    Spawn(R"({"template": "managers/players"})");
    player = AddPlayer(1);
    frog = AddFrog(player);
    RunSteps(2);
  }

  /// A cubicle carrying `component` with `fields`, its door, and a placement that drives it; the placement waits for
  /// no key, so that only the cubicle lets the frog go.
  Ref<zvFrogPlacement> Cubicle(std::string_view component, std::string_view fields = "{}",
                               std::string_view placement = R"({"useExitKey": false})") {
    // The component's name is itself filled in as a JSON key, so one layout serves all cubicle
    // types. The quarter turn of "shot" about y points its forward along world +x, which is why
    // the tests read the x velocity.
    const auto cubicle = Spawn(fmt::format(R"({{"name": "cubicle", "position": [4, 0, 0], "components": {{"{}": {}}},
        "children": [{{"name": "door", "components": {{"zvAutoDoorTrigger": {{}}}}}},
                     {{"name": "shot", "rotation": [0, 90, 0]}},
                     {{"name": "placement", "components": {{"zvFrogPlacement": {}}}}}]}})",
                                           component, fields, placement));
    const auto seat = cubicle->Find("placement")->Get<zvFrogPlacement>();
    seat->objectsToActivate.Add(cubicle);
    // The member refers to the door of the cubicle built last; another call replaces it.
    door = cubicle->Find("door")->Get<zvAutoDoorTrigger>();
    return seat;
  }

  TestPad pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
  Ref<zvAutoDoorTrigger> door;
};

TEST_F(Portaloos, TheGasCubiclesShutTheDoorAndLetTheFrogGoAfterSixSeconds) {
  struct Case {
    std::string_view component;
    bool thrown;
  };
  for (const auto& [component, thrown] : {Case{"zvRandomPortaloo", true}, Case{"zvRespawnPortaloo", false}}) {
    // A thrown frog comes out limp; a pushed body that stands up would not move.
    const auto seat = Cubicle(
        component, R"({"autoDoor": "./door", "shotLocation": "./shot"})",
        thrown ? R"({"useExitKey": false, "exitStyle": {"exitPlacementStyle": "LIMP"}})" : R"({"useExitKey": false})");
    // Both components are reached through zvGasPortaloo, so the same timing checks apply to
    // either.
    const auto cubicle = seat->Owner()->Parent()->Get<zvGasPortaloo>();
    seat->StartHold(frog, true);
    const float taken = Clock::Now();
    EXPECT_TRUE(cubicle->isControlled) << component;
    EXPECT_FALSE(door->isEnabled) << component << ": bodies cannot open the door";
    // The door opens at 5 s and the frog is released at 6 s, so there is a second in which the way
    // out is open while the frog is still locked.
    ASSERT_TRUE(RunUntil([&] { return door->isEnabled; }, 6)) << component;
    EXPECT_NEAR(Clock::Now() - taken, 5, 0.05f) << component << ": the door opens after the gas";
    EXPECT_TRUE(frog->IsLocked());
    ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 2)) << component;
    EXPECT_NEAR(Clock::Now() - taken, 6, 0.05f) << component;
    EXPECT_FALSE(cubicle->isControlled) << component;
    // The speed is read shortly after the release, while a thrown body is still moving.
    RunSeconds(0.3);
    const float along = frog->ragdollController()->rootLimb->Get<RigidBody>()->Velocity().x;
    if (thrown) {
      EXPECT_GT(along, 1) << component << ": thrown out along the shot's forward, +x";
    } else {
      EXPECT_LT(std::abs(along), 1) << component << ": it walks out";
    }
    // The next cubicle is built at the same position, so this one is removed first.
    Destroy(seat->Owner()->Parent());
    RunSeconds(3);
  }
}

TEST_F(Portaloos, ACubicleDeactivatedByItsPlacementReleasesTheFrogOnceAndOnlyWhileStillControlled) {
  // No "shot" is given here, as this test looks at control and release and not at a push.
  const auto seat = Cubicle("zvRespawnPortaloo", R"({"autoDoor": "./door"})");
  const auto cubicle = seat->Owner()->Parent()->Get<zvRespawnPortaloo>();
  seat->StartHold(frog, true);
  RunSteps(2);

  // The cubicle's deactivation asks the placement to let go, whose release deactivates the cubicle again.
  cubicle->DeactivatePlayerControl(zvTablePlacementBehaviour::Table(frog, seat));
  EXPECT_FALSE(frog->IsLocked());
  EXPECT_FALSE(cubicle->isControlled);
  EXPECT_TRUE(door->isEnabled);
  // The time of the release serves as a witness: half a second later, another release would leave
  // a different value.
  const float released = seat->releaseTime;

  // A later deactivation, and a repeated release within the same hold, leave the frog alone.
  frog->interactionEnabled = false;
  RunSeconds(0.5);
  cubicle->DeactivatePlayerControl(zvTablePlacementBehaviour::Table(frog, seat));
  seat->ReleaseHold();
  EXPECT_EQ(seat->releaseTime, released) << "not controlled: the placement is not asked again";
  // Letting a frog go switches its interaction on again. The test switched it off by hand, so a
  // flag that is still false shows that no second release reached the frog.
  EXPECT_FALSE(frog->interactionEnabled) << "the frog was let go once";
  frog->interactionEnabled = true;

  // The placement's own release, as its exit key would ask, also comes through once.
  RunSeconds(2);
  seat->StartHold(frog, true);
  RunSteps(2);
  ASSERT_TRUE(cubicle->isControlled);
  seat->Release();
  EXPECT_FALSE(frog->IsLocked());
  EXPECT_FALSE(cubicle->isControlled);
}

TEST_F(Portaloos, TheRespawnCubicleBecomesThePlayersStartAndNextSpawn) {
  const auto seat = Cubicle("zvRespawnPortaloo", R"({"autoDoor": "./door"})");
  // The spawn position is on the placement's own object, and the hold registers that very
  // component for the player under "default".
  const auto spawn = seat->Owner()->Add<zvPlayerSpawnPosition>();
  seat->StartHold(frog, true);
  EXPECT_EQ(frog->startPlacement, seat);
  EXPECT_EQ(zvPlayerManagement::GetPlayerSpawnPosition(frog->playerNum(), "default"), spawn);
}

TEST_F(Portaloos, TheTeleportCubicleMovesTheFrogToItsTargetAfterTwoAndAHalfSeconds) {
  const auto target = Spawn(R"({"name": "far seat", "position": [12, 0, 0], "components": {
      "zvFrogPlacement": {"useExitKey": false}}})")
                          ->Get<zvFrogPlacement>();
  const auto seat = Cubicle("zvTeleportPortaloo", R"({"autoDoor": "./door"})");
  // The target is another seat in the scene, and it is set before the hold starts the countdown.
  seat->Owner()->Parent()->Get<zvTeleportPortaloo>()->target = target;
  seat->StartHold(frog, true);
  const float taken = Clock::Now();
  EXPECT_FALSE(door->isEnabled);
  ASSERT_TRUE(RunUntil([&] { return target->occupied; }, 3));
  EXPECT_NEAR(Clock::Now() - taken, 2.5f, 0.05f);
  EXPECT_TRUE(door->isEnabled);
  // The frog ends up seated in the target, so it has changed its placement and not just its
  // position.
  EXPECT_EQ(frog->GetPlayerPlacement(), target);
}

TEST_F(Portaloos, AServiceSeatHoldsThePlayerUntilMenuAndTheWardrobePushesItOut) {
  struct Case {
    std::string_view component;
    bool pushed;
  };
  for (const auto& [component, pushed] : {Case{"zvPortalooCostumeEditor", true}, Case{"zvCoffeeCustomer", false}}) {
    // The limp exit matters for the comparison below: a push shows in the velocity of a ragdoll's
    // root limb.
    const auto seat = Cubicle(component, R"({"throwDirection": "./shot"})",
                              R"({"useExitKey": false, "waitForReleaseCommand": true,
                                  "exitStyle": {"exitPlacementStyle": "LIMP"}})");
    // The door object merely carries the sound component; the service gets it by the assignment
    // below, not by a search.
    const auto sounds = seat->Owner()->Parent()->Find("door")->Add<zvPlaySoundRandom>();
    const auto service = seat->Owner()->Parent()->Get<zvServiceSeat>();
    service->portalooSounds = sounds;
    seat->StartHold(frog, true);
    EXPECT_TRUE(service->isControlled) << component;
    EXPECT_TRUE(sounds->isActivePlaying) << component;
    EXPECT_EQ(service->hostFrog, frog);
    RunSeconds(3);
    EXPECT_TRUE(frog->IsLocked()) << component << ": it stays";
    // The key stays down for two steps so that a step sees it pressed, and is let up before the
    // next case.
    pad.Down(Control::Command);
    RunSteps(2);
    pad.Up(Control::Command);
    ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 1)) << component << ": Menu lets it out";
    EXPECT_FALSE(service->isControlled);
    EXPECT_FALSE(sounds->isActivePlaying);
    RunSeconds(0.3);
    const float along = frog->ragdollController()->rootLimb->Get<RigidBody>()->Velocity().x;
    // One threshold settles both cases: the wardrobe's guest has to be faster than 0.3 m/s along
    // +x, the coffee customer must not be.
    EXPECT_EQ(along > 0.3f, pushed) << component << " " << along;
    Destroy(seat->Owner()->Parent());
    RunSeconds(3);
  }
}

TEST_F(Portaloos, TheRocketCubicleKeepsItsDoorWhileTakenAndSendsTheNextRespawnToTheDefault) {
  const auto seat = Cubicle("zvRocketPortaloo", R"({"autoDoor": "./door"})");
  const auto rocket = seat->Owner()->Parent()->Get<zvRocketPortaloo>();
  // With nobody inside, the door messages take effect at once. The same call further down is
  // ignored because the cubicle is controlled.
  rocket->CloseDoor();
  EXPECT_FALSE(door->isEnabled);
  rocket->OpenDoor();
  EXPECT_TRUE(door->isEnabled);
  // A value other than "default" is needed here, or the later change could not be seen.
  zvPlayerManagement::SetSpawnLocationString("pier");

  seat->StartHold(frog, true);
  EXPECT_TRUE(rocket->isControlled);
  rocket->CloseDoor();
  EXPECT_TRUE(door->isEnabled) << "door messages wait while a frog is inside";
  // The two waits bracket the delay of five seconds: at 4.9 s the old place still stands, at 5.1 s
  // it has been replaced.
  RunSeconds(4.9);
  EXPECT_EQ(zvPlayerManagement::Instance()->spawnLocationString, "pier");
  RunSeconds(0.2);
  EXPECT_EQ(zvPlayerManagement::Instance()->spawnLocationString, "default");
  EXPECT_TRUE(frog->IsLocked()) << "the rocket cubicle lets go only when deactivated";
  seat->Release();
  EXPECT_FALSE(frog->IsLocked());
  EXPECT_FALSE(rocket->isControlled);
}

}  // namespace
}  // namespace game
