#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/avatar/avatar.h"
#include "game/avatar/avatar_components.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "support/engine_test.h"
#include "support/input_events.h"

namespace game {

/// A walking frog that picks props up, the keyboard's actions to hand them, and the sound manager to hear them.
class HeldProps : public EngineTest {
 protected:
  HeldProps() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"template": "managers/sound"})");
    Spawn(R"({"template": "managers/tools"})");
    Spawn(R"({"layer": "Terrain", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [200, 2, 200]}}})");
    Spawn(R"({"template": "managers/camera"})");
    camera = Spawn(R"({"template": "camera/scene", "position": [0, 2, -3]})");
    profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = "hopper";
    entity.profile = profile;
    avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    avatar->Owner()->Add<zvEntityAvatarComponent>()->avatarEntity = &entity;
    avatar->Init();
    avatar->AssignDefaultListeners();  // Its managers then follow the passes.
    avatar->ActivateWithController("walking_controller");
    props = avatar->propManager();
    player = SceneObject::Create("keyboard player")->Add<zvPlayer>();
    player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
    player->avatar = avatar;  // It drives the avatar's passes; the tests hand the props their input.
    // Sounds are measured from the cameras, which count once loading has finished.
    EXPECT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  }

  Ref<zvPropItem> Prop(std::string_view json, const Vec3& at = {0, 1, 1}) {
    const auto object = Spawn(json);
    object->SetPosition(at);
    return object->Get<zvPropItem>();
  }

  /// Hands the player's actions of this frame to the prop, as the prop manager does.
  void Input(const Ref<zvPropItem>& prop) {
    prop->readyForInput = true;
    prop->ProcessInput(player);
  }
  /// Takes the camera out of the way, so that what lies here is past its nearest level of detail.
  void LookAway() { camera->SetPosition({0, 2, -80}); }
  /// Presses a key and hands that frame's actions to the prop.
  void PressFor(const Ref<zvPropItem>& prop, std::initializer_list<Key> keys) {
    for (const Key key : keys) KeyDown(key);
    RunFrames(1);
    Input(prop);
    for (const Key key : keys) KeyUp(key);
    RunFrames(1);
  }

  /// How many one-shot sources started this clip since the last call.
  int Played(std::string_view clip) {
    RunFrames(1);
    int count = 0;
    for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip->Name() == clip && source->Time() < 0.1f) ++count;
    }
    return count;
  }

  Ref<zvIPACSAvatarProfile> profile;
  zvAvatarEntity entity;
  Ref<zvAvatar> avatar;
  Ref<zvAvatarPropManager> props;
  Ref<zvPlayer> player;
  Ref<SceneObject> camera;
};

}  // namespace game
