#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog standing in the town and a cone just in front of it.
class CarryAndThrow : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Press(Key::Space);
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    // TODO(selection): picked on the plinths once they hand out frogs.
    frog = Spawn(R"({"template": "avatar/frog", "position": [0, 0.05, -8], "rotation": [0, 180, 0]})")->Get<zvAvatar>();
    frog->Init();
    player->avatar = frog;
    frog->SetPlayer(player);
    cone = Spawn(R"({"template": "props/cone", "position": [0, 0.2, -8.9]})")->Get<zvPropItem>();
    RunSeconds(1);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  /// Where the prop rides, or nothing while it is loose.
  std::optional<zvPropFixingLocation> Riding() const {
    return cone->fixing ? std::optional(cone->fixing->location) : std::nullopt;
  }

  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
  Ref<zvPropItem> cone;
};

TEST_F(CarryAndThrow, TheFrogCarriesWhatItLooksAt) {
  ASSERT_EQ(Controller(), "walking_controller");
  ASSERT_FALSE(Riding());
  Press(Key::E);
  RunFrames(3);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "Collect puts the cone looked at into the hand";
  EXPECT_FALSE(frog->propManager()->handsEmpty());
  Picture("frog_holds_cone");

  RunSeconds(0.5);
  Press(Key::E);
  RunFrames(3);
  EXPECT_FALSE(Riding()) << "Collect again drops it";
  RunSeconds(1);
  EXPECT_LT(cone->Owner()->Position().y, 0.5f) << "and it falls";

  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "picked up again";
  Press(Key::H);
  RunFrames(3);
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Back) << "Holster puts it on the back";
  EXPECT_TRUE(frog->propManager()->handsEmpty());
  Picture("frog_holsters_cone");
  RunSeconds(0.7);
  Press(Key::H);
  RunFrames(3);
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "and fetches it";

  Press(Key::Space);
  RunSeconds(1.5);
  ASSERT_TRUE(frog->isLimp());
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "going limp keeps it in the hand";
  EXPECT_TRUE(cone->isChild);
  Picture("frog_limp_with_cone");
}

}  // namespace
}  // namespace game
