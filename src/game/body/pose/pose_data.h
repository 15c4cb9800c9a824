#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvFacePosition;
class zvHandPosition;

/// The thirteen targets of a body pose. The last four are the bend goals of the elbows and knees.
ZV_ENUM(zvBodyPoseDataType, BODY, LEFTSHOULDER, RIGHTSHOULDER, LEFTHAND, RIGHTHAND, LEFTTHIGH, RIGHTTHIGH, LEFTFOOT,
        RIGHTFOOT, LEFTELBOW, RIGHTELBOW, LEFTKNEE, RIGHTKNEE);

/// One target of a body pose, relative to the body position's root. A missing one reads as all zeros.
struct zvBodyPoseTarget {
  ZV_STRUCT(zvBodyPoseTarget);

  zvBodyPoseDataType dataType = zvBodyPoseDataType::BODY;
  Vec3 localPosition;
  Quat localRotation{0, 0, 0, 0};
};

/// A stored pose of a whole body.
class zvBodyPoseData : public zvScriptableObject {
  ZV_TYPE(zvBodyPoseData, zvScriptableObject);

 public:
  static constexpr const char* kMenu = "Morvik/Frog/Body Pose Data";
  static constexpr const char* kFileName = "BodyPoseData";

  List<zvBodyPoseTarget> limbs;  ///< One for each limb slot of the body position that stored it.

  void SetLimbs(List<zvBodyPoseTarget> rlimbs) { limbs = std::move(rlimbs); }
};

struct zvMuscleTarget {
  ZV_STRUCT(zvMuscleTarget);

  Vec3 position;
  Vec3 velocity;
  Quat rotation = kIdentity;
};

/// A pose with velocities, muscle by muscle. Nothing in the game reads it.
class zvMuscleData : public zvScriptableObject {
  ZV_TYPE(zvMuscleData, zvScriptableObject);

 public:
  List<zvMuscleTarget> muscles;

  void SetMuscles(List<zvMuscleTarget> rmuscles) { muscles = std::move(rmuscles); }
};

struct zvEyeData {
  ZV_STRUCT(zvEyeData);

  float top = 0;     ///< The upper lid.
  float bottom = 0;  ///< The lower lid.
  float iris = 0;
  Vec3 look;  ///< Where it gazes.
};

struct zvMouthData {
  ZV_STRUCT(zvMouthData);

  float smile = 0;
  float open = 0;
};

/// A stored face.
class zvFacePoseData : public zvScriptableObject {
  ZV_TYPE(zvFacePoseData, zvScriptableObject);

 public:
  static constexpr const char* kMenu = "Morvik/Frog/Face Pose Data";
  static constexpr const char* kFileName = "FacePoseData";

  List<zvEyeData> eyes;
  zvMouthData mouth;

  /// Poses the face's eyes that there is data for, then its mouth.
  void UpdateValues(zvFacePosition& facePosition) const;
};

/// The local poses of a finger's first joint, second joint and tip.
struct zvLocalFinger {
  ZV_STRUCT(zvLocalFinger);

  std::string name;
  List<Vec3> positions;
  List<Quat> rotations;
};

/// A stored hand.
class zvHandPoseData : public zvScriptableObject {
  ZV_TYPE(zvHandPoseData, zvScriptableObject);

 public:
  static constexpr const char* kMenu = "Morvik/Frog/Hand Pose Data";
  static constexpr const char* kFileName = "HandPoseData";
  static constexpr std::array<const char*, 3> kFingerNames{"index", "middle", "little"};

  std::string id = "posename";
  int requiredFingers = 3;
  List<zvLocalFinger> fingers;

  /// Records the hand's fingers.
  void UpdateValues(const zvHandPosition& handPosition);
  bool IsValid() const { return fingers.Count() >= requiredFingers; }
  /// For the authoring tool, which the game has not.
  void DrawGizmo(const Ref<SceneObject>& /*t*/) const {}
  std::string ToString() const { return fmt::format("{} ({} fingers)", id, fingers.Count()); }
};

/// A frog's whole pose: body, face and hands.
class zvFrogPoseData : public zvScriptableObject {
  ZV_TYPE(zvFrogPoseData, zvScriptableObject);

 public:
  static constexpr const char* kMenu = "Morvik/Frog/Frog Pose Data";
  static constexpr const char* kFileName = "FrogPoseData";

  Ref<zvBodyPoseData> bodyPoseData;
  Ref<zvFacePoseData> facePoseData;
  List<Ref<zvHandPoseData>> handsPoseData;  ///< Paired by index with the hands of the pose.
};

}  // namespace game
