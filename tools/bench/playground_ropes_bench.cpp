#include <benchmark/benchmark.h>

#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/balloons.h"
#include "game/mechanics/physics/tether_system.h"
#include "town_visit.h"

namespace game {
namespace {

constexpr int kRopes = 10;
constexpr int kElements = 40;
constexpr int kBalloonBodies = 5;
constexpr int kBalloonsEach = 10;
/// Where the ropes and balloons are: the open ground of the playground south of the weapons shed.
const Vec3 kPlayground{-70, 0, 100};

/// The home town as a player has it, the townsfolk at full density, with the green frog picked by the keys beside the
/// playground, where ten grapple ropes of forty elements each tie crates to posts and fifty balloons float from five
/// more crates.
class RopesBench {
 public:
  RopesBench() {
    VisitTown(
        _application, [] { return kPlayground + Vec3(0, 0.05f, -6); }, true);
    TieRopes();
    FloatBalloons();
    RunSeconds(3);  // Until the ropes are taut and the balloons up.
  }

  void RunFrame() { _application.RunFrame(); }

 private:
  void RunSeconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) _application.RunFrame();
  }

  static Ref<SceneObject> Crate(const Vec3& at) {
    const Ref<SceneObject> crate = Instantiate(Load<SceneObject>("props/crate"), at, kIdentity);
    return crate;
  }

  /// Each rope runs 20 m from a fixed end to a crate, with its elements laid along it, both ends fixed.
  static void TieRopes() {
    for (int rope = 0; rope < kRopes; ++rope) {
      const Vec3 from = kPlayground + Vec3(static_cast<float>(rope) * 2, 1, 0);
      const Vec3 to = from + Vec3(0, -0.6f, 20);
      const Ref<zvTetherSource> post = SceneObject::Create("post")->Add<zvTetherSource>();
      post->Owner()->SetPosition(from);
      post->fixLocation = post->Owner();
      const Ref<SceneObject> crate = Crate(to);
      const Ref<zvTetherSource> hook = crate->Add<zvTetherSource>();
      hook->fixLocation = crate;
      hook->targetBody = crate->Get<RigidBody>();
      zvTetherSystem::CreateTetherPair(post, hook, "rope");
      zvTetherPair* pair = zvTetherSystem::GetPairbyId(post->pairId);
      const Ref<SceneObject> at = SceneObject::Create("rope element place");
      for (int k = 1; k <= kElements; ++k) {
        at->SetPosition(Lerp(from, to, static_cast<float>(k) / (kElements + 2)));
        pair->elements.Add(zvTetherElement::NewElement(at));
      }
      Destroy(at);
      post->EndFlight();
      hook->EndFlight();
    }
  }

  /// Ten balloons from each of five crates, made by a balloon maker as the cart makes them.
  static void FloatBalloons() {
    for (int body = 0; body < kBalloonBodies; ++body) {
      const Ref<SceneObject> crate = Crate(kPlayground + Vec3(static_cast<float>(body) * 3, 0.4f, -12));
      const Ref<zvBalloonMaker> maker = crate->Add<zvBalloonMaker>();
      maker->balloon = Load<SceneObject>("balloons/balloon");
      maker->balloonsToMake = kBalloonsEach;
      maker->makeInterval = 0;
    }
  }

  engine::BenchApplication _application;
};

void Ropes(benchmark::State& state) {
  RopesBench playground;
  for (auto _ : state) playground.RunFrame();
  int elements = 0;
  for (const auto& pair : zvTetherSystem::Instance()->pairs) elements += pair->elements.Count();
  state.counters["rope elements"] = elements;
  state.counters["balloons"] = static_cast<double>(FindAllInScenes<zvBalloonAttachment>().Count());
}
BENCHMARK(Ropes)->Name("Playground/Ropes")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
