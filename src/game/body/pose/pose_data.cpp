/*
 * Carries values between stored poses and live ones: a stored face is written to its eyes and
 * mouth, and a live hand is read into its record. A finger is stored as first bone, second bone
 * and tip, an order that zvHandPosition relies on when it applies the record.
 */
#include "game/body/pose/pose_data.h"

#include "game/body/pose/pose_positions.h"

namespace game {

ZV_DESCRIBE(zvBodyPoseTarget, "zvPose") { ZV_FIELDS(dataType, localPosition, localRotation); }
ZV_DESCRIBE(zvBodyPoseData, "zvPose") { ZV_FIELDS(limbs); }
ZV_DESCRIBE(zvMuscleTarget, "zvPose") { ZV_FIELDS(position, velocity, rotation); }
ZV_DESCRIBE(zvMuscleData, "zvPose") { ZV_FIELDS(muscles); }
ZV_DESCRIBE(zvEyeData, "zvPose") { ZV_FIELDS(top, bottom, iris, look); }
ZV_DESCRIBE(zvMouthData, "zvPose") { ZV_FIELDS(smile, open); }
ZV_DESCRIBE(zvFacePoseData, "zvPose") { ZV_FIELDS(eyes, mouth); }
ZV_DESCRIBE(zvLocalFinger, "zvPose") { ZV_FIELDS(name, positions, rotations); }
ZV_DESCRIBE(zvHandPoseData, "zvPose") { ZV_FIELDS(id, requiredFingers, fingers); }
ZV_DESCRIBE(zvFrogPoseData, "zvPose") { ZV_FIELDS(bodyPoseData, facePoseData, handsPoseData); }

void zvFacePoseData::UpdateValues(zvFacePosition& facePosition) const {
  // The shorter list sets the limit, so two stored eyes on a face with three leave the third as it
  // was.
  for (int index = 0; index < eyes.Count() && index < facePosition.eyes.Count(); ++index) {
    if (facePosition.eyes[index]) facePosition.eyes[index]->SetPoseFromData(eyes[index]);
  }
  if (facePosition.mouth) facePosition.mouth->SetPoseFromData(mouth.smile, mouth.open);
}

void zvHandPoseData::UpdateValues(const zvHandPosition& handPosition) {
  fingers.Clear();
  for (int index = 0; index < handPosition.fingers.Count(); ++index) {
    const zvFinger& finger = handPosition.fingers[index];
    zvLocalFinger record;
    // A fourth finger would be recorded too, with an empty name.
    if (index < static_cast<int>(kFingerNames.size())) record.name = kFingerNames[index];
    for (const Ref<SceneObject>& joint : {finger.bone1, finger.bone2, finger.tip}) {
      // A missing joint still gets an entry, at zero and unrotated, so that entry 2 belongs to the
      // tip whatever is absent.
      record.positions.Add(joint ? joint->LocalPosition() : Vec3(0));
      record.rotations.Add(joint ? joint->LocalRotation() : kIdentity);
    }
    fingers.Add(std::move(record));
  }
}

}  // namespace game
