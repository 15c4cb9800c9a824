#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/selection/player_avatar_selection_system.h"
#include "game/avatar/selection/viewable_avatar_plinth.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// Players who come to the town and take their frogs from the plinths.
class FrogPeople : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
  }

  static Ref<zvPlayer> PlayerNumber(int number) {
    for (const auto& player : zvPlayerManagement::GetPlayers()) {
      if (player->playerNum() == number) return player;
    }
    return nullptr;
  }

  static std::string WhoIs(const Ref<zvAvatar>& avatar) {
    const auto entity = avatar ? avatar->avatarEntity() : nullptr;
    return entity ? entity->avatarid() : "";
  }

  static std::string Controller(const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeControllerName;
  }

  static Vec3 Where(const Ref<zvAvatar>& avatar) { return avatar->controllerManager()->GetCorePosition(); }
};

TEST_F(FrogPeople, APlayerPicksAFrogOnThePlinths) {
  Press(Key::Space);
  RunSeconds(1);
  const Ref<zvPlayer> player = PlayerNumber(1);
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->hasAvatar()) << "it browses first";
  EXPECT_TRUE(player->inSelection);
  Picture("plinths_green");

  Press(Key::RightArrow);
  RunSeconds(1);
  Picture("plinths_blue");
  Press(Key::Space);
  RunSeconds(1);
  ASSERT_TRUE(player->hasAvatar());
  EXPECT_EQ(WhoIs(player->avatar), "frog_blue");
  EXPECT_EQ(Controller(player->avatar), "walking_controller");
  EXPECT_FALSE(player->inSelection);
  Hold(Key::W, 1.5);
  Picture("blue_frog_walks");
}

}  // namespace
}  // namespace game
