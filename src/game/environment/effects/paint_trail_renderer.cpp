/*
 * Each new mark joins the mark it follows with one quad, and a drop gets a square quad of its own.
 * Marks go through NextMark into a ring, then AddQuad or AddDroplet writes four corners and
 * FinishQuad adds colour and strength and advances the quad count. Counts only grow until Clear or
 * enabling resets them, and a slot is the count modulo the ring size. Vertex changes raise
 * m_segmentsUpdated, and LateFrame then refreshes the mesh once, however many marks the frame
 * added. Enabled must run first, since it sizes the rings and makes the mesh.
 */
#include "game/environment/effects/paint_trail_renderer.h"

#include "engine//render/mesh_renderer.h"
#include "engine/render/material.h"
#include "game/environment/effects/ignition_zone.h"

namespace game {

ZV_DESCRIBE(zvPaintTrailRenderer, "zvEffects") {
  ZV_FIELDS(mode, pressureBoost, maxMarks, minDistance, groundOffset, textureOffsetY, fadeOutRange, material,
            isFlammable, ignitionPrefab, useColor, drawColor, uvUseGrid, uvGridH, uvGridV, lastDropIndex);
  ZV_OPERATIONS(Clear);
}

namespace {

constexpr int kVerticesPerQuad = 4;
constexpr int kIndicesPerQuad = 6;
constexpr float kShortest = 0.00001f;

// The zero answer matters in Mark: when the step between two marks is nil or runs along the
// normal, the tangent is zero, both edges fall on the mark itself, and no division by zero spreads
// through the mesh.
Vec3 NormalizedOrZero(const Vec3& vector) {
  const float length = Length(vector);
  return length > kShortest ? vector / length : kZero;
}

}  // namespace

// Sizes everything for the ring once, so that later marks only overwrite. With maxMarks 1024 there
// are 2048 marks, 1024 quads, 4096 vertices and 6144 indices. Enabling again empties both rings,
// so indices kept from before no longer name their marks.
void zvPaintTrailRenderer::Enabled() {
  constexpr int kFewestMarks = 10;
  // AddQuad tests only this flag, so a prefab assigned after enabling has no effect until the flag
  // is set again.
  if (!ignitionPrefab) isFlammable = false;
  Owner()->SetPose(kZero, kIdentity);
  Ref<MeshRenderer> renderer = Get<MeshRenderer>();
  // A renderer that is already on the object keeps its own material and shadow setting.
  if (!renderer) {
    renderer = Owner()->Add<MeshRenderer>();
    renderer->castShadows = false;
    renderer->SetSharedMaterial(material);
  }

  if (maxMarks < kFewestMarks) maxMarks = kFewestMarks;
  m_markArraySize = 2 * maxMarks;
  m_markPoints.assign(static_cast<size_t>(m_markArraySize), MarkPoint{});
  m_markCount = 0;
  m_segmentArraySize = maxMarks;
  m_segmentCount = 0;
  m_segmentsUpdated = false;
  m_values.assign(static_cast<size_t>(m_segmentArraySize), Vec2(0));

  renderer->SetSharedMesh(nullptr);
  m_mesh = renderer->OwnMesh();
  Mesh& mesh = *m_mesh;
  const int vertices = kVerticesPerQuad * m_segmentArraySize;
  mesh.positions.Clear();
  mesh.positions.Resize(vertices);
  mesh.normals.Clear();
  mesh.normals.Resize(vertices);
  mesh.tangents.Clear();
  mesh.tangents.Resize(vertices);
  mesh.colors.Clear();
  // With useColor off, FinishQuad changes only the alpha, so these starting colours are the ones
  // that stay.
  for (int vertex = 0; vertex < vertices; ++vertex) mesh.colors.Add(ToLinear(drawColor));
  mesh.indices.Clear();
  // No indices are drawn yet; Refresh raises the number as quads are laid.
  mesh.submeshes = {Submesh{0, 0}};
  for (int quad = 0; quad < m_segmentArraySize; ++quad) {
    const int first = kVerticesPerQuad * quad;
    // Corners 0 and 1 are the left and right of a quad's start, 2 and 3 those of its end. AddQuad,
    // AddDroplet and the texture coordinates must keep this order.
    for (const int corner : {0, 2, 1, 2, 3, 1}) mesh.indices.Add(first + corner);
  }
  LayTextureCoordinates();
  mesh.Changed();
}

// Coordinates belong to the slot, not to the mark: a quad that later reuses the slot shows the
// same cell. Four are added for each quad, to match the vertices.
void zvPaintTrailRenderer::LayTextureCoordinates() {
  Mesh& mesh = *m_mesh;
  mesh.uvs.Clear();
  for (int quad = 0; quad < m_segmentArraySize; ++quad) {
    if (uvUseGrid) {
      // Taking at least 1 keeps the divisions valid. In a grid of 4 by 2, column 2 and row 1 span
      // u from 0.5 to 0.75 and v from 0.5 to 1.
      const float columns = static_cast<float>(std::max(uvGridH, 1));
      const float rows = static_cast<float>(std::max(uvGridV, 1));
      const auto c = static_cast<float>(RandomRange(0, std::max(uvGridH, 1)));
      const auto r = static_cast<float>(RandomRange(0, std::max(uvGridV, 1)));
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.uvs.Add({(c + corner.x) / columns, (r + corner.y) / rows});
      }
    } else {
      // The inset trims both ends along the trail: 0.05 runs v from 0.05 to 0.95.
      const float t = textureOffsetY;
      for (const Vec2 uv : {Vec2(0, t), Vec2(1, t), Vec2(0, 1 - t), Vec2(1, 1 - t)}) mesh.uvs.Add(uv);
    }
  }
}

const zvPaintTrailRenderer::MarkPoint* zvPaintTrailRenderer::markAt(int index) const {
  // The ring size is 0 before enabling, so this test also keeps the modulo valid. An old index is
  // not refused: once 24 marks have gone into a ring of 20, index 3 answers mark 23.
  if (m_markPoints.empty() || index < 0) return nullptr;
  return &m_markPoints[static_cast<size_t>(index % m_markArraySize)];
}

int zvPaintTrailRenderer::AddMark(const Vec3& position, const Vec3& normal, float pressureRatio, float skidRatio,
                                  float width, int lastIndex) {
  // The bias runs from 0.5 without boost to 1 at a boost of 1.
  float intensity = CommonTools::BiasedLerp(pressureRatio, 0.5f + 0.5f * pressureBoost, m_biasCtx);
  if (mode == TireMarksRenderer::Mode::PressureAndSkid) intensity *= skidRatio;
  return Mark(position, normal, intensity, width, lastIndex, false);
}

int zvPaintTrailRenderer::AddMark(const Vec3& position, const Vec3& normal, float width, int lastIndex,
                                  float intensity) {
  return Mark(position, normal, intensity, width, lastIndex, true);
}

int zvPaintTrailRenderer::AddMark(const Vec3& position, const Vec3& normal, float width, int lastIndex, float intensity,
                                  Color color) {
  // Both are set before the mark is made, because NextMark copies drawColor into the slot. They
  // stay set even when the mark is refused for lying too near.
  drawColor = color;
  useColor = true;
  return AddMark(position, normal, width, lastIndex, intensity);
}

// The first mark of a trail only fills a slot; a quad needs a second one. Marks 0, 1 and 2 of a
// trail make two quads, the first of them without length. Paint of zero intensity is still laid,
// while a tyre's mark of zero answers -1 and so ends its trail.
int zvPaintTrailRenderer::Mark(const Vec3& position, const Vec3& normal, float intensity, float width, int lastIndex,
                               bool isPaint) {
  if (!IsLive() || m_markPoints.empty()) return -1;
  if (!isPaint && intensity <= 0) return -1;
  MarkPoint* const placed = NextMark(position, normal, std::min(intensity, 1.0f), lastIndex, isPaint);
  // Nothing was stored or counted, so the caller goes on from the same mark.
  if (!placed) return lastIndex;
  MarkPoint& mark = *placed;
  // NextMark has already overwritten the slot of m_markCount, so the mark one whole ring back is
  // gone. With 20 slots and a count of 25, marks 6 to 24 can still be joined, but 5 cannot.
  if (IsInRing(lastIndex)) {
    MarkPoint& previous = Slot(lastIndex);
    // Heading along +z on level ground, the tangent is -x, so a width of 0.2 puts posl at x - 0.1
    // and posr at x + 0.1.
    mark.tangent = Vec4(NormalizedOrZero(Cross(mark.pos - previous.pos, mark.normal)), 1);
    const Vec3 half = Vec3(mark.tangent) * (width / 2);
    mark.posl = mark.pos + half;
    mark.posr = mark.pos - half;
    // A trail's first mark has no direction of its own: its span to the second is drawn with no length.
    if (previous.lastIndex < 0) {
      previous.tangent = mark.tangent;
      previous.posl = mark.posl;
      previous.posr = mark.posr;
    }
    AddQuad(previous, mark);
  }
  // The answer is the running number, not the slot, which lets IsInRing tell when it has been
  // overwritten.
  return m_markCount++;
}

// Leaves m_markCount alone: the caller must raise it once the mark is complete, or the next mark
// lands in the same slot. A mark exactly minDistance away is accepted.
zvPaintTrailRenderer::MarkPoint* zvPaintTrailRenderer::NextMark(const Vec3& position, const Vec3& normal,
                                                                float intensity, int follows, bool isPaint) {
  const Vec3 lifted = position + normal * groundOffset;
  if (follows >= 0 && Distance(lifted, Slot(follows).pos) < minDistance) return nullptr;
  MarkPoint& mark = Slot(m_markCount);
  mark.pos = lifted;
  mark.normal = normal;
  mark.intensity = intensity;
  mark.lastIndex = follows;
  // A tyre's mark keeps the colour that its slot had.
  if (isPaint) {
    mark.isSettled = false;
    mark.color = drawColor;
  }
  return &mark;
}

void zvPaintTrailRenderer::AddQuad(MarkPoint& from, const MarkPoint& to) {
  // With 1024 slots, quad 1030 takes slot 6 and vertices 24 to 27.
  const int slot = m_segmentCount % m_segmentArraySize;
  const int first = kVerticesPerQuad * slot;
  List<Vec3>& positions = m_mesh->positions;
  positions[first] = from.posl;
  positions[first + 1] = from.posr;
  positions[first + 2] = to.posl;
  positions[first + 3] = to.posr;
  // The corners must be written first, because the very first quad's FinishQuad folds the other
  // vertices onto vertex 0. It also advances m_segmentCount, so the slot is passed on to
  // PlaceIgnition rather than worked out again.
  FinishQuad(slot, from, to);
  if (isFlammable) PlaceIgnition(from, to, slot);
}

void zvPaintTrailRenderer::FinishQuad(int slot, const MarkPoint& from, const MarkPoint& to) {
  Mesh& mesh = *m_mesh;
  const int first = kVerticesPerQuad * slot;
  for (int corner = 0; corner < kVerticesPerQuad; ++corner) {
    const MarkPoint& end = corner < 2 ? from : to;
    mesh.normals[first + corner] = end.normal;
    mesh.tangents[first + corner] = end.tangent;
    Vec4& color = mesh.colors[first + corner];
    if (useColor) color = ToLinear(end.color);
    // Set after the colour, whose own alpha would otherwise replace the intensity.
    color.a = end.intensity;
  }
  // Kept apart from the vertex alpha, so that Refresh can scale the original strength each time
  // instead of fading a faded value.
  m_values[static_cast<size_t>(slot)] = {from.intensity, to.intensity};
  if (m_segmentCount == 0) {
    // Whatever the arrays held before is folded away onto the first quad's first vertex.
    List<Vec3>& positions = mesh.positions;
    for (int vertex = kVerticesPerQuad; vertex < positions.Count(); ++vertex) positions[vertex] = positions[0];
  }
  ++m_segmentCount;
  m_segmentsUpdated = true;
}

// `from` has to be the mark in the ring, since the zone is stored there for reuse. If none could
// be made, the quad stays without one and the next quad from this slot tries again.
void zvPaintTrailRenderer::PlaceIgnition(MarkPoint& from, const MarkPoint& to, int slot) {
  if (!from.ignition) {
    from.ignition =
        Instantiate(ignitionPrefab, from.pos, LookRotation(NormalizedOrZero(to.pos - from.pos), kUp), Owner());
    if (!from.ignition) return;
    from.ignition->igniteDelegate = [this](int segmentIndex) { IgniteSegment(segmentIndex); };
  }
  // Zones belong to mark slots and move to other quads once the rings wrap: each placement names its own quad.
  from.ignition->segmentIndex = kVerticesPerQuad * slot;
  from.ignition->PlaceZone(from.pos, to.pos);
}

int zvPaintTrailRenderer::AddDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width,
                                  float intensity) {
  if (!IsLive() || m_markPoints.empty()) return -1;
  // Following the last drop serves only the distance test; no quad joins two drops. Unlike in
  // Mark, the intensity is not capped at 1.
  MarkPoint* const placed = NextMark(position, normal, intensity, lastDropIndex, true);
  if (!placed) return lastDropIndex;
  MarkPoint& mark = *placed;
  if (IsInRing(lastDropIndex)) {
    mark.tangent = Vec4(NormalizedOrZero(xVect), 1);
    AddDroplet(mark, width);
  }
  lastDropIndex = m_markCount;
  return m_markCount++;
}

int zvPaintTrailRenderer::AddDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width,
                                  float intensity, Color color) {
  drawColor = color;
  useColor = true;
  return AddDrop(position, normal, xVect, width, intensity);
}

void zvPaintTrailRenderer::AddDroplet(const MarkPoint& mark, float width) {
  const int slot = m_segmentCount % m_segmentArraySize;
  const int first = kVerticesPerQuad * slot;
  const Vec3 t(mark.tangent);
  // With u a quarter turn from t about the normal, the corners lie half a width along both: a
  // width of 0.4 gives offsets of 0.2 each way.
  const Vec3 u = AngleAxis(90, mark.normal) * t;
  const float half = width / 2;
  List<Vec3>& positions = m_mesh->positions;
  positions[first] = mark.pos + (u - t) * half;
  positions[first + 1] = mark.pos + (t + u) * half;
  positions[first + 2] = mark.pos - (t + u) * half;
  positions[first + 3] = mark.pos + (t - u) * half;
  FinishQuad(slot, mark, mark);
}

// Clears the start edge of the quad and the end edge of the slot before it, which meet there on a
// continuous trail. For 24 these are vertices 24, 25, 22 and 23; for 0 only 0 and 1, as there is
// no lower slot.
void zvPaintTrailRenderer::IgniteSegment(int segmentIndex) {
  if (!m_mesh) return;
  List<Vec4>& colors = m_mesh->colors;
  for (const int vertex : {segmentIndex, segmentIndex + 1, segmentIndex - 2, segmentIndex - 1}) {
    if ((vertex >= segmentIndex || segmentIndex >= 2) && colors.HasIndex(vertex)) colors[vertex].a = 0;
  }
  m_segmentsUpdated = true;
}

// Mark slots keep their ignition zones and colours, and the lists keep their lengths, so marking
// can go on at once.
void zvPaintTrailRenderer::Clear() {
  if (!IsLive() || !m_mesh) return;
  m_markCount = 0;
  m_segmentCount = 0;
  for (Vec3& position : std::span(m_mesh->positions.Data(), m_mesh->positions.Count())) position = kZero;
  m_mesh->VerticesChanged();
  m_segmentsUpdated = true;
}

void zvPaintTrailRenderer::LateFrame() {
  if (m_segmentsUpdated) Refresh();
}

void zvPaintTrailRenderer::Refresh() {
  m_segmentsUpdated = false;
  if (!m_mesh) return;
  List<Vec4>& colors = m_mesh->colors;
  // A range of 0 gives no fading quads and skips the division by their number.
  const int fading = static_cast<int>(fadeOutRange * static_cast<float>(m_segmentArraySize));
  if (fading > 0) {
    // With 1024 slots and 512 fading, a count of 1030 starts at slot 6, the oldest and next to be
    // overwritten, with share 0. At a count of 600 it starts at slot 0 with step 424, share 0.83,
    // so the fade sets in gradually once more than 512 are laid.
    const int beyond = m_segmentCount - m_segmentArraySize;
    const auto f = static_cast<float>(fading);
    int slot = std::max(beyond, 0) % m_segmentArraySize;
    for (int step = std::max(-beyond, 0); step < fading; ++step, slot = (slot + 1) % m_segmentArraySize) {
      const Vec2 values = m_values[static_cast<size_t>(slot)];
      const int first = kVerticesPerQuad * slot;
      const float share = static_cast<float>(step) / f;
      colors[first].a = colors[first + 1].a = share * values.x;
      // As the fade has always had it: the end edge is never quite clear.
      colors[first + 2].a = colors[first + 3].a = 1 / f + share * values.y;
    }
  }
  // The quads are lit as they lie, whatever normals their marks were given.
  m_mesh->RecalculateNormals();
  // Until the ring is full only the quads laid so far are drawn. After that the lists keep their lengths and the
  // indices never change, and only the vertices are sent again.
  const int drawn = kIndicesPerQuad * std::min(m_segmentCount, m_segmentArraySize);
  if (m_mesh->submeshes.IsEmpty() || m_mesh->submeshes[0].indexCount != drawn) {
    m_mesh->submeshes = {Submesh{0, drawn}};
    m_mesh->Changed();
  } else {
    m_mesh->VerticesChanged();
  }
}

}  // namespace game
