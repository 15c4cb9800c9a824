/*
 * Checks ray and sphere casts, overlaps and closest points against shapes whose surfaces are known
 * exactly, and the ways to narrow a query: layers, triggers, a body or an object to leave out.
 * Most tests place colliders along one axis, so that the order and number of hits follow from
 * their positions. The nearest-hit casts and the casts that gather all hits are compared where
 * they differ, above all for a sweep that starts inside something.
 */
#include "engine/object/layer_guard.h"
#include "engine/render/mesh_renderer.h"
#include "physics_test.h"

namespace engine {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, HitsLieOnTheSurfaceOfEveryShape) {
  const Ref<MeshCollider> hull = MeshOf(MeshShape::Cube, {30, 0, 0}, Vec3(2));
  hull->SetConvex(true);
  const Ref<MeshRenderer> drawn = Place<MeshRenderer>({40, 0, 0}, Vec3(2));
  drawn->SetSharedMesh(Mesh::Builtin(MeshShape::Cube));
  // Each shape has its top 1 m above its middle, so one set of checks fits them all. The last is
  // mirrored by a negative scale, which would turn its triangles inside out if their order were
  // not reversed.
  const Ref<Collider> colliders[] = {
      Block(kZero, {2, 2, 900}),          Place<SphereCollider>({10, 0, 0}, Vec3(2)),
      Place<CapsuleCollider>({20, 0, 0}), hull,
      drawn->GetOrAdd<MeshCollider>(),    MeshOf(MeshShape::Cube, {50, 0, 0}, {-2, 2, 2})};
  for (const Ref<Collider>& collider : colliders) {
    const Vec3 middle = collider->Owner()->Position(), top = middle + kUp;
    SCOPED_TRACE(middle.x);
    const Vec3 direction = Normalized(Vec3(0.3f, -1, 0.2f));
    for (const float radius : {0.0f, 0.4f}) {
      // A sphere touching the top has its centre one radius above it, and the start is 70 m back
      // from there. The direction has length 3, yet the distance must still come out in metres, as
      // 70.
      const auto hit = CastSphere(top + kUp * radius - direction * 70.0f, radius, direction * 3.0f);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->collider, collider);
      EXPECT_CLOSE(hit->point, top, 1e-3f);
      EXPECT_CLOSE(hit->normal, kUp, 2e-3f);
      EXPECT_NEAR(hit->distance, 70, 1e-3f);
    }
    // A ray that starts inside a shape does not hit it on the way out.
    EXPECT_FALSE(CastRay(middle, kUp));
    EXPECT_FALSE(CastRayAt(collider, top + kUp, kDown, 0.99f));
    EXPECT_CLOSE(collider->ClosestPoint(top + kUp), top, 1e-3f);
    EXPECT_EQ(OverlapSphere(top + kUp * 0.49f, 0.5f), List<Ref<Collider>>{collider});
    EXPECT_TRUE(OverlapSphere(top + kUp * 0.51f, 0.5f).IsEmpty());
    EXPECT_EQ(OverlapCapsule(top + kUp * 3.0f, top + kUp * 0.19f, 0.2f).Count(), 1);
    // Turned by 45 degrees, the box reaches 0.5 * sqrt(2) = 0.707 down and dips into the shape
    // from 0.6 above it. Unturned it reaches 0.5 and stays clear.
    EXPECT_EQ(OverlapBox(top + kUp * 0.6f, Vec3(0.5f), AngleAxis(45, kForward)).Count(), 1);
    EXPECT_TRUE(OverlapBox(top + kUp * 0.6f, Vec3(0.5f)).IsEmpty());

    std::vector<Vec3> corners;
    collider->AppendTriangles(corners);
    EXPECT_GE(corners.size(), 36u);
    for (size_t at = 0; at < corners.size(); at += 3) {
      // A triangle's normal must not point back towards the middle, so every face is wound
      // outwards, on the mirrored cube too.
      EXPECT_GE(Dot(Cross(corners[at + 1] - corners[at], corners[at + 2] - corners[at]), corners[at] - middle), 0);
    }
  }
  EXPECT_EQ(StaticColliders().Count(), 6);
}

TEST_F(QueriesTest, TerrainIsHitWhereItIsDrawn) {
  const Ref<TerrainCollider> terrain = Ground(Floor::Terrain).As<TerrainCollider>();
  const Ref<TerrainData> data = terrain->Data();
  for (float& height : data->heights) height = RandomRange(0.2f, 0.3f);
  // The heights were changed in place, so the data is set again for the collider to take them up.
  terrain->SetData(data);
  for (int count = 0; count < 50; ++count) {
    const Vec2 at(RandomRange(1.0f, 199.0f), RandomRange(1.0f, 199.0f));
    // Heights are looked up from the terrain's corner, which lies at -100, so 100 is taken off
    // both ways to get the world position.
    const Vec3 point(at.x - 100, data->HeightAt(at.x, at.y), at.y - 100);
    const auto hit = CastRay(point + Vec3(20, 40, 10), {-2, -4, -1});
    ASSERT_TRUE(hit);
    EXPECT_CLOSE(hit->point, point, 1e-3f);
  }
}

TEST_F(QueriesTest, MasksAndTriggersChooseAndHitsComeNearestFirst) {
  const Ref<Collider> far = MeshOf(MeshShape::Cube, {0, 0, 9}), zone = Block({0, 0, 3});
  const Ref<Collider> button = Block({0, 0, 6}, {1, 1, 0});
  zone->SetTrigger(true);
  button->Owner()->SetLayer(LayerByName("UI"));
  Block({0, 0, 1.5f})->Owner()->SetLayer(kIgnoreRaycastLayer);
  // A body that detects no collisions meets nothing, but queries still find it.
  const Ref<Collider> ghost = Crate({0, 0, 12})->Get<Collider>();
  ghost->AttachedBody()->SetDetectCollisions(false);

  List<Ref<Collider>> order;
  for (const RayHit& hit : CastRayAll(kZero, kForward)) order.Add(hit.collider);
  EXPECT_EQ(order, (List<Ref<Collider>>{zone, button, far, ghost}));
  EXPECT_EQ(CastRay(kZero, kForward, kInfinity, LayerMask::Named({"UI"}))->collider, button);
  // The trigger at 3 is ignored and the button at 6 is on another layer, which leaves the cube at
  // 9 as the first hit.
  EXPECT_EQ(CastRay(kZero, kForward, kInfinity, LayerMask::Only(0), QueryTriggers::Ignore)->collider, far);
  EXPECT_FALSE(CastRay(kZero, kZero));
  EXPECT_EQ(StaticColliders(kDefaultQueryLayers), List<Ref<Collider>>{far});
}

TEST_F(QueriesTest, AQueryCanLeaveOutABodyOrAnObjectsColliders) {
  const Ref<RigidBody> near = Crate({0, 0, 3});
  Place<BoxCollider>({0, 0, 2}, kOne, near->Owner());  // A second collider of the same body, further on.
  const Ref<Collider> wall = Block({0, 0, 9});
  const Ref<Collider> post = Block({0, 0, 12});

  EXPECT_EQ(CastRay(kZero, kForward)->body, near);
  struct Case {
    LeaveOut leaveOut;
    Ref<Collider> first;
    int hits;
  };
  // Colliders stand at 3, 5, 9 and 12, the first two belonging to the near body. Leaving out that
  // body or its object drops both, the child's included, so 2 hits remain; leaving out the wall's
  // object drops one.
  const Case cases[] = {{{}, near->Get<Collider>(), 4},
                        {{.body = near}, wall, 2},
                        {{.object = near->Owner()}, wall, 2},
                        {{.object = wall->Owner()}, near->Get<Collider>(), 3}};
  for (const auto& [leaveOut, first, hits] : cases) {
    EXPECT_EQ(CastRay(kZero, kForward, kInfinity, kDefaultQueryLayers, QueryTriggers::Default, leaveOut)->collider,
              first);
    EXPECT_EQ(
        CastSphereAll(kZero, 0.1f, kForward, kInfinity, kDefaultQueryLayers, QueryTriggers::Default, leaveOut).Count(),
        hits);
  }
  // The box spans 2.5 to 5.5 along z and so touches both colliders of the body and nothing else.
  EXPECT_EQ(OverlapBox({0, 0, 4}, Vec3(1.5f), kIdentity, kDefaultQueryLayers, QueryTriggers::Default, {.body = near}),
            List<Ref<Collider>>{});
  EXPECT_EQ(OverlapSphere({0, 0, 12}, 1, kDefaultQueryLayers, QueryTriggers::Default, {.body = near}),
            List<Ref<Collider>>{post});
}

TEST_F(QueriesTest, ObjectsMovedToALayerForACastGoBackOnEveryPath) {
  const Ref<BoxCollider> block = Block({0, 0, 3});
  const Ref<SceneObject> owner = block->Owner();
  const int own = LayerByName("UI");
  owner->SetLayer(own);
  const auto castHidden = [&](bool leaveEarly) {
    LayerGuard hidden(kIgnoreRaycastLayer);
    hidden.Move(owner);
    // The second move must not record the layer the object was just moved to as its own, or it
    // would stay hidden afterwards.
    hidden.Move(owner);  // Twice, as when an object holds two of the colliders moved.
    EXPECT_FALSE(CastRay(kZero, kForward, kInfinity, LayerMask::All() & ~LayerMask::Only(kIgnoreRaycastLayer)));
    // The guard is a local, so its destructor puts the layer back as the exception leaves the
    // function, just as on a normal return.
    if (leaveEarly) throw std::runtime_error("a fault in the middle of the cast");
  };
  castHidden(false);
  EXPECT_EQ(owner->Layer(), own);
  EXPECT_ANY_THROW(castHidden(true));
  EXPECT_EQ(owner->Layer(), own);

  // A layer to go back to may be given; an object gone by then is passed over.
  LayerGuard hidden(kIgnoreRaycastLayer);
  hidden.Move(owner, 0);
  hidden.Restore();
  EXPECT_EQ(owner->Layer(), 0);
  hidden.Move(owner);
  Destroy(owner);
  RunFrames(1);
  hidden.Restore();
  EXPECT_FALSE(owner);
}

TEST_F(QueriesTest, SweepsThatStartAtASurface) {
  for (const Floor floor : {Floor::Box, Floor::Mesh, Floor::Terrain}) {
    SCOPED_TRACE(static_cast<int>(floor));
    const Ref<Collider> ground = Ground(floor);
    // At 0.4 the sphere just touches the ground, and at 0.395 it is 5 mm in. Both count as
    // touching when the sweep goes into the surface.
    for (const float height : {0.4f, 0.395f}) {
      const auto touching = CastSphere({1, height, 2}, 0.4f, kDown, 1);
      ASSERT_TRUE(touching);
      EXPECT_NEAR(touching->distance, 0, 1e-3f);
      EXPECT_CLOSE(touching->point, Vec3(1, 0, 2), 1e-3f);
    }
    // Sweeps that slide along the surface or leave it find nothing, nor does one that starts 0.3 m
    // deep. The cast for all hits below does report such a start, at distance 0.
    EXPECT_FALSE(CastSphere({1, 0.4f, 2}, 0.4f, kRight, 10));
    EXPECT_FALSE(CastSphere({1, 0, 2}, 0.05f, {1, 0.2f, 0}, 10));
    EXPECT_FALSE(CastRay({1, 0, 2}, {1, 0.2f, 0}));
    EXPECT_FALSE(CastSphere({1, 0.1f, 2}, 0.4f, kDown, 1));

    const List<RayHit> all = CastSphereAll({1, 0.1f, 2}, 0.4f, kUp, 1);
    ASSERT_EQ(all.Count(), 1);
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_CLOSE(all[0].point, Vec3(1, 0, 2), 1e-3f) << "the nearest point of what it starts in";
    EXPECT_CLOSE(all[0].normal, kUp, 1e-3f);
    // With its centre inside, the centre itself, and the normal against the sweep.
    const List<RayHit> inside = CastSphereAll({1, -0.2f, 2}, 0.4f, kRight, 1);
    ASSERT_EQ(inside.Count(), 1);
    EXPECT_EQ(inside[0].distance, 0);
    // Only the box has an inside for the centre to lie in; a mesh or a terrain is just a surface.
    if (floor == Floor::Box) {
      EXPECT_CLOSE(inside[0].point, Vec3(1, -0.2f, 2), 1e-3f);
      EXPECT_CLOSE(inside[0].normal, kLeft, 1e-3f);
    }
    Destroy(ground);
  }
}

TEST_F(QueriesTest, ASweptSphereReportsTheFaceItStrikesBesideTheLineToItsCentre) {
  const Ref<MeshCollider> hull = MeshOf(MeshShape::Cube, {20, 0, 0});
  hull->SetConvex(true);
  const Ref<Collider> blocks[] = {Block(kZero), MeshOf(MeshShape::Cube, {10, 0, 0}), hull};
  const Ref<Collider> ball = Place<SphereCollider>({30, 0, 0});
  // Each 1 m cube's top is at 0.5; a sphere of 0.1 over its edge or corner first touches the edge or corner itself.
  struct Case {
    const char* name;
    Vec3 start;  ///< From the cube's middle.
    Vec3 direction;
    Vec3 normal;
  };
  // In the edge case the centre is 0.08 beyond the edge, so the sphere of 0.1 touches it when 0.06
  // above the top. The line to its centre is then (0.8, 0.6, 0), while the face normal is still
  // straight up.
  const Case cases[] = {
      {"face", {0.2f, 1, -0.1f}, kDown, kUp},
      {"edge", {0.58f, 1, 0.1f}, kDown, kUp},
      {"corner", {0.56f, 1, 0.56f}, kDown, kUp},
      {"slanting onto the edge", {0.9f, 1.4f, 0}, Normalized(Vec3(-0.5f, -1, 0)), kUp},
      {"side edge", {-2, 0, 0.56f}, kRight, kLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Ref<Collider>& block : blocks) {
      SCOPED_TRACE(block->Owner()->Position().x);
      const Vec3 start = block->Owner()->Position() + c.start;
      const auto hit = CastSphere(start, 0.1f, c.direction, 3);
      ASSERT_TRUE(hit);
      EXPECT_CLOSE(hit->faceNormal, c.normal, 1e-3f);
      const Vec3 centre = start + c.direction * hit->distance;
      EXPECT_NEAR(Distance(hit->point, centre), 0.1f, 1e-3f);
      EXPECT_CLOSE(hit->normal, Normalized(centre - hit->point), 1e-3f) << "from the point to the centre";
      const List<RayHit> all = CastSphereAll(start, 0.1f, c.direction, 3);
      ASSERT_EQ(all.Count(), 1);
      EXPECT_CLOSE(all[0].faceNormal, c.normal, 1e-3f);
    }
    // A round surface has no edge: its normal is the line to the sphere's centre.
    const Vec3 start = ball->Owner()->Position() + c.start;
    // The corner case misses the ball: it passes 0.79 from the ball's axis, and the two radii
    // reach only 0.6.
    if (const auto hit = CastSphere(start, 0.1f, c.direction, 3)) {
      EXPECT_CLOSE(hit->faceNormal, Normalized(hit->point - ball->Owner()->Position()), 1e-3f);
    }
  }
}

TEST_F(QueriesTest, MeshHitGivesItsTextureCoordinate) {
  MeshOf(MeshShape::Quad, {0, 0, 5}, Vec3(2));
  // The quad is 2 m wide with its centre on the axis, so the hit is at 0.5 / 2 + 0.5 = 0.75 across
  // and -0.2 / 2 + 0.5 = 0.4 up.
  EXPECT_CLOSE(TextureCoordinate(*CastRay({0.5f, -0.2f, 0}, kForward)), Vec2(0.75f, 0.4f), 1e-3f);
}

}  // namespace
}  // namespace engine
