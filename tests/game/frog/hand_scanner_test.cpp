/*
 * Sweeps two hand sensors against real colliders and checks what each hand finds, where its target
 * is placed and when a grip is lost. A scan starts at the scanner, stores the hit in the sensor in
 * the space of the object it hit, and then moves the hand target onto that surface. Colliders must
 * have gone through a physics step before a scan can find them, so the tests run one after they
 * add or turn one. The sensors are public data, and several tests set their fields directly to
 * reach a state without a scan.
 */
#include "game/frog/ragdoll/hand_scanner.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/exo_skeleton.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr std::string_view kBuilding = "Building";
// The jump mask is built from this number while walls name their layer as "Mechanics", so the two
// must stand for the same layer.
constexpr int kMechanics = 20;

/// A scanner at head height facing +z with a left and a right hand, each reaching 0.5 m ahead and 0.3 m out.
class HandScanner : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scanner = Spawn(R"({"name": "scanner", "position": [0, 1, 0], "components": {"zvFrogHandScanner": {}}})")
                  ->Get<zvFrogHandScanner>();
    // Walls go on "Building" by default, so hands can touch them without the scanner reporting a
    // wall contact.
    scanner->jumpLayers = LayerMask::Only(kMechanics);
    for (const zvHand hand : {zvHand::LEFT, zvHand::RIGHT}) {
      zvHandSensor sensor;
      sensor.hand = hand;
      // Mirrors the hand sideways: -1 puts the left one at x = -0.3, and 1 puts the right one at x
      // = 0.3.
      sensor.LRFact = hand == zvHand::LEFT ? -1 : 1;
      sensor.sourceTransform = SceneObject::Create("hand", scanner->Owner());
      sensor.sourceTransform->SetLocalPosition({0.3f * sensor.LRFact, 0, 0.5f});
      sensor.sphereCastRadius = 0.1f;
      sensor.touchLayers = LayerMask::All();
      // The left sensor must be added first, since `Left()` and `Right()` go by index 0 and 1.
      scanner->sensors.Add(sensor);
    }
    RunFrames(1);
  }

  // `z` is where the near face lies, not the centre: the box is 0.2 m thick, so for 0.8 it is
  // centred at 0.9.
  Ref<SceneObject> AddWall(float z, std::string_view layer = kBuilding, std::string_view tag = "") {
    const auto wall = Spawn(fmt::format(R"({{"name": "wall", "position": [0, 1, {}], "layer": "{}", "tag": "{}",
        "components": {{"BoxCollider": {{"size": [4, 4, 0.2]}}}}}})",
                                        z + 0.1f, layer, tag));
    RunSteps(1);
    return wall;
  }

  // Returned by reference, so that what a test sets changes the scanner's own sensor.
  zvHandSensor& Left() { return scanner->sensors[0]; }
  zvHandSensor& Right() { return scanner->sensors[1]; }

  Ref<zvFrogHandScanner> scanner;
};

TEST_F(HandScanner, AHandFindsAWallAheadAndLiesOnItPalmFirst) {
  AddWall(0.8f);
  scanner->UpdateHandScanners();
  EXPECT_TRUE(scanner->LeftHandHasTouch() && scanner->RightHandHasTouch());
  EXPECT_TRUE(scanner->RightHandChanged()) << "without a touch target every find is a change";
  scanner->UpdateHandScanners();
  EXPECT_TRUE(scanner->RightHandChanged());
  EXPECT_FALSE(scanner->IsContactingWall()) << "not on the jump layers";

  const auto hand = scanner->GetRightHandTarget();
  // On the wall's face, 0.05 m off it; a vertical wall gives no roll, so the palm pull is along the world's up.
  EXPECT_NEAR(hand->Position().z, 0.8f - 0.05f, 0.01f);
  EXPECT_NEAR(hand->Position().y, 1 - 0.1f, 0.01f);
  EXPECT_EQ(Right().sideAngleDisplace, 0);
  // The target's negative right axis runs along the surface normal, which is `kBack` for a face
  // turned towards the scanner.
  EXPECT_NEAR(Distance(-hand->Right(), kBack), 0, 1e-3f) << "the palm faces the wall";
  EXPECT_EQ(Right().targetPosition, hand->Position());
  EXPECT_EQ(Right().hostTransform->Name(), "wall");
}

TEST_F(HandScanner, AWallOnTheJumpLayersIsReportedWithItsNormal) {
  AddWall(0.8f, "Mechanics");
  scanner->UpdateHandScanners();
  EXPECT_TRUE(Left().GetWallLayerContact());
  EXPECT_TRUE(scanner->IsContactingWall());
  EXPECT_NEAR(Distance(scanner->wallNormal, kBack), 0, 1e-4f);
}

TEST_F(HandScanner, AHandOnAFloorRollsOver) {
  Spawn(R"({"name": "floor", "position": [0, 0.5, 0], "components": {"BoxCollider": {"size": [4, 0.2, 4]}}})");
  RunSteps(1);
  Right().sourceTransform->SetLocalPosition({0.3f, -0.5f, 0});  // reaching down
  // The source was moved after the sensor had been set up, so the sensor is initialized again
  // before the scan.
  scanner->sensors[1].Initialize(scanner->Owner());
  scanner->UpdateRightHandScanner();
  ASSERT_TRUE(scanner->RightHandHasTouch());
  EXPECT_EQ(Right().sideAngleDisplace, -180);
  EXPECT_FALSE(scanner->LeftHandHasTouch()) << "only the right hand was updated";
}

TEST_F(HandScanner, AHandOnASlopeLiesStillOnIt) {
  const auto slope = AddWall(0.8f);
  slope->SetRotation(AngleAxis(45, kRight));  // Leaning away, its face turned half up.
  RunSteps(1);
  const Vec3 normal = Normalized(Vec3(0, 1, -1));
  // Fetched before the scan on purpose: scans move this same object, so it can be read again after
  // each one.
  const auto hand = scanner->GetRightHandTarget();
  scanner->UpdateRightHandScanner();
  ASSERT_TRUE(scanner->RightHandHasTouch());
  // The roll is -180 times the upward part of the normal. A wall gives 0, a floor -180, and this
  // slope with its normal at (0, 0.707, -0.707) about -127.3.
  EXPECT_NEAR(Right().sideAngleDisplace, -180 * std::sqrt(0.5f), 0.1f);
  EXPECT_NEAR(Distance(-hand->Right(), normal), 0, 1e-3f) << "the palm faces the slope";
  const Vec3 position = hand->Position();
  const Quat rotation = hand->Rotation();
  // A placement that built on the hand's previous rotation would turn it a little further with
  // every scan.
  for (int update = 0; update < 3; ++update) {
    scanner->UpdateRightHandScanner();
    EXPECT_LT(Angle(hand->Rotation(), rotation), 0.01f) << "placed again, it stays as it was";
    EXPECT_NEAR(Distance(hand->Position(), position), 0, 1e-4f);
  }
}

TEST_F(HandScanner, GripPointsOfAnInteractiveBodyServeTheHandsTheyAttract) {
  const auto wall = AddWall(0.8f, kBuilding, "FocusBody");
  const auto addGrip = [&](zvHand attraction, Vec3 at) {
    const auto grip = SceneObject::Create("grip", wall)->Add<zvFocusIKLocation>();
    grip->attraction = attraction;
    // Set after parenting and in world space, so the grip's position can be compared directly with
    // the hit points below.
    grip->Owner()->SetPosition(at);
    return grip;
  };
  addGrip(zvHand::RIGHT, {0.4f, 1.3f, 0.8f});
  scanner->UpdateHandScanners();
  // The hit is stored relative to its host, so it has to be taken through the host to get a world
  // position.
  EXPECT_NEAR(Distance(Right().hostTransform->PointToWorld(Right().localHitPosition), {0.4f, 1.3f, 0.8f}), 0, 1e-4f);
  EXPECT_GT(Distance(Left().hostTransform->PointToWorld(Left().localHitPosition), {0.4f, 1.3f, 0.8f}), 0.1f)
      << "the left hand ignores a grip for the right";

  // The earlier grip is still there and also suits the right hand, so that hand has to choose
  // between two.
  addGrip(zvHand::BOTH, {0, 1.5f, 0.8f});
  scanner->UpdateHandScanners();
  for (auto* sensor : {&Left(), &Right()}) {
    EXPECT_NEAR(Distance(sensor->hostTransform->PointToWorld(sensor->localHitPosition), {0, 1.5f, 0.8f}), 0, 1e-4f)
        << "the last grip that suits wins";
  }
}

TEST_F(HandScanner, AHeldGripIsLostOutOfReachOrBehindItsSurface) {
  struct Case {
    const char* name;
    Vec3 grip;
    Vec3 normal;
    bool kept;
  };
  // The crate stays at the origin unturned, so local grip points are world points too: 1 m and 1.6
  // m ahead of the scanner at (0, 1, 0).
  const auto host = SceneObject::Create("crate");
  for (const auto& [name, grip, normal, kept] :
       {Case{"near, facing away", {0, 1, 1}, kForward, true}, Case{"1.6 m away", {0, 1, 1.6f}, kForward, false},
        Case{"behind its surface", {0, 1, 1}, kBack, false}}) {
    zvHandSensor& sensor = Right();
    // Set anew for each case, because a check that fails can clear it, as the end of the test
    // shows.
    sensor.isAttached = true;
    sensor.hostTransform = host;
    sensor.localHitPosition = grip;
    sensor.localHitNormal = normal;
    EXPECT_EQ(sensor.CheckStillAttached(), kept) << name;
  }
  Destroy(host);
  RunFrames(1);
  EXPECT_FALSE(Right().CheckStillAttached()) << "a host that is gone";
  EXPECT_FALSE(Right().isAttached);
}

TEST_F(HandScanner, ATouchTargetSetsTheSweepBySize) {
  const auto body = Spawn(R"({"position": [0, 1, 1], "components": {"RigidBody": {"isKinematic": true},
      "SphereCollider": {"radius": 0.5}}})")
                        ->Get<RigidBody>();
  RunSteps(1);
  struct Case {
    float size;
    float radius;
    Vec3 up;  // of the right hand
  };
  // The two sizes fall on either side of a switch. Size 1 sweeps with 1/14, about 0.071, and the
  // hand's up is forward; size 2 sweeps with 0.25 and its up is to the right.
  for (const auto& [size, radius, up] : {Case{1, 1.0f / 14, kForward}, Case{2, 0.25f, kRight}}) {
    scanner->TargetDynamicObject(body, size, 5);
    EXPECT_EQ(Right().grabMass, 5);
    scanner->UpdateRightHandScanner();
    EXPECT_NEAR(Right().sphereCastRadius, radius, 1e-5f) << "size " << size;
    EXPECT_NEAR(Distance(Right().handUpVector, up), 0, 1e-5f) << "size " << size;
    EXPECT_TRUE(Right().hasTouchTarget);
  }
  scanner->ResetSphereCastRadius();
  // The reset goes to a fixed 0.6, not back to the 0.1 that the fixture gave the sensors.
  EXPECT_EQ(Left().sphereCastRadius, 0.6f);
  scanner->ReleaseObject();
  EXPECT_FALSE(Right().hasTouchTarget || Right().found);
  // Letting go counts as a change, although nothing is found any more.
  EXPECT_TRUE(Right().hasChanged);
}

TEST_F(HandScanner, InRestModeAHandSitsAtItsRestPoint) {
  AddWall(0.8f);
  Left().debugHands = true;
  // The hand's source is a child of the scanner and rises with it to y = 2. The target must sit
  // exactly there, not on the wall that is still within the hand's reach.
  scanner->Owner()->SetPosition({0, 2, 0});
  scanner->UpdateHandScanners();
  EXPECT_TRUE(scanner->LeftHandHasTouch());
  EXPECT_NEAR(Distance(scanner->GetLeftHandTarget()->Position(), {-0.3f, 2, 0.5f}), 0, 1e-4f);
}

TEST_F(HandScanner, AScannerWithTooFewSensorsAnswersNo) {
  scanner->sensors.Resize(1);
  EXPECT_FALSE(scanner->RightHandHasTouch() || scanner->RightHandChanged());
  EXPECT_FALSE(scanner->GetRightHandTarget());
  // These two calls have no result to check; they must simply return although there is no second
  // sensor.
  scanner->UpdateRightHandScanner();
  scanner->ReleaseRightHand();
}

}  // namespace
}  // namespace game
