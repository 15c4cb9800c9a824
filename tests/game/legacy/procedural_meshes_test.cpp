/*
 * Checks three components that build their own meshes by reading back vertices, indices and
 * texture coordinates. The tyre track is fed points by hand, the wave strip moves with the frames,
 * and the panel is built by a single call.
 */
#include "game/legacy/procedural_meshes.h"
#include "engine/content/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace game {
namespace {

class ProceduralMeshes : public EngineTest {};

TEST_F(ProceduralMeshes, ATrackFreezesASegmentEveryTwoMetresAndWrapsAfterThirty) {
  const auto track = Spawn(R"({"components": {"TyreTrack": {}}})")->Get<TyreTrack>();
  track->updateVerts(kZero, kRight);
  // The full buffers exist from the first update: 30 segments of 4 vertices and 6 indices.
  EXPECT_EQ(track->mesh->VertexCount(), 120);
  EXPECT_EQ(track->mesh->indices.Count(), 180);
  List<int> frozenAt;
  for (int update = 1; update <= 150; ++update) {
    const int before = track->currentDrawId;
    track->updateVerts({0, 0, 0.5f * static_cast<float>(update)}, kRight);
    if (track->currentDrawId != before) frozenAt.Add(update);
  }
  // Points come every half metre. The fourth is exactly 2 m away and does not freeze the segment;
  // the fifth, at 2.5 m, does. So 150 updates freeze 150 / 5 = 30 segments.
  EXPECT_EQ(frozenAt.First(), 5);
  EXPECT_EQ(frozenAt[1], 10);
  EXPECT_EQ(frozenAt.Count(), 30);
  EXPECT_EQ(track->currentDrawId, 0) << "back to the first segment after thirty";
  // The frozen segment spans from 2.5 m back to the point, a metre across.
  const List<Vec3>& corners = track->mesh->positions;
  // Segment 29 is the last one. Its near corners lie at 0.5 × 150 = 75.
  EXPECT_EQ(corners[4 * 29], Vec3(0.5f, 0, 75));
  EXPECT_EQ(corners[4 * 29 + 2], Vec3(0.5f, 0, 72.5f));
}

TEST_F(ProceduralMeshes, AClosedDrawBeginsAnUnconnectedSegmentOnce) {
  const auto track = Spawn(R"({"components": {"TyreTrack": {}}})")->Get<TyreTrack>();
  track->updateVerts(kZero, kRight);
  track->updateVerts({0, 0, 1}, kRight);
  track->closeDraw();
  track->closeDraw();
  EXPECT_EQ(track->currentDrawId, 1) << "the second close changes nothing";
  track->updateVerts({5, 0, 5}, kRight);
  const List<Vec3>& corners = track->mesh->positions;
  // Vertex 6 belongs to segment 1. Its z is 5 and not 1, so nothing joins the new mark to the
  // closed one.
  EXPECT_EQ(corners[4 + 2], Vec3(5.5f, 0, 5)) << "its far end starts where it lands";
}

TEST_F(ProceduralMeshes, AWaveStripRipplesAllButItsFixedEnd) {
  const auto strip = Spawn(R"({"components": {"zvWaveStrip": {}}})")->Get<zvWaveStrip>();
  RunFrames(1);
  const Mesh& mesh = *strip->mesh;
  // Eleven pairs of vertices make ten quads, hence 60 indices. The first pair is the fixed end.
  EXPECT_EQ(mesh.VertexCount(), 22);
  EXPECT_EQ(mesh.indices.Count(), 60);
  EXPECT_EQ(mesh.uvs[21], Vec2(1, 1));
  EXPECT_EQ(mesh.uvs[19], Vec2(1, 0));
  float highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    EXPECT_EQ(mesh.positions[0].y, 0);
    EXPECT_EQ(mesh.positions[1].y, 0);
    highest = std::max(highest, std::abs(mesh.positions[21].y));
  }
  EXPECT_GT(highest, 0.05f);
  EXPECT_LE(highest, 0.1f);
}

TEST_F(ProceduralMeshes, APanelKeepsItsBorderAndStretchesItsMiddle) {
  const auto box = Spawn(R"({"components": {"zvGUIBox": {"worldSize": [0, 0, 4, 2]}}})")->Get<zvGUIBox>();
  box->material = MakeAsset<Material>();
  box->material->texture = MakeAsset<Texture>();
  // The texture needs its size before the mesh is built, because the border's coordinates depend
  // on it: 5 / 64 = 0.078125 on one side and 59 / 64 = 0.921875 on the other.
  box->material->texture->EditPixels() = Bitmap(64, 64);
  box->populateMesh();
  const Mesh& mesh = *box->mesh;
  ASSERT_EQ(mesh.VertexCount(), 16);
  // Columns 0.5, 3, 0.5 and rows 0.5, 1, 0.5.
  EXPECT_EQ(mesh.positions[3], Vec3(4, 0, 0));
  EXPECT_EQ(mesh.positions[5], Vec3(0.5f, 0.5f, 0));
  EXPECT_EQ(mesh.positions[15], Vec3(4, 2, 0));
  EXPECT_NEAR(mesh.uvs[1].x, 0.078125f, 1e-6f);
  EXPECT_NEAR(mesh.uvs[2].x, 0.921875f, 1e-6f);
  EXPECT_EQ(mesh.secondUvs[15], Vec2(2, 1));
  EXPECT_EQ(mesh.normals[0], kForward);
  // The 4 × 4 vertices form nine quads of six indices.
  EXPECT_EQ(mesh.indices.Count(), 54);
}

}  // namespace
}  // namespace game
