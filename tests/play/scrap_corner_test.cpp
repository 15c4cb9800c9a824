/*
 * Plays the scrap corner through the keys and reads the outcome from scene objects, the game clock
 * and, for sparks, the pixels of the screen. Each test puts the frog down with StartAt, then
 * throws, carries or walks, and steps the game by frames or seconds between checks. LaserFence and
 * Grinder are aliases of one fixture, so their tests share its helpers but are reported under two
 * suite names. Waits that later lines depend on are asserted, because those lines index or
 * dereference what the wait was for.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/environment/effects/grinder.h"
#include "game/environment/effects/perimeter.h"
#include "game/environment/effects/points_awarded.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/ui/text/text_display_sprites.h"
#include "play/yard_in_town.h"

namespace game {
namespace {

/// A player at the keys, with the frog in the scrap corner of the works yard, east of the north car park.
class ScrapCorner : public YardInTown {
 protected:
  // Looks at the active roots of the loaded scenes and not at their children. An effect that is
  // switched off therefore counts as gone, just like one that is destroyed.
  static List<Ref<SceneObject>> Named(std::string_view name) {
    List<Ref<SceneObject>> found;
    for (const auto& scene : World::Get().Scenes())
      for (const auto& root : scene->Roots())
        if (root->Name() == name && root->IsActive()) found.Add(root);
    return found;
  }
  /// The frog's body, where the world sees it.
  Vec3 FrogAt() const { return frog->targetTransform()->Position(); }
  // The position goes in as a function, so that the steering can read it afresh while the frog
  // moves. A `done` that stays false makes this a walk for the whole of `seconds`.
  bool WalkToward(const Vec3& target, const std::function<bool()>& done, double seconds) {
    return WalkTheKeysToward([this] { return FrogAt(); }, target, done, seconds);
  }
};

// The fence's six posts stand 3.2 m about (75.5, 107); its west side runs along x 72.73 from z 105.4 to 108.6.
constexpr Vec3 kFenceMiddle{75.5f, 0, 107};
// The posts form a hexagon, whose sides lie 3.2 * cos 30° = 2.77 m from its middle: 75.5 - 2.77 =
// 72.73.
constexpr float kWestSide = 72.73f;

/// Spark-lit pixels of the screen about where `camera` shows `point`: bright warm ones, in blobs of at least three
/// by three, which a laser's thin line never makes; counted within a tenth of the screen's width round the point.
int SparksSeenAbout(const Camera& camera, const Vec3& point) {
  const Picture shot;
  const Bitmap& screen = shot.pixels;
  const glm::ivec2 middle(camera.WorldToScreen(point));
  // The tenth of the width is used for height as well, so the searched area is square: on a screen
  // 1280 wide it reaches 128 pixels each way.
  const int reach = screen.width / 10;
  const auto lit = [&](int x, int y) {
    // Clamped because the point may lie near the edge, or its neighbours beyond it; a place off
    // the screen reads the nearest border pixel.
    const Color seen = screen.Pixel(std::clamp(x, 0, screen.width - 1), std::clamp(y, 0, screen.height - 1));
    // The limit on blue keeps plain white out: (1, 1, 1) passes the first two checks and fails the
    // third.
    return seen.r > 0.97f && seen.g > 0.93f && seen.b < 0.85f;
  };
  int count = 0;
  for (int y = middle.y - reach; y <= middle.y + reach; ++y) {
    for (int x = middle.x - reach; x <= middle.x + reach; ++x) {
      // A pixel counts when it and its eight neighbours are all lit. A lit patch of 3 by 3 thus
      // counts 1 and one of 5 by 5 counts 9, while a line two pixels thick counts 0.
      bool blob = true;
      for (int dy = -1; dy <= 1 && blob; ++dy)
        for (int dx = -1; dx <= 1 && blob; ++dx) blob = lit(x + dx, y + dy);
      count += blob;
    }
  }
  return count;
}

using LaserFence = ScrapCorner;

TEST_F(LaserFence, ACrateThrownAtItSparksAndBendsThatSideToTheHitForAMomentAndNothingPasses) {
  StartAt({70.2f, 0.05f, 107}, 90);
  const auto crate = Spawn(R"({"template": "works/scrap/scrap_box", "position": [71, 0.3, 107]})")->Get<zvPropItem>();
  RunSeconds(0.5);
  ASSERT_TRUE(PickUp(crate)) << "the frog takes the crate before it";
  // The sheet frames the fence, which stands to the right of the frog.
  ContactSheet sheet(1, 0.75f, 0.1f);
  Press(Key::R);
  ASSERT_TRUE(RunUntil([] { return !Named("quickline").IsEmpty(); }, 2)) << "the crate hits the fence";
  // The moment the bent line is first seen stands for the hit, and the later waits for 0.7 s and
  // 0.9 s are measured from it.
  const float hit = Clock::Now();
  const auto bend = Named("quickline")[0]->Get<LineRenderer>();
  ASSERT_EQ(bend->points.Count(), 3);
  const Vec3 bentTo = bend->points[1];
  EXPECT_NEAR(bentTo.x, kWestSide, 0.5f) << "bent to the hit, on the west side";
  // The side's own range, 105.4 to 108.6, with 0.2 m to spare at both ends.
  EXPECT_GT(bentTo.z, 105.2f);
  EXPECT_LT(bentTo.z, 108.8f);
  EXPECT_NEAR(bend->points[0].x, kWestSide, 0.01f) << "from one of the side's posts";
  EXPECT_NEAR(bend->points[2].x, kWestSide, 0.01f) << "to the other";

  // Sparks, as the screen shows them: a burst of bright blobs about the hit, gone within 0.6 s while the bent line,
  // of the same colours, still shows there.
  int burst = 0;
  for (int frame = 0; frame < 15; ++frame) {
    RunFrames(1);
    // Keeps the brightest of 15 frames, since the burst's peak need not fall on a particular one.
    burst = std::max(burst, SparksSeenAbout(*Camera::Main(), bentTo));
    if (frame == 3) {
      sheet.Add();
      Picture("laser_fence_bent");
    }
  }
  // 0.7 s lies between the end of the sparks, at 0.6 s, and the straightening of the line, at 0.8
  // s, so what is still counted here is not sparks.
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - hit >= 0.7f; }, 1));
  EXPECT_FALSE(Named("quickline").IsEmpty()) << "still bent 0.7 s after the hit";
  const int afterwards = SparksSeenAbout(*Camera::Main(), bentTo);
  // The later count takes in the bent line and whatever else is bright there, so the burst has to
  // beat it by a margin rather than merely be above zero.
  EXPECT_GT(burst, afterwards + 500) << "sparks seen where it hit";
  sheet.Add();

  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - hit >= 0.9f; }, 1));
  EXPECT_TRUE(Named("quickline").IsEmpty()) << "straight again after 0.8 s";
  sheet.Add();
  sheet.Write("laser_fence");
  EXPECT_LT(crate->Owner()->Position().x, kWestSide) << "the crate stays out";

  // The frog walks at the fence for a while, and stays out too.
  WalkToward(
      kFenceMiddle, [] { return false; }, 3);
  EXPECT_LT(FrogAt().x, kWestSide);
}

TEST_F(LaserFence, ACrateThrownAtACornerPostBendsBothItsSidesAtOnce) {
  // Neighbouring posts of the hexagon are as far apart as a post is from the middle, 3.2 m, so
  // this one stands at z 107 - 1.6 = 105.4.
  const Vec3 corner(kWestSide, 0, 105.4f);  // post 3, between the west side and the south-west one
  StartAt({70.2f, 0.05f, corner.z}, 90);
  const auto crate = Spawn(R"({"template": "works/scrap/scrap_box", "position": [71, 0.3, 105.4]})")->Get<zvPropItem>();
  RunSeconds(0.5);
  ASSERT_TRUE(PickUp(crate)) << "the frog takes the crate before it";
  EXPECT_TRUE(TurnTheViewToward(corner + Vec3(1, 0, 0)));
  Press(Key::R);
  // Waits for two or more and checks for exactly two afterwards, so that a third line fails on the
  // count and not by running out of time.
  ASSERT_TRUE(RunUntil([] { return Named("quickline").Count() >= 2; }, 2)) << "the crate hits both sides at the post";
  const List<Ref<SceneObject>> bends = Named("quickline");
  ASSERT_EQ(bends.Count(), 2);
  // Ends are kept in whole tenths of a metre, so small float differences between the two lines do
  // not split a shared post: the corner becomes (727, 1054) from both. Four ends with one in
  // common leave three entries.
  std::set<std::pair<float, float>> ends;
  for (const Ref<SceneObject>& bend : bends) {
    const List<Vec3>& points = bend->Get<LineRenderer>()->points;
    ASSERT_EQ(points.Count(), 3);
    EXPECT_LT(Distance(points[1] * Vec3(1, 0, 1), corner), 1) << "each bent to the hit by the post";
    for (const Vec3& end : {points[0], points[2]}) ends.insert({std::round(end.x * 10), std::round(end.z * 10)});
  }
  EXPECT_EQ(ends.size(), 3u) << "two sides, which share the corner post";
  RunFrames(3);
  Picture("laser_fence_two_bends");
  RunSeconds(0.9);
  EXPECT_TRUE(Named("quickline").IsEmpty()) << "both straight again";
  // Height is dropped before measuring, as kFenceMiddle lies at y 0; 2.77 m is how near the sides
  // come to the middle.
  EXPECT_GT(Distance(crate->Owner()->Position() * Vec3(1, 0, 1), kFenceMiddle), 2.77f) << "and the crate stays out";
}

using Grinder = ScrapCorner;

TEST_F(Grinder, ABoxCarriedIntoItSpinsTheRollersForTwoSecondsAndTheWheelFourTurns) {
  StartAt({66.9f, 0.05f, 101.8f}, 90);
  const auto grinder = Find("scrap/grinder")->Get<zvGrinder>();
  const auto box = Nearest<zvPropItem>({67.9f, 0.3f, 101.8f});
  ASSERT_TRUE(PickUp(box));
  const auto identity = box->Get<zvCollectableIdentity>();
  ASSERT_TRUE(WalkToward(
      {70, 0, 102}, [&] { return identity->collected(); }, 6))
      << "the grinder takes the box";
  EXPECT_TRUE(grinder->isGrinding);
  const auto wheel = grinder->spiner;
  const auto roller = grinder->topGrinder;
  float turned = 0;
  float lastAngle = wheel->LocalEuler().y;
  bool rollersTurned = false;
  ContactSheet sheet;
  const float start = Clock::Now();
  // The limit of 3 s ends the loop even if the grinder never stops, and the check of the duration
  // below then fails.
  while (grinder->isGrinding && Clock::Now() - start < 3) {
    RunFrames(1);
    // Euler angles wrap, so the turn is summed from the small steps between frames. Four turns in
    // 2 s are 720 degrees a second, or 12 a frame at 60 frames a second, well under the 180 at
    // which the shorter way round would be the wrong one.
    turned += std::abs(DeltaAngle(lastAngle, wheel->LocalEuler().y));
    lastAngle = wheel->LocalEuler().y;
    rollersTurned |= std::abs(roller->LocalEuler().x) > 1;
    // The window is 0.02 s wide, so with frames of 1/60 s at least one falls inside it.
    if (std::abs(Clock::Now() - start - 1) < 0.01f) sheet.Add();
  }
  EXPECT_NEAR(Clock::Now() - start, 2, 0.1f) << "a grind lasts two seconds";
  EXPECT_NEAR(turned, 1440, 60) << "four turns of the wheel";
  EXPECT_TRUE(rollersTurned);
  sheet.Add();
  sheet.Write("grinder");
}

TEST_F(Grinder, ACanCarriedIntoTheBinShowsAPlusOneThatFacesTheViewAndRises) {
  StartAt({67.4f, 0.05f, 96.6f}, 90);
  const auto can = Nearest<zvPropItem>({68.4f, 0.1f, 96.6f});
  ASSERT_TRUE(PickUp(can));
  const auto identity = can->Get<zvCollectableIdentity>();
  ASSERT_TRUE(WalkToward(
      {69.5f, 0, 95.5f}, [&] { return identity->collected(); }, 6))
      << "the bin takes the can";
  RunFrames(2);
  const auto points = FindInScenes<zvPointsAwarded>();
  ASSERT_TRUE(points) << "a +1 shows";
  EXPECT_EQ(points->textDisplay->drawnText, "+1");
  const float start = points->Owner()->Position().y;
  RunSeconds(0.6);
  const Vec3 eye = Camera::Main()->Owner()->Position();
  // A dot product of 0.95 allows about 18 degrees between the text's forward and the direction to
  // the eye.
  EXPECT_GT(Dot(points->Owner()->Forward(), Normalized(eye - points->Owner()->Position())), 0.95f) << "facing the view";
  EXPECT_GT(points->Owner()->Position().y, start + 0.5f) << "rising";
  Picture("scrap_bin_plus_one");
  RunSeconds(2);
  EXPECT_FALSE(FindInScenes<zvPointsAwarded>()) << "and gone";
}

TEST_F(Grinder, TheHedgeRustlesAtMostOnceASecondAsTheFrogWalksThroughAndBack) {
  StartAt({75, 0.05f, 95}, 0);
  List<Ref<SceneObject>> drops;
  List<float> times;
  // Notes the time at which a drop of leaves is first seen; `drops` keeps one that lasts many
  // frames from being noted again. It returns false so that the walk it watches is not cut short.
  const auto watch = [&] {
    for (const auto& leaves : Named("zvLeafDetection_Spawn")) {
      if (!drops.Contains(leaves)) {
        drops.Add(leaves);
        times.Add(Clock::Now());
      }
    }
    return false;
  };
  bool heard = false;
  const auto listen = [&] {
    heard |= Heard("rustle_1") > 0;
    return watch();
  };
  WalkToward({75, 0, 99.5f}, listen, 3);
  WalkToward({75, 0, 94.5f}, listen, 3);
  WalkToward({75, 0, 99.5f}, listen, 3);
  // Two drops are the least that give the loop below a gap to check.
  ASSERT_GE(times.Count(), 2) << "leaves fall as the frog pushes through";
  // The 0.02 s below a full second allows for times being read once a frame.
  for (int each = 1; each < times.Count(); ++each) EXPECT_GE(times[each] - times[each - 1], 0.98f);
  EXPECT_TRUE(heard);
}

TEST_F(Grinder, TheShedWallFadesOverFiveSecondsFromItsPadAndThenItsBoardsFall) {
  StartAt({76.5f, 0.05f, 86.5f}, 0);
  const auto wall = Find("scrap/shed wall");
  const auto fade = Load<Material>("works/shed_fade");
  const auto board = wall->Find("boards")->Child(0);
  ASSERT_TRUE(WalkToward(
      {76.5f, 0, 89}, [&] { return fade->GetFloat("_Dissolve") > 0; }, 5))
      << "the pad starts it";
  const float start = Clock::Now();
  ContactSheet sheet;
  RunSeconds(2.5);
  // Half of the five seconds gives half of the fade, so it has to run evenly; 0.05 of it is a
  // quarter of a second.
  EXPECT_NEAR(fade->GetFloat("_Dissolve"), 0.5f, 0.05f);
  EXPECT_GT(board->Position().y, 1.1f) << "held up while it fades";
  sheet.Add();
  ASSERT_TRUE(RunUntil([&] { return fade->GetFloat("_Dissolve") >= 1; }, 4));
  EXPECT_NEAR(Clock::Now() - start, 5, 0.2f);
  sheet.Add();
  // Taken as the fade ends, so the 20 degrees below measure the fall alone and not a tilt the
  // board already had.
  const float leaning = Angle(board->Up(), kUp);
  RunSeconds(1.5);
  EXPECT_GT(Angle(board->Up(), kUp), leaning + 20) << "the bare boards, seen, topple";
  sheet.Add();
  RunSeconds(1.5);
  EXPECT_LT(board->Position().y, 0.8f) << "and lie on the ground";
  sheet.Add();
  sheet.Write("shed_wall");
}

}  // namespace
}  // namespace game
