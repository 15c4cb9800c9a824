/*
 * Moves poses between live hands, faces and whole frogs and the objects that store them. On these
 * three, SetDataToPose applies stored data and SetPoseToData records the live pose; the frog hands
 * both calls on to its parts. zvHandPoseTarget works on top of this: it subscribes to an effector
 * animator and applies its current pose at each OnUpdatePose. Null data is logged and changes
 * nothing on a hand or face.
 */
#include "game/body/pose/pose_positions.h"

namespace game {

ZV_DESCRIBE(zvFinger, "zvPose") { ZV_FIELDS(weight, bone1, bone2, bone3, tip); }
ZV_DESCRIBE(zvHandPosition, "zvPose") {
  ZV_FIELDS(allowEditing, defaultPoseData, poseData, fingers);
  ZV_OPERATIONS(AutoDetect);
}
ZV_DESCRIBE(zvHandPoseDefinition, "zvPose") { ZV_FIELDS(data); }
ZV_DESCRIBE(zvHandPoseTarget, "zvPose") {
  ZV_FIELDS(defaultPoseData, poseData, autoSetPoseData, targetHandPosition, ikAnimator);
  ZV_OPERATIONS(DefaultPose, StartPose, StopPose);
}
ZV_DESCRIBE(zvFacePositionEye, "zvPose") { ZV_FIELDS(look, iris, topLid, bottomLid); }
ZV_DESCRIBE(zvFacePositionMouth, "zvPose") { ZV_FIELDS(mOpen, mSmile); }
ZV_DESCRIBE(zvFacePosition, "zvPose") { ZV_FIELDS(allowEditing, defaultPoseData, poseData, eyes, mouth); }
ZV_DESCRIBE(zvFrogPosePosition, "zvPose") { ZV_FIELDS(allowEditing, defaultPoseData, poseData, body, hands, face); }

namespace {

constexpr int kJointsOfThree = 3;
constexpr int kJointsOfFour = 4;

// A record may hold fewer than three entries. A joint that lacks either its position or its
// rotation keeps its present pose.
void Pose(const Ref<SceneObject>& bone, const zvLocalFinger& record, int entry) {
  if (!bone || entry >= record.positions.Count() || entry >= record.rotations.Count()) return;
  bone->SetLocalPose(record.positions[entry], record.rotations[entry]);
}

void Copy(const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
  if (own && other) own->SetLocalPose(other->LocalPosition(), other->LocalRotation());
}

}  // namespace

// Hands

void zvHandPosition::SetDataToPose(const zvHandPoseData* data) {
  if (!data) return LogInfo("zvHandPosition SetDataToPose data is NULL");
  SetHandPoseData(*data);
}

void zvHandPosition::SetPoseToData(zvHandPoseData* data) const {
  if (!data) return LogInfo("zvHandPosition SetPoseToData data is NULL");
  data->UpdateValues(*this);
}

void zvHandPosition::SetHandPoseData(const zvHandPoseData& data) {
  LogInfo("zvHandPosition {}", data.ToString());
  // Fingers are paired by index, not by their recorded names, up to the end of the shorter list.
  // Entries 0, 1 and 2 follow the order in which zvHandPoseData::UpdateValues writes them; bone3
  // has no entry and is not moved.
  for (int index = 0; index < data.fingers.Count() && index < fingers.Count(); ++index) {
    const zvFinger& finger = fingers[index];
    Pose(finger.bone1, data.fingers[index], 0);
    Pose(finger.bone2, data.fingers[index], 1);
    Pose(finger.tip, data.fingers[index], 2);
  }
}

// Copies local poses, so the other hand's finger shape is taken over while this hand stays where
// it is.
void zvHandPosition::CloneHandPosition(const zvHandPosition& otherHand) {
  for (int index = 0; index < fingers.Count() && index < otherHand.fingers.Count(); ++index) {
    Copy(fingers[index].bone1, otherHand.fingers[index].bone1);
    Copy(fingers[index].bone2, otherHand.fingers[index].bone2);
    Copy(fingers[index].tip, otherHand.fingers[index].tip);
  }
}

void zvHandPosition::AutoDetect() {
  fingers.Clear();
  // Each child is tried as the base of a finger. A chain of any length other than three or four is
  // passed over, and fingers entered earlier are gone, since the list was cleared first.
  for (const Ref<SceneObject>& child : Owner()->Children()) {
    List<Ref<SceneObject>> chain;
    AddChildrenRecursive(child, chain);
    if (chain.Count() == kJointsOfThree) {
      fingers.Add({.weight = 1, .bone1 = chain[0], .bone2 = chain[1], .tip = chain[2]});
    } else if (chain.Count() == kJointsOfFour) {
      fingers.Add({.weight = 1, .bone1 = chain[0], .bone2 = chain[1], .bone3 = chain[2], .tip = chain[3]});
    }
  }
}

void zvHandPosition::AddChildrenRecursive(const Ref<SceneObject>& parent, List<Ref<SceneObject>>& chain) {
  // Walks down as long as there is exactly one child. A leaf or a fork ends the chain and is
  // itself still added, so a bone with two children becomes the last joint.
  for (Ref<SceneObject> node = parent; node; node = node->ChildCount() == 1 ? node->Child(0) : nullptr) chain.Add(node);
}

// Hand pose targets

void zvHandPoseTarget::Started() {
  // The animator has to be found before SetPose runs, because StartPose does nothing without one.
  if (!ikAnimator) ikAnimator = Get<zvIKEffectorAnimator>();
  if (autoSetPoseData) SetPose(defaultPoseData);
}

void zvHandPoseTarget::Destroyed() {
  if (ikAnimator && poseActive) ikAnimator->OnUpdatePose.Remove(this, &zvHandPoseTarget::OnUpdatePose);
}

void zvHandPoseTarget::SetPose(const Ref<zvHandPoseData>& pose) {
  poseData = pose;
  LogInfo("update pose data ");
  StartPose();
}

void zvHandPoseTarget::DefaultPose() {
  poseData = defaultPoseData;
  LogInfo("default pose data ");
  StartPose();
}

void zvHandPoseTarget::StartPose() {
  // poseActive mirrors the subscription, so a repeated call does not add the handler twice. A pose
  // changed while active still takes effect, as OnUpdatePose reads poseData anew each time.
  if (!ikAnimator || poseActive) return;
  ikAnimator->OnUpdatePose.Add(this, &zvHandPoseTarget::OnUpdatePose);
  poseActive = true;
}

void zvHandPoseTarget::StopPose() {
  if (ikAnimator && poseActive) ikAnimator->OnUpdatePose.Remove(this, &zvHandPoseTarget::OnUpdatePose);
  poseActive = false;
}

void zvHandPoseTarget::OnUpdatePose() {
  if (targetHandPosition && poseData) targetHandPosition->SetHandPoseData(*poseData);
}

// Faces

void zvFacePositionEye::SetPoseFromData(const zvEyeData& data) {
  iris = data.iris;
  topLid = data.top;
  bottomLid = data.bottom;
  look = data.look;
}

// Runs the opposite way to the hand's and face's method of the same name: here the eye is read and
// the data is written.
void zvFacePositionEye::SetDataToPose(zvEyeData& data) const {
  data.iris = iris;
  data.top = topLid;
  data.bottom = bottomLid;
  data.look = look;
}

void zvFacePosition::SetDataToPose(const zvFacePoseData* faceData) {
  if (!faceData) return LogInfo("zvFacePosition SetDataToPose data is NULL");
  faceData->UpdateValues(*this);
}

void zvFacePosition::SetPoseToData(zvFacePoseData* faceData) const {
  if (!faceData) return LogInfo("zvFacePosition SetPoseToData data is NULL");
  LogInfo("face pose to data");
  faceData->eyes.Clear();
  for (const Ref<zvFacePositionEye>& eye : eyes) {
    // An empty eye slot adds a default record, which keeps the later records at the index of their
    // own eye.
    zvEyeData record;
    if (eye) eye->SetDataToPose(record);
    faceData->eyes.Add(record);
  }
  // Without a mouth the values stored earlier remain.
  if (mouth) faceData->mouth = {.smile = mouth->mSmile, .open = mouth->mOpen};
}

// The whole frog

void zvFrogPosePosition::SetDataToPose(const zvFrogPoseData* frogPoseData) {
  if (!frogPoseData) return LogInfo("zvFrogPosePosition SetDataToPose data is NULL");
  if (body) body->SetDataToPose(frogPoseData->bodyPoseData.Get());
  if (face) face->SetDataToPose(frogPoseData->facePoseData.Get());
  // Hands and stored poses are paired by index. With two hands and one stored pose, the second
  // hand is left alone.
  for (int index = 0; index < hands.Count() && index < frogPoseData->handsPoseData.Count(); ++index) {
    if (hands[index]) hands[index]->SetDataToPose(frogPoseData->handsPoseData[index].Get());
  }
}

void zvFrogPosePosition::SetPoseToData(zvFrogPoseData* frogPoseData) {
  if (!frogPoseData) return LogInfo("zvFrogPosePosition SetPoseToData data is NULL");
  LogInfo("you want to write to data from here PIM????");
  // Writes into the part objects that frogPoseData already refers to and creates none. A hand
  // whose entry is null is therefore only logged, and one beyond the end of the list is not
  // recorded.
  if (body) body->SetPoseToData(frogPoseData->bodyPoseData.Get());
  if (face) face->SetPoseToData(frogPoseData->facePoseData.Get());
  for (int index = 0; index < hands.Count() && index < frogPoseData->handsPoseData.Count(); ++index) {
    if (hands[index]) hands[index]->SetPoseToData(frogPoseData->handsPoseData[index].Get());
  }
}

}  // namespace game
