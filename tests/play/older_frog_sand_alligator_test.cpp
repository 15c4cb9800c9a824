/*
 * Walks a frog across a patch of sand and off again, so that one walk covers both the prints its
 * feet leave and the buried alligator that a giant one replaces. The stages build on each other:
 * the prints are read after the crossing that lays them, and the waking distance is measured on
 * the way back east. Positions come from the patch's middle for the prints and from the trigger
 * for the waking.
 */
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/npc/wildlife/foot_print.h"
#include "game/npc/wildlife/sand_alligator.h"
#include "play/older_frog_wildlife.h"
#include "support/picture.h"

namespace game {
namespace {

/// The west sands: the patch's middle, and the buried alligator 12 m north of it.
constexpr Vec3 kPatch{-28, 0, 18};

TEST_F(OlderFrogWildlife, SandAlligatorAndFootprints) {
  WakeOnTheFloor([] {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    // This is 12 m east of the patch's middle, and the 270° yaw turns the start to face west,
    // towards the sand.
    start->SetPose({-16, 0, 18}, AngleAxis(270, kUp));
    start->Find("sign")->SetActive(false);
  });
  const auto trigger = Find("sands/wake trigger")->Get<zvAlligatorTrigger>();
  const auto buried = Find("sands/sand alligator");
  ASSERT_TRUE(trigger && buried);
  EXPECT_FALSE(World::Get().FindByName("sands/giant alligator")) << "the giant is hidden until it wakes";

  // Onto the sand from the east and across it, leaving prints behind.
  ASSERT_TRUE(GoTo(kPatch + Vec3(2, 0, 0), 0.6f, 30));
  EXPECT_TRUE(trigger->isWatchingPlayer) << "a frog on the sand is watched";
  EXPECT_FALSE(trigger->isActivated);
  ASSERT_TRUE(GoTo(kPatch + Vec3(-4, 0, 0), 0.6f, 20));
  List<Ref<zvPaintTrailRenderer>> prints;
  for (const auto& foot : frog->Owner()->GetAllInChildren<zvFootPrint>(Inactive::Include))
    if (foot->printRenderer) prints.Add(foot->printRenderer);
  ASSERT_EQ(prints.Count(), 2) << "a renderer under each foot";
  int laid = 0;
  for (const auto& renderer : prints) {
    for (int mark = 0; mark < renderer->markCount(); ++mark) {
      const auto* print = renderer->markAt(mark);
      // A slot may hold no mark, so only the marks found are counted and checked.
      if (!print) continue;
      ++laid;
      EXPECT_EQ(Vec3(print->tangent), kRight) << "on flat sand a print lies along world X";
      EXPECT_NEAR(print->pos.y, 0.01f, 0.03f) << "on the sand";
      EXPECT_LT(std::abs(print->pos.x - kPatch.x), 6.1f);
      EXPECT_LT(std::abs(print->pos.z - kPatch.z), 4.1f) << "prints are left on the sand only";
    }
  }
  EXPECT_GE(laid, 4) << "a print for each step across the sand";
  Picture("older_frog_footprints_on_the_sand");

  // Walking off east, the frog wakes the alligator only once it is 15 m from the trigger, not before.
  const Vec3 middle = trigger->Owner()->Position();
  // This goal is 12.5 m from the patch's middle. The walk also ends if the trigger fires, so its
  // success alone proves nothing and the flag is checked after it.
  ASSERT_TRUE(GoTo({-15.5f, 0, 18}, 0.6f, 30, [&] { return trigger->isActivated; }));
  EXPECT_FALSE(trigger->isActivated) << Across(Where(), middle) << " m off";
  float woke = 0;
  ASSERT_TRUE(GoTo({-10, 0, 18}, 0.6f, 20, [&] {
    // Only the first distance is kept, since the condition may be asked again once the frog has
    // moved on.
    if (trigger->isActivated && woke == 0) woke = Across(Where(), middle);
    return trigger->isActivated;
  }));
  EXPECT_NEAR(woke, 15, 0.3f) << "it wakes as the frog passes 15 m";
  Picture("older_frog_sand_alligator_wakes");
  RunSeconds(1.6);
  EXPECT_TRUE(Find("sands/giant alligator")) << "the giant stands in the buried one's place";
  EXPECT_FALSE(Find("sands/sand alligator"));
  EXPECT_TRUE(Find("sands/sand storm"));
  Picture("older_frog_sand_alligator_risen");
}

}  // namespace
}  // namespace game
