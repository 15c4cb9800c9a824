/*
 * Ties balloons to a frog through a balloon pack and checks where each is tied, which body holds
 * it and when it is let go. Ask() sets the request in the pack's input and runs ProcessPhysics()
 * once, which consumes it and adds one balloon. The frog's active controller decides the tie
 * points: a ragdoll uses the pack's own, a walking frog those of its controller. The pack keeps
 * its ropes in attachments, oldest first.
 */
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/effects/line_drawer.h"
#include "game/mechanics/physics/attachments.h"
#include "game/wraps/worn/wraps_asset_behaviour_manager.h"
#include "game/wraps/worn/wraps_packs.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog on a street that nobody drives, and a balloon pack beside it with three tie points of its own.
class WornPacks : public EngineTest {
 protected:
  WornPacks() {
    Spawn(R"({"template": "managers/wraps"})");
    // The box is 1 high and centred at -0.5, so its top lies at y 0, where the frog is placed.
    Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
    WriteContent("templates/test_balloon.json", R"({"components": {
        "RigidBody": {"mass": 0.02, "useGravity": false}, "SphereCollider": {"radius": 0.2},
        "ConfigurableJoint": {"autoConfigureConnectedAnchor": false}, "zvAttachment": {"connect": "."}}})");
  }

  Ref<zvAvatar> MakeFrog(std::string_view controller) {
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    avatar->Init();
    // Not an ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(avatar->ActivateWithController(controller));
    return avatar;
  }

  Ref<zvWRAPSBalloonJetpack> Pack() {
    return Spawn(R"({"components": {"zvWRAPSBalloonJetpack": {"attachmentPrefabs": ["test_balloon"],
        "fixlocations": ["./a", "./b", "./c"]}},
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})")
        ->Get<zvWRAPSBalloonJetpack>();
  }

  /// Asks for a balloon as the wearer's input would, and lets a physics step take the request.
  static void Ask(const Ref<zvWRAPSBalloonJetpack>& pack, const Ref<zvAvatar>& frog) {
    // Set anew for each balloon, since the step clears the add request.
    pack->input().holstered = true;
    pack->input().add = true;
    pack->ProcessPhysics(frog);
  }
  // The B end of the drawn line is the tie point, and its name tells which one was chosen.
  static std::string TiedAt(const Ref<zvAttachment>& rope) { return rope->lineDrawer->B->Name(); }
};

TEST_F(WornPacks, ALimpFrogsBalloonsGoToThePacksOwnPointsFromTheSecondOn) {
  const auto frog = MakeFrog("ragdoll_controller");
  const auto pack = Pack();
  // Four requests for three points, so the last one shows the wrap.
  for (int i = 0; i < 4; ++i) Ask(pack, frog);
  ASSERT_EQ(pack->attachments.Count(), 4);
  // The count includes the balloon being tied: the first takes index 1, "b", the third takes 3 mod
  // 3 = 0, "a", and the fourth is back at "b".
  EXPECT_EQ(TiedAt(pack->attachments[0]), "b");
  EXPECT_EQ(TiedAt(pack->attachments[1]), "c");
  EXPECT_EQ(TiedAt(pack->attachments[2]), "a");
  EXPECT_EQ(TiedAt(pack->attachments[3]), "b");
  const auto core = frog->controllerManager()->activeController->GetControlBody("balloon");
  EXPECT_EQ(pack->attachments[0]->rb, core) << "tied to the limp frog's core";
  EXPECT_FALSE(pack->input().add) << "the step took the request";
}

TEST_F(WornPacks, AFrogOnItsFeetTiesBalloonsAtItsControllersPointsInTurn) {
  const auto frog = MakeFrog("walking_controller");
  const auto pack = Pack();
  for (int i = 0; i < 4; ++i) Ask(pack, frog);
  ASSERT_EQ(pack->attachments.Count(), 4);
  // Unlike the pack's own points, these start with the first, "middle", and come back to it with
  // the fourth balloon.
  for (const auto [index, point] : {std::pair{0, "middle"}, {1, "left"}, {2, "right"}, {3, "middle"}}) {
    EXPECT_EQ(TiedAt(pack->attachments[index]), point) << index;
  }
  EXPECT_EQ(pack->attachments[0]->rb, frog->controllerManager()->activeController->Get<RigidBody>());
}

TEST_F(WornPacks, TheLimitLetsTheOldestGoAndASeatLetsThemAllGo) {
  const auto frog = MakeFrog("ragdoll_controller");
  const auto pack = Pack();
  // Small enough for the fourth request to go over it.
  pack->balloonFixingLimit = 3;
  EXPECT_FALSE(pack->RemoveAttachment()) << "nothing to let go";
  for (int i = 0; i < 3; ++i) Ask(pack, frog);
  // Held here because the rope leaves the pack's list when it is released.
  const auto oldest = pack->attachments[0];
  Ask(pack, frog);
  EXPECT_EQ(pack->attachments.Count(), 3);
  EXPECT_TRUE(oldest->released) << "the fourth let the oldest go first";
  // Counts all balloons ever added, so it reads 4 while only 3 are tied.
  EXPECT_EQ(pack->addedBalloons, 4);

  const auto manager =
      Spawn(R"({"components": {"zvWRAPSAssetBehaviourManager": {}}})")->Get<zvWRAPSAssetBehaviourManager>();
  manager->Init();
  manager->AddBehaviour(pack);
  // A copy, as sitting down empties the pack's own list and the ropes are checked afterwards.
  const auto tied = pack->attachments;
  // Left pending on purpose: no physics step follows that could take it.
  pack->input().add = true;
  manager->EnterSeatedLocation();
  EXPECT_TRUE(pack->attachments.IsEmpty());
  for (const auto& rope : tied) EXPECT_TRUE(rope->released);
  EXPECT_FALSE(pack->input().add) << "a request waiting as it sat down is dropped";
}

TEST_F(WornPacks, NothingIsTiedWithoutAControllerToTieTo) {
  const auto pack = Pack();
  // The request is made as usual but there is no frog, so the step must neither tie a balloon nor
  // count one.
  Ask(pack, nullptr);
  EXPECT_TRUE(pack->attachments.IsEmpty());
  EXPECT_EQ(pack->addedBalloons, 0);
}

}  // namespace
}  // namespace game
