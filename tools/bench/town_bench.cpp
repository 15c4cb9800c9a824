#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/activities/lcd/lcd_game.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/bots/bot_creation.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/save_system.h"
#include "support/input_events.h"

namespace game {
namespace {

constexpr double kLongestLoad = 60;
/// The frog turns about after this many frames, so that it keeps running through the square.
constexpr int kFramesEachWay = 150;
constexpr int kTownsfolk = 20;
/// How far apart the extra townsfolk's spawners stand at least, and how far out they may go.
constexpr float kSpawnerStep = 6;
constexpr int kMostRings = 30;
/// How far above or below the first spawner a street may lie.
constexpr float kStreetLevel = 1;

/// The home town as a player has it: loaded whole, the townsfolk at full density, and one frog, picked on the plinths
/// by the keys, running to and fro through the square. The high street's NPC frogs are there as at a new install, or,
/// with `npcFrogs` false, none are made. With `inTheSquare` false the frog runs on the plinths, where it picked its
/// frog, in the middle of town, far from every quarter, so that all the NPC frogs sleep.
class TownBench {
 public:
  /// `furnish` is given the fountain's place, to put things of a bench's own in the square before the frog comes.
  explicit TownBench(int townsfolk, bool npcFrogs = false, const std::function<void(const Vec3&)>& furnish = {},
                     bool inTheSquare = true) {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 100);
    if (!npcFrogs) zvSaveDataManager::SetInteger(0, zvSaveDataManager::SETTINGS, "npcquantity");
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz());
    _application.RunFrame();
    RunUntil([] { return !zvSceneLoading::IsLoading(); }, kLongestLoad);
    if (zvSceneLoading::IsLoading()) throw std::runtime_error("the town did not load");
    AddTownsfolk(townsfolk);

    // The frog starts beside the fountain, if the square has one, and is picked there.
    const Ref<SceneObject> home = World::Get().FindByName("green frog's home");
    if (const Ref<SceneObject> fountain = World::Get().FindByName("fountain"); fountain && home && inTheSquare) {
      home->SetPose(fountain->Position() + Vec3(6, 0.05f, 0), kIdentity);
      if (furnish) furnish(fountain->Position());
    }
    for (int press = 0; press < 2; ++press) {
      KeyDown(Key::Space);
      RunSeconds(0.1);
      KeyUp(Key::Space);
      RunSeconds(1);
    }
    const auto players = zvPlayerManagement::GetPlayers();
    if (players.Count() != 1 || !players[0]->hasAvatar()) throw std::runtime_error("no frog was picked");
    RunSeconds(5);  // Until the townsfolk are out and about.
  }

  /// One frame, the frog running one way or the other.
  void RunFrame() {
    if (_frame++ % kFramesEachWay == 0) {
      KeyUp(_ahead ? Key::W : Key::S);
      _ahead = !_ahead;
      KeyDown(_ahead ? Key::W : Key::S);
    }
    _application.RunFrame();
  }

  static int Townsfolk() {
    int count = 0;
    for (const Ref<zvAvatar>& avatar : FindAllInScenes<zvAvatar>()) count += avatar->IsBot();
    return count;
  }

 private:
  void RunSeconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) _application.RunFrame();
  }
  void RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) _application.RunFrame();
  }

  /// Copies the town's own spawners onto walkable ground, spread over the town, until there are `count` of them.
  static void AddTownsfolk(int count) {
    List<Ref<zvAvatarInstanceSpawner>> townsfolk;
    for (const auto& spawner : FindAllInScenes<zvAvatarInstanceSpawner>()) {
      if (spawner->Owner()->GetInParents<zvBotLimiter>()) townsfolk.Add(spawner);
    }
    if (townsfolk.IsEmpty()) throw std::runtime_error("the town has no townsfolk");
    std::vector<Vec3> taken;
    for (const auto& spawner : townsfolk) taken.push_back(spawner->Owner()->Position());
    const Vec3 middle = townsfolk[0]->Owner()->Position();
    // Rings of ever wider squares around the first spawner, each point moved to the walkable ground nearest it.
    for (int ring = 1, added = townsfolk.Count(); added < count && ring < kMostRings; ++ring) {
      for (int step = 0; step < 8 * ring && added < count; ++step) {
        const int side = step / (2 * ring);
        const int along = step % (2 * ring) - ring;
        const glm::ivec2 cell = side == 0   ? glm::ivec2(along, -ring)
                                : side == 1 ? glm::ivec2(ring, along)
                                : side == 2 ? glm::ivec2(-along, ring)
                                            : glm::ivec2(-ring, -along);
        const auto point = Navigation::Get().NearestPoint(
            middle + Vec3(static_cast<float>(cell.x), 0, static_cast<float>(cell.y)) * kSpawnerStep, kSpawnerStep);
        const auto crowded = [&](const Vec3& other) { return Distance(other, *point) < kSpawnerStep * 0.8f; };
        // On the streets and lawns, where people are, not up on the roofs that the walkable mesh also covers.
        if (!point || std::abs(point->y - middle.y) > kStreetLevel ||
            std::any_of(taken.begin(), taken.end(), crowded)) {
          continue;
        }
        taken.push_back(*point);
        const Ref<SceneObject> original = townsfolk[added % townsfolk.Count()]->Owner();
        Instantiate(original, *point + Vec3(0, 0.05f, 0), original->Rotation(), original->Parent());
        ++added;
      }
    }
  }

  engine::BenchApplication _application;
  int _frame = 0;
  bool _ahead = false;
};

void Frames(benchmark::State& state, int townsfolk, bool npcFrogs = false, bool inTheSquare = true) {
  TownBench town(townsfolk, npcFrogs, {}, inTheSquare);
  for (auto _ : state) town.RunFrame();
  state.counters["townsfolk"] = TownBench::Townsfolk();
  // How many walk, stand or lie, as lying townsfolk cost the most.
  std::map<std::string, int> controllers;
  for (const Ref<zvAvatar>& avatar : FindAllInScenes<zvAvatar>()) {
    if (avatar->IsBot()) ++controllers[avatar->controllerManager()->activeControllerName];
  }
  for (const auto& [name, count] : controllers) state.counters[name] = count;
  // How many NPC frogs the awake quarters run.
  if (npcFrogs) {
    state.counters["npcFrogs"] = zvNPCLightManager::GetInstance()->GetActiveNPCs().Count();
    int awake = 0;
    for (const auto& [name, territory] : zvNPCLightManager::GetInstance()->territories)
      awake += territory && territory->territoryActive;
    state.counters["awakeTerritories"] = awake;
  }
}

void Town(benchmark::State& state) { Frames(state, kTownsfolk); }
BENCHMARK(Town)->Name("Town/Frame")->Iterations(600)->Unit(benchmark::kMillisecond);

void HighStreetAwake(benchmark::State& state) { Frames(state, kTownsfolk, true); }
BENCHMARK(HighStreetAwake)->Name("Town/HighStreetAwake")->Iterations(600)->Unit(benchmark::kMillisecond);

/// The frog on the plinths, without NPC frogs and with all of them made but asleep in their quarters: read the second
/// beside the first, as sleeping quarters should cost next to nothing.
void TownAtTheStart(benchmark::State& state) { Frames(state, kTownsfolk, false, false); }
BENCHMARK(TownAtTheStart)->Name("Town/FrameAtTheStart")->Iterations(600)->Unit(benchmark::kMillisecond);

void QuartersAsleep(benchmark::State& state) { Frames(state, kTownsfolk, true, false); }
BENCHMARK(QuartersAsleep)->Name("Town/FrameAtTheStartQuartersAsleep")->Iterations(600)->Unit(benchmark::kMillisecond);

void Town100(benchmark::State& state) { Frames(state, 100); }
BENCHMARK(Town100)->Name("Town/Frame100Bots")->Iterations(600)->Unit(benchmark::kMillisecond);

/// The same, with both handheld games lying on the fountain's rim where the frog runs by, each playing Game A.
/// Read it beside `Town/Frame`.
void TwoGamesInTheSquare(benchmark::State& state) {
  TownBench town(kTownsfolk, false, [](const Vec3& fountain) {
    for (const auto& [name, x] :
         {std::pair{"props/lcd_balloon_drop", 4.6f}, std::pair{"props/lcd_kitten_rescue", 4.9f}}) {
      const Ref<SceneObject> game =
          Instantiate(Load<SceneObject>(name), fountain + Vec3(x, 0.9f, 1), FromEuler(60, 0, 0));
      game->Get<RigidBody>()->SetKinematic(true);
      game->Get<zvArcade::LCD::zvLCDDevice>()->Activate();
      game->GetInChildren<zvArcade::LCD::zvLCDGame>()->StartGameA();
    }
  });
  for (auto _ : state) town.RunFrame();
}
BENCHMARK(TwoGamesInTheSquare)->Name("Handheld/TwoGamesInTheSquare")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
