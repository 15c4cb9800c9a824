#include "game/npc/town/npc_light_controller.h"

#include "engine/animation/animation_machine.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvNPCLight, "zvNPC") { ZV_FIELDS(health); }

ZV_DESCRIBE(zvNPCLightController, "zvNPC") {
  ZV_FIELDS(animationController, standingAnimationController, groundHeight, fallHeight, checkInterval, parentObject,
            body, layerMask, standLayerMask, forwardMlp, slopeStartAngle, slopeEndAngle, personTrackDistance,
            personSeekDistance, playerDetailRange, NPCType, baseWaterLevel, coughfartClips, fartParticle,
            fartTransform);
  ZV_OPERATIONS(Collapse, HitExplosion, HitFan, CoughFart);
}

zvNPCLightController::zvNPCLightController() = default;
zvNPCLightController::~zvNPCLightController() = default;

void zvNPCLightController::SetHealth(int value) { health = value; }
int zvNPCLightController::GetHealth() { return health; }
// TODO(gangs): the fall into the ragdoll.
void zvNPCLightController::Collapse() {}
void zvNPCLightController::CoughFart() {}
void zvNPCLightController::Started() {}
void zvNPCLightController::CollisionBegan(const Collision& /*collision*/) {}

}  // namespace game
