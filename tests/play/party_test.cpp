#include "engine/input/input.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/selection/character_selection.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/wraps/costumes/character_select_costume_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_assembler.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

using enum zvCharacterSelectionState;

Ref<SceneObject> Find(std::string_view name) { return World::Get().FindByName(name); }

Ref<zvCharacterSelectionAvatarController> Seat(int plinth) {
  const auto object = Find(fmt::format("plinth {}", plinth));
  return object ? object->Find("seat")->Get<zvCharacterSelectionAvatarController>() : nullptr;
}
Ref<zvCharacterSelectionCameraController> RoomCamera() {
  const auto object = Find("selection camera");
  return object ? object->Get<zvCharacterSelectionCameraController>() : nullptr;
}
Ref<zvAvatar> FrogOf(int player) {
  const List<Ref<zvPlayer>> players = zvPlayerManagement::GetPlayers();
  return players.HasIndex(player - 1) ? players[player - 1]->avatar : nullptr;
}
/// Player n's frog sits on plinth n.
bool Seated(int n) {
  const auto frog = FrogOf(n);
  return frog && frog->controllerManager()->activeController == Seat(n);
}
std::string Beam(int plinth) { return Seat(plinth)->lightGizmo->currentExpression; }
/// The turn of the character on its plinth, in (-180, 180].
float Yaw(int plinth) {
  const float yaw = Seat(plinth)->seatedAnimatorPosition->LocalEuler().y;
  return yaw > 180 ? yaw - 360 : yaw;
}

TEST_F(Play, PartyRoom) {
  TestPad one, two;
  EnterThePartyRoom(one);
  ASSERT_TRUE(WaitForText("2 Players(Controllers only)"));
  Picture("party_room_empty");
  Press(one, Control::Action1);
  RunSeconds(1.5);
  ASSERT_TRUE(Seated(1)) << "pad 1's A seats the green frog" << zvPlayerManagement::GetPlayers().Count() << " " << (FrogOf(1) ? FrogOf(1)->controllerManager()->activeControllerName : "no frog") << " " << (FrogOf(1) ? fmt::format("{}", FrogOf(1)->Owner()->Position()) : "");
  EXPECT_EQ(Beam(1), "choose");
  EXPECT_TRUE(Sees("Jump To Join")) << "the join screen stays while one player is active";
  Press(two, Control::Action1);
  RunSeconds(1.5);
  ASSERT_TRUE(Seated(2));
  EXPECT_EQ(RoomCamera()->currentState, CHOOSE);
  EXPECT_FALSE(Sees("Jump To Join"));
  Picture("party_room_choose");
  EXPECT_EQ(Yaw(1), 0);
}

}  // namespace
}  // namespace game
