#include "game/core/objects/object.h"
#include "game/mechanics/setpieces/object_impact_placement.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The landing targets by the weapons shed: one that marks every landing, and one beyond an arch that marks only a
/// frog that came through the arch.
class PlaygroundTargets : public OnFootInTown {
 protected:
  static constexpr Vec3 kTarget{-79, 0, 112};
  static constexpr Vec3 kArch{-79, 0, 119};
  static constexpr Vec3 kArchTarget{-79, 0, 123};

  /// The green frog's marker on the target of that name, if it has one.
  Ref<SceneObject> Marker(std::string_view target) {
    const Ref<SceneObject> pad = Find(fmt::format("shed/{}", target));
    const auto placement = pad ? pad->Get<zvObjectImpactPlacement>() : nullptr;
    return placement ? placement->MarkerOf(frog->obj()->id) : nullptr;
  }
  /// Jumps forward, holding W, and waits until the frog has come down: a jump throws it limp.
  void JumpForward() {
    KeyDown(Key::W);
    Press(Key::Space);
    RunSeconds(0.5);
    KeyUp(Key::W);
    RunSeconds(1);
  }
};

TEST_F(PlaygroundTargets, ALandingLeavesAMarkerInTheFrogsColourWhereItFirstTouchesAndTheNextMovesIt) {
  Join(kTarget + Vec3(0, 0.05f, -2.6f));
  EXPECT_FALSE(Marker("landing target"));
  JumpForward();
  const Ref<SceneObject> marker = Marker("landing target");
  ASSERT_TRUE(marker) << "the landing is marked";
  EXPECT_EQ(marker->Name(), "marker_green") << "in the green frog's colour";
  const Vec3 first = marker->Position();
  EXPECT_LT(std::abs(first.x - kTarget.x), 2.1f);
  EXPECT_LT(std::abs(first.z - kTarget.z), 2.1f);
  EXPECT_LT(Distance(first * Vec3(1, 0, 1), FrogAt() * Vec3(1, 0, 1)), 1.5f) << "where the frog came down";
  Picture("playground_landing_marker");

  // Stand gets the frog up, and it jumps on across the target.
  Press(Key::C);
  ASSERT_TRUE(RunUntil([&] { return !frog->isLimp(); }, 2)) << "the frog stands again";
  RunSeconds(1);
  JumpForward();
  EXPECT_EQ(Marker("landing target"), marker) << "still the one marker";
  EXPECT_GT(Distance(marker->Position(), first), 0.3f) << "moved to the next landing";
}

TEST_F(PlaygroundTargets, TheArchsTargetMarksOnlyAFrogThatWentThroughTheArchAndOnceForEachTime) {
  // Round the arch onto its target: not marked.
  Join(kArch + Vec3(3, 0.05f, -2));
  ASSERT_TRUE(WalkTo(kArchTarget + Vec3(3, 0, 0)));
  ASSERT_TRUE(WalkTo(kArchTarget));
  RunSeconds(1);
  EXPECT_FALSE(Marker("arch target")) << "the frog never went through the arch";

  // Back out, and in through the arch.
  ASSERT_TRUE(WalkTo(kArch + Vec3(3, 0, -2)));
  ASSERT_TRUE(WalkTo(kArch + Vec3(0, 0, -2)));
  ASSERT_TRUE(WalkTo(kArchTarget));
  RunSeconds(1);
  const Ref<SceneObject> marker = Marker("arch target");
  ASSERT_TRUE(marker) << "through the arch and onto the target";
  const Vec3 marked = marker->Position();
  Picture("playground_arch_target");

  // Off and on again round the side: the marker stays where it was.
  ASSERT_TRUE(WalkTo(kArchTarget + Vec3(3, 0, 0)));
  ASSERT_TRUE(WalkTo(kArchTarget + Vec3(0.8f, 0, 1.2f)));
  RunSeconds(1);
  EXPECT_LT(Distance(marker->Position(), marked), 0.01f) << "marked once for each time through";
}

}  // namespace
}  // namespace game
