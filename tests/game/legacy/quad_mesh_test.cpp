/*
 * Follows sprites from their corner positions and texture cells to the finished mesh. The sprite
 * and cell arithmetic runs on plain values with no engine; the manager and model tests spawn
 * components and fill their quad lists by hand.
 */
#include "game/legacy/quad_mesh.h"

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace game {
namespace {

using QuadMesh = EngineTest;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
  EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

TEST(QuadMeshSprites, CornersSpanTheScaledSizeAboutThePosition) {
  SpriteDefinition sprite;
  sprite.aWidth = 0.25f;
  sprite.aHeight = 0.365f;
  ExpectNear(sprite.getAPos(), {-0.125f, -0.1825f, 0});
  ExpectNear(sprite.getBPos(), {0.125f, -0.1825f, 0});
  ExpectNear(sprite.getCPos(), {-0.125f, 0.1825f, 0});
  ExpectNear(sprite.getDPos(), {0.125f, 0.1825f, 0});
  sprite.scale = 2;
  sprite.position = {1, 0, 0};
  // Scale 2 doubles the half sizes to 0.25 and 0.365, and the position is added after scaling: 1 +
  // 0.25 = 1.25.
  ExpectNear(sprite.getDPos(), {1.25f, 0.365f, 0});
}

TEST(QuadMeshSprites, ACellIsMirroredAndCountedFromTheSheetsTop) {
  UVQuad quad;
  quad.updateQuadFromRect({0, 0, 50, 73}, 512);
  // The cell is 50 / 512 = 0.09765625 wide and reaches down to 1 − 73 / 512 = 0.857421875, as the
  // sheet's top is at 1. The larger x comes first because of the mirroring.
  EXPECT_EQ(quad.A, Vec2(0.09765625f, 0.857421875f));
  EXPECT_EQ(quad.B, Vec2(0, 0.857421875f));
  EXPECT_EQ(quad.C, Vec2(0.09765625f, 1));
  EXPECT_EQ(quad.D, Vec2(0, 1));
}

TEST_F(QuadMesh, ANumberPastTheQuadsTakesTheFirst) {
  const auto manager = Spawn(R"({"components": {"QuadManager": {}}})")->Get<QuadManager>();
  manager->madeRects = true;
  manager->uvQuads.Add({}).fastMap(0, 0, 0.5f, 0.5f);
  manager->uvQuads.Add({}).fastMap(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(manager->getIDQuad(1).A, Vec2(0.5f));
  // With two quads, 2 is the first number past the end; a negative number falls back in the same
  // way.
  for (const int id : {2, 7, -1}) EXPECT_EQ(manager->getIDQuad(id).A, Vec2(0)) << id;
}

TEST_F(QuadMesh, EachSpriteIsAQuadOfTwoTrianglesWithItsTextureAndAFullLightMap) {
  const auto object = Spawn(R"({"components": {"QuadManager": {}, "MeshObject": {"quadManager": "."}}})");
  const auto model = object->Get<MeshObject>();
  model->init();
  model->populateMesh();
  // A model without sprites must still build, with empty lists.
  EXPECT_TRUE(model->mesh->positions.IsEmpty());
  EXPECT_TRUE(model->mesh->indices.IsEmpty());

  model->quadManager->madeRects = true;
  model->quadManager->uvQuads.Add({}).fastMap(0.1f, 0.2f, 0.3f, 0.4f);
  model->letters.Add(model->createLetterSprite("a", Vec3(0), 1));
  model->letters.Add(model->createShapeSprite(0, {1, 0, 0}, 2, 0.5f, 0.5f));
  model->populateMesh();

  const Mesh& mesh = *model->mesh;
  ASSERT_EQ(mesh.positions.Count(), 8);
  // The second quad repeats the first one's pattern with 4 added, the number of vertices before
  // it.
  EXPECT_EQ(mesh.indices, (List<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
  // The letter sprite has no quad in the base manager and keeps clear coordinates; the numbered one shows its quad.
  EXPECT_EQ(mesh.uvs[0], Vec2(0));
  // The far corner is the quad's start plus its size: 0.1 + 0.3 and 0.2 + 0.4.
  EXPECT_EQ(mesh.uvs[7], Vec2(0.4f, 0.6f));
  EXPECT_EQ(mesh.secondUvs[3], Vec2(1, 1)) << "a light map over each whole quad";
  // The letter takes the manager's display size; the shape keeps its own.
  ExpectNear(mesh.positions[3], {0.125f, 0.1825f, 0});
  // The shape is 0.5 wide at scale 2, so half its width is 0.5, added to its position at x = 1.
  ExpectNear(mesh.positions[7], {1.5f, 0.5f, 0});
  EXPECT_EQ(mesh.normals[5], Vec3(0, 0, 1));
}

}  // namespace
}  // namespace game
