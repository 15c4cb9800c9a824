#include <benchmark/benchmark.h>

#include "game/core/objects/object.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "town_visit.h"

namespace game {
namespace {

constexpr int kBurning = 20;
/// Marks of the fuel trail, laid to and fro on the sprays' ground beside the fire corner and all set alight.
constexpr int kTrailMarks = 500;
constexpr int kMarksEachRow = 50;
/// A crate burns away after 10 s, so each round lights a fresh set before the last has gone.
constexpr int kFramesEachRound = 480;

/// The home town with a frog watching the works yard's fire corner, where twenty kindling crates burn at once in a
/// ring about the brazier, each showing flames and smoke and lighting those it touches, and 500 marks of spilt fuel
/// burn beside it.
class FireYardBench {
 public:
  FireYardBench() {
    Ref<SceneObject> corner;
    VisitTown(_application, [&] {
      corner = World::Get().FindByName("fire");
      if (!corner || !corner->Find("brazier")) throw std::runtime_error("the fire corner is missing");
      return corner->Find("brazier")->Position() + Vec3(-6, 0.05f, -3);
    });
    _centre = corner->Find("brazier")->Position();
    const Ref<SceneObject> fuel = World::Get().FindByName("fuel trail");
    _trail = fuel ? fuel->Get<zvPaintTrailRenderer>() : nullptr;
    if (!_trail) throw std::runtime_error("the fuel trail is missing");
    Light();
  }

  void RunFrame() {
    if (++_frame % kFramesEachRound == 0) Light();
    _application.RunFrame();
  }

 private:
  void Light() {
    for (int index = 0; index < kBurning; ++index) {
      const float angle = index * 2 * kPi / kBurning;
      const Vec3 at = _centre + Vec3(std::cos(angle) * 3.2f, 0.25f, std::sin(angle) * 3.2f);
      const Ref<SceneObject> crate = Instantiate(Load<SceneObject>("works/fire/kindling_crate"), at, kIdentity);
      if (!crate) throw std::runtime_error("no kindling");
      zvFireManager::Ignite(crate->Get<zvObject>());
    }
    LightTrail();
  }

  /// Lays the trail afresh, row by row east of the fuel drum's rail, and lights every piece of it.
  void LightTrail() {
    const Vec3 first{58.5f, 0, 86.5f};
    constexpr float kStep = 0.14f;  // Metres, beyond the trail's spacing.
    constexpr float kRowGap = 0.45f;
    _trail->Clear();
    int last = -1;
    for (int mark = 0; mark < kTrailMarks; ++mark) {
      const int row = mark / kMarksEachRow;
      const int along = row % 2 == 0 ? mark % kMarksEachRow : kMarksEachRow - 1 - mark % kMarksEachRow;
      last = _trail->AddMark(first + Vec3(static_cast<float>(along) * kStep, 0, static_cast<float>(row) * kRowGap), kUp,
                             0.3f, last, 0.8f);
    }
    for (const Ref<zvIgnitionZone>& zone : _trail->Owner()->GetAllInChildren<zvIgnitionZone>()) zone->Ignite();
  }

  engine::BenchApplication _application;
  Ref<zvPaintTrailRenderer> _trail;
  Vec3 _centre;
  int _frame = 0;
};

void FireYard(benchmark::State& state) {
  FireYardBench yard;
  for (auto _ : state) yard.RunFrame();
}
BENCHMARK(FireYard)->Name("Effects/FireYard")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
