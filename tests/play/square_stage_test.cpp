/*
 * Places players in one corner of the square and measures the stage things there by their
 * transforms, blend shape weights and the pixels of a picture. Two tests drive a single frog by
 * keys, from a spot set by StartAt, and compare each thing before, during and after it is touched.
 * The split-screen test walks nobody: two pads join, each player gets a still body that runs its
 * cameras, and one picture of both views is sampled.
 */
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_manager.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/props_in_town.h"
#include "play/stand_in_avatar.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with the frog at the corner of the square north of the sun clock.
class SquareStage : public PropsInTown {
 protected:
  static Ref<SceneObject> Corner(std::string_view path) { return Find(fmt::format("stage corner/{}", path)); }
  /// The frog's body, where the world sees it.
  Vec3 FrogAt() const { return frog->targetTransform()->Position(); }
  // The position goes in as a callable, so it is read afresh as the frog moves instead of being
  // fixed at the start.
  bool WalkToward(const Vec3& target, const std::function<bool()>& done, double seconds) {
    return WalkTheKeysToward([this] { return FrogAt(); }, target, done, seconds);
  }
};

TEST_F(SquareStage, TheWindmillTurnsAndTheBeamGrowsWhileItsPadIsStoodOnAndShrinksAfter) {
  StartAt({-18.5f, 0.2f, -99}, 0);
  const auto sails = Corner("windmill/sails");
  const float before = sails->LocalEuler().z;
  // At 12 turns a minute the sails cover 72 degrees in this second. That is well over the 30 asked
  // for and under 180, beyond which the shortest angle between two headings would shrink again.
  RunSeconds(1);
  EXPECT_GT(std::abs(DeltaAngle(before, sails->LocalEuler().z)), 30) << "the sails turn, 12 times a minute";

  const auto beam = Corner("spotlight/beam/mesh")->Get<SkinnedMeshRenderer>();
  const auto height = [&] { return beam->BlendShapeWeight("beamHeight"); };
  EXPECT_EQ(height(), 0) << "shrunk away at first";
  ContactSheet sheet;
  // The walk ends as soon as the weight leaves 0, when the beam has only begun to grow. The wait
  // after it gives the beam time to reach 100.
  ASSERT_TRUE(WalkToward(
      {-18.5f, 0, -95.5f}, [&] { return height() > 0; }, 6))
      << "the pad lights the beam";
  RunSeconds(1.2);
  EXPECT_NEAR(height(), 100, 1) << "grown to the ground";
  sheet.Add();
  Picture("square_spotlight_on");
  // The condition never holds, so the result tells nothing and is dropped. What counts is that the
  // frog has left the pad before the beam is measured again.
  WalkToward(
      {-18.5f, 0, -99.5f}, [] { return false; }, 1.5);
  RunSeconds(1.2);
  EXPECT_NEAR(height(), 0, 1) << "shrunk again once the frog has gone";
  sheet.Add();
  sheet.Write("square_stage");
}

TEST_F(SquareStage, TheSpringyMatSquashesAndSpringsBackWhenTheFrogJumpsOnIt) {
  StartAt({-14.5f, 0.2f, -98.5f}, 0);
  const auto top = Corner("springy mat/top");
  float lowest = 1;
  KeyDown(Key::W);
  RunSeconds(0.35);
  Press(Key::Space);
  // The squash is brief, so the scale is sampled after each single frame. W stays down through
  // frame 40, which carries the jump forward onto the mat.
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, top->LocalScale().y);
    if (frame == 40) KeyUp(Key::W);
  }
  KeyUp(Key::W);
  RunSeconds(1);
  // The minimum starts at 1 and can only fall, so a value other than 1 means the top was lower
  // than its rest height in at least one frame.
  EXPECT_NE(lowest, 1) << "it squashes";
  EXPECT_NEAR(top->LocalScale().y, 1, 1e-3f) << "and springs back";
}

TEST_F(SquareStage, InSplitScreenEachPlayerSeesOnlyTheirOwnBalloon) {
  EnterTown();
  TestPad pads[2];  // the views alone are judged: each player is handed a body that stands still
  const auto players = JoinTwoByPads(pads);
  ASSERT_EQ(players.Count(), 2);
  for (int each = 0; each < 2; ++each) {
    // The bodies stand side by side, at x -25.5 and -24.9, so both cameras look from nearly the
    // same place and a balloon missing from one view is not explained by where that player stands.
    const auto body =
        Spawn(fmt::format(R"({{"model": "characters/frog", "position": [{}, 0.14, -101.5]}})", -25.5f + 0.6f * each));
    StandInAvatar::Give(players[each], body);
  }
  RunSeconds(1.5);
  const Picture picture("square_balloons_split");
  const Vec3 first = Corner("balloons/balloon for player 1/balloon")->Position() + Vec3(0, 0.08f, 0);
  const Vec3 second =
      Corner("balloons/balloon for player 2/balloon")->Position() + Vec3(0, 0.08f, 0);  // below the number
  // Pink has far more red than green; the blue balloon far more blue than red; the shops behind are neither there.
  const auto pink = [](Color seen) { return seen.r - seen.g > 0.25f && seen.b > seen.g; };
  const auto blue = [](Color seen) { return seen.b - seen.r > 0.25f; };
  // Finds the display whose camera belongs to the player and tests the picture's colour where that
  // camera sees the point. It also answers false if the player has no display; the check that the
  // same player does see their own balloon rules that out for the negative checks.
  const auto shows = [&](const Ref<zvPlayer>& player, const Vec3& at, const std::function<bool(Color)>& looks) {
    for (const auto& display : zvCameraManager::Instance()->cameraDisplays()) {
      if (zvCameraManager::GetPlayerFromCamera(display->GetCamera()) == player)
        return looks(picture.At(*display->GetCamera(), at));
    }
    return false;
  };
  EXPECT_TRUE(shows(players[0], first, pink)) << "the first player sees the first balloon";
  EXPECT_FALSE(shows(players[0], second, blue)) << "but not the second";
  EXPECT_TRUE(shows(players[1], second, blue)) << "the second player sees the second balloon";
  EXPECT_FALSE(shows(players[1], first, pink)) << "but not the first";
}

}  // namespace
}  // namespace game
