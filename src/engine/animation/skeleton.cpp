/*
 * Looks up a skeleton's bones once, and keeps a record of each bone that solvers bend so that the
 * bending can be undone. TurnBone and MoveBone note the local pose before and after; RestoreBones
 * puts back the first where the bone still holds the second, then drops the records.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/find_nearest.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Skeleton, "engine") { ZV_FIELDS(_bones); }

template <class T>
void Skeleton::Change<T>::Note(const T& from, const T& to) {
  // Keeps the oldest value through a run of solvers: a bone turned from A to B and then to C has A
  // as its before. If something else set it to D in between, D becomes the new before.
  before = Undone(from);
  after = to;
}

Ref<SceneObject> Skeleton::Bone(HumanBone bone) {
  if (!std::exchange(_searched, true)) FindBones();
  const auto index = static_cast<size_t>(bone);
  return index < _found.size() ? _found[index] : nullptr;
}

void Skeleton::FindBones() {
  for (const Enumerator& each : EnumeratorsOf(HumanBone{})) {
    const auto isNamedSo = [&](const SceneObject& object) {
      // Without an underscore, rfind gives npos, and npos + 1 wraps round to 0, so the whole name
      // is compared.
      return std::string_view(object.Name()).substr(object.Name().rfind('_') + 1) == each.name;
    };
    const Ref<SceneObject>* authored = _bones.Find(static_cast<HumanBone>(each.value));
    _found[each.value] = authored ? *authored : FindNearest(*Owner(), isNamedSo);
  }
}

Skeleton::Bent& Skeleton::Remember(SceneObject& bone) {
  for (Bent& bent : _bent) {
    if (bent.bone == &bone) return bent;
  }
  const Vec3 position = bone.LocalPosition();
  const Quat rotation = bone.LocalRotation();
  return _bent.emplace_back(Bent{&bone, {position, position}, {rotation, rotation}});
}

void Skeleton::TurnBone(SceneObject& bone, const Quat& worldRotation) {
  Bent& bent = Remember(bone);
  const Quat from = bone.LocalRotation();
  bone.SetRotation(Normalized(worldRotation));
  // Reads the rotation back from the bone, as Undone later tests for exact equality with what the
  // bone holds.
  bent.rotation.Note(from, bone.LocalRotation());
}

void Skeleton::MoveBone(SceneObject& bone, const Vec3& worldPosition) {
  Bent& bent = Remember(bone);
  const Vec3 from = bone.LocalPosition();
  bone.SetPosition(worldPosition);
  bent.position.Note(from, bone.LocalPosition());
}

void Skeleton::RestoreBones() {
  for (const auto& [bone, position, rotation] : _bent) {
    if (bone) bone->SetLocalPose(position.Undone(bone->LocalPosition()), rotation.Undone(bone->LocalRotation()));
  }
  _bent.clear();
}

}  // namespace engine
