#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/environment/zones/zone.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/faps/spawn_gizmo.h"
#include "game/save/saved_information.h"
#include "game/ui/elements/floppy_disk_ui.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/elements/item_ui_element.h"
#include "game/ui/layers/ui_faps_layer.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

const Vec3 kHut{26, -0.1f, -199.2f};  ///< The catalogue hut on the promenade, open to the sea.
const Vec3 kBeforeTheCounter = kHut + Vec3(1.2f, 0.1f, -2.3f);
const Vec3 kBeforeTheDesk = kHut + Vec3(-0.6f, 0.1f, -2.2f);

/// The green frog on the sand before the catalogue hut, with a fresh save: no disk is unlocked.
class PlayPlacing : public OnFootInTown {
 protected:
  void SetUp() override { Join(kHut + Vec3(0, 0.15f, -5), FromEuler(0, 0, 0)); }

  Ref<zvFAPSDeskAvatarController> Desk() const { return Find("catalogue hut/seat")->Get<zvFAPSDeskAvatarController>(); }
  Ref<zvSpawnGizmo> Gizmo() const { return Desk()->gizmo; }
  static Ref<zvUIFAPSLayer> Picker() {
    for (const auto& layer : FindAllInScenes<zvUIFAPSLayer>()) {
      if (layer->IsRendering()) return layer;
    }
    return nullptr;
  }
  static int Placed(std::string_view source) {
    int count = 0;
    for (const auto& info : FindAllInScenes<zvFAPSSpawnInfo>()) count += info->source == source;
    return count;
  }
  bool Shown(const Ref<Renderer>& renderer) const {
    return renderer && renderer->IsEnabled() && renderer->Owner()->IsActive();
  }
  Ref<Renderer> Style(zvGizmoShape shape) const {
    for (const auto& style : Gizmo()->gizmoStyles)
      if (style.shape == shape) return style.display;
    return nullptr;
  }
  void Click(Mouse button = Mouse::Left) {
    MouseDown(button);
    RunFrames(2);
    MouseUp(button);
    RunFrames(2);
  }
  void Tap(Key key) {
    Press(key);
    RunFrames(2);
  }
  /// Takes the starter disk off the counter and sits down at the desk.
  void TakeTheDiskAndSit() {
    ASSERT_TRUE(WalkTo(kBeforeTheCounter, 0.3f)) << "before the counter";
    // Up against the counter, where the disk lies: the frog's touch takes it.
    WalkTheKeysToward([this] { return FrogAt(); }, kBeforeTheCounter + Vec3(0, 0, 1),
                      [] { return zvSavedInformation::IsFAPSDiskUnlocked("crate"); }, 3);
    ASSERT_TRUE(zvSavedInformation::IsFAPSDiskUnlocked("crate")) << "walking into the disk takes it";
    EXPECT_TRUE(WaitForText("UNLOCKED!", 2)) << "and the reward shows it";
    Picture("placing_starter_disk_reward");
    RunSeconds(3);
    ASSERT_TRUE(WalkTo(kBeforeTheDesk, 0.3f)) << "before the desk";
    // Facing it.
    WalkTheKeysToward([this] { return FrogAt(); }, kHut + Vec3(-0.6f, 0, 0), [] { return false; }, 0.3);
    RunSeconds(0.5);
    Picture("placing_before_the_desk");
    Tap(Key::E);
    RunSeconds(1.5);
    ASSERT_EQ(frog->controllerManager()->activeController, Desk()) << "E sits the frog at the desk";
  }
};

TEST_F(PlayPlacing, PlacingAtTheDesk) {
  EXPECT_FALSE(zvSavedInformation::IsFAPSDiskUnlocked("crate")) << "a fresh save unlocks no disk";
  TakeTheDiskAndSit();
  const auto picker = Picker();
  ASSERT_TRUE(picker) << "the picker opens at the desk";
  EXPECT_EQ(picker->currentLibrary, "All Disks");
  ASSERT_EQ(picker->items.Count(), 3) << "the three boxes";
  EXPECT_EQ(picker->items[0]->assetId(), "crate");
  EXPECT_EQ(Desk()->currentFAPSAssetId(), "crate") << "the first cell is the desk's item";
  EXPECT_EQ(Gizmo()->input().shape, zvGizmoShape::SQUARE) << "the crosshair takes the crate's shape";
  EXPECT_TRUE(Shown(Style(zvGizmoShape::SQUARE)));
  EXPECT_FALSE(Shown(Style(zvGizmoShape::CIRCLE)));
  Picture("placing_desk_picker");

  // One arrow press moves one cell, and a row wraps both ways.
  struct Step {
    Key key;
    int to;
  };
  for (const Step& step : {Step{Key::RightArrow, 1}, Step{Key::RightArrow, 2}, Step{Key::RightArrow, 0},
                           Step{Key::LeftArrow, 2}, Step{Key::UpArrow, 2}, Step{Key::DownArrow, 2}}) {
    Tap(step.key);
    EXPECT_EQ(picker->selectedItem, step.to);
  }
  EXPECT_EQ(Desk()->currentFAPSAssetId(), "cone");
  Tap(Key::LeftArrow);
  Tap(Key::LeftArrow);
  ASSERT_EQ(Desk()->currentFAPSAssetId(), "crate");

  // The chosen cell grows from 1 to 1.2 in 0.6 s, never above.
  const auto cell = picker->items[0].As<zvFAPSUIElement>();
  Tap(Key::RightArrow);
  Tap(Key::LeftArrow);
  float largest = 0;
  for (int frame = 0; frame < 45; ++frame) {
    largest = std::max(largest, cell->uiDisplay->pTransform->LocalScale().x / cell->uiDisplay->origionalScale.x);
    RunFrames(1);
  }
  EXPECT_NEAR(cell->uiDisplay->pTransform->LocalScale().x / cell->uiDisplay->origionalScale.x, 1.2f, 1e-3);
  EXPECT_LE(largest, 1.2f + 1e-3f);

  // J and L page, wrapping, the tab naming each page in capitals.
  for (const auto& [key, page] : {std::pair{Key::L, "BOXES"}, std::pair{Key::L, "ALL DISKS"},
                                  std::pair{Key::J, "BOXES"}, std::pair{Key::J, "ALL DISKS"}}) {
    Tap(key);
    EXPECT_EQ(picker->floppyDiskTab->displayText->GetText(), page);
  }

  // Z and X turn it.
  const float before = Gizmo()->Owner()->Euler().y;
  Hold(Key::Z, 1);
  const float turned = Gizmo()->Owner()->Euler().y;
  EXPECT_GT(std::abs(turned - before), 3) << "Z turns the crosshair";

  // A click places a crate there, turned as the crosshair is; a second press 0.2 s later places nothing more.
  ASSERT_EQ(Placed("desk"), 0);
  MouseDown();
  RunFrames(1);
  MouseUp();
  RunSeconds(0.2);
  Click();
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 1) << "two presses 0.2 s apart place one";
  Picture("placing_desk_placed");
  RunSeconds(0.5);
  EXPECT_TRUE(Gizmo()->locked()) << "the crate stands in the volume";
  EXPECT_EQ(Style(zvGizmoShape::SQUARE)->SharedMaterial(), Gizmo()->lockedMaterial) << "red";
  Click();
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 1) << "a press places nothing while the crate stands there";

  // A right click takes off what this desk placed under the crosshair.
  Click(Mouse::Right);
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 0);
  RunSeconds(0.5);
  EXPECT_FALSE(Gizmo()->locked()) << "green again";

  // E leaves, and the crosshair hides.
  Tap(Key::E);
  RunSeconds(1);
  EXPECT_NE(frog->controllerManager()->activeController, Desk());
  EXPECT_FALSE(Shown(Style(zvGizmoShape::SQUARE)));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The green frog on the sand before the crate dispenser beside the catalogue hut.
class PlayTerminals : public OnFootInTown {
 protected:
  void SetUp() override { Join(kDispenser + Vec3(0, 0.15f, -1.3f), FromEuler(0, 0, 0)); }

  static inline const Vec3 kDispenser{29.4f, -0.1f, -200.9f};
  Ref<zvFAPSMiniTerminal> Dispenser() const {
    return Find("catalogue things/crate dispenser")->Get<zvFAPSMiniTerminal>();
  }
  bool Ready() const {
    return Dispenser()->availableRenderer->IsEnabled() && !Dispenser()->unavailableRenderer->IsEnabled();
  }
};

TEST_F(PlayTerminals, MiniTerminals) {
  const auto dispenser = Dispenser();
  ASSERT_TRUE(dispenser && dispenser->inited);
  EXPECT_EQ(dispenser->maxSpawn, 2) << "5 at the title's density of 30";
  EXPECT_TRUE(Ready());
  Press(Key::E);
  RunSeconds(1);
  ASSERT_EQ(dispenser->spawnedItems.Count(), 1) << "E puts a crate on its crosshair";
  EXPECT_FALSE(Ready()) << "not ready while the crate stands there";
  Picture("placing_terminal_crate");
  Press(Key::E);
  RunSeconds(1);
  EXPECT_EQ(dispenser->spawnedItems.Count(), 1) << "a press does nothing while it stands there";
}

}  // namespace
}  // namespace game
