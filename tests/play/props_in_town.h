#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {

/// A player at the keys whose green frog starts somewhere in the town to try its things out.
class PropsInTown : public virtual Play {
 protected:
  /// Starts the green frog at `at`, facing `yaw` degrees from north, and waits for it to stand.
  void StartAt(const Vec3& at, float yaw = 0, std::string_view world = {}) {
    frog = PickTheGreenFrogByKeys(at, AngleAxis(yaw, kUp), world);
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  Ref<zvAvatarPropManager> Hands() const { return frog->propManager(); }
  bool Holds(const Ref<zvPropItem>& prop) const {
    return prop && prop->IsHeld() && prop->fixing && prop->fixing->avatar() == frog;
  }
  /// Walks toward what lies ahead and picks it up with Collect, as a player does.
  bool PickUp(const Ref<zvPropItem>& prop) {
    for (int attempt = 0; attempt < 4 && !Holds(prop); ++attempt) {
      Press(Key::E);
      RunSeconds(0.8);
    }
    return Holds(prop);
  }
  /// Walks by the keys through each point in turn, each reached within half a metre.
  bool WalkBy(std::initializer_list<Vec3> points) {
    for (const Vec3& point : points) {
      const auto reached = [&] { return Distance(Where() * Vec3(1, 0, 1), point * Vec3(1, 0, 1)) < 0.5f; };
      if (!WalkTheKeysToward([&] { return Where(); }, point, reached, 8)) return false;
    }
    return true;
  }
  /// How many sounds of that clip are being heard just now.
  static int Heard(std::string_view clip) {
    int playing = 0;
    for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>())
      if (source->IsPlaying() && source->clip && source->clip->Name() == clip) ++playing;
    return playing;
  }
  /// Turns the view with the mouse until it looks toward `target`, as a player does; answers whether it does.
  bool TurnTheViewToward(const Vec3& target) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    for (int frame = 0; frame < 300; ++frame) {
      // Degrees to the right of the view, along the ground.
      const float off =
          SignedAngle(camera->Forward() * Vec3(1, 0, 1), (target - camera->Position()) * Vec3(1, 0, 1), kUp);
      if (std::abs(off) < 5) return true;
      MoveMouseBy({std::clamp(off * 0.2f, -10.0f, 10.0f), 0});
      RunFrames(1);
    }
    return false;
  }
  /// The component of that class nearest to `at`.
  template <class T>
  static Ref<T> Nearest(const Vec3& at) {
    Ref<T> best;
    float nearest = kInfinity;
    for (const Ref<T>& found : FindAllInScenes<T>()) {
      if (Distance(found->Owner()->Position(), at) < nearest) {
        nearest = Distance(found->Owner()->Position(), at);
        best = found;
      }
    }
    return best;
  }

  Ref<zvAvatar> frog;
};

}  // namespace game
