#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/animation/animator.h"
#include "engine/animation/biped_ik.h"
#include "engine/animation/look_at_ik.h"
#include "engine/engine.h"

namespace engine {
namespace {

/// Whole frames of a crowd that blends four clips each, with or without a look and a pinned hand.
void Crowd(benchmark::State& state, bool solvesIK) {
  constexpr int kFrogs = 100;
  BenchApplication application;
  for (int count = 0; count < kFrogs; ++count) {
    const Ref<SceneObject> frog = Instantiate(Load<SceneObject>("characters/frog_animated"));
    frog->Get<Animator>()->SetFloat("Forward", 1.5f);
    frog->Get<Animator>()->SetFloat("Turn", 0.5f);
    frog->Get<LookAtIK>()->SetEnabled(solvesIK);
    frog->Get<BipedIK>()->SetEnabled(solvesIK);
    frog->Get<BipedIK>()->GetEffector(EffectorKind::RightHand).positionWeight = 1;
  }
  application.RunFrame();
  for (auto _ : state) application.RunFrame();
}
BENCHMARK_CAPTURE(Crowd, , false)->Name("Animation/Frogs100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Crowd, , true)->Name("Animation/Frogs100WithIK")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
