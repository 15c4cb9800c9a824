/*
 * Wires the parts of a frog together, starts them, and passes scale changes on to them. StartFrog
 * has to run first, since Frame does nothing until it has set the started flag. From then on each
 * frame takes the scale from the frog's player component and hands it to the body, animation and
 * ragdoll if it differs from the one they were last given.
 */
#include "game/frog/player/frog_system.h"

#include "game/frog/camera/camera_focus_target.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/exo_skeleton.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_player.h"
#include "game/frog/ragdoll/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvFrogSystem, "zvCharacter") {
  ZV_FIELDS(frogPlayer, fControls, fCharacter, fRagdoll, fAnimation, followCamera, cameraFocus, exoSkeleton, stuckBall);
  ZV_OPERATIONS(StartFrog, ScaleFrog, CheckScale);
}

namespace {

template <class T>
void FindIfEmpty(const zvFrogSystem& system, Ref<T>& part) {
  // An authored reference wins over a search of the children.
  if (!part) part = system.GetInChildren<T>();
}

}  // namespace

// The exoskeleton and the stuck ball are not searched for, so they stay empty unless set
// elsewhere.
void zvFrogSystem::StartFrog() {
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  FindIfEmpty(*this, fControls);
  FindIfEmpty(*this, fCharacter);
  FindIfEmpty(*this, fRagdoll);
  FindIfEmpty(*this, fAnimation);
  FindIfEmpty(*this, followCamera);
  FindIfEmpty(*this, cameraFocus);
  // The physics controller starts itself.
  if (fAnimation) fAnimation->StartFrog();
  if (cameraFocus) cameraFocus->StartFrog();
  if (fControls) fControls->StartFrog();
  if (fRagdoll) fRagdoll->StartFrog();
  started = true;
}

// Written to both sides, because CheckScale would otherwise bring the old value back from
// frogPlayer on the next frame. The parts themselves follow in Frame.
void zvFrogSystem::ScaleFrog(float scale) {
  frogScale = scale;
  if (frogPlayer) frogPlayer->frogScale = scale;
}

void zvFrogSystem::CheckScale() {
  if (frogPlayer && frogPlayer->frogScale != frogScale) frogScale = frogPlayer->frogScale;
}

void zvFrogSystem::Frame() {
  if (!started) return;
  CheckScale();
  // The parts are taken to start at scale 1, so a frog of scale 1 causes no SetScale call. Exact
  // comparison works because the value is copied, not computed.
  if (frogScale != _partsScale) ScaleParts();
}

// The parts read the scale from here: the body and its capsule, the animated skin, and the ragdoll's limbs, joints and
// masses.
void zvFrogSystem::ScaleParts() {
  _partsScale = frogScale;
  if (fCharacter) fCharacter->SetScale(frogScale);
  if (fAnimation) fAnimation->SetScale(frogScale);
  if (fRagdoll) fRagdoll->SetScale(frogScale);
}

}  // namespace game
