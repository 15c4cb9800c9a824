/*
 * Checks how costumes are gathered from catalogues, stepped through on a frog, painted onto
 * display renderers and put on by a switch. The fixture writes its content as JSON at run time:
 * Library() makes the costumes and a catalogue of them, Data() wraps catalogue entries in a
 * loadable list, and FreeOf() joins the two for an unlocked catalogue. Init() fills
 * availableCostumes from what is unlocked at that moment, ActivateAvatar() puts the first costume
 * on, and each step then moves currentCostume and costume together.
 */
#include "engine/render/material.h"
#include "game/avatar/avatar.h"
#include "game/save/saved_information.h"
#include "game/wraps/costumes/character_select_costume_data.h"
#include "game/wraps/costumes/costume_display_painter.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog in a red T-shirt, and costumes of one garment each, in catalogues that are free or locked.
class CharacterSelectCostumes : public EngineTest {
 protected:
  CharacterSelectCostumes() {
    // The wraps managers are spawned before the frog that is dressed through them.
    Spawn(R"({"template": "managers/wraps"})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    frog->rigManager()->Init();
    frog->rigManager()->SetRigByName("frog_animated");
    // The avatar's own Init() is not called in this fixture, so the rig and this flag are set by
    // hand.
    frog->hasWRAPSAssembler = static_cast<bool>(frog->WRAPSAssembler());
    frog->WRAPSAssembler()->AddItems({"t_shirt_red"});
    RunFrames(1);
  }

  /// A catalogue of one-garment costumes, one for each item.
  std::string Library(std::string_view name, List<std::string_view> items) {
    std::string files;
    for (std::string_view item : items) {
      // This one name serves as file name, asset id and catalogue reference: "t_shirt_blue"
      // becomes "t_shirt_blue_costume". Tests unlock and compare costumes by it, not by the item's
      // name.
      const std::string costume = fmt::format("{}_costume", item);
      // Doubled braces are literal braces to fmt; the single pairs are filled in.
      WriteContent(fmt::format("data/{}.json", costume),
                   fmt::format(R"({{"type": "zvWRAPSGarmentCostumeItem", "assetId": "{}", "requiredItems": ["{}"]}})",
                               costume, item));
      // A comma goes in front of each entry but the first, which keeps the list valid JSON.
      files += fmt::format(R"({}{{"id": "{}", "assetId": "{}", "costume": "{}"}})", files.empty() ? "" : ",", item,
                           costume, costume);
    }
    WriteContent(fmt::format("data/{}.json", name),
                 fmt::format(R"({{"type": "zvWRAPSCostumeLibrary", "fileList": [{}]}})", files));
    // Returning the name lets a call stand directly inside the text of a catalogue entry.
    return std::string(name);
  }
  Ref<zvCharacterSelectCostumeData> Data(std::string_view entries) {
    // The number gives each list its own file, so a second list in a test does not overwrite the
    // first or load it again.
    WriteContent(fmt::format("data/plinth_{}.json", ++_made),
                 fmt::format(R"({{"type": "zvCharacterSelectCostumeData", "libraryEntries": [{}]}})", entries));
    return Load<zvCharacterSelectCostumeData>(fmt::format("plinth_{}", _made));
  }
  Ref<zvCharacterSelectCostumeData> FreeOf(List<std::string_view> items) {
    // The arguments are built before Data() raises the counter, hence the + 1: the first call
    // pairs "free_1" with "plinth_1".
    return Data(fmt::format(R"({{"label": "free", "unlocked": true, "library": "{}"}})",
                            Library(fmt::format("free_{}", _made + 1), std::move(items))));
  }
  bool Wears(std::string_view item) const { return frog->WRAPSAssembler()->HasItem(item); }
  static std::string Shown(const Ref<zvCharacterSelectCostumeData>& data) {
    // A list without a costume reads as "none" instead of dereferencing null.
    return data->costume ? data->costume->assetId : "none";
  }

  Ref<zvAvatar> frog;

 private:
  int _made = 0;
};

TEST_F(CharacterSelectCostumes, StepsWrapAtBothEndsOfTheList) {
  const auto data = FreeOf({"t_shirt_blue", "jacket_teal", "onesie_pink"});
  // No Init() is needed first; the list is there after activation.
  data->ActivateAvatar(frog);
  EXPECT_EQ(Shown(data), "t_shirt_blue_costume") << "it starts at the first";
  EXPECT_TRUE(Wears("t_shirt_blue"));
  struct Step {
    int direction;
    int index;
  };
  // Starting from index 0 of three, the step back wraps to 2 and the step forward wraps to 0; then
  // 1 and 2 follow, and the last step wraps to 0 again.
  for (const Step step : {Step{-1, 2}, Step{1, 0}, Step{1, 1}, Step{1, 2}, Step{1, 0}}) {
    if (step.direction < 0) {
      data->ChangeToPreviousCostume(frog);
    } else {
      data->ChangeToNextCostume(frog);
    }
    EXPECT_EQ(data->currentCostume, step.index);
    // The index and the costume are separate fields and have to agree after each step.
    EXPECT_EQ(data->costume, data->availableCostumes[step.index]);
  }
  EXPECT_TRUE(Wears("t_shirt_blue")) << "back at the first";
}

TEST_F(CharacterSelectCostumes, WithNothingOnOfferAStepChangesNothingAndWithOneCostumeItStaysOn) {
  const auto empty = Data(fmt::format(R"({{"label": "locked", "unlocked": false, "library": "{}"}})",
                                      Library("locked", {"jacket_purple"})));
  // Taken before activation, so the comparison covers activation as well as both steps.
  const List<std::string> before = frog->WRAPSAssembler()->GetCurrentCostume();
  empty->ActivateAvatar(frog);
  ASSERT_TRUE(empty->availableCostumes.IsEmpty()) << "a locked catalogue offers only what was unlocked";
  empty->ChangeToNextCostume(frog);
  empty->ChangeToPreviousCostume(frog);
  EXPECT_EQ(empty->currentCostume, 0);
  EXPECT_EQ(empty->costume, nullptr);
  EXPECT_EQ(frog->WRAPSAssembler()->GetCurrentCostume(), before) << "the frog is left as it was";

  const auto single = FreeOf({"jacket_orange"});
  single->ActivateAvatar(frog);
  // The hat is a marker added after the costume went on; it has to survive both steps.
  frog->WRAPSAssembler()->AddItems({"top_hat"});
  single->ChangeToNextCostume(frog);
  single->ChangeToPreviousCostume(frog);
  EXPECT_EQ(single->currentCostume, 0);
  EXPECT_TRUE(Wears("top_hat")) << "a step to the same costume puts nothing on";
}

TEST_F(CharacterSelectCostumes, TheListIsGatheredOnceARunSoALaterUnlockWaitsForTheNext) {
  const auto data = Data(fmt::format(R"({{"label": "locked", "unlocked": false, "library": "{}"}})",
                                     Library("won", {"jacket_purple", "onesie_blue"})));
  // Unlocked before Init(), so this costume is the only one of the two to be gathered.
  zvSavedInformation::UnlockCostumeItemByIdSoft("onesie_blue_costume");
  data->Init();
  ASSERT_EQ(data->availableCostumes.Count(), 1);
  zvSavedInformation::UnlockCostumeItemByIdSoft("jacket_purple_costume");
  // Activation does not gather again while inited is set, so the second unlock goes unseen.
  data->ActivateAvatar(frog);
  EXPECT_EQ(data->availableCostumes.Count(), 1) << "not before the next run";
  // Clearing the flag stands in for a new run and makes Init() gather the list afresh, now with
  // both unlocks.
  data->inited = false;
  data->Init();
  EXPECT_EQ(data->availableCostumes.Count(), 2);
  EXPECT_EQ(Shown(data), "onesie_blue_costume") << "in the catalogue's order, from the start once reset";
}

TEST_F(CharacterSelectCostumes, TheDisplayShowsTheSkinOfTheLaterItemOfEachType) {
  const auto display = Spawn(R"({"components": {"zvWRAPSCostumeDisplay": {}, "zvWRAPSSetDisplayMaterials": {}},
      "children": [{"name": "shirt", "components": {"MeshRenderer": {"mesh": "cube"}}},
                   {"name": "hat", "components": {"MeshRenderer": {"mesh": "cube"}}}]})");
  const auto painter = display->Get<zvWRAPSSetDisplayMaterials>();
  const auto shirt = display->Find("shirt")->Get<Renderer>();
  const auto hat = display->Find("hat")->Get<Renderer>();
  // Each entry binds a renderer to one garment or accessory type. The inner braces fill the part
  // that holds the renderer, and the type follows.
  painter->garmentItemDisplays.Add({{.displayRenderer = shirt}, zvGarmentType::top});
  painter->accessoryItemDisplays.Add({{.displayRenderer = hat}, zvAccessoryType::hat});
  const Ref<Material> before = hat->SharedMaterial();
  // Red and yellow are both tops, so they compete for one renderer. The unknown id between them
  // shows that a miss does not end the pass.
  painter->Paint({"t_shirt_red", "no_such_item", "t_shirt_yellow", "top_hat"});
  EXPECT_EQ(shirt->SharedMaterial(), Load<Material>("cloth/yellow")) << "the later shirt wins; a missing id is skipped";
  EXPECT_EQ(hat->SharedMaterial(), before) << "a hat without a skin of its own leaves the renderer as it was";
}

TEST_F(CharacterSelectCostumes, TheSwitchPutsItsDisplaysCostumeOnWhoeverUsesIt) {
  const auto data = FreeOf({"jacket_teal"});
  data->Init();
  // The path names the costume display on the switch's own object.
  const auto stand = Spawn(
      R"({"components": {"zvWRAPSCostumeDisplay": {}, "zvSwitchWRAPSItems": {"targetCostume": ".:zvWRAPSCostumeDisplay"}}})");
  // Set after the spawn, so the switch must read its display's costume when it is used, not when
  // it is created.
  stand->Get<zvWRAPSCostumeDisplay>()->costume = data->availableCostumes[0];
  stand->Get<zvSwitchWRAPSItems>()->SelectObject(frog);
  EXPECT_TRUE(Wears("jacket_teal"));
}

}  // namespace
}  // namespace game
