#include "play/older_frog_carries.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(OlderFrogCarries, Explore) {
  const auto crate = Find("crate 5 kg");
  ASSERT_TRUE(crate);
  fmt::print("frog {} {} {} crate {} {} {}\n", Where().x, Where().y, Where().z, crate->Position().x,
             crate->Position().y, crate->Position().z);
  for (int i = 0; i < 30; ++i) {
    pad.PushLeftStick(StickFor(crate->Position() - Where()));
    RunSeconds(0.1);
    fmt::print("t {} frog {} {} {} state {} \n", Clock::Now(), Where().x, Where().y, Where().z,
               static_cast<int>(frog->GetMovementState()));
  }
  fmt::print("frog {} {} {} senses {}\n", Where().x, Where().y, Where().z,
             frog->characterInteraction()->SensesObject());
  Picture("explore_before");
  Press(pad, Control::Action4);
  RunSeconds(0.3);
  const auto item = crate->Get<zvFrogCarriedItem>();
  fmt::print("held {} crate {} {} {} bumper {} {} {}\n", item->isHeld, crate->Position().x, crate->Position().y,
             crate->Position().z, frog->character()->GetBumper()->Owner()->Position().x,
             frog->character()->GetBumper()->Owner()->Position().y,
             frog->character()->GetBumper()->Owner()->Position().z);
  Picture("explore_carry");
  pad.PushLeftStick({0, 1});
  RunSeconds(2);
  pad.PushLeftStick({0, 0});
  RunSeconds(0.5);
  fmt::print("after walk held {} crate {} {} {} frog {} {} {}\n", item->isHeld, crate->Position().x,
             crate->Position().y, crate->Position().z, Where().x, Where().y, Where().z);
  Picture("explore_walk");
}

}  // namespace
}  // namespace game
