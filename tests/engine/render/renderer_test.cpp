/*
 * Draws small scenes and checks them by the colours at chosen points and by the draw calls and
 * triangles that they cost. The tests run from plain meshes through instancing, static batches,
 * materials and blending to skins, sprites, lines, terrain and overlays. Many first draw a scene,
 * then change an object, mesh or material and draw again, so that anything kept from the first
 * drawing would show up as stale. Edits to a mesh's data take the same path: write the arrays,
 * call Changed, then draw.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_test.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

/// Draws the items that it is given over the screen.
class Poster : public Renderer {
  ZV_TYPE(Poster, Renderer);

 public:
  // Filled by the test and handed over unchanged at each Collect.
  DrawItems given;

  // Empty, since the poster is placed in pixels and not in the world.
  Bounds WorldBounds() const override { return {}; }
  void Collect(const DrawView&, DrawItems& items) override { items = given; }
  bool IsOverlay() const override { return true; }
};

ZV_DESCRIBE(Poster, "") {}

/// Counts the views that are about to draw its object.
class DrawWatcher : public Component {
  ZV_TYPE(DrawWatcher, Component);

 public:
  // Goes up by one per notice, so a test can compare it with the number of frames run.
  int told = 0;

 protected:
  void AboutToBeDrawn(const Ref<Camera>& /*camera*/) override { ++told; }
};

ZV_DESCRIBE(DrawWatcher, "") {}

using RendererTest = RenderTest;

int DrawCalls() {
  // The cost belongs to the last drawing, so a screenshot is forced first; callers may then read
  // other figures of that same drawing from LastCost.
  Graphics::Get().Screenshot();
  return Graphics::Get().LastCost().drawCalls;
}

TEST_F(RendererTest, BuiltInShapesFaceOutward) {
  for (const Enumerator& shape : EnumeratorsOf(MeshShape{})) {
    const Mesh& mesh = *Mesh::Builtin(static_cast<MeshShape>(shape.value));
    ASSERT_TRUE(mesh.IsSound());
    // Three indices make a triangle, so the walk goes from one first corner to the next.
    for (int at = 0; at < mesh.indices.Count(); at += 3) {
      const auto corner = [&](int which) { return mesh.positions[mesh.indices[at + which]]; };
      const Vec3 outward = Cross(corner(1) - corner(0), corner(2) - corner(0));
      // The winding and the stored normal must point to the same side. A triangle without area
      // gives a zero product and passes, and the small tolerance takes up rounding.
      ASSERT_GE(Dot(outward, mesh.normals[mesh.indices[at]]), -1e-6f) << shape.name;
    }
  }
}

TEST_F(RendererTest, MovingThingsOfOneMeshAreInstancedAndThoseOutOfViewCulled) {
  AddBox({-3, 0, 0}, kRed);
  AddBox({3, 0, 0}, kGreen);
  // Behind the camera, which stands at z -10 and looks towards +z.
  AddBox({0, 0, -30}, kBlue);
  EXPECT_EQ(DrawCalls(), 1);
  // Two cubes of 12 triangles; the culled third would make it 36.
  EXPECT_EQ(Graphics::Get().LastCost().triangles, 24);
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kGreen));
}

TEST_F(RendererTest, StaticThingsOfDifferentMeshesAreBatchedYetStayTheirOwn) {
  const Ref<MeshRenderer> box = AddBox({-3, 0, 0}, kRed);
  const Ref<MeshRenderer> mirrored = AddBox({3, 0, 0}, kGreen);
  mirrored->SetSharedMesh(Mesh::Builtin(MeshShape::Quad));
  // The negative width mirrors the quad and turns its winding round, which a batch must allow for
  // or the quad would vanish from this side.
  mirrored->Owner()->SetLocalScale({-2, 2, 2});
  EXPECT_EQ(DrawCalls(), 2);
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kGreen));

  // Once static, the two different meshes can share a call, yet each must keep its own place and
  // tint.
  for (const auto& each : {box, mirrored}) each->Owner()->SetStatic(true);
  EXPECT_EQ(DrawCalls(), 1);
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kGreen));

  // From here on the batch already exists, so hiding, moving, tinting and destroying must each
  // still reach the picture.
  box->SetEnabled(false);
  EXPECT_EQ(Picture().ShareOf(kRed), 0);
  box->SetEnabled(true);
  box->Owner()->SetPosition({0, 3, 0});
  EXPECT_TRUE(LooksLike(Seen({0, 3, 0}), kRed));
  box->SetTint(kBlue);
  Destroy(mirrored->Owner());
  // Destroy takes effect as the frame runs, so the picture is taken after one.
  RunFrames(1);
  EXPECT_TRUE(LooksLike(Seen({0, 3, 0}), kBlue));
  EXPECT_EQ(Picture().ShareOf(kGreen), 0);
}

TEST_F(RendererTest, SparseStaticThingsShareAWideNeighbourhoodAndCrowdedOnesNarrowOnes) {
  // Either side of a narrow cell's edge, at x 20, within one wide cell.
  for (const float x : {15.f, 25.f}) AddBox({x, 0, 40}, kRed)->Owner()->SetStatic(true);
  EXPECT_EQ(DrawCalls(), 1) << "few, they are drawn as one";
  // Crowded, the wide neighbourhood fills up (a cube has 24 vertices), and those that come after are drawn by the two
  // narrow cells, either side of x 20.
  for (int i = 0; i < 200; ++i) AddBox({14 + 0.06f * i, 0, 40}, kGreen)->Owner()->SetStatic(true);
  // One call for the wide neighbourhood and one for each of the two narrow cells.
  EXPECT_EQ(DrawCalls(), 3);
}

TEST_F(RendererTest, MultisamplingSoftensEdgesAndOneSampleDoesNot) {
  const Ref<MeshRenderer> box = AddBox({0, 0, 0}, kWhite);
  // Tilted, so that its edges cut across pixels instead of running along their borders.
  box->Owner()->SetRotation(FromEuler(0, 0, 20));
  box->Owner()->SetLocalScale(Vec3(6));
  // Pixels that are neither the box nor the background lie where an edge crosses them.
  const auto shareOfEdges = [] {
    const Picture picture;
    return 1 - picture.ShareOf(kWhite, 0.02f) - picture.ShareOf(kBlack, 0.02f);
  };
  Quality::SetMultisampling(1);
  EXPECT_EQ(shareOfEdges(), 0);
  Quality::SetMultisampling(4);
  EXPECT_GT(shareOfEdges(), 0.005f);
  // Withdraws the override, so that the setting does not carry over into later tests.
  Quality::SetMultisampling(std::nullopt);
}

TEST_F(RendererTest, ATextureIsScaledAndOffsetAcrossItsSurface) {
  const Ref<Texture> halves = MakeAsset<Texture>();
  // With smoothing and smaller levels off, the two pixels meet at a hard edge and keep their pure
  // colours.
  halves->smooth = false;
  halves->mipmaps = false;
  Bitmap& pixels = halves->EditPixels();
  pixels = Bitmap(2, 1);
  pixels.SetPixel(0, 0, kRed);
  pixels.SetPixel(1, 0, kGreen);
  unlit->texture = halves;
  const Ref<MeshRenderer> poster = AddBox({0, 0, 0}, kWhite);
  poster->SetSharedMesh(Mesh::Builtin(MeshShape::Quad));
  poster->Owner()->SetLocalScale(Vec3(8));
  // Across the quad from left to right, in quarters.
  const auto seen = [&](int quarter) { return Seen({-3 + 2 * quarter, 0, 0}); };
  EXPECT_TRUE(LooksLike(seen(0), kRed));
  EXPECT_TRUE(LooksLike(seen(3), kGreen));

  // Half a width is one pixel here. The first quarter reads at 0.125 + 0.5 = 0.625, green; the
  // last at 1.375, which wraps to 0.375, red.
  unlit->textureOffset = {0.5f, 0};
  EXPECT_TRUE(LooksLike(seen(0), kGreen));
  EXPECT_TRUE(LooksLike(seen(3), kRed));

  unlit->textureOffset = {};
  // Twice across: the quarters read at 0.25, 0.75, 1.25 and 1.75, and the last two wrap round to
  // repeat the first two.
  unlit->textureScale = {2, 1};
  for (const auto& [quarter, color] : {std::pair(0, kRed), {1, kGreen}, {2, kRed}, {3, kGreen}}) {
    EXPECT_TRUE(LooksLike(seen(quarter), color)) << quarter;
  }
}

TEST_F(RendererTest, AnOwnMaterialIsOneRenderersAloneAndOutlivesItInACopy) {
  const Ref<MeshRenderer> box = AddBox({-3, 0, 0}, kWhite);
  AddBox({3, 0, 0}, kWhite);
  // The first call gives the box a material apart from the shared one, or the second box would
  // turn red as well.
  box->OwnMaterial()->SetColor("_Color", kRed);
  EXPECT_EQ(box->OwnMaterial(), box->SharedMaterial());
  // The copy is made while the original lives and must stay red after the original and its object
  // are gone.
  Instantiate(box, {0, 3, 0}, kIdentity);
  Destroy(box->Owner());
  RunFrames(1);
  EXPECT_TRUE(LooksLike(Seen({0, 3, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kWhite));
}

TEST_F(RendererTest, AMeshWrittenInPlayShowsAndABrokenOneIsLeftOut) {
  // A mesh of the box's own, so that the edits below do not reach the built-in cube that other
  // boxes use.
  const Ref<Mesh> mesh = AddBox(kZero, kWhite)->OwnMesh();
  EXPECT_TRUE(LooksLike(Seen(kZero), kWhite));
  const Color orange = ColorFromBytes(230, 120, 20);
  for (Vec3& position : mesh->positions) {
    // Two units in the mesh are four in the world, as the box is scaled by 2; hence the look at x
    // 4.
    position.x += 2;
    // Vertex colours are held in linear light, so the screen colour is converted first.
    mesh->colors.Add(ToLinear(orange));
  }
  mesh->Changed();
  EXPECT_TRUE(LooksLike(Seen({4, 0, 0}), orange, 0.005f));
  EXPECT_TRUE(Mesh::Builtin(MeshShape::Cube)->colors.IsEmpty());

  // Far beyond the cube's 24 vertices; the whole mesh is then left out, not just the one triangle.
  mesh->indices[0] = 1000;
  mesh->Changed();
  EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(RendererTest, AWornSurfaceTakesItsSecondColoursAndShowsTheFirstAsWear) {
  const Ref<MeshRenderer> box = AddBox(kZero, kWhite);
  const Ref<Mesh> mesh = box->OwnMesh();
  // Both colour lists must match the vertex count; the first ones carry no marks yet, so the paint
  // shows unbroken.
  mesh->colors.Resize(mesh->VertexCount());
  mesh->secondColors.Resize(mesh->VertexCount());
  for (Vec4& paint : mesh->secondColors) paint = Vec4(0, 0, 0, 1);
  mesh->Changed();
  unlit->SetFloat("_Wear", 1);
  EXPECT_TRUE(LooksLike(Seen(kZero), kBlack)) << "black paint, unmarked";
  // The green channel marks light wear and the red channel heavy wear.
  const std::tuple<Vec4, std::string_view> marks[] = {{{0, 1, 0, 1}, "light"}, {{1, 0, 0, 1}, "heavy"}};
  for (const auto& [mark, kind] : marks) {
    for (Vec4& wear : mesh->colors) wear = mark;
    mesh->Changed();
    const Color seen = Seen(kZero);
    EXPECT_GT(seen.r + seen.g + seen.b, 0.3f) << kind << " wear shows on black paint";
  }
  // The vertices still hold the last mark, (1, 0, 0, 1), which now acts as an ordinary colour and
  // turns the white box red.
  unlit->SetFloat("_Wear", 0);
  EXPECT_TRUE(LooksLike(Seen(kZero), kRed)) << "other materials take the first colours as ever";
}

TEST_F(RendererTest, TransparentThingsBlendFromFarToNearUnlessOrdered) {
  unlit->blend = Blend::Alpha;
  // Nearer and added first, so the blend comes out right only if the boxes are sorted by distance:
  // blue first, then half of red over it.
  AddBox({0, 0, -3}, WithAlpha(kRed, 0.5f));
  const Ref<MeshRenderer> far = AddBox(kZero, kBlue);
  EXPECT_TRUE(LooksLike(Seen(kZero), {0.5f, 0, 0.5f}));
  // A higher order is drawn later whatever the distance, so the opaque blue now covers the red.
  far->sortingOrder = 1;
  EXPECT_TRUE(LooksLike(Seen(kZero), kBlue));
  // Adding does not depend on order: half of red plus the whole of blue.
  unlit->blend = Blend::Additive;
  EXPECT_TRUE(LooksLike(Seen(kZero), {0.5f, 0, 1}));
}

TEST_F(RendererTest, DissolvingEatsASurfaceAway) {
  // Large enough to fill the view, so the share of red pixels is the share of the surface that is
  // left.
  AddBox(kZero, kRed)->Owner()->SetLocalScale({30, 30, 1});
  unlit->SetFloat("_Dissolve", 0.5f);
  // The tolerance is wide because the pattern, not an exact count, decides which pixels go.
  EXPECT_NEAR(Picture().ShareOf(kRed), 0.5f, 0.3f);
  unlit->SetFloat("_Dissolve", 1);
  EXPECT_EQ(Picture().ShareOf(kRed), 0);
}

TEST_F(RendererTest, SandCoversASurfaceByItsBlend) {
  AddBox(kZero, kRed);
  unlit->SetColor("_SandColor", kBlue);
  EXPECT_TRUE(LooksLike(Seen(kZero), kRed)) << "none without a blend";
  // 2 acts as 1 and -1 as 0, so values outside the range neither overshoot nor invert the colours.
  for (const auto [blend, seen] : {std::pair{1.0f, kBlue}, std::pair{2.0f, kBlue}, std::pair{-1.0f, kRed}}) {
    unlit->SetFloat("_sandblend", blend);
    EXPECT_TRUE(LooksLike(Seen(kZero), seen)) << blend << ": held to 0..1";
  }
}

TEST_F(RendererTest, ASkinFollowsItsBonesAndBlendShapes) {
  // The object stands behind the camera, so anything seen must have been placed by the bones.
  const Ref<SkinnedMeshRenderer> skin = AddBox<SkinnedMeshRenderer>({0, 0, -50}, kRed);
  const Ref<Mesh> mesh = skin->OwnMesh();
  // An identity bind pose lets the mesh sit on its bone unshifted; every vertex then gives its
  // full weight to that one bone.
  mesh->bindPoses = {Mat4(1)};
  BlendShape& shape = mesh->blendShapes.Add({.name = "lift"});
  for (int vertex = 0; vertex < mesh->VertexCount(); ++vertex) {
    mesh->boneWeights.Add({.weights = {1}});
    shape.positions.Add({0, 4, 0});
  }
  mesh->Changed();
  skin->bones = {Spawn(R"({"position": [-3, 0, 0]})")};
  EXPECT_TRUE(LooksLike(Seen({-3, 0, 0}), kRed));

  skin->bones = {Spawn(R"({"position": [3, 0, 0]})")};
  // Weights are in percent: 50 of a shape that lifts by 4 raises the skin by 2.
  skin->SetBlendShapeWeight("lift", 50);
  skin->SetBlendShapeWeight("no such shape", 50);
  // A weight that is not a number raises a fault, which Guarded catches and expectedFaults allows
  // for; the earlier 50 stays.
  Guarded(nullptr, "test", [&] { skin->SetBlendShapeWeight("lift", std::nanf("")); });
  expectedFaults = 1;
  EXPECT_EQ(skin->BlendShapeWeight("lift"), 50);
  EXPECT_TRUE(LooksLike(Seen({3, 2, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kBlack));
}

TEST_F(RendererTest, AStillSkinIsDrawnWhereItStoodAndBentAnewWhenWhatItsBoneHangsOnMoves) {
  const Ref<SkinnedMeshRenderer> skin = AddBox<SkinnedMeshRenderer>({}, kRed);
  const Ref<Mesh> mesh = skin->OwnMesh();
  mesh->bindPoses = {Mat4(1)};
  for (int vertex = 0; vertex < mesh->VertexCount(); ++vertex) mesh->boneWeights.Add({.weights = {1}});
  mesh->Changed();
  const Ref<SceneObject> arm = Spawn(R"({"position": [-3, 0, 0]})");
  const Ref<SceneObject> hand = Spawn("{}");
  // Keeps the hand's local pose of zero, so the hand moves to where the arm is.
  hand->SetParent(arm, Keep::LocalPose);
  skin->bones = {hand};
  EXPECT_TRUE(LooksLike(Seen({-3, 0, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({-3, 0, 0}), kRed)) << "drawn again, unmoved";
  // Only the arm is touched. The hand's local pose stays the same, so a check of that alone would
  // leave the skin where it was.
  arm->SetPosition({3, 0, 0});
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kRed)) << "moved by what its bone hangs on";
  EXPECT_TRUE(LooksLike(Seen({-3, 0, 0}), kBlack));
  hand->SetLocalPosition({0, 2, 0});
  EXPECT_TRUE(LooksLike(Seen({3, 2, 0}), kRed)) << "its bone moved";
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kBlack));
}

TEST_F(RendererTest, ASkinsBoundsFollowItsBonesWhenTheyOrWhatTheyHangOnMoveAreSwappedOrTheMeshChanges) {
  const Ref<SkinnedMeshRenderer> skin = AddBox<SkinnedMeshRenderer>({}, kRed);
  const Ref<Mesh> mesh = skin->OwnMesh();
  // One pose more than there are bones; the weights refer only to the first.
  mesh->bindPoses = {Mat4(1), Mat4(1)};
  for (int vertex = 0; vertex < mesh->VertexCount(); ++vertex) mesh->boneWeights.Add({.weights = {1}});
  mesh->Changed();
  const Ref<SceneObject> arm = Spawn(R"({"position": [-3, 0, 0]})");
  const Ref<SceneObject> hand = Spawn(R"({"position": [-3, 0, 0]})");
  // The hand keeps its place in the world, which is the arm's too, so its local position becomes
  // zero and it lands exactly where the arm goes.
  hand->SetParent(arm);
  skin->bones = {hand};
  const auto middle = [&] { return skin->WorldBounds().center; };
  EXPECT_NEAR(Distance(middle(), {-3, 0, 0}), 0, 1e-4f);
  EXPECT_NEAR(Distance(middle(), {-3, 0, 0}), 0, 1e-4f) << "asked again, unmoved";

  arm->SetPosition({0, 5, 0});
  EXPECT_NEAR(Distance(middle(), {0, 5, 0}), 0, 1e-4f) << "moved by what the bone hangs on";
  // Measured from the arm at (0, 5, 0), which gives (2, 5, 0).
  hand->SetLocalPosition({2, 0, 0});
  EXPECT_NEAR(Distance(middle(), {2, 5, 0}), 0, 1e-4f) << "the bone itself moved";
  skin->bones = {Spawn(R"({"position": [7, 0, 0]})")};
  EXPECT_NEAR(Distance(middle(), {7, 0, 0}), 0, 1e-4f) << "another bone in its place";
  skin->bones = {};
  EXPECT_NEAR(Distance(middle(), skin->Owner()->Position()), 0, 1e-4f) << "with none, the renderer's own object";
  skin->Owner()->SetPosition({0, 0, 4});
  EXPECT_NEAR(Distance(middle(), {0, 0, 4}), 0, 1e-4f);
  // One unit in the mesh is two in the world, since without bones the object's scale of 2 applies:
  // (0, 0, 4) becomes (2, 0, 4).
  for (Vec3& position : mesh->positions) position += Vec3(1, 0, 0);
  mesh->Changed();
  EXPECT_NEAR(Distance(middle(), {2, 0, 4}), 0, 1e-4f) << "the mesh changed under it, as scaled by its object";
}

TEST_F(RendererTest, AFarSkinIsDrawnWithItsThinnerLevelUnlessTheViewMagnifiesIt) {
  const Ref<SkinnedMeshRenderer> skin = AddBox<SkinnedMeshRenderer>({}, kRed);
  // The quad has 2 triangles against the cube's 12, so the count tells which level was drawn.
  skin->levels = {{.distance = 20, .mesh = Mesh::Builtin(MeshShape::Quad)}};
  const auto triangles = [] {
    Graphics::Get().Screenshot();
    return Graphics::Get().LastCost().triangles;
  };
  EXPECT_EQ(triangles(), 12) << "ten units away";

  // Thirty units away, past the level's 20.
  camera->Owner()->SetPosition({0, 0, -30});
  EXPECT_EQ(triangles(), 2);
  EXPECT_TRUE(LooksLike(Seen({}), kRed)) << "the level takes the skin's materials";

  // The distance is weighed by the field of view, so these thirty units count for about ten and
  // fall short of 20 again.
  camera->fieldOfView = 20;
  EXPECT_EQ(triangles(), 12) << "as near as ten units in a view three times as narrow";
}

TEST_F(RendererTest, ASkinIsDrawnOnlyWithinItsDrawDistanceAndTellsItsWatchersSoHeadlessToo) {
  const Ref<SkinnedMeshRenderer> skin = AddBox<SkinnedMeshRenderer>({}, kRed);
  const Ref<DrawWatcher> watcher = skin->Owner()->Add<DrawWatcher>();
  skin->drawDistance = 40;
  // One notice per frame from the single camera. The count is checked before any picture is taken,
  // so that drawing one cannot add to it.
  RunFrames(3);
  EXPECT_EQ(watcher->told, 3) << "with no window and no picture taken";
  EXPECT_TRUE(skin->IsVisible());

  // Forty-five units away, past the limit of 40, so neither a drawing nor a notice is due.
  camera->Owner()->SetPosition({0, 0, -45});
  RunFrames(1);
  EXPECT_EQ(watcher->told, 3);
  EXPECT_FALSE(skin->IsVisible());
  EXPECT_EQ(Picture().ShareOf(kRed), 0);

  camera->fieldOfView = 30;
  EXPECT_GT(Picture().ShareOf(kRed), 0) << "magnified, it looks nearer";
}

TEST_F(RendererTest, SkinsOfMaterialsThatDifferInColourAloneAreDrawnJoinedEachInItsOwnColour) {
  const auto paint = [&](Color color) {
    const Ref<Material> material = MakeUnlit();
    material->color = color;
    return material;
  };
  const Ref<SkinnedMeshRenderer> red = AddBox<SkinnedMeshRenderer>({-3, 0, 0}, kWhite);
  red->SetSharedMaterial(paint(kRed));
  const Ref<SkinnedMeshRenderer> green = AddBox<SkinnedMeshRenderer>({0, 0, 0}, kWhite);
  green->SetSharedMaterial(paint(kGreen));
  // This one keeps the shared white material and gets its blue from the tint, so joining must
  // carry both kinds of colour.
  AddBox<SkinnedMeshRenderer>({3, 0, 0}, kBlue);
  EXPECT_EQ(DrawCalls(), 1);
  // Three cubes of 12 triangles, all in the one call.
  EXPECT_EQ(Graphics::Get().LastCost().triangles, 36);
  EXPECT_TRUE(LooksLike(Seen({-3, 0, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({0, 0, 0}), kGreen));
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kBlue)) << "its tint kept";

  // Whatever else differs keeps a skin apart, and a mesh that is not a skin is never joined.
  green->SharedMaterial()->doubleSided = true;
  AddBox({0, 3, 0}, kWhite);
  // Red and blue stay joined; green and the plain box take a call each.
  EXPECT_EQ(DrawCalls(), 3);
  EXPECT_TRUE(LooksLike(Seen({-3, 0, 0}), kRed) && LooksLike(Seen({3, 0, 0}), kBlue));
  // The blue skin uses this material and now has to leave the join, which makes the fourth call.
  unlit->vertexColors = false;
  EXPECT_EQ(DrawCalls(), 4) << "a material that shows no vertex colours cannot keep a tint in them";
}

TEST_F(RendererTest, ASkinLeavesOutItsHiddenPartsAtEveryLevelInOneDrawCall) {
  // Two quads side by side, the left one a part; a part that runs past the indices is cut to them.
  const auto halves = [] {
    const Ref<Mesh> mesh = MakeAsset<Mesh>();
    for (const float x : {-2.0f, 2.0f})
      mesh->Append(*Mesh::Builtin(MeshShape::Quad), 0, ComposeMatrix({x, 0, 0}, Quat(1, 0, 0, 0), Vec3(3)));
    // A part is a name, a first index and a count. Each quad has 6 indices, so the second part
    // starts at 6 and its 600 are cut to the 6 that remain.
    mesh->parts = {{"left", 0, 6}, {"spare", 6, 600}};
    mesh->Changed();
    return mesh;
  };
  const Ref<SkinnedMeshRenderer> skin = AddBox<SkinnedMeshRenderer>({}, kRed);
  skin->SetSharedMesh(halves());
  // The level has its own mesh and its own parts, so hiding by name must be worked out for it
  // separately.
  skin->levels = {{.distance = 20, .mesh = halves()}};
  EXPECT_TRUE(LooksLike(Seen({-2, 0, 0}), kRed) && LooksLike(Seen({2, 0, 0}), kRed));

  // A name that the mesh does not have is passed over.
  skin->hiddenParts = {"left", "unknown"};
  EXPECT_EQ(DrawCalls(), 1);
  EXPECT_EQ(Graphics::Get().LastCost().triangles, 2);
  EXPECT_TRUE(LooksLike(Seen({-2, 0, 0}), kBlack));
  EXPECT_TRUE(LooksLike(Seen({2, 0, 0}), kRed));

  camera->Owner()->SetPosition({0, 0, -30});
  EXPECT_TRUE(LooksLike(Seen({-2, 0, 0}), kBlack)) << "the level hides its own";
  EXPECT_TRUE(LooksLike(Seen({2, 0, 0}), kRed));

  // Together the two parts cover the whole mesh, and an empty draw must cost no call.
  skin->hiddenParts = {"left", "spare"};
  EXPECT_EQ(DrawCalls(), 0) << "nothing is left to draw";
  skin->hiddenParts.Clear();
  EXPECT_TRUE(LooksLike(Seen({-2, 0, 0}), kRed) && LooksLike(Seen({2, 0, 0}), kRed)) << "shown again";
}

TEST_F(RendererTest, ASpriteFromAFileStandsUpright) {
  Bitmap bitmap(2, 2);
  // Rows count from the bottom, so (0, 1) is the upper left pixel and (1, 0) the lower right one.
  bitmap.SetPixel(0, 1, kRed);
  bitmap.SetPixel(1, 0, kGreen);
  // Puts an empty file in place first, so that Locate can find the path the picture is then
  // written to.
  WriteContent("textures/corners.png", "");
  ASSERT_TRUE(bitmap.WritePng(*Content::Get().Locate("textures/corners.png")));
  const auto renderer =
      Spawn(R"({"scale": 400, "components": {"SpriteRenderer": {"sprite": "corners"}}})")->Get<SpriteRenderer>();
  renderer->sprite->texture->smooth = false;
  EXPECT_TRUE(LooksLike(Seen({-2, 2, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({2, -2, 0}), kGreen));
  EXPECT_TRUE(LooksLike(Seen({2, 2, 0}), kBlack));
  renderer->flipX = true;
  EXPECT_TRUE(LooksLike(Seen({2, 2, 0}), kRed));
  // The number after the bar sets the border, here 1 on all four sides.
  EXPECT_EQ(Load<Sprite>("corners|1")->border, Vec4(1));
}

TEST_F(RendererTest, ALineFacesTheCameraAndATrailRunsOut) {
  const Ref<LineRenderer> line = SceneObject::Create("line")->Add<LineRenderer>();
  line->points = {{-4, 3, 0}, {4, 3, 0}};
  line->startColor = line->endColor = kRed;
  line->SetSharedMaterial(unlit);
  // The line runs along y 3; 0.3 above that is still within its width and 0.8 is outside.
  EXPECT_TRUE(LooksLike(Seen({0, 3.3f, 0}), kRed));
  EXPECT_TRUE(LooksLike(Seen({0, 3.8f, 0}), kBlack));

  const Ref<TrailRenderer> trail = SceneObject::Create("trail")->Add<TrailRenderer>();
  // Lets the trail note its start at the origin before the jump, so that there is a stretch to
  // draw.
  RunFrames(1);
  trail->Owner()->SetPosition({4, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(LooksLike(Seen({2, 0, 0}), kWhite));
  // Runs a little past the lifetime, so that the last piece has expired too.
  RunSeconds(trail->lifetime + 0.1);
  EXPECT_TRUE(LooksLike(Seen({2, 0, 0}), kBlack));
}

TEST_F(RendererTest, TerrainIsDrawnAsItIsSampled) {
  // Two by two samples, x running first: 0 and 0 at the near edge, 1 and 0.5 at the far one. The
  // weights come in pairs, one per layer, and give the left side to red and the right side to
  // blue.
  const Ref<Terrain> terrain = Spawn(R"({"position": [-4, -4, 0], "components": {"Terrain": {"data": {
      "size": [8, 8, 8], "resolution": 2, "heights": [0, 0, 1, 0.5],
      "layers": [{"color": "#ff0000"}, {"color": "#0000ff"}], "weights": [1, 0, 0, 1, 1, 0, 0, 1]}}}})")
                                   ->Get<Terrain>();
  terrain->SetSharedMaterial(unlit);
  // The middle lies on the diagonal from the sample 0 to the sample 0.5: 0.25 * 8 - 4 = -2.
  // Averaging all four would give -1, so heights follow the drawn triangles. The y asked with
  // plays no part.
  EXPECT_FLOAT_EQ(terrain->HeightAt({0, 9, 4}), -2);
  EXPECT_FLOAT_EQ(terrain->HeightAt({-4, 9, 4}), 0);
  // Points outside are held to the nearest edge, here the far right corner: 0.5 * 8 - 4 = 0.
  EXPECT_FLOAT_EQ(terrain->HeightAt({100, 9, 100}), 0);
  EXPECT_EQ(terrain->LayerAt({-3, 0, 4}), 0);
  EXPECT_EQ(terrain->LayerAt({3, 0, 4}), 1);
  EXPECT_GT(Seen({-3.6f, -1, 4}).r, 0.9f);
  EXPECT_GT(Seen({3.6f, -2, 4}).b, 0.9f);
  EXPECT_TRUE(LooksLike(Seen({3.6f, 1, 8}), kBlack));
}

TEST_F(RendererTest, AnOverlayIsDrawnInPixelsInOrderAndWithinItsScissor) {
  // With no camera enabled, what shows can only come from the overlay.
  camera->SetEnabled(false);
  // The matrix is in pixels: a unit quad stretched to 160 by 120 and centred at (80, 60) covers
  // the screen exactly.
  const DrawItem wholeScreen{.mesh = Mesh::Builtin(MeshShape::Quad).Get(),
                             .material = Material::PlainBlended().Get(),
                             .matrix = ComposeMatrix({80, 60, 0}, kIdentity, {160, 120, 1})};
  DrawItems& items = SceneObject::Create("poster")->Add<Poster>()->given;
  items = {wholeScreen, wholeScreen};
  items[0].tint = kRed;
  // First in the list but higher in order, so red is drawn over the white item.
  items[0].order = 1;
  // 80 by 60 of 160 by 120 pixels is a quarter of the screen, which leaves three quarters white.
  items[0].scissor = Rect{0, 0, 80, 60};
  const Picture picture;
  EXPECT_FLOAT_EQ(picture.ShareOf(kRed), 0.25f);
  EXPECT_FLOAT_EQ(picture.ShareOf(kWhite), 0.75f);
  EXPECT_TRUE(LooksLike(picture.At(0.1f, 0.1f), kRed));
}

}  // namespace
}  // namespace engine
