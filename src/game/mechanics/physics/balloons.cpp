/*
 * Makes balloons that lift what they are tied to, caps the manager's list, and lets balloons go or
 * pops them. zvBalloonMaker creates them on a timer and ties them through the inherited
 * AttachToBody; PhysicsStep then moves currentForce toward forceFact and applies the lift.
 * zvBalloonFixing keeps balloons by id, while zvBalloonManager keeps them in the order they were
 * added, which CheckLimit and DetachLastBalloon rely on. Both of these end a balloon through
 * EndBalloon, which leaves it to fly off.
 */
#include "game/mechanics/physics/balloons.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/environment/effects/line_drawer.h"
#include "game/mechanics/physics/breakable.h"

namespace game {

ZV_DESCRIBE(zvBalloonAttachment, "zvPhysics") {
  ZV_FIELDS(balloonId, targetTop, forceFact, currentForce, startForce, connectTime, fixingHeight, maxRelativeHeight,
            pops, pops2, meshes, LODMeshes, balloonRenderer, LODBalloonRenderer, materials, gunId);
  ZV_OPERATIONS(RandomizeBalloon, ReleaseBalloon, EndBalloon, DestroyBalloon, RemoveBalloon);
}

ZV_DESCRIBE(zvBalloonFixing, "zvPhysics") { ZV_OPERATIONS(HasConnectedBalloons, RemoveAllBalloons); }

ZV_DESCRIBE(zvBalloonMaker, "zvPhysics") {
  ZV_FIELDS(balloonsToMake, makeInterval, balloon, targetRb, lastBalloonMade, balloonsMade);
}

ZV_DESCRIBE(zvBalloonManager, "zvPhysics") { ZV_FIELDS(maxBalloons); }

// zvBalloonAttachment

void zvBalloonAttachment::RandomizeBalloon() {
  if (meshes.IsEmpty()) return;
  // Used as an index without a check, so the upper bound of RandomRange has to be exclusive. The
  // same shape picks the near mesh, the far mesh and the burst, which keeps the three matched.
  const int shape = RandomRange(0, meshes.Count());
  const int colour = materials.IsEmpty() ? 0 : RandomRange(0, materials.Count());
  if (balloonRenderer) balloonRenderer->SetSharedMesh(meshes[shape]);
  if (LODBalloonRenderer && LODMeshes.HasIndex(shape)) LODBalloonRenderer->SetSharedMesh(LODMeshes[shape]);
  if (!materials.IsEmpty()) {
    if (balloonRenderer) balloonRenderer->SetSharedMaterial(materials[colour]);
    if (LODBalloonRenderer) LODBalloonRenderer->SetSharedMaterial(materials[colour]);
  }
  if (const Ref<zvBreakable> breakable = Get<zvBreakable>()) {
    const List<Ref<SceneObject>>& bursts = colour == 0 ? pops : pops2;
    if (bursts.HasIndex(shape)) breakable->spawnOnBreak = bursts[shape];
  }
}

// Only sets a new goal for the lift; PhysicsStep still climbs by 0.2 a step, so going from 1 to 75
// takes about 370 steps.
void zvBalloonAttachment::ReleaseBalloon() {
  forceFact = kReleasedForce;
  _letGo = true;
  if (lineDrawer) lineDrawer->EndLine();
}

void zvBalloonAttachment::EndBalloon() {
  if (cf && !isBroken && cf->breakForce > 0) cf->breakForce = 0;
  ReleaseBalloon();
  RemoveBalloon();
}

void zvBalloonAttachment::DestroyBalloon() {
  // Unlike EndBalloon, this lowers the break force only while the joint still has a connected
  // body.
  if (cf && !isBroken && cf->ConnectedBody() && cf->breakForce > 0) cf->breakForce = 0;
  ReleaseBalloon();
  RemoveBalloon();
  if (const Ref<zvBreakable> breakable = Get<zvBreakable>()) breakable->BreakObject();
}

bool zvBalloonAttachment::IsConnected() const { return static_cast<bool>(cf); }

// The lift needs rb, which a release leaves set, so a freed balloon keeps rising. A balloon tied
// to a world point gets no lift here, but its height is still checked.
void zvBalloonAttachment::PhysicsStep() {
  if (rb) {
    if (std::abs(forceFact - currentForce) <= kForceStep) {
      currentForce = forceFact;
    } else {
      currentForce += forceFact > currentForce ? kForceStep : -kForceStep;
    }
    // A balloon that has been let go, or whose rope has gone, lifts itself rather than what it was tied to.
    const bool free = _letGo || released || isBroken || !cf;
    const Ref<RigidBody> lifted = free ? Get<RigidBody>() : rb;
    const Vec3 top = targetTop ? targetTop->Position() : Owner()->Position();
    // VelocityChange ignores mass, so at a force of 75 each step adds 75 * 0.04 = 3 metres a
    // second, whatever the body weighs.
    if (lifted) lifted->AddForceAtPosition(kUp * (currentForce * kLiftScale), top, ForceMode::VelocityChange);
  }
  if (Owner()->Position().y - fixingHeight > maxRelativeHeight) DestroyBalloon();
}

// The flag makes PhysicsStep lift the balloon itself, and later releases leave the joint alone.
void zvBalloonAttachment::JointBroke(float /*force*/) { isBroken = true; }

// zvBalloonFixing

void zvBalloonFixing::AddBalloon(const Ref<zvBalloonAttachment>& balloon, const Vec3& /*pos*/) {
  if (!balloon) return;
  if (!balloons) balloons.emplace();
  if (!balloons->TryAdd(balloon->balloonId, balloon)) {
    LogInfo("attmpt top add same balloon more than one to fixing {}", balloon->balloonId);
  }
}

void zvBalloonFixing::RemoveBalloon(const Ref<zvBalloonAttachment>& balloon) {
  if (balloons && balloon) balloons->Remove(balloon->balloonId);
}

void zvBalloonFixing::ValidateBalloons() {
  if (!balloons) return;
  for (const int id : balloons->Keys()) {
    if (!balloons->Get(id)) balloons->Remove(id);
  }
}

bool zvBalloonFixing::HasConnectedBalloons() {
  ValidateBalloons();
  return balloons && !balloons->IsEmpty();
}

void zvBalloonFixing::RemoveAllBalloons() {
  if (!balloons) return;
  for (const Ref<zvBalloonAttachment>& balloon : balloons->Values()) {
    if (balloon) balloon->EndBalloon();
  }
  balloons->Clear();
}

// Ends the drawn ropes and raises the lift goal but leaves the joints' break force as it is,
// unlike RemoveAllBalloons.
void zvBalloonFixing::Disabled() {
  if (!balloons) return;
  for (const Ref<zvBalloonAttachment>& balloon : balloons->Values()) {
    if (balloon) balloon->ReleaseBalloon();
  }
}

// zvBalloonMaker

void zvBalloonMaker::Started() { lastBalloonMade = Clock::Now(); }

void zvBalloonMaker::Frame() {
  // The timer starts in Started, so with an interval of 2 the first balloon comes after more than
  // 2 seconds.
  if (balloonsMade >= balloonsToMake || Clock::Now() - lastBalloonMade <= makeInterval || !balloon) return;
  if (!targetRb) targetRb = Get<RigidBody>();
  const Ref<SceneObject> made = Instantiate(balloon, Owner()->Position(), Owner()->Rotation());
  if (targetRb) {
    if (const Ref<zvAttachment> rope = made->Get<zvAttachment>()) rope->AttachToBody(Owner(), targetRb);
  }
  // Counts the balloon even when there was no body to tie it to.
  ++balloonsMade;
  lastBalloonMade = Clock::Now();
}

// zvBalloonManager

Ref<zvBalloonManager> zvBalloonManager::GetInstance() {
  // An instance already in the scenes is preferred; a new object is created only when none is
  // found.
  if (!*s_instance) *s_instance = FindInScenes<zvBalloonManager>();
  if (!*s_instance) *s_instance = SceneObject::Create("zvBalloonManager")->Add<zvBalloonManager>();
  (*s_instance)->Init();
  return *s_instance;
}

void zvBalloonManager::Init() {
  // GetInstance and AddBalloon both call this, so only the first call may create the list; a later
  // one would empty it.
  if (std::exchange(inited, true)) return;
  balloons.emplace();
}

int zvBalloonManager::AddBalloon(const Ref<zvBalloonAttachment>& balloon) {
  Init();
  const int id = bId;
  balloon->balloonId = id;
  balloons->Add(balloon);
  // The new balloon is already in the list: with a cap of 350, the 351st makes the count 351 and
  // the oldest is ended.
  CheckLimit();
  ++bId;
  return id;
}

void zvBalloonManager::CheckLimit() {
  if (!balloons || balloons->Count() <= maxBalloons) return;
  if (const Ref<zvBalloonAttachment> oldest = balloons->First()) oldest->EndBalloon();
  balloons->RemoveAt(0);
}

// Finds the launcher's newest balloon that still has a joint, then ends it. For launchers 1, 2, 1,
// 2 in list order, launcher 1 loses the third balloon.
void zvBalloonManager::DetachLastBalloon(int launcher) {
  Init();
  LogInfo("remove last ballon {}", balloons->Count());
  std::optional<int> last;
  for (const Ref<zvBalloonAttachment>& balloon : *balloons) {
    if (balloon && balloon->IsConnected() && balloon->gunId == launcher) last = balloon->balloonId;
  }
  if (!last) return;
  // The index moves on only when nothing was removed, since a removal shifts the next entry into
  // its place. Empty entries are cleared up to the balloon found, not beyond it.
  for (int i = 0; i < balloons->Count();) {
    const Ref<zvBalloonAttachment> balloon = (*balloons)[i];
    if (!balloon) {
      balloons->RemoveAt(i);
      continue;
    }
    if (balloon->balloonId == *last) {
      balloon->EndBalloon();
      balloons->RemoveAt(i);
      return;
    }
    ++i;
  }
}

}  // namespace game
