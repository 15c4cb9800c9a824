#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/npc/wildlife/shark_spawner.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog near the end of the jetty, where the sharks swim.
class SharksInTheSea : public OnFootInTown {
 protected:
  /// On the west edge of the jetty near its end, south of the motorboat moored there and beside the coin telescope.
  static constexpr Vec3 kJettySide{38.9f, 0.4f, -232};

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  /// Whether `body` hangs on a joint from `shark`'s steered body.
  static bool Fixed(const Ref<zvSharkController>& shark, const Ref<RigidBody>& body) {
    for (const auto& joint : shark->controlBody->Owner()->GetAll<FixedJoint>())
      if (joint->ConnectedBody() == body) return true;
    return false;
  }
};

TEST_F(SharksInTheSea, TheSpawnerByTheJettyKeepsThreeSharksAboutItWhichPassThePlayersFrogBy) {
  Join(kJettySide, AngleAxis(-90, kUp));
  const auto spawner = Find("shark spawner")->Get<zvSharkSpawner>();
  ASSERT_TRUE(spawner);

  // Off the side of the jetty by W, into the sea, where it floats limp among the sharks.
  Hold(Key::W, 2.5);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "limp in the sea " << fmt::format("{}", FrogAt());

  ASSERT_TRUE(RunUntil([&] { return spawner->sharks.Count() == 3; }, 45)) << "three sharks, one each 10 s";
  RunSeconds(15);
  EXPECT_EQ(spawner->sharks.Count(), 3) << "and no more";
  for (const auto& shark : spawner->sharks) {
    ASSERT_TRUE(shark);
    const Vec3 at = shark->controlBody->Position();
    EXPECT_GT(at.z, -250) << "inside the sea wall";
    EXPECT_LT(at.y, -0.9f) << "under the water";
    EXPECT_EQ(shark->meal, nullptr) << "the player's frog is no older frog, and passes every shark's jaws";
  }
  EXPECT_EQ(Controller(), "ragdoll_controller") << "still afloat, uneaten";
  (void)LookAt([&] { return spawner->sharks[0]->controlBody->Position(); });
  Picture("sharks_off_the_jetty");
}

TEST_F(SharksInTheSea, ACrateSwumIntoASharksMouthStaysThereAndASecondNeverDoes) {
  Join(kJettySide, AngleAxis(180, kUp));
  // A shark far out in the deep water to the west, which goes for the frog on the jetty, a floating crate in its way.
  const auto shark =
      Spawn(R"({"template": "wildlife/shark", "position": [-90, -1.1, -244], "rotation": [0, -25.3, 0]})")
          ->Get<zvSharkController>();
  const auto first = Spawn(R"({"template": "props/crate", "position": [-86.4, -0.8, -242.3]})")->Get<RigidBody>();

  ASSERT_TRUE(RunUntil([&] { return shark->hasFixedObject; }, 20)) << "the first crate taken in the jaws";
  EXPECT_TRUE(Fixed(shark, first));
  const float held = Distance(first->Position(), shark->jawFix->Position());
  RunSeconds(3);  // Some 25 m, short of the shallows by the jetty.
  EXPECT_TRUE(Fixed(shark, first)) << "it stays fixed as the shark swims on";
  EXPECT_NEAR(Distance(first->Position(), shark->jawFix->Position()), held, 0.2f);

  // A second, floating up beside its jaws as it swims on, never sticks.
  const Vec3 beside = shark->jawFix->Position() + shark->controlBody->Owner()->Forward() * 0.8f;
  const auto second =
      Spawn(fmt::format(R"({{"template": "props/crate", "position": [{}, {}, {}]}})", beside.x, beside.y, beside.z))
          ->Get<RigidBody>();
  RunSeconds(1);
  EXPECT_FALSE(Fixed(shark, second)) << "a second never sticks";
  (void)LookAt([&] { return shark->controlBody->Position(); });
  Picture("shark_with_a_crate_in_its_jaws");
}

}  // namespace
}  // namespace game
