/*
 * Runs one strand of the cascade from its joined parts to its retirement, and keeps the registry,
 * target queues and scores that the strands share. Created finds the parts and the plaque, then
 * Started chains the bodies together. CutTarget breaks parts off; once gamma and beta are both
 * cut, PhysicsStep pushes the alpha along while LateFrame chooses between path and plaque. A
 * strand leaves play through Retire, whether cut, lost or left too long at the plaque. A strand
 * given a network position skips both steering and routing and just follows that position.
 */
#include "game/activities/cascade/strand.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/cascade/paths.h"

namespace game::zvCascade {

ZV_DESCRIBE(zvAPPStrand, "zvCascade") {
  ZV_FIELDS(targetTransform, secretasePathFinder, gammaExplosion, alphaExplosion, betaExplosion, gammaTarget,
            alphaTarget, betaTarget, replaceLoc, scatter);
  ZV_OPERATIONS(CutTarget);
}

Static<List<Ref<zvAPPStrand>>> zvAPPStrand::alphaTargets;
Static<List<Ref<zvAPPStrand>>> zvAPPStrand::betaTargets;
Static<List<Ref<zvAPPStrand>>> zvAPPStrand::gammaTargets;
Static<int> zvAPPStrand::strandId;
Static<List<Ref<zvAPPStrand>>> zvAPPStrand::strands;
Static<int> zvAPPStrand::dangerStrand;
Static<int> zvAPPStrand::safeStrand;

namespace {

// Out-of-range kinds go to the nearest end: 0 becomes 1 (beta) and 9 becomes 3 (gamma).
int ClampKind(int kind) { return std::clamp(kind, zvAPPStrand::kBeta, zvAPPStrand::kGamma); }

}  // namespace

void zvAPPStrand::AddStrand(const Ref<zvAPPStrand>& strand) {
  if (!strand) return;
  // Ids count up from 0 after a reset, and RemoveStrand finds a strand by this number rather than
  // by its reference.
  strand->id = (*strandId)++;
  strands->Add(strand);
}

void zvAPPStrand::RemoveStrand(int id) {
  List<Ref<zvAPPStrand>>& registered = *strands;
  // Stops at the first match from the back, so the removal cannot upset the rest of the walk.
  for (int i = registered.Count() - 1; i >= 0; --i) {
    if (registered[i] && registered[i]->id == id) {
      registered.RemoveAt(i);
      return;
    }
  }
}

void zvAPPStrand::ResetStrands() {
  *strandId = 0;
  *alphaTargets = {};
  *betaTargets = {};
  *gammaTargets = {};
  *strands = {};
  *dangerStrand = 0;
  *safeStrand = 0;
}

void zvAPPStrand::AddTargets(const Ref<zvAPPStrand>& strand) {
  alphaTargets->Add(strand);
  betaTargets->Add(strand);
  gammaTargets->Add(strand);
}

// Takes the strand off the front, so each queue serves in the order AddTargets filled it. The
// three queues are independent: taking a strand for beta leaves it waiting in the alpha and gamma
// queues.
Ref<zvAPPStrand> zvAPPStrand::GetNextTargetStrand(int kind) {
  List<Ref<zvAPPStrand>>* queue = kind == kBeta    ? &*betaTargets
                                  : kind == kAlpha ? &*alphaTargets
                                  : kind == kGamma ? &*gammaTargets
                                                   : nullptr;
  if (!queue) return nullptr;
  // Null entries go first, so an empty result means that no live strand is waiting.
  queue->RemoveWhere([](const Ref<zvAPPStrand>& strand) { return !strand; });
  if (queue->IsEmpty()) return nullptr;
  return queue->RemoveAt(0);
}

Ref<SceneObject> zvAPPStrand::GetTarget(int kind) const {
  switch (ClampKind(kind)) {
    case kGamma: return gammaTarget;
    case kAlpha: return alphaTarget;
    default: return betaTarget;
  }
}

void zvAPPStrand::Created() {
  // The targets sit under the parts, so each part is its target's parent. This must be done before
  // Started, which reads the bodies from the parts.
  if (gammaTarget) gammaPart = gammaTarget->Parent();
  if (alphaTarget) alphaPart = alphaTarget->Parent();
  if (betaTarget) betaPart = betaTarget->Parent();
  const Ref<SceneObject> plaque = World::Get().FindByName("plack_PRE");
  plaqueCenter = plaque;
  targetTransform = plaque;
  destroyed = false;
}

void zvAPPStrand::Started() {
  if (gammaPart) gammaBody = gammaPart->Get<RigidBody>();
  if (alphaPart) alphaBody = alphaPart->Get<RigidBody>();
  if (betaPart) betaBody = betaPart->Get<RigidBody>();
  // Gamma is kinematic and so holds the chain in place; alpha is joined to gamma and beta to
  // alpha.
  if (gammaBody) gammaBody->SetKinematic(true);
  if (alphaBody) {
    alphaBody->SetKinematic(false);
    alphaPart->Add<FixedJoint>()->SetConnectedBody(gammaBody);
  }
  if (betaBody) {
    betaBody->SetKinematic(false);
    betaPart->Add<FixedJoint>()->SetConnectedBody(alphaBody);
  }
}

bool zvAPPStrand::CutPart(Ref<SceneObject>& part, const Ref<SceneObject>& target, const Ref<SceneObject>& explosion,
                          bool hide, bool& cut) {
  // The flag makes each cut happen once. It is set even when the part or the explosion is missing,
  // so a repeated call answers false and plays no second effect.
  if (cut) return false;
  if (!part && target && target->Parent()) part = target->Parent();
  if (part && explosion) {
    // The effect hangs on the part's parent, not on the part, so hiding the part below does not
    // hide it.
    const Ref<SceneObject> effect = Instantiate(explosion, part->Position(), part->Rotation(), part->Parent());
    if (effect) effect->SetLocalScale(part->LocalScale());
  }
  if (part && hide) part->SetActive(false);
  cut = true;
  return true;
}

void zvAPPStrand::CutTarget(int kind) {
  switch (ClampKind(kind)) {
    case kGamma: CutPart(gammaPart, gammaTarget, gammaExplosion, true, gammaCut); break;
    case kAlpha:
      // Only a strand still in play, and an alpha not cut before, counts and gives its way point back.
      if (CutPart(alphaPart, alphaTarget, alphaExplosion, false, alphaCut) && !destroyed) {
        ++*safeStrand;
        Retire();
      }
      break;
    default: CutPart(betaPart, betaTarget, betaExplosion, true, betaCut); break;
  }
  // Runs after every cut, since the second of the gamma and beta cuts, in either order, is what
  // frees the alpha.
  RefreshState();
}

void zvAPPStrand::RefreshState() {
  if (gammaTarget && gammaTarget->Parent()) gammaPart = gammaTarget->Parent();
  if (alphaTarget && alphaTarget->Parent()) alphaPart = alphaTarget->Parent();
  if (betaTarget && betaTarget->Parent()) betaPart = betaTarget->Parent();
  // The alpha's own cut wins over the other two: cut first, it is never set flying by later gamma
  // and beta cuts.
  if (alphaCut) {
    alphaIsActivated = false;
  } else if (gammaCut && betaCut) {
    alphaIsActivated = true;
  }
}

void zvAPPStrand::Retire() {
  if (destroyed) return;
  // The way point goes back to the scatter once only, because the flag set below turns a second
  // call away.
  if (scatter) scatter->replaceLoc(replaceLoc);
  RemoveStrand(id);
  destroyed = true;
}

void zvAPPStrand::SetNetworklocation(const Vec3& position, const Quat& /*rotation*/) {
  targetLoc = position;
  hasNetworkTarget = true;
}

void zvAPPStrand::Move(const Vec3& delta, const Quat& /*rotation*/) {
  if (!alphaBody) return;
  // A kinematic body ignores velocity, so its part is moved by the whole delta at once. A dynamic
  // one gets the velocity that covers the delta in one step: 1 m at 0.02 s gives 50 m/s.
  if (alphaBody->IsKinematic()) {
    if (alphaPart) alphaPart->SetPosition(alphaPart->Position() + delta);
  } else {
    alphaBody->SetVelocity(delta / Clock::Delta());
  }
}

void zvAPPStrand::PhysicsStep() {
  if (destroyed || !alphaIsActivated || !alphaBody) return;
  if (hasNetworkTarget) return Move(targetLoc - alphaBody->Position(), {});
  Fly();
  // Measured from the world's origin, while Route measures from the plaque.
  if (Length(alphaBody->Position()) > kMaxRadius) {
    // Lost: cut with its effect, and retired without a count.
    CutPart(alphaPart, alphaTarget, alphaExplosion, false, alphaCut);
    RefreshState();
    Retire();
  }
}

void zvAPPStrand::Fly() {
  if (!alphaPart) return;
  const bool onPath = isPathFinding && !findCenter && secretasePathFinder;
  const Vec3 goal = onPath            ? secretasePathFinder->GetTargetPosition()
                    : targetTransform ? targetTransform->Position()
                                      : Vec3(0);
  const Vec3 toGoal = goal - alphaPart->Position();
  const float distance = Length(toGoal);
  const Vec3 forward = alphaPart->Forward();
  // With the goal on top of the part there is no direction to measure, so the angle is taken as 0.
  const float angle = Length(forward) * distance < 1e-15f ? 0 : Angle(forward, toGoal);
  alphaBody->AddTorque(Cross(forward, toGoal) * angle * kTurnTorque);
  // The wanted speed drops with the angle off the goal: 90 at 0 degrees, 45 at 30, and 0 from 60
  // on, so the alpha turns before it thrusts.
  const float aim = std::max(0.0f, kTopSpeed * (1 - 3 * angle / 180));
  // Closes part of the gap each step, 12% at 0.02 s; the clamp keeps a long step from
  // overshooting.
  fSpeed += (aim - fSpeed) * std::clamp(6 * Clock::Delta(), 0.0f, 1.0f);
  // Full thrust from 71 m outwards, a tenth at 70 m; closer in, the factor turns negative and
  // pushes back.
  alphaBody->AddForce(forward * fSpeed * alphaBody->Mass() * std::min(1.0f, 0.9f * (distance - 70) + 0.1f));
}

void zvAPPStrand::LateFrame() {
  if (!alphaIsActivated || !alphaBody) return;
  if (hasNetworkTarget) {
    if (gammaBody) gammaBody->SetKinematic(true);
    // Made kinematic so that Move places the alpha directly, without physics pulling against it.
    alphaBody->SetKinematic(true);
    return;
  }
  Route();
}

void zvAPPStrand::Route() {
  targetTransform = plaqueCenter;
  if (!plaqueCenter) return;
  const float distance = Distance(alphaBody->Position(), plaqueCenter->Position());
  // A path, once asked for, is kept until the alpha is within 3200 m: one that starts at 6000 m
  // still follows it at 4000 m, where a strand without a path would fly straight.
  if (isPathFinding && !findCenter) {
    if (distance <= kCentreDistance) {
      findCenter = true;
      isPathFinding = false;
    }
    return;
  }
  if (distance <= kCentreDistance) {
    findCenter = true;
    isPathFinding = false;
  }
  if (distance > kPathDistance && !findCenter) {
    isPathFinding = true;
    if (secretasePathFinder) secretasePathFinder->SetNewTarget(plaqueCenter->Position());
  }
  if (distance < kArrivalDistance) {
    // Only the first arrival sets the time. An alpha that arrives at 100 s, drifts out and is back
    // at 108 s is counted as danger at once.
    if (!atDestination) {
      atDestination = true;
      destinationTime = Clock::Now();
    }
    // The retired flag keeps this from counting again on later frames, as Route still runs while
    // the alpha is active.
    if (!destroyed && Clock::Now() - destinationTime > kDangerSeconds) {
      ++*dangerStrand;
      Retire();
    }
  }
}

}  // namespace game::zvCascade
