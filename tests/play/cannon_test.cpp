/*
 * Tests the cannon on the promenade with a player at the keys, a townsperson and a player on the
 * touch controls. The cannon's seat is itself an avatar controller, so a frog is loaded exactly
 * while that seat is its active controller, and fired once the projectile controller takes over.
 * The tests follow this handover, timing it by the game's clock, and read the hatch, turret and
 * barrel from the angles of the mechanics' parts.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/environment/water/water_manager.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/location_provider.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/vehicles/seats/cannon_avatar_controller.h"
#include "game/vehicles/systems/cannon_mechanics.h"
#include "play/quiet_sea.h"
#include "play/yard_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// A player at the keys whose green frog starts on the promenade, a few steps behind the cannon's hatch.
class Cannon : public YardInTown {
 protected:
  void SetUp() override {
    YardInTown::SetUp();
    // Turned by 180 degrees the frog faces -z, towards the hatch, which lies about 4.5 m south of
    // it.
    StartAt({-35, 0.05f, -194}, 180);
    seat = Nearest<zvCannonAvatarController>({-35, 0, -199});
    ASSERT_TRUE(seat);
    mechanics = seat->cannonMechanics;
  }
  // Compares with this very seat, so a frog in some other seat does not count as loaded.
  bool Loaded() const { return frog->controllerManager()->activeController == seat; }
  /// Walks south into the trigger at the hatch.
  bool ClimbIn() {
    // The walk ends as soon as the seat takes the frog, since the keys would turn the cannon from
    // then on.
    return WalkTheKeysToward([&] { return Where(); }, {-35, 0, -198.5f}, [&] { return Loaded(); }, 8);
  }
  // Brings the angle into -180 to 180, so that one turn has one number: an angle of 225 reads as
  // -135, and 320 as -40. The limits can then be compared directly on both sides of zero.
  float Hatch() const { return std::remainder(mechanics->door->LocalEuler().y, 360.0f); }
  float Turret() const { return std::remainder(mechanics->cannonTurret->LocalEuler().y, 360.0f); }
  float Barrel() const { return std::remainder(mechanics->cannonBarrel->LocalEuler().x, 360.0f); }

  Ref<zvCannonAvatarController> seat;
  Ref<zvCannonMechanics> mechanics;
};

TEST_F(Cannon, JumpFiresTheFrogAlongTheBarrelIntoTheSeaOnceItHasSettledAndTheHatchOpens) {
  // Where the frog comes down, the sea's sharks would take it under: the cannon's test floats it in a sea without them.
  TakeTheBotSharksAway();
  EXPECT_NEAR(Hatch(), -135, 0.5f) << "open, waiting";
  ASSERT_TRUE(ClimbIn()) << Controller();
  // Both waits below count from here. Jump is refused just after 0.3 s and accepted just after 0.6
  // s, so the settling time lies between them.
  const float loaded = Clock::Now();
  RunFrames(2);
  EXPECT_NEAR(Hatch(), 0, 0.5f) << "the hatch shuts behind the frog";

  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - loaded > 0.3f; }, 1));
  Press(Key::Space);
  RunFrames(2);
  EXPECT_TRUE(Loaded()) << "too soon to fire";

  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - loaded > 0.6f; }, 1));
  // The bore and the muzzle are read before the shot, as the flight is judged by how the barrel
  // stood when it fired.
  const Vec3 bore = seat->projectilePosition->Up();
  const Vec3 muzzle = seat->projectilePosition->Position();
  KeyDown(Key::Space);
  bool boom = false;
  // The boom and the frog's leaving may fall in different frames. The sound is asked for first and
  // remembered, so the wait ends once both have happened, in either order.
  ASSERT_TRUE(RunUntil([&] { return (boom = boom || Heard("cannon_boom") > 0) && !Loaded(); }, 1));
  KeyUp(Key::Space);
  EXPECT_TRUE(boom) << "the boom is heard";
  EXPECT_EQ(Controller(), kCannonProjectileController);
  RunFrames(3);
  EXPECT_NEAR(Hatch(), -135, 0.5f) << "the hatch opens";
  // Fetched only now, because the shot changed the active controller, and it is the new one's body
  // that flies.
  const auto body = frog->controllerManager()->activeController->Get<RigidBody>();
  ASSERT_TRUE(body);
  // The product of two directions of length 1 is the cosine of the angle between them: 0.98 allows
  // about 11 degrees, room for gravity's pull in the first frames.
  EXPECT_GT(Dot(Normalized(body->Velocity()), bore), 0.98f) << "along the barrel";

  const float fired = Clock::Now();
  float highest = muzzle.y;
  bool pictured = false;
  // Asked once a frame, so it also keeps the highest point and takes one picture 1.2 s into the
  // flight; pictured keeps it from taking a second.
  const auto inTheSea = [&] {
    highest = std::max(highest, Where().y);
    if (!pictured && Clock::Now() - fired > 1.2f) pictured = (Picture("frog_in_flight_from_the_cannon"), true);
    return Where().y < zvWaterManager::GetWaterLevelAtPosition(Where());
  };
  ASSERT_TRUE(RunUntil(inTheSea, 8)) << fmt::format("{}", Where());
  const float out = Length((Where() - seat->Owner()->Position()) * Vec3(1, 0, 1));
  EXPECT_GT(out, 40) << "well out";
  EXPECT_LT(out, 60) << "and inside the sea's walls";
  EXPECT_TRUE(zvWaterManager::InWaterZone(Where()));
  EXPECT_GT(highest, muzzle.y + 5) << "high over the beach";
  // Plunged deep where the sea is deep, it comes up some seconds later, bobs as it settles, and floats there.
  const auto afloat = [&] { return Where().y > zvWaterManager::GetWaterLevelAtPosition(Where()) - 1; };
  // The plunge has to be seen first. A frog that has just touched the water is still within 1 m of
  // the surface, so waiting for afloat alone would succeed at once.
  EXPECT_TRUE(RunUntil([&] { return !afloat(); }, 2)) << "it plunges";
  EXPECT_TRUE(RunUntil(afloat, 15)) << "it comes up; it is at " << fmt::format("{}", Where());
  RunSeconds(6);
  EXPECT_TRUE(afloat()) << "and floats there; it is at " << fmt::format("{}", Where());
}

TEST_F(Cannon, TheStickTurnsTheTurretFortyDegreesEitherWayAndTheBarrelBetweenItsLimits) {
  ASSERT_TRUE(ClimbIn()) << Controller();
  // Read before any key is held. The barrel's limits are relative to it: 20 degrees one way and 70
  // the other, 90 in all.
  const float rest = Barrel();
  EXPECT_NEAR(rest, mechanics->barrelLocalX, 0.01f) << "at rest before the first aim";
  Hold(Key::D, 1.5);
  EXPECT_NEAR(Turret(), 40, 0.01f) << "to the right";
  // From one stop to the other is 80 degrees, twice the first turn, hence the longer hold. The
  // keys are held past the stops, so the small tolerance tests the limits and not the speed.
  Hold(Key::A, 2.5);
  EXPECT_NEAR(Turret(), -40, 0.01f) << "and to the left";
  Hold(Key::W, 2);
  EXPECT_NEAR(Barrel(), rest - 20, 0.01f) << "the stick up brings the barrel up and back";
  Hold(Key::S, 2.5);
  EXPECT_NEAR(Barrel(), rest + 70, 0.01f) << "and down brings it over, past the vertical of its rest";
  Hold(Key::E, 0.2);
  Hold(Key::Escape, 0.2);
  EXPECT_TRUE(Loaded()) << "there is no way out but the muzzle";
  Picture("cannon_aimed");
}

TEST_F(Cannon, ATownspersonPassingByWalksInAtTheHatchAndIsFiredTwoToEightSecondsLater) {
  const List<Ref<zvBot>> folk = Population();
  ASSERT_FALSE(folk.IsEmpty());
  const Ref<zvBot> passer = folk.First();
  const auto manager = passer->avatar->controllerManager();
  // Along the promenade from the hatch, where it thinks again of where to go.
  const Ref<SceneObject> hatch = seat->Owner()->Find("hatch quarter");
  ASSERT_EQ(hatch->Get<zvLocationBeacon>()->districtID(), "Cannon") << "a quarter of its own";
  // It is the navigation agent's object that is moved, 5 m along x and 1.5 m along z from the
  // hatch's quarter. ResetThoughts then makes the townsperson choose anew from there.
  passer->avatar->Owner()->GetInChildren<zvNavigationAgent>()->Owner()->SetPosition(hatch->Position() +
                                                                                    Vec3(5, 0, 1.5f));
  passer->ResetThoughts();
  ASSERT_TRUE(RunUntil([&] { return manager->activeController == seat; }, 12)) << manager->activeControllerName;
  const float loaded = Clock::Now();
  EXPECT_FALSE(seat->available()) << "one at a time";
  // Waits a second longer than the latest allowed shot, so that one at 8.5 s is caught by the
  // upper bound below. The bounds themselves give 0.05 s for the length of a frame.
  ASSERT_TRUE(RunUntil([&] { return manager->activeControllerName == kCannonProjectileController; }, 9));
  EXPECT_GT(Clock::Now() - loaded, 2 - 0.05f);
  EXPECT_LT(Clock::Now() - loaded, 8 + 0.05f);
  EXPECT_TRUE(RunUntil([&] { return mechanics->cannonReady; }, 1)) << "ready for the next";
}

/// A player on the touch controls, whose green frog's home is in the cannon's hatch, so that it wakes into the cannon.
class CannonByTouch : public YardInTown {
 protected:
  void SetUp() override {
    YardInTown::SetUp();
    EnterTown();
    // Turned off before the tap that joins, so that the one player plays on the screen.
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, false);
    RunFrames(2);
    // The home has to be in the hatch before the frog is chosen, because the frog wakes there and
    // no key walks it in.
    Find("green frog's home")->SetPose({-35, 0.05f, -197.8f}, FromEuler(0, 180, 0));
    RunSeconds(1);
    Tap({400, 200});
    RunSeconds(1);
    TapText("Choose");
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    seat = Nearest<zvCannonAvatarController>({-35, 0, -199});
  }

  Ref<zvCannonAvatarController> seat;
};

TEST_F(CannonByTouch, TheOnScreenControlsOfTheLoadedCannonOfferJumpWhichFiresIt) {
  ASSERT_TRUE(RunUntil([&] { return frog->controllerManager()->activeController == seat; }, 4)) << Controller();
  // Gives the cannon time to settle: Jump does nothing in the first moments after loading.
  RunSeconds(1);
  const Ref<SceneObject> jump = Find("jump");
  ASSERT_TRUE(jump && jump->IsActive()) << "Jump is on the screen";
  Tap(ScreenPointOf(jump));
  EXPECT_TRUE(RunUntil([&] { return Controller() == kCannonProjectileController; }, 1)) << Controller();
}

}  // namespace
}  // namespace game
