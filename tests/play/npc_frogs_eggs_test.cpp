#include "engine/object/clock.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "play/npc_frogs.h"

namespace game {
namespace {

constexpr Vec3 kEggPad{-72.4f, 0, 27};

List<Ref<zvNPCLightController>> Park() {
  List<Ref<zvNPCLightController>> frogs;
  if (const auto park = zvNPCLightManager::GetInstance()->territories.Find("park"))
    for (const auto& [id, npc] : (*park)->npcs)
      if (npc) frogs.Add(npc);
  return frogs;
}

bool WearsAnEgg(const Ref<zvNPCLightController>& npc) {
  const auto manager = npc->GetCustomizer() ? npc->GetCustomizer()->GetAccessoriesManager() : nullptr;
  return manager && manager->HasAccessory("hatTarget", "egghat");
}

/// Whether the park's territory is awake.
bool ParkIsAwake() {
  const auto park = zvNPCLightManager::GetInstance()->territories.Find("park");
  return park && (*park)->territoryActive;
}

/// Over `seconds` of `frame`s, the mean and the most of the speeds at which the park's moving townsfolk walk: of those
/// wearing an egg, or of those without one.
struct Paces {
  float mean = 0, most = 0;
};
Paces Watch(const std::function<void()>& frame, double seconds, bool wearers) {
  Paces paces;
  int count = 0;
  const double until = Clock::Now() + seconds;
  while (Clock::Now() < until) {
    frame();
    for (const auto& npc : Park()) {
      if (npc->IsRagdoll() || !npc->isMoving() || WearsAnEgg(npc) != wearers) continue;
      paces.mean += npc->desiredSpeed;
      paces.most = std::max(paces.most, npc->desiredSpeed);
      ++count;
    }
  }
  if (count) paces.mean /= static_cast<float>(count);
  return paces;
}

int Saved(std::string_view key) { return zvSaveDataManager::GetInteger(zvSaveDataManager::KNOCKDOWN, key); }

TEST_F(NPCFrogs, EggsKnockedOffByTheCarCount) {
  StartAt({-66, 0.1f, 27}, -90);
  ASSERT_TRUE(RunUntil(ParkIsAwake, 5)) << "the park wakes";
  const int total = Saved("knockDownTotal");
  ASSERT_TRUE(WalkBy({kEggPad}));
  ASSERT_TRUE(RunUntil([] { return zvNPCLightManager::GetInstance()->eggHatsActive; }, 2)) << "the hunt starts";
  const auto timer = zvEggTimer::GetInstance();
  ASSERT_TRUE(WalkBy({{-68, 0, 27}}));

  // In a car by the stall, the player knocks egg wearers down for most of the hunt: each egg knocked off counts, and
  // the total grows by the count as the hunt ends.
  const Vec3 carAt = Where() + AngleAxis(-90, kUp) * Vec3(1.3f, 0.25f, 0.1f);
  car = Spawn(fmt::format(R"({{"template": "vehicles/car", "position": [{}, {}, {}], "rotation": [0, -90, 0]}})",
                          carAt.x, carAt.y, carAt.z))
            ->Get<VehicleController>();
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 4)) << "at the door it gets in";
  const auto eggsOff = [] {
    int off = 0;
    for (const auto& egg : FindAllInScenes<zvNPCDetatchableAccesory>()) off += egg->isEgg && egg->isDetached;
    return off;
  };
  int knocked = 0;
  while (timer->GetEggPassed() < 0.8f) {
    Ref<zvNPCLightController> wearer;
    for (const auto& npc : Park())
      if (!npc->IsRagdoll() && WearsAnEgg(npc) &&
          (!wearer || Distance(npc->GetLocation(), car->Owner()->Position()) <
                          Distance(wearer->GetLocation(), car->Owner()->Position())))
        wearer = npc;
    if (!wearer) break;
    const int before = eggsOff();
    if (!DriveInto(wearer, 35 * (0.95 - timer->GetEggPassed()))) break;
    KeyDown(Key::S);
    RunSeconds(0.6);
    KeyUp(Key::S);
    EXPECT_FALSE(WearsAnEgg(wearer)) << "its egg is knocked off";
    knocked += eggsOff() - before;
  }
  ASSERT_GT(knocked, 0) << "the car knocked eggs off";
  EXPECT_EQ(timer->eggCount, eggsOff()) << "each egg knocked off counts";
  ASSERT_TRUE(RunUntil([] { return !zvNPCLightManager::GetInstance()->eggHatsActive; }, 20)) << "the hunt ends";
  RunFrames(2);
  EXPECT_EQ(Saved("knockDownTotal"), total + timer->eggCount) << "the total grows by the count";
}

TEST_F(NPCFrogs, EggWearersGoThreeTimesAsFastButAtMostOneAndAHalf) {
  StartAt({-66, 0.1f, 27}, -90);
  ASSERT_TRUE(RunUntil(ParkIsAwake, 5)) << "the park wakes";
  const auto frame = [this] { RunFrames(1); };
  const Paces plain = Watch(frame, 6, false);
  ASSERT_TRUE(WalkBy({kEggPad}));
  ASSERT_TRUE(RunUntil([] { return zvNPCLightManager::GetInstance()->eggHatsActive; }, 2)) << "the hunt starts";
  // Their speeds drift toward the new pace over some seconds.
  RunSeconds(6);
  const Paces eggs = Watch(frame, 6, true);
  ASSERT_GT(plain.mean, 0) << "townsfolk walk in the park before the hunt";
  // Three times a speed drawn between each trade's least and most, but never above 1.5, is on the mean about twice the
  // plain speed: more than one and a half times it.
  EXPECT_GT(eggs.mean, 1.5f * plain.mean) << "from " << plain.mean << " to " << eggs.mean;
  EXPECT_LE(eggs.most, 1.5f + 1e-4f) << "at most 1.5";
}

TEST_F(NPCFrogs, OneLyingWhenTheHuntStartsGetsItsEggAsItStands) {
  // By the stall, a step from its pad, with a rifle.
  StartAt({-70.4f, 0.1f, 27}, -135);
  ASSERT_TRUE(RunUntil(ParkIsAwake, 5)) << "the park wakes";
  const auto rifle = TakeUp("weapons/rifle");
  ASSERT_TRUE(Holds(rifle));
  Ref<zvNPCLightController> felled;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& npc : Park())
          if (!npc->IsRagdoll() && Distance(npc->GetLocation(), Where()) > 8 &&
              Distance(npc->GetLocation(), Where()) < 14)
            felled = npc;
        return bool(felled);
      },
      60))
      << "a townsperson 8 to 14 m off";

  // A gas bottle laid at its feet, a metre to its side so that its body stands out of the line of fire, shot, bursts
  // and fells it; one laid again where it has walked on if the first burst missed it.
  for (int bottles = 0; bottles < 3 && !felled->IsRagdoll(); ++bottles) {
    const Vec3 toward = Normalized(ProjectOnPlane(felled->GetLocation() - Where(), kUp));
    const Vec3 laid = felled->GetLocation() * Vec3(1, 0, 1) + Cross(kUp, toward) + Vec3(0, 0.4f, 0);
    const auto bottle =
        Spawn(fmt::format(R"({{"template": "props/gas_bottle", "position": [{}, {}, {}]}})", laid.x, laid.y, laid.z));
    RunFrames(2);
    for (int shot = 0; shot < 3 && bottle && !felled->IsRagdoll(); ++shot) {
      (void)ShootAt(
          rifle, [&] { return bottle ? bottle->Position() : laid; }, true);
      (void)RunUntil([&] { return felled->IsRagdoll(); }, 1);
    }
  }
  ASSERT_TRUE(felled->IsRagdoll()) << "the burst fells it";

  // The frog steps onto the pad while it lies: it has no egg yet, and stands up wearing one.
  ASSERT_TRUE(WalkBy({kEggPad}));
  ASSERT_TRUE(RunUntil([] { return zvNPCLightManager::GetInstance()->eggHatsActive; }, 1)) << "the hunt starts";
  ASSERT_TRUE(felled->IsRagdoll()) << "while it lies";
  EXPECT_FALSE(WearsAnEgg(felled));
  ASSERT_TRUE(RunUntil([&] { return !felled->IsRagdoll(); }, 12)) << "it stands";
  RunFrames(2);
  EXPECT_TRUE(WearsAnEgg(felled)) << "with its egg";
}

}  // namespace
}  // namespace game
