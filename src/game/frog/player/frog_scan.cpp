/*
 * Tells which frog a scene object belongs to and finds the nearest object with a given tag.
 * Identity is read from the object's tag or name, then from the component that goes with it, and
 * no state is kept between calls. The nearest search makes one pass over the tagged objects and
 * tightens its bounds at each one it takes, so a later find has to be nearer than the one before
 * it.
 */
#include "game/frog/player/frog_scan.h"

#include <algorithm>

#include "game/frog/character/character_bumper.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/props/carried/frog_carried_item.h"

namespace game::zvDepreciated {

namespace {

constexpr std::string_view kBumperName = "CharacterBumper";
constexpr float kNearBound = 20;  // Square metres: anything nearer is taken whatever its angle.
// Below this product of lengths there is no usable direction, as when the target stands on the
// searcher, and the angle counts as 0.
constexpr float kLeastLengths = 1e-15f;

bool HasTag(const SceneObject& object, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, std::string_view(object.Tag())) != tags.end();
}

}  // namespace

List<Ref<zvFrogData>> zvScan::GetPlayerFrogs() {
  List<Ref<zvFrogData>> found;
  for (const auto& object : World::Get().FindAllByTag("Player")) {
    const auto frog = object->Get<zvFrogData>();
    if (frog && frog->isFrog() && !frog->isNPC) found.Add(frog);
  }
  return found;
}

int zvScan::GetActivePlayers() {
  const auto frogs = GetPlayerFrogs();
  return static_cast<int>(
      std::ranges::count_if(frogs, [](const auto& frog) { return frog->frogStarted && frog->cameraEnabled; }));
}

// A tag without its matching component falls through to the next test, so IsFrog can be true for
// an object that gives null here.
Ref<zvFrogData> zvScan::GetFrogData(const Ref<SceneObject>& object) {
  if (!object) return nullptr;
  if (HasTag(*object, {"PlayerController", "NPCController"})) {
    if (const auto body = object->Get<zvFrogControllerBase>()) return body->GetFrogData();
  }
  if (HasTag(*object, {"PlayerLimb", "NPCLimb"})) {
    if (const auto limb = object->Get<zvCharacterV2::zvRagdollLimbUnit>()) return limb->GetFrogData();
  }
  if (object->Name() == kBumperName) {
    if (const auto bumper = object->Get<zvCharacterBumper>()) return bumper->frogPlayer.As<zvFrogData>();
  }
  return nullptr;
}

// Goes by tag alone: a bumper that IsFrog accepts for its name is not counted here.
bool zvScan::IsPlayerFrog(const Ref<SceneObject>& object) {
  return object && HasTag(*object, {"PlayerController", "PlayerLimb"});
}

bool zvScan::IsFrog(const Ref<SceneObject>& object) {
  return object && (HasTag(*object, {"PlayerController", "PlayerLimb", "NPCController", "NPCLimb"}) ||
                    object->Name() == kBumperName);
}

bool zvScan::IsHeldObject(const Ref<SceneObject>& object) {
  const auto item = object ? object->Get<zvFrogCarriedItem>() : nullptr;
  return item && item->isHeld;
}

TrackPlayer zvScan::GetNearestPlayer(const Ref<SceneObject>& transform, float trackDistance, float angle) {
  return GetNearestTaggedFrog(transform, trackDistance, "PlayerController", angle);
}

TrackPlayer zvScan::GetNearestTaggedFrog(const Ref<SceneObject>& transform, float trackDistance, std::string_view tag,
                                         float angle) {
  TrackPlayer track;
  if (!transform) return track;
  // Both bounds are squared. With trackDistance 10 and angle 45, a frog 9 m straight ahead (81 <
  // 100) is taken with distance 100; one 4 m behind (16 < 20) then replaces it with distance 81,
  // and both bounds drop to 16.
  float near = kNearBound;
  float far = trackDistance * trackDistance;
  const Vec3 forward = transform->Forward();
  for (const auto& object : World::Get().FindAllByTag(tag)) {
    // The searcher may carry the tag itself and would otherwise be its own nearest find.
    if (object == transform) continue;
    const Vec3 toward = object->Position() - transform->Position();
    const float squared = Dot(toward, toward);
    const float lengths = Length(forward) * Length(toward);
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. The result is
    // 0 to 180, so an angle of 0 or less leaves just the near bound to admit a target.
    const float theta =
        lengths < kLeastLengths ? 0 : glm::degrees(std::acos(std::clamp(Dot(forward, toward) / lengths, -1.0f, 1.0f)));
    if (!(squared < near || (-angle < theta && theta < angle && squared < far))) continue;
    track.distance = far;
    track.inRange = true;
    track.target = object;
    track.angle = theta;
    if (squared < near) near = squared;
    far = squared;
  }
  return track;
}

Vec3 zvScan::RandomUnitVector() {
  const Quat y = AngleAxis(RandomRange(0, 360), kUp);
  const Quat z = AngleAxis(RandomRange(0, 360), kForward);
  const Quat x = AngleAxis(RandomRange(0, 360), kRight);
  // The rightmost turn acts first. The turn about kRight comes last because it would leave an
  // unturned kRight where it is.
  return (x * (y * z)) * kRight;
}

}  // namespace game::zvDepreciated
