#include "game/npc/town/dummy_frog.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/environment/effects/fire_starter.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/npc/frogs/npc_light_controller.h"

namespace game {

ZV_DESCRIBE(zvDummyLimb, "zvNPC") { ZV_OPERATIONS(KillDetection, EnterMouth, ExitMouth); }
ZV_DESCRIBE(zvDummyReceiver, "zvNPC") {
  ZV_FIELDS(dummy, rb);
  ZV_OPERATIONS(HitByFire, EndBurning, HitExplosion, HitExplosionKill);
}
ZV_DESCRIBE(zvDummyFrog, "zvNPC") {
  ZV_FIELDS(skeleton, health, impactClips, impactParticles, isKilled, skin, mat, phMat, autoActivate, rootLimb,
            headLimb, flamePrefab, isCrispy, isPlovik, dummyAccesories, headPop);
  ZV_OPERATIONS(KillEvent, KillFrogExplode, OutOfAir, ToiletHead, ThroughToilet, RemoveFrog, HitExplosion, HitByFire,
                EndBurning, AttemptToStand);
}

// TODO(npc ragdolls): the bodies follow.
void zvDummyReceiver::Started() {}
void zvDummyReceiver::CollisionBegan(const Collision&) {}
void zvDummyReceiver::KillDetection() {}
void zvDummyReceiver::EnterMouth() {}
void zvDummyReceiver::ExitMouth() {}
void zvDummyReceiver::HitByFire() {}
bool zvDummyReceiver::IsBurning() { return true; }
void zvDummyReceiver::EndBurning() {}
bool zvDummyReceiver::IsDead() const { return dummy && dummy->isKilled; }
void zvDummyReceiver::HitByBullet(const zvBulletMessage&) {}
void zvDummyReceiver::HitExplosion() {}

void zvDummyFrog::StartUp() {}
void zvDummyFrog::AttemptToStand() {}
void zvDummyFrog::SubmitScore() {}
void zvDummyFrog::ProcessCollision(const Collision&, const Ref<RigidBody>&) {}
void zvDummyFrog::EndBurning() { onFire = false; }
void zvDummyFrog::HitByFire() {}
void zvDummyFrog::Burn() {}
Routine zvDummyFrog::BurnProcess() { co_return; }
void zvDummyFrog::HitByBullet(int, std::string_view) {}
void zvDummyFrog::SetMaster(const Ref<zvNPCLightController>& controller) { master = controller; }
Vec3 zvDummyFrog::GetLocation() const { return Vec3{0}; }
Ref<SceneObject> zvDummyFrog::GetFTransform() const { return nullptr; }
List<Ref<RigidBody>> zvDummyFrog::GetLooseLimbs() { return looseLimbs; }
void zvDummyFrog::ManualActivation(const List<Ref<SceneObject>>&, float) {}
void zvDummyFrog::ActivateMaterial() {}
void zvDummyFrog::ActivateHold(Ref<zvFrogPlayer>) {}
void zvDummyFrog::DeActivateHold(Ref<zvFrogPlayer>) {}
void zvDummyFrog::SetCallBack() {}
void zvDummyFrog::RemoveCallBacks() {}
bool zvDummyFrog::HasBalloons() { return false; }
void zvDummyFrog::RemoveAllBalloons() {}
void zvDummyFrog::InitiateDeath(float) {}
void zvDummyFrog::KillFrog(float) {}
void zvDummyFrog::KillFrogExplode() {}
void zvDummyFrog::OutOfAir() {}
void zvDummyFrog::ThroughToilet() {}
void zvDummyFrog::RemoveFrog() {}
void zvDummyFrog::MakeImpactSound(float, const Vec3&, const Quat&) {}
void zvDummyFrog::HitByBulletSpecial(zvBulletSpecial) {}
void zvDummyFrog::ActivateRagdoll() {}
Routine zvDummyFrog::StandUpLoop() { co_return; }
Routine zvDummyFrog::DeathAfter(float) { co_return; }
Routine zvDummyFrog::KillSequence(float) { co_return; }
Routine zvDummyFrog::DelayedBlast() { co_return; }
Routine zvDummyFrog::Swell() { co_return; }

}  // namespace game
