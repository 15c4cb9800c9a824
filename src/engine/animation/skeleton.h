#pragma once

#include <array>
#include <vector>

#include "engine/animation/human_bone.h"
#include "engine/math/rotation.h"
#include "engine/object/component.h"
#include "engine/object/ordered_map.h"

namespace engine {

/// Knows the bones below its object, and what IK has done to them. Animators and solvers add it when they need it.
///
/// A bone is found by its name, which may have a prefix: "Head" or "frogBone_Head". At rest it faces along +z.
class Skeleton : public Component {
  ZV_TYPE(Skeleton, Component);

 public:
  /// Empty when there is no such bone.
  Ref<SceneObject> Bone(HumanBone bone);

  // Solvers move bones through these two, so that their work can be taken back.

  void TurnBone(SceneObject& bone, const Quat& worldRotation);
  void MoveBone(SceneObject& bone, const Vec3& worldPosition);
  /// Takes back the work of all solvers, on the bones that nothing else has posed since.
  void RestoreBones();

 private:
  template <class T>
  struct Change {
    T before;
    T after;

    void Note(const T& from, const T& to);
    T Undone(const T& current) const { return current == after ? before : current; }
  };

  struct Bent {
    Ref<SceneObject> bone;
    Change<Vec3> position;
    Change<Quat> rotation;
  };

  void FindBones();
  Bent& Remember(SceneObject& bone);

  OrderedMap<HumanBone, Ref<SceneObject>> _bones;  ///< Those that go by other names.
  std::array<Ref<SceneObject>, kHumanBoneCount> _found;
  bool _searched = false;
  std::vector<Bent> _bent;
};

}  // namespace engine
