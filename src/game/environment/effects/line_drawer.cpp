/*
 * Redraws a two-point line each late frame from where its ends are then. StartLine applies the
 * look and shows it; EndLine hides it and stops the updates.
 */
#include "game/environment/effects/line_drawer.h"

#include "engine/render/line_renderer.h"

namespace game {

ZV_DESCRIBE(zvLineDrawer, "zvEffects") {
  ZV_FIELDS(lr, A, B, c1, c2, lineActive, lineWidth, mat, localB, useLocalB);
  ZV_OPERATIONS(ActivateLine, EndLine);
}

void zvLineDrawer::StartLine() {
  if (!lr) lr = GetOrAdd<LineRenderer>();
  lr->SetSharedMaterial(mat);
  lr->startColor = c1;
  lr->endColor = c2;
  lr->SetWidth(lineWidth);
  lr->points.Resize(2);
  ActivateLine();
}

void zvLineDrawer::StartLine(Ref<SceneObject> start, Ref<SceneObject> end) {
  A = start;
  B = end;
  StartLine();
}

void zvLineDrawer::UseLocalB(const Vec3& worldPoint) {
  if (!B) return;
  // Held in B's own space, so the end follows as B moves and turns. B must be set before this is
  // called.
  localB = B->PointToLocal(worldPoint);
  useLocalB = true;
}

void zvLineDrawer::LateFrame() {
  // If either end is missing, the line keeps its last points.
  if (lineActive && lr && A && B) lr->points = {A->Position(), useLocalB ? B->PointToWorld(localB) : B->Position()};
}

void zvLineDrawer::Show(bool shown) {
  if (lr) lr->SetEnabled(shown);
  lineActive = shown;
}

ZV_DESCRIBE(zvLookAtObject, "zvEffects") { ZV_FIELDS(trans, target); }

void zvLookAtObject::LateFrame() {
  if (trans && target) trans->LookAt(target->Position());
}

}  // namespace game
