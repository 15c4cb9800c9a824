#include "engine/render/renderer.h"
#include "game/props/carried/carry_item.h"
#include "game/weapons/guns/object_spawners.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// A frog out of bed in the Balance Room, played by the pad, and the weapon stand in the south of the hall.
class OlderFrogWeaponStand : public OlderFrogPlay {
 protected:
  OlderFrogWeaponStand() { pad.emplace(); }

  static constexpr Vec3 kStand{11, 0, -30};

  Ref<zvWeaponSpawner> Stand() const {
    const Ref<SceneObject> stand = Find("weapon stand");
    return stand ? stand->Get<zvWeaponSpawner>() : nullptr;
  }
};

TEST_F(OlderFrogWeaponStand, AFrogOnItsFeetStepsInAndTheStandMakesAWeaponGoesDarkAndShowsTheNextAfterThirtySeconds) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto stand = Stand();
  ASSERT_TRUE(stand);
  const auto weapons = [] {
    int count = 0;
    for (const auto& item : FindAllInScenes<zvCarryItem>()) {
      count += item->Owner()->Name() == "bat" || item->Owner()->Name() == "sword";
    }
    return count;
  };
  EXPECT_TRUE(stand->isReady);
  EXPECT_TRUE(stand->beams->IsEnabled()) << "its beam shows that a weapon waits";
  EXPECT_EQ(weapons(), 0);

  ASSERT_TRUE(GoTo(kStand + Vec3(0, 0, 3), 0.5f, 90)) << "to the stand";
  ASSERT_TRUE(GoTo(kStand, 0.6f, 10, [&] { return !stand->isReady; }));
  ASSERT_TRUE(RunUntil([&] { return weapons() == 1; }, 2)) << "the stand makes a weapon for the frog";
  EXPECT_FALSE(stand->beams->IsEnabled()) << "and goes dark";
  EXPECT_EQ(stand->totalSpawned, 1);
  Picture("balance_room_weapon_stand");

  // Out and back in while the stand is dark: nothing more.
  ASSERT_TRUE(GoTo(kStand + Vec3(0, 0, 4), 0.5f, 10));
  ASSERT_TRUE(GoTo(kStand, 0.6f, 10));
  RunSeconds(1);
  EXPECT_EQ(stand->totalSpawned, 1) << "an empty stand gives nothing";
  ASSERT_TRUE(GoTo(kStand + Vec3(0, 0, 4), 0.5f, 10));
  ASSERT_TRUE(RunUntil([&] { return stand->isReady; }, 31)) << "the next weapon shows 30 s after the last";
  EXPECT_TRUE(stand->beams->IsEnabled());
}

}  // namespace
}  // namespace game
