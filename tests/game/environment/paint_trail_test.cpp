/*
 * Feeds marks and drops to a paint trail and reads back the mesh buffers it fills, four vertices
 * and six indices a quad, with the intensity in the vertex alpha. AddMark takes the index of the
 * mark before and returns an index to pass on, so a trail is a chain of indices; -1 begins a new
 * piece, or reports that nothing was added. Cases about lighting, fading or ignition zones run a
 * frame between laying the marks and reading the result.
 */
#include "engine/render/mesh.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "support/engine_test.h"

namespace game {
namespace {

class PaintTrail : public EngineTest {
 protected:
  // The fields are pasted into the component's JSON object, so they are written as bare members
  // without outer braces; an empty string leaves the defaults.
  Ref<zvPaintTrailRenderer> AddTrail(std::string_view fields = "") {
    return Spawn(fmt::format(R"({{"components": {{"zvPaintTrailRenderer": {{{}}}}}}})", fields))
        ->Get<zvPaintTrailRenderer>();
  }
  /// A line of paint marks along +z, one every `spacing` metres, from the origin on.
  static int Lay(zvPaintTrailRenderer& trail, int count, float spacing = 0.5f, float z = 0, int last = -1) {
    for (int mark = 0; mark < count; ++mark) {
      // Each returned index goes into the next call, which joins the marks into one piece: 16
      // marks begun from -1 give 15 quads.
      last = trail.AddMark({0, 0, z + static_cast<float>(mark) * spacing}, kUp, 0.4f, last, 0.8f);
    }
    return last;
  }
  // Returns the vertex's colour, not its place; Corner gives the position for the same index.
  static Vec4 Vertex(const zvPaintTrailRenderer& trail, int index) { return trail.mesh()->colors[index]; }
  static Vec3 Corner(const zvPaintTrailRenderer& trail, int index) { return trail.mesh()->positions[index]; }
};

TEST_F(PaintTrail, ItsRingsHoldTwiceAsManyMarksAsQuadsAndAtLeastTen) {
  // A request for 5 is raised to 10 quads, which means 20 marks, 40 vertices and 60 indices.
  for (const auto& [asked, quads] : {std::pair{5, 10}, {1024, 1024}}) {
    const auto trail = AddTrail(fmt::format(R"("maxMarks": {})", asked));
    EXPECT_EQ(trail->segmentArraySize(), quads);
    EXPECT_EQ(trail->markArraySize(), 2 * quads);
    EXPECT_EQ(trail->mesh()->VertexCount(), 4 * quads);
    EXPECT_EQ(trail->mesh()->indices.Count(), 6 * quads);
  }
}

TEST_F(PaintTrail, ATrailDrawsItsFirstSpanWithNoLengthAndTheNextAcrossItsWidth) {
  const auto trail = AddTrail();
  const int a = trail->AddMark(kZero, kUp, 0.4f, -1);
  // A refused mark hands back the index it was given, so a caller that stores the result keeps its
  // chain unbroken.
  EXPECT_EQ(trail->AddMark({0, 0, 0.05f}, kUp, 0.4f, a), a) << "closer than the spacing";
  const int b = trail->AddMark({0, 0, 1}, kUp, 0.4f, a);
  const int c = trail->AddMark({0, 0, 2}, kUp, 0.4f, b);
  EXPECT_EQ(std::vector({a, b, c}), std::vector({0, 1, 2}));
  EXPECT_EQ(trail->segmentCount(), 2);
  // A to B: both ends take B's edges.
  EXPECT_EQ(Corner(*trail, 0), Corner(*trail, 2));
  EXPECT_EQ(Corner(*trail, 1), Corner(*trail, 3));
  // B to C: 0.4 across, a metre long, standing off the ground.
  EXPECT_NEAR(Distance(Corner(*trail, 4), Corner(*trail, 5)), 0.4f, 1e-5f);
  // Corners 0 and 1 of a quad lie across one end and 2 and 3 across the other, so 4 to 6 runs
  // along the second quad's length.
  EXPECT_NEAR(Distance(Corner(*trail, 4), Corner(*trail, 6)), 1, 1e-5f);
  EXPECT_NEAR(Corner(*trail, 6).y, 0.02f, 1e-6f);
  // Seen from above: each triangle faces up.
  const Mesh& mesh = *trail->mesh();
  // Indices 6 to 8 form the second quad's first triangle. The first quad has no length, so its
  // cross product would be zero and show no facing.
  const Vec3 first = mesh.positions[mesh.indices[6]];
  EXPECT_GT(Cross(mesh.positions[mesh.indices[7]] - first, mesh.positions[mesh.indices[8]] - first).y, 0);
  // Whatever was beyond the first quad has folded onto its first corner.
  EXPECT_EQ(Corner(*trail, 4 * 9), Corner(*trail, 0));
}

TEST_F(PaintTrail, ItsQuadsAreLitAsTheyLieWhateverNormalsTheirMarksWereGiven) {
  const auto trail = AddTrail();
  // Up a slope of one in two, each mark told that the ground is flat.
  int last = -1;
  for (int mark = 0; mark < 4; ++mark) {
    const float z = 0.5f * static_cast<float>(mark);
    last = trail->AddMark({0, z / 2, z}, kUp, 0.4f, last);
  }
  RunFrames(1);
  // The trail climbs along (0, 1, 2), and (0, 2, -1) is at right angles to that: 2 - 2 = 0.
  const Vec3 slope = Normalized(Vec3(0, 2, -1));
  // Vertices 4 to 11 are the second and third quads; the first is left out because it has no area
  // to take a normal from.
  for (int vertex = 4; vertex < 12; ++vertex) {
    EXPECT_NEAR(Distance(trail->mesh()->normals[vertex], slope), 0, 1e-4f) << vertex;
  }
}

TEST_F(PaintTrail, ATyreMarkGoesByPressureAndItsSkidUnlessThePressureAloneCounts) {
  struct Case {
    const char* mode;
    float pressure;
    float skid;
    bool marks;
  };
  for (const Case each : {Case{"PressureAndSkid", 0, 1, false},
                          {"PressureAndSkid", 1, 0, false},
                          {"PressureAndSkid", 0.5f, 0.5f, true},
                          {"PressureOnly", 0.5f, 0, true},
                          {"PressureOnly", 0, 1, false}}) {
    const auto trail = AddTrail(fmt::format(R"("mode": "{}")", each.mode));
    const int mark = trail->AddMark(kZero, kUp, each.pressure, each.skid, 0.3f, -1);
    EXPECT_EQ(mark >= 0, each.marks) << each.mode << " " << each.pressure << " " << each.skid;
    if (mark >= 0) {
      // The product of 0.5 and 0.5 leaves 0.25, while pressure alone leaves 0.5; a result of zero
      // lays no mark and returns a negative index.
      EXPECT_FLOAT_EQ(trail->markAt(mark)->intensity,
                      std::string_view(each.mode) == "PressureOnly" ? each.pressure : each.pressure * each.skid);
    }
  }
}

TEST_F(PaintTrail, AnIgnitedQuadVanishesOnBothSidesOfItsMark) {
  const auto trail = AddTrail();
  Lay(*trail, 5);
  trail->IgniteSegment(0);
  for (int vertex = 0; vertex < 8; ++vertex) EXPECT_EQ(Vertex(*trail, vertex).a == 0, vertex < 2) << vertex;
  // The argument is a vertex index: 8 is the first corner of the third quad. Its near edge, 8 and
  // 9, vanishes along with 6 and 7, the far edge of the quad before, as both edges stand on the
  // same mark. Segment 0 has no quad before it, so only two vertices changed above.
  trail->IgniteSegment(8);
  for (int vertex = 4; vertex < 12; ++vertex)
    EXPECT_EQ(Vertex(*trail, vertex).a == 0, vertex >= 6 && vertex < 10) << vertex;
}

TEST_F(PaintTrail, TheOldestQuadsFadeOnceTheRingIsFull) {
  // Ten quads, the oldest five fading in fifths.
  const auto trail = AddTrail(R"("maxMarks": 10)");
  Lay(*trail, 16);
  RunFrames(1);
  // The count runs on past the ring's size: quads 10 to 14 have overwritten slots 0 to 4, which
  // leaves quad 5 as the oldest.
  ASSERT_EQ(trail->segmentCount(), 15);
  // The oldest quad now stands in slot 5; each step younger gains a fifth of its intensity.
  for (int step = 0; step < 5; ++step) {
    const int first = 4 * ((5 + step) % 10);
    EXPECT_NEAR(Vertex(*trail, first).a, step / 5.0f * 0.8f, 1e-5f) << step;
    // The younger edge stands a flat 0.2 above the older one: at step 4 they read 0.64 and 0.84.
    EXPECT_NEAR(Vertex(*trail, first + 2).a, 0.2f + step / 5.0f * 0.8f, 1e-5f) << step;
  }
  EXPECT_NEAR(Vertex(*trail, 0).a, 0.8f, 1e-5f) << "younger quads keep their intensity";
}

TEST_F(PaintTrail, ADisabledTrailAddsNothingAndClearingForgetsEveryMark) {
  const auto trail = AddTrail();
  Lay(*trail, 4);
  trail->Clear();
  EXPECT_EQ(trail->markCount(), 0);
  // Corner 5 belonged to a laid quad, so a zero here shows that the mesh is emptied at once,
  // without waiting for a frame.
  EXPECT_EQ(Corner(*trail, 5), kZero);
  trail->SetEnabled(false);
  EXPECT_EQ(trail->AddMark(kZero, kUp, 0.3f, -1), -1);
  EXPECT_EQ(trail->AddDrop(kZero, kUp, kRight, 0.3f, 1), -1);
}

TEST_F(PaintTrail, TheFirstDropMeetsSlotZeroAndGetsASquareTurnedByItsVector) {
  const auto trail = AddTrail();
  EXPECT_EQ(trail->AddDrop({0, 0, 1}, kUp, kRight, 0.2f, 0.6f, Color(1, 0, 0)), 0);
  EXPECT_EQ(trail->segmentCount(), 1);
  EXPECT_EQ(trail->AddDrop({0, 0, 1.05f}, kUp, kRight, 0.2f, 0.6f), 0) << "too close to the last drop";
  const Mesh& mesh = *trail->mesh();
  for (int corner = 0; corner < 4; ++corner) {
    // The centre is lifted 0.02 off the ground, and a width of 0.2 puts each corner 0.1 away on
    // both axes.
    const Vec3 offset = mesh.positions[corner] - Vec3(0, 0.02f, 1);
    EXPECT_NEAR(std::abs(offset.x), 0.1f, 1e-5f);
    EXPECT_NEAR(std::abs(offset.z), 0.1f, 1e-5f);
    EXPECT_EQ(mesh.colors[corner], Vec4(1, 0, 0, 0.6f));
  }
}

TEST_F(PaintTrail, AFlammableTrailsZonesNameTheirOwnQuadAgainAfterTheRingsWrap) {
  const auto trail =
      AddTrail(R"("maxMarks": 10, "fadeOutRange": 0, "isFlammable": true, "ignitionPrefab": "effects/ignition_zone")");
  ASSERT_TRUE(trail->isFlammable);
  // One long trail: 31 marks, 30 quads, three times round the ring of ten.
  const int last = Lay(*trail, 31);
  RunFrames(1);
  const auto zones = trail->Owner()->GetAllInChildren<zvIgnitionZone>();
  EXPECT_EQ(zones.Count(), 20) << "one for each mark slot that began a quad";

  // The mark before last began the newest quad, in slot 9, which its zone now stands for.
  const zvIgnitionZone& newest = *trail->markAt(last - 1)->ignition;
  // The zone's index counts vertices, not quads: the thirtieth quad lies in slot 29 % 10 = 9,
  // whose first vertex is 36.
  EXPECT_EQ(newest.segmentIndex, 4 * 9);
  EXPECT_NEAR(newest.igniteLength, 0.5f, 1e-5f);
  EXPECT_NEAR(Distance(newest.Owner()->Position(), trail->markAt(last - 1)->pos), 0, 1e-5f);
  trail->markAt(last - 1)->ignition->Ignite();
  trail->markAt(last - 1)->ignition->Ignite();
  RunFrames(1);
  for (int vertex = 0; vertex < 40; ++vertex) {
    // Slot 9 loses vertices 36 and 37, and slot 8 loses 34 and 35 at the shared mark. With the
    // fade range at 0, no other vertex can reach zero alpha by fading.
    EXPECT_EQ(Vertex(*trail, vertex).a == 0, vertex >= 34 && vertex < 38) << vertex;
  }
  EXPECT_FALSE(newest.IsFlammable());
}

}  // namespace
}  // namespace game
