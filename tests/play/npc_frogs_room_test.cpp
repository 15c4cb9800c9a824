#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/vehicles/placement/horn_controller.h"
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

}  // namespace

TEST_F(NPCFrogs, OlderFrogMeetsTheTownsfolk) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor([] {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose(kBeds, AngleAxis(180, kUp));
    start->Find("sign")->SetActive(false);
  }));
  const Ref<zvFrogData> older = OlderFrogPlay::frog;
  RunSeconds(3);  // The room's folk go to their places.
  for (const auto& npc : RoomFolk())
    std::printf("npc %d type %d at %.1f %.1f roaming %d\n", npc->npcId, static_cast<int>(npc->NPCType),
                npc->GetLocation().x, npc->GetLocation().z, npc->isFreeRoaming);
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
  // Comes round to `metres` north of the NPC, along the floor north of the pool, clear of the teleporter pad there.
  const auto northOf = [&](const Ref<zvNPCLightController>& npc, float metres) {
    const Vec3 at = npc->GetLocation();
    ASSERT_TRUE(GoTo({Location().x, 0, 21}, 0.6f, 10)) << "on the floor behind the pads";
    ASSERT_TRUE(GoTo({at.x, 0, 21}, 0.6f, 20)) << "behind the NPC";
    ASSERT_TRUE(GoTo(at + Vec3(0, 0, metres), 0.4f, 10)) << "north of the NPC";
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
  ASSERT_NO_FATAL_FAILURE(northOf(policeman, 2.5f));
  ASSERT_TRUE(pushInto(policeman, 0.6f, [&] { return Limp(); }, 10))
      << "walked into, it knocks the frog limp; the frog is at " << fmt::format("{}", Location())
      << ", the policeman at " << fmt::format("{}", policeman->GetLocation());
  EXPECT_LE(older->runSpeed, 1.2f) << "at a walk";
  RunSeconds(1);
  EXPECT_FALSE(policeman->IsRagdoll()) << "the policeman stands";
  Picture("npc_frogs_older_frog_limp_by_the_policeman");
  ASSERT_NO_FATAL_FAILURE(onItsFeet());

  // Running into him fells him, and his cap falls off.
  ASSERT_NO_FATAL_FAILURE(northOf(policeman, 3));
  ASSERT_TRUE(pushInto(policeman, 1, [&] { return policeman->IsRagdoll(); }, 10)) << "run into, the policeman falls";
  Ref<zvNPCDetatchableAccesory> cap;
  for (const auto& piece : FindAllInScenes<zvNPCDetatchableAccesory>())
    if (piece->isDetached && piece->canBeCollected && (!cap || Across(piece->Owner()->Position(), Location()) <
                                                                   Across(cap->Owner()->Position(), Location())))
      cap = piece;
  ASSERT_TRUE(cap) << "his cap lies on the floor";
  ASSERT_NO_FATAL_FAILURE(onItsFeet());

  // The cap, touched, vanishes; the frog wears nothing of it.
  RunSeconds(zvNPCDetatchableAccesory::kCollectDelay);
  const Ref<SceneObject> capObject = cap->Owner();
  const std::string capName(capObject->Name());
  (void)GoTo(capObject->Position(), 0.2f, 10, [&] { return !capObject || capObject->IsDoomed(); });
  RunSeconds(0.5);
  EXPECT_TRUE(!capObject || capObject->IsDoomed()) << "the cap touched vanishes";
  const auto hatTarget = older->frog->Owner()->Find("**/hatTarget");
  EXPECT_TRUE(!hatTarget || !hatTarget->Find(capName)) << "and is not worn";

  // Walking into a casual frog does nothing; running into it fells it.
  Ref<zvNPCLightController> casual;
  ASSERT_TRUE(RunUntil([&] { return casual = NearestStanding(RoomFolk(zvNPCFrogType::CASUAL), Location()); }, 40))
      << "a casual frog by the pool's north side";
  ASSERT_NO_FATAL_FAILURE(onItsFeet());
  ASSERT_NO_FATAL_FAILURE(northOf(casual, 2.5f));
  ASSERT_TRUE(pushInto(casual, 0.75f, [&] { return Gap(casual, Location()) < 0.7f; }, 10)) << "walked up to it";
  (void)pushInto(casual, 0.75f, [] { return false; }, 1);
  EXPECT_FALSE(casual->IsRagdoll()) << "walked into, a casual frog stands";
  EXPECT_FALSE(Limp()) << "and so does the older frog";
  ASSERT_NO_FATAL_FAILURE(northOf(casual, 3));
  ContactSheet falling;
  ASSERT_TRUE(pushInto(casual, 1, [&] { return casual->IsRagdoll(); }, 10)) << "run into, it falls";
  RunWatching(1.5, [&, frame = 0]() mutable {
    if (frame++ % 9 == 0) falling.Add();
  });
  falling.Write("npc_frogs_falling_and_limp");
  ASSERT_NO_FATAL_FAILURE(onItsFeet());

  // Carried by Collect, the ragdoll never tries to stand while held, nor 5 s after it is let go.
  const auto ragdoll = casual->dummyFrog;
  ASSERT_TRUE(ragdoll && ragdoll->rootLimb);
  const Ref<SceneObject> hips = ragdoll->rootLimb->Owner();
  ASSERT_TRUE(GoTo(hips->Position(), 0.9f, 10)) << "up to the limp frog";
  TurnTo(hips->Position());
  const auto held = [&] {
    for (const auto& limb : ragdoll->Owner()->GetAllInChildren<zvFrogCarriedItem>())
      if (limb->IsHeld()) return true;
    return false;
  };
  for (int tries = 0; tries < 3 && !held(); ++tries) {
    Press(*pad, Control::Action4);
    RunSeconds(0.6);
  }
  ASSERT_TRUE(held()) << "Collect takes hold of the limp frog";
  bool stoodWhileHeld = false;
  RunWatching(7, [&] { stoodWhileHeld |= !casual->IsRagdoll(); });
  EXPECT_FALSE(stoodWhileHeld) << "it lies in the frog's hands";
  Press(*pad, Control::Action4);
  RunSeconds(0.3);
  ASSERT_FALSE(held()) << "Collect lets go";
  const double letGo = Clock::Now();
  bool stoodSoon = false;
  RunWatching(4.7, [&] { stoodSoon |= !casual->IsRagdoll(); });
  EXPECT_FALSE(stoodSoon) << "not within 5 s of being let go";
  ContactSheet gettingUp;
  int frames = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        if (frames++ % 20 == 0) gettingUp.Add();
        return !casual->IsRagdoll();
      },
      6))
      << "it stands up after its 5 s";
  EXPECT_GT(Clock::Now() - letGo, 4.9) << "not before";
  RunWatching(2, [&, frame = 0]() mutable {
    if (frame++ % 12 == 0) gettingUp.Add();
  });
  gettingUp.Write(fmt::format("npc_frogs_getting_up_{}", casual->animator->GetInt("standup")));

  // With the frog car there, its horn sends the NPCs within 5 running, till 10 away or 10 s.
  ASSERT_NO_FATAL_FAILURE(onItsFeet());
  Ref<zvNPCLightController> listener;
  for (const auto& npc : RoomFolk())
    if (!npc->IsRagdoll() && zvNPCCostumeOrganizor::GetInstance()->GetFearGuns(npc->NPCType) &&
        npc->GetLocation().z > 12.5f && (!listener || Gap(npc, Location()) < Gap(listener, Location())))
      listener = npc;
  ASSERT_TRUE(listener) << "a frog that fears a horn, by the pool's north side";
  const Vec3 listenerAt = listener->GetLocation();
  const Vec3 parkAt = listenerAt + Vec3(0, 0, 3.4f);
  const auto parked = Spawn(fmt::format(R"({{"template": "rooms/race_tracks/cars/frog_car_parked",
                                           "position": [{}, 0, {}], "rotation": [0, 90, 0]}})",
                                        parkAt.x, parkAt.z))
                          ->Get<zvCarDummyBody>();
  ASSERT_TRUE(parked);
  RunSeconds(0.5);
  const auto door = parked->Owner()->Find("left door handle");
  ASSERT_TRUE(GoTo(door->Position() + Vec3(0, 0, 1.2f), 0.4f, 20)) << "at the car's door";
  TurnTo(parked->Owner()->Position());
  Press(*pad, Control::Action4);
  RunSeconds(1.5);
  ASSERT_TRUE(parked->activeCar && older->IsLocked()) << "in the driver's seat";

  const Vec3 horn = older->GetLocation();
  List<Ref<zvNPCLightController>> near;
  List<Ref<zvNPCLightController>> far;
  for (const auto& npc : RoomFolk()) {
    if (npc->IsRagdoll() || !zvNPCCostumeOrganizor::GetInstance()->GetFearGuns(npc->NPCType)) continue;
    (Across(npc->GetLocation(), horn) < zvHornController::kFearRadius - 0.5f ? near : far).Add(npc);
  }
  ASSERT_FALSE(near.IsEmpty()) << "someone within 5 of the horn";
  Press(*pad, Control::Action3);
  const double honked = Clock::Now();
  RunSeconds(0.5);
  for (const auto& npc : near) EXPECT_TRUE(npc->isRunningAway) << "within 5, " << npc->npcId << " runs";
  for (const auto& npc : far)
    if (Across(npc->GetLocation(), horn) > zvHornController::kFearRadius + 1) {
      EXPECT_FALSE(npc->isRunningAway) << "beyond 5, " << npc->npcId << " does not";
    }
  // Each runs on until 10 away or 10 s have passed, and then no more.
  for (const auto& npc : near) {
    SCOPED_TRACE(npc->npcId);
    const bool stopped = RunUntil([&] { return !npc->isRunningAway; }, 11 - (Clock::Now() - honked));
    EXPECT_TRUE(stopped) << "it stops running";
    const bool farEnough = Across(npc->GetLocation(), horn) > zvHornController::kFearSafeDistance - 0.5f;
    const bool longEnough = Clock::Now() - honked > zvHornController::kFearSeconds - 0.3;
    EXPECT_TRUE(farEnough || longEnough) << Across(npc->GetLocation(), horn) << " m off after "
                                         << Clock::Now() - honked << " s";
    EXPECT_GT(Across(npc->GetLocation(), horn), Across(listenerAt, horn) + 3) << "it ran off";
  }
  Picture("npc_frogs_horned_away");
}

}  // namespace game
