/*
 * Checks the wardrobe screen, from the libraries that feed it to the cell that is highlighted.
 * Open hands the layer a record naming the player and the wardrobe's controller; the layer then
 * merges the libraries by label, works out which costumes may be worn and fills its cells. Page
 * turns through the categories by calling the layer directly, and Shown reads the cells back as
 * asset ids. An unlock saved while the layer is open must reach the list without opening it again.
 */
#include "game/wraps/pickers/wardrobe_picker.h"
#include "engine/canvas/text.h"
#include "game/avatar/controllers/wardrobe_avatar_controller.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/save/saved_information.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Ids = List<std::string>;

/// A wardrobe of four categories: free shirts, free hats, jackets to be won and a second shelf of shirts.
class WardrobePicker : public EngineTest {
 protected:
  WardrobePicker() {
    WriteContent("data/wraps/costumes/red_shirt.json", R"({"type": "zvWRAPSCostumeItem", "assetId": "red_shirt"})");
    WriteContent("data/costumes/shirts.json", R"({"type": "zvWRAPSCostumeLibrary", "fileList": [
        {"assetId": "red_shirt", "id": "Red", "costume": "wraps/costumes/red_shirt"}, {"assetId": "blue_shirt", "id": "Blue"}]})");
    WriteContent("data/costumes/more_shirts.json", R"({"type": "zvWRAPSCostumeLibrary", "fileList": [
        {"assetId": "green_shirt", "id": "Green"}]})");
    WriteContent("data/costumes/hats.json", R"({"type": "zvWRAPSCostumeLibrary", "fileList": [
        {"assetId": "top_hat", "id": "Top Hat"}]})");
    WriteContent("data/costumes/jackets.json", R"({"type": "zvWRAPSCostumeLibrary", "fileList": [
        {"assetId": "teal_jacket", "id": "Teal"}, {"assetId": "orange_jacket", "id": "Orange"}]})");
    // The two T-Shirts entries share a label, but just the first is marked unlocked. "Nothing" has
    // no library, so it should give no category.
    const auto object = Spawn(R"({"components": {"zvWardrobeCostumeData": {"libraryEntries": [
        {"label": "T-Shirts", "unlocked": true, "library": "costumes/shirts"},
        {"label": "Jackets", "library": "costumes/jackets"},
        {"label": "Nothing"},
        {"label": "Hats", "unlocked": true, "library": "costumes/hats"},
        {"label": "T-Shirts", "library": "costumes/more_shirts"}]}, "zvWardrobeAvatarController": {"costumeData": ".:zvWardrobeCostumeData"}}})");
    wardrobe = object->Get<zvWardrobeAvatarController>();
    layer = Spawn(R"({"components": {"zvUIWardrobeLayer": {"itemElement": "./cell", "currentLabel": "./label:Text",
        "pageLeft": "./left:zvUIHorizontalButton", "pageRight": "./right:zvUIHorizontalButton"}},
        "children": [{"name": "label", "components": {"Text": {}}},
          {"name": "left", "components": {"zvUIHorizontalButton": {"save_id": "left", "description": "./text:Text"}},
           "children": [{"name": "text", "components": {"Text": {}}}]},
          {"name": "right", "components": {"zvUIHorizontalButton": {"save_id": "right", "description": "./text:Text"}},
           "children": [{"name": "text", "components": {"Text": {}}}]},
          {"name": "cell", "active": false, "components": {"Rectangle": {}, "zvCostumeEntryUIElement": {},
           "zvCostumeUIDisplay": {"useRectTransform": true, "rTransform": ".:Rectangle"}}}]})")
                ->Get<zvUIWardrobeLayer>();
    // The layer's data needs a player with actions, so one is made by hand with keyboard bindings.
    player = SceneObject::Create("player")->Add<zvPlayer>();
    player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
    RunFrames(1);
  }
  void Open() {
    const auto data = MakeLayerData<zvUIWardrobeLayerData>(player);
    data->wardrobeAvatarController = wardrobe;
    layer->UpdateLayerData(data);
  }
  Ids Shown() const {
    Ids ids;
    for (const auto& item : layer->items) ids.Add(item->assetId());
    return ids;
  }
  // Sets the step that the input pass would have set and resolves it at once: 1 goes forward, -1
  // back.
  void Page(int step) {
    layer->input.page = step;
    layer->ResolvePage();
  }

  Ref<zvWardrobeAvatarController> wardrobe;
  Ref<zvUIWardrobeLayer> layer;
  Ref<zvPlayer> player;
};

TEST_F(WardrobePicker, ItOpensOnEveryCostumeThatIsFreeOrWon) {
  Open();
  EXPECT_EQ(layer->libraries, (Ids{"All Costumes", "T-Shirts", "Jackets", "Hats"})) << "labels merge, empty ones go";
  Ids shirts;
  for (const auto& file : *layer->costumeEntries.Find("T-Shirts")) shirts.Add(file->assetId);
  EXPECT_EQ(shirts, (Ids{"red_shirt", "blue_shirt", "green_shirt"})) << "the two shelves, in entry order";
  // Free is decided by entry and not by label: the green shirt sits under T-Shirts too, but its
  // own entry isn't unlocked.
  EXPECT_EQ(layer->freeCostumeIds, (Ids{"red_shirt", "blue_shirt", "top_hat"}));
  EXPECT_EQ(Shown(), (Ids{"red_shirt", "blue_shirt", "top_hat"})) << "the jackets and the green shirt are not won";
}

TEST_F(WardrobePicker, PagesSkipCategoriesWithNothingToWearBothWays) {
  Open();
  struct Case {
    int step;
    std::string library, label;
  };
  // The pages form a ring. Forward from All Costumes come T-Shirts, then Hats, as Jackets has
  // nothing won, then All Costumes again. Backward from there the ring closes at Hats, and Jackets
  // is passed over once more on the way to T-Shirts.
  for (const Case& c :
       {Case{1, "T-Shirts", "'T-Shirts'"}, Case{1, "Hats", "'Hats'"}, Case{1, "All Costumes", "'All Costumes'"},
        Case{-1, "Hats", "'Hats'"}, Case{-1, "T-Shirts", "'T-Shirts'"}}) {
    Page(c.step);
    EXPECT_EQ(layer->currentLibrary, c.library);
    EXPECT_EQ(layer->currentLabel->GetText(), c.label);
    EXPECT_TRUE(layer->input.pageChanged);
  }
  EXPECT_EQ(layer->pageLeft->description->GetText(), "< Previous");
  EXPECT_EQ(layer->pageRight->description->GetText(), "Next >");
  layer->OnPageRight("right");
  // The button leaves a request of 1 in the input and doesn't turn the page itself.
  EXPECT_EQ(layer->input.pageRequest, 1) << "the on-screen button asks the next pass";
}

TEST_F(WardrobePicker, ACostumeWonWhileTheWardrobeIsOpenIsListedAtOnce) {
  Open();
  Page(1);
  ASSERT_EQ(layer->currentLibrary, "T-Shirts");
  zvSavedInformation::UnlockCostumeItemById("green_shirt");
  EXPECT_EQ(Shown(), (Ids{"red_shirt", "blue_shirt", "green_shirt"}));
  // Winning one jacket is enough to make the category a stop. The teal one is still missing from
  // its page.
  zvSavedInformation::UnlockCostumeItemById("orange_jacket");
  Page(1);
  EXPECT_EQ(layer->currentLibrary, "Jackets") << "no longer skipped";
  EXPECT_EQ(Shown(), (Ids{"orange_jacket"}));
}

TEST_F(WardrobePicker, AHighlightedCellIsTheWardrobesChoiceAndWobblesBackToRest) {
  Open();
  ASSERT_EQ(layer->items.Count(), 3);
  // Cell 0 holds the red shirt, so that entry must become the wardrobe's current one.
  layer->UpdateSelected(0, false);
  EXPECT_EQ(wardrobe->currentCostumeEntry->assetId, "red_shirt");
  const auto cell = layer->items[0].As<zvCostumeEntryUIElement>();
  const auto preview = cell->Owner();
  float widest = 0;
  for (int step = 0; step < 31; ++step) {
    cell->UpdateDisplay();
    // Euler angles may be read as 0 to 360, so a swing to the left has to be made negative: 350
    // becomes -10 and counts as 10 degrees. Without this, a small swing to the left would pass for
    // a huge one.
    widest = std::max(
        widest, std::abs(preview->LocalEuler().y > 180 ? preview->LocalEuler().y - 360 : preview->LocalEuler().y));
    RunSteps(1);
  }
  cell->UpdateDisplay();
  EXPECT_FALSE(cell->animationActive);
  EXPECT_FLOAT_EQ(preview->LocalScale().x, 1.2f);
  EXPECT_NEAR(preview->LocalEuler().y, 0, 1e-3) << "at rest";
  // The swing is sampled once a step and may miss its exact peak, so the lower bound is loose; the
  // upper one allows for rounding above 45.
  EXPECT_GT(widest, 30);
  EXPECT_LE(widest, 45.01f);
}

TEST_F(WardrobePicker, WithoutAWardrobeThereIsNothingToShow) {
  // The plain record carries no wardrobe. Paging must still end, although no category has anything
  // to show.
  layer->UpdateLayerData(MakeLayerData(player));
  EXPECT_TRUE(layer->libraries.IsEmpty());
  EXPECT_TRUE(layer->items.IsEmpty());
  Page(1);
  EXPECT_EQ(layer->currentLibrary, "All Costumes");
}

}  // namespace
}  // namespace game
