#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_manager.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/fire_object.h"
#include "game/environment/effects/spray_source.h"
#include "game/mechanics/physics/explosion_kill_trigger.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/players/player_management.h"
#include "game/wraps/wraps_assembler.h"
#include "play/fire_yard.h"
#include "play/npc_frogs.h"
#include "support/picture.h"

namespace game {
namespace {

class FireSpreads : public FireYard {
 protected:
  static int Crackles() { return Heard("crackle_1") + Heard("crackle_2"); }
  /// Metres from `at` to the nearest bale that burns, or nothing when none does.
  static std::optional<float> NearestBurningBale(const Vec3& at) {
    std::optional<float> nearest;
    for (const std::string_view bale : {"bale", "bale 2", "bale 3"}) {
      if (Burns(bale)) nearest = std::min(nearest.value_or(kInfinity), Distance(Find(bale)->Position(), at));
    }
    return nearest;
  }
  /// How many particles of that effect of the "liquid" emitters are within a metre of `at`.
  static int ParticlesNear(std::string_view effect, const Vec3& at) {
    int near = 0;
    for (const auto& particle : Find("liquid")->Find(effect)->Get<ParticleSystem>()->Particles())
      near += Distance(particle.position, at) < 1 ? 1 : 0;
    return near;
  }
};

TEST_F(FireSpreads, ACrateThrownOnTheBrazierSmokesThenLightsThePalletItTouchesAndGoesAtItsLimit) {
  StartAt(kBrazier + Vec3(-3.15f, 0.05f, 0), kEast);
  const auto crate = Find("kindling 3")->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(crate));
  ASSERT_TRUE(AimTheArcAt(crate, kBrazier + Vec3(0.05f, 1.0f, 0))) << "the arc comes down on the brazier";
  Press(Key::R);
  KeyUp(Key::LeftControl);
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  const float caught = SecondsUntilItBurns("kindling 3", 4) >= 0 ? Clock::Now() : -1;
  ASSERT_GE(caught, 0) << "the brazier lights the crate thrown on it";
  EXPECT_FALSE(Burns("pallet"));
  // The player steps aside and looks down at the fire, where the crate has come to rest: it may still be tumbling
  // off the rim as it catches.
  Hold(Key::A, 0.6);
  for (int frame = 0; frame < 20; ++frame) {
    MoveMouseBy({0, -12});
    RunFrames(1);
  }
  EXPECT_LT(Distance(crate->Owner()->Position() * Vec3(1, 0, 1), kBrazier), 0.5f) << "it lies on the brazier";
  EXPECT_GT(ParticlesNear("smoke", crate->Owner()->Position() + Vec3(0, 0.6f, 0)), 0) << "it smokes";
  sheet.Add();

  ASSERT_GE(SecondsUntilItBurns("pallet", 5), 0);
  EXPECT_NEAR(Clock::Now() - caught, 4, 0.4f) << "the crate lights the pallet it touches once it has burnt 4 s";
  RunSeconds(1);
  sheet.Add();
  EXPECT_TRUE(RunUntil([&] { return !crate; }, 10.5 - (Clock::Now() - caught))) << "the crate burns away";
  EXPECT_NEAR(Clock::Now() - caught, 10, 0.4f) << "at its limit";
  sheet.Add();
  EXPECT_TRUE(Burns("pallet 2")) << "the pallet lights the one beside it";
  RunSeconds(2);
  sheet.Add();
  sheet.Write("fire_spreads_crate_and_pallets");
}

TEST_F(FireSpreads, TheHoseKnocksABurningCrateOutOfTheBrazierAndItBurnsOn) {
  StartAt(kBrazier + Vec3(-3.15f, 0.05f, 0), kEast);
  const auto crate = Find("kindling 3")->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(crate));
  ASSERT_TRUE(AimTheArcAt(crate, kBrazier + Vec3(0.05f, 1.0f, 0)));
  Press(Key::R);
  KeyUp(Key::LeftControl);
  ASSERT_GE(SecondsUntilItBurns("kindling 3", 4), 0) << "the brazier lights the crate thrown on it";
  const float caught = Clock::Now();
  // Round the brazier's north side to the hose's valve, which the frog faces from the east, and on with it.
  ASSERT_TRUE(WalkBy({{45.5f, 0, 102.5f}, {53, 0, 103.8f}, {56.6f, 0, 104.9f}}));
  WalkTheKeysToward([&] { return Where(); }, {50, 0, 104.9f}, [&] { return Where().x < 55.8f; }, 2);
  const Vec3 lay = crate->Owner()->Position();
  const Vec3 up = crate->Owner()->Up();
  Press(Key::E);
  RunFrames(3);
  const auto hose = Nearest<zvSpraySource>({54.4f, 1.1f, 105.7f});
  ASSERT_TRUE(hose && hose->particles.First()->emitting) << "the lever opens the hose";
  // The player turns the view to the brazier, to the south-west, to watch the water come down on it.
  EXPECT_TRUE(TurnTheViewToward(kBrazier));
  ContactSheet sheet(0.35f, 0.45f, 0.35f);  // the brazier, 9 m off
  sheet.Add();
  const auto knocked = [&] {
    return Distance(crate->Owner()->Position(), lay) > 0.5f || Angle(crate->Owner()->Up(), up) > 45;
  };
  ASSERT_TRUE(RunUntil(knocked, 3)) << "the water knocks the crate over";
  EXPECT_LT(Clock::Now() - caught, 9) << "while it burns";
  RunSeconds(0.6);
  sheet.Add();
  TurnTheViewToward(crate->Owner()->Position());
  Picture("hose_knocks_out_a_burning_crate");
  Press(Key::E);  // the hose shut again
  EXPECT_GT(Distance(crate->Owner()->Position() * Vec3(1, 0, 1), kBrazier), 0.6f) << "out of the brazier";
  EXPECT_TRUE(Burns("kindling 3")) << "and it burns on where it fell";
  sheet.Add();
  sheet.Write("fire_spreads_hose_and_crate");
  EXPECT_TRUE(RunUntil([&] { return !crate; }, 10.5 - (Clock::Now() - caught))) << "till it burns away";
  EXPECT_NEAR(Clock::Now() - caught, 10, 0.4f) << "at its limit, as on the brazier";
}

TEST_F(FireSpreads, BurningBalesCrackleNearButAreNotHeardFromSeventyMetres) {
  StartAt({55.6f, 0.05f, 108.9f}, -90);  // at the nozzle's lever
  Press(Key::E);
  ASSERT_GE(SecondsUntilItBurns("bale 3", 3), 0);
  Press(Key::E);
  EXPECT_TRUE(RunUntil([] { return Crackles() > 0; }, 1)) << "heard beside the fire";
  // The player sprints off east over the open lawn, in spurts short of the sprint that ends in a fall, while the
  // row of bales burns on behind.
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  bool heardAway = false;  // between 30 and 65 m, out of the brazier's range
  // Frames from 75 m on, with a bale still burning: past where a crackle of 0.4 s begun within the 70 m of a sound
  // could still be playing behind a sprinting frog.
  int quietFar = 0;
  int noisyFar = 0;
  const auto listen = [&] {
    const std::optional<float> away = NearestBurningBale(camera->Position());
    if (!away) return true;
    if (*away > 30 && *away < 65) heardAway = heardAway || Crackles() > 0;
    if (*away > 75) (Crackles() > 0 ? noisyFar : quietFar) += 1;
    return quietFar + noisyFar >= 90;
  };
  ASSERT_TRUE(WalkBy({{57, 0, 113}}));
  for (int spurt = 0; spurt < 4 && !listen(); ++spurt) {
    KeyDown(Key::LeftShift);
    WalkTheKeysToward([&] { return Where(); }, {150, 0, 113}, listen, 4.5);
    KeyUp(Key::LeftShift);
    RunFrames(6);
  }
  EXPECT_TRUE(heardAway) << "a burning bale is heard from 30 to 65 m";
  EXPECT_GE(quietFar + noisyFar, 90) << "the frog got 75 m away while a bale still burnt";
  EXPECT_EQ(noisyFar, 0) << "but not from there";
  Picture("bales_burning_far_behind");
}

TEST_F(FireSpreads, ABaleLitByTheFlameNozzleLightsTheNextBale) {
  StartAt({55.6f, 0.05f, 108.9f}, -90);  // at the nozzle's lever
  Press(Key::E);
  ASSERT_GE(SecondsUntilItBurns("bale 3", 3), 0) << "the nozzle's flame lights the bale nearest to it";
  const float caught = Clock::Now();
  Press(Key::E);  // and shuts it again
  EXPECT_FALSE(Burns("bale 2"));
  // The player turns to watch the row, the burning bale before the view.
  ASSERT_TRUE(TurnTheViewToward(Find("bale 2")->Position()));
  // The whole screen: the row lies off beyond the frog, in the upper half of the view.
  ContactSheet sheet(1, 1, 0);
  sheet.Add();
  ASSERT_GE(SecondsUntilItBurns("bale 2", 5), 0) << "the burning bale lights the one touching it";
  EXPECT_NEAR(Clock::Now() - caught, 3, 1.1f) << "once it has burnt 3 s, give or take 1";
  sheet.Add();
  EXPECT_GE(SecondsUntilItBurns("bale", 5), 0) << "and so on down the row";
  RunSeconds(1);
  sheet.Add();
  sheet.Write("fire_spreads_hay_bales");
}

/// A player at the keys with the green frog by Bloody Voveriz's bonfire, in the park's quarter, where townsfolk walk
/// by: the frog sets one alight, and its body carries the flames that spread from it.
class FlamesOnTheFallen : public NPCFrogs {
 protected:
  static constexpr Vec3 kBonfire{-88, 0, 58};

  static Ref<zvNPCTerritory> Park() {
    const auto found = zvNPCLightManager::GetInstance()->territories.Find("park");
    return found ? *found : nullptr;
  }
  static List<Ref<zvNPCLightController>> Standing() {
    List<Ref<zvNPCLightController>> frogs;
    if (const auto park = Park()) {
      for (const auto& [id, npc] : park->npcs)
        if (npc && !npc->IsRagdoll()) frogs.Add(npc);
    }
    return frogs;
  }
  bool Alight() const { return frog->obj() && frog->obj()->chaps()->onFire(); }
  /// How many of the flame's drawn particles are within a metre of the body it was put on.
  static int Drawn(const Ref<zvFireObject>& flame) {
    const auto particles = flame->Owner()->Find("flames")->Get<ParticleSystem>();
    int near = 0;
    for (const auto& particle : particles->Particles())
      near += Distance(particle.position, flame->Owner()->Parent()->Position()) < 1 ? 1 : 0;
    return near;
  }

  /// The frog shoots a gas bottle laid by a townsperson passing the bonfire, walks into the bonfire and, alight,
  /// onto the nearest of the fallen, which catches; answers it, or nothing.
  Ref<zvDummyFrog> SetAFallenOneAlight(const std::function<void()>& andThen = {}) {
    StartAt(kBonfire + Vec3(-1.6f, 0.05f, -1.6f), 45, "Blood_Core");
    EXPECT_TRUE(RunUntil([] { return Park() && Park()->territoryActive; }, 5)) << "the park wakes";
    if (andThen) andThen();
    const auto rifle = TakeUp("weapons/rifle");
    const auto burstAt = [&](const Ref<zvNPCLightController>& npc) {
      const Vec3 away = Normalized(ProjectOnPlane(npc->GetLocation() - Where(), kUp));
      return npc->GetLocation() * Vec3(1, 0, 1) + away * 0.6f + Vec3(0, 0.4f, 0);
    };
    // Far enough off for the frog to stand clear of the blast, in company, as the walkers keep near the bonfire.
    Ref<zvNPCLightController> walker;
    const bool passing = RunUntil(
        [&] {
          const auto park = Standing();
          for (const auto& npc : park) {
            const float off = Distance(npc->GetLocation(), Where());
            if (off < 5.6f || off > 8 || Distance(npc->GetLocation(), kBonfire) > 9) continue;
            const auto near = [&](const auto& other) { return Distance(other->GetLocation(), burstAt(npc)) < 4; };
            if (std::ranges::count_if(park, near) >= 2) walker = npc;
          }
          return bool(walker);
        },
        240);
    if (!passing) {
      ADD_FAILURE() << "townsfolk pass the bonfire";
      return nullptr;
    }
    const Vec3 laid = burstAt(walker);
    const auto bottle =
        Spawn(fmt::format(R"({{"template": "props/gas_bottle", "position": [{}, {}, {}]}})", laid.x, laid.y, laid.z));
    RunFrames(2);
    Ref<zvExplosionKillTrigger> burst;
    for (int shot = 0; shot < 3 && !burst; ++shot) {
      (void)ShootAt(
          rifle, [&] { return bottle ? bottle->Position() : laid; }, true);
      (void)RunUntil([&] { return bool(burst = FindInScenes<zvExplosionKillTrigger>()); }, 1);
    }
    if (!burst) {
      ADD_FAILURE() << "the bottle bursts";
      return nullptr;
    }
    // A felled one stands after 5 s: the frog has that long to set it alight.
    const float blast = Clock::Now();
    if (!WalkTheKeysToward([&] { return Where(); }, kBonfire, [&] { return Alight(); }, 3)) {
      ADD_FAILURE() << "the bonfire lights the frog";
      return nullptr;
    }
    Ref<zvDummyFrog> fallen;
    float nearest = kInfinity;
    for (const auto& npc : FindAllInScenes<zvNPCLightController>()) {
      if (npc->dummyFrog && Distance(npc->dummyFrog->GetLocation(), Where()) < nearest)
        fallen = npc->dummyFrog, nearest = Distance(npc->dummyFrog->GetLocation(), Where());
    }
    if (!fallen) {
      ADD_FAILURE() << "someone lies felled";
      return nullptr;
    }
    const auto incendiary = [&] { return frog->obj()->chaps()->onFireAndIncediary(); };
    (void)WalkTheKeysToward([&] { return Where(); }, fallen->GetLocation(),
                            [&] { return incendiary() || Distance(fallen->GetLocation(), Where()) < 1.6f; }, 2);
    (void)RunUntil(incendiary, 2.5);
    const auto flat = [&] { return Length(ProjectOnPlane(fallen->GetLocation() - Where(), kUp)); };
    (void)WalkTheKeysToward([&] { return Where(); }, fallen->GetLocation(),
                            [&] { return !fallen || fallen->IsBurning() || flat() < 0.9f; },
                            5 - (Clock::Now() - blast));
    if (fallen && !fallen->IsBurning()) Press(Key::Space);
    const auto caught = [&] { return !fallen || fallen->IsBurning(); };
    if (!RunUntil(caught, std::max(0.0, 5.0 - (Clock::Now() - blast))) || !fallen) {
      ADD_FAILURE() << "the burning frog sets the fallen alight before it would stand";
      return nullptr;
    }
    return fallen;
  }
};

TEST_F(FlamesOnTheFallen, EveryOtherBodyOfABurningTownspersonCarriesAFlameThatGoesSixToSevenAndAHalfSecondsOn) {
  const Ref<zvDummyFrog> fallen = SetAFallenOneAlight();
  ASSERT_TRUE(fallen);
  const float caught = Clock::Now();
  // Flames come on the first body in the ragdoll's order, the third, the fifth and so on, as it catches.
  const List<Ref<RigidBody>> bodies = fallen->Owner()->GetAllInChildren<RigidBody>(Inactive::Include);
  List<Ref<zvFireObject>> flames;
  for (int body = 0; body < bodies.Count(); ++body) {
    int on = 0;
    for (const auto& child : bodies[body]->Owner()->Children()) {
      if (const auto flame = child->Get<zvFireObject>()) flames.Add(flame), ++on;
    }
    EXPECT_EQ(on, body % 2 == 0 ? 1 : 0) << bodies[body]->Owner()->Name();
  }
  ASSERT_GE(flames.Count(), 4);
  // The frog backs off and burns on by itself; the body is watched from above.
  KeyDown(Key::S);
  RunSeconds(0.5);
  KeyUp(Key::S);
  const Vec3 lies = fallen->GetLocation();
  const Vec3 eye = lies + Vec3(0.8f, 3.2f, -1.2f);
  ContactSheet sheet(1, 1, 0);
  sheet.AddFrom(eye, lies);
  for (const auto& flame : flames) EXPECT_GT(Drawn(flame), 0) << "each flame is seen on its body";

  std::vector<float> gone(flames.Count(), -1);
  std::vector<float> moments{2, 4.1f, 5.6f, 6.4f, 7.0f, 7.7f};
  auto moment = moments.begin();
  const bool out = RunUntil(
      [&] {
        const float burnt = Clock::Now() - caught;
        if (moment != moments.end() && burnt >= *moment) sheet.AddFrom(eye, lies), ++moment;
        for (int flame = 0; flame < flames.Count(); ++flame) {
          if (!flames[flame] && gone[flame] < 0) gone[flame] = burnt;
        }
        return std::ranges::none_of(gone, [](float at) { return at < 0; });
      },
      9);
  sheet.AddFrom(eye, lies);
  sheet.Write("fire_spreads_flames_on_the_fallen");
  ASSERT_TRUE(out) << "every flame goes";
  for (int flame = 0; flame < flames.Count(); ++flame) {
    EXPECT_GE(gone[flame], 6.1f - 0.05f) << "flame " << flame << ": it burns its checking time and 2 s more";
    EXPECT_LE(gone[flame], 7.6f + 0.05f) << "flame " << flame << ": 2 s after its last check, 5.6 s at the latest";
  }
  EXPECT_GT(std::ranges::max(gone) - std::ranges::min(gone), 0.1f) << "each flame draws its own waits";
}

TEST_F(FlamesOnTheFallen, ACrateASecondPlayerThrowsOnTheBodyOnceItsFlamesHaveStoppedLookingRoundStaysUnlit) {
  // A flame looks round at most 1.5 s after the last of its 4.1 s of looking began.
  constexpr float kLastLook = 4.1f + 1.5f;
  TestPad pad;
  Ref<zvAvatar> blue;
  Ref<zvPropItem> crate;
  const auto blueAt = [&] { return blue->controllerManager()->GetCorePosition(); };
  const auto blueView = [&]() -> Ref<SceneObject> {
    for (const auto& display : zvCameraManager::Instance()->cameraDisplays()) {
      if (zvCameraManager::GetPlayerFromCamera(display->GetCamera()) == blue->player()) return display->Owner();
    }
    return nullptr;
  };
  // The pad's stick, pushed toward the target as the blue frog's own view shows the way.
  const auto walkToward = [&](const Vec3& target, float strength) {
    const Vec3 forward = Normalized(blueView()->Forward() * Vec3(1, 0, 1));
    const Vec3 way = Normalized((target - blueAt()) * Vec3(1, 0, 1));
    pad.PushLeftStick(Vec2(Dot(way, Cross(kUp, forward)), Dot(way, forward)) * strength);
  };
  const auto flat = [](const Vec3& a, const Vec3& b) { return Distance(a * Vec3(1, 0, 1), b * Vec3(1, 0, 1)); };
  const auto holds = [&] { return crate && crate->IsHeld() && crate->fixing && crate->fixing->avatar() == blue; };
  const auto burns = [&] {
    const auto obj = crate ? crate->Owner()->Get<zvObject>() : nullptr;
    return obj && obj->chaps()->onFire();
  };

  // Before the walkers come by, a pad joins, goes along the plinths past the green frog to the blue one, and stands
  // it a few metres behind the green frog, with a kindling crate at its feet.
  const Ref<zvDummyFrog> fallen = SetAFallenOneAlight([&] {
    Find("blue frog's home")->SetPose(kBonfire + Vec3(-5, 0.05f, -4), AngleAxis(45, kUp));
    Press(pad, Control::Action1);
    RunSeconds(0.4);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 2) << "the pad joins";
    Press(pad, Control::DPadRight);
    RunSeconds(0.3);
    Press(pad, Control::Action1);
    ASSERT_TRUE(RunUntil([&] { return bool(players[1]->avatar); }, 2)) << "and picks the blue frog";
    blue = players[1]->avatar;
    RunSeconds(0.3);
    const Vec3 ahead = blueAt() + Normalized(blueView()->Forward() * Vec3(1, 0, 1));
    crate = Spawn(fmt::format(
                      R"({{"template": "works/fire/kindling_crate", "name": "late crate", "position": [{}, 0.3, {}]}})",
                      ahead.x, ahead.z))
                ->Get<zvPropItem>();
  });
  ASSERT_TRUE(fallen);
  ASSERT_TRUE(blue && crate);
  const float caught = Clock::Now();
  const auto age = [&] { return Clock::Now() - caught; };
  List<Ref<zvFireObject>> flames;
  for (const auto& body : fallen->Owner()->GetAllInChildren<RigidBody>(Inactive::Include)) {
    for (const auto& child : body->Owner()->Children())
      if (const auto flame = child->Get<zvFireObject>()) flames.Add(flame);
  }
  ASSERT_GE(flames.Count(), 4);
  const auto burning = [&] { return std::ranges::count_if(flames, [](const auto& flame) { return bool(flame); }); };
  const auto middle = [&] {
    Vec3 sum(0);
    for (const auto& flame : flames)
      if (flame) sum += flame->Owner()->Position();
    return sum / float(std::max<long>(burning(), 1));
  };
  // How many burning flames would take the crate in at a look round now.
  const auto lookingAtIt = [&] {
    int flamesReaching = 0;
    for (const auto& flame : flames) {
      if (!flame) continue;
      for (const auto& collider :
           OverlapSphere(flame->Owner()->Position(), flame->rRange, zvFireManager::Instance()->flammableLayers)) {
        if (collider && zvObject::ScanUpwardForzvObject(collider->Owner()) == crate->Owner()->Get<zvObject>()) {
          ++flamesReaching;
          break;
        }
      }
    }
    return flamesReaching;
  };

  // The green frog backs off, burning, while the blue one takes up the crate.
  KeyDown(Key::S);
  for (int attempt = 0; attempt < 4 && !holds(); ++attempt) {
    Press(pad, Control::Action4);
    RunSeconds(0.4);
  }
  RunSeconds(0.4);
  KeyUp(Key::S);
  ASSERT_TRUE(holds()) << "the blue frog holds the crate";

  // It carries the crate round to the body's flank away from the green frog, whose own fire would light it, so that
  // its throw falls across the body and not toward the green frog, and stands facing the body's flames, the crate out
  // of their reach while they still look round.
  constexpr float kStandOff = 1.8f;  // metres from the middle of the flames
  bool roundIt = true;
  bool there = false;
  int reachedEarly = 0;
  const bool waited = RunUntil(
      [&] {
        if (!burning()) return true;
        reachedEarly += lookingAtIt();
        const Vec3 centre = middle();
        const Vec3 away = Normalized((centre - Where()) * Vec3(1, 0, 1));
        Vec3 across = Cross(kUp, away);
        if (Dot(across, blueAt() - centre) < 0) across = -across;
        const Vec3 side = centre + Normalized(across + away * 0.5f) * 2.0f;
        const Vec3 round = centre + Normalized(across + away) * 2.4f;
        // Straight to the far side where the way there keeps clear of the body.
        const Vec3 from = blueAt() * Vec3(1, 0, 1), to = side * Vec3(1, 0, 1), c = centre * Vec3(1, 0, 1);
        const float along =
            std::clamp(Dot(c - from, to - from) / std::max(Dot(to - from, to - from), 1e-4f), 0.0f, 1.0f);
        if (flat(round, blueAt()) < 0.7f || Distance(from + (to - from) * along, c) > 1.6f) roundIt = false;
        if (!there && flat(centre, blueAt()) <= kStandOff && !roundIt) there = true;
        if (there) {
          pad.PushLeftStick({0, 0});
        } else if (roundIt) {
          walkToward(round, 1);
        } else if (flat(side, blueAt()) > 0.6f && flat(centre, blueAt()) > 2.0f) {
          walkToward(side, 1);
        } else {
          walkToward(centre, 0.5f);
        }
        return age() >= kLastLook + 0.05f;
      },
      kLastLook + 1);
  pad.PushLeftStick({0, 0});
  ASSERT_TRUE(waited && burning()) << "the flames burn past their last look round";
  ASSERT_TRUE(holds());
  ASSERT_EQ(reachedEarly, 0) << "the crate kept out of every flame's reach while they looked round";
  ASSERT_FALSE(burns());

  // Then Throw: the crate comes down on the body among flames that still burn but no longer look round.
  // Watched from beyond the body, looking back over the crate at the blue frog.
  const auto watch = [&] {
    const Vec3 at = crate->Owner()->Position();
    return std::pair(at + Normalized((at - blueAt()) * Vec3(1, 0, 1)) * 1.8f + Vec3(0, 1.5f, 0), at);
  };
  ContactSheet sheet(1, 1, 0);
  sheet.AddFrom(watch().first, watch().second);
  Press(pad, Control::RightBumper);
  float reachedLate = 0;  // seconds the crate lay within a burning flame's reach
  float caughtAt = -1;
  float greenOff = kInfinity;  // metres from the burning green frog, whose own fire lights what comes near
  std::vector<float> moments{6.2f, 6.8f, 7.4f};
  auto moment = moments.begin();
  (void)RunUntil(
      [&] {
        if (moment != moments.end() && age() >= *moment) sheet.AddFrom(watch().first, watch().second), ++moment;
        if (lookingAtIt() > 0) reachedLate += 1.0f / framesPerSecond;
        greenOff = std::min(greenOff, Distance(Where(), crate->Owner()->Position()));
        if (burns() && caughtAt < 0) caughtAt = age();
        return !burning();
      },
      3);
  RunSeconds(1);
  sheet.AddFrom(watch().first, watch().second);
  sheet.Write("fire_spreads_flames_after_their_looking");
  EXPECT_GT(reachedLate, 0.3f) << "the crate lay within the reach of a burning flame";
  EXPECT_GT(greenOff, 1.2f) << "and clear of the burning green frog";
  EXPECT_EQ(caughtAt, -1) << "yet none lit it";
  EXPECT_FALSE(burns());
}

/// A player at the keys with the green frog on the sewer cistern's south ledge, by the brazier, with an alligator
/// hauled out onto the ledge beyond it.
class FlamesOnTheAlligator : public FireYard {};

TEST_F(FlamesOnTheAlligator, ACrateLyingOnItsTailCatchesFromTheFlameThereAtItsFirstCheck) {
  const auto hauled = StartByTheSewerBrazierWithAnAlligatorHauledOut();
  ASSERT_TRUE(hauled);
  const auto alligator = hauled->Get<zvAlligatorController>();
  RunFrames(2);
  // A creature set alight takes a flame on its first body and every other one after: the farthest of those from its
  // middle is its tail's.
  const List<Ref<RigidBody>> bodies = hauled->GetAllInChildren<RigidBody>();
  const Vec3 middle = alligator->stabalizeBody->Position();
  Ref<RigidBody> tail = bodies.First();
  for (int body = 0; body < bodies.Count(); body += 2) {
    if (Distance(bodies[body]->Position(), middle) > Distance(tail->Position(), middle)) tail = bodies[body];
  }
  ASSERT_GT(Distance(tail->Position(), middle), 1.8f);
  ASSERT_NO_FATAL_FAILURE(PutOnTheHelmetAndFaceTheSewerBrazier());
  // It takes up the nearer crate, carries it unlit round the brazier and throws it onto the alligator's tail.
  const auto onTheTail = Find("sewer kindling")->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(onTheTail));
  ASSERT_TRUE(WalkBy(
      {kSewerBrazier + Vec3(-3.3f, 0, 1.3f), kSewerBrazier + Vec3(0.6f, 0, 1.4f), kSewerBrazier + Vec3(3, 0, 1)}));
  ASSERT_TRUE(AimTheArcAt(onTheTail, tail->Position() + Vec3(0, 0.1f, 0)));
  Press(Key::R);
  KeyUp(Key::LeftControl);
  RunSeconds(2);
  ASSERT_LT(Distance(onTheTail->Owner()->Position(), tail->Position()), 0.7f) << "it lies on the tail";
  ASSERT_FALSE(Burns("sewer kindling"));

  // Then the other crate, lit at the brazier, thrown onto the alligator's middle.
  ASSERT_TRUE(WalkBy({kSewerBrazier + Vec3(0.6f, 0, 1.4f), kSewerBrazier + Vec3(-3.3f, 0, 1.3f),
                      kSewerBrazier + Vec3(-3.6f, 0, -0.3f), kSewerBrazier + Vec3(-3.5f, 0, -1.4f)}));
  (void)WalkTheKeysToward([&] { return Where(); }, kSewerBrazier + Vec3(-2.6f, 0, -1.4f), [] { return false; }, 0.4);
  const auto lit = Find("sewer kindling 2")->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(lit));
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kSewerBrazier, [&] { return Burns("sewer kindling 2"); }, 8))
      << "the brazier lights the held crate";
  ASSERT_TRUE(WalkBy(
      {kSewerBrazier + Vec3(-1.3f, 0, 1.3f), kSewerBrazier + Vec3(0.6f, 0, 1.3f), kSewerBrazier + Vec3(3, 0, 1)}));
  EXPECT_FALSE(Burns("sewer kindling")) << "nothing has lit the crate on the tail yet";
  ASSERT_TRUE(AimTheArcAt(lit, alligator->stabalizeBody->Position() + Vec3(0, 0.2f, 0)))
      << "the arc comes down on the alligator";
  Press(Key::R);
  KeyUp(Key::LeftControl);
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  float caught = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (caught < 0 && alligator && alligator->onFire) caught = Clock::Now();
        return caught >= 0 || !alligator;
      },
      8))
      << "the burning crate sets it alight";
  ASSERT_TRUE(alligator);
  const auto flameOn = [](const Ref<RigidBody>& body) {
    for (const auto& child : body->Owner()->Children())
      if (child->Get<zvFireObject>()) return true;
    return false;
  };
  EXPECT_TRUE(flameOn(tail)) << "a flame on the tail as the alligator catches";
  sheet.Add();

  // Out of the burning crate's reach, the crate on the tail catches from the tail's flame alone: at the flame's first
  // look round it, 0.5 to 1.5 s after it came.
  float tailCaught = -1;
  float apart = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Burns("sewer kindling")) {
          tailCaught = Clock::Now() - caught;
          apart = Distance(lit->Owner()->Position(), onTheTail->Owner()->Position());
        }
        return tailCaught >= 0 || !alligator;
      },
      5))
      << "the crate on the tail catches while the alligator burns";
  sheet.Add();
  EXPECT_GT(apart, 1.2f) << "beyond the burning crate's reach";
  EXPECT_GE(tailCaught, 0.5f - 0.05f) << "not before the flame's first wait";
  EXPECT_LE(tailCaught, 1.5f + 0.05f) << "at its first look round";
  RunSeconds(1);
  sheet.Add();
  sheet.Write("fire_spreads_flames_on_the_alligator");
}

}  // namespace
}  // namespace game
