/*
 * Builds one canvas of rows and times how long it takes to settle after no change, a change to one
 * label or a change to the menu's width; a second benchmark times the bold font's capitals in a
 * new application. The tree is built and one frame run before the timed loop, so building it is
 * not measured.
 */
#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"

namespace engine {
namespace {

enum class Edit { Nothing, OneText, Width };

/// Settling a menu of a hundred rows, each an icon and a text.
void Settle(benchmark::State& state, Edit edit) {
  constexpr int kRows = 100;
  BenchApplication application;
  const auto canvas = SceneObject::Create("canvas")->Add<Canvas>();
  const auto menu = SceneObject::Create("menu", canvas->Owner())->Add<VerticalLayout>();
  Ref<Text> text;
  for (int count = 0; count < kRows; ++count) {
    const auto row = SceneObject::Create("row", menu->Owner())->Add<HorizontalLayout>();
    SceneObject::Create("icon", row->Owner())->Add<Image>();
    text = SceneObject::Create("label", row->Owner())->Add<Text>();
    text->SetText("One of many rows in a long menu");
  }
  application.RunFrame();
  bool odd = false;
  for (auto _ : state) {
    // Flips every round so that each edit differs from the value before it: On, Off, On, or 300,
    // 600, 300. Setting the same value twice would leave nothing to measure.
    odd = !odd;
    // After the building loop `text` holds the label of the last row, so one label in a hundred
    // changes.
    if (edit == Edit::OneText) text->SetText(odd ? "On" : "Off");
    if (edit == Edit::Width) menu->GetRectangle()->SetWidth(odd ? 300 : 600);
    canvas->Settle();
  }
}
BENCHMARK_CAPTURE(Settle, , Edit::Nothing)->Name("Canvas/SettleUnchanged")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Settle, , Edit::OneText)->Name("Canvas/SettleOneText")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Settle, , Edit::Width)->Name("Canvas/SettleAll")->Unit(benchmark::kMicrosecond);

/// What the first text of a run costs: loading the font and drawing its capitals into the atlas.
void FirstGlyphs(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // A new application each round, started with the clock paused, so that its start is not
    // counted.
    BenchApplication application;
    state.ResumeTiming();
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter) Font::Bold()->GetGlyph(letter);
  }
}
BENCHMARK(FirstGlyphs)->Name("Canvas/First26Glyphs")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
