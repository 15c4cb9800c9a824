/*
 * Builds three kinds of mesh in code: a ring of track quads, a rippling strip and a nine-cell
 * panel. Each takes a fresh mesh from its renderer, fills positions, texture coordinates, normals
 * and indices, and ends in a shared step that adds colours and the material. The panel is then
 * left as built, while the strip rewrites its heights each frame. The track rewrites one quad for
 * each point that it is fed, and reuses the oldest quad when the ring is full.
 */
#include "game/legacy/procedural_meshes.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

ZV_DESCRIBE(SegmentDefinition, "zvDepreciated") { ZV_FIELDS(normalids, A, B, C, D, UVA, UVB, UVC, UVD); }
ZV_DESCRIBE(TrackQuad, "zvDepreciated") { ZV_FIELDS(A, B, C, D); }
ZV_DESCRIBE(TyreTrack, "zvDepreciated") {
  ZV_FIELDS(drawElements, tyreWidth, maxdrawDistance, currentDrawId, meshRenderer, material);
  ZV_OPERATIONS(closeDraw);
}
ZV_DESCRIBE(zvWaveStrip, "zvDepreciated") {
  ZV_FIELDS(meshRenderer, material, drawElements, xVect, zVect, upVector, drawWidth, gap, sinH);
}
ZV_DESCRIBE(zvGUIBoxDefinition, "zvDepreciated") { ZV_FIELDS(left, right, top, bottom); }
ZV_DESCRIBE(zvGUIBox, "zvDepreciated") {
  ZV_FIELDS(meshRenderer, material, pixelInset, marginScale, margin, worldSize, uvScale, xVect, zVect, upVector,
            useUV2);
}

namespace {

/// The object's renderer, added when missing, drawing a new mesh of its own.
Ref<Mesh> NewMesh(Component& owner, Ref<MeshRenderer>& renderer) {
  if (!renderer) renderer = owner.GetOrAdd<MeshRenderer>();
  renderer->SetSharedMesh(nullptr);
  return renderer->OwnMesh();
}

/// Every mesh of these is white and opaque in every vertex, and takes the material when one is set.
void Finish(Mesh& mesh, MeshRenderer& renderer, const Ref<Material>& material) {
  // Runs after the positions are in, because the number of colours is taken from the vertex count.
  mesh.colors.Clear();
  for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) mesh.colors.Add(Vec4(1));
  mesh.Changed();
  if (material) renderer.SetSharedMaterial(material);
}

}  // namespace

void TrackQuad::updateQuadFromUV(int /*a*/, int /*b*/, int /*c*/, int /*d*/) {
  A = {0, 0};
  B = {1, 0};
  C = {0, 1};
  D = {1, 1};
}

// The mesh has to exist before populateMesh writes through it. The first point is stored as the
// fixed end and nothing is drawn yet; the next update lays the first quad from it.
void TyreTrack::init(const Vec3& point, const Vec3& side) {
  mesh = NewMesh(*this, meshRenderer);
  populateMesh();
  lastDrawLoc = point;
  lastXvect = side;
  isInited = true;
}

void TyreTrack::populateMesh() {
  const int count = std::max(drawElements, 0);
  mesh->Clear();
  segments.Clear();
  for (int k = 0; k < count; ++k) {
    const int first = 4 * k;
    SegmentDefinition segment{.normalids = {first, first + 1, first + 2, first + 3},
                              .A = first,
                              .B = first + 1,
                              .C = first + 2,
                              .D = first + 3};
    for (const Vec2 uv : {segment.UVA, segment.UVB, segment.UVC, segment.UVD}) {
      // All four corners start at one spot, so a quad has no area until updateVerts places it.
      // Segment 2, for example, owns vertices 8 to 11 and the triangles 9 8 11 and 11 8 10.
      mesh->positions.Add(kZero);
      mesh->normals.Add(kUp);
      mesh->uvs.Add(uv);
    }
    for (const int corner : {segment.B, segment.A, segment.D, segment.D, segment.A, segment.C}) {
      mesh->indices.Add(corner);
    }
    segments.Add(segment);
  }
  Finish(*mesh, *meshRenderer, material);
}

void TyreTrack::updateVerts(const Vec3& point, const Vec3& side) {
  if (!isInited) return init(point, side);
  // An empty ring must stop here, since the count is the divisor of the modulo below.
  if (segments.IsEmpty()) return;
  const SegmentDefinition& segment = segments[currentDrawId % segments.Count()];
  // After a closed draw the fixed end jumps to the new point, so that no quad stretches across the
  // gap.
  if (resetLoc) {
    lastDrawLoc = point;
    lastXvect = side;
    resetLoc = false;
  }
  const float half = tyreWidth / 2;
  List<Vec3>& positions = mesh->positions;
  // C and D hold the fixed end and A and B follow the point, so the current quad grows until it is
  // frozen.
  positions[segment.C] = lastDrawLoc + lastXvect * half;
  positions[segment.D] = lastDrawLoc - lastXvect * half;
  positions[segment.A] = point + side * half;
  positions[segment.B] = point - side * half;
  // With a limit of 2, a point 2.3 away leaves a quad 2.3 long. The next one starts from that same
  // point and side, so the two share an edge. In a ring of 30, segment 29 is followed by 0, which
  // overwrites the oldest.
  if (Distance(point, lastDrawLoc) > maxdrawDistance) {
    lastDrawLoc = point;
    lastXvect = side;
    currentDrawId = (currentDrawId + 1) % segments.Count();
  }
  mesh->VerticesChanged();
}

void TyreTrack::closeDraw() {
  // A second close before the next update does nothing; otherwise each call would skip another
  // segment.
  if (resetLoc || segments.IsEmpty()) return;
  currentDrawId = (currentDrawId + 1) % segments.Count();
  resetLoc = true;
}

void zvWaveStrip::Started() {
  mesh = NewMesh(*this, meshRenderer);
  populateMesh();
}

void zvWaveStrip::populateMesh() {
  const int count = std::max(drawElements, 0);
  const float half = drawWidth / 2;
  mesh->Clear();
  // Neighbouring quads share a row of two vertices, so there is one row more than there are quads:
  // 10 quads take 22 vertices and 60 indices. A count of zero leaves a single row and no triangle.
  for (int row = 0; row <= count; ++row) {
    const Vec3 along = zVect * (static_cast<float>(row) * gap);
    const float v = row == count ? 1.0f : 0.0f;  // Only the far end of the last quad reaches the top.
    mesh->positions.Add(-xVect * half + along);
    mesh->positions.Add(xVect * half + along);
    mesh->uvs.Add({0, v});
    mesh->uvs.Add({1, v});
    mesh->normals.Add(upVector);
    mesh->normals.Add(upVector);
  }
  for (int quad = 0; quad < count; ++quad) {
    const int a = 2 * quad;
    for (const int corner : {a + 1, a, a + 3, a + 3, a, a + 2}) mesh->indices.Add(corner);
  }
  Finish(*mesh, *meshRenderer, material);
}

void zvWaveStrip::Frame() {
  constexpr float kPhaseSpeed = 100;  // Degrees a second.
  constexpr float kLift = 0.01f;      // Metres of wave for each row from the fixed end.
  constexpr float kWaveNumber = 540;  // Degrees for each metre of a row's length.
  if (!mesh) return;
  sinH += Clock::Delta() * kPhaseSpeed;
  // Whole turns do not change the sine, and taking them off keeps the phase small enough to stay
  // precise.
  if (sinH > 360) sinH -= 360;
  List<Vec3>& positions = mesh->positions;
  for (int vertex = 0; vertex < positions.Count(); ++vertex) {
    const auto row = static_cast<float>(vertex / 2);
    Vec3& at = positions[vertex];
    // The height is replaced, not added to, so the wave does not build up over the frames. Row 0
    // is multiplied by zero and stays fixed. With the default gap, row 1 swings 0.01 at 108
    // degrees past the phase, and row 2 swings 0.02 at 432, because the row counts both directly
    // and through z.
    at.y = row * kLift * std::sin(Radians(sinH + row * at.z * kWaveNumber));
  }
  mesh->VerticesChanged();
}

void zvGUIBox::initialize() {
  mesh = NewMesh(*this, meshRenderer);
  populateMesh();
}

void zvGUIBox::populateMesh() {
  const Ref<Texture> texture = material ? material->texture : nullptr;
  const float tw = texture ? static_cast<float>(texture->Width()) : 1;
  const float th = texture ? std::max(static_cast<float>(texture->Height()), 1.0f) : 1;
  // The borders keep their size and the middle takes the rest: margins of 5 at a scale of 0.1 give
  // borders of 0.5, so a panel 4 wide has a middle of 3. The panel must be at least as wide as its
  // two borders, or the middle turns negative.
  const std::array widths{margin.left * marginScale, worldSize.width - (margin.left + margin.right) * marginScale,
                          margin.right * marginScale};
  const std::array heights{margin.top * marginScale, worldSize.height - (margin.top + margin.bottom) * marginScale,
                           margin.bottom * marginScale};
  const float e = std::max(tw, 1.0f);
  const std::array uWidths{pixelInset.left / e, (e - pixelInset.left - pixelInset.right) / e, pixelInset.right / e};
  const std::array vHeights{pixelInset.top / th, (th - pixelInset.top - pixelInset.bottom) / th,
                            pixelInset.bottom / th};

  constexpr int kSide = 4;
  mesh->Clear();
  // Sized up front because the cells write by index. Nine cells share 16 vertices, and a vertex
  // between cells is written again with the same place.
  mesh->positions.Resize(kSide * kSide);
  mesh->uvs.Resize(kSide * kSide);
  if (useUV2) mesh->secondUvs.Resize(kSide * kSide);
  Vec3 point = kZero;
  float v = 0;
  float v2 = 0;
  for (int r = 0; r < 3; ++r) {
    float u = 0;
    float u2 = 0;
    for (int c = 0; c < 3; ++c) {
      // The cell's lower left vertex in the grid of four by four: the middle cell has m = 5 and
      // uses vertices 5, 6, 9 and 10.
      const int m = kSide * r + c;
      const Vec3 across = xVect * widths[c];
      const Vec3 up = upVector * heights[r];
      mesh->positions[m] = point;
      mesh->positions[m + 1] = point + across;
      mesh->positions[m + kSide] = point + up;
      mesh->positions[m + kSide + 1] = point + across + up;
      point += across;
      const auto lay = [&](List<Vec2>& uvs, float left, float bottom, float width, float height) {
        uvs[m] = {left, bottom};
        uvs[m + 1] = {left + width, bottom};
        uvs[m + kSide] = {left, bottom + height};
        uvs[m + kSide + 1] = {left + width, bottom + height};
      };
      lay(mesh->uvs, u, v, uWidths[c], vHeights[r]);
      // The second set follows mesh size, not the texture's borders: a cell 3 wide at a uvScale of
      // 2 spans 1.5. The scale must not be zero.
      if (useUV2) lay(mesh->secondUvs, u2, v2, widths[c] / uvScale, heights[r] / uvScale);
      u += uWidths[c];
      u2 += widths[c] / uvScale;
      for (const int corner : {m + 1, m, m + kSide + 1, m + kSide + 1, m, m + kSide}) mesh->indices.Add(corner);
    }
    // Only x is cleared for the new row, so the layout relies on xVect running along x and on
    // upVector having no x part.
    point.x = 0;
    point += upVector * heights[r];
    v += vHeights[r];
    v2 += heights[r] / uvScale;
  }
  for (int vertex = 0; vertex < kSide * kSide; ++vertex) mesh->normals.Add(zVect);
  Finish(*mesh, *meshRenderer, material);
}

}  // namespace game
