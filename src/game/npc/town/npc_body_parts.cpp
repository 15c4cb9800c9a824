#include "game/npc/town/npc_body_parts.h"

#include "engine/audio/audio_clip.h"

namespace game {

ZV_DESCRIBE(zvFrogNPCSoundPlayer, "zvNPC") {
  ZV_FIELDS(fartClips, footStepClips, fartParticle, minFartPitch, maxFartPitch);
  ZV_OPERATIONS(footStep, playFart);
}
ZV_DESCRIBE(zvNPCAnimationComponent, "zvNPC") { ZV_FIELDS(animationTransform); }
ZV_DESCRIBE(zvCheckRenderState, "zvNPC") { ZV_FIELDS(renderInterval); }

void zvFrogNPCSoundPlayer::footStep(const Vec3&, float) {}
void zvFrogNPCSoundPlayer::playFart(const Ref<SceneObject>&) {}
void zvFrogNPCSoundPlayer::Started() {}
void zvNPCAnimationComponent::UpdateAnimationSpeed(float) {}
void zvNPCAnimationComponent::Started() {}
void zvNPCAnimationComponent::Animate() {}
bool zvCheckRenderState::IsRenderableObject() { return isRenderable; }
void zvCheckRenderState::Started() {}
void zvCheckRenderState::AboutToBeDrawn(const Ref<Camera>&) {}

}  // namespace game
