/*
 * Opens and closes a player's phone through the second display facade and checks that the first
 * facade reports the same layer as open.
 */
#include "game/ui/ui_display_v2.h"

#include "game/frog/frog_test.h"
#include "game/ui/ui_display.h"

namespace game {
namespace {

using SecondDisplay = FrogTest;

TEST_F(SecondDisplay, OpensAndClosesAPlayersLayersLikeTheFirst) {
  const auto player = AddPlayer(1);
  ASSERT_TRUE(zvUIV2::zvUIDisplay::instance());
  EXPECT_EQ(zvUIV2::zvUIDisplay::instance()->Owner()->Name(), "zvUIDisplay");
  EXPECT_FALSE(zvUIV2::zvUIDisplay::IsPhoneOpen(player));
  zvUIV2::zvUIDisplay::OpenPhone(player);
  // The state is asked for a frame after the call, on opening as on closing.
  RunFrames(1);
  EXPECT_TRUE(zvUIV2::zvUIDisplay::IsPhoneOpen(player));
  EXPECT_TRUE(zvUIDisplay::IsPhoneOpen(player)) << "the same layer as the first facade's";
  zvUIV2::zvUIDisplay::ClosePlayerUI(player, "phone");
  RunFrames(1);
  EXPECT_FALSE(zvUIV2::zvUIDisplay::IsPhoneOpen(player));
  zvUIV2::zvUIDisplay::ClosePlayerUI(nullptr, "phone");  // Without a player, nothing happens.
}

}  // namespace
}  // namespace game
