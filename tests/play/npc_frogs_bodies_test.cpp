#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "play/npc_frogs.h"

namespace game {
namespace {

Ref<zvNPCTerritory> Ground(std::string_view name) {
  const auto found = zvNPCLightManager::GetInstance()->territories.Find(std::string(name));
  return found ? *found : nullptr;
}

/// The NPC frogs of the territory that stand or walk, not lying in a ragdoll.
List<Ref<zvNPCLightController>> Standing(std::string_view territory) {
  List<Ref<zvNPCLightController>> frogs;
  if (const auto ground = Ground(territory)) {
    for (const auto& [id, npc] : ground->npcs)
      if (npc && !npc->IsRagdoll()) frogs.Add(npc);
  }
  return frogs;
}

/// What the NPC wears in a slot: the ids of the worn things.
List<std::string> Worn(const Ref<zvNPCLightController>& npc, std::string_view slot = "hatTarget") {
  List<std::string> ids;
  const auto target = npc->Owner()->Find(fmt::format("**/{}", slot));
  const auto accessories = target ? target->Get<zvAccessoryTarget>() : nullptr;
  if (!accessories) return ids;
  for (const auto& worn : accessories->accessories)
    if (worn) ids.Add(worn->Name());
  return ids;
}

bool WearsAnEgg(const Ref<zvNPCLightController>& npc) { return Worn(npc).Contains("egghat"); }

int Saved(std::string_view key) { return zvSaveDataManager::GetInteger(zvSaveDataManager::KNOCKDOWN, key); }

TEST_F(NPCFrogs, EggHunt) {
  StartAt({-66, 0.1f, 27}, -90);
  ASSERT_TRUE(RunUntil([] { return Ground("park") && Ground("park")->territoryActive; }, 5)) << "the park wakes";
  const auto needle = Find("egg stall")->Find("**/needle");
  ASSERT_TRUE(needle);
  EXPECT_NEAR(needle->LocalEuler().y, 0, 0.5f) << "before any hunt";
  const int best = Saved("eggCount");
  const int total = Saved("knockDownTotal");

  // The pad, stepped on, puts an egg on every NPC.
  ASSERT_TRUE(WalkBy({{-72.4f, 0, 27}}));
  const auto timer = zvEggTimer::GetInstance();
  ASSERT_TRUE(RunUntil([] { return zvNPCLightManager::GetInstance()->eggHatsActive; }, 2)) << "the hunt starts";
  const float started = timer->eggStartTime;
  RunSeconds(0.5);
  const auto park = Standing("park");
  ASSERT_FALSE(park.IsEmpty());
  for (const auto& npc : park) EXPECT_TRUE(WearsAnEgg(npc)) << npc->Owner()->Name();
  EXPECT_NEAR(needle->LocalEuler().y, 315 * (1 - timer->GetEggPassed()), 1) << "the dial starts from 315";
  Picture("npc_frogs_egg_hunt");

  // Egg wearers go three times as fast, at most 1.5.
  for (const auto& npc : park) {
    if (npc->isMoving()) {
      EXPECT_LE(npc->desiredSpeed, 1.5f + 1e-4f);
    }
  }

  // The pad does nothing during a hunt.
  ASSERT_TRUE(WalkBy({{-68, 0, 27}, {-72.4f, 0, 27}}));
  EXPECT_EQ(timer->eggStartTime, started);
  RunSeconds(17.5 - (Clock::Now() - started));
  EXPECT_NEAR(needle->LocalEuler().y, 157.5f, 2) << "half way";

  // At 35 s the alarm, the eggs go, and the count is kept.
  ASSERT_TRUE(RunUntil([] { return !zvNPCLightManager::GetInstance()->eggHatsActive; }, 20)) << "the hunt ends";
  EXPECT_GT(Clock::Now() - started, 35);
  EXPECT_LT(Clock::Now() - started, 35.5);
  RunFrames(2);
  EXPECT_EQ(Heard("egg_alarm"), 1) << "the alarm rings";
  for (const auto& npc : Standing("park")) EXPECT_FALSE(WearsAnEgg(npc)) << npc->Owner()->Name();
  EXPECT_NEAR(needle->LocalEuler().y, 0, 0.5f);
  EXPECT_EQ(Saved("eggCount"), std::max(best, timer->eggCount));
  EXPECT_EQ(Saved("knockDownTotal"), total + timer->eggCount);
}

TEST_F(NPCFrogs, FallAndGetUp) {
  StartInACar({-1.3f, 0.1f, -176}, 0);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  // The nearest frog walking ahead, far enough for the car to gather speed.
  Ref<zvNPCLightController> npc;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& one : Standing("voveriz")) {
          const Vec3 to = one->GetLocation() - car->Owner()->Position();
          if (!one->isMoving() || std::abs(one->GetLocation().x) > 7 || to.z < 28 || to.z > 60) continue;
          if (!npc || Length(to) < Distance(npc->GetLocation(), car->Owner()->Position())) npc = one;
        }
        return static_cast<bool>(npc);
      },
      10))
      << "no townsfolk walk ahead";
  List<Ref<zvNPCDetatchableAccesory>> worn;
  for (const auto& piece : npc->Owner()->GetAllInChildren<zvNPCDetatchableAccesory>()) worn.Add(piece);
  const Ref<Material> skin = npc->GetCustomizer()->skin ? npc->GetCustomizer()->skin->SharedMaterial() : nullptr;

  // Driven into, it falls: its ragdoll takes its pose and dress, and what it wears that comes off drops.
  const bool reached = DriveInto(npc, 20);
  if (!reached) Picture("npc_frogs_car_missed");
  ASSERT_TRUE(reached) << "the car never reached the frog at " << npc->GetLocation().x << ", " << npc->GetLocation().z
                       << "; the car is at " << car->Owner()->Position().x << ", " << car->Owner()->Position().z;
  const Ref<zvDummyFrog> ragdoll = npc->dummyFrog;
  ASSERT_TRUE(ragdoll);
  EXPECT_LT(Distance(ragdoll->headLimb->Position(), npc->Owner()->Find("**/Character2_Head")->Position()), 0.5f)
      << "the ragdoll starts in its pose";
  const float fell = Clock::Now();
  const float speed = car->speed();
  EXPECT_GT(speed, 5) << "metres a second";
  Hold(Key::S, 1);
  EXPECT_EQ(ragdoll->mat, skin) << "in its own skin";
  for (const auto& piece : worn) EXPECT_TRUE(piece && piece->isDetached) << "its hat drops";
  Picture("npc_frogs_felled_by_a_car");

  // 5 s later it stands where it lies, facing along its body, and walks on.
  ASSERT_TRUE(RunUntil([&] { return !npc->IsRagdoll(); }, 12)) << "it gets up";
  EXPECT_GT(Clock::Now() - fell, 4.9f);
  EXPECT_FALSE(ragdoll) << "its ragdoll is gone";
  const int standup = npc->animator->GetInt("standup");
  EXPECT_TRUE(standup == 1 || standup == 2) << "on its back 1, face down 2: " << standup;
  const auto floor = CastRay(npc->Owner()->Position() + kUp, kDown, 3, LayerMask::Named({"Default", "Terrain"}));
  ASSERT_TRUE(floor);
  EXPECT_NEAR(npc->Owner()->Position().y - floor->point.y, 0.3f, 0.15f) << "0.3 above the floor";
  Picture("npc_frogs_got_up");
  EXPECT_TRUE(RunUntil([&] { return npc->isMoving(); }, 20)) << "and walks on";
}

TEST_F(NPCFrogs, DressByTrade) {
  StartAt({0, 0.1f, -118}, 0);
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  RunSeconds(2);
  int masked = 0;
  int eligible = 0;
  for (const std::string_view territory : {"voveriz", "voveriz_criminals", "voveriz_joke"}) {
    for (const auto& npc : Standing(territory)) {
      const auto customizer = npc->GetCustomizer();
      ASSERT_TRUE(customizer);
      ASSERT_TRUE(customizer->skin);
      const auto& skins = zvNPCCostumeOrganizor::GetInstance()->GetCostumeProfileByType(npc->NPCType).MaterialSlots;
      EXPECT_TRUE(skins.Contains(customizer->skin->SharedMaterial())) << "a skin of its trade";
      const bool mask = !Worn(npc, "faceTarget").IsEmpty() && Worn(npc, "faceTarget")[0].starts_with("facemask");
      if (npc->NPCType == zvNPCFrogType::POLICE) {
        EXPECT_FALSE(mask) << "never a policeman";
        EXPECT_TRUE(Worn(npc).Contains("nypdhat")) << "the police wear their caps";
      } else {
        ++eligible;
        masked += mask;
      }
    }
  }
  EXPECT_GT(eligible, 10);
  EXPECT_LE(masked, eligible / 3) << "about one in ten";
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    TurnTheViewToward(Where() + AngleAxis(yaw, kUp) * kForward * 10.0f);
    Picture(fmt::format("npc_frogs_high_street_by_trade_{}", static_cast<int>(yaw)));
  }
}

/// How many of the town's standing frogs wear that hat, and how many a skin of that kind.
std::pair<int, int> Dressed(std::string_view hat, zvNPCFrogType skinKind) {
  const auto& skins = zvNPCCostumeOrganizor::GetInstance()->GetCostumeProfileByType(skinKind).MaterialSlots;
  int hats = 0;
  int skinned = 0;
  for (const std::string_view territory : {"voveriz", "voveriz_criminals", "voveriz_joke", "shore", "park"}) {
    for (const auto& npc : Standing(territory)) {
      hats += Worn(npc).Contains(std::string(hat));
      const auto skin = npc->GetCustomizer() ? npc->GetCustomizer()->skin : nullptr;
      skinned += skin && skins.Contains(skin->SharedMaterial());
    }
  }
  return {hats, skinned};
}

TEST_F(NPCFrogs, DressByTradeOnChristmasEveInSantaSkinsAndHats) {
  Clock::SetDate({2026, 12, 24});
  StartAt({0, 0.1f, -118}, 0);
  RunSeconds(2);
  const auto [hats, skins] = Dressed("santahat", zvNPCFrogType::SANTA);
  EXPECT_GT(hats, 0);
  EXPECT_GT(skins, 0);
  EXPECT_GT(Dressed("snowmanhat", zvNPCFrogType::SANTA).first + hats, 1);
  Picture("npc_frogs_high_street_on_christmas_eve");
}

TEST_F(NPCFrogs, DressByTradeOnHalloweenInPumpkinHeads) {
  Clock::SetDate({2026, 10, 31});
  StartAt({0, 0.1f, -118}, 0);
  RunSeconds(2);
  EXPECT_GT(Dressed("pumpkinhead", zvNPCFrogType::HALLOWEEN).first, 0);
  Picture("npc_frogs_high_street_on_halloween");
}

}  // namespace
}  // namespace game
