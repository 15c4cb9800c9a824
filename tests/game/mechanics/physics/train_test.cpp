/*
 * Builds closed tracks and an engine in code, then checks how distances map to segments and how
 * the train follows them. `Track` lays out turned nodes, `zvTrainTrack` collects them into a ring
 * of linked segments, and the controller uses its distance along that ring to place its wheel
 * sets, which carry the body. The fixture fills in every field before the engine is enabled,
 * because the controller sets out at that moment. Later tests run frames and compare wheels, body
 * and distance with plain geometry, both near the camera and at a coarser level of detail.
 */
#include "game/mechanics/physics/train.h"

#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/mechanics/physics/body_helper.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// A node's turn about y that points its -x from `from` toward `to`, on level ground.
float Heading(const Vec3& from, const Vec3& to) {
  const Vec3 way = Normalized(to - from);
  // The arctangent gives the turn that points +z along the way, and 90 more brings -x there.
  // Toward +x, for example, it is 90 + 90 = 180, and half a turn does put -x on +x.
  return Degrees(std::atan2(way.x, way.z)) + 90;
}

class Trains : public WorldObjectTest {
 protected:
  /// A closed track through `corners`, its first node named "start".
  Ref<zvTrainTrack> Track(const std::vector<Vec3>& corners, int segments = -1) {
    const auto parent = SceneObject::Create("track");
    Ref<zvTrackSegmentDefinition> first;
    for (size_t i = 0; i < corners.size(); ++i) {
      const auto node = SceneObject::Create(i == 0 ? "start" : fmt::format("node {}", i));
      node->SetParent(parent);
      // The modulo makes the last node face the first, which closes the ring. Collecting depends
      // on these headings as well as on the positions, so a node turned wrongly may not find its
      // successor.
      node->SetPose(corners[i], AngleAxis(Heading(corners[i], corners[(i + 1) % corners.size()]), kUp));
      const auto definition = node->Add<zvTrackSegmentDefinition>();
      if (i == 0) first = definition;
    }
    const auto track = parent->Add<zvTrainTrack>();
    track->trackParent = parent;
    track->firstSegment = first;
    // The count is one less than the number of nodes: four corners give 3, and four segments are
    // collected. A test can pass a smaller number to stop early.
    track->segments = segments >= 0 ? segments : static_cast<int>(corners.size()) - 1;
    return track;
  }

  int IndexOf(const Ref<zvTrainTrack>& track, const Ref<zvTrackSegment>& segment) {
    // Finds a segment by identity rather than by its values, so two segments of equal length are
    // never confused.
    return track->trackSegments.IndexWhere([&](const auto& each) { return each.get() == segment.Get(); });
  }

  /// An engine of two wheel sets, 2 m apart, with its body above them.
  Ref<zvTrainController> Engine(const Ref<zvTrainTrack>& track, float start) {
    const auto root = Spawn(R"({"name": "engine", "components": {"zvObject": {}}})");
    const auto body = Spawn(R"({"name": "engine body", "components": {
        "RigidBody": {"mass": 200, "useGravity": false}, "BoxCollider": {"size": [1, 1, 3]}, "zvTrainBody": {}}})");
    root->SetActive(false);  // It sets out when it is first enabled.
    // Added while the root is inactive, so that the wheels, track, body and starting distance are
    // all in place before the controller first runs.
    const auto controller = root->Add<zvTrainController>();
    for (const float ahead : {1.5f, -0.5f}) {
      const auto wheel = SceneObject::Create("wheels");
      wheel->SetParent(root);
      // The offsets 1.5 and -0.5 put the midpoint of the wheel sets half a metre ahead of the
      // engine's own distance.
      controller->wheels.Add({.pTransform = wheel, .height = 0.5f, .forward = ahead});
    }
    controller->targetTrack = track;
    controller->trainBody = body->Get<zvTrainBody>();
    controller->distanceTraveled = start;
    root->SetActive(true);
    return controller;
  }
};

TEST_F(Trains, ARingIsCollectedFromItsFirstNodeAndClosed) {
  const auto square = Track({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
  square->CollectTrack();
  ASSERT_EQ(square->trackSegments.Count(), 4);
  EXPECT_FLOAT_EQ(square->trackDistance, 40);
  for (int i = 0; i < 4; ++i) {
    auto& segment = *square->trackSegments[i];
    EXPECT_FLOAT_EQ(segment.fullDistance, 10.0f * i);
    EXPECT_FLOAT_EQ(segment.trackLength, 10);
    EXPECT_EQ(IndexOf(square, segment.next), (i + 1) % 4);
    // Adding 3 modulo 4 steps back by one without going negative: segment 0 has segment 3 before
    // it.
    EXPECT_EQ(IndexOf(square, segment.prev), (i + 3) % 4);
    EXPECT_TRUE(NearlyEqual(segment.forward(), Normalized(segment.segmentVector), 1e-4f)) << "-x runs to the next";
  }

  // The same four corners, but with a count of 1 only the first two nodes are taken. The ring then
  // runs 10 m out and 10 m back, 20 in all.
  const auto pair = Track({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 1);
  pair->CollectTrack();
  ASSERT_EQ(pair->trackSegments.Count(), 2) << "one segment takes two nodes";
  EXPECT_FLOAT_EQ(pair->trackDistance, 20) << "there and back";
}

TEST_F(Trains, APlacementIsTheSegmentThatHoldsTheDistance) {
  // A distance along the track with the index of the segment that should hold it and how far into
  // that segment it lies. Distances wrap both ways: on the 40 m square, 45 becomes 5 m into
  // segment 0, and -5 becomes 35, which is 5 m into segment 3.
  struct Case {
    const char* track;
    std::vector<Vec3> corners;
    float distance;
    int segment;
    float displace;
  };
  const Case cases[] = {
      {"square", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 45, 0, 5},
      {"square", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, -5, 3, 5},
      {"5, 15, 10", {{0, 0, 0}, {5, 0, 0}, {5, 0, 15}}, 6, 1, 1},
      // The guess lands two segments past the one that holds it.
      {"28, 1, 1", {{0, 0, 0}, {28, 0, 0}, {28, 0, 1}}, 25, 0, 25},
      {"1, 1, 28", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 14}}, 1.5f, 1, 0.5f},
  };
  for (const Case& test : cases) {
    const auto track = Track(test.corners);
    // The test does not call `CollectTrack` first, so asking for a placement has to work on a
    // track that was only just set up.
    const zvTrackPlacement placement = track->GetPlacementAt(test.distance);
    ASSERT_TRUE(placement.segment) << test.track;
    EXPECT_EQ(IndexOf(track, placement.segment), test.segment) << test.track << " at " << test.distance;
    EXPECT_NEAR(placement.displace, test.displace, 1e-4f) << test.track << " at " << test.distance;
    Destroy(track->Owner());
  }
}

TEST_F(Trains, ATrainWithoutSegmentsSwitchesItselfOff) {
  const auto empty = SceneObject::Create("no track")->Add<zvTrainTrack>();
  // A track without nodes answers with empty references, which callers must test before use.
  EXPECT_FALSE(empty->GetSegment(0));
  EXPECT_FALSE(empty->GetPlacementAt(3).segment);
  // `Engine` activates the root, yet the controller comes back disabled: it finds no segment to
  // stand on and turns itself off.
  const auto engine = Engine(empty, 0);
  EXPECT_FALSE(engine->IsEnabled());
}

TEST_F(Trains, ItsCarriagesStayOnTheRailsAsItGathersSpeed) {
  // Uneven sides, so that the guessed segment is often wrong.
  const std::vector<Vec3> corners{{0, 0, 0}, {28, 0, 0}, {30, 0, 2}, {30, 0, 20}, {0, 0, 20}};
  const auto track = Track(corners);
  const auto engine = Engine(track, 0);
  ASSERT_TRUE(engine->IsEnabled());
  const auto body = engine->trainBody->body();
  EXPECT_FALSE(body->IsKinematic()) << "near the camera it is steered in the physics step";

  // Stops as soon as the train moves, so the speed is that of a single step: a tenth of the
  // shortfall of 10, times the step's length.
  ASSERT_TRUE(RunUntil([&] { return engine->speed() > 0; }));
  EXPECT_NEAR(engine->speed(), 10 * 0.1f * Clock::kStep, 1e-5f) << "a tenth of the shortfall each second";

  float worst = 0;
  for (int frame = 0; frame < 500; ++frame) {
    RunFrames(1);
    for (const auto& wheel : engine->wheels) {
      // The wheel transform sits `height` above the rail, so that much is taken off before
      // measuring against the track.
      const Vec3 at = wheel.pTransform->Position() - kUp * wheel.height;
      float nearest = kInfinity;
      for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        // Projects the wheel onto the side and clamps to its ends. Without the clamp, a wheel off
        // the track could still match the endless line through a side. At x = 7 on the 28 m side,
        // `t` is 0.25.
        const float t = std::clamp(Dot(at - a, b - a) / LengthSquared(b - a), 0.0f, 1.0f);
        nearest = std::min(nearest, Distance(at, a + (b - a) * t));
      }
      // Keeps the largest error over all wheels and frames, so a single frame off the rails, at a
      // corner for instance, fails the test.
      worst = std::max(worst, nearest);
    }
  }
  EXPECT_LT(worst, 1e-3f) << "every wheel set lies on a side of the track";
  EXPECT_GT(engine->speed(), 5) << "nearing its target speed";
  EXPECT_NEAR(Distance(body->Position(),
                       (engine->wheels[0].pTransform->Position() + engine->wheels[1].pTransform->Position()) / 2.0f),
              2, 0.3f)
      << "the body rides 1.5 m above the wheels' midpoint, and follows it";
}

TEST_F(Trains, FarFromTheCamerasItIsPlacedEachFrameWithoutAJump) {
  const auto track = Track({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
  const auto engine = Engine(track, 3);
  RunSeconds(1);
  // Read before the level of detail changes, so that a jump caused by the switch itself would show
  // in the difference.
  const float before = engine->distanceTraveled;
  engine->obj->LOD()->SetLODLevel(1);
  // From level 1 on the body is kinematic and follows placement instead of forces. Going back to
  // level 0 has to undo this.
  EXPECT_TRUE(engine->trainBody->kinematic());
  RunFrames(1);
  EXPECT_NEAR(engine->distanceTraveled, before + engine->speed() * Clock::Delta(), 0.01f) << "no jump in its distance";
  const Vec3 placed = engine->trainBody->Owner()->Position();
  RunFrames(3);
  EXPECT_FALSE(NearlyEqual(engine->trainBody->Owner()->Position(), placed)) << "it is moved frame by frame";
  engine->obj->LOD()->SetLODLevel(0);
  EXPECT_FALSE(engine->trainBody->kinematic());
}

}  // namespace
}  // namespace game
