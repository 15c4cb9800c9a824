/*
 * Dresses a frog through costume entries of different kinds and checks what each adds, replaces or
 * removes, when an unlock notifies the player, and how a trigger volume gives a costume. Costume()
 * writes an entry of the wanted kind to JSON and loads it, and AssignToAvatar() applies it to the
 * frog's assembler. Unlocking is separate from wearing: it is kept in the saved information and
 * may raise a notification layer on the system UI camera.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/scenes/scene_loading.h"
#include "game/save/achievements/notification_object.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/wraps/costumes/costume_givers.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog in its default clothes (green skin, eyes, a red T-shirt) and a top hat.
class CostumeEntries : public EngineTest {
 protected:
  CostumeEntries() {
    Spawn(R"({"template": "managers/wraps"})");
    avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    avatar->rigManager()->Init();
    avatar->rigManager()->SetRigByName("frog_animated");
    avatar->hasWRAPSAssembler = static_cast<bool>(avatar->WRAPSAssembler());
    assembler()->AddItems({"top_hat"});
  }

  Ref<zvWRAPSAssembler> assembler() const { return avatar->WRAPSAssembler(); }
  /// What the frog wears, in a stable order.
  List<std::string> Worn() const {
    // Sorted so that outfits compare equal whatever order their items were put on in.
    List<std::string> worn = assembler()->GetCurrentCostume();
    std::ranges::sort(worn);
    return worn;
  }
  // The kind becomes the JSON type and so picks the class that is loaded. The items are pasted in
  // as they are, so each must bring its own quotes, and an empty text gives an empty list.
  Ref<zvWRAPSCostumeEntry> Costume(std::string_view kind, std::string_view items) {
    // The fixture is built anew for each test, so a test's first costume is "costume_1", a name
    // that content written in the test can rely on.
    const std::string name = fmt::format("costume_{}", ++_made);
    WriteContent(fmt::format("data/{}.json", name),
                 fmt::format(R"({{"type": "{}", "assetId": "{}", "requiredItems": [{}]}})", kind, name, items));
    return Load<zvWRAPSCostumeEntry>(name);
  }

  Ref<zvAvatar> avatar;

 private:
  int _made = 0;
};

TEST_F(CostumeEntries, EachKindHandsItsItemsOverInItsOwnWay) {
  struct Case {
    std::string_view kind;
    std::string_view items;
    List<std::string> worn;  ///< Sorted.
  };
  // Each case starts from green skin, eyes, red T-shirt and top hat. The full and enforced kinds
  // leave just their own items, even when there are none; the plain item is added to the rest; the
  // death costume swaps skin and clothes but keeps the hat.
  const Case cases[] = {
      {"zvWRAPSFullCostume", R"("skin_blue", "eyes", "jacket_teal")", {"eyes", "jacket_teal", "skin_blue"}},
      {"zvWRAPSEnforcedCostume", R"("skin_pink")", {"skin_pink"}},
      {"zvWRAPSFullCostume", "", {}},
      {"zvWRAPSCostumeItem", R"("socks_white")", {"eyes", "skin_green", "socks_white", "t_shirt_red", "top_hat"}},
      {"zvWRAPSDeathCostume", R"("skin_blue")", {"skin_blue", "top_hat"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} of {}", each.kind, each.items));
    assembler()->ReplaceAllItems({"skin_green", "eyes", "t_shirt_red", "top_hat"});
    // Cleared after the reset, so that a raised flag can come only from the assignment.
    assembler()->isDirty = false;
    Costume(each.kind, each.items)->AssignToAvatar(avatar);
    EXPECT_EQ(Worn(), each.worn);
    if (each.kind == "zvWRAPSDeathCostume") {
      EXPECT_FALSE(assembler()->isDirty) << "not told as a change of outfit";
    }
  }
}

TEST_F(CostumeEntries, AnOnesieComesOffAgainTheSecondTimeTakingHatsAndSuitsWithIt) {
  const auto onesie = Costume("zvWRAPSLegacyOnsieCostume", R"("onesie_pink")");
  onesie->AssignToAvatar(avatar);
  EXPECT_TRUE(assembler()->HasItem("onesie_pink"));
  EXPECT_FALSE(assembler()->HasItem("top_hat")) << "accessories come off";
  // The crown goes on over the onesie to show that taking it off clears accessories too, as
  // putting it on did.
  assembler()->AddItems({"crown"});
  // The same call works as a toggle: with the onesie already worn it takes it off.
  onesie->AssignToAvatar(avatar);
  EXPECT_FALSE(assembler()->HasItem("onesie_pink"));
  EXPECT_FALSE(assembler()->HasItem("crown"));
  EXPECT_TRUE(Worn().Contains("skin_green")) << "the skin stays";
}

TEST_F(CostumeEntries, ANotificationShownOnceWaitsForTheFirstUnlockAndARepeatingOneComesEachTime) {
  Spawn(R"({"template": "managers/interface"})");
  RunFrames(1);
  // A missing layer and a disabled one both count as not shown.
  const auto shows = [] {
    const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("reward_costume_item");
    return layer && layer->IsEnabled();
  };
  for (const bool once : {true, false}) {
    SCOPED_TRACE(once ? "once" : "repeating");
    // A new costume for each pass, so both begin locked and their first unlock really is the
    // first.
    const auto costume = Costume("zvWRAPSCostumeItem", R"("crown")");
    costume->notification = Ref<zvNotificationObject>(new zvNotificationObject);
    costume->notification->style = zvNotificationStyle::COSTUME;
    costume->notification->displayOnce = once;
    costume->UnlockCostume();
    EXPECT_TRUE(costume->isUnlocked());
    EXPECT_TRUE(shows()) << "the first unlock tells of it";
    // Without this the layer left by the first unlock would pass for one raised by the second.
    zvUICameraManager::SystemUICamera()->RemoveUILayer("reward_costume_item");
    costume->UnlockCostume();
    EXPECT_EQ(shows(), !once) << "and a second";
    zvUICameraManager::SystemUICamera()->RemoveUILayer("reward_costume_item");
  }
}

TEST_F(CostumeEntries, AVolumeGiverUnlocksAndPutsOnItsCostumeOnceTheWorldIsReady) {
  // Made first, because the giver's JSON below refers to it as "costume_1".
  const auto costume = Costume("zvWRAPSCostumeItem", R"("crown")");
  // The giver finds the component that holds the costume on its own object, and its detection on
  // an inactive child.
  const auto giver = Spawn(R"({"components": {"zvWRAPSAddCostume": {"costume": "costume_1"},
      "zvWRAPSUnlockAndNotifyCostumeItem": {"addCostume": "."}},
      "children": [{"name": "door", "active": false, "components": {"BoxCollider": {"isTrigger": true},
                                                                     "zvTriggerAvatarDetection": {}}}]})")
                         ->Get<zvWRAPSUnlockAndNotifyCostumeItem>();
  Spawn(R"({"template": "managers/common"})");
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  RunFrames(2);
  EXPECT_TRUE(giver->isLoading) << "waits for the catalogue of spawnable items";
  // The last thing the giver waits for; it connects to its detection within the next frames.
  Spawn(R"({"template": "managers/items"})");
  RunFrames(2);
  ASSERT_TRUE(giver->avatarDetection) << "the detection below it, inactive or not";

  EXPECT_FALSE(costume->isUnlocked());
  // Raised by hand in place of a physical overlap. The giver's handler has to be connected by now,
  // or nothing would be unlocked.
  giver->avatarDetection->onAvatarEnter(avatar->controllerManager());
  EXPECT_TRUE(costume->isUnlocked());
  // The saved record goes by asset id, which Costume() sets to the file's name.
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("costume_1"));
  EXPECT_TRUE(assembler()->HasItem("crown"));
}

}  // namespace
}  // namespace game
