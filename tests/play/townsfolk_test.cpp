#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The frogs who live in town, as a player who has just arrived sees them.
class Townsfolk : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 25);
    EnterScene(zvSceneNavigator::voveriz());
  }

  /// The town's own townsfolk, of whom the density keeps a share.
  static List<Ref<zvBot>> Bots() { return Population(); }

  static Vec3 Where(const Ref<zvBot>& bot) { return bot->avatar->controllerManager()->GetCorePosition(); }
  static std::string Controller(const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeControllerName;
  }
  /// Puts a bot down somewhere, as if it had walked there.
  static void Place(const Ref<zvBot>& bot, const Vec3& at) {
    bot->avatar->Owner()->GetInChildren<zvNavigationAgent>()->Owner()->SetPosition(at);
  }
};

TEST_F(Townsfolk, AQuarterOfTwentySpawnersGiveFiveFrogsInVariedOutfitsWhoWalkAboutTownForFiveMinutesWithNoneStuck) {
  ASSERT_TRUE(RunUntil([] { return Bots().Count() >= 5; }, 20))
      << Bots().Count() << " of the town's own among " << zvBotManager::instance()->botsById.Count() << " bots";
  RunSeconds(2);
  const List<Ref<zvBot>> bots = Bots();
  EXPECT_EQ(bots.Count(), 5) << "twenty spawners at a density of 25";
  List<List<std::string>> outfits;
  for (const Ref<zvBot>& bot : bots) outfits.AddUnique(bot->avatar->rigManager()->startWRAPSList);
  EXPECT_GE(outfits.Count(), 3) << "the wardrobe dresses them differently";
  Picture("townsfolk_arrive");

  // Five minutes about town: each of them walks far, between places, not round one, and none stays stuck anywhere.
  // Stuck is never getting a metre away from where it stood over twenty seconds: one that reaches a place stands
  // there a while, and one that walks to a place near by and back may well be on the same spot twenty seconds later.
  constexpr int kSeconds = 300;
  constexpr int kSecondsToBeStuck = 20;
  List<List<Vec3>> track;
  for (const Ref<zvBot>& bot : bots) track.Add({Where(bot)});
  List<float> walked;
  for (int index = 0; index < bots.Count(); ++index) walked.Add(0);
  for (int second = 1; second <= kSeconds; ++second) {
    RunSeconds(1);
    for (int index = 0; index < bots.Count(); ++index) {
      const Vec3 now = Where(bots[index]);
      walked[index] += Length(now - track[index].Last());
      track[index].Add(now);
      if (second < kSecondsToBeStuck || second % 10 != 0) continue;
      const Vec3 stood = track[index][second - kSecondsToBeStuck];
      float farthest = 0;
      for (int since = second - kSecondsToBeStuck; since <= second; ++since)
        farthest = std::max(farthest, Length(track[index][since] - stood));
      EXPECT_GT(farthest, 1) << "bot " << bots[index]->identity << " stuck at " << fmt::format("{}", now) << " by "
                             << second << " s";
    }
  }
  int farAway = 0;
  for (int index = 0; index < bots.Count(); ++index) {
    EXPECT_GT(walked[index], 50) << "bot " << bots[index]->identity << " at " << fmt::format("{}", track[index].Last());
    farAway += Length(track[index].Last() - track[index].First()) > 3;
  }
  EXPECT_GE(farAway, 3) << "they go between places";
  EXPECT_EQ(CountLogged("NO ANIMATOR PROFILE"), 0) << "each stands, gets up and walks as a frog of the town does";
  Picture("townsfolk_walking");
}

/// The townsfolk, and a player's frog who gets into a car at its door on the street.
class TownsfolkAndTraffic : public Townsfolk {
 protected:
  void SetUp() override {
    Townsfolk::SetUp();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose({0, 0.05f, -8}, kIdentity);
    car = Spawn(R"({"template": "vehicles/car", "position": [1.3, 0.3, -7.9]})")->Get<VehicleController>();
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    ASSERT_TRUE(RunUntil(
        [&] {
          const auto controller = frog->controllerManager()->activeController;
          return controller && controller->isSeated();
        },
        4))
        << "at the door it gets in; it is " << Controller(frog);
    ASSERT_TRUE(RunUntil([] { return Bots().Count() >= 5; }, 20));
  }

  Ref<VehicleController> car;
  Ref<zvAvatar> frog;
};

TEST_F(TownsfolkAndTraffic, OneRunOverFallsAndGetsUpAndOneKilledLiesLimpThenGoes) {
  const Ref<zvBot> walker = Bots()[0];
  // Ten metres up the street: from there it walks east toward the tower's front, and the car meets it short of the
  // tower's corner.
  Place(walker, car->Owner()->Position() + Vec3(0, 0, 10));
  RunFrames(2);
  // The player drives at it, steering for it as it walks.
  KeyDown(Key::W);
  const bool struck = RunUntil(
      [&] {
        const Vec3 way = car->Owner()->DirectionToLocal(Where(walker) - car->Owner()->Position());
        const bool left = way.x < -0.3f;
        const bool right = way.x > 0.3f;
        left ? KeyDown(Key::A) : KeyUp(Key::A);
        right ? KeyDown(Key::D) : KeyUp(Key::D);
        return walker->avatar->isLimp();
      },
      6);
  KeyUp(Key::W);
  KeyUp(Key::A);
  KeyUp(Key::D);
  ASSERT_TRUE(struck) << "the car knocks it down; it is " << Controller(walker->avatar) << " at "
                      << fmt::format("{}, the car at {}", Where(walker), car->Owner()->Position());
  RunFrames(10);
  Picture("townsfolk_run_over");
  // The car may have come to rest where the fallen frog would stand up, or carry it on its bonnet: the player backs
  // away from it, and then, while it still lies on the car, drives on with a jerk that throws it off.
  Hold(Key::S, 1);
  for (int shake = 0; shake < 3 && Distance(Where(walker), car->Owner()->Position()) < 2.5f; ++shake) {
    Hold(Key::W, 0.6);
    Hold(Key::S, 0.6);
    RunSeconds(0.5);
  }
  // Still beside the car, where it has no room to stand: the player backs further off.
  for (int back = 0; back < 3 && Distance(Where(walker), car->Owner()->Position()) < 2.5f; ++back) Hold(Key::S, 1);
  EXPECT_TRUE(RunUntil([&] { return !walker->avatar->isLimp(); }, 15)) << "it gets up";
  EXPECT_TRUE(RunUntil([&] { return walker->IsNavigating(); }, 10)) << "and walks on, " << Controller(walker->avatar);

  const Ref<zvBot> victim = Bots()[1];
  const Vec3 at = Where(victim);
  Spawn(fmt::format(R"({{"template": "zones/death_volume", "position": [{}, {}, {}]}})", at.x, at.y - 0.8f, at.z));
  ASSERT_TRUE(RunUntil([&] { return Controller(victim->avatar) == "death_controller"; }, 3));
  RunSeconds(1);
  EXPECT_TRUE(victim->avatar->isLimp()) << "it lies limp";
  Picture("townsfolk_killed");
  EXPECT_TRUE(RunUntil([&] { return Controller(victim->avatar) == "hidden_controller"; }, 20)) << "then it goes";
}

/// The townsfolk walking about, and a player's frog on the street with something in its hands.
class TownsfolkStruck : public Townsfolk {
 protected:
  void SetUp() override {
    Townsfolk::SetUp();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(home, FromEuler(0, 180, 0));
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    ASSERT_TRUE(RunUntil([] { return Walkers().Count() >= 1; }, 20));
  }

  /// Where the player's frog starts, facing south.
  Vec3 home{0, 0.05f, -8};

  /// The bots who are walking about town just now.
  static List<Ref<zvBot>> Walkers() {
    List<Ref<zvBot>> walkers;
    for (const Ref<zvBot>& bot : Bots()) {
      if (bot->avatar->controllerManager()->activeControllerName == "navigation_controller") walkers.Add(bot);
    }
    return walkers;
  }

  /// Lays that prop at the frog's feet, in front of it, and has the frog collect it.
  Ref<zvPropItem> TakeUp(std::string_view name) {
    const Ref<SceneObject> body = frog->targetTransform();
    const Vec3 at = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
    const auto prop =
        Spawn(fmt::format(R"({{"template": "{}", "position": [{}, 0.2, {}]}})", name, at.x, at.z))->Get<zvPropItem>();
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(1);
    return prop;
  }

  /// Puts the bot down where `spot` says for the way that it walks from there. That way may turn at a corner short of
  /// where the bot is going, so it is first taken as straight there, and then as the bot sets off, until the two agree.
  void PlaceOnItsWay(const Ref<zvBot>& bot, const std::function<Vec3(const Vec3& way)>& spot) {
    constexpr int kTries = 5;
    constexpr float kAgreeing = 5;  // degrees
    const Vec3 frogAt = frog->targetTransform()->Position();
    Vec3 way = Normalized(ProjectOnPlane(bot->destination() - frogAt, kUp));
    for (int attempt = 0; attempt < kTries; ++attempt) {
      const Vec3 at = spot(way);
      Place(bot, {at.x, 0.05f, at.z});
      RunFrames(2);
      // Set down with a jolt, it may stumble; it gets up and walks on before it is looked at again.
      if (!RunUntil([&] { return Controller(bot->avatar) == "navigation_controller"; }, 15)) return;
      const Vec3 setsOff = Normalized(ProjectOnPlane(Heading(bot), kUp));
      if (setsOff == kZero || Angle(setsOff, way) < kAgreeing) return;
      way = setsOff;
    }
  }

  /// Puts the bot down `metres` from the player's frog, behind it on its way, so that it comes along towards the frog.
  void PlaceComingAlong(const Ref<zvBot>& bot, float metres) {
    const Vec3 frogAt = frog->targetTransform()->Position();
    PlaceOnItsWay(bot, [&](const Vec3& way) { return frogAt - way * metres; });
  }

  /// How the bot walks, in metres a second.
  static Vec3 Velocity(const Ref<zvBot>& bot) {
    return bot->avatar->Owner()->GetInChildren<zvNavigationAgent>()->agent->Velocity();
  }
  /// How its way leads it on from where it is, in metres a second.
  static Vec3 Heading(const Ref<zvBot>& bot) {
    return bot->avatar->Owner()->GetInChildren<zvNavigationAgent>()->agent->DesiredVelocity();
  }

  /// Degrees to the right (x) and up (y) from where the player's view looks to `point`.
  static Vec2 Sighting(const Vec3& point) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 way = camera->DirectionToLocal(point - camera->Position());
    return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
  }

  /// Puts the bot down `metres` to one side of the player's frog, as seen along the way the bot is going, so that
  /// it walks across the player's view.
  void PlaceCrossing(const Ref<zvBot>& bot, float metres) {
    const Vec3 frogAt = frog->targetTransform()->Position();
    PlaceOnItsWay(bot, [&](const Vec3& way) { return frogAt + Cross(kUp, way) * metres; });
  }

  /// The player collects a rifle, aims, follows a walker's belly with the mouse until the crosshair and the muzzle
  /// are on it, and fires one round; the walker goes limp and is hurt.
  /// `place` puts the walker where it is shot, and `pictures` names the screenshots.
  void ShootWithTheHeldRifle(const std::function<void(const Ref<zvBot>&)>& place, std::string_view pictures) {
    const auto rifle = TakeUp("weapons/rifle");
    ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
    int shots = 0;
    rifle->Get<zvGunSystem>()->OnShoot.Add([&shots] { ++shots; });
    KeyDown(Key::LeftControl);
    RunSeconds(1);

    const Ref<zvBot> walker = Walkers()[0];
    place(walker);
    ASSERT_EQ(Controller(walker->avatar), "navigation_controller");
    const float health = walker->avatar->avatarEntity()->health();

    // The player's hand keeps pace with a walker going across: what the crosshair falls behind by each frame, the
    // hand adds to its sweep, so that the crosshair comes to rest on the belly and stays there. It leads the walker as
    // a marksman does, by where the belly will be when the round gets there: a frog walking across the view is some
    // 15 cm on by then at 10 m, and a round aimed at where it was passes behind it.
    constexpr float kPixelsPerDegree = 4;
    constexpr float kCatchUp = 0.5f;
    constexpr float kOnTheBelly = 0.15f;  // degrees: 3 cm at 12 m
    const Ref<SceneObject> muzzle = rifle->Owner()->Find("muzzle");
    const float roundSpeed =
        rifle->Get<zvGunSystem>()->ammunitionData->shell->bullet->Get<zvProjectile>()->bulletData.muzzleVelocity;
    const auto belly = [&] { return Where(walker) + Vec3(0, 0.1f, 0); };
    const auto ahead = [&] {
      return belly() + ProjectOnPlane(Velocity(walker), kUp) * (Distance(muzzle->Position(), belly()) / roundSpeed);
    };
    const auto inTheSights = [&] {
      const Vec3 aim = frog->propManager()->targetingSystem().targetPosition();
      return Length(Sighting(ahead())) < kOnTheBelly && Distance(aim, belly()) < 0.5f &&
             Angle(muzzle->Forward(), ahead() - muzzle->Position()) < 1.5f;
    };
    // As a player would, it waits for a clear shot: no other townsperson passing just by the walker.
    const auto clear = [&] {
      for (const Ref<zvBot>& other : Bots())
        if (other != walker && Distance(Where(other) * Vec3(1, 0, 1), belly() * Vec3(1, 0, 1)) < 1.5f) return false;
      return true;
    };
    Vec2 sweep{};
    for (int frame = 0; frame < 300 && !(inTheSights() && clear()); ++frame) {
      sweep += Sighting(ahead()) * kCatchUp;
      MoveMouseBy(Sighting(ahead()) * kPixelsPerDegree + sweep);
      RunFrames(1);
    }
    ASSERT_TRUE(inTheSights()) << "the walker is in the sights";
    EXPECT_TRUE(clear()) << "and nobody else by it";
    EXPECT_GT(Length(Velocity(walker)), 1) << "as it walks along";
    Picture(fmt::format("{}_in_the_sights", pictures));

    MouseDown();
    RunFrames(1);
    MouseUp();
    RunSeconds(0.5);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(walker->avatar->isLimp()) << "the walker goes limp; it is " << Controller(walker->avatar);
    EXPECT_LT(walker->avatar->avatarEntity()->health(), health) << "and is hurt";
    Picture(fmt::format("{}_shot", pictures));
    KeyUp(Key::LeftControl);
  }

  Ref<zvAvatar> frog;
};

TEST_F(TownsfolkStruck, AFrogWalkingAlongIsShotByTheHeldRifleGoesLimpAndIsHurt) {
  ShootWithTheHeldRifle(
      [&](const Ref<zvBot>& walker) {
        PlaceComingAlong(walker, 8);
        RunSeconds(0.5);
      },
      "townsfolk_walker");
}

TEST_F(TownsfolkStruck, AFrogCrossingTheViewIsShotInTheBellyGoesLimpAndIsHurt) {
  // Some twelve metres off, going across the view. Its walking body is wider than the frog, and a round aimed at
  // the belly enters that body before it reaches the limbs; it goes on through to them.
  ShootWithTheHeldRifle(
      [&](const Ref<zvBot>& walker) {
        PlaceCrossing(walker, 10.65f);
        // The player turns to face it, off to one side of its way, so that it walks across the view.
        for (int frame = 0; frame < 60 && std::abs(Sighting(Where(walker)).x) > 2; ++frame) {
          MoveMouseBy({Sighting(Where(walker)).x * 4, 0});
          RunFrames(1);
        }
        RunSeconds(0.5);
        const Vec3 sight = Camera::Main()->Owner()->Forward();
        EXPECT_GT(Angle(ProjectOnPlane(Velocity(walker), kUp), ProjectOnPlane(sight, kUp)), 50) << "it walks across";
      },
      "townsfolk_crosser");
}

/// The same, with the player's frog on the pavement west of the crossroads, where townsfolk walk.
class TownsfolkStruckOnThePavement : public TownsfolkStruck {
 protected:
  void SetUp() override {
    home = {-4.3f, 0.05f, -12};
    TownsfolkStruck::SetUp();
  }
};

TEST_F(TownsfolkStruckOnThePavement, ABatSwungAtAFrogWalkingAlongKnocksItDown) {
  const auto bat = TakeUp("props/bat");
  ASSERT_TRUE(bat->fixing) << "Collect puts the bat in the hand";
  const Ref<zvBot> walker = Walkers()[0];
  bool struck = false;
  bat->Get<zvProjectile>()->OnImpact.Add([&](const zvBallisticImpact& impact) {
    struck = struck || (impact.receiverComponent &&
                        impact.receiverComponent->Owner()->GetInParents<zvAvatar>() == walker->avatar);
  });
  PlaceComingAlong(walker, 5);
  RunFrames(2);

  // The player turns to the walker and walks at it, keeping the view on it, until it is within reach in front of the
  // frog: a walker that keeps to its way may pass a frog standing still at arm's length to one side, out of the
  // swing's arc, so the frog goes on after it, from behind if it has gone by.
  const auto turn = [&] { MoveMouseBy({Sighting(Where(walker)).x * 4, 0}); };
  for (int frame = 0; frame < 60 && std::abs(Sighting(Where(walker)).x) > 2; ++frame) {
    turn();
    RunFrames(1);
  }
  const auto gap = [&] {
    return Distance(Where(walker) * Vec3(1, 0, 1), frog->targetTransform()->Position() * Vec3(1, 0, 1));
  };
  const auto offTheFront = [&] {
    const Ref<SceneObject> body = frog->targetTransform();
    return Angle(ProjectOnPlane(body->Forward(), kUp), ProjectOnPlane(Where(walker) - body->Position(), kUp));
  };
  constexpr float kReach = 1.3f;
  constexpr float kArc = 30;  // degrees off the frog's front
  const bool withinReach = RunUntil(
      [&] {
        turn();
        const bool ready = gap() < kReach && offTheFront() < kArc;
        // It walks on while the walker is out of reach or off to one side; close by, it stops and lets it come.
        gap() > 0.9f && !ready ? KeyDown(Key::W) : KeyUp(Key::W);
        return ready;
      },
      8);
  KeyUp(Key::W);
  ASSERT_TRUE(withinReach) << "it comes within reach in front; it is " << gap() << " m off, " << offTheFront()
                           << " degrees off the front";
  ASSERT_EQ(Controller(walker->avatar), "navigation_controller") << "still walking";
  Picture("townsfolk_walker_within_reach");

  Press(Key::F);
  EXPECT_TRUE(RunUntil([&] { return walker->avatar->isLimp(); }, 1))
      << "the bat knocks it down; it is " << Controller(walker->avatar);
  EXPECT_TRUE(struck) << "it is the bat that strikes it";
  RunFrames(10);
  Picture("townsfolk_walker_struck_by_the_bat");
}

}  // namespace
}  // namespace game
