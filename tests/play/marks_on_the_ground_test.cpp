#include "engine/render/mesh.h"
#include "game/environment/effects/drip_source.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/effects/spray_source.h"
#include "game/environment/effects/track_renderer.h"
#include "game/legacy/procedural_meshes.h"
#include "game/mechanics/doors/standing_pad_switch.h"
#include "game/mechanics/doors/switch.h"
#include "game/props/prop_item.h"
#include "play/yard_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The sprays of the works yard, east of the north car park, reached on foot.
class SpraysInTheYard : public YardInTown {
 protected:
  static Ref<zvPaintTrailRenderer> Renderer(std::string_view name) {
    const auto object = World::Get().FindByName(name);
    return object ? object->Get<zvPaintTrailRenderer>() : nullptr;
  }
  /// The width of each quad laid, oldest first.
  static std::vector<float> Widths(const zvPaintTrailRenderer& trail) {
    std::vector<float> widths;
    const List<Vec3>& corners = trail.mesh()->positions;
    for (int quad = 0; quad < std::min(trail.segmentCount(), trail.segmentArraySize()); ++quad) {
      widths.push_back(Distance(corners[4 * quad + 2], corners[4 * quad + 3]));
    }
    return widths;
  }
};

using FuelTrailBurns = SpraysInTheYard;
using MarksOnTheGround = SpraysInTheYard;

TEST_F(FuelTrailBurns, TheDrumPushedWithItsValveOpenLaysATrailThatStartsThinAndBreathes) {
  StartAt({57.5f, 0.05f, 86.6f}, 0);
  const auto trail = Renderer("fuel trail");
  ASSERT_TRUE(trail && trail->isFlammable);
  const auto spout = Nearest<zvDripSource>({57.5f, 0.2f, 88.5f});
  ASSERT_TRUE(spout);
  PressCollect();
  ASSERT_TRUE(spout->IsTapOpen()) << "the valve opened with the interact key";
  EXPECT_EQ(trail->segmentCount(), 0) << "standing still, the drum lays one mark and no piece";
  ContactSheet sheet;
  sheet.Add();
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return Where(); }, {57.5f, 0, 99}, [&] { return spout->Owner()->Position().z > 96; }, 20))
      << "the drum was pushed along its rail";
  sheet.Add();
  const int laid = trail->markCount();
  EXPECT_GT(laid, 40);
  // Every mark laid has cost a frame's pour.
  EXPECT_NEAR(spout->GetVolume(), 1 - static_cast<float>(laid) * spout->pourRate / 60 / 1000, 0.02f);
  const std::vector<float> widths = Widths(*trail);
  ASSERT_GT(widths.size(), 30u);
  const auto [narrowest, widest] = std::minmax_element(widths.begin() + 15, widths.end());
  EXPECT_LT(widths[1], *narrowest) << "it starts thin";
  EXPECT_GT(*widest - *narrowest, 0.02f) << "then breathes in width";
  // The trail's pieces lie in a line along the rail, each with its zone to burn.
  EXPECT_EQ(trail->Owner()->GetAllInChildren<zvIgnitionZone>().Count(), trail->segmentCount());
  PressCollect();
  EXPECT_FALSE(spout->IsTapOpen());
  Picture("fuel_trail");
  sheet.Write("fuel_trail_sheet");
}

TEST_F(MarksOnTheGround, TheHoseLeavesWetMarksNoWiderThanSixtyCentimetres) {
  StartAt({55.6f, 0.05f, 104.9f}, -90);
  const auto wet = Renderer("zvPaintTrail");
  ASSERT_TRUE(wet);
  PressCollect();
  const auto hose = Nearest<zvSpraySource>({54.3f, 1.1f, 106});
  ASSERT_TRUE(hose);
  RunSeconds(2);
  EXPECT_GT(wet->segmentCount(), 20) << "the water marks the ground where it lands";
  for (int quad = 0; quad < wet->segmentCount(); ++quad) {
    const List<Vec3>& corners = wet->mesh()->positions;
    EXPECT_LE(Distance(corners[4 * quad], corners[4 * quad + 1]), 0.6f + 1e-4f);
    EXPECT_LT(corners[4 * quad].x, 54.3f) << "west of the nozzle";
  }
  Picture("wet_marks");
  PressCollect();
}

TEST_F(MarksOnTheGround, TheSprinklerDrawsAWavyRingInItsColourWhileItsPadIsStoodOn) {
  StartAt({63.5f, 0.05f, 99.5f}, 180);
  const auto paint = Renderer("paint marks");
  ASSERT_TRUE(paint);
  const auto pad = Nearest<zvStandingPadSwitch>({63.5f, 0, 97.2f});
  ASSERT_TRUE(pad);
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {63.5f, 0, 97.2f}, [&] { return pad->activated(); }, 6));
  RunSeconds(12);
  const int laid = paint->markCount();
  EXPECT_GT(laid, 40);
  const Vec3 post(63.5f, 0, 94);
  float nearest = kInfinity;
  float farthest = 0;
  for (int mark = 0; mark < laid; ++mark) {
    const float away = Length((paint->markAt(mark)->pos - post) * Vec3(1, 0, 1));
    nearest = std::min(nearest, away);
    farthest = std::max(farthest, away);
    EXPECT_TRUE(LooksLike(paint->markAt(mark)->color, ColorFromBytes(0xe2, 0x3d, 0x8f), 0.01f)) << mark;
  }
  EXPECT_GT(nearest, 1.3f);
  EXPECT_LT(farthest, 1.7f);
  Picture("sprinkler_ring");
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {63.5f, 0, 100}, [&] { return !pad->activated(); }, 6));
  RunSeconds(1);
  const int after = paint->markCount();
  RunSeconds(3);
  EXPECT_EQ(paint->markCount(), after) << "off the pad, it stops pouring";
}

TEST_F(MarksOnTheGround, TheLawnRollerLeavesATrackWhenPushedAndNoneWhileLifted) {
  StartAt({-83, 0.05f, 40.6f}, 0);
  const auto lawn = Renderer("lawn marks");
  const auto roller = Nearest<zvTrackRenderer>({-83, 0, 42});
  ASSERT_TRUE(lawn && roller);
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return Where(); }, {-83, 0, 47}, [&] { return roller->Owner()->Position().z > 45; }, 8))
      << "pushed across the lawn";
  const int pushed = lawn->segmentCount();
  EXPECT_GT(pushed, 10);
  float strongest = 0;
  for (int mark = 0; mark < lawn->markCount(); ++mark) strongest = std::max(strongest, lawn->markAt(mark)->intensity);
  EXPECT_GT(strongest, 0.05f) << "the track shows";
  Picture("lawn_roller_track");

  const auto prop = roller->GetInParents<zvPropItem>();
  ASSERT_TRUE(PickUp(prop)) << "picked up with Collect";
  const int held = lawn->markCount();
  WalkTheKeysToward([&] { return Where(); }, {-80, 0, 40}, [] { return false; }, 3);
  for (int mark = held; mark < lawn->markCount(); ++mark) {
    EXPECT_EQ(lawn->markAt(mark)->intensity, 0) << "lifted, it draws nothing that shows";
  }
}

TEST_F(MarksOnTheGround, TheWheelbarrowsWheelLaysATyreTrackBehindIt) {
  StartAt({-83, 0.05f, 46.4f}, 0);
  const auto track = Nearest<TyreTrack>({-83, 0, 42});
  const auto barrow = World::Get().FindByName("wheelbarrow");
  ASSERT_TRUE(track && barrow);
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-83, 0, 54}, [&] { return barrow->Position().z > 51; }, 10))
      << "pushed by its handles";
  EXPECT_GE(track->currentDrawId, 4) << "a segment frozen each half metre";
  Picture("wheelbarrow_track");
}

}  // namespace
}  // namespace game
