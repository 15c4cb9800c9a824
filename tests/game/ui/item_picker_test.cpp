/*
 * Exercises the disk picker from a single cell up to the desk's full layer, together with the
 * floppy disk displays. The fixture writes a small catalogue, spawns the manager that reads it and
 * makes a player with keyboard bindings; tests then unlock disks, open a layer and look at its
 * items, libraries and selectedItem. Input goes through stages: UpdateNavigationInput turns keys
 * into the input fields, while ResolvePage and ResolveSelectedItem turn those fields into a page
 * and a selection, so many tests fill the fields directly. Animations are sampled by calling
 * UpdateDisplay between simulated steps.
 */
#include <cmath>

#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/saved_information.h"
#include "game/ui/elements/floppy_disk_ui.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/elements/item_ui_element.h"
#include "game/ui/layers/ui_faps_layer.h"
#include "game/ui/layers/ui_item_selection_layer.h"
#include "support/engine_test.h"
#include "support/input_events.h"

namespace game {
namespace {

// The disk sits under a pivot because the cell turns and scales the renderer's parent, not the
// renderer itself. Tests therefore read size and yaw from the pivot and the material from the
// disk.
constexpr std::string_view kCell = R"({"name": "cell", "components": {"zvFAPSUIElement": {}, "zvFAPSUIDisplay": {}},
    "children": [{"name": "pivot", "children": [{"name": "disk", "components": {"MeshRenderer": {"mesh": "cube"}}}]}]})";

/// Degrees about the up axis in 0..360, read from where the pivot faces.
float YawOf(const Ref<SceneObject>& pivot) {
  const Vec3 forward = pivot->Rotation() * kForward;
  // atan2 yields -180..180, which would break in two just where the cells swing: 190 degrees would
  // read as -170, 350 away from 180. Adding 360 to negative angles keeps a swing about 180
  // continuous.
  const float yaw = Degrees(std::atan2(forward.x, forward.z));
  return yaw < 0 ? yaw + 360 : yaw;
}

/// A catalogue of boxes, balls and cars, of which nothing is unlocked yet.
class Pickers : public EngineTest {
 protected:
  Pickers() {
    // The content is written before the manager is spawned, since the manager's entries refer to
    // these libraries by path. All files share one template, as the tests tell them apart by
    // assetId alone.
    WriteContent("templates/crate.json", R"({"components": {"zvObject": {}, "BoxCollider": {}}})");
    // Only the crate names a disk material. The other files have none, which lets tests tell a
    // file's own material from the default one.
    WriteContent("materials/disk_red.json", R"({"color": "#ff0000"})");
    WriteContent("data/faps/boxes.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "crate", "id": "Crate", "filePrefab": "crate", "FloppyDiskMaterial": "disk_red"},
        {"assetId": "barrel", "id": "Barrel", "filePrefab": "crate"},
        {"assetId": "cone", "id": "Cone", "filePrefab": "crate"}]})");
    WriteContent("data/faps/balls.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "ball", "id": "Ball", "filePrefab": "crate"}]})");
    WriteContent("data/faps/rides.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "car", "id": "Car", "filePrefab": "crate"}]})");
    // The hidden entry and the rides entry point to the same library, so the car can be reached
    // through a shown category while the hidden label must still stay out of the pages.
    Spawn(R"({"components": {"zvFAPSManager": {"FAPSLibraryEntries": [
        {"label": "boxes", "displayLabel": "Boxes", "library": "faps/boxes"},
        {"label": "balls", "displayLabel": "Balls", "library": "faps/balls"},
        {"label": "hidden", "displayLabel": "Hidden", "library": "faps/rides", "hideInScene": true},
        {"label": "rides", "displayLabel": "Rides", "library": "faps/rides"}]}}})");
    player = SceneObject::Create("player")->Add<zvPlayer>();
    // Without these bindings the simulated key presses would not reach the layer, which reads its
    // input through the player passed to UpdateNavigationInput.
    player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
  }

  Ref<zvFAPSUIElement> Cell() { return Spawn(kCell)->Get<zvFAPSUIElement>(); }

  /// The desk's picker, with a cell template, two disks and a grid of 6.
  Ref<zvUIFAPSLayer> FAPSLayer() {
    // The doubled braces are fmt escapes for single ones. A reference such as "./grid:Rectangle"
    // names a child and then the component wanted on it, so renaming a child below means changing
    // its reference here too.
    const auto layer = Spawn(fmt::format(R"({{"name": "faps", "components": {{"zvUIFAPSLayer": {{
        "parentRect": "./grid:Rectangle", "discElement": "./template", "floppyDiskTab": "./tab:zvFloppyDiskUIInspector",
        "floppyDiskInspector": "./item:zvFloppyDiskUIInspector"}}}},
        "children": [{{"name": "grid", "components": {{"Rectangle": {{}}}}}},
                     {{"name": "tab", "components": {{"zvFloppyDiskUIInspector": {{}}, "Text": {{}}}}}},
                     {{"name": "item", "components": {{"zvFloppyDiskUIInspector": {{}}}}}},
                     {{"name": "template", "active": false, "components": {{"zvFAPSUIElement": {{}}, "zvFAPSUIDisplay": {{}}}},
                       "children": [{{"name": "pivot", "children": [{{"name": "disk", "components": {{"MeshRenderer": {{"mesh": "cube"}}}}}}]}}]}}]}})"));
    RunFrames(1);
    return layer->Get<zvUIFAPSLayer>();
  }
  // Opening goes through UpdateLayerData, which hands the layer its player. Disks unlocked before
  // this call are listed from the start; later ones arrive by the unlock event.
  void Open(const Ref<zvUIFAPSLayer>& layer) { layer->UpdateLayerData(MakeLayerData<zvUIFAPSLayerData>(player)); }
  // Ids in the order of the cells, so that comparing them checks the sorting as well as the
  // content.
  static List<std::string> Shown(const Ref<zvUIItemSelectionLayer>& layer) {
    List<std::string> ids;
    for (const auto& item : layer->items) ids.Add(item->assetId());
    return ids;
  }
  // Counts the marked cells instead of trusting selectedItem, because the index and the marks can
  // differ: a fresh page has an index but may have no marked cell.
  static int SelectedCells(const Ref<zvUIItemSelectionLayer>& layer) {
    int count = 0;
    for (const auto& item : layer->items) count += item->displaySelected;
    return count;
  }
  void Tap(Key key) {
    KeyDown(key);
    RunFrames(1);
    KeyUp(key);
    RunFrames(1);
  }

  Ref<zvPlayer> player;
};

// Cells

TEST_F(Pickers, ASelectedCellGrowsTo1Point2AndSwingsAbout180) {
  const auto cell = Cell();
  cell->RenderElement(zvFAPSManager::GetFileByAssetId("crate"));
  const Ref<SceneObject> pivot = cell->Owner()->Find("pivot");
  ASSERT_EQ(cell->uiDisplay->pTransform, pivot) << "the renderer's parent";
  EXPECT_EQ(cell->itemDisplay.assetId, "crate");
  EXPECT_EQ(cell->floppyDiskMaterial->Name(), "disk_red");
  EXPECT_EQ(cell->Owner()->Find("pivot/disk")->Get<Renderer>()->SharedMaterial(), cell->floppyDiskMaterial);
  EXPECT_NEAR(YawOf(pivot), 180, 0.01) << "turned to face the player";

  // The argument does not mean unselected: it says whether to force the animation. With false the
  // cell is still selected, but a second call on a selected cell does nothing, as checked further
  // down.
  cell->SetSelected(false);
  float largest = 0;
  float widest = 0;
  // The extremes are gathered over the whole run because the end values alone would not show an
  // overshoot. The 40 steps outlast the 0.6 s animation, so the last update sees it finished.
  for (int step = 0; step < 40; ++step) {
    cell->UpdateDisplay();
    largest = std::max(largest, pivot->LocalScale().x);
    // Measured as a distance from 180, so a swing to either side counts.
    widest = std::max(widest, std::abs(YawOf(pivot) - 180));
    RunSteps(1);
  }
  cell->UpdateDisplay();
  EXPECT_FLOAT_EQ(pivot->LocalScale().x, 1.2f) << "after 0.6 s";
  EXPECT_LE(largest, 1.2f + 1e-5f) << "the size is clamped; only the swing overshoots";
  EXPECT_GT(widest, 30) << "it swings";
  EXPECT_LE(widest, 45.01f);
  EXPECT_NEAR(YawOf(pivot), 180, 0.01);
  EXPECT_FALSE(cell->animationActive);

  cell->SetSelected(false);
  EXPECT_FALSE(cell->animationActive) << "already selected: nothing";
  cell->SetSelected(true);
  EXPECT_TRUE(cell->animationActive) << "forced: the animation starts again";
  EXPECT_NEAR(cell->selectedArrangement.timeStamp, Clock::Now(), 1e-4);
  // No time has passed since the forced restart, so this update draws the very start of the
  // animation.
  cell->UpdateDisplay();
  EXPECT_NEAR(pivot->LocalScale().x, 1, 1e-4) << "from the unselected size";
}

TEST_F(Pickers, ACellOfAnotherKindOfFileTakesTheSizesButNotTheDisk) {
  const auto cell = Cell();
  // A plain library file, not one from the disk catalogue. The cell still takes its id and the two
  // sizes, but itemDisplay and the disk material stay empty and the pivot is not turned to 180.
  zvLibraryFile other;
  other.assetId = "ball";
  cell->RenderElement(&other);
  EXPECT_FLOAT_EQ(cell->selectedArrangement.scale, 1.2f);
  EXPECT_FLOAT_EQ(cell->unSelectedArrangement.scale, 1);
  EXPECT_EQ(cell->assetId(), "ball");
  EXPECT_EQ(cell->itemDisplay.assetId, "");
  EXPECT_FALSE(cell->floppyDiskMaterial);
  EXPECT_NEAR(YawOf(cell->Owner()->Find("pivot")), 0, 0.01) << "the base's yaw of 0 stays";
}

TEST_F(Pickers, APreviewScaledTwiceKeepsItsFirstSize) {
  const auto cell = Cell();
  const auto pivot = cell->Owner()->Find("pivot");
  // A first size other than 1 shows that SetScale multiplies it: 3 times 2 is 6, and a later scale
  // of 1 gives 3 again.
  pivot->SetLocalScale(Vec3(3));
  cell->RenderElement(zvFAPSManager::GetFileByAssetId("crate"));
  cell->uiDisplay->SetScale(2);
  EXPECT_FLOAT_EQ(pivot->LocalScale().x, 6);
  cell->uiDisplay->SetScale(1);
  EXPECT_FLOAT_EQ(pivot->LocalScale().x, 3) << "back at the first size, not half of the doubled one";

  const auto rect = Spawn(R"({"components": {"Rectangle": {}, "zvItemUIDisplay": {"useRectTransform": true}}})");
  const auto display = rect->Get<zvItemUIDisplay>();
  display->rTransform = rect->Get<Rectangle>();
  // With useRectTransform the size delta is scaled instead of the transform. From 40 by 20, scale
  // 2 and then 0.5 must give 20 by 10; scaling the already doubled size would give 40 by 20.
  display->rTransform->SetSizeDelta({40, 20});
  display->SetScale(2);
  display->SetScale(0.5f);
  EXPECT_EQ(display->rTransform->SizeDelta(), Vec2(20, 10));
}

TEST_F(Pickers, AListOfMaterialsGoesByTheDefinitionsOrWhole) {
  // Each matId is an index into the list passed to SetMaterial. Renderer a has no definition, b
  // asks for index 1 and c for index 5, which a list of two does not have.
  const auto object = Spawn(R"({"components": {"zvItemUIDisplay": {"multipleMaterials": true,
      "defRenderers": [{"matId": 1, "renderers": ["./b:MeshRenderer"]}, {"matId": 5, "renderers": ["./c:MeshRenderer"]}]}},
      "children": [{"name": "a", "components": {"MeshRenderer": {"mesh": "cube"}}},
                   {"name": "b", "components": {"MeshRenderer": {"mesh": "cube"}}},
                   {"name": "c", "components": {"MeshRenderer": {"mesh": "cube"}}}]})");
  const auto display = object->Get<zvItemUIDisplay>();
  const auto red = Load<Material>("disk_red");
  const auto plain = MakeAsset<Material>();
  const auto renderer = [&](std::string_view name) { return object->Find(name)->Get<Renderer>(); };
  // Taken before the call, because the check on c is that its material is left as it was.
  const Ref<Material> before = renderer("c")->SharedMaterial();
  display->SetMaterial(List<Ref<Material>>{plain, red});
  EXPECT_EQ(renderer("a")->SharedMaterial(), plain) << "the item's renderer takes the first";
  EXPECT_EQ(renderer("b")->SharedMaterial(), red);
  EXPECT_EQ(renderer("c")->SharedMaterial(), before) << "index 5 is beyond the list";
  display->SetMaterial(List<Ref<Material>>{});
  EXPECT_EQ(renderer("a")->SharedMaterial(), plain) << "an empty list changes nothing";
}

// The grid

/// A picker of `count` cells in rows of 6, selected at `from`.
class Grid : public Pickers {
 protected:
  // Sets selectedItem directly and marks no cell, so a cell found marked later was marked by the
  // code under test. All cells show the same crate; only the item id, equal to the index, differs.
  Ref<zvUIItemSelectionLayer> Make(int count, int from, bool autoPage = false) {
    const auto layer = Spawn(R"({"components": {"zvUIItemSelectionLayer": {}}})")->Get<zvUIItemSelectionLayer>();
    layer->autoPageNavigation = autoPage;
    for (int i = 0; i < count; ++i) {
      const auto cell = Cell();
      cell->RenderElement(zvFAPSManager::GetFileByAssetId("crate"));
      cell->SetItemId(i);
      layer->items.Add(cell);
    }
    layer->selectedItem = from;
    return layer;
  }
};

TEST_F(Grid, StepsWrapAlongARowAndStopAtTheTopAndBottom) {
  struct Case {
    int from, navH, navV, to;
  };
  // Fourteen cells make rows 0-5, 6-11 and 12-13. From 13 a step right wraps within the short row
  // to 12, and a step up gives 13 - 6 = 7. From 4, two rows down would be 16, which does not
  // exist, so the selection lands on 12, the first cell of that row.
  for (const Case c : {Case{13, 0, 1, 13}, Case{13, 1, 0, 12}, Case{13, 0, -1, 7}, Case{6, -1, 0, 11},
                       Case{11, 1, 0, 6}, Case{2, 0, -1, 2}, Case{4, 0, 2, 12}, Case{0, -1, 0, 5}}) {
    const auto layer = Make(14, c.from);
    layer->input.navH = c.navH;
    layer->input.navV = c.navV;
    layer->ResolveSelectedItem();
    EXPECT_EQ(layer->selectedItem, c.to) << "from " << c.from << " by " << c.navH << ", " << c.navV;
    // A step that leaves the index alone marks nothing, and Make marked nothing either, hence 0
    // for the blocked moves.
    EXPECT_EQ(SelectedCells(layer), c.from == c.to ? 0 : 1);
  }
}

TEST_F(Grid, RunningPastARowsEndPagesWithAutoPaging) {
  // Cell 6 is the first column of row 1. Without auto paging a step left would wrap to 11 on the
  // same page; here it must become a page request, with navH cleared so that the selection does
  // not also step.
  const auto layer = Make(14, 6, true);
  layer->CreateUI();
  KeyDown(Key::LeftArrow);
  // The frame lets the key press reach the input state before the layer reads it.
  RunFrames(1);
  layer->UpdateNavigationInput(player);
  EXPECT_EQ(layer->input.page, -1);
  EXPECT_EQ(layer->input.navH, 0);
  KeyUp(Key::LeftArrow);
  // Set by hand in place of ResolvePage, since this plain layer has no pages to turn. As
  // input.page is still -1, the selection enters from the right: row 1 times 6 plus column 5 is
  // 11.
  layer->input.pageChanged = true;
  layer->ResolveSelectedItem();
  EXPECT_EQ(layer->selectedItem, 11) << "the last column of row 1 of the new page";
  EXPECT_EQ(SelectedCells(layer), 1);
}

TEST_F(Grid, AHeldDirectionRepeatsFasterToATenthOfASecond) {
  const auto layer = Make(60, 0);
  // One row as wide as the grid lets the selection move right on every repeat, with no wrap or row
  // end to disturb the timing.
  layer->cols = 60;
  layer->CreateUI();
  List<float> moves;
  const float start = Clock::Now();
  KeyDown(Key::RightArrow);
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    // The index is read before both calls, so a move is timed in the frame in which it happens.
    const int before = layer->selectedItem;
    layer->UpdateNavigationInput(player);
    layer->ResolveSelectedItem();
    if (layer->selectedItem != before) moves.Add(Clock::Now() - start);
  }
  KeyUp(Key::RightArrow);
  // Six gaps need seven moves; fewer would make the loop below read past the list.
  ASSERT_GE(moves.Count(), 7) << ::testing::PrintToString(moves);
  EXPECT_LT(moves[0], 0.05f) << "the press moves at once";
  // Each wait is 0.13 s shorter than the one before, down to 0.1 s: after 0.21 the next would be
  // 0.08, so it is held at 0.1. The tolerance allows for moves being seen only at whole frames.
  const float gaps[] = {0.6f, 0.47f, 0.34f, 0.21f, 0.1f, 0.1f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(moves[i + 1] - moves[i], gaps[i], 0.021f) << "repeat " << i + 1;
}

TEST_F(Grid, ATouchControlsPageRequestWinsOverPageLeft) {
  const auto layer = Make(3, 0);
  layer->CreateUI();
  // The request is a field that the touch control leaves for the next input update, while J is the
  // key for paging left. Clearing it once read keeps one touch from turning several pages.
  layer->input.pageRequest = 1;
  KeyDown(Key::J);
  RunFrames(1);
  layer->UpdateNavigationInput(player);
  KeyUp(Key::J);
  EXPECT_EQ(layer->input.page, 1) << "right wins when both hold";
  EXPECT_EQ(layer->input.pageRequest, 0) << "consumed";
}

TEST_F(Grid, AShortGridNeverScrolls) {
  const auto layer = Spawn(R"({"components": {"zvUIItemSelectionLayer": {}, "CanvasScaler": {}},
      "children": [{"name": "grid", "components": {"Rectangle": {}}}]})")
                         ->Get<zvUIItemSelectionLayer>();
  layer->parentRect = layer->Owner()->Find("grid")->Get<Rectangle>();
  layer->parentRect->SetSizeDelta({400, 300});
  // This must be set before CreateUI, which takes the grid's current anchor as its start. The
  // later move to 90 imitates a scrolled grid, and resolving the selection has to bring it back to
  // 7.
  layer->parentRect->SetAnchoredPosition({5, 7});
  layer->CreateUI();
  layer->items.Add(Cell());
  layer->parentRect->SetAnchoredPosition({5, 90});
  layer->input.navV = 1;
  layer->ResolveSelectedItem();
  EXPECT_EQ(layer->parentRect->AnchoredPosition(), Vec2(5, 7)) << "back at its start anchor";
}

// The desk's picker

TEST_F(Pickers, WithNoDiskThePickerShowsOnlyAnEmptyAllDisksPage) {
  const auto layer = FAPSLayer();
  Open(layer);
  // The page of all disks exists even with nothing unlocked, so currentLibrary has a valid page
  // and the list is never empty.
  EXPECT_EQ(layer->libraries, List<std::string>{"All Disks"});
  EXPECT_EQ(layer->currentLibrary, "All Disks");
  EXPECT_TRUE(layer->items.IsEmpty());
  // Further frames must not fill the grid with cells for disks that are still locked.
  RunFrames(3);
  EXPECT_EQ(layer->items.Count(), 0);
}

TEST_F(Pickers, PagesAreTheUnlockedCategoriesAndWrapBothWays) {
  // The barrel stays locked, so the boxes page has to show crate and cone only.
  for (const char* id : {"crate", "cone", "ball", "car"}) zvSavedInformation::UnlockFAPSDiskById(id);
  const auto layer = FAPSLayer();
  Open(layer);
  EXPECT_EQ(layer->libraries, (List<std::string>{"All Disks", "boxes", "balls", "rides"})) << "not the hidden one";
  EXPECT_EQ(Shown(layer), (List<std::string>{"crate", "cone", "ball", "car"}));
  EXPECT_EQ(SelectedCells(layer), 1);

  struct Case {
    int page;
    std::string library, caption;
  };
  // The steps run on from each other. From the first of four pages, -1 wraps to rides, +1 wraps
  // back to all disks and another +1 reaches boxes. The caption is the displayLabel in capitals,
  // while currentLibrary keeps the label.
  for (const Case& c : {Case{-1, "rides", "RIDES"}, Case{1, "All Disks", "ALL DISKS"}, Case{1, "boxes", "BOXES"}}) {
    layer->input.page = c.page;
    layer->ResolvePage();
    EXPECT_TRUE(layer->input.pageChanged);
    EXPECT_EQ(layer->currentLibrary, c.library);
    EXPECT_EQ(layer->floppyDiskTab->displayText->GetText(), c.caption);
  }
  EXPECT_EQ(Shown(layer), (List<std::string>{"crate", "cone"}));
}

TEST_F(Pickers, ADiskFoundWhileThePickerIsBuiltIsListedAtOnceOnThePageShown) {
  zvSavedInformation::UnlockFAPSDiskById("crate");
  const auto layer = FAPSLayer();
  Open(layer);
  layer->input.page = 1;
  layer->ResolvePage();
  ASSERT_EQ(layer->currentLibrary, "boxes");
  // No frame runs between the unlock and the checks, so the list must be rebuilt within the event
  // itself. The new page comes after the current one, and the current one must not change.
  zvSavedInformation::UnlockFAPSDiskById("ball");
  EXPECT_EQ(layer->libraries, (List<std::string>{"All Disks", "boxes", "balls"})) << "on the unlock event";
  EXPECT_EQ(layer->currentLibrary, "boxes") << "the page stays";
  layer->input.page = -1;
  layer->ResolvePage();
  EXPECT_EQ(Shown(layer), (List<std::string>{"crate", "ball"}));
  // The barrel is unlocked last but listed between crate and ball: the order is that of the
  // catalogue, not of the unlocking.
  zvSavedInformation::UnlockFAPSDiskById("barrel");
  EXPECT_EQ(Shown(layer), (List<std::string>{"crate", "barrel", "ball"})) << "shown while the picker is open";
}

TEST_F(Pickers, APageTurnLeavesNoCellSelectedUntilTheSelectionMoves) {
  for (const char* id : {"crate", "barrel", "cone", "ball"}) zvSavedInformation::UnlockFAPSDiskById(id);
  const auto layer = FAPSLayer();
  Open(layer);
  // Index 0 exists on the new page too, so resolving leaves it unchanged and marks no cell.
  layer->selectedItem = 0;
  layer->input.page = 1;
  layer->ResolvePage();
  layer->ResolveSelectedItem();
  EXPECT_EQ(layer->currentLibrary, "boxes");
  EXPECT_EQ(SelectedCells(layer), 0) << "fresh cells, and the index did not change";

  // Clears the page and pageChanged left by the first turn, so that the second one starts from
  // clean input.
  layer->input = {};
  // Index 3 was valid among the four disks but not on the balls page, which has a single cell. The
  // index therefore changes from 3 to 0, and that change marks the cell.
  layer->selectedItem = 3;
  layer->input.page = 1;
  layer->ResolvePage();
  layer->ResolveSelectedItem();
  EXPECT_EQ(layer->currentLibrary, "balls");
  EXPECT_EQ(layer->selectedItem, 0) << "into the last row, at the row's first cell";
  EXPECT_EQ(SelectedCells(layer), 1);
}

TEST_F(Pickers, ChoosingACellShowsItsDiskAndTellsTheDesk) {
  zvSavedInformation::UnlockFAPSDiskById("crate");
  zvSavedInformation::UnlockFAPSDiskById("barrel");
  const auto layer = FAPSLayer();
  Open(layer);
  // Pressing a cell goes through the cell's own handler, so this checks that the cell reports back
  // to its layer and that the layer passes the disk on to the inspector.
  layer->items[1]->OnButtonBegin();
  EXPECT_EQ(layer->selectedItem, 1);
  EXPECT_TRUE(layer->floppyDiskInspector->materialQueued);
  layer->items[0]->OnButtonBegin();
  EXPECT_EQ(layer->floppyDiskInspector->nextMaterial->Name(), "disk_red");
}

// Floppy disks

TEST_F(Pickers, TwoRequestsInOneStepShowTheSecondWithOneSlide) {
  const auto object = Spawn(R"({"components": {"Rectangle": {}, "zvFloppyDiskUIInspector": {
      "rectTransform": ".:Rectangle", "displayArrangement": {"y": 40}, "hideArrangement": {"y": -15}}},
      "children": [{"name": "disk", "components": {"MeshRenderer": {"mesh": "cube"}}}]})");
  const auto inspector = object->Get<zvFloppyDiskUIInspector>();
  RunFrames(1);
  const auto rect = object->Get<Rectangle>();
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -15) << "hidden until asked";
  const auto red = Load<Material>("disk_red");
  // Both requests come before any update, so the first material must be replaced without being
  // shown or given a slide of its own.
  inspector->RequestNewItem(MakeAsset<Material>());
  inspector->RequestNewItem(red);
  // The starting values lie outside the range of -15 to 40, so the first sample replaces both.
  float lowest = 100;
  float highest = -100;
  for (int step = 0; step <= 31; ++step) {
    inspector->UpdateDisplay();
    lowest = std::min(lowest, rect->AnchoredPosition().y);
    highest = std::max(highest, rect->AnchoredPosition().y);
    RunSteps(1);
  }
  EXPECT_EQ(inspector->diskRenderer->SharedMaterial(), red);
  EXPECT_FLOAT_EQ(lowest, -15) << "one slide up from the hidden place";
  EXPECT_FLOAT_EQ(highest, 40) << "clamped at the shown place";
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40);
  EXPECT_FALSE(inspector->animationActive);
}

TEST_F(Pickers, ADiskStackPlacesKnownIdsOneAboveAndBehindTheOther) {
  const auto object = Spawn(R"({"components": {"zvFloppyDiskUIElement": {"displayDisk": "./disk",
      "selectedArrangement": {"scale": 400, "x": -75}, "unSelectedArrangement": {"scale": 100, "x": 0}}},
      "children": [{"name": "disk", "position": [1, 2, 3], "components": {"MeshRenderer": {"mesh": "cube"}}}]})");
  const auto cell = object->Get<zvFloppyDiskUIElement>();
  // The unknown id stands in the middle on purpose: it must not leave a gap. The ball becomes disk
  // 1, one unit up and one back from the template's place, so (1, 2, 3) is followed by (1, 3, 4).
  cell->RenderElement(List<std::string>{"crate", "boat", "ball"});
  ASSERT_EQ(cell->diskList.Count(), 2) << "the unknown id is skipped";
  EXPECT_EQ(cell->diskList[0].diskTransform->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(cell->diskList[1].diskTransform->Position(), Vec3(1, 3, 4));
  EXPECT_EQ(cell->GetSelectedAssetId(), "crate");
  EXPECT_EQ(cell->GetSelectedMaterial()->Name(), "disk_red");
  EXPECT_EQ(cell->diskList[1].diskMaterial, zvFAPSManager::defaultDiskMaterial()) << "a file without its own";
  EXPECT_FALSE(object->Find("disk")->IsActiveSelf()) << "the template is put away";

  cell->SetSelected(false);
  for (int step = 0; step < 30; ++step) {
    cell->UpdateDisplay();
    RunSteps(1);
  }
  // The loop updates before each step, so one more update is needed to draw the state after the
  // last step.
  cell->UpdateDisplay();
  for (const zvFloppyDiskDisplay& disk : cell->diskList) {
    EXPECT_FLOAT_EQ(disk.diskTransform->LocalPosition().x, -75);
    EXPECT_FLOAT_EQ(disk.diskTransform->LocalScale().x, 400);
  }
}

}  // namespace
}  // namespace game
