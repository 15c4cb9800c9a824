/*
 * Checks which of two reflection probes a glossy floor mirrors, and when it falls back to the sky.
 * Both probes are captured once; after that the tests change only importance, enabling, position
 * and gloss, so the later pictures show that the choice is made anew at each drawing.
 */
#include "engine/render/reflection_probe.h"
#include "engine/render/render_test.h"

namespace engine {
namespace {

/// A black glossy floor seen at a slant, and far off two probes, each shut in a box of its own colour and each
/// lighting a box that holds the floor.
class ReflectionProbeTest : public RenderTest {
 protected:
  ReflectionProbeTest() {
    camera->Owner()->SetPose({0, 1.5f, -8}, LookRotation({0, -1.5f, 8}));
    // A material of its own, so that changing its gloss leaves the shared unlit one alone.
    const Ref<Material> glossy = MakeAsset<Material>();
    glossy->color = kBlack;
    glossy->gloss = 1;
    floor->SetSharedMaterial(glossy);
    floor->Owner()->SetLocalScale({20, 0.2f, 20});
  }

  Ref<ReflectionProbe> AddProbe(const Vec3& at, Color color) {
    const Ref<MeshRenderer> room = AddBox(at, color);
    room->Owner()->SetLocalScale(Vec3(40));
    const Ref<Material> inside = MakeUnlit();
    // The probe sits in the middle of the box and sees its faces from behind, which would
    // otherwise be culled.
    inside->doubleSided = true;
    room->SetSharedMaterial(inside);
    const Ref<ReflectionProbe> probe = SceneObject::Create("probe")->Add<ReflectionProbe>();
    probe->Owner()->SetPosition(at);
    // Reaches 500 to either side, so from z 300 or -300 it holds the floor; moved to z 900 it ends
    // at 400.
    probe->size = Vec3(1000);
    return probe;
  }

  Ref<MeshRenderer> floor = AddBox({0, -0.1f, 0}, kWhite);
  Ref<ReflectionProbe> red = AddProbe({0, 0, 300}, kRed);
  Ref<ReflectionProbe> green = AddProbe({0, 0, -300}, kGreen);
};

TEST_F(ReflectionProbeTest, AGlossyFloorMirrorsWhatTheProbeOfHigherImportanceSawInPlaceOfTheSky) {
  const Color sky = Seen(kZero);
  red->importance = 2;
  green->importance = 1;
  // Only asks for the pictures; the faces stay empty until Seen draws the screen.
  red->Render();
  green->Render();
  EXPECT_TRUE(red->Faces().IsEmpty()) << "the pictures are taken as the screen is next drawn";
  const Color reddish = Seen(kZero);
  ASSERT_EQ(red->Faces().Count(), 6);
  EXPECT_GT(reddish.r, reddish.g + 0.15f) << "the more important one lights it";

  red->importance = 1;
  green->importance = 2;
  const Color greenish = Seen(kZero);
  EXPECT_GT(greenish.g, greenish.r + 0.15f);

  green->SetEnabled(false);
  EXPECT_TRUE(LooksLike(Seen(kZero), reddish)) << "a disabled probe lights nothing";
  red->Owner()->SetPosition({0, 0, 900});
  EXPECT_TRUE(LooksLike(Seen(kZero), sky)) << "nor one whose box no longer holds the floor";
  floor->SharedMaterial()->gloss = 0;
  EXPECT_LT(Brightness(Seen(kZero)), 0.05f) << "a matt floor mirrors nothing";
}

}  // namespace
}  // namespace engine
