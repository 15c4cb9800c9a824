/*
 * Follows each finger in a slot of its own and passes its touches to receivers, found by a ray
 * into the scene or by raycasts on canvases. Update() pairs slots with the current touches, and
 * Dispatch() runs the caller's probe to see what lies under the finger, then begins, holds or
 * releases. A held finger that no receiver has taken is listed as a drag for its camera. Several
 * cameras can go over the same slots in one frame, so drags are kept per camera and each press
 * remembers its frame.
 */
#include "game/players/touch/screen_input.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/players/touch/touch_receiver.h"

namespace game {

ZV_DESCRIBE(zvScreenInput, "") {}

namespace {

void LookThrough(const Ref<Camera>& camera, zvTouchInstance& slot) {
  slot.touchCamera = camera;
  slot.depthPosition = camera->ScreenToWorld(Vec3(slot.position, 1));
}

Ref<zvTouchReceiver> ReceiverInScene(const Ref<Camera>& camera, zvTouchInstance& slot) {
  LookThrough(camera, slot);
  const Ray ray = camera->ScreenToRay(slot.position);
  const auto hit = CastRay(ray.origin, ray.direction);
  const auto receiver = hit ? hit->collider->Get<zvTouchReceiver>() : nullptr;
  // Only the one hit that the ray returns is tried. If it has no receiver, nothing further along
  // is looked for.
  if (!receiver || !receiver->CheckRadius(hit->point)) return nullptr;
  // Stored before IsValidTouch(), so the receiver can judge the touch by its point.
  slot.point = hit->point;
  return receiver->IsValidTouch(slot) ? receiver : nullptr;
}

Ref<zvTouchReceiver> FirstReceiver(const List<CanvasHit>& hits, zvTouchInstance& slot) {
  // Hits are tried in the order given, and one without a willing receiver lets the touch through
  // to the next.
  for (const CanvasHit& hit : hits) {
    const auto receiver = hit.object ? hit.object->Get<zvTouchReceiver>() : nullptr;
    if (!receiver || !receiver->IsValidTouch(slot)) continue;
    slot.point = hit.worldPosition;
    return receiver;
  }
  return nullptr;
}

}  // namespace

void zvScreenInput::Init() {
  LogInfo("MAX TOUCH {}", TouchTracker::kFingerCount);
  _touchInstances.Resize(TouchTracker::kFingerCount);
  for (int finger = 0; finger < _touchInstances.Count(); ++finger) {
    // A slot's index and its `fingerId` are the same number, which GetDragInstances() and
    // GetTouchInstance() rely on.
    _touchInstances[finger].t = _touchInstances[finger].fingerId = finger;
  }
}

void zvScreenInput::UpdateReceivers(const Ref<Camera>& touchCamera) {
  if (!touchCamera) return;
  const auto self = Instance();
  // Only this camera's drags are dropped; those of other cameras must outlast this pass.
  self->_dragInstances[touchCamera].Clear();
  self->Update([&](zvTouchInstance& slot) { return ReceiverInScene(touchCamera, slot); });
}

void zvScreenInput::UpdateGraphicReceivers(const List<Ref<CanvasRaycaster>>& graphicRaycasters,
                                           const Ref<Camera>& touchCamera) {
  const auto self = Instance();
  List<std::pair<Ref<CanvasRaycaster>, Ref<Camera>>> views;
  for (const auto& raycaster : graphicRaycasters) {
    if (!raycaster) continue;
    if (const auto camera = touchCamera ? touchCamera : raycaster->EventCamera()) {
      self->_dragInstances[camera].Clear();
      views.Add({raycaster, camera});
    } else {
      LogInfo("NO touch camera ");
    }
  }
  // With nothing on screen to touch, a finger still drags over the camera's view.
  const bool bare = views.IsEmpty() && touchCamera;
  if (bare) self->_dragInstances[touchCamera].Clear();
  self->Update([&](zvTouchInstance& slot) {
    List<CanvasHit> hits;
    // Without this, a finger that no view looks at would be listed as a drag for the camera from
    // an earlier pass.
    slot.touchCamera = nullptr;
    if (bare) LookThrough(touchCamera, slot);
    for (const auto& [raycaster, camera] : views) {
      // An earlier finger may have closed it.
      if (!raycaster || !camera) continue;
      LookThrough(camera, slot);
      // The views' hits form one list, so canvases of earlier raycasters are tried first. The slot
      // is left with the last view's camera, which is the one a drag counts for.
      hits.AddAll(raycaster->Raycast(slot.position));
    }
    return FirstReceiver(hits, slot);
  });
}

void zvScreenInput::Update(const Probe& probe) {
  _activeTouches = Input::Touches();
  for (zvTouchInstance& slot : _touchInstances) {
    // Here `touchId` is an index into this update's touches, looked up anew because it can shift
    // when another finger lifts. It is -1 when the finger is up.
    slot.touchId = _activeTouches.IndexWhere([&](const Touch& touch) { return touch.finger == slot.fingerId; });
    if (slot.touchId < 0) {
      // The finger's next appearance then counts as a first press.
      slot.wasDownLastFrame = false;
    } else {
      Dispatch(slot, probe);
    }
  }
}

void zvScreenInput::Dispatch(zvTouchInstance& slot, const Probe& probe) {
  const int t = slot.touchId;
  slot.isDown = GetIsDown(t);
  if (!slot.isDown) return LogInfo("TOUCH NOT DOWN");

  // A camera that wakes up under a resting finger takes it as a press.
  const bool firstDown = !std::exchange(slot.wasDownLastFrame, true) && GetHeld(t);
  slot.position = GetPosition(t);
  slot.delta = GetDelta(t);
  slot.hitReceiver = probe(slot);
  if (firstDown) LogDebug("First down of this finger True");

  if (GetPressed(t) || firstDown) {
    Press(slot);
  } else if (slot.heldReceiver && GetHeld(t)) {
    slot.heldReceiver->OnTouchHeld(slot);
  } else if (slot.heldReceiver && slot.heldReceiver == slot.hitReceiver) {
    // Sent only while the finger is over the receiver it pressed, so sliding off before lifting
    // gives no release.
    slot.heldReceiver->OnTouchReleased(slot);
    slot.heldReceiver = nullptr;
  }
  // Tested after the press, so a finger that a receiver has just taken is not listed as a drag
  // too.
  if (!slot.heldReceiver && GetHeld(t) && slot.touchCamera) _dragInstances[slot.touchCamera].Add(slot.fingerId);
}

void zvScreenInput::Press(zvTouchInstance& slot) {
  // Every camera sees the press, and one that finds nothing must not take the finger from one that did.
  if (slot.hitReceiver || slot.pressFrame != Clock::FrameCount()) slot.heldReceiver = slot.hitReceiver;
  // If one camera finds a button in frame 100, a second that finds nothing sees 100 here and
  // leaves the finger with the button. An empty press in frame 101 lets go of it.
  slot.pressFrame = Clock::FrameCount();
  // From here on `touchId` is a running number for the press, no longer an index. Dispatch() keeps
  // the index in its own `t`, and the next update overwrites this.
  slot.touchId = _nextTouchId++;
  slot.hitPosition = slot.position;
  slot.hitLocation = slot.depthPosition;
  if (slot.hitReceiver) slot.hitReceiver->OnTouchBegin(slot);
}

List<zvTouchInstance> zvScreenInput::GetDragInstances(const Ref<Camera>& touchCamera) {
  const auto self = Instance();
  List<zvTouchInstance> drags;
  for (const int finger : self->_dragInstances.Get(touchCamera)) drags.Add(self->_touchInstances[finger]);
  return drags;
}

Vec2 zvScreenInput::GetDragForCamera(const Ref<Camera>& touchCamera) {
  const auto drags = GetDragInstances(touchCamera);
  // Only the first listed finger moves the view; further fingers add nothing.
  return drags.IsEmpty() ? Vec2(0) : drags.First().delta;
}

const zvTouchInstance* zvScreenInput::GetTouchInstance(int fingerId) {
  const auto& slots = Instance()->_touchInstances;
  // This points at the live slot, so what it shows changes with later updates.
  return slots.HasIndex(fingerId) ? &slots[fingerId] : nullptr;
}

bool zvScreenInput::IsFingerActive(int fingerId) {
  // Asks the input itself, not the stored touches, so the answer holds even before any camera has
  // updated.
  const auto& touches = Input::Touches();
  LogDebug("is activeFingers finger {}   {}", fingerId, touches.Count());
  return touches.IndexWhere([&](const Touch& touch) { return touch.finger == fingerId; }) >= 0;
}

Touch zvScreenInput::ActiveTouch(int t) {
  const auto& touches = Instance()->_activeTouches;
  // An index out of range gives finger -1, which matches no slot.
  return touches.HasIndex(t) ? touches[t] : Touch{.finger = -1};
}

}  // namespace game
