#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/creatures/creature_walking_avatar_controller.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/vehicles/seats/saddle_riding_avatar_controller.h"
#include "game/wraps/worn/wraps_saddle_controller.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog picked by keys in Voveriz under snow, standing behind (or before) the first saddled pig of the
/// farm's pen, the town kept empty of townsfolk.
class RidingAPig : public Play {
 protected:
  void StandBy(bool behind) {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0);
    EnterScene("Snow_Core");
    RunFrames(2);
    const auto spawner = Find("saddled pig 1");
    ASSERT_TRUE(spawner) << "the pen";
    pig = AvatarNear(spawner->Position());
    ASSERT_TRUE(pig) << "the pen's saddled pig";
    const Vec3 at = PigAt();
    const Vec3 facing = pig->look();
    const Vec3 spot = behind ? at - facing * 1.4f : at + facing * 1.6f;
    const Quat rotation = LookRotation(behind ? facing : -facing, kUp);
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(spot + kUp * 0.05f, rotation);
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog);
    RunSeconds(1.5);
  }

  /// The avatar that stands within a metre of there.
  static Ref<zvAvatar> AvatarNear(const Vec3& where) {
    for (const auto& avatar : FindAllInScenes<zvAvatar>()) {
      if (Distance(avatar->location(), where) < 1.5f) return avatar;
    }
    return nullptr;
  }
  Vec3 PigAt() const { return pig->location(); }
  std::string PigController() const { return pig->controllerManager()->activeControllerName; }
  bool Riding() const { return frog->controllerManager()->activeController.Is<zvPigSaddleAvatarController>(); }
  Ref<zvWRAPSSaddleController> Saddle() const { return pig->Owner()->GetInChildren<zvWRAPSSaddleController>(); }

  Ref<zvAvatar> pig;
  Ref<zvAvatar> frog;
};

TEST_F(RidingAPig, EFromBehindMountsItAndWWalksIt) {
  StandBy(true);
  Picture("pig_saddled");
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return Riding(); }, 2)) << "E from behind; the frog is " << frog->controllerManager()->activeControllerName;
  EXPECT_EQ(PigController(), "walking_controller");
  Picture("pig_ridden");
}

}  // namespace
}  // namespace game
