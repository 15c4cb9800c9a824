/*
 * Checks what the shop's picker lists and how a selected cell moves. The layer is filled through
 * UpdateLayerData, its cells are ready a frame later, and the animation is compared with the
 * easing curve computed from the same clock.
 */
#include "game/wraps/wardrobes/wraps_item_picker.h"

#include "game/core/tween.h"
#include "game/players/player_management.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/wraps/wraps_definition.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The costume shop's item picker, opened with data that adds single items to the shop's outfit.
class WRAPSItemPicker : public EngineTest {
 protected:
  WRAPSItemPicker() {
    // The managers come before the layer, which is given the universal player and lists items out
    // of the WRAPS files.
    for (std::string_view managers : {"managers/wraps", "managers/players", "managers/interface"}) {
      Spawn(fmt::format(R"({{"template": "{}"}})", managers));
    }
    picker = Spawn(R"({"template": "ui/layers/wraps_item_picker"})")->Get<zvUIWRAPSWardrobeLayer>();
    RunFrames(1);
  }
  List<std::string> Listed() const {
    List<std::string> listed;
    for (const auto& cell : picker->items) listed.Add(cell->assetId());
    return listed;
  }

  Ref<zvUIWRAPSWardrobeLayer> picker;
};

TEST_F(WRAPSItemPicker, ListsTheDefinitionThenTheSingleItemsThatHaveAFile) {
  auto data = MakeLayerData<zvUIWRAPSWardrobeLayerData>(zvPlayerManagement::GetUniversalPlayer());
  data->wardrobeContent = Load<zvWRAPSDefinition>("wraps/outfits/default");
  // The definition's three items come first. "no_such_item" has no file, so it gets no cell and
  // leaves no gap before "party_hat".
  data->dynamicWardrobeContent = {"crown", "no_such_item", "party_hat"};
  picker->UpdateLayerData(data);
  RunFrames(1);
  EXPECT_EQ(Listed(), (List<std::string>{"skin_green", "eyes", "t_shirt_red", "crown", "party_hat"}));
  EXPECT_EQ(picker->wardrobeContent, data->wardrobeContent) << "the record's fields are taken";
}

TEST_F(WRAPSItemPicker, AChosenCellGrowsAndSwingsWithAnOutBackEaseForSixTenthsOfASecond) {
  picker->UpdateLayerData(MakeLayerData<zvUILayerData>(zvPlayerManagement::GetUniversalPlayer()));
  RunFrames(1);
  ASSERT_GE(picker->items.Count(), 2);
  const auto cell = picker->items[1].As<zvWRAPSUIElement>();
  ASSERT_TRUE(cell);
  const Ref<SceneObject> pivot = cell->uiDisplay->pTransform;
  // Cell 0 is not selected here and gives the resting size, so growth is tested as a ratio.
  const float rest = picker->items[0]->uiDisplay->pTransform->LocalScale().x;
  cell->SetSelected(false);
  const float started = Clock::Now();
  RunSeconds(0.15);
  // Measured from the clock, as the frames may not add up to exactly 0.15 seconds; with a duration
  // of 0.6 this is about 0.25.
  const float passed = (Clock::Now() - started) / cell->selectedArrangement.duration;
  cell->UpdateDisplay();
  const float e = zvTween::EaseOutBack(0, 1, passed);
  // An out-back ease rises above 1 before it settles. The size uses the clamped value and doesn't
  // overshoot, while the swing below uses the raw one.
  const float expected = 1 + std::clamp(e, 0.0f, 1.0f) * (cell->selectedArrangement.scale - 1);
  EXPECT_NEAR(pivot->LocalScale().x / rest, expected, 0.02f);
  // Both sides are brought into -180 to 180, so that 359 and -1 degrees count as the same angle.
  EXPECT_NEAR(std::remainder(pivot->LocalEuler().y - zvWRAPSUIElement::kYaw, 360.0f),
              std::remainder(std::sin(Radians(e * 360)) * zvWRAPSUIElement::kSwing, 360.0f), 1);
  RunSeconds(0.6);
  EXPECT_FALSE(cell->animationActive);
  EXPECT_NEAR(pivot->LocalScale().x / rest, cell->selectedArrangement.scale, 0.02f) << "it keeps its last size";
  const float timeStamp = cell->selectedArrangement.timeStamp;
  // The argument is the force flag: false leaves a selected cell alone, true starts its animation
  // again.
  cell->SetSelected(false);
  EXPECT_EQ(cell->selectedArrangement.timeStamp, timeStamp) << "shown selected already: nothing restarts";
  cell->SetSelected(true);
  EXPECT_TRUE(cell->animationActive) << "unless forced";
}

}  // namespace
}  // namespace game
