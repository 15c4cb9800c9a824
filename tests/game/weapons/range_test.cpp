/*
 * Fires a rifle, held still in a small scene built as JSON, and checks what follows: the rate of
 * fire, the magazine and its display, the push on a crate and the bounce off a wall. The fixture
 * opens the scene, initialises the rifle and ties its two events to counters. A test then aims,
 * holds the trigger over real frames, and reads the counters and the motion of what was hit or
 * fired.
 */
#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "game/ui/layers/ui_ammo_layer.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "support/engine_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// A rifle clamped on a stand at a range, aimed at a crate, with a wall to one side.
class Range : public EngineTest {
 protected:
  Range() {
    WriteContent("scenes/range.json", R"({"objects": [
      {"template": "sky/daylight"}, {"template": "managers/effects"}, {"template": "managers/interface"}, {"template": "managers/sound"},
      {"name": "camera", "tag": "MainCamera", "position": [2.2, 1.7, -1.6], "rotation": [12, -35, 0],
       "components": {"Camera": {"fieldOfView": 50, "nearClip": 0.05, "farClip": 500}}},
      {"name": "lawn", "static": true, "layer": "Terrain", "position": [0, -0.5, 10], "scale": [40, 1, 40],
       "components": {"MeshRenderer": {"mesh": "cube", "tint": "#6cbe45"}, "BoxCollider": {}}},
      {"name": "wall", "static": true, "layer": "Building", "position": [-3, 1.5, 10], "scale": [0.4, 3, 12],
       "components": {"MeshRenderer": {"mesh": "cube", "tint": "#e6c9a0"}, "BoxCollider": {}}},
      {"name": "crate", "template": "props/crate", "position": [0, 0.4, 8]},
      {"name": "rifle", "template": "weapons/rifle", "position": [0, 1.0, 0],
       "set": {"RigidBody": {"isKinematic": true}}}]})");
    OpenScene("range");
    rifle = World::Get().FindByName("rifle")->Get<zvGunSystem>();
    rifle->Init();
    rifle->OnShoot.Add([this] { ++shots; });
    rifle->OnDryFire.Add([this] { ++clicks; });
  }

  /// Holds the trigger, as a holder does every frame.
  void Hold(double seconds) {
    // A tenth of a millisecond is taken off so that rounding in the summed frame times can't add
    // one more frame, and with it one more call to Shoot.
    const double until = Clock::Now() + seconds - 1e-4;
    while (Clock::Now() < until) {
      // Shoot is called on every frame and the rifle itself keeps the rate. The frame after it
      // moves the clock on, without which the loop would not end.
      rifle->Shoot();
      RunFrames(1);
    }
  }
  void AimAt(const Vec3& point) { rifle->Owner()->LookAt(point); }

  Ref<zvGunSystem> rifle;
  int shots = 0;
  int clicks = 0;
};

TEST_F(Range, TheRifleEmptiesItsMagazineIntoTheCrateAndClicksDry) {
  const Ref<RigidBody> crate = World::Get().FindByName("crate")->Get<RigidBody>();
  const Vec3 start = crate->Position();
  AimAt(start + Vec3(0, 0.15f, 0));
  EXPECT_EQ(rifle->gunMagazine.ammo, 30);
  // What the rifle's holder opens when it takes the rifle up.
  const auto shown = std::make_shared<zvUIAmmoLayerData>();
  shown->gunSystem = rifle;
  shown->info.gunName = "Rifle";
  // The layer is handed the gun, not a number, so its text follows the magazine from 30 to 27 to 0
  // without another update from here.
  zvUICameraManager::SystemUICamera()->UpdateUILayer("ammoIOS", shown);
  RunFrames(2);
  EXPECT_TRUE(FindText("30 / 0")) << DescribeScreen();
  Hold(0.36);
  EXPECT_EQ(shots, 3) << "every tenth of a second";
  EXPECT_EQ(rifle->gunMagazine.ammo, 27);
  EXPECT_TRUE(FindText("27 / 0")) << "the ammunition layer counts down";
  Picture("rifle_fires");
  Hold(1.2);
  Picture("crate_knocked_back");
  Hold(1.6);
  // The three holds add up to 3.16 s. At a tenth of a second a shot, 30 rounds take about 3 s,
  // which leaves a little time for pulls on the empty magazine.
  EXPECT_EQ(rifle->gunMagazine.ammo, 0);
  EXPECT_EQ(shots, 30);
  EXPECT_GT(clicks, 0) << "then it clicks";
  const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("ammoIOS").As<zvUIAmmoLayer>();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->weaponPanel->ammoDisplay->GetText(), "0 / 0");
  RunSeconds(0.5);
  EXPECT_GT(crate->Position().z - start.z, 0.3f) << "knocked back";
}

TEST_F(Range, AGrazingShotGlancesOffTheWall) {
  // The wall is 0.4 m thick and centred on x = -3, so its near face is at x = -2.8. A line from
  // the rifle to this point meets the face near z = 14.9, inside the wall's stretch from 4 to 16
  // m, at roughly 11 degrees.
  AimAt({-3.0f, 1.0f, 16});
  List<bool> ricochets;
  Hold(0.11);
  ASSERT_EQ(shots, 1);
  const auto rounds = FindAllInScenes<zvBulletFlight>();
  ASSERT_EQ(rounds.Count(), 1);
  // The listener has to be in place before the time runs that carries the round to the wall, or
  // the first entry would not be its first impact.
  rounds[0]->OnImpact.Add([&](zvBallisticImpact impact) { ricochets.Add(impact.ricochet); });
  RunSeconds(0.5);
  ASSERT_FALSE(ricochets.IsEmpty());
  EXPECT_TRUE(ricochets[0]) << "it bounces off at a shallow angle";
  // The round flies out towards negative x, so a positive speed there means the wall has turned it
  // round.
  EXPECT_GT(rounds[0]->currentVel().x, 0) << "away from the wall";
}

}  // namespace
}  // namespace game
