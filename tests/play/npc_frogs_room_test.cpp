#include "engine/object/clock.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/npc/town/npc_light_customizer.h"
#include "play/npc_frogs.h"
#include "support/picture.h"

namespace game {
namespace {

/// The beds, moved onto the free floor north of the pool, their feet toward it.
constexpr Vec3 kBeds{12, 0, 23};

List<Ref<zvNPCLightController>> RoomFolk(std::optional<zvNPCFrogType> type = std::nullopt) {
  List<Ref<zvNPCLightController>> found;
  for (const auto& npc : FindAllInScenes<zvNPCLightController>())
    if (!npc->destroyed && (!type || npc->NPCType == *type)) found.Add(npc);
  return found;
}

/// Metres from the NPC to the nearest point of the older frog's body, across the floor.
float Gap(const Ref<zvNPCLightController>& npc, const Vec3& at) { return Across(npc->GetLocation(), at); }

/// The nearest of those standing on their feet, reached from the pool's north side, where the beds are.
Ref<zvNPCLightController> NearestStanding(const List<Ref<zvNPCLightController>>& among, const Vec3& at) {
  Ref<zvNPCLightController> best;
  for (const auto& npc : among) {
    if (npc->IsRagdoll() || npc->GetLocation().z < 12.5f) continue;
    if (!best || Gap(npc, at) < Gap(best, at)) best = npc;
  }
  return best;
}

/// What the older frog wears on its head: the things in its hat slot.
List<Ref<SceneObject>> OnItsHead(const Ref<zvFrogData>& frog) {
  const auto slot = frog->Owner()->Find("**/hatTarget");
  const auto target = slot ? slot->Get<zvAccessoryTarget>() : nullptr;
  List<Ref<SceneObject>> worn;
  if (target)
    for (const auto& thing : target->accessories)
      if (thing && !thing->IsDoomed()) worn.Add(thing);
  if (slot)
    for (const auto& child : slot->Children())
      if (!child->IsDoomed() && !worn.Contains(child)) worn.Add(child);
  return worn;
}

}  // namespace

TEST_F(NPCFrogs, OlderFrogMeetsTheTownsfolk) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor([this] {
    // The room's townsfolk stand by the pool for this test alone: the room's other tests walk where they would.
    Spawn(R"({"template": "rooms/balance_room/townsfolk"})");
    OlderFrogPlay::WakeAt(kBeds, AngleAxis(180, kUp));
  }));
  const Ref<zvFrogData> older = OlderFrogPlay::frog;
  RunSeconds(3);  // The room's folk go to their places.
  ASSERT_EQ(RoomFolk().Count(), 6);

  // Pushes the stick at `strength` toward the NPC until `done`, for at most `seconds`; whether it was.
  const auto pushInto = [&](const Ref<zvNPCLightController>& npc, float strength, const std::function<bool()>& done,
                            double seconds) {
    const double until = Clock::Now() + seconds;
    bool reached = false;
    while (Clock::Now() < until && !(reached = done())) {
      pad->PushLeftStick(StickFor(npc->GetLocation() - Location(), strength));
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    return reached;
  };
  // Comes round to `metres` from the NPC on the far side from the pool: along the floor north of the pool, clear of
  // the teleporter pad there, and for one on the south side down the east side and along the south strip.
  const auto besides = [&](const Ref<zvNPCLightController>& npc, float metres) {
    const Vec3 at = npc->GetLocation();
    ASSERT_TRUE(GoTo({Location().x, 0, 21}, 0.6f, 20))
        << "on the floor behind the pads, from " << fmt::format("{}", Location());
    const float side = at.z > 0 ? 1.0f : -1.0f;
    if (side < 0) {
      ASSERT_TRUE(GoTo({23.5f, 0, 21}, 0.6f, 20)) << "at the north-east corner";
      ASSERT_TRUE(GoTo({23.5f, 0, -21}, 0.6f, 30)) << "down the east side, at " << fmt::format("{}", Location());
    }
    ASSERT_TRUE(GoTo({at.x, 0, 21 * side}, 0.6f, 30))
        << "behind the NPC, at " << fmt::format("{}", Location()) << " for " << fmt::format("{}", at);
    ASSERT_TRUE(GoTo(at + Vec3(0, 0, metres * side), 0.4f, 10))
        << "beside the NPC, at " << fmt::format("{}", Location()) << " for " << fmt::format("{}", at);
    TurnTo(at);
  };
  // A frog knocked limp on the way is stood up with Stand, as a player does.
  const auto onItsFeet = [&] {
    if (!Limp()) return;
    ASSERT_TRUE(GetUp()) << "the older frog stands again";
    RunSeconds(1);
  };

  // Walking into a policeman, the older frog goes limp; the policeman stands.
  const auto policeman = NearestStanding(RoomFolk(zvNPCFrogType::POLICE), Location());
  ASSERT_TRUE(policeman) << "a policeman by the pool's north side";
  ASSERT_NO_FATAL_FAILURE(besides(policeman, 2.5f));
  ASSERT_TRUE(pushInto(
      policeman, 0.6f, [&] { return Limp(); }, 10))
      << "walked into, it knocks the frog limp; the frog is at " << fmt::format("{}", Location())
      << ", the policeman at " << fmt::format("{}", policeman->GetLocation());
  EXPECT_LE(older->runSpeed, 1.2f) << "at a walk";
  EXPECT_FALSE(policeman->IsRagdoll()) << "the policeman stands";
  Picture("npc_frogs_older_frog_limp_by_the_policeman");
  // The limp frog's limbs, falling against him, may fell him after all: a limp frog's touch fells any NPC.
  RunSeconds(1);
  ASSERT_NO_FATAL_FAILURE(onItsFeet());
  ASSERT_TRUE(RunUntil([&] { return !policeman->IsRagdoll(); }, 8)) << "the policeman stands";

  // Running into him fells him.
  ASSERT_NO_FATAL_FAILURE(besides(policeman, 3));
  ContactSheet falling;
  ASSERT_TRUE(pushInto(
      policeman, 1, [&] { return policeman->IsRagdoll(); }, 10))
      << "run into, the policeman falls";
  EXPECT_GT(older->runSpeed, 1.2f) << "at a run";
  pad->PushLeftStick({0, 0});
  RunWatching(0.8, [&, frame = 0]() mutable {
    if (frame++ % 6 == 0) falling.Add();
  });
  falling.Write("npc_frogs_falling_and_limp");
  // Fallen into the pool after him, it strokes to the nearest steps out and up them, as a player does.
  if (Location().y < -0.1f) {
    Vec3 out{18, 0, 14};
    for (const Vec3& steps : {Vec3(18, 0, -14), Vec3(-12, 0, -14)})
      if (Across(steps, Location()) < Across(out, Location())) out = steps;
    const double until = Clock::Now() + 30;
    while (Clock::Now() < until && Across(out, Location()) > 1) {
      pad->PushLeftStick(StickFor(out - Location()));
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    EXPECT_GT(Location().y, -0.1f) << "out of the pool by its steps, at " << fmt::format("{}", Location());
  }
  ASSERT_TRUE(StandUp()) << "the older frog stands again, at " << fmt::format("{}", Location()) << ", the policeman at "
                         << fmt::format("{}", policeman->GetLocation());
  Picture("npc_frogs_policeman_felled_by_the_running_frog");

  // Walking into a casual frog does nothing; running into one fells it.
  Ref<zvNPCLightController> casual;
  ASSERT_TRUE(RunUntil(
      [&] {
        casual = NearestStanding(RoomFolk(zvNPCFrogType::CASUAL), Location());
        return bool(casual);
      },
      30))
      << "a casual frog by the pool's north side";
  ASSERT_NO_FATAL_FAILURE(besides(casual, 2.5f));
  float closest = kInfinity;
  (void)pushInto(
      casual, 0.6f,
      [&] {
        closest = std::min(closest, Gap(casual, Location()));
        return casual->IsRagdoll() || Limp();
      },
      3);
  EXPECT_LT(closest, 0.65f) << "the frog walked into it: their bodies, each 0.3 m in radius, met";
  EXPECT_LE(older->runSpeed, 1.2f) << "at a walk";
  EXPECT_FALSE(casual->IsRagdoll()) << "walked into, a casual frog stands";
  EXPECT_FALSE(Limp()) << "and the frog stands";
  // Run at along the pool's side, so as not to run on into the pool, it falls: the frog runs by close enough to clip it
  // with its shoulder.
  ASSERT_NO_FATAL_FAILURE(onItsFeet());
  ASSERT_TRUE(GoTo(casual->GetLocation() + Vec3(0, 0, 3), 0.4f, 10)) << "north of it";
  ASSERT_TRUE(GoTo(casual->GetLocation() + Vec3(3, 0, 0.45f), 0.3f, 10)) << "east of it";
  TurnTo(casual->GetLocation() + Vec3(0, 0, 0.45f));
  {
    const Vec3 past = casual->GetLocation() + Vec3(-3, 0, 0.45f);
    ASSERT_TRUE(WalkUntil(
        past, [&] { return casual->IsRagdoll(); }, 5))
        << "run into, the casual frog falls";
  }
  EXPECT_GT(older->runSpeed, 1.2f) << "at a run";
  pad->PushLeftStick({0, 0});
  RunSeconds(0.2);
  Picture("npc_frogs_casual_frog_felled_by_the_running_frog");

  // Taken up by Collect before it stands, the fallen frog does not try to stand while it is held, nor for 5 s after it
  // is let go. The older frog, knocked over too as it ran by, gets up with Stand, and takes it up from where it
  // stands, within reach.
  const Ref<zvDummyFrog> ragdoll = casual->dummyFrog;
  ASSERT_TRUE(ragdoll);
  if (Limp()) {
    ASSERT_TRUE(GetUp(3)) << "the older frog stands again";
  }
  Press(*pad, Control::Action4);
  RunSeconds(0.5);
  ASSERT_TRUE(ragdoll && ragdoll->bodyHeld) << "the frog holds it";
  Picture("npc_frogs_older_frog_holds_a_fallen_frog");
  const auto stands = [&] { return !casual->IsRagdoll(); };
  EXPECT_FALSE(RunUntil(stands, 10)) << "held, it does not stand, though it would try every 5 s";
  // Turned from the pool with short pushes of the stick, so that what it holds hangs over the floor, it lets go.
  for (int turn = 0; turn < 8 && ragdoll->bodyHeld && ragdoll->rootLimb->Position().z < 12.9f; ++turn) {
    pad->PushLeftStick(StickFor(kForward, 0.35f));
    RunSeconds(0.3);
    pad->PushLeftStick({0, 0});
    RunSeconds(0.2);
  }
  ASSERT_TRUE(ragdoll->bodyHeld) << "still held";
  Press(*pad, Control::Action4);
  RunSeconds(0.1);
  ASSERT_FALSE(ragdoll->bodyHeld) << "Collect lets go";
  const double letGo = Clock::Now();
  RunSeconds(1);
  EXPECT_GT(ragdoll->rootLimb->Position().y, -0.3f) << "on the floor, not in the pool";
  ASSERT_TRUE(RunUntil(stands, 11)) << "it stands in the end, at " << fmt::format("{}", casual->GetLocation());
  EXPECT_GT(Clock::Now() - letGo, 5) << "not within 5 s of being let go";
}

TEST_F(NPCFrogs, OlderFrogTouchesAFallenTownspersonsHat) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor([this] {
    Spawn(R"({"template": "rooms/balance_room/townsfolk"})");
    OlderFrogPlay::WakeAt(kBeds, AngleAxis(180, kUp));
  }));
  RunSeconds(3);
  Ref<zvNPCLightController> casual;
  ASSERT_TRUE(RunUntil(
      [&] {
        casual = NearestStanding(RoomFolk(zvNPCFrogType::CASUAL), Location());
        return bool(casual);
      },
      30))
      << "a casual frog by the pool's north side";
  // For this test it wears a santa hat, which falls off a townsperson that falls, as the room's own hats do not.
  zvCostumeManager::SetNPCAccessory("santahat", casual->GetCustomizer()->GetAccessoriesManager());
  RunFrames(1);
  const auto hats = casual->Owner()->GetAllInChildren<zvNPCDetatchableAccesory>();
  ASSERT_EQ(hats.Count(), 1) << "it wears the hat";
  const Ref<zvNPCDetatchableAccesory> hat = hats[0];
  const Ref<SceneObject> hatObject = hat->Owner();

  // Run into along the pool's side, it falls, and its hat with it.
  ASSERT_TRUE(GoTo(casual->GetLocation() + Vec3(0, 0, 3), 0.4f, 10)) << "north of it";
  ASSERT_TRUE(GoTo(casual->GetLocation() + Vec3(3, 0, 0.45f), 0.3f, 10)) << "east of it";
  TurnTo(casual->GetLocation() + Vec3(0, 0, 0.45f));
  ASSERT_TRUE(WalkUntil(
      casual->GetLocation() + Vec3(-3, 0, 0.45f), [&] { return casual->IsRagdoll(); }, 5))
      << "run into, the casual frog falls";
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(RunUntil([&] { return hat && hat->isDetached; }, 1)) << "its hat comes off";
  RunSeconds(2);
  if (Limp()) {
    ASSERT_TRUE(GetUp(5)) << "the older frog stands again";
  }
  ASSERT_TRUE(hat) << "the hat lies where it fell, untouched by the frog as it ran past";
  EXPECT_GT(hatObject->Position().y, -0.3f) << "on the floor, not in the pool";
  EXPECT_TRUE(OnItsHead(OlderFrogPlay::frog).IsEmpty()) << "the frog wears nothing on its head";
  Picture("npc_frogs_older_frog_by_a_fallen_hat");

  // Walked into, the hat vanishes, and the frog does not wear it.
  EXPECT_TRUE(WalkUntil(
      hatObject->Position(), [&] { return !hat || hat->IsDoomed(); }, 8))
      << "the hat, at " << fmt::format("{}", hatObject->Position())
      << ", vanishes as the frog touches it; the frog is at " << fmt::format("{}", Location());
  RunFrames(2);
  EXPECT_FALSE(hat) << "gone from the room";
  EXPECT_TRUE(OnItsHead(OlderFrogPlay::frog).IsEmpty()) << "nothing worn";
  for (const auto& npc : RoomFolk()) EXPECT_FALSE(npc->Owner()->Find("**/santahat")) << "nor by any townsperson";
  Picture("npc_frogs_older_frog_took_the_hat");
}

TEST_F(NPCFrogs, OlderFrogsHornSendsTheTownsfolkRunning) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor([this] {
    Spawn(R"({"template": "rooms/balance_room/townsfolk"})");
    OlderFrogPlay::WakeAt(kBeds, AngleAxis(180, kUp));
  }));
  RunSeconds(3);
  // The frog car parked facing east along the pool's north edge, its front 1 m short of the place north of the stones,
  // where the way round the pool ends.
  const auto parked = Spawn(
      R"({"template": "rooms/race_tracks/cars/frog_car_parked", "position": [8.6, 0, 12.88], "rotation": [0, 90, 0]})");
  RunSeconds(0.5);

  // The frog walks to the driver's door, on the car's north side, and gets in by Collect.
  const auto door = parked->Find("left door handle");
  ASSERT_TRUE(door);
  const Vec3 outside = door->Position() + Level(door->Position() - parked->Position());
  ASSERT_TRUE(GoTo(outside, 0.4f, 20)) << "at the door, at " << fmt::format("{} for {}", Location(), outside);
  TurnTo(parked->Position());
  Press(*pad, Control::Action4);
  RunSeconds(1.5);
  ASSERT_TRUE(OlderFrogPlay::frog->IsLocked()) << "in the driver's seat";
  Picture("npc_frogs_older_frog_in_its_car_by_the_townsfolk");

  // It waits for one who fears guns to come along the way's end within 4.5 m ahead, so that it runs back along the
  // pool's edge.
  const auto fears = [](const Ref<zvNPCLightController>& npc) {
    return npc->NPCType != zvNPCFrogType::POLICE && !npc->IsRagdoll();
  };
  Ref<zvNPCLightController> fearful;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& npc : RoomFolk()) {
          const Vec3 at = npc->GetLocation();
          if (fears(npc) && at.y > -0.1f && at.x > Location().x + 2 && Across(at, Location()) < 4.5f) fearful = npc;
        }
        return bool(fearful);
      },
      90))
      << "one who fears guns comes along the pool's north side";

  // Attack sounds the horn. Those that fear guns within 5 m of it run off; the rest carry on.
  const Vec3 horn = Location();
  struct Seen {
    Ref<zvNPCLightController> npc;
    float from = 0;       // metres from the horn when it sounded
    double stopped = -1;  // seconds after the horn when it stopped running
    float stoppedAt = 0;  // metres from the horn then
  };
  List<Seen> folk;
  for (const auto& npc : RoomFolk())
    if (!npc->IsRagdoll()) folk.Add({npc, Across(npc->GetLocation(), horn)});
  const double sounded = Clock::Now();
  Press(*pad, Control::Action3);
  RunSeconds(0.5);
  for (const auto& one : folk) {
    if (!one.npc || one.npc->IsRagdoll()) continue;
    const bool afraid = fears(one.npc);
    SCOPED_TRACE(fmt::format("{} {} m from the horn", one.npc->Owner()->Name(), one.from));
    if (afraid && one.from < 4.8f) {
      EXPECT_TRUE(one.npc->isRunningAway) << "runs off";
    }
    if (!afraid || one.from > 5.6f) {
      EXPECT_FALSE(one.npc->isRunningAway) << "carries on";
    }
  }
  ASSERT_TRUE(fearful->isRunningAway) << "the one on the pool's east side runs off";
  ContactSheet running;
  RunWatching(12, [&, frame = 0]() mutable {
    if (frame++ % 30 == 0) running.Add();
    for (auto& one : folk) {
      if (!one.npc || one.stopped >= 0 || one.npc->isRunningAway) continue;
      one.stopped = Clock::Now() - sounded;
      one.stoppedAt = Across(one.npc->GetLocation(), horn);
    }
  });
  running.Write("npc_frogs_townsfolk_run_from_the_horn");

  // Each ran on until 10 m from the horn or 10 s after it, whichever came first, away from it and not back.
  for (const auto& one : folk) {
    if (!one.npc || one.from > 4.8f || !fears(one.npc)) continue;
    SCOPED_TRACE(fmt::format("{} {} m from the horn", one.npc->Owner()->Name(), one.from));
    ASSERT_GE(one.stopped, 0) << "it stops running";
    EXPECT_LE(one.stopped, 10.6) << "within 10 s";
    EXPECT_LT(one.stoppedAt, 11) << "not far past 10 m";
    EXPECT_TRUE(one.stoppedAt > 9.5f || one.stopped > 9.8)
        << "stopped " << one.stopped << " s after, " << one.stoppedAt << " m off: 10 m away or 10 s on";
  }
}

}  // namespace game
