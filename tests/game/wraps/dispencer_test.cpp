/*
 * Checks that a dispenser gives the costume on its display to an avatar entering its trigger, and
 * that a costume meant for another creature has no effect. The dispenser becomes usable in stages:
 * the scene must finish loading and the item managers must exist before it connects to the trigger
 * below it. After that the trigger's enter event leads to the costume being assigned to the
 * avatar.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/scenes/scene_loading.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/costumes/wraps_dispencer.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog in its default clothes, and a dispenser that hands out party hats.
class Dispencer : public EngineTest {
 protected:
  Dispencer() {
    Spawn(R"({"template": "managers/wraps"})");
    avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    avatar->rigManager()->Init();
    avatar->rigManager()->SetRigByName("frog_animated");
    avatar->hasWRAPSAssembler = static_cast<bool>(avatar->WRAPSAssembler());
    // Dispenser and display share one object, while the trigger is on a child.
    dispencer = Spawn(R"({"components": {"zvWRAPSDispencer": {},
                                          "zvWRAPSCostumeDisplay": {"costume": "wraps/costumes/party_hat"}},
                          "children": [{"name": "door", "components": {"BoxCollider": {"isTrigger": true},
                                                                       "zvTriggerAvatarDetection": {}}}]})")
                    ->Get<zvWRAPSDispencer>();
  }

  bool WearsHat() const { return avatar->WRAPSAssembler()->HasItem("party_hat"); }

  Ref<zvAvatar> avatar;
  Ref<zvWRAPSDispencer> dispencer;
};

TEST_F(Dispencer, AnAvatarThatComesInIsGivenTheCostumeOnDisplay) {
  const List<std::string> before = avatar->WRAPSAssembler()->GetCurrentClothes();
  ASSERT_FALSE(WearsHat());
  // Cleared so that a detection found later must have been set by the dispenser's own connecting.
  dispencer->avatarDetection = nullptr;
  EXPECT_TRUE(dispencer->isLoading);
  Spawn(R"({"template": "managers/common"})");
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  // The scene is loaded by now, but without the item managers the dispenser must still be waiting.
  RunFrames(2);
  EXPECT_TRUE(dispencer->isLoading) << "waits for the catalogue of spawnable items";
  Spawn(R"({"template": "managers/items"})");
  RunFrames(2);
  EXPECT_FALSE(dispencer->isLoading) << "connected once the scene and its managers are there";
  ASSERT_TRUE(dispencer->avatarDetection) << "the trigger below it";

  // The event is raised directly, so the avatar need not move into the box.
  dispencer->avatarDetection->onAvatarEnter(avatar->controllerManager());
  EXPECT_TRUE(WearsHat());
  // The hat is added to the outfit; nothing worn before may be lost.
  for (const std::string& item : before) EXPECT_TRUE(avatar->WRAPSAssembler()->HasItem(item)) << item << " stays on";
}

TEST_F(Dispencer, ACostumeForAnotherCreatureIsRefused) {
  // Asks for the same hat as the stock costume but is marked for a pig, so the frog must not get
  // it.
  WriteContent("data/pig_hat.json",
               R"({"type": "zvWRAPSCostumeItem", "creatureType": "PIG", "requiredItems": ["party_hat"]})");
  Load<zvWRAPSCostumeEntry>("pig_hat")->AssignToAvatar(avatar);
  EXPECT_FALSE(WearsHat());
  // The counter-check: the same frog does take the hat from a fitting costume, so the refusal was
  // due to the creature type.
  Load<zvWRAPSCostumeEntry>("wraps/costumes/party_hat")->AssignToAvatar(avatar);
  EXPECT_TRUE(WearsHat());
}

}  // namespace
}  // namespace game
