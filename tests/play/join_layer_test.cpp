/*
 * Opens the join screen in a small lobby and checks when a tap makes a player, that showing the
 * layer again doubles no handler, and that the back button leads to the title. Open stores the
 * setting for several players before it enters the scene and opens the layer.
 */
#include "game/avatar/selection/join_layer.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "play/play_test.h"

namespace game {
namespace {

class JoinLayer : public Play {
 protected:
  Ref<zvUIJoinLayer> Open(bool allowMulti) {
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, allowMulti);
    WriteContent("scenes/lobby.json",
                 R"({"objects": [{"template": "managers/common"}, {"components": {"Camera": {}}}]})");
    EnterScene("lobby");
    zvUICameraManager::OpenSystemScreen("Join");
    return zvUICameraManager::SystemUICamera()->GetUILayer("Join").As<zvUIJoinLayer>();
  }
};

TEST_F(JoinLayer, ATapJoinsOnlyWithoutControllersAndAfterASecond) {
  Open(true);
  // Longer than the second in which taps are ignored, so the refusal below comes from the setting
  // and not from the delay.
  RunSeconds(1.5);
  EXPECT_TRUE(Sees("Jump To Join\n1-2 Players"));
  Tap({640, 400});
  EXPECT_TRUE(zvPlayerManagement::GetPlayers().IsEmpty()) << "controllers only";

  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, false);
  // Opening it again takes up the changed setting and starts the second anew, so the tap right
  // after it is refused.
  zvUICameraManager::OpenSystemScreen("Join");
  EXPECT_TRUE(Sees("Tap To Play\nSelect Frog"));
  Tap({640, 400});
  EXPECT_TRUE(zvPlayerManagement::GetPlayers().IsEmpty()) << "too soon after it opened";
  RunSeconds(1);
  Tap({640, 400});
  EXPECT_EQ(zvPlayerManagement::GetPlayers().Count(), 1);
  EXPECT_FALSE(Sees("Tap To Play"));
}

TEST_F(JoinLayer, EachHandlerIsSubscribedOnce) {
  const auto layer = Open(false);
  for (int again = 0; again < 3; ++again) {
    zvUICameraManager::OpenSystemScreen("Join");
    layer->ShowLayer();
  }
  layer->HideLayer();
  EXPECT_FALSE(layer->simpleButton->OnPress.HasSubscribers()) << "one hide takes away the one tap handler";
  // Taking the handler away once must leave none, though the layer was shown again and again.
  layer->backButton->OnButtonPressed.Remove(layer, &zvUIJoinLayer::Leave);
  EXPECT_FALSE(layer->backButton->OnButtonPressed.HasSubscribers());
}

TEST_F(JoinLayer, TheBackButtonLeavesForTheTitle) {
  Open(false);
  RunSeconds(1.5);
  TapText("Back to the title");
  EXPECT_TRUE(zvPlayerManagement::GetPlayers().IsEmpty()) << "the tap is the back button's alone";
  RunFrames(2);
  WaitUntilLoaded();
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "ZQ_Title_Screen");
}

}  // namespace
}  // namespace game
