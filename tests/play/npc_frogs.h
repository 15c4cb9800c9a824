#pragma once

#include "game/avatar/controllers/avatar_controller.h"
#include "game/legacy/unlock_shipping_container.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "play/older_frog.h"
#include "play/props_in_town.h"
#include "support/input_events.h"

namespace game {

/// A player at the keys in the town of the NPC frogs, or at a pad with the older frog in the Balance Room, where the
/// room's own NPC frogs walk round the pool. Every play test of the NPC frogs shares this one fixture, as a suite of
/// tests must; in the town, `frog` and `Where` are the green frog's, and the older frog's are `OlderFrogPlay`'s.
class NPCFrogs : public PropsInTown, public OlderFrogPlay {
 protected:
  using PropsInTown::frog;
  using PropsInTown::Where;

  /// Starts at `at`, facing `yaw`, with a car at its left that it gets into at the door.
  void StartInACar(const Vec3& at, float yaw) {
    StartAt(at, yaw);
    const Vec3 carAt = at + AngleAxis(yaw, kUp) * Vec3(1.3f, 0.25f, 0.1f);
    car = Spawn(fmt::format(R"({{"template": "vehicles/car", "position": [{}, {}, {}], "rotation": [0, {}, 0]}})",
                            carAt.x, carAt.y, carAt.z, yaw))
              ->Get<VehicleController>();
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 4)) << "at the door it gets in";
    RunSeconds(1);
  }
  bool Seated() const {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller->isSeated();
  }
  /// Drives by the keys at the NPC, steering with A and D, until it lies in its ragdoll; then lets go of the keys.
  bool DriveInto(const Ref<zvNPCLightController>& npc, double mostSeconds = 10) {
    std::optional<Key> steering;
    KeyDown(Key::W);
    const bool felled = RunUntil(
        [&] {
          if (!npc || npc->IsRagdoll()) return true;
          const float off = SignedAngle(car->Owner()->Forward() * Vec3(1, 0, 1),
                                        (npc->GetLocation() - car->Owner()->Position()) * Vec3(1, 0, 1), kUp);
          const std::optional<Key> want = std::abs(off) < 4 ? std::nullopt : std::optional(off > 0 ? Key::D : Key::A);
          if (steering != want) {
            if (steering) KeyUp(*steering);
            if (want) KeyDown(*want);
            steering = want;
          }
          return false;
        },
        mostSeconds);
    if (steering) KeyUp(*steering);
    KeyUp(Key::W);
    return felled;
  }

  /// The territory of the zombies shut in the shipping container on the promenade.
  static Ref<zvNPCTerritory> Zombies() {
    const auto found = zvNPCLightManager::GetInstance()->territories.Find("voveriz_zombies");
    return found ? *found : nullptr;
  }
  /// From beside the container: the crowbar, carried to the doors and thrown at them, opens it.
  void OpenTheContainer() {
    StartAt({46, 0.1f, -183}, 180);
    const auto zombies = Zombies();
    ASSERT_TRUE(zombies);
    EXPECT_TRUE(zombies->npcs.IsEmpty()) << "shut in until the container opens";
    const auto lock = Nearest<zvUnlockShippingContainer>(Where());
    ASSERT_TRUE(lock && lock->isLocked);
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
  }

  Ref<VehicleController> car;
};

}  // namespace game
