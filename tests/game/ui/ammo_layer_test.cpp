/*
 * Checks that the ammunition layer shows the magazine of the gun it was last given and changes
 * with that gun's shots. Show hands a gun to the system's interface camera, which updates the
 * layer, and Fire shoots until the magazine falls; Count reads the text that results. The scene
 * must be open first, as it brings the managers and both rifles.
 */
#include "engine/canvas/text.h"
#include "game/ui/layers/ui_ammo_layer.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/guns/gun_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Two rifles on stands, and the ammunition layer on the system's interface camera.
class AmmoLayer : public EngineTest {
 protected:
  AmmoLayer() {
    WriteContent("scenes/stands.json", R"({"objects": [
      {"template": "managers/effects"}, {"template": "managers/interface"}, {"template": "managers/sound"},
      {"name": "a", "template": "weapons/rifle", "position": [0, 1, 0], "set": {"RigidBody": {"isKinematic": true}}},
      {"name": "b", "template": "weapons/rifle", "position": [2, 1, 0], "set": {"RigidBody": {"isKinematic": true}}}]})");
    OpenScene("stands");
    for (const auto name : {"a", "b"}) {
      const auto gun = World::Get().FindByName(name)->Get<zvGunSystem>();
      gun->Init();
      guns.Add(gun);
    }
    RunSeconds(0.2);
  }

  void Show(const Ref<zvGunSystem>& gun) {
    const auto data = std::make_shared<zvUIAmmoLayerData>();
    data->gunSystem = gun;
    data->info.gunName = "RIFLE";
    zvUICameraManager::SystemUICamera()->UpdateUILayer("ammoIOS", data);
    // Kept as a member so that a test can still look at the layer after RemoveUILayer.
    layer = zvUICameraManager::SystemUICamera()->GetUILayer("ammoIOS").As<zvUIAmmoLayer>();
  }
  /// One round from that gun.
  void Fire(const Ref<zvGunSystem>& gun) {
    const int before = gun->gunMagazine.ammo;
    // A call to Shoot need not fire, so it is repeated until a round has left the magazine.
    ASSERT_TRUE(RunUntil([&] {
      gun->Shoot();
      return gun->gunMagazine.ammo < before;
    }));
  }
  std::string Count() const { return layer->weaponPanel->ammoDisplay->GetText(); }

  List<Ref<zvGunSystem>> guns;
  Ref<zvUIAmmoLayer> layer;
};

TEST_F(AmmoLayer, FollowsTheShotsOfTheLastGunShownAndNoneOnceHidden) {
  Show(guns[0]);
  ASSERT_TRUE(layer);
  EXPECT_EQ(Count(), "30 / 0");
  Fire(guns[0]);
  EXPECT_EQ(Count(), "29 / 0") << "a shot counts at once";

  Show(guns[1]);
  EXPECT_EQ(Count(), "30 / 0");
  // The first gun goes from 29 to 28 here, while the text stays with the second one's 30.
  Fire(guns[0]);
  EXPECT_EQ(Count(), "30 / 0") << "the first gun is no longer followed";
  Fire(guns[1]);
  EXPECT_EQ(Count(), "29 / 0");

  zvUICameraManager::SystemUICamera()->RemoveUILayer("ammoIOS");
  EXPECT_FALSE(layer->Owner()->IsActive());
  // The magazine falls to 28 but the text keeps 29. Showing the gun again reads the magazine
  // afresh.
  Fire(guns[1]);
  EXPECT_EQ(Count(), "29 / 0") << "a hidden layer follows nothing";
  Show(guns[1]);
  EXPECT_EQ(Count(), "28 / 0") << "until it is shown again";
}

}  // namespace
}  // namespace game
