/*
 * Puts a saddled pig and a frog in the scene and checks what the saddle does to both when a ride
 * starts, ends or is cut short. The tests call ActivateControls and DeactivateControls on the
 * saddle themselves, with no player input, and read the outcome from the name of each avatar's
 * active controller. The fixture leaves the pig standing and the frog walking, so a change of name
 * shows which of the two was switched.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/avatar_components.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/interaction_focus_selectors.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/worn/wraps_saddle_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A pig in its saddle standing on a street, and a frog beside it to ride it; nobody drives either.
class Saddle : public EngineTest {
 protected:
  Saddle() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"components": {"zvBotManager": {}}})");
    Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
    pig = Instantiate(Load<zvAvatar>("avatar/pig"), kZero, kIdentity);
    // Named before Init, so that the saddle is already among the pig's worn pieces when it is
    // looked up below.
    pig->rigManager()->startWRAPSList = {"pig_skin", "pig_saddle"};
    pig->Init();
    pig->AssignDefaultListeners();
    EXPECT_TRUE(pig->ActivateWithController("standing_controller"));
    rider = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(3, 0, 0), kIdentity);
    rider->Init();
    EXPECT_TRUE(rider->ActivateWithController("walking_controller"));
    RunFrames(2);
    saddle = pig->Owner()->GetInChildren<zvWRAPSSaddleController>();
  }

  std::string Host() const { return pig->controllerManager()->activeControllerName; }
  std::string Rider() const { return rider->controllerManager()->activeControllerName; }
  // Reads the first activated object alone, and needs a saddle that was found.
  bool ReinsShown() const { return saddle->activatedObjects[0]->IsActive(); }

  Ref<zvAvatar> pig;
  Ref<zvAvatar> rider;
  Ref<zvWRAPSSaddleController> saddle;
};

TEST_F(Saddle, ItsSelectorIsOfferedOnlyWhileTheHostIsNotOnARagdollRig) {
  ASSERT_TRUE(saddle);
  EXPECT_EQ(saddle->selectSaddleAvatarController->avatar, pig) << "told whose saddle it is";
  EXPECT_FALSE(ReinsShown()) << "hidden when put on";
  const auto rigs = pig->rigManager();
  // The same saddle is moved to the ragdoll and then back, so the selector has to return as well
  // as go.
  saddle->AssignToRig(rigs->GetRigByName("pig_ragdoll"));
  EXPECT_FALSE(saddle->interactionObject->IsActive());
  saddle->AssignToRig(rigs->GetRigByName("pig_animated"));
  EXPECT_TRUE(saddle->interactionObject->IsActive());
}

TEST_F(Saddle, ARidePausesTheHostsBotAndSwitchesItsControllerAtEachEnd) {
  const auto bot = zvBotManager::GenerateBot();
  // The bot is given before the ride, and its component must be there for the pause to be seen.
  pig->SetBot(bot);
  const auto driver = pig->Get<zvBotAvatarComponent>();
  ASSERT_TRUE(driver);
  saddle->ActivateControls(rider);
  EXPECT_EQ(saddle->ridingAvatar, rider);
  EXPECT_EQ(saddle->hostAvatar, pig);
  EXPECT_TRUE(driver->paused) << "a bot-controlled host's bot";
  EXPECT_TRUE(ReinsShown());
  EXPECT_EQ(Host(), "walking_controller") << "the authored enter controller";

  saddle->DeactivateControls(rider);
  EXPECT_FALSE(saddle->ridingAvatar);
  EXPECT_FALSE(driver->paused);
  EXPECT_FALSE(ReinsShown());
  EXPECT_EQ(Host(), "standing_controller") << "the authored exit controller";
}

TEST_F(Saddle, UnauthoredBothEndsOfARideAreTheRagdoll) {
  const auto plain = Spawn(R"({"components": {"zvWRAPSSaddleController": {}}})")->Get<zvWRAPSSaddleController>();
  // This saddle isn't worn, so the pig's prop manager is handed to it; through that it finds its
  // host.
  plain->propManager = pig->propManager();
  plain->ActivateControls(rider);
  EXPECT_EQ(Host(), "ragdoll_controller");
  // Puts the pig back on its feet; otherwise the ragdoll from the start of the ride would satisfy
  // the last check by itself.
  pig->ActivateWithController("standing_controller");
  plain->DeactivateControls(rider);
  EXPECT_EQ(Host(), "ragdoll_controller");
}

TEST_F(Saddle, DroppingTheHostsItemsMakesOnlyARiderLimp) {
  saddle->DropHeldItems();
  EXPECT_EQ(Rider(), "walking_controller") << "nobody rides";
  saddle->ActivateControls(rider);
  saddle->DropHeldItems();
  EXPECT_EQ(Rider(), "ragdoll_controller");
  // The rider stands up again, so that the second ragdoll can be credited to DropAllItems.
  rider->ActivateWithController("walking_controller");
  saddle->DropAllItems();
  EXPECT_EQ(Rider(), "ragdoll_controller");
}

TEST_F(Saddle, WithoutAWearerARideEndsWithoutSwitchingAndItsPassesDoNothing) {
  // No prop manager is set here, so there is no host to find. The passes must cope with that, and
  // the input pass with a null avatar too.
  const auto loose = Spawn(R"({"components": {"zvWRAPSSaddleController": {}}})")->Get<zvWRAPSSaddleController>();
  loose->OverrideProcessInput(nullptr);
  loose->OverrideProcessUpdate(rider);
  loose->OverridePostIKUpdate(rider);
  loose->DeactivateControls(rider);
  EXPECT_FALSE(loose->hostAvatar);
  EXPECT_EQ(Rider(), "walking_controller");
  EXPECT_EQ(Host(), "standing_controller");
}

TEST_F(Saddle, ASaddleDestroyedUnderItsRiderLeavesItLimp) {
  saddle->ActivateControls(rider);
  // Destroyed in mid-ride, without DeactivateControls; the rider is looked at one frame later.
  Destroy(saddle->Owner());
  RunFrames(1);
  EXPECT_EQ(Rider(), "ragdoll_controller");
}

}  // namespace
}  // namespace game
