#include "engine/render/camera.h"
#include "engine/object/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/avatar/avatar_target.h"
#include "game/camera/avatar/follow_target_avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/players/player_management.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys and the mouse, with the green frog standing on the street by the start.
class CameraView : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    frog = PickTheGreenFrogByKeys(kFrogAt, kIdentity);
    ASSERT_TRUE(frog);
    player = zvPlayerManagement::Instance()->players[0];
    RunSeconds(1);
  }

  /// Where the picture is taken from: the engine camera, which may still be blending towards its grip.
  Vec3 ViewAt() const {
    const auto grip = zvCameraManager::GetAvailableCameraComponentToPlayer(player)->GetCurrentGrip();
    return grip && grip->GetCamera() ? grip->GetCamera()->Owner()->Position() : kZero;
  }
  /// The point of the frog that its camera follows and looks at.
  Vec3 FrogAt() const {
    const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
    const auto follow = camera ? camera->Get<zvFollowTargetAvatarCameraController>() : nullptr;
    return follow && follow->avatarTarget ? follow->avatarTarget->location() : kZero;
  }

  /// Whether the collider is a part of the thing that a view should keep out of. A tree's trunk is not: it is thin,
  /// and the camera passes it by design.
  static bool IsBulk(const Ref<SceneObject>& thing, const Ref<Collider>& collider) {
    if (!collider || collider->IsTrigger() || collider->Owner()->Layer() == LayerByName("BuildingNoCamera"))
      return false;
    for (Ref<SceneObject> object = collider->Owner(); object; object = object->Parent()) {
      if (object == thing) return true;
    }
    return false;
  }

  /// Metres from the view to the nearest bulk of the thing; 0 inside it.
  static float ViewOff(const Ref<SceneObject>& thing, const Vec3& view) {
    float nearest = kInfinity;
    for (const auto& collider : thing->GetAllInChildren<Collider>()) {
      if (IsBulk(thing, collider)) nearest = std::min(nearest, Distance(collider->ClosestPoint(view), view));
    }
    return nearest;
  }

  /// Whether the bulk of the thing stands between the view and the frog.
  static bool Hides(const Ref<SceneObject>& thing, const Vec3& view, const Vec3& frogAt) {
    const float length = Distance(view, frogAt);
    const Vec3 direction = (frogAt - view) / length;
    for (const RayHit& hit : CastRayAll(view, direction, length, LayerMask::All(), QueryTriggers::Ignore)) {
      if (IsBulk(thing, hit.collider)) return true;
    }
    return false;
  }

  static constexpr Vec3 kFrogAt{0, 0.05f, -8};
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

struct Obstacle {
  const char* name;
  const char* entry;  ///< Placed behind the frog, between it and the camera; {x} and {z} say where.
  float behind;       ///< Metres.
};

// The tree stands as the town's trees do: a trunk that the camera ignores, and a crown that it may not enter. It stands
// where the view would be, so that the view starts in its crown unless the crown keeps it out.
const Obstacle kObstacles[] = {
    {"car", R"({{"template": "vehicles/car", "position": [{}, 0.3, {}], "rotation": [0, 90, 0]}})", 2.5f},
    {"van", R"({{"template": "vehicles/van", "position": [{}, 0.3, {}], "rotation": [0, 90, 0]}})", 3},
    {"bin", R"({{"template": "collectables/bin", "position": [{}, 0, {}]}})", 1.5f},
    {"booth", R"({{"template": "wraps/hat_dispenser", "position": [{}, 0, {}]}})", 0},
    {"tree", R"({{"template": "plants/tree_round", "layer": "BuildingNoCamera", "position": [{}, 0, {}],
        "components": {{"CapsuleCollider": {{"center": [0, 1.5, 0], "radius": 0.3, "height": 3}}}}}})",
     4},
};

class CameraAroundThings : public CameraView, public testing::WithParamInterface<Obstacle> {};

TEST_P(CameraAroundThings, TurningTheViewRoundTheFrogNeverEntersItNorLosesTheFrogBehindIt) {
  const Obstacle& obstacle = GetParam();
  // The view starts behind the frog, towards -z.
  const Vec3 at = kFrogAt + Vec3(0, 0, -obstacle.behind);
  const auto thing = Spawn(fmt::format(fmt::runtime(obstacle.entry), at.x, at.z));
  RunSeconds(1.5);
  Picture(fmt::format("camera_by_{}", obstacle.name));

  float nearest = kInfinity;
  int hidden = 0;
  for (int frame = 0; frame < 360; ++frame) {
    MoveMouseBy({frame < 240 ? 9.0f : 0.0f, frame >= 240 ? 4.0f : 0.0f});  // Round, then down.
    RunFrames(1);
    const Vec3 view = ViewAt();
    nearest = std::min(nearest, ViewOff(thing, view));
    if (Hides(thing, view, FrogAt())) ++hidden;
    if (frame == 120) Picture(fmt::format("camera_by_{}_turned", obstacle.name));
  }
  EXPECT_GT(nearest, 0.05f) << "the view never goes into the " << obstacle.name;
  EXPECT_EQ(hidden, 0) << "frames in which the " << obstacle.name << " stood between the view and the frog";
}

INSTANTIATE_TEST_SUITE_P(Play, CameraAroundThings, testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
