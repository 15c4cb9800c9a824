/*
 * Puts a bat or a pistol before a frog, has it picked up by key and counts what each press or
 * click sets off. The counts come from handlers added to the events of the melee controller and
 * the gun, so a test must add its handler before the first press. Around the counts, the name of
 * the active avatar controller tells whether the frog is walking or swinging.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/controllers/gun_prop_controller.h"
#include "game/props/controllers/melee_prop_controller.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/weapons/guns/gun_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog standing in the town and something to pick up just in front of it.
class SwingAndShoot : public Play {
 protected:
  // The base set-up has to run before a frog can be picked, and picking it is what makes the first
  // player exist. If no frog is picked, the fatal assertion leaves before the player is read, and
  // the test body is not run.
  void SetUp() override {
    Play::SetUp();
    frog = PickTheGreenFrogByKeys({0, 0.05f, -8}, FromEuler(0, 180, 0));
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    player = zvPlayerManagement::Instance()->players[0];
  }

  /// Lays `name` down in front of the frog and picks it up by Collect.
  Ref<zvPropItem> PickUp(std::string_view name) {
    // The frog stands at z -8 turned by 180 degrees, so z -8.9 is 0.9 in front of it. The doubled
    // braces come out of the format as single ones.
    const auto prop =
        Spawn(fmt::format(R"({{"template": "{}", "position": [0, 0.2, -8.9]}})", name))->Get<zvPropItem>();
    // The prop starts 0.2 up and gets a second to come to rest before Collect. It is returned
    // whether or not it was taken, so callers check its fixing first.
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(0.7);
    return prop;
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }

  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

TEST_F(SwingAndShoot, AttackSwingsTheBatAndTheFrogWalksOnWithIt) {
  const auto bat = PickUp("props/bat");
  ASSERT_TRUE(bat->fixing) << "Collect puts the bat in the hand";
  const auto melee = bat->Get<zvMeleePropController>();
  ASSERT_TRUE(melee);
  int swings = 0;
  melee->OnUseProp.Add([&swings] { ++swings; });
  ASSERT_EQ(Controller(), "walking_controller");
  ASSERT_TRUE(frog->avatarEntity());
  const float healthBefore = frog->avatarEntity()->health();

  Press(Key::F);
  RunFrames(3);
  EXPECT_EQ(swings, 1) << "Attack swings it";
  EXPECT_EQ(Controller(), "shove_projectile_animated");
  EXPECT_TRUE(melee->input().detect) << "and looks for what it hits";
  Picture("frog_swings_bat");
  // Only three frames have passed since the first press, so the swing is still under way and the
  // count must stay at 1.
  Press(Key::F);
  RunFrames(3);
  EXPECT_EQ(swings, 1) << "a second press within the swing starts nothing";

  // Long enough for the swing to end, so that the hit detection is off and the walking controller
  // is back before the next press.
  RunSeconds(1.5);
  EXPECT_FALSE(melee->input().detect);
  EXPECT_EQ(Controller(), "walking_controller") << "the frog walks on after the swing";
  EXPECT_EQ(frog->avatarEntity()->health(), healthBefore) << "the bat never strikes its holder";
  ASSERT_TRUE(bat->fixing);
  EXPECT_EQ(bat->fixing->location, zvPropFixingLocation::Right_Hand) << "with the bat still in its hand";
  Press(Key::F);
  RunFrames(3);
  EXPECT_EQ(swings, 2) << "and swings again";
}

TEST_F(SwingAndShoot, AHeldPistolFiresOncePerClick) {
  const auto pistol = PickUp("weapons/pistol");
  ASSERT_TRUE(pistol->fixing) << "Collect puts the pistol in the hand";
  const auto gun = pistol->Get<zvGunPropController>();
  // The outer object is the prop's controller and the inner one is what raises OnShoot, so both
  // must exist before the handler is added.
  ASSERT_TRUE(gun && gun->gun);
  EXPECT_FALSE(gun->currentAvatarProfileId.empty()) << "the gun knows who holds it";
  int shots = 0;
  gun->gun->OnShoot.Add([&shots] { ++shots; });

  // The button stays down for a second and a half, so a gun that repeats while the trigger is held
  // would be counted more than once.
  MouseDown();
  RunSeconds(1.5);
  Picture("frog_fires_pistol");
  MouseUp();
  EXPECT_EQ(shots, 1) << "holding the trigger fires once";
  // The released button is left up for two frames, so the next press arrives as a new click and
  // not as part of the long hold.
  RunFrames(2);
  MouseDown();
  RunFrames(2);
  MouseUp();
  EXPECT_EQ(shots, 2) << "and the next click again";
}

}  // namespace
}  // namespace game
