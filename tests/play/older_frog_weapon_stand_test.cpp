/*
 * Walks a pad-played frog into the weapon stand and follows one full cycle of it: ready and lit, a
 * weapon made and held, dark, then ready again. The stand's own flags and counter are checked
 * against the weapons found in the scenes and against the item in the frog's hands.
 */
#include "engine/render/renderer.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/weapons/guns/object_spawners.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// A frog out of bed in the Balance Room, played by the pad, and the weapon stand in the south of the hall.
class OlderFrogWeaponStand : public OlderFrogPlay {
 protected:
  // The pad has to exist before the test body wakes the frog and walks it.
  OlderFrogWeaponStand() { pad.emplace(); }

  static constexpr Vec3 kStand{11, 0, -30};

  // Gives null when the scene has no such object, so callers assert on the result before using it.
  Ref<zvWeaponSpawner> Stand() const {
    const Ref<SceneObject> stand = Find("weapon stand");
    return stand ? stand->Get<zvWeaponSpawner>() : nullptr;
  }
};

TEST_F(OlderFrogWeaponStand, AFrogOnItsFeetStepsInAndTheStandMakesAWeaponGoesDarkAndShowsTheNextAfterThirtySeconds) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto stand = Stand();
  ASSERT_TRUE(stand);
  // Searches the scenes anew on each call, so the count rises as soon as a weapon appears.
  const auto made = [] {
    std::vector<Ref<SceneObject>> all;
    for (const auto& item : FindAllInScenes<zvCarryItem>()) {
      if (item->Owner()->Name() == "bat" || item->Owner()->Name() == "sword") all.push_back(item->Owner());
    }
    return all;
  };
  const auto weapons = [&] { return static_cast<int>(made().size()); };
  EXPECT_TRUE(stand->isReady);
  EXPECT_TRUE(stand->beams->IsEnabled()) << "its beam shows that a weapon waits";
  EXPECT_EQ(weapons(), 0);

  ASSERT_TRUE(GoTo(kStand + Vec3(0, 0, 3), 0.5f, 90)) << "to the stand";
  ASSERT_TRUE(GoTo(kStand, 0.6f, 10, [&] { return !stand->isReady; }));
  ASSERT_TRUE(RunUntil([&] { return weapons() == 1; }, 2)) << "the stand makes a weapon for the frog";
  EXPECT_FALSE(stand->beams->IsEnabled()) << "and goes dark";
  EXPECT_EQ(stand->totalSpawned, 1);
  const Ref<SceneObject> weapon = made().front();
  // Fetches the item each time and requires this very frog as its holder; a weapon merely lying
  // nearby fails.
  const auto held = [&] {
    const auto item = weapon->Get<zvFrogCarriedItem>();
    return item && item->IsHeld() && item->GetFrogPlayer() == frog;
  };
  RunSeconds(0.5);
  EXPECT_TRUE(held()) << "the weapon is in the frog's hands, not dropped beside it";
  EXPECT_TRUE(frog->IsHoldingSomething());
  EXPECT_LT(Distance(weapon->Position(), frog->character()->GetBody()->Position()), 1.5f) << "it stays with the frog";
  Picture("balance_room_weapon_stand");

  // Out and back in while the stand is dark: nothing more.
  ASSERT_TRUE(GoTo(kStand + Vec3(0, 0, 4), 0.5f, 10));
  ASSERT_TRUE(GoTo(kStand, 0.6f, 10));
  RunSeconds(1);
  EXPECT_EQ(stand->totalSpawned, 1) << "an empty stand gives nothing";
  EXPECT_TRUE(held()) << "carried out and back in";
  // The frog steps out before the wait, so that it is not standing in the stand when the next
  // weapon shows.
  ASSERT_TRUE(GoTo(kStand + Vec3(0, 0, 4), 0.5f, 10));
  ASSERT_TRUE(RunUntil([&] { return stand->isReady; }, 31)) << "the next weapon shows 30 s after the last";
  EXPECT_TRUE(stand->beams->IsEnabled());
}

}  // namespace
}  // namespace game
