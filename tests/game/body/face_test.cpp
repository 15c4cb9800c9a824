/*
 * Watches a frog's face rest, blink and show feelings through the blend shape weights that reach
 * its mesh. Expressions and the blink loop write to the same shapes, so an expression stops the
 * loop and a new one starts when it is over; many of the times below follow from that. Two
 * fixtures cover two components that do this work, each with a loop of its own, and one test
 * checks a blink in rendered pictures.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/pose/character_eye.h"
#include "game/body/pose/character_face.h"
#include "game/body/pose/character_legacy_expression.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The frog's own face, alone in the world.
class Face : public EngineTest {
 protected:
  Face() {
    const auto skin = Spawn(R"({"template": "wraps/frog_skin"})");
    face = skin->Find("face")->Get<zvCharacterFace>();
    mesh = face->Get<SkinnedMeshRenderer>();
    // Lets the resting face reach the mesh before a test reads a weight.
    RunSeconds(0.2);
  }

  // The left upper lid stands in for both eyes in these tests.
  float Lid() const { return mesh->BlendShapeWeight("leftEyeTop"); }

  /// Seconds until the lids start to close, or -1 if they stay open for `most` seconds.
  double SecondsUntilBlink(double most) {
    const double start = Clock::RealTime();
    const float open = Lid();
    // A blink counts once the lid is 5 above where it was at the call, so small movements around
    // rest are not taken for one. The -1 lies below every bound the tests set, so a missing blink
    // fails them.
    if (!RunUntil([&] { return Lid() > open + 5; }, most)) return -1;
    return Clock::RealTime() - start;
  }

  Ref<zvCharacterFace> face;
  Ref<SkinnedMeshRenderer> mesh;
};

TEST_F(Face, ItRestsThenBlinksEveryFourToEightSeconds) {
  EXPECT_NEAR(Lid(), face->restingFace.leftEye.eyeLid, 0.5f);
  EXPECT_NEAR(mesh->BlendShapeWeight("smile"), face->restingFace.smile, 0.5f);
  for (int blink = 0; blink < 3; ++blink) {
    const double wait = SecondsUntilBlink(9);
    EXPECT_GE(wait, 3.9);
    EXPECT_LE(wait, 8.1);
    EXPECT_TRUE(RunUntil([&] { return Lid() > 95; }, 0.2)) << "the lids shut";
    // Waiting for the lid to open matters for the next round too, which takes the lid's weight at
    // its start as the open one.
    EXPECT_TRUE(RunUntil([&] { return Lid() < face->restingFace.leftEye.eyeLid + 1; }, 0.6)) << "and open again";
  }
}

TEST_F(Face, ABlinkShutsTheEyesThatWeSee) {
  Spawn(R"({"template": "sky/daylight"})");
  const auto camera = Spawn(R"({"position": [0.25, 1.45, 0.9], "components": {"Camera": {"fieldOfView": 30,
                                                                                          "depth": 50}}})");
  camera->LookAt({0, 1.3f, 0});
  // The white of the right eye, beside its iris.
  constexpr float kX = 0.27f, kY = 0.65f;
  const Color open = Picture("face_open").At(kX, kY);
  ASSERT_TRUE(RunUntil([&] { return Lid() > 95; }, 9));
  // One more frame, so that the picture is drawn with the lid in its closed place.
  RunFrames(1);
  const Color shut = Picture("face_blinking").At(kX, kY);
  EXPECT_GT(Brightness(open), Brightness(shut) + 0.2f) << "a green lid over a white eye";
}

TEST_F(Face, PainStopsTheBlinkingAndTheFaceComesBackToRest) {
  RunSeconds(1);
  face->Pain(4);
  RunSeconds(1);
  EXPECT_NEAR(mesh->BlendShapeWeight("mouth"), face->pain.mouth, 3) << "with a little overshoot";
  EXPECT_EQ(face->currentBlinkTask, nullptr);
  // Reaches 4.2 s, just past the 4 s of pain.
  RunSeconds(3.2);
  EXPECT_NE(face->currentBlinkTask, nullptr) << "a new loop as soon as the pain is over";
  RunSeconds(2);
  EXPECT_NEAR(mesh->BlendShapeWeight("mouth"), face->restingFace.mouth, 1) << "after two seconds of easing back";
  // The new loop began at about 4 s and waits at least 4 s, so its first blink comes at 8 s or
  // later. The clock stands at 6.2 s, which leaves about 1.8 s.
  EXPECT_GT(SecondsUntilBlink(9), 1.5);
}

TEST_F(Face, ItBlinksAgainAfterItsBlendShapesWereOffForAWhile) {
  face->enableBlendShapes = false;
  // Longer than the longest wait of 8 s, so the loop wakes at least once, finds the shapes off and
  // ends.
  RunSeconds(9);
  EXPECT_EQ(face->currentBlinkTask, nullptr) << "the loop that ended is forgotten";
  face->enableBlendShapes = true;
  EXPECT_GT(SecondsUntilBlink(9), 0);
}

TEST_F(Face, LoveStaysForEver) {
  const auto eye = Spawn(R"({"template": "wraps/frog_eyes"})")->Find("eyes")->Get<zvCharacterEye>();
  RunFrames(2);
  face->Love();
  eye->Love();
  RunSeconds(6);
  // Asked for after love, and followed by a wait well past its one second: neither the grin nor
  // its return to rest may move the shapes away from love.
  face->Grin(1);
  eye->Grin(1);
  RunSeconds(4);
  EXPECT_NEAR(mesh->BlendShapeWeight("smile"), face->love.smile, 1);
  EXPECT_NEAR(eye->Get<SkinnedMeshRenderer>()->BlendShapeWeight("iris"), eye->love, 1);
}

/// The frog's face moved by the older costumes' expression, which keeps a blink loop of its own.
class LegacyFace : public EngineTest {
 protected:
  LegacyFace() {
    // Each input names the mesh shape it writes to. Rest, pain and grin are given here, so the
    // bounds in the test come from these numbers: 70 and 100 lie above 60, and a resting smile of
    // 10 lies below 15.
    WriteContent("templates/legacy_face.json", R"({"model": "characters/frog", "inner": {"face": {"components": {
      "zvCharacterLegacyExpression": {
        "smile": {"name": "smile"}, "mouth": {"name": "mouth"},
        "leftEyeTop": {"name": "leftEyeTop"}, "rightEyeTop": {"name": "rightEyeTop"},
        "leftEyeBottom": {"name": "leftEyeBottom"}, "rightEyeBottom": {"name": "rightEyeBottom"},
        "restingFace": {"leftEye": {"eyeLid": 22}, "rightEye": {"eyeLid": 22}, "smile": 10},
        "pain": {"mouth": 70}, "grin": {"smile": 100}}}}}})");
    face = Spawn(R"({"template": "legacy_face"})")->Find("face")->Get<zvCharacterLegacyExpression>();
    mesh = face->Get<SkinnedMeshRenderer>();
    RunSeconds(0.2);
  }

  Ref<zvCharacterLegacyExpression> face;
  Ref<SkinnedMeshRenderer> mesh;
};

TEST_F(LegacyFace, ItRestsBlinksAndShowsPainAndGleeForAWhile) {
  EXPECT_NEAR(mesh->BlendShapeWeight("smile"), 10, 0.5f);
  EXPECT_TRUE(face->isBlinking);
  EXPECT_TRUE(RunUntil([&] { return mesh->BlendShapeWeight("leftEyeTop") > 95; }, 9)) << "a blink";

  const std::pair<void (zvCharacterLegacyExpression::*)(float), std::string_view> expressions[] = {
      {&zvCharacterLegacyExpression::Pain, "mouth"}, {&zvCharacterLegacyExpression::Grin, "smile"}};
  for (const auto& [show, shape] : expressions) {
    SCOPED_TRACE(shape);
    // Lets the blink that was just awaited finish before the first expression begins.
    RunSeconds(1);
    std::invoke(show, *face, 2.0f);
    EXPECT_FALSE(face->isBlinking) << "the expression stops the blinking";
    RunSeconds(1.5);
    EXPECT_GT(mesh->BlendShapeWeight(shape), 60);
    // Now 4.5 s after the start of an expression of 2 s, which leaves 2.5 s for easing back and
    // starting to blink.
    RunSeconds(3);
    EXPECT_LT(mesh->BlendShapeWeight(shape), 15) << "back at rest";
    EXPECT_TRUE(face->isBlinking) << "and blinking again";
  }
}

}  // namespace
}  // namespace game
