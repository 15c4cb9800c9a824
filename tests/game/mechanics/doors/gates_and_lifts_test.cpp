/*
 * Runs a town gate, a moon base airlock, an easing curve and two lifts through their motions and
 * checks them at chosen moments. The timed tests share one pattern: a table of absolute times, a
 * loop that runs the world only for the difference to the next time, and expectations on local
 * positions. Some rows then press a switch again, after that row's position checks, which either
 * must change nothing or sets up what the later rows expect.
 */
#include "game/legacy/death_trigger.h"
#include "game/mechanics/doors/gates.h"
#include "game/mechanics/doors/lifts.h"
#include "game/mechanics/physics/flow_zone.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class GatesAndLifts : public WorldObjectTest {
 protected:
  GatesAndLifts() { framesPerSecond = 50; }

  /// A town gate with three small cogs, one large one, a pillar and both leaves, shut.
  Ref<zvVoverizDoor> Gate() {
    const auto root = SceneObject::Create("gate");
    const auto gate = root->Add<zvVoverizDoor>();
    const auto Part = [&](const char* name, const Vec3& at) {
      const auto part = SceneObject::Create(name, root);
      part->SetLocalPosition(at);
      return part;
    };
    for (int i = 0; i < 3; ++i) gate->smallCogs.Add(Part("small cog", kZero));
    gate->largeCogs.Add(Part("large cog", kZero));
    gate->pillars.Add(Part("pillar", {0, zvVoverizDoor::kPillarSunk, 0}));
    gate->leftDoor = Part("left", {0, 0, zvVoverizDoor::kLeftShut});
    gate->rightDoor = Part("right", {0, 0, zvVoverizDoor::kRightShut});
    gate->centerDeathTrigger = Part("kill zone", kZero)->Add<zvDeathTrigger>();
    return gate;
  }
};

TEST_F(GatesAndLifts, TheGateTurnsItsCogsThenPartsItsLeavesAndClosesInReverse) {
  const auto gate = Gate();
  const auto pillar = gate->pillars[0];
  RunFrames(1);
  gate->ActivateSwitch();
  // The pillar climbs 8 units in the first 3 s, so at 1.5 s it is at -8.35 + 4 = -4.35. The leaves
  // then take 7 s, which puts the left one at 6.5 s halfway between 15.9 and 27.9, at 21.9.
  // Closing starts at 10.2 s: the leaves are shut by 17.2 s and the pillar is down by 20.3 s, with
  // the kill zone live again.
  const struct {
    double at;
    float pillarY, leftZ, rightZ;
    bool live;
  } moments[] = {{0.75, -6.35f, 15.89758f, -11.86609f, false}, {1.5, -4.35f, 15.89758f, -11.86609f, false},
                 {2.98, -0.40f, 15.89758f, -11.86609f, false}, {6.5, -0.35f, 21.9f, -17.83f, false},
                 {10.2, -0.35f, 27.9f, -23.8f, false},         {17.2, -0.35f, 15.89758f, -11.86609f, false},
                 {20.3, -8.35f, 15.89758f, -11.86609f, true}};
  double now = 0;
  for (const auto& [at, pillarY, leftZ, rightZ, live] : moments) {
    RunSeconds(at - now);
    now = at;
    SCOPED_TRACE(at);
    EXPECT_NEAR(pillar->LocalPosition().y, pillarY, 0.06f);
    EXPECT_NEAR(gate->leftDoor->LocalPosition().z, leftZ, 0.1f);
    EXPECT_NEAR(gate->rightDoor->LocalPosition().z, rightZ, 0.1f);
    EXPECT_EQ(gate->centerDeathTrigger->isLive, live);
    if (at == 0.75) {
      // A quarter turn about x brings a cog's up axis onto z, so the z part nears 1 or -1, and
      // opposite signs mean opposite directions.
      const Vec3 first = gate->smallCogs[0]->Up(), third = gate->smallCogs[2]->Up();
      EXPECT_NEAR(first.z, -third.z, 0.05f) << "the third small cog turns the other way";
      EXPECT_GT(std::abs(first.z), 0.9f) << "a quarter turn";
    }
    if (at == 1.5) gate->ActivateSwitch();  // ignored while it runs
    if (at == 10.2) gate->ActivateSwitch();
  }
}

TEST_F(GatesAndLifts, AGateSwitchedOffMidwayGoesBackToWhereItStartedAndOpensAgain) {
  const auto gate = Gate();
  RunFrames(1);
  gate->ActivateSwitch();
  RunSeconds(5);
  // Five seconds in, the pillar is up and the leaves are on their way. Deactivating has to put
  // everything back at once, since no frame runs before the checks below.
  gate->Owner()->SetActive(false);
  EXPECT_FALSE(gate->doorAnimating);
  EXPECT_NEAR(gate->pillars[0]->LocalPosition().y, -8.35f, 1e-4f);
  EXPECT_NEAR(gate->leftDoor->LocalPosition().z, zvVoverizDoor::kLeftShut, 1e-4f);
  EXPECT_TRUE(gate->centerDeathTrigger->isLive) << "live exactly while it rests shut";
  gate->Owner()->SetActive(true);
  gate->ActivateSwitch();
  RunSeconds(10.2);
  EXPECT_TRUE(gate->isOpen);
  EXPECT_NEAR(gate->leftDoor->LocalPosition().z, 27.9f, 0.05f);
}

TEST_F(GatesAndLifts, TheAirlockRisesBlowsItsFansAndDropsInSixSeconds) {
  const auto root = SceneObject::Create("airlock");
  const auto airlock = root->Add<zvMoonBaseDoor>();
  airlock->mainDoor = SceneObject::Create("door", root);
  airlock->mainDoor->SetLocalPosition({0, zvMoonBaseDoor::kClosedY, 0});
  const auto fan = SceneObject::Create("fan", root)->Add<zvFanController>();
  fan->startActive = false;
  airlock->fanControllers.Add(fan);
  airlock->emitterPrefab = SceneObject::Create("puff");
  airlock->emitterLocation = root;
  RunFrames(1);
  airlock->ActivateSwitch();
  // The door rises 3.5 units in a second, so at 0.1 s it stands at 2.22 + 0.35 = 2.57. At 4.2 s it
  // is halfway down again, at 5.72 - 1.75 = 3.97.
  const struct {
    double at;
    float doorY;
    bool fanOn;
  } moments[] = {
      {0.1, 2.57f, false}, {1.0, 5.72f, true}, {1.8, 5.72f, false}, {4.2, 3.97f, false}, {5.0, 2.22f, false}};
  double now = 0;
  for (const auto& [at, doorY, fanOn] : moments) {
    RunSeconds(at - now);
    now = at;
    SCOPED_TRACE(at);
    EXPECT_NEAR(airlock->mainDoor->LocalPosition().y, doorY, 0.08f);
    EXPECT_EQ(fan->fanActive(), fanOn);
    if (at == 1.0) {
      EXPECT_TRUE(World::Get().FindByName("zvMoonBaseDoor_particle")) << "with a burst";
      airlock->ActivateSwitch();  // ignored while it runs
    }
  }
  // The door is shut at 5 s but stays busy: 5.9 s is still inside the sequence and 6.1 s is past
  // it.
  RunSeconds(0.9);
  EXPECT_TRUE(airlock->doorAnimating);
  RunSeconds(0.2);
  EXPECT_FALSE(airlock->doorAnimating) << "ready again after 6 s";
  airlock->ActivateSwitch();
  RunSeconds(1);
  EXPECT_NEAR(airlock->mainDoor->LocalPosition().y, 5.72f, 0.08f);
}

TEST_F(GatesAndLifts, EaseOutBounceMeetsItsKnots) {
  // The inner knots are 1/2.75, 1.5/2.75 and 2.25/2.75: the first touch of the end value, then the
  // low points of two rebounds.
  const struct {
    float v, f;
  } knots[] = {{0, 0}, {0.36363637f, 1}, {0.54545456f, 0.75f}, {0.8181818f, 0.9375f}, {1, 1}};
  for (const auto& [v, f] : knots) EXPECT_NEAR(zvLift::easeOutBounce(0, 1, v), f, 1e-5f) << v;
}

TEST_F(GatesAndLifts, TheGoodsLiftIsBusyForItsWholeSequenceAndTheControllerOnlyWhileItMoves) {
  const auto Platform = [](const char* name) {
    const auto platform = SceneObject::Create(name);
    platform->SetLocalPosition({0, 0.5f, 0});
    return platform;
  };
  const auto goodsPlatform = Platform("goods"), cagePlatform = Platform("cage");
  // Each platform is off while its lift is added, so the lift already has its platform when it
  // becomes active.
  goodsPlatform->SetActive(false);
  const auto goods = goodsPlatform->Add<zvLiftMechanic>();
  goods->platform = goodsPlatform;
  goodsPlatform->SetActive(true);
  cagePlatform->SetActive(false);
  const auto cage = cagePlatform->Add<zvLiftController>();
  cage->platform = cagePlatform;
  cagePlatform->SetActive(true);
  goods->ActivateLift(nullptr);
  cage->StartLift();
  constexpr float kAnywhere = -1;  // two sequences move the cage at once
  // The goods lift is down and ready at 9.15 s, and a press then has it up again 4.05 s later, at
  // 13.2 s. The cage's second start at 6 s overlaps the rest of its first sequence, so its height
  // is checked again only at 15.2 s, 9.2 s after that start.
  const struct {
    double at;
    float goodsY, cageY;
  } moments[] = {{4.05, 8.161f, 33},      {5.0, 8.161f, 33},         {6.0, 8.161f, 33},
                 {9.15, 0.5f, kAnywhere}, {13.2, 8.161f, kAnywhere}, {15.2, 8.161f, 0.5f}};
  double now = 0;
  for (const auto& [at, goodsY, cageY] : moments) {
    RunSeconds(at - now);
    now = at;
    SCOPED_TRACE(at);
    EXPECT_NEAR(goodsPlatform->LocalPosition().y, goodsY, 1e-3f);
    if (cageY != kAnywhere) {
      EXPECT_NEAR(cagePlatform->LocalPosition().y, cageY, 1e-3f);
    }
    if (at == 4.05) {
      EXPECT_EQ(std::pair(goods->doorMoving, cage->doorMoving), std::pair(true, false));
    }
    if (at == 5.0) goods->ActivateLift(nullptr);  // waiting at the top, still busy: nothing
    if (at == 6.0) {
      goods->ActivateLift(nullptr);  // still busy: nothing
      cage->StartLift();             // idle at the top: a second sequence
      EXPECT_TRUE(cage->doorMoving);
    }
    if (at == 9.15) {
      EXPECT_FALSE(goods->doorMoving);
      goods->ActivateLift(nullptr);
    }
  }
}

}  // namespace
}  // namespace game
