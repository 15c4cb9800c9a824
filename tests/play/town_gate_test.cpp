/*
 * Takes the gate through one opening and one closing with E at its power switch, and compares a
 * pillar and the left leaf with where they should be at set moments. In opening the pillars rise
 * first and the leaves part after them; closing runs the other way round. A press while the gate
 * moves changes the switch but not the gate.
 */
#include "game/mechanics/doors/gates.h"
#include "game/mechanics/doors/switch_kinds.h"
#include "play/props_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using TownGate = PropsInTown;

TEST_F(TownGate, ThePowerSwitchTurnsTheCogsRaisesThePillarsPartsTheLeavesAndTheNextPressCloses) {
  StartAt({-17, 0.05f, 120.3f}, 40);
  const auto gate = Nearest<zvVoverizDoor>({0, 0, 128});
  const auto power = Nearest<zvPowerSwitch>({-17, 0, 121.4f});
  ASSERT_TRUE(gate && power);
  ASSERT_FALSE(gate->isOpen);
  const auto pillar = gate->pillars[0];
  const auto left = gate->leftDoor;
  const float shutX = left->Position().x;
  EXPECT_NEAR(pillar->LocalPosition().y, -8.35f, 1e-3f) << "sunk while shut";

  ContactSheet sheet(1, 0.8f, 0.2f);
  sheet.Add();  // at 0 s, shut
  Press(Key::E);
  RunFrames(2);
  ASSERT_TRUE(gate->doorAnimating) << "E at the switch sets the gate going";
  // The moments are counted from the gate's own start time, so the frames run since the key press
  // do not shift them.
  const float started = gate->startTurnTime;
  EXPECT_NEAR(power->switchVisual->LocalEuler().x, 90, 1e-2f) << "the lever is thrown";
  // The pillar climbs 8 in 3 seconds, so at 1.5 it is halfway, at -4.35. The leaf moves from 3 to
  // 10 seconds, so at 6.5 it has gone half of its 12.002419, about 6.
  const struct {
    double at;
    float pillarY, leftOpened;
  } moments[] = {{1.5, -4.35f, 0}, {3, -0.35f, 0}, {6.5, -0.35f, 0.5f}, {10, -0.35f, 1}};
  for (const auto& [at, pillarY, opened] : moments) {
    ASSERT_TRUE(RunUntil([&, at = at] { return Clock::Now() - started >= at; }));
    SCOPED_TRACE(at);
    sheet.Add();
    EXPECT_NEAR(pillar->LocalPosition().y, pillarY, 0.15f);
    EXPECT_NEAR(left->Position().x - shutX, 12.002419f * opened, 0.3f);
    if (at == 6.5) {
      Press(Key::E);  // meanwhile: the lever goes off, and the gate does not heed it
      RunFrames(2);
      EXPECT_FALSE(power->activated());
    }
  }
  sheet.Write("town_gate");
  RunSeconds(0.5);
  EXPECT_TRUE(gate->isOpen);
  EXPECT_FALSE(gate->doorAnimating);
  Picture("town_gate_open");

  // The press at 6.5 seconds went unheeded, so the gate has stayed open until this one, which
  // comes after the movement has ended.
  Press(Key::E);
  RunSeconds(5);
  EXPECT_TRUE(gate->doorAnimating) << "the next press closes it";
  EXPECT_LT(left->Position().x - shutX, 12) << "the leaves slide back first";
  // Together with the 5 seconds above this makes 10.5, just over the 10 that the opening took.
  RunSeconds(5.5);
  EXPECT_FALSE(gate->isOpen);
  EXPECT_NEAR(pillar->LocalPosition().y, -8.35f, 0.15f) << "and the pillars sink last";
  EXPECT_NEAR(left->Position().x, shutX, 0.05f);
}

}  // namespace
}  // namespace game
