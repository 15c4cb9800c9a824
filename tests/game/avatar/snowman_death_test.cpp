/*
 * Kills an avatar driven by a bot, or makes it go limp, in a small scene, and reads the outcome
 * from the active controller's name, the avatar entity's health and the kill counter of
 * zvSavedWorld. StandOneIn does the whole set-up and returns a standing avatar; a test then causes
 * one event and lets frames run before it looks at the controller or the counter. The counter is
 * static, so the test that reads it first gives it a known value.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/health_manager.h"
#include "game/save/saved_world.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// An avatar snowman that a bot drives, standing on the ground of a small scene of the given name.
class SnowmanDeath : public EngineTest {
 protected:
  // Opens the scene with its managers first, then gives the avatar its listeners, entity and bot,
  // and activates the controller last, so that the controller finds them all in place.
  Ref<zvAvatar> StandOneIn(std::string_view scene, std::string_view creature = "snowman") {
    WriteContent(fmt::format("scenes/{}.json", scene), R"({"objects": [
      {"template": "managers/wraps"}, {"components": {"zvSavedWorld": {"world": "snow"}}},
      {"components": {"zvBotManager": {}}},
      {"name": "ground", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}}]})");
    OpenScene(scene);
    const auto snowman = Instantiate(Load<zvAvatar>(fmt::format("avatar/{}", creature)), Vec3(0, 0.05f, 0), kIdentity);
    snowman->Init();
    snowman->AssignDefaultListeners();
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    // Holds both names, as in snowman_of_town, so each scene asks for an entity under an id of its
    // own.
    profile->avatarid = fmt::format("{}_of_{}", creature, scene);
    snowman->SetEntity(zvAvatarEntity::GetEntity(profile));
    snowman->SetBot(zvBotManager::GenerateBot());
    zvBotManager::Activate(snowman);
    EXPECT_TRUE(snowman->ActivateWithController("standing_controller"));
    RunFrames(2);
    return snowman;
  }
};

TEST_F(SnowmanDeath, OneKilledCountsOnlyInTheSnowWorld) {
  struct Case {
    const char* scene;
    int counted;
  };
  // The saved world is "snow" in all three, so the scene's name is what tells the cases apart: the
  // count goes from 7 to 8 in Snow_Core and stays at 7 in the others.
  for (const Case& each : {Case{"Snow_Core", 1}, Case{"Blood_Core", 0}, Case{"town", 0}}) {
    const auto snowman = StandOneIn(each.scene);
    zvSavedWorld::SetSnowKills(7);
    const auto physiology = snowman->physiology();
    ASSERT_TRUE(physiology) << each.scene;
    physiology->health()->InstantKill();
    EXPECT_EQ(snowman->avatarEntity()->health(), 0) << each.scene;
    RunFrames(3);
    EXPECT_EQ(snowman->controllerManager()->activeControllerName, "death_controller") << each.scene;
    EXPECT_EQ(zvSavedWorld::snowKills(), 7 + each.counted) << each.scene;
    // A kill added again on later frames of the death controller would show up within this second.
    RunSeconds(1);
    EXPECT_EQ(zvSavedWorld::snowKills(), 7 + each.counted) << each.scene << ": once";
  }
}

TEST_F(SnowmanDeath, ABotsSnowmanGoneLimpStaysLimpWhereABotsPigGetsUp) {
  const auto snowman = StandOneIn("Snow_Core");
  const auto pig = Instantiate(Load<zvAvatar>("avatar/pig"), Vec3(6, 0.05f, 0), kIdentity);
  pig->Init();
  pig->AssignDefaultListeners();
  pig->SetBot(zvBotManager::GenerateBot());
  zvBotManager::Activate(pig);
  for (const auto& avatar : {snowman, pig}) EXPECT_TRUE(avatar->ActivateWithController("ragdoll_controller"));
  EXPECT_TRUE(RunUntil([&] { return pig->controllerManager()->activeControllerName != "ragdoll_controller"; }, 20))
      << "the pig gets up";
  EXPECT_EQ(pig->controllerManager()->activeControllerName, "standing_controller");
  // Counted from the moment the pig is up, so the snowman has by then lain limp for longer than
  // the pig did.
  RunSeconds(5);
  EXPECT_EQ(snowman->controllerManager()->activeControllerName, "ragdoll_controller");
  EXPECT_FALSE(snowman->isDead());
}

}  // namespace
}  // namespace game
