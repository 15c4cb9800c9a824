/*
 * Checks a kiosk with its process and panel, and a body that goes back to its place, on objects
 * spawned from JSON. A choice in the panel's selector becomes a destination id, and a press of
 * submit sends that id on to the kiosk. The kiosk looks up the entry, uses its own teleport and
 * costume where the entry has none, and calls StartActivity, which here only keeps a line of text.
 * The tests compare those lines and the texts on the panel.
 */
#include "engine/canvas/text.h"
#include "game/mechanics/travel/teleport.h"
#include "game/save/kiosks/kiosk_activity.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/ui/menus/kiosk_panels.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// A kiosk that writes down the destination and costume of what it starts instead of starting it.
class RecordingKiosk : public zvKioskActivity {
  ZV_TYPE(RecordingKiosk, zvKioskActivity);

 public:
  List<std::string> started;

  // The teleport is named by the object that owns it and the costume by its asset id, with "-" for
  // either one that is null.
  void StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& /*avatar*/) override {
    started.Add(fmt::format("{} by {} in {}", entry.id,
                            entry.teleportTarget ? entry.teleportTarget->Owner()->Name() : "-",
                            activeCostume ? activeCostume->assetId : "-"));
  }
};
ZV_DESCRIBE(RecordingKiosk, "test") {}

/// A kiosk of three destinations, the last with the first one's id, below which its process and panel stand.
class Kiosks : public WorldObjectTest {
 protected:
  void SetUp() override {
    WorldObjectTest::SetUp();
    // The kiosk's JSON names these two as test/helmet and test/vest, so they are written before it
    // is spawned.
    WriteContent("data/test/helmet.json", R"({"type": "zvWRAPSCostumeItem", "assetId": "helmet"})");
    WriteContent("data/test/vest.json", R"({"type": "zvWRAPSCostumeItem", "assetId": "vest"})");
    // Only the first entry has a teleport and a costume of its own. Beach has neither, which makes
    // it the case for the kiosk's defaults, pad and vest.
    kiosk = Spawn(R"({"name": "kiosk", "components": {"RecordingKiosk": {"defaultKioskCostume": "test/vest",
        "teleport": "./pad:zvControlledTeleport", "kioskTargets": [
          {"id": "bmx", "title": "BMX", "description": "Ride the track", "eventCostume": "test/helmet",
           "teleportTarget": "./track:zvControlledTeleport"},
          {"id": "beach", "title": "Beach Field", "description": "Run on the sand"},
          {"id": "bmx", "title": "Another BMX", "description": "Never shown"}]}},
      "children": [
        {"name": "pad", "components": {"BoxCollider": {"isTrigger": true}, "zvControlledTeleport": {}}},
        {"name": "track", "components": {"BoxCollider": {"isTrigger": true}, "zvControlledTeleport": {}}},
        {"name": "seat", "components": {"zvKioskProcess": {}}, "children": [
          {"name": "panel", "layer": "UI", "components": {"Canvas": {"mode": "Screen"}, "zvUIKioskPanel": {
              "imageSelector": "ui/rows/selector", "hButton": "ui/rows/button", "hExitButton": "ui/rows/button",
              "titleDisplay": "./title", "descriptionDisplay": "./text"}},
           "children": [{"name": "title", "components": {"Text": {}}}, {"name": "text", "components": {"Text": {}}}]}]}]})");
    // One frame lets the components start, so the panel has its process and its texts before a
    // test looks.
    RunFrames(1);
    panel = kiosk->Find("seat/panel")->Get<zvUIKioskPanel>();
  }
  std::string Shown(std::string_view path) { return kiosk->Find(path)->Get<Text>()->GetText(); }
  List<std::string>& Started() { return kiosk->Get<RecordingKiosk>()->started; }

  Ref<SceneObject> kiosk;
  Ref<zvUIKioskPanel> panel;
};

TEST_F(Kiosks, ThePanelShowsTheFirstDestinationBrowsesAndStartsTheChosenOne) {
  const auto& choices = kiosk->Get<RecordingKiosk>()->targetDisplays();
  ASSERT_EQ(choices.Count(), 3);
  EXPECT_EQ(choices[1].label, "Beach Field");
  EXPECT_EQ(choices[1].dataInfo.dataString, "beach");
  EXPECT_EQ(choices[1].dataInfo.data, 1);
  EXPECT_EQ(panel->kioskProcess(), kiosk->Find("seat")->Get<zvKioskProcess>());
  EXPECT_EQ(panel->destinationId, "bmx");
  EXPECT_EQ(Shown("seat/panel/title"), "BMX");
  EXPECT_EQ(panel->selectableElements.Count(), 3) << "the selector, START EVENT and EXIT";

  const auto selector = panel->selectorsById.Get("kiosk_target");
  ASSERT_TRUE(selector);
  // Row 2 carries the same id as row 0. The panel looks the entry up by id and not by index, so
  // the third description stays unseen.
  selector->SetSelectedIndex(2);
  EXPECT_EQ(Shown("seat/panel/title"), "BMX") << "two destinations of one id show the first";
  EXPECT_EQ(Shown("seat/panel/text"), "Ride the track");
  selector->SetSelectedIndex(1);
  EXPECT_EQ(Shown("seat/panel/title"), "Beach Field");
  EXPECT_EQ(Shown("seat/panel/text"), "Run on the sand");

  panel->_go->OnPress("submit");
  // No entry has this id, so the second press may leave only a log line. The whole list is
  // compared below, and an extra start would fail it.
  panel->destinationId = "moon";
  panel->_go->OnPress("submit");
  EXPECT_EQ(Started(), List<std::string>({"beach by pad in vest"}))
      << "without a teleport or costume of its own the kiosk's are used";
  EXPECT_EQ(CountLogged("Attempted to activate kios but not entry moon"), 1);
  // Choosing a row replaces the unknown id with bmx, whose own teleport and costume go before the
  // defaults.
  selector->SetSelectedIndex(0);
  panel->_go->OnPress("submit");
  EXPECT_EQ(Started().Last(), "bmx by track in helmet");
}

TEST_F(Kiosks, AKioskBodyGoesHomeWhenItTouchesAResetLayer) {
  const auto sea = Spawn(R"({"name": "sea", "layer": "Water", "position": [0, -2, 0],
      "components": {"BoxCollider": {"size": [50, 2, 50]}}})");
  const auto bin = Spawn(R"({"name": "bin", "position": [10, 5, 3], "components": {"RigidBody": {},
      "BoxCollider": {"size": 0.8}, "zvKioskBody": {"resetLayer": ["Water"]}}})");
  // The bin's home is where it stands now, so this frame must run before it is moved.
  RunFrames(1);
  // More than 11 units from home, so the distance check cannot hold before the body has been sent
  // back.
  bin->SetPosition(Vec3(0, 0.5f, 0));
  ASSERT_TRUE(RunUntil([&] { return Distance(bin->Position(), Vec3(10, 5, 3)) < 0.5f; }, 2))
      << "from the sea back to where it stood on its first frame";
  (void)sea;
}

}  // namespace
}  // namespace game
