#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kTickers = 10'000;
constexpr int kInactivePerTicker = 10;

class Ticker : public Component {
  ZV_TYPE(Ticker, Component);

 protected:
  void Frame() override { ++_ticks; }

 private:
  int _ticks = 0;
};

ZV_DESCRIBE(Ticker, "bench") {}

/// Whole frames of the engine, with the busy components scattered among the idle.
void Dispatch(benchmark::State& state) {
  BenchApplication application;
  for (int count = 0; count < kTickers; ++count) {
    SceneObject::Create("busy")->Add<Ticker>();
    for (int idle = 0; idle < kInactivePerTicker; ++idle) {
      const Ref<SceneObject> object = SceneObject::Create("idle");
      object->SetActive(false);
      object->Add<Ticker>();
    }
  }
  application.RunFrame();
  for (auto _ : state) application.RunFrame();
}
BENCHMARK(Dispatch)->Name("Frame/Dispatch10k")->Unit(benchmark::kMicrosecond);

}  // namespace

// Outside the unnamed namespace, where the compiler would see that there is only one kind and inline the call.
struct BareTicker {
  virtual ~BareTicker() = default;
  [[gnu::noinline]] virtual void Frame() { ++ticks; }
  int ticks = 0;
};

static void DispatchBare(benchmark::State& state) {
  std::vector<std::unique_ptr<BareTicker>> tickers(kTickers);
  for (auto& ticker : tickers) ticker = std::make_unique<BareTicker>();
  for (auto _ : state) {
    for (const auto& ticker : tickers) ticker->Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(DispatchBare)->Name("Frame/Dispatch10kBare")->Unit(benchmark::kMicrosecond);

}  // namespace engine
