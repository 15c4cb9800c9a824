#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "play/older_frog_room.h"
#include "support/picture.h"

namespace game {
namespace {

/// The crate pad of the Balance Room, and the chute whose crates it reveals.
class OlderFrogPressesPads : public OlderFrogInTheRoom {
 protected:
  void SetUp() override {
    OlderFrogInTheRoom::SetUp();
    padObject = Find("crate pad");
    ASSERT_TRUE(padObject);
    plate = padObject->Find("plate");
    crates = Find("crate chute")->Find("crates");
    rest = plate->Position().y;
  }

  /// The crates in the chute that are whole and shown.
  int WholeCrates() const { return crates->IsActive() ? crates->Tree(Inactive::Skip).Count() - 1 : 0; }

  static bool ClickHeard() {
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip->Name() == "click") return true;
    }
    return false;
  }

  /// Walks onto the pad, and answers whether a click was heard on the way.
  bool StepOnThePad() {
    bool clicked = false;
    const double until = Clock::Now() + 60;
    while (Clock::Now() < until && Length(Heading(padObject->Position() - Where())) > 0 &&
           Distance(Vec3(Where().x, 0, Where().z), Vec3(padObject->Position().x, 0, padObject->Position().z)) > 0.3f) {
      pad.PushLeftStick(StickFor(padObject->Position() - Where(), 0.6f));
      RunFrames(1);
      clicked |= ClickHeard();
    }
    pad.PushLeftStick({0, 0});
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      clicked |= ClickHeard();
    }
    return clicked;
  }

  Ref<SceneObject> padObject;
  Ref<SceneObject> plate;
  Ref<SceneObject> crates;
  float rest = 0;
};

TEST_F(OlderFrogPressesPads, ThePadSinksWithAClickRevealsTheCratesAndRisesOnceTheyAreBroken) {
  EXPECT_EQ(WholeCrates(), 0) << "nothing shows before the press";
  ASSERT_TRUE(WalkTo(padObject->Position() + Vec3(0, 0, 3), 0.5f))
      << "to just before the pad, from " << Where().x << " " << Where().z << " at " << Clock::Now();
  Face(padObject->Position());

  EXPECT_TRUE(StepOnThePad()) << "a click";
  const float pressedAt = Clock::Now();
  EXPECT_NEAR(plate->Position().y, rest - 0.18f, 0.01f) << "the pad sinks";
  EXPECT_EQ(WholeCrates(), 3) << "the crates appear";
  Picture("pads_revealed");

  // They fall from the chute and smash on the floor.
  ASSERT_TRUE(RunUntil([&] { return WholeCrates() == 0; }, 8)) << WholeCrates() << " crates whole";
  Picture("pads_smashed");
  ASSERT_TRUE(RunUntil([&] { return plate->Position().y > rest - 0.01f; }, 5)) << "the pad rises again";
  EXPECT_GE(Clock::Now() - pressedAt, 2) << "not before 2 s after the press";

  // Off the pad and on again: new crates.
  ASSERT_TRUE(WalkTo(padObject->Position() + Vec3(0, 0, 3), 0.5f));
  EXPECT_EQ(WholeCrates(), 0);
  EXPECT_TRUE(StepOnThePad());
  EXPECT_NEAR(plate->Position().y, rest - 0.18f, 0.01f);
  EXPECT_EQ(WholeCrates(), 3) << "the next press makes new ones";
  Picture("pads_again");
}

}  // namespace
}  // namespace game
