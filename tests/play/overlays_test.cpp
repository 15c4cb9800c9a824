/*
 * Plays one frog at the keyboard and checks which layers lie over the player's view while it holds
 * a gun, a camcorder or a spyglass. SetUp puts the frog in the town facing south, PickUp spawns a
 * prop in front of it and collects it, and the tests then fetch the player's layer by its id and
 * ask Shows about it. Text on the screen is checked beside the layers, so that a layer that is on
 * but blank would fail too.
 */
#include "engine/canvas/image.h"
#include "game/avatar/avatar.h"
#include "game/players/player_management.h"
#include "game/props/prop_item.h"
#include "game/ui/layers/ui_ammo_layer.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/weapons/guns/gun_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog in the town and something to pick up just in front of it.
class Overlays : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    frog = PickTheGreenFrogByKeys({0, 0.05f, -8}, FromEuler(0, 180, 0));
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
  }

  /// Lays `name` down in front of the frog and picks it up by Collect.
  Ref<zvPropItem> PickUp(std::string_view name) {
    // The frog stands at z -8 and faces -z, so -8.9 is 0.9 m ahead of it. The second before E lets
    // the prop come to rest. The doubled braces are fmt's way of writing single ones in the JSON.
    const auto prop =
        Spawn(fmt::format(R"({{"template": "{}", "position": [0, 0.2, -8.9]}})", name))->Get<zvPropItem>();
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(0.7);
    return prop;
  }

  /// The player's layer of that id, if it has been made.
  template <class Layer>
  static Ref<Layer> PlayersLayer(std::string_view id) {
    // A player without a camera gives null, which Shows takes as not shown. players[0] must exist,
    // so call this after SetUp has picked the frog.
    const auto camera = zvUICameraManager::PlayerUICamera(zvPlayerManagement::Instance()->players[0]);
    return camera ? camera->GetUILayer(id).As<Layer>() : nullptr;
  }

  /// Whether the layer is there to be seen.
  static bool Shows(const Ref<zvUICameraLayer>& layer) {
    return layer && layer->Owner()->IsActive() && layer->IsEnabled();
  }

  Ref<zvAvatar> frog;
};

TEST_F(Overlays, AHeldGunShowsItsCountWhichFollowsItsShotsAndAReticuleWhileAimed) {
  const auto rifle = PickUp("weapons/rifle");
  ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hand";
  const auto gun = rifle->Get<zvGunSystem>();
  const auto layer = PlayersLayer<zvUIAmmoLayer>("ammoIOS");
  ASSERT_TRUE(Shows(layer)) << "taking the gun up opens the ammunition layer";
  EXPECT_TRUE(Sees("RIFLE"));
  EXPECT_TRUE(Sees(fmt::format("30 / {}", gun->GetTotalString())));
  EXPECT_FALSE(layer->reticule->IsEnabled()) << "no reticule before aiming";

  KeyDown(Key::LeftControl);
  RunSeconds(0.5);
  EXPECT_TRUE(layer->reticule->IsEnabled()) << "Strafe aims, and the reticule shows";
  Picture("rifle_aimed_with_its_count");
  KeyDown(Key::J);
  RunFrames(3);
  EXPECT_FALSE(layer->reticule->IsEnabled()) << "zooming hides it";
  KeyUp(Key::J);
  RunFrames(3);
  EXPECT_TRUE(layer->reticule->IsEnabled());

  MouseDown();
  // Starting from 30, the button stays down until at least three rounds are gone. The exact count
  // depends on the frame of release, so the text is compared with the magazine's own ammo.
  ASSERT_TRUE(RunUntil([&] { return gun->gunMagazine.ammo <= 27; }, 2)) << "the rifle fires while held";
  MouseUp();
  RunFrames(2);
  EXPECT_TRUE(Sees(fmt::format("{} / {}", gun->gunMagazine.ammo, gun->GetTotalString()))) << "the count follows";
  KeyUp(Key::LeftControl);
  RunFrames(3);
  EXPECT_FALSE(layer->reticule->IsEnabled());

  Press(Key::H);
  RunSeconds(1);
  EXPECT_FALSE(Shows(layer)) << "holstering the gun puts the layer away";
  EXPECT_FALSE(Sees("RIFLE"));
  Press(Key::H);
  RunSeconds(1);
  EXPECT_TRUE(Shows(layer)) << "and fetching it back shows it again";
  Press(Key::E);
  RunSeconds(1);
  EXPECT_FALSE(Shows(layer)) << "as does dropping it";
}

TEST_F(Overlays, ACamcorderAndASpyglassLayTheirPicturesOverTheViewWhileHeld) {
  const auto camcorder = PickUp("props/camcorder");
  ASSERT_TRUE(camcorder->fixing) << "Collect puts the camcorder in the hand";
  ASSERT_TRUE(Shows(PlayersLayer<zvUICameraLayer>("camcorder"))) << "its viewfinder is over the view";
  EXPECT_TRUE(Sees("REC"));
  Picture("frog_holds_camcorder");
  Press(Key::E);
  RunSeconds(1);
  EXPECT_FALSE(camcorder->fixing);
  EXPECT_FALSE(Shows(PlayersLayer<zvUICameraLayer>("camcorder"))) << "and gone once it is put down";
  EXPECT_FALSE(Sees("REC"));

  // The camcorder has to be down by now, since E with a prop in the hand lets it go, as the
  // presses above show.
  const auto spyglass = PickUp("props/spyglass");
  ASSERT_TRUE(spyglass->fixing) << "Collect puts the spyglass in the hand";
  ASSERT_TRUE(Shows(PlayersLayer<zvUICameraLayer>("scope"))) << "the scope's window is over the view";
  Picture("frog_holds_spyglass");
  Press(Key::E);
  RunSeconds(1);
  EXPECT_FALSE(Shows(PlayersLayer<zvUICameraLayer>("scope")));
}

}  // namespace
}  // namespace game
