/*
 * Times two parts of placing things: the test whether a gizmo's area is empty, and the filling of
 * the picker's grid with a page of disks. Both scenes are built in code with only the components
 * they need, and run one frame before the clock starts. The first benchmark counts whole frames
 * along with the tests; the second counts only the page turn and the settling of its canvas.
 */
#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rectangle.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/objects/object.h"
#include "game/props/faps/faps_file.h"
#include "game/props/faps/faps_gizmo.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/elements/item_ui_element.h"
#include "game/ui/layers/ui_faps_layer.h"

namespace game {
namespace {

/// Ten terminals and a desk, each testing its placement volume, a circle of 16 boxes, on a yard with thirty crates
/// about them, in every step. Read it beside `Town/Frame`.
void Volumes(benchmark::State& state) {
  BenchApplication application;
  SceneObject::Create("yard")->Add<BoxCollider>()->Owner()->SetLocalScale({80, 1, 80});
  for (int crate = 0; crate < 30; ++crate) {
    const auto object = SceneObject::Create("crate");
    // Six to a row and five rows, 3 apart: crate 17 stands at x = 5 * 3 - 7 = 8 and z = 2 * 3 - 7
    // = -1.
    object->SetPosition({static_cast<float>(crate % 6) * 3 - 7, 1, static_cast<float>(crate / 6) * 3 - 7});
    object->Add<BoxCollider>();
    object->Add<RigidBody>();
    object->Add<zvObject>();
  }
  List<Ref<zvFAPSGizmo>> gizmos;
  for (int index = 0; index < 11; ++index) {
    const auto gizmo = SceneObject::Create("gizmo")->Add<zvFAPSGizmo>();
    // Eleven in a line from x = -7 to 8, through the midst of the crates. At 1.5 apart with a
    // radius of 1.2, neighbouring circles overlap.
    gizmo->Owner()->SetPosition({static_cast<float>(index) * 1.5f - 7, 0.5f, 0});
    gizmo->input().resolution = 16;
    gizmo->input().radius = 1.2f;
    gizmos.Add(gizmo);
  }
  application.RunFrame();
  int empty = 0;
  for (auto _ : state) {
    for (const Ref<zvFAPSGizmo>& gizmo : gizmos) empty += gizmo->IsGizmoAreaEmpty();
    application.RunFrame();
  }
  // Keeps the sum in use, so that the compiler cannot treat the tests' results as unneeded.
  benchmark::DoNotOptimize(empty);
}
BENCHMARK(Volumes)->Name("Placing/Volumes")->Iterations(600)->Unit(benchmark::kMillisecond);

/// The desk's picker turning to a page of 60 disks: the old cells go and 60 are made, rendered and settled. Read it
/// beside `Canvas/SettleAll`.
void PageTurn(benchmark::State& state) {
  BenchApplication application;
  const auto canvas = SceneObject::Create("canvas")->Add<Canvas>();
  const auto layer = SceneObject::Create("faps", canvas->Owner())->Add<zvUIFAPSLayer>();
  // The layer is put together by hand here, so its grid and its pattern cell must both be set
  // before the first page is rendered.
  layer->parentRect = Rectangle::Of(SceneObject::Create("grid", layer->Owner()));
  const auto cell = SceneObject::Create("cell", layer->Owner());
  cell->Add<zvFAPSUIDisplay>();
  cell->Add<zvFAPSUIElement>();
  SceneObject::Create("disk", SceneObject::Create("pivot", cell))->Add<MeshRenderer>();
  // The pattern is switched off once it is complete, so that it does not show beside the cells of
  // the page.
  cell->SetActive(false);
  layer->discElement = cell;
  List<std::shared_ptr<zvFAPSFile>> files;
  List<Ref<zvLibraryFile>> page;
  for (int index = 0; index < 60; ++index) {
    // `files` holds the shared ownership and `page` is filled from bare pointers, so `files` has
    // to last as long as the page is in use.
    files.Add(std::make_shared<zvFAPSFile>());
    files.Last()->assetId = fmt::format("item_{}", index);
    page.Add(files.Last().get());
  }
  application.RunFrame();
  for (auto _ : state) {
    layer->RenderDisplayList(page, zvFAPSFile::StaticType());
    canvas->Settle();
    state.PauseTiming();
    // The frame between two turns runs with the clock paused, so only rendering the list and
    // settling count. The first turn finds the grid empty; later ones also replace the cells of
    // the turn before.
    application.RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(PageTurn)->Name("Placing/PageTurn")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
