/*
 * Handles how seat behaviours take and give up a frog, finds the aiming camera, and keeps the
 * frame-rate display. A behaviour receives the frog in ActivatePlayerControl and gives it back in
 * DeactivatePlayerControl, and isControlled tells the per-frame methods whether to work.
 * zvSeatView leans on a second behaviour: late in the frame it polls that one's isControlled and
 * moves the frog's follow camera to match. The display is one shared object, which GetInstance
 * finds or makes.
 */
#include "game/legacy/seat_components.h"

#include "engine/audio/audio_clip.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/players/touch/placement_animator.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvFixedController, "zvDepreciated") {
  ZV_FIELDS(hostPlacement, playerNum, checkPassengers, flipSteering, isExploded);
  ZV_OPERATIONS(DeactivateControls, ReleasePeople);
}
ZV_DESCRIBE(zvReplacePlayerCamera, "zvDepreciated") { ZV_FIELDS(saveDataReference); }
ZV_DESCRIBE(zvSeatView, "zvDepreciated") { ZV_FIELDS(seat, view); }
ZV_DESCRIBE(zvTargetController, "zvDepreciated") { ZV_FIELDS(cameraTransform, frogData); }
ZV_DESCRIBE(zvFPSController, "zvDepreciated") {
  ZV_FIELDS(cam);
  ZV_OPERATIONS(EnabledFPS, DisableFPS);
  ZV_SHARED_INSTANCE(GetInstance);
}
ZV_DESCRIBE(framespersecond, "zvDepreciated") { ZV_FIELDS(updateInterval); }
ZV_DESCRIBE(zvvPhoneController, "zvDepreciated") {
  ZV_FIELDS(pAnimator, useAnimation, phoneTransform, displace, startLocation, startRotation, animTime, inTransition,
            startTime, inUse, phoneRenderer, materials, playerNum, lastClosed, OS, pickUpSound, hangUpSound,
            holdDisplace, autoStartInterface, showOnLoad, canClose, isPhysical, anyKeyExit, nameId, myCanvas);
}
ZV_DESCRIBE(zvForceCostumeRender, "zvDepreciated") {}

// The fixed seat.

List<Ref<zvFrogPlacement>> zvFixedController::Seats() const {
  // Inactive children are included, so a seat whose object is switched off is still counted and
  // still freed by ReleasePeople.
  return Owner()->GetAllInChildren<zvFrogPlacement>(Inactive::Include);
}

void zvFixedController::Started() { checkPassengers = Seats().Count() > 1; }

void zvFixedController::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                              const Ref<zvFrogPlacement>& placement) {
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, placement);
}

void zvFixedController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                const Ref<zvFrogPlacement>& placement) {
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, placement);
  if (placement) placement->ReleaseHold();
}

void zvFixedController::SendInput() {
  if (!player || !player->Actions) return;
  // The older seat reads the pedals and leaves the driving to others.
  [[maybe_unused]] const float pedals = player->Actions->Reverse.Value() + player->Actions->Accelerate.Value();
}

// `occupied` is read before ReleaseHold, so the answer tells how the seats stood on entry. Once
// one taken seat is found the `||` skips further reads, but the release still runs for the seats
// that follow.
bool zvFixedController::ReleasePeople() {
  bool anyone = false;
  for (const Ref<zvFrogPlacement>& seat : Seats()) {
    if (!seat) continue;
    anyone = anyone || seat->occupied;
    seat->ReleaseHold();
  }
  isControlled = false;
  return anyone;
}

// The seat with its own camera.

void zvReplacePlayerCamera::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                  const Ref<zvFrogPlacement>& hostPlacement) {
  // Fetched before the setting is checked, so the reference is filled even when the seat leaves
  // the player's camera alone; DeactivatePlayerControl tests it.
  saveDataReference = zvSaveDataManager::GetInstance();
  const int number = hostFrog ? hostFrog->playerNum() : 0;
  if (zvSaveDataManager::GetInteger(zvSaveDataManager::CONTROLS, "fview", number) == kOwnView) return;
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
}

void zvReplacePlayerCamera::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                    const Ref<zvFrogPlacement>& hostPlacement) {
  const int number = hostFrog ? hostFrog->playerNum() : 0;
  // Pairs with the early return on activation: under setting 3 neither the hold nor the base class
  // is touched. While saveDataReference is empty the setting is not consulted and the seat is
  // given up in full.
  if (saveDataReference && zvSaveDataManager::GetInteger(zvSaveDataManager::CONTROLS, "fview", number) == kOwnView) {
    return;
  }
  if (hostPlacement) hostPlacement->ReleaseHold();
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, hostPlacement);
}

// A seat's own view.

void zvSeatView::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
  _frog = hostFrog;
}

void zvSeatView::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) {
  // Has to come before `_frog` is cleared, because Show reaches the follow camera through it; the
  // other way round, RevertCamera would be skipped and the view would stay on the seat.
  Show(false);
  _frog = nullptr;
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, hostPlacement);
}

// Polling makes the order in which the two behaviours gain control unimportant: the view changes
// in the first late frame where both have it, and changes back once either has lost it.
void zvSeatView::LateFrame() {
  // Before the follow camera's own late step, which ends by taking the pose that replaces its own.
  Show(isControlled && _frog && !_frog->IsDoomed() && seat && seat->isControlled);
}

void zvSeatView::Show(bool own) {
  // LateFrame calls this each time, so only a change may reach the camera.
  if (own == _shown) return;
  const Ref<zvFollowCamera> camera = _frog && !_frog->IsDoomed() ? _frog->GetFollowCamera() : nullptr;
  // Stays false when the frog has no follow camera yet, so the next late frame tries again.
  _shown = own && camera;
  if (!camera) return;
  if (own) {
    camera->SetCameraToTrans(view ? view : Owner());
  } else {
    camera->RevertCamera();
  }
}

// The aiming camera.

void zvTargetController::Started() { Start(FindCamera()); }

Routine zvTargetController::FindCamera() {
  // Waiting for the end of the frame lets a parent or camera set up during this frame be found. A
  // frogData that is already set is kept; with none above, cameraTransform stays as it was.
  co_await EndOfFrame();
  if (!frogData) frogData = Owner()->GetInParents<zvFrogData>();
  if (!frogData) co_return;
  if (const auto camera = frogData->GetFollowCamera()) cameraTransform = camera->Owner();
}

// World forward stands in until FindCamera has found a camera.
Vec3 zvTargetController::GetThrowVector() const { return cameraTransform ? cameraTransform->Forward() : kForward; }

// The frame-rate display.

namespace {

Static<Ref<zvFPSController>> fpsInstance;

}  // namespace

// Tries the remembered instance, then the loaded scenes, then an object of the right name, then a
// copy of the template, and last a bare object.
Ref<zvFPSController> zvFPSController::GetInstance() {
  Ref<zvFPSController>& shared = *fpsInstance;
  if (!shared) shared = FindInScenes<zvFPSController>();
  if (!shared) {
    Ref<SceneObject> object = World::Get().FindByName(kObjectName);
    if (!object) {
      if (const auto source = Load<SceneObject>(kTemplate)) object = Instantiate(source, kZero, kIdentity);
      if (!object) object = SceneObject::Create(std::string(kObjectName));
      // A copy may carry another name; this one lets FindByName find it later.
      object->SetName(std::string(kObjectName));
    }
    shared = object->GetOrAdd<zvFPSController>();
    World::Get().KeepAcrossLoads(object);
  }
  shared->init();
  return shared;
}

void zvFPSController::init() {
  // Only the first call goes further. GetInstance calls init on each request, and without this
  // guard it would switch off a camera that EnabledFPS had switched on.
  if (std::exchange(isInited, true)) return;
  cam = Owner()->Get<Camera>();
  if (cam) cam->SetEnabled(false);
}

void zvFPSController::EnabledFPS() {
  if (cam) cam->SetEnabled(true);
}

void zvFPSController::DisableFPS() {
  if (cam) cam->SetEnabled(false);
}

void framespersecond::Frame() {
  const float delta = Clock::Delta();
  timeleft -= delta;
  // A frame with no elapsed time is left out to avoid dividing by zero. At scale 1, a delta of
  // 0.02 adds 50.
  if (delta > 0) accum += Clock::Scale() / delta;
  ++frames;
  if (timeleft <= 0) {
    // The overrun is dropped, not carried: with an interval of 0.5 and frames of 0.2, the third
    // frame ends the window at -0.1 and the next starts at 0.5 again.
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
}

}  // namespace game::zvDepreciated
