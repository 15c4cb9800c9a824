#pragma once

#include "engine/render/camera.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/core/scenes/scene_loading.h"
#include "game/players/player.h"
#include "support/player_test.h"

namespace game {

/// An empty scene with the camera manager, which has finished loading.
class CameraTest : public PlayerTest {
 protected:
  void SetUp() override {
    Spawn(R"({"template": "managers/camera"})");
    ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  }

  /// A slot that follows whichever pad is active.
  static Ref<zvPlayer> AddPlayer(int identity) {
    const auto player = SceneObject::Create("player")->Add<zvPlayer>();
    player->identity = identity;
    player->Actions = zvPlayerActions::CreateWithJoystickBindings();
    return player;
  }

  static Ref<zvCameraDisplay> Display(int slot = 0) { return zvCameraManager::Instance()->cameraDisplays()[slot]; }
};

}  // namespace game
