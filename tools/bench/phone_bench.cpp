#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/phone/map/map_page.h"
#include "game/phone/v_os.h"

namespace game {
namespace {

/// Drawing the phone on a screen of 1280 by 720, showing the home page, or the map page scrolled by ten a frame: the
/// map's 256 tiles of which the screen shows about twelve, as the measure of what its clip leaves out.
void Phone(benchmark::State& state, bool map) {
  BenchApplication application;
  Screen::SetResolution(1280, 720, false);
  SceneObject::Create("camera")->Add<Camera>();
  const auto canvas = SceneObject::Create("canvas")->Add<Canvas>();
  canvas->mode = CanvasMode::Screen;
  const auto layer = Instantiate(Load<SceneObject>("ui/layers/phone"), canvas->Owner());
  const auto phone = layer ? layer->Get<zvvOS>() : nullptr;
  if (!phone) throw std::runtime_error("no phone");
  phone->StartUp(nullptr);
  application.RunFrame();
  if (map) phone->LaunchApplication("vmaps");
  for (int frame = 0; frame < 10; ++frame) application.RunFrame();
  Ref<zvOSMapPagePageRenderer> page;
  if (map) {
    for (const auto& profile : *phone->activeApplications)
      if (profile->id == "vmaps" && profile->appObject) page = profile->appObject->Get<zvOSMapPagePageRenderer>();
    if (!page || page->mapEntries.Count() != 256) throw std::runtime_error("the map page has no tiles");
  }
  Graphics& graphics = Graphics::Get();
  graphics.Screenshot();  // Compiles the shaders and builds the batches.
  int step = 0;
  for (auto _ : state) {
    if (page) {
      page->offsetPageScrollX = -10.0f * static_cast<float>(step++ % 300);
      page->pageHolder->SetAnchoredPosition({page->offsetPageScrollX, page->offsetPageScrollY});
    }
    application.RunFrame();
    graphics.Screenshot();
  }
  state.counters["draws"] = graphics.LastCost().drawCalls;
}
BENCHMARK_CAPTURE(Phone, , false)->Name("Phone/HomePage")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Phone, , true)->Name("Phone/MapPage")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
