#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/storage/file.h"
#include "game/save/records/record_stream.h"
#include "game/save/save_system.h"

namespace game {
namespace {

constexpr int kAvatars = 100;
constexpr int kGarmentsEach = 12;
constexpr int kCountersEach = 20;
constexpr int kCollected = 200;

/// A world that a long game leaves behind: a crowd of dressed avatars, each with its counters.
zvWorldData BusyWorld() {
  zvWorldData world;
  for (int avatar = 0; avatar < kAvatars; ++avatar) {
    zvSerializableAvatarData data{.pos = Vec3(avatar, 0, -avatar), .inWorld = true};
    for (int garment = 0; garment < kGarmentsEach; ++garment) {
      Ensure(data.costumeData.costume).Add(fmt::format("garment_{}", garment));
    }
    for (int counter = 0; counter < kCountersEach; ++counter)
      Ensure(data.nads).Set(fmt::format("c{}", counter), avatar);
    Ensure(world.avatars).Set(fmt::format("avatar_{}", avatar), data);
  }
  for (int item = 0; item < kCollected; ++item) Ensure(world.collectedItemData).Set(fmt::format("item_{}", item), item);
  return world;
}

/// One autosave of that world: writing the record, and putting it safely on the disk.
void SaveWorld(benchmark::State& state) {
  BenchApplication application;
  const zvWorldData world = BusyWorld();
  for (auto _ : state) benchmark::DoNotOptimize(zvSaveSystem::SaveWorldToCloud(world, "bench"));
  state.counters["bytes"] = static_cast<double>(EncodeRecord(world).size());
}
BENCHMARK(SaveWorld)->Name("Saves/World100Avatars")->Unit(benchmark::kMillisecond)->UseRealTime();

/// Only the writing of the record, which is what the main thread spends its time on when the disk is quick.
void EncodeWorld(benchmark::State& state) {
  const zvWorldData world = BusyWorld();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeRecord(world));
}
BENCHMARK(EncodeWorld)->Name("Saves/World100AvatarsEncoded")->Unit(benchmark::kMillisecond);

/// The same bytes, only put on the disk.
void SaveWorldBare(benchmark::State& state) {
  BenchApplication application;
  const std::string bytes = EncodeRecord(BusyWorld());
  const auto file = Application::Get().DataFolder() / "bare.frog";
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(file, bytes));
}
BENCHMARK(SaveWorldBare)->Name("Saves/World100AvatarsBare")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
