/*
 * Checks the ring of boxes that stands in for a cylinder's collision, from the bare numbers to the
 * saved template. The first test compares the computed sizes and angles without a scene, the
 * second builds colliders and casts rays at them, and the third runs the same method as a content
 * tool and reads the file it wrote. Building always puts a new holder object in place of the
 * former one, so repeated runs do not pile up boxes.
 */
#include "game/mechanics/physics/cylinder.h"

#include <fstream>
#include <sstream>

#include "engine/content/content.h"
#include "engine/content/tool_operation.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Style = zvCylinderCollisionStyle;

class Cylinder : public EngineTest {};

TEST(CylinderBoxes, EachStyleLaysItsRing) {
  struct Case {
    Style style;
    bool halfStep;
    float angles[4];
    float width;
    float depth;
    float out;  ///< Metres along the box's forward axis.
  };
  // For radius 1 and four boxes, a full box crosses the axis and serves two opposite sides, so the
  // step is 180 / 4 = 45 degrees; a hollow one serves one side and the step is 90. Exterior boxes
  // touch the circle with their faces, so their width is 2 tan(22.5°) = 0.828 or 2 tan(45°) = 2.
  // Interior ones touch it with their corners: 2 sin(22.5°) = 0.765 and 2 sin(45°) = 1.414. A half
  // step turns the ring by half of its own step.
  const Case cases[] = {
      {Style::EXTERIOR_FULL, false, {0, 45, 90, 135}, 0.828427f, 2, 0},
      {Style::INTERIOR_FULL, false, {0, 45, 90, 135}, 0.765367f, 1.847759f, 0},
      {Style::EXTERIOR_HOLLOW, false, {0, 90, 180, 270}, 2, 0.1f, 0.95f},
      {Style::INTERIOR_HOLLOW, false, {0, 90, 180, 270}, 1.414214f, 0.1f, 0.657107f},
      {Style::EXTERIOR_FULL, true, {22.5f, 67.5f, 112.5f, 157.5f}, 0.828427f, 2, 0},
      {Style::INTERIOR_HOLLOW, true, {45, 135, 225, 315}, 1.414214f, 0.1f, 0.657107f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(c.style), c.halfStep));
    const List<zvCylinderBox> boxes = zvShape::CylinderBoxes(4, 1, 3, c.style, c.halfStep, 0.1f);
    ASSERT_EQ(boxes.Count(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(boxes[i].ang, c.angles[i], 1e-4f);
      EXPECT_NEAR(boxes[i].width, c.width, 1e-5f);
      EXPECT_NEAR(boxes[i].depth, c.depth, 1e-5f);
      EXPECT_EQ(boxes[i].height, 3);
      // A hollow box is moved in by half its thickness so that its outer face stays on the ring: 1
      // - 0.05 = 0.95 outside, cos(45°) - 0.05 = 0.657 inside.
      EXPECT_NEAR(boxes[i].center.z, c.out, 1e-5f);
    }
  }
  // A count of zero or less gives an empty list.
  EXPECT_TRUE(zvShape::CylinderBoxes(0, 1, 3, Style::EXTERIOR_FULL, false, 0).IsEmpty());
  EXPECT_TRUE(zvShape::CylinderBoxes(-2, 1, 3, Style::EXTERIOR_FULL, false, 0).IsEmpty());
}

TEST_F(Cylinder, GeneratedBoxesColideAsTheCylinderAndAreMadeAfresh) {
  const auto tower = Spawn(R"({"position": [5, 0, 0], "layer": "Building",
      "components": {"zvCylinder": {"n": 8, "radius": 1, "height": 4, "style": "EXTERIOR_FULL"}}})");
  const auto cylinder = tower->Get<zvCylinder>();
  cylinder->GenerateBoxColliders();
  // The second call must replace what the first one built. The frame after it lets the old holder
  // go before the children are counted.
  cylinder->GenerateBoxColliders();
  RunFrames(1);
  const auto parents = tower->Children();
  ASSERT_EQ(parents.Count(), 1) << "the old holder is gone";
  EXPECT_EQ(parents[0]->Name(), "Collision-Parent");
  ASSERT_EQ(parents[0]->Children().Count(), 8);
  EXPECT_EQ(parents[0]->Children()[3]->Name(), "cylinder-box-collider-3");
  EXPECT_EQ(parents[0]->Children()[3]->Layer(), tower->Layer());
  // From any side a ray meets the wall one radius from the axis, give or take the facets.
  for (const float degrees : {0.0f, 10.0f, 33.0f, 77.0f}) {
    const Vec3 side = AngleAxis(degrees, kUp) * kForward;
    const auto hit = CastRay(tower->Position() + side * 5.0f + kUp, -side);
    ASSERT_TRUE(hit);
    // Eight full boxes make sixteen faces, so a corner is at most 11.25 degrees from a face's
    // middle, and 1 / cos(11.25°) = 1.0196 just fits the tolerance.
    EXPECT_NEAR(Distance(hit->point, tower->Position() + kUp), 1, 0.02f);
  }

  cylinder->n = 0;
  // Without boxes the holder is still replaced, which leaves a single empty one.
  cylinder->GenerateBoxColliders();
  RunFrames(1);
  ASSERT_EQ(tower->Children().Count(), 1);
  EXPECT_TRUE(tower->Children()[0]->Children().IsEmpty());
}

TEST_F(Cylinder, TheToolKeepsTheBoxesThatItBuiltInTheFileInPlaceOfTheOldOnes) {
  WriteContent("templates/tower.json", R"({"name": "tower", "layer": "Building", "children": [
      {"name": "model"},
      {"name": "column", "position": [0, 1, 0], "components": {"zvCylinder": {"n": 4, "radius": 1, "height": 2,
          "style": "EXTERIOR_HOLLOW", "thickness": 0.1, "collisionParent": "./Collision-Parent"}},
       "children": [{"name": "Collision-Parent", "children": [{"name": "stale"}]}]}]})");
  // A result that tests false means success. The two calls after it name an unknown operation and
  // an unknown object, and each gives a result that tests true.
  ASSERT_FALSE(RunToolOperation("templates/tower.json", "column", "zvCylinder.GenerateBoxColliders"));
  EXPECT_TRUE(RunToolOperation("templates/tower.json", "column", "zvCylinder.Nothing"));
  EXPECT_TRUE(RunToolOperation("templates/tower.json", "roof", "zvCylinder.GenerateBoxColliders"));

  std::stringstream text;
  text << std::ifstream(*Content::Get().Locate("templates/tower.json")).rdbuf();
  const auto json = Value::ParseJson(text.str());
  ASSERT_TRUE(json);
  const Value& column = (*json)["children"][1];
  ASSERT_EQ(column["children"].Count(), 1) << "the old holder's entry gave way to the new one";
  const Value& holder = column["children"][0];
  EXPECT_EQ(holder["name"].AsText(), "Collision-Parent");
  ASSERT_EQ(holder["children"].Count(), 4);
  const Value& box = holder["children"][1];
  EXPECT_EQ(box["name"].AsText(), "cylinder-box-collider-1");
  // The layer is set on the template's root and not on the column, so the boxes take the one that
  // the column inherits.
  EXPECT_EQ(box["layer"].AsText(), "Building");
  EXPECT_NEAR(box["rotation"][1].AsFloat(), 90, 1e-3f);
  EXPECT_EQ(box["components"]["BoxCollider"]["center"][2].AsFloat(), 0.95f);
  EXPECT_EQ(box["components"]["BoxCollider"]["size"][0].AsFloat(), 2);

  // The file, built again, holds the ring.
  WriteContent("templates/tower_again.json", text.str());
  const auto tower = Instantiate(Load<SceneObject>("tower_again"));
  const auto ring = tower->Find("column/Collision-Parent")->Children();
  ASSERT_EQ(ring.Count(), 4);
  // Box 2 is turned by 180 degrees, so its 0.95 m along forward becomes z = -0.95. The height of 1
  // is the column's own position, which means that the boxes are centred on it.
  EXPECT_NEAR(Distance(ring[2]->Get<BoxCollider>()->WorldBounds().center, tower->Position() + Vec3(0, 1, -0.95f)), 0,
              1e-3f);
}

}  // namespace
}  // namespace game
