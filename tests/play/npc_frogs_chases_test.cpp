#include "engine/animation/animator.h"
#include "game/avatar/avatar.h"
#include "game/legacy/unlock_shipping_container.h"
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
  StartAt({46, 0.1f, -183}, 180);
  const auto zombies = Ground("voveriz_zombies");
  ASSERT_TRUE(zombies);
  EXPECT_TRUE(Of("voveriz_zombies").IsEmpty()) << "shut in until the container opens";
  const auto lock = Nearest<zvUnlockShippingContainer>(Where());
  ASSERT_TRUE(lock && lock->isLocked);

  // The crowbar, carried to the doors and thrown at them, opens the container.
  const auto crowbar = Nearest<zvPropItem>(Where());
  ASSERT_TRUE(crowbar);
  ASSERT_EQ(crowbar->Owner()->Tag(), "zombierelease");
  ASSERT_TRUE(WalkBy({crowbar->Owner()->Position() + Vec3(0, 0, 1.2f)}));
  ASSERT_TRUE(PickUp(crowbar));
  const Vec3 doors = lock->Owner()->Position();
  ASSERT_TRUE(WalkBy({{doors.x - 4, 0, -192}, {doors.x - 4.5f, 0, doors.z}, {doors.x - 3.5f, 0, doors.z}}));
  Press(Key::R);
  ASSERT_TRUE(RunUntil([&] { return !lock->isLocked; }, 5)) << "the crowbar at the doors";
  EXPECT_TRUE(zombies->reSpawnWhenLow);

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

}  // namespace
}  // namespace game
