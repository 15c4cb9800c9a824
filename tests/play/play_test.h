#pragma once

#include <functional>
#include <span>

#include "game/prelude.h"
#include "support/player_test.h"

namespace game {

class zvAvatar;
class zvBot;
class zvPlayer;

// What one view of a world may cost at the middle quality.
inline constexpr int kMostTrianglesInAView = 80'000;
inline constexpr int kMostDrawCallsInAView = 200;

/// A place to look at a world from, as a player standing or flying there would.
struct Viewpoint {
  const char* name;
  Vec3 at;
  float yaw;         ///< Degrees from north.
  float pitch = 10;  ///< Degrees.
};

/// Plays the shipped game headless, as a player with a fresh installation would.
class Play : public PlayerTest {
 protected:
  /// Goes to a scene as the menus do, and runs until it has finished loading.
  void EnterScene(std::string_view name);
  /// The same for the home town, with the settings that leaving the title screen gives.
  void EnterTown();
  /// From the title, by `pad`: "Party Mode", then "Connect 2 controllers to play!", to the party's selection room.
  void EnterThePartyRoom(TestPad& pad);
  /// In the home town, or in another world's core scene, moves the green frog's home to `at`, then joins by Space and
  /// picks that frog on the plinths by Space again. Answers the frog of the one player; empty when none was picked.
  Ref<zvAvatar> PickTheGreenFrogByKeys(const Vec3& at, const Quat& rotation, std::string_view world = {});
  /// The town's population about just now: the bots with a body that the spawners under a population limiter made,
  /// in the order of their identities. Townsfolk that a district stands about on its own are not of it.
  static List<Ref<zvBot>> Population();
  /// Holds W, A, S and D for the nearest of the eight ways that they give, as the view turns, toward `target` from
  /// where `at` says the frog is, until `done` or `seconds` have passed, and then lets go. Answers whether `done` came.
  bool WalkTheKeysToward(const std::function<Vec3()>& at, const Vec3& target, const std::function<bool()>& done,
                         double seconds);
  /// The same toward a target that moves, such as a thing that the frog pushes ahead of it.
  bool WalkTheKeysToward(const std::function<Vec3()>& at, const std::function<Vec3()>& target,
                         const std::function<bool()>& done, double seconds);
  /// In the home town, lets two players in by their pads with the plinths put away, so that nobody picks a frog and
  /// each can be handed a body of the test's own. Answers the players, in order.
  List<Ref<zvPlayer>> JoinTwoByPads(TestPad (&pads)[2]);
  /// By the keys: Menu opens the phone, and its third app is Travel.
  void OpenTheTravelPage();
  /// By the keys, from a world: the phone's Leave page leads to the main menu, whose "ALL SETTINGS" page is clicked
  /// open. Answers whether the menu and the page came.
  bool OpenAllTheSettingsByThePhone();
  /// On the open travel page, steps down past the first `places` and goes to the next.
  void GoDownTheTravelPage(int places);
  /// In the loaded world, looks from each viewpoint through a camera of its own in place of the overview, writes
  /// `<prefix>_<name>.png`, prints what each view cost, and holds it to the budget of a view.
  void LookWithinTheBudget(std::string_view prefix, std::span<const Viewpoint> views);
  /// Fails the test if the scene is still loading after half a minute.
  void WaitUntilLoaded();

  /// The active object of that name or path in the loaded scenes; empty when there is none.
  static Ref<SceneObject> Find(std::string_view name) { return World::Get().FindByName(name); }
  /// How many sounds of that clip are being heard just now.
  static int Heard(std::string_view clip);
};

}  // namespace game
