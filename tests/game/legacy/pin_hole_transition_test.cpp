/*
 * Runs a transition that shuts a round hole in a cover mesh, and follows it by the distance of
 * single vertices from the origin. The two rings are interleaved, so vertex 0 stands for the hole
 * and vertex 1 for the frame. The mesh has to be filled before the first frame, in which the
 * transition picks the vertices it will move. When the hole has shut, the named scene is loaded,
 * unless the transition is marked as a teleport.
 */
#include "game/legacy/pin_hole_transition.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace game {
namespace {

using zvDepreciated::zvPinHoleTransition;

/// A cover of two rings: the hole's at 3 mesh units from the origin, and the frame's at 10, which never moves.
class PinHole : public EngineTest {
 protected:
  void SetUp() override {
    // The scene needs to exist before a transition completes and loads it by name.
    WriteContent("scenes/beyond.json", R"({"objects": []})");
    cover = Spawn(R"({"name": "cover", "components": {"MeshRenderer": {}, "zvPinHoleTransition": {
        "meshRenderer": ".", "sceneOnComplete": "beyond", "targetCamera": "./camera"}},
        "children": [{"name": "camera", "components": {"Camera": {"enabled": false}}}]})");
    const auto mesh = cover->Get<MeshRenderer>()->OwnMesh();
    for (int corner = 0; corner < 8; ++corner) {
      const float angle = Radians(45.0f * corner);
      mesh->positions.Add(Vec3(std::cos(angle), std::sin(angle), 0) * 3.0f);
      mesh->positions.Add(Vec3(std::cos(angle), std::sin(angle), 0) * 10.0f);
    }
    for (int corner = 0; corner < 8; ++corner) {
      // The remainder closes the ring: corner 7 joins vertices 14 and 15 to 1 and 0.
      const int next = (corner + 1) % 8;
      mesh->AddQuad(2 * corner, 2 * corner + 1, 2 * next + 1, 2 * next);
    }
    mesh->Changed();
    transition = cover->Get<zvPinHoleTransition>();
    RunFrames(1);
  }

  Ref<Mesh> mesh() const { return cover->Get<MeshRenderer>()->OwnMesh(); }
  float Hole() const { return Length(mesh()->positions[0]); }
  float Frame() const { return Length(mesh()->positions[1]); }
  static std::string Active() { return World::Get().ActiveScene()->Name(); }

  Ref<SceneObject> cover;
  Ref<zvPinHoleTransition> transition;
};

TEST_F(PinHole, TheIrisWidensALittleThenShutsAtItsDurationAndTheSceneFollowsAFrameLater) {
  EXPECT_EQ(transition->shrinkIds.Count(), 8) << "only the hole's ring";
  EXPECT_FALSE(cover->Get<MeshRenderer>()->IsEnabled()) << "hidden until it starts";
  transition->ActivateTransition();
  EXPECT_TRUE(cover->Get<MeshRenderer>()->IsEnabled());
  EXPECT_TRUE(cover->Find("camera")->Get<Camera>()->IsEnabled());

  float widest = 0;
  // The transition clears this flag itself when it finishes, so the loop covers its whole run.
  while (transition->isActivated) {
    RunFrames(1);
    widest = std::max(widest, Hole());
    EXPECT_FLOAT_EQ(Frame(), 10) << "the outer part never moves";
  }
  EXPECT_NEAR(widest, 3 * 1.1f, 0.02f) << "about a tenth wider, near 0.42 of the way";
  EXPECT_LT(Hole(), 1e-4f);
  // The clock already holds the fixture's single frame, hence 1/60 s on top of the duration of 5
  // s.
  EXPECT_NEAR(Clock::Now(), 5 + 1 / 60.0, 0.05);
  EXPECT_NE(Active(), "beyond");
  // The scene is not yet active when the hole has shut; the change needs further frames.
  RunFrames(2);
  EXPECT_EQ(Active(), "beyond");
}

TEST_F(PinHole, TheCoverKeepsBoundsThatFollowItsRewrittenRing) {
  const float before = cover->Get<MeshRenderer>()->WorldBounds().extents.x;
  transition->ActivateTransition();
  RunSeconds(2);
  EXPECT_FLOAT_EQ(cover->Get<MeshRenderer>()->WorldBounds().extents.x, before) << "the frame holds the bounds";
  // Every vertex is now listed, the frame's too, so nothing is left to hold the bounds open. By
  // the check, 2 + 2.9 = 4.9 of the 5 s have passed and the cover has almost shut.
  transition->shrinkIds.Clear();
  for (int index = 0; index < mesh()->VertexCount(); ++index)
    transition->shrinkIds.Add({index, 10, mesh()->positions[index]});
  RunSeconds(2.9);
  EXPECT_LT(cover->Get<MeshRenderer>()->WorldBounds().extents.x, before / 2) << "bounds of this frame's vertices";
}

TEST_F(PinHole, ASecondStartChangesNothingAndDisablingEndsItAtTheNextStep) {
  // As a teleport, this first half cannot load the scene, which the second half needs to be still
  // inactive.
  transition->isTeleport = true;
  transition->ActivateTransition();
  RunSeconds(1);
  const float hole = Hole();
  transition->ActivateTransition();
  RunFrames(1);
  // A restart would have put the ring back near 3, below the width it had after one second.
  EXPECT_GT(Hole(), hole) << "still widening on the first schedule";
  transition->SetEnabled(false);
  const float left = Hole();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Hole(), left) << "the ring stays where it was";

  transition->isTeleport = false;
  transition->SetEnabled(true);
  transition->ActivateTransition();
  RunFrames(1);
  // Disabled after one frame, long before its duration is up, so the scene change comes from the
  // disabling.
  transition->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(Active(), "beyond") << "the end action ran at the next step";
}

TEST_F(PinHole, ATeleportStaysShutAndCanRunAgain) {
  transition->isTeleport = true;
  transition->duration = 0.5f;
  transition->ActivateTransition();
  RunSeconds(1);
  EXPECT_LT(Hole(), 1e-4f);
  EXPECT_NE(Active(), "beyond");
  transition->ActivateTransition();
  RunFrames(3);
  // The hole was at zero, so a width near 3 means that the ring restarts from its stored positions
  // and not from where it ended.
  EXPECT_GT(Hole(), 2.9f) << "the ring starts again from where it was made";
}

TEST_F(PinHole, TheEasings) {
  EXPECT_FLOAT_EQ(zvPinHoleTransition::easeInBack(0, 1, 1), 1);
  // The dip of about a tenth below the start is what first widens the hole, from 3 to about 3.3.
  EXPECT_LT(zvPinHoleTransition::easeInBack(0, 1, 0.42f), -0.09f);
  EXPECT_FLOAT_EQ(zvPinHoleTransition::easeOutBack(0, 2, 1), 2);
  EXPECT_FLOAT_EQ(zvPinHoleTransition::easeOutBounce(0, 1, 1), 1);
  // In the bounce formula the middle falls in the second arc: 7.5625 × (0.5 − 1.5/2.75)² + 0.75 =
  // 0.7656.
  EXPECT_NEAR(zvPinHoleTransition::easeOutBounce(0, 1, 0.5f), 0.7656f, 1e-3f);
}

}  // namespace
}  // namespace game
