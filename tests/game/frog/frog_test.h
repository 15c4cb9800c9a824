#pragma once

#include "game/core/scenes/scene_loading.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {

/// A scene with the interface, the saves and the cameras, into which the tests put older frogs.
class FrogTest : public EngineTest {
 protected:
  using zvFrogManager = zvDepreciated::zvFrogManager;

  void SetUp() override { OpenFrogScene("frog_room"); }

  /// A scene of that name with the managers that frogs call, which has finished loading.
  void OpenFrogScene(std::string_view name) {
    WriteContent(fmt::format("scenes/{}.json", name), R"({"objects": [{"template": "managers/interface"},
        {"template": "managers/saves"}, {"template": "managers/save_activation"}, {"template": "managers/camera"}, {"template": "managers/scene_loading"}]})");
    OpenScene(name);
    ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  }

  static Ref<zvPlayer> AddPlayer(int identity) {
    const auto player = SceneObject::Create("player")->Add<zvPlayer>();
    player->identity = identity;
    player->Actions = zvPlayerActions::CreateWithJoystickBindings();
    return player;
  }

  /// A frog of the player, awakened and so activated; `fields` are those of its `zvFrogData`.
  Ref<zvFrogData> AddFrog(const Ref<zvPlayer>& player, std::string_view fields = "{}") {
    const auto frog =
        Spawn(fmt::format(R"({{"name": "frog", "components": {{"zvFrogData": {}}}}})", fields))->Get<zvFrogData>();
    frog->SetPlayer(player);
    frog->AwakenFrog();
    return frog;
  }
  Ref<zvFrogData> AddNPC(std::string_view fields = "{}") {
    const auto frog =
        Spawn(fmt::format(R"({{"name": "npc", "components": {{"zvFrogData": {}}}}})", fields))->Get<zvFrogData>();
    frog->AwakenNPC();
    return frog;
  }

  static void SetPvp(bool on) { zvSaveDataManager::SetBoolean(on, zvSaveDataManager::SETTINGS, "pvp", 0); }
  static void SetOutfit(std::string_view outfit, int playerNum) {
    zvSaveDataManager::SetString(outfit, zvSaveDataManager::COSTUME, "outfit", playerNum);
  }
  static Ref<zvFrogManager> Registry() { return zvFrogManager::GetInstance(); }
};

}  // namespace game
