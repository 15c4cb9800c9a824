#pragma once

#include "game/body/pose/body_position.h"
#include "game/body/pose/pose_data.h"
#include "game/prelude.h"

namespace game {

class zvIKEffectorAnimator;

/// The bones of one finger; `bone3` only on fingers of four joints.
struct zvFinger {
  ZV_STRUCT(zvFinger);

  float weight = 1;
  Ref<SceneObject> bone1;
  Ref<SceneObject> bone2;
  Ref<SceneObject> bone3;
  Ref<SceneObject> tip;
};

/// A posable hand.
class zvHandPosition : public zvConnectionPosition {
  ZV_TYPE(zvHandPosition, zvConnectionPosition);

 public:
  bool allowEditing = false;
  Ref<zvHandPoseData> defaultPoseData;
  Ref<zvHandPoseData> poseData;
  List<zvFinger> fingers;

  bool initiated() const { return _initiated; }
  void SetDataToPose(const zvHandPoseData* data);
  void SetPoseToData(zvHandPoseData* data) const;
  void SetHandPoseData(const zvHandPoseData& data);

  // For authoring.

  void CloneHandPosition(const zvHandPosition& otherHand);
  void AutoDetect();
  static void AddChildrenRecursive(const Ref<SceneObject>& parent, List<Ref<SceneObject>>& chain);

 private:
  bool _initiated = false;
};

/// Names a stored hand pose.
class zvHandPoseDefinition : public Component {
  ZV_TYPE(zvHandPoseDefinition, Component);

 public:
  Ref<zvHandPoseData> data;
};

/// Keeps a hand in a stored pose whenever the effector animator of that hand updates.
class zvHandPoseTarget : public Component {
  ZV_TYPE(zvHandPoseTarget, Component);

 public:
  Ref<zvHandPoseData> defaultPoseData;
  Ref<zvHandPoseData> poseData;
  bool autoSetPoseData = false;
  bool poseActive = false;
  Ref<zvHandPosition> targetHandPosition;
  Ref<zvIKEffectorAnimator> ikAnimator;

  void SetPose(const Ref<zvHandPoseData>& pose);
  void DefaultPose();
  void StartPose();
  void StopPose();
  void OnUpdatePose();

 protected:
  void Started() override;
  void Destroyed() override;
};

/// One eye of a posable face.
class zvFacePositionEye : public zvConnectionPosition {
  ZV_TYPE(zvFacePositionEye, zvConnectionPosition);

 public:
  Vec3 look = kForward;  ///< In the eye's frame.
  float iris = 0.5f;
  float topLid = 0.2f;
  float bottomLid = 0.2f;

  void SetPoseFromData(const zvEyeData& data);
  void SetDataToPose(zvEyeData& data) const;
};

/// The mouth of a posable face.
class zvFacePositionMouth : public zvConnectionPosition {
  ZV_TYPE(zvFacePositionMouth, zvConnectionPosition);

 public:
  float mOpen = 0;
  float mSmile = 0;

  void SetPoseFromData(float smile, float open) {
    mSmile = smile;
    mOpen = open;
  }
};

/// A posable face.
class zvFacePosition : public zvConnectionPosition {
  ZV_TYPE(zvFacePosition, zvConnectionPosition);

 public:
  bool allowEditing = false;
  Ref<zvFacePoseData> defaultPoseData;
  Ref<zvFacePoseData> poseData;
  List<Ref<zvFacePositionEye>> eyes;
  Ref<zvFacePositionMouth> mouth;

  bool initiated() const { return _initiated; }
  void SetDataToPose(const zvFacePoseData* faceData);
  void SetPoseToData(zvFacePoseData* faceData) const;

 private:
  bool _initiated = false;
};

/// A frog's whole pose: its body, face and hands.
class zvFrogPosePosition : public Component {
  ZV_TYPE(zvFrogPosePosition, Component);

 public:
  bool allowEditing = false;
  Ref<zvFrogPoseData> defaultPoseData;
  Ref<zvFrogPoseData> poseData;
  Ref<zvBodyPosition> body;
  List<Ref<zvHandPosition>> hands;
  Ref<zvFacePosition> face;

  bool initiated() const { return _initiated; }
  void SetDataToPose(const zvFrogPoseData* frogPoseData);
  void SetPoseToData(zvFrogPoseData* frogPoseData);

 private:
  bool _initiated = false;
};

}  // namespace game
