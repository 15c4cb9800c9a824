#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/vehicles/placement/car_controller.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/vehicles/twowheeler/bmx_system.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "game/weapons/guns/gun_system.h"
#include "play/props_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog in the town with the rifle in its hands, shooting what the rounds tell that they hit.
class ShotsInTown : public PropsInTown {
 protected:
  /// Starts at `at`, facing `yaw` degrees from north, and collects a rifle laid at its feet.
  void ArmedAt(const Vec3& at, float yaw) {
    StartAt(at, yaw);
    rifle = TakeUp("weapons/rifle");
    ASSERT_TRUE(Holds(rifle)) << "Collect puts the rifle in the hands";
    rifle->Get<zvGunSystem>()->OnShoot.Add([this] { ++shots; });
  }

  /// With the aim held, the mouse brings the crosshair and the muzzle onto `target`; then one click. Unlike
  /// `ShootAt` it asks nothing of where the aiming ray stops, which is the water's face for what swims under it.
  bool FireAt(const std::function<Vec3()>& target) {
    const Ref<SceneObject> muzzle = rifle->Owner()->Find("muzzle");
    const auto inTheSights = [&] {
      return Length(Sighting(target())) < 0.6f && Angle(muzzle->Forward(), target() - muzzle->Position()) < 1.5f;
    };
    KeyDown(Key::LeftControl);
    RunSeconds(1);
    for (int frame = 0; frame < 240 && !inTheSights(); ++frame) {
      MoveMouseBy(Sighting(target()) * 3.0f);
      RunFrames(1);
    }
    const bool sighted = inTheSights();
    if (sighted) {
      MouseDown();
      RunFrames(1);
      MouseUp();
      RunSeconds(0.3);
    }
    KeyUp(Key::LeftControl);
    return sighted;
  }

  Ref<zvPropItem> rifle;
  int shots = 0;
};

TEST_F(ShotsInTown, ARoundDentsTheMopedInTheCarPark) {
  // 6 m south of the moped by the car park's rack, facing its back; its body is the low capsule along it.
  ArmedAt({-11, 0.02f, 87}, 0);
  const auto moped = Find("moped");
  ASSERT_TRUE(moped);
  const auto damage = moped->Get<zvBMXDamage>();
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->meshDamage(), 0);
  ASSERT_TRUE(ShootAt(rifle, [&] { return moped->Find("stabilizer")->Position() - moped->Forward() * 0.5f; }));
  EXPECT_EQ(shots, 1);
  EXPECT_GT(damage->meshDamage(), 0) << "the round dents it where it struck";
  Picture("moped_dented_by_a_round");
}

TEST_F(ShotsInTown, ARoundBurstsAGasBottleOnTheJetty) {
  // On the jetty's deck, north of its three gas bottles, facing them.
  ArmedAt({38.9f, 0.4f, -218.5f}, 180);
  const auto bottle = Nearest<zvPhysicsV2::zvBreakableObject>({38.9f, 0.85f, -224});
  ASSERT_TRUE(bottle && bottle->Owner()->Name().starts_with("gas"));
  const Ref<SceneObject> body = bottle->Owner();
  const Vec3 at = body->Position();
  ASSERT_TRUE(ShootAt(rifle, [&] { return body ? body->Position() : at; }));
  RunSeconds(0.5);
  EXPECT_EQ(shots, 1);
  EXPECT_TRUE(!bottle || bottle->isDestroyed) << "a round of kill power above 1 bursts it";
  EXPECT_TRUE(!body || !body->IsActive());
  Picture("gas_bottle_burst_by_a_round");
}

TEST_F(ShotsInTown, RifleFireBlowsAPhysicsSharkApart) {
  // On the west edge of the jetty near its end, facing along the deck, where the rifle lies; a shark swimming north
  // just under the water to the west.
  ArmedAt({38.9f, 0.4f, -230}, 180);
  const auto shark = Spawn(R"({"template": "wildlife/shark", "position": [33, -0.6, -236], "rotation": [0, -90, 0]})")
                         ->Get<zvSharkController>();
  // The sheet, from above the water beside it: it swims, takes the rounds and comes apart.
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  const Vec3 eye(38, 5, -242);
  const auto aside = [&](const Vec3& at) { sheet.AddFrom(eye, at); };
  for (int moment = 0; moment < 2; ++moment) {
    RunSeconds(0.25);
    aside(shark->controlBody->Position());
  }
  const Ref<RigidBody> body = shark->controlBody;
  ASSERT_TRUE(body);
  const Vec3 last = body->Position();
  bool deathHeard = false;
  for (int round = 0; round < 3 && shark && !shark->isDestroyed; ++round) {
    ASSERT_TRUE(FireAt([&] { return body->Position(); })) << "round " << round;
    (void)RunUntil(
        [&] { return (deathHeard = deathHeard || Heard("shark_death") > 0) && (!shark || shark->isDestroyed); }, 0.3);
    aside(body ? body->Position() : last);
  }
  for (int moment = 0; moment < 2; ++moment) {
    RunSeconds(0.3);
    aside(last);
  }
  sheet.Write("physics_shark_shot_sheet");
  ASSERT_GE(shots, 1);
  EXPECT_TRUE(!shark || shark->isDestroyed) << "more than 30 kill power kills it";
  EXPECT_TRUE(deathHeard) << "with its death sound";
  Picture("shark_blown_apart_by_rifle_fire");
}

TEST_F(ShotsInTown, RifleFireKillsABotSharkWithItsDeathCry) {
  // A bot shark put in the water west of the jetty's end, which stays there while the frog is on the deck.
  ArmedAt({38.9f, 0.4f, -230}, 180);
  const auto spawner =
      Spawn(R"({"position": [33, -1.4, -236], "components": {"zvAvatarInstanceSpawner": {"autoSpawn": true,
              "allowSavedPosition": false, "spawnController": "standing_controller",
              "profile": "avatar/profiles/shark"}}})")
          ->Get<zvAvatarInstanceSpawner>();
  ASSERT_TRUE(RunUntil([&] { return spawner->GetAvatar() != nullptr; }, 3));
  const auto shark = spawner->GetAvatar();
  RunSeconds(1);
  const auto controller = [&] { return shark->controllerManager()->activeControllerName; };
  ASSERT_EQ(controller(), "ragdoll_controller") << "it swims limp";
  const auto middle = [&] { return shark->controllerManager()->GetCorePosition(); };
  // A dead shark leaves at once, for its spawner to make a new one.
  const auto gone = [&] { return controller() == "death_controller" || controller() == "hidden_controller"; };
  ContactSheet sheet(0.6f, 0.6f, 0.2f);
  bool deathHeard = false;
  for (int round = 0; round < 12 && !gone(); ++round) {
    ASSERT_TRUE(FireAt(middle)) << "round " << round;
    if (round == 0) sheet.Add();
    deathHeard = deathHeard || Heard("shark_death") > 0;
  }
  EXPECT_TRUE(gone()) << "rounds kill it";
  EXPECT_LE(shark->avatarEntity()->health(), 0);
  (void)RunUntil([&] { return deathHeard = deathHeard || Heard("shark_death") > 0; }, 1);
  EXPECT_TRUE(deathHeard) << "with its death cry";
  // It alone: the sea's own bot sharks swim on, each with a life of its own.
  for (int n = 1; n <= 3; ++n) {
    const auto other = Find(fmt::format("bot shark {}", n))->Get<zvAvatarInstanceSpawner>()->GetAvatar();
    ASSERT_TRUE(other) << "bot shark " << n;
    EXPECT_GT(other->avatarEntity()->health(), 0) << "bot shark " << n;
    EXPECT_EQ(other->controllerManager()->activeControllerName, "ragdoll_controller") << "bot shark " << n;
  }
  sheet.Add();
  RunSeconds(1);
  sheet.Add();
  sheet.Write("bot_shark_shot_dead");
}

TEST_F(ShotsInTown, ABarrelShotBesideAPhysicsSharkBlastsItApart) {
  ArmedAt({38.9f, 0.4f, -230}, 180);
  // South of the frog, nose north: it comes for the frog, and so by the barrel afloat in its way.
  const auto shark = Spawn(R"({"template": "wildlife/shark", "position": [38.9, -0.8, -242], "rotation": [0, -90, 0]})")
                         ->Get<zvSharkController>();
  RunSeconds(0.5);
  const Vec3 by{38.9f, 0.2f, -238};
  const auto barrel =
      Spawn(fmt::format(R"({{"template": "props/explosive_barrel", "position": [{}, {}, {}]}})", by.x, by.y, by.z));
  RunSeconds(0.3);
  ASSERT_TRUE(FireAt([&] { return barrel ? barrel->Position() : by; }));
  RunSeconds(0.5);
  EXPECT_TRUE(!barrel || !barrel->IsActive()) << "the barrel went off";
  EXPECT_TRUE(!shark || shark->isDestroyed) << "its blast kills the shark";
  Picture("shark_blasted_by_a_barrel");
}

TEST_F(ShotsInTown, TheBeastShrugsOffRoundsButDiesOfAGasBottleShotInItsJaws) {
  ArmedAt({38.9f, 0.4f, -230}, 180);
  // The beast in the deep water west of the jetty, nose north.
  const auto beast = Spawn(R"({"template": "wildlife/beast", "position": [26, -1.8, -240], "rotation": [0, -90, 0]})")
                         ->Get<zvSharkController>();
  RunSeconds(1);
  const Ref<RigidBody> body = beast->controlBody;
  ASSERT_TRUE(FireAt([&] { return body->Position() + kUp * 0.8f; }));
  RunSeconds(0.5);
  EXPECT_EQ(shots, 1);
  EXPECT_FALSE(beast->isDestroyed) << "rounds do nothing to it";

  // A gas bottle thrown in before its nose, which its mouth draws in and its jaws hold.
  const Vec3 ahead = beast->jawFix->Position() + beast->controlBody->Owner()->Right() * 1.5f;
  const auto bottle = Spawn(
      fmt::format(R"({{"template": "wildlife/gas_bottle", "position": [{}, {}, {}]}})", ahead.x, ahead.y, ahead.z));
  ASSERT_TRUE(RunUntil([&] { return !beast || beast->hasGas; }, 25)) << "the bottle taken in its jaws";
  ASSERT_TRUE(beast) << "it stays";
  const Ref<SceneObject> gas = bottle;
  ASSERT_TRUE(FireAt([&] { return gas->Position(); }));
  RunSeconds(0.5);
  EXPECT_EQ(shots, 2);
  EXPECT_TRUE(!beast || beast->isDestroyed) << "the gas going off in its jaws kills it";
  Picture("beast_killed_by_the_gas_in_its_jaws");
}

TEST_F(ShotsInTown, AFelledTownspersonShotInTheHeadDies) {
  // A townsperson's ragdoll lying in the car park's middle, 5 m ahead of the frog.
  const Vec3 from{-4, 0.02f, 86};
  ArmedAt(from, 0);
  const auto ragdoll = Spawn(fmt::format(R"({{"template": "characters/npc_frog_ragdoll", "position": [{}, 0.3, {}]}})",
                                         from.x, from.z + 5))
                           ->Get<zvDummyFrog>();
  RunSeconds(1.5);
  ASSERT_TRUE(ragdoll && ragdoll->headLimb);
  const Ref<SceneObject> head = ragdoll->headLimb->Owner();
  ASSERT_TRUE(ShootAt(rifle, [&] { return head->Position(); }));
  RunSeconds(0.3);
  EXPECT_TRUE(ragdoll->isKilled) << "a head shot takes five times the round's kill power";
  EXPECT_EQ(ragdoll->health, 0);
  Picture("townsperson_shot");
}

TEST_F(ShotsInTown, ARoundWakesAParkedCarIntoItsDrivableCar) {
  // A parked frog car in the car park's middle, its side to the frog 7 m off.
  const Vec3 from{-4, 0.02f, 84};
  ArmedAt(from, 0);
  const auto parked =
      Spawn(fmt::format(R"({{"template": "rooms/race_tracks/cars/frog_car_parked", "position": [{}, 0.1, {}],
                             "rotation": [0, 90, 0]}})",
                        from.x, from.z + 7))
          ->Get<zvCarDummyBody>();
  ASSERT_TRUE(parked);
  RunSeconds(1);
  const Vec3 at = parked->Owner()->Position();
  ASSERT_TRUE(FireAt([&] { return at + kUp * 0.6f; }));
  RunSeconds(0.3);
  EXPECT_EQ(shots, 1);
  ASSERT_TRUE(parked->activeCar) << "the round wakes the car";
  EXPECT_FALSE(parked->Owner()->IsActive()) << "the parked body hides";
  EXPECT_LT(Distance(parked->activeCar->Owner()->Position(), at), 0.5f) << "the drivable car stands where it was";
  Picture("parked_car_woken_by_a_round");
}

}  // namespace
}  // namespace game
