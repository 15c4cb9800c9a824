/*
 * Drives one counter asset through reads, writes and additions and compares what it answers with
 * what the saved world holds and what a label shows. The asset sits on top of the save store, so
 * the fixture spawns the saved world and the manager's library before loading it. Additions go
 * through clamping, then saving, then the change event.
 */
#include "engine/canvas/text.h"
#include "game/core/counters/nads_display.h"
#include "game/core/counters/nads_object.h"
#include "game/save/saved_world.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Counters : public EngineTest {
 protected:
  Counters() {
    WriteContent("data/flies.json", R"({"type": "zvNADSObject", "id": "flies", "useMaximum": true})");
    Spawn(R"({"components": {"zvSavedWorld": {}, "zvNADSManager": {"nadsLibraryEntries": [{"library":
        {"type": "zvNADSLibrary", "fileList": [{"assetId": "flies", "nadsObject": "flies"}]}}]}}})");
    flies = Load<zvNADSObject>("flies");
  }

  static int Saved() { return zvSavedWorld::GetNADSValue("flies", -1, ""); }

  Ref<zvNADSObject> flies;
};

TEST_F(Counters, SettingBeforeTheFirstReadKeepsTheOtherSavedValues) {
  zvSavedWorld::SaveNADSValue("flies", 40, "");
  flies->worldValue = 999;  // Left over from another world.

  // The stale 999 belongs to no saved entry. Writing "pim" first must not store it under the empty
  // key, which still has to answer 40.
  flies->SetValue(3, "pim");
  EXPECT_EQ(Saved(), 40);
  EXPECT_EQ(flies->GetValue(""), 40);
  EXPECT_EQ(flies->GetValue("pim"), 3);
}

TEST_F(Counters, AddingIsClampedSavedAndShown) {
  const auto label = SceneObject::Create("label")->Add<Text>();
  const auto display = SceneObject::Create("display")->Add<zvNADSDisplay>();
  // Disabled while its fields are filled in, so that enabling it finds both the counter and the
  // label.
  display->SetEnabled(false);
  display->nads = flies;
  display->displayText = label;
  display->SetEnabled(true);
  int changes = 0;
  flies->OnChangeValue.Add([&] { ++changes; });

  flies->AddToValue(1, nullptr);
  // The value is already 1, so a plain sum would overflow int; the result has to stop at 1500. The
  // next addition then changes nothing, which leaves two change events for three calls.
  flies->AddToValue(std::numeric_limits<int>::max(), nullptr);
  flies->AddToValue(1, nullptr);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Saved(), 1500);
  EXPECT_TRUE(flies->IsFull(""));
  EXPECT_EQ(flies->TotalString(nullptr), "1500/1500");
  EXPECT_EQ(label->GetText(), "1,500");

  flies->localOnly = true;
  flies->AddToValue(-2000, nullptr);
  EXPECT_EQ(label->GetText(), "0");
  EXPECT_EQ(Saved(), 1500);
}

}  // namespace
}  // namespace game
