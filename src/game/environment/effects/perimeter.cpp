/*
 * Draws a closed laser line through the markers and stands a box wall along each side when play
 * starts. CreateBeacons fills and sorts the marker list beforehand; Started uses the list in the
 * order it finds. Each wall is given its two markers and the perimeter, which RenderLines needs to
 * draw a bent laser in the same look.
 */
#include "game/environment/effects/perimeter.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace game {

ZV_DESCRIBE(zvPerimeterMarker, "") { ZV_FIELDS(center); }
ZV_DESCRIBE(zvPerimeterCollision, "") { ZV_FIELDS(A, B, perimeter); }
ZV_DESCRIBE(zvPerimeter, "") {
  ZV_FIELDS(center, markers, lazerMaterial, c1, c2, lineWidth, PermieterCollisionPrefab);
  ZV_OPERATIONS(CreateBeacons);
}

float zvPerimeterMarker::GetWorldAngle() const {
  if (!center) return 0;
  const Vec3 offset = Owner()->Position() - center->Position();
  if (LengthSquared(offset) == 0) return 0;
  const Vec3 direction = Normalized(offset);
  // Angles run from -pi to pi: a marker at -x of the centre gives -pi/2 and sorts before one at
  // +z, which gives 0.
  return std::atan2(direction.x, direction.z);
}

Vec2 zvPerimeterMarker::Get2dPosition() const {
  const Vec3 position = Owner()->Position();
  return {position.x, position.z};
}

void zvPerimeterCollision::RenderLines(const Vec3& hit) { Start(BendLine(hit)); }

// The hit is taken by value because the routine outlives the call that started it. Each hit has
// its own temporary object, so several bent lines can show at once.
Routine zvPerimeterCollision::BendLine(Vec3 hit) {
  constexpr float kShown = 0.8f;  // seconds
  if (!perimeter || !A || !B) co_return;
  const auto quick = SceneObject::Create("quickline");
  const auto line = perimeter->AddLaser(quick);
  line->points = {A->Owner()->Position(), hit, B->Owner()->Position()};
  co_await Seconds(kShown);
  Destroy(quick);
}

void zvPerimeter::CreateBeacons() {
  markers = GetAllInChildren<zvPerimeterMarker>(Inactive::Include);
  for (const auto& marker : markers) marker->SetCenter(center);
  markers.Sort([](const Ref<zvPerimeterMarker>& a, const Ref<zvPerimeterMarker>& b) {
    return a->GetWorldAngle() < b->GetWorldAngle();
  });
}

Ref<LineRenderer> zvPerimeter::AddLaser(const Ref<SceneObject>& on) const {
  const auto line = on->Add<LineRenderer>();
  if (lazerMaterial) line->SetSharedMaterial(lazerMaterial);
  line->startColor = c1;
  line->endColor = c2;
  line->SetWidth(lineWidth);
  return line;
}

void zvPerimeter::Started() {
  // DrawLoop and CreateWalls use every marker unchecked, and DrawLoop needs a first one, so empty
  // entries go before either runs.
  markers.RemoveWhere([](const auto& marker) { return !marker; });
  if (markers.IsEmpty()) return;
  DrawLoop();
  CreateWalls();
}

void zvPerimeter::DrawLoop() {
  const auto line = AddLaser(Owner());
  for (const auto& marker : markers) line->points.Add(marker->Owner()->Position());
  // The first point is repeated to close the loop.
  line->points.Add(markers[0]->Owner()->Position());
}

void zvPerimeter::CreateWalls() {
  if (!PermieterCollisionPrefab) return;
  // Tall enough that nothing is thrown over, and thick enough that nothing fast passes through in one step.
  constexpr float kHeight = 2000;
  constexpr float kMiddleHeight = 700;
  constexpr float kThickness = 20;
  for (int index = 0; index < markers.Count(); ++index) {
    // The first wall runs from the last marker to the first: with four markers, from 3 to 0.
    const auto& p = markers[index == 0 ? markers.Count() - 1 : index - 1];
    const auto& q = markers[index];
    const Vec3 from = p->Owner()->Position();
    const Vec3 to = q->Owner()->Position();
    const Vec3 half((to.x - from.x) / 2, 0, (to.z - from.z) / 2);
    // Markers on one spot, or one above the other, give no direction for a wall; a lone marker
    // paired with itself ends here too.
    if (LengthSquared(half) == 0) continue;
    const Vec3 side = Normalized(half);
    // This points away from the centre when the markers go round by rising angle: from +z to +x it
    // faces between the two.
    const Vec3 outwards = Cross(side, kUp);
    const auto wall = Instantiate(PermieterCollisionPrefab, Vec3(from.x + half.x, 0, from.z + half.z),
                                  LookRotation(outwards, kUp), Owner());
    if (const auto collision = wall->GetInChildren<zvPerimeterCollision>()) {
      collision->A = p;
      collision->B = q;
      collision->perimeter = this;
    }
    if (const auto box = wall->GetInChildren<BoxCollider>()) {
      box->SetSize({2 * Length(half), kHeight, kThickness});
      // Moved out by half its thickness, the box has its inner face on the marker line. In height
      // it reaches from -300 to 1700.
      box->SetCenter({0, kMiddleHeight, kThickness / 2});
    }
  }
}

}  // namespace game
