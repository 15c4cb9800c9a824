/*
 * Dresses a body model once from its frog, then lets callers swap the material, which the body and
 * avatar renderers share.
 */
#include "game/frog/costume/frog_customizer.h"

#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(FrogScales, "") { ZV_FIELDS(headScale, bodyScale); }

ZV_DESCRIBE(zvFrogCustomizer, "zvCostume") {
  ZV_FIELDS(frogPlayer, meshes, frogRenderer, avatarRenderer, Avatar, pixelLayer, head, body);
}

void zvFrogCustomizer::Init() {
  if (std::exchange(inited, true)) return;
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  if (!frogPlayer) return;
  ShowMaterial(frogPlayer->GetFrogMaterial());
  if (frogRenderer && !meshes.IsEmpty()) frogRenderer->SetSharedMesh(meshes[0]);
  const FrogScales& scales = frogPlayer->scales;
  // A scale of exactly 1 is skipped, so the model keeps the size it was authored with.
  if (scales.headScale != 1 && head) head->SetLocalScale(Vec3(scales.headScale));
  if (scales.bodyScale != 1 && body) body->SetLocalScale(Vec3(scales.bodyScale));
}

// Init runs first because its one-time dressing would otherwise replace the given material later,
// when Started calls it.
void zvFrogCustomizer::SetUniqueMaterial(const Ref<Material>& material) {
  Init();
  if (material) ShowMaterial(material);
}

void zvFrogCustomizer::SetDefaultMaterial() {
  Init();
  ShowMaterial(frogPlayer ? frogPlayer->GetFrogMaterial() : nullptr);
}

void zvFrogCustomizer::ShowMaterial(const Ref<Material>& material) {
  if (frogRenderer) frogRenderer->SetSharedMaterial(material);
  if (avatarRenderer) avatarRenderer->SetSharedMaterial(material);
}

}  // namespace game
