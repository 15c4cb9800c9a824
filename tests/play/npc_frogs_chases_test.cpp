#include <set>

#include "engine/animation/animator.h"
#include "game/avatar/avatar.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/props/prop_item.h"
#include "play/npc_frogs.h"

namespace game {
namespace {

Ref<zvNPCTerritory> Ground(std::string_view name) {
  const auto found = zvNPCLightManager::GetInstance()->territories.Find(std::string(name));
  return found ? *found : nullptr;
}

List<Ref<zvNPCLightController>> Of(std::string_view territory, std::optional<zvNPCFrogType> type = std::nullopt) {
  List<Ref<zvNPCLightController>> frogs;
  if (const auto ground = Ground(territory)) {
    for (const auto& [id, npc] : ground->npcs)
      if (npc && (!type || npc->NPCType == *type)) frogs.Add(npc);
  }
  return frogs;
}

TEST_F(NPCFrogs, PoliceChaseRobbers) {
  StartAt({-2, 0.1f, -112}, 0);
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  const auto police = Of("voveriz", zvNPCFrogType::POLICE);
  const auto robbers = Of("voveriz_criminals", zvNPCFrogType::ROBBER);
  ASSERT_FALSE(police.IsEmpty());
  ASSERT_FALSE(robbers.IsEmpty());

  // A policeman within 60 of a robber on its feet heads for it.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& officer : police) {
          const auto target = officer->npcTarget;
          if (!officer->IsRagdoll() && target && !target->IsRagdoll() && target->NPCType == zvNPCFrogType::ROBBER &&
              officer->hasTarget() && Distance(officer->GetLocation(), target->GetLocation()) < 60) {
            return true;
          }
        }
        return false;
      },
      30))
      << "no policeman heads for a robber";

  // At the touch the robber falls and the policeman stands.
  Ref<zvNPCLightController> robber;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& one : robbers)
          if (!robber && one->IsRagdoll()) robber = one;
        return static_cast<bool>(robber);
      },
      180));
  Ref<zvNPCLightController> chaser;
  for (const auto& officer : police) {
    if (!chaser || Distance(officer->GetLocation(), robber->GetLocation()) <
                       Distance(chaser->GetLocation(), robber->GetLocation()))
      chaser = officer;
  }
  EXPECT_LT(Distance(chaser->GetLocation(), robber->GetLocation()), 3) << "a policeman touched it";
  EXPECT_FALSE(chaser->IsRagdoll()) << "the policeman stands";
  Picture("npc_frogs_police_caught_a_robber");

  // The chase ends while the robber lies.
  RunSeconds(4);
  ASSERT_TRUE(robber->IsRagdoll());
  for (const auto& officer : police) {
    EXPECT_FALSE(officer->trackingNPC && officer->npcTarget == robber && officer->hasTarget())
        << "nobody chases a robber who lies";
  }
}

TEST_F(NPCFrogs, ZombiesOutOfTheContainer) {
  ASSERT_NO_FATAL_FAILURE(OpenTheContainer());

  // Zombies come out, arms raised, and chase the nearest NPC; at a touch it turns zombie, and both fall.
  ASSERT_TRUE(RunUntil([] { return !Of("voveriz_zombies").IsEmpty(); }, 2));
  RunSeconds(2);
  for (const auto& zombie : Of("voveriz_zombies")) {
    EXPECT_EQ(zombie->NPCType, zvNPCFrogType::ZOMBIE);
    if (!zombie->animator || !zombie->animator->Machine()) continue;
    EXPECT_GE(zombie->animator->GetInt("UpperBodyMode"), 5) << "arms raised";
  }
  Picture("npc_frogs_zombies_out");
  const auto shore = Of("shore");
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& npc : shore)
          if (npc && npc->NPCType == zvNPCFrogType::ZOMBIE && npc->IsRagdoll()) return true;
        return false;
      },
      180))
      << "a townsperson bitten";
  bool zombieFell = false;
  for (const auto& zombie : Of("voveriz_zombies")) zombieFell = zombieFell || zombie->IsRagdoll();
  EXPECT_TRUE(zombieFell) << "the biter falls too";
  Picture("npc_frogs_bitten");
}

TEST_F(NPCFrogs, ZombiesKilledAreReplacedAwayFromThePlayer) {
  ASSERT_NO_FATAL_FAILURE(OpenTheContainer());
  const auto zombies = Zombies();
  ASSERT_TRUE(RunUntil([&] { return Of("voveriz_zombies").Count() == zombies->targetNPCCount; }, 3))
      << "the container lets its zombies out";
  // The frog takes up a rifle and goes out onto the open promenade, where the zombies roam.
  const auto rifle = TakeUp("weapons/rifle");
  ASSERT_TRUE(Holds(rifle));
  ASSERT_TRUE(WalkBy({{44, 0, -194}, {40, 0, -194}}));
  // Every zombie of the container seen so far: each new one is a replacement, never within 30 m of the frog.
  std::set<zvNPCLightController*> seen;
  for (const auto& zombie : Of("voveriz_zombies")) seen.insert(zombie.Get());
  int replacements = 0;
  int most = 0;
  const auto watch = [&] {
    const auto now = Of("voveriz_zombies");
    most = std::max(most, now.Count());
    for (const auto& zombie : now) {
      if (seen.contains(zombie.Get())) continue;
      seen.insert(zombie.Get());
      ++replacements;
      EXPECT_GE(Distance(zombie->GetLocation(), Where()), 30) << "a replacement came within 30 m of the frog";
    }
    return false;
  };

  // A zombie on its feet within range is felled by a gas bottle shot at its feet, and its body shot dead as it lies.
  int killed = 0;
  for (int round = 0; round < 40 && killed < 2; ++round) {
    watch();
    Ref<zvNPCLightController> target;
    for (const auto& zombie : Of("voveriz_zombies")) {
      const float off = Distance(zombie->GetLocation(), Where());
      if (zombie->IsRagdoll() || off < 5.6f || off > 14) continue;
      if (!target || Distance(zombie->GetLocation(), Where()) < Distance(target->GetLocation(), Where()))
        target = zombie;
    }
    if (!target) {
      (void)RunUntil(watch, 1);
      continue;
    }
    const Vec3 feet = target->GetLocation();
    const Vec3 laid = feet + Normalized((feet - Where()) * Vec3(1, 0, 1)) * 0.6f + Vec3(0, 0.4f, 0);
    const auto bottle =
        Spawn(fmt::format(R"({{"template": "props/gas_bottle", "position": [{}, {}, {}]}})", laid.x, laid.y, laid.z));
    RunFrames(2);
    (void)ShootAt(
        rifle, [&] { return bottle ? bottle->Position() : laid; }, true);
    (void)RunUntil([&] { return watch() || !target || target->IsRagdoll(); }, 1);
    (void)RunUntil(watch, 0.5);
    // Every zombie that the burst laid low nearby.
    for (const auto& zombie : Of("voveriz_zombies")) {
      const Ref<zvDummyFrog> body = zombie->dummyFrog;
      if (!body || body->isKilled || Distance(body->GetLocation(), Where()) > 15) continue;
      for (int shot = 0; shot < 3 && body && !body->isKilled; ++shot)
        (void)ShootAt(
            rifle, [&] { return body && body->rootLimb ? body->rootLimb->Position() : feet; }, true);
      if (body && body->isKilled) ++killed;
    }
    watch();
  }
  ASSERT_GE(killed, 2) << "the frog kills zombies";
  Picture("npc_frogs_zombies_shot");

  // The frog walks off along the promenade, out of reach of where they come back; the shore stays awake, and the
  // killed are replaced, none within 30 m of it.
  ASSERT_TRUE(WalkBy({{30, 0, -194}, {15, 0, -194}, {0, 0, -194}, {-10, 0, -194}}));
  ASSERT_TRUE(Ground("shore")->territoryActive);
  (void)RunUntil(
      [&] {
        watch();
        return zombies->totalRespawned >= killed && !zombies->isSpawning;
      },
      40);
  EXPECT_GE(zombies->totalRespawned, killed) << "each killed zombie is replaced";
  EXPECT_GT(replacements, 0) << "and the player sees them come";
  EXPECT_LE(most, zombies->targetNPCCount) << "never more than the container let out";
  EXPECT_LE(zombies->totalRespawned, 8) << "8 replacements at most";
}

}  // namespace
}  // namespace game
