#pragma once

#include <map>

#include "engine/object/scene_object.h"
#include "hands.h"

namespace game {
class zvAvatar;
class zvFrogData;
class zvNPCLightController;
class zvPlayer;
class zvTaranisViewPropController;
}  // namespace game

namespace soak {

/// Destinations of the phone's travel page.
inline constexpr std::string_view kTown = "voveriz";
inline constexpr std::string_view kRoom = "balanceRoom";
inline constexpr std::string_view kFlightSchool = "flightschool";
inline constexpr std::string_view kMoon = "moon";
/// The set-piece yard beyond the car park, where most of what a frog uses stands.
inline constexpr Vec3 kYard{0, 0, 160};
inline constexpr float kYardReach = 40;  ///< From its middle, over the ground.

/// A restless player who knows the game: it reads the screen, looks at the town, and does something with its hands,
/// chosen by chance and weighted so that it gets to the town and does there what people do.
///
/// It only looks: everything that it does goes in through the hands.
/// The stick that walks toward `where`, in the frame of the player's camera.
Vec2 StickToward(const Ref<game::zvPlayer>& player, const Vec3& from, const Vec3& where);

class SoakPlayer {
 public:
  /// A traveller only goes into the town, picks a frog and leaves again, by the shortest way.
  SoakPlayer(uint64_t seed, bool traveller) : _hands(seed), _traveller(traveller) {}

  /// Before each frame.
  void Act();
  /// A new life of the game: pads go in again, and nothing is held.
  void Begin();
  /// The game is about to end: lets go of everything and takes the pads out.
  void End();

  int unplugs = 0;
  /// What the hands last pressed, tapped or clicked, for the log.
  const std::string& LastPress() const { return _hands.LastPress(); }

 private:
  void PlanMenus();
  void PlanJoining();
  void PlanPhone(const Ref<game::zvPlayer>& player);
  /// At the wheel: ahead or back a while, mostly at a townsperson ahead in the town, and now and then out.
  void PlanDriving(const Ref<game::zvPlayer>& player);
  /// The car that the player's frog sits in, if any.
  static Ref<SceneObject> CarOf(const Ref<game::zvPlayer>& player);
  /// The nearest townsperson on its feet ahead of the car, within sight.
  static Ref<game::zvNPCLightController> TownspersonAhead(const Ref<SceneObject>& car);
  /// On a ladder: up or down it with the stick, a slide, or Jump to let go.
  void PlanClimbing(const Ref<game::zvPlayer>& player);
  void PlanOnFoot(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// In a room, where the players are older frogs.
  void PlanRoom();
  void PlanOlderFrog(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);
  void SwimOut(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);
  /// Walks round the tool table to the lit flare and takes it, so that the frog burns.
  void TakeTheFlare(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);
  /// Walks to one of the switch pads, round what stands between, and steps on it.
  void PressAPad(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);
  /// A dead frog, or none at all: Jump once its time has come.
  void WaitToComeBack(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);

  /// Walks into one of the playground's pack booths (that one, with `booth`), and flies the pack that it puts on, or
  /// ties balloons with it.
  void TakeAPack(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog,
                 std::optional<int> booth = std::nullopt);
  /// From anywhere in the town, over to a pack booth, the shed, a bouncer or the train, and a go on it (toys.cpp).
  void PlayWithTheToys(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Walks into the playground's shed, takes one of its weapons from the table and fires it at the wall.
  void FireInTheShed(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Turns the frog to the shed's wall and fires what it carries at it.
  void FireAtTheWall(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where);
  /// Walks beside the north meadow's train, and jumps onto its wagon as it comes by.
  /// Over to the nearest bicycle, moped or segway, and into it.
  void GoRiding(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// On one: rides about, hops now and then, and gets off.
  void PlanRiding(const Ref<game::zvPlayer>& player);
  void RideTheTrain(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Walks to one of the things that a frog uses about the yard and the town (a switch, a door, a lift, a ladder, a
  /// seat, a toilet, a pad, the arch), presses Collect there, and pushes on, waits or jumps off.
  /// With `around`, only what stands within `reach` of it over the ground.
  void UseTheYard(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog,
                  std::optional<Vec3> around = std::nullopt, float reach = 0);
  /// Walks the way to a sled and into it, which seats the frog on it.
  void RideTheSled(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where);
  /// Walks behind the works yard's fuel drum, opens its valve and pushes it along its rail, and now and then shuts it.
  /// For a trail to light, it only opens a shut valve, always shuts it again, and backs off the drum and its rail.
  void PourFuel(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog, bool forTheFire = false);
  /// Walks to the nearest seat with a view of its own (a telescope, a bench over the square, the photo stool, the
  /// arcade), sits, looks about a while and gets up.
  void SitOnAViewer(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// A short step toward the thing, so that the frog faces it: what offers itself to Collect must be ahead.
  void FaceIt(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
              const Ref<SceneObject>& thing, const std::shared_ptr<bool>& lost);
  /// Up to the thing, already near, until the idea bulb shows it in view, stepping back where it is too close under it,
  /// and Collect there: what a frog picks up or uses must be in its view. After a few walk-ups it presses all the same.
  void UpToAndCollect(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                      const Ref<SceneObject>& thing, const std::shared_ptr<bool>& lost);
  /// Picks up a crate or a box of the works yard, and throws it on the brazier.
  void FeedTheBrazier(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Lays a fuel trail with the drum when none is there, throws a thing of the yard on the brazier, walks into it, and
  /// alight, sprints to the end of the trail away from the drum and stands on it till it catches (fire.cpp).
  void LightATrail(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Presses Stand, a while, till a frog that lies limp is up again.
  void BackOnItsFeet(const Ref<game::zvAvatar>& frog);
  /// In the town: high until a trail has been lit once (or tried a fair number of times), then low near the works.
  double TrailWeight(bool nearTheWorks) const;
  /// In the town: high until the frog has sat on a viewer once (or tried a fair number of times), then as any walk.
  double ViewerWeight() const;
  /// Up the tower's fire escape to its roof, into the bell till it tolls, and down the stairs again (bell.cpp).
  void RingTheBell(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// In the town: high until the bell has been rung once (or tried a few times), then low.
  double BellWeight() const;
  /// Flies a jet or fly pack with held Jump, or ties balloons to a balloon pack with presses of it.
  void FlyThePack(const Ref<game::zvAvatar>& frog);

  /// Walks into one of the NPC frogs' quarters, waking it, and looks about the crowd a while.
  void VisitAQuarter(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Takes the crowbar from the promenade and throws it at the shipping container's doors, which lets the zombies out.
  void OpenTheContainer(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// High while the container is shut, for its first few tries in a run; after that only near the shore.
  double ContainerWeight(bool nearTheShore) const;
  /// High for the first tries in a run, then as often as the other pastimes.
  double EggHuntWeight() const;
  /// The phone's trips from the town: high until the Balance Room has been reached in a run (or tried a few times).
  double RoomWeight() const;
  /// In the town: high for the first visits to the quarters in a run, one to each and a drive, then lower.
  double QuarterWeight() const;
  /// In a world of the phone's worlds app: up to the nearest snowman or skeleton of its crowd, after it as it walks,
  /// into it, which fells it, or to a zombie, and a leap at it; then `more` others in a row (a few when below 0), as
  /// long as the way is found (wild.cpp).
  void FellACreature(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog, int more = -1);
  /// Up again by Stand, pressed at most `presses` times, if the frog lies, and after the next of a row (wild.cpp).
  void GetUpAndFell(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog, int more, int presses);
  /// By the phone to one of the worlds of the worlds app, or to one of those with a crowd (wild.cpp).
  void OnToAnotherWorld(bool withACrowd);
  /// In the town: high until the frog has been to the worlds a few times in this run, so that a run shows what
  /// memory does while their creatures fall again and again.
  double WorldsWeight() const;
  /// Over to the egg stall by the park gate and across its pad, which starts an egg hunt (wild.cpp).
  void StartAnEggHunt(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);

  // At the old station, and the phone's guard (station.cpp).

  static std::vector<Ref<SceneObject>> StationDoors();
  /// Walks into one of the old station's doors, the next in turn, and waits to see where it leads.
  void GoThroughAStationDoor(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Over to the station, into its hall before that door's trigger, and into the trigger.
  void WalkIntoAStationDoor(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                            const Ref<SceneObject>& door);
  /// Near the station: high for the first few walks of a run, so that a run goes through each door.
  double StationWeight() const;
  /// Whether the player's phone shows the Leave page with "Quit the game" picked.
  static bool OnTheQuitRow(const Ref<game::zvPlayer>& player);
  /// Whether the main menu shows its QUIT page, whose one row ends the game.
  static bool OnTheQuitPage();
  /// Whether a text on the screen is the Leave page's "Quit the game" button, its title or its line below, or the main
  /// menu's "QUIT THE GAME".
  static bool IsTheQuitButton(std::string_view text);
  /// Presses a key of the phone's, except Submit on "Quit the game" or the main menu's QUIT page, where it steps up
  /// instead.
  void PressOnThePhone(const Ref<game::zvPlayer>& player, const Gesture& gesture);

  // On the water (boats.cpp).

  /// The triggers that seat a frog in a boat at the jetty or in the cannon on the promenade.
  static std::vector<Ref<SceneObject>> WaysOntoTheWater();
  /// Walks into the nearest of them: once seated, the frog drives the boat as it drives a car.
  void GoOnTheWater(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  // At the Race Tracks (race_tracks.cpp).
  static bool AtTheRaceTracks();
  static bool InAnOlderCar(const Ref<game::zvFrogData>& frog);
  /// In the town: high until an older car has been driven in this run.
  double RaceTracksWeight() const;
  /// From the town, by the travel page or through the old station's iris door.
  void GoToTheRaceTracks(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Walks into a free seat of an older car or the cart.
  void TakeAnOlderCar(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);
  /// In one: drives, slides on the handbrake, brakes and backs, or gets out and now and then goes home.
  void DriveTheOlderCar(const Ref<game::zvPlayer>& player, const Ref<game::zvFrogData>& frog);
  /// To the nearest handheld game, and a game on it.
  void PlayAHandheld(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// At the catalogue on the beach: the desk, a mini terminal or the portable spawner (placing.cpp).
  void UseTheCatalogue(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// In the town: high until the frog has sat at the desk a few times in this run, so that a run shows whether what
  /// the scenes hold grows over the desk's visits, and until the terminals and the spawner have placed a few times;
  /// then as drawn to the beach as before.
  static double CatalogueWeight(bool nearTheShore);
  /// Of the catalogue's hands, the desk's share.
  static double DeskWeight();
  /// Up to a mini terminal whose lamp shows it ready, and a press of Collect; or one of the others.
  void PressATerminal(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where);
  /// The portable spawner taken up from the hut's shelf, or from wherever it lies, and thrown with onto the sand.
  void ThrowWithTheSpawner(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog,
                           const std::function<std::optional<Vec3>()>& where);
  /// The town's way to a point of the beach; onto the jetty's deck by the ramp at its foot.
  void WalkTheBeach(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where, Vec3 goal,
                    float reach, const std::shared_ptr<bool>& lost);
  /// High until each handheld game has been played in this run, and higher near one (handheld.cpp).
  double HandheldWeight(const Vec3& at) const;
  static bool InTheCannon(const Ref<game::zvAvatar>& frog);
  /// Aims the cannon with the stick a while, and fires the frog out of it with Jump.
  void FireTheCannon(const Ref<game::zvPlayer>& player);

  // With a gun in hand (rounds.cpp).

  /// What a round's hit is told to: sharks, zombies, limp townsfolk, breakables that rounds break, parked cars,
  /// alligators.
  static std::vector<Ref<SceneObject>> ThingsThatHearRounds();
  /// To the nearest gun lying about, and Collect.
  void GoToAGun(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Walks up to the nearest of them and shoots ahead.
  void ShootWhatHearsRounds(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);

  // In the yard (yard_use.cpp).

  /// Up the depot's ladder; onto a bench; the plunger from the mast to its cabinet, and away by the phone so that the
  /// town loads again; once the mystery toilet shows, a crate or a bottle into its bowl; or anything else of the yard,
  /// its doors, lifts and arch among them.
  void ClimbOrFlush(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// When `goal` lies on the other side of the shut town gate, to its lever (or, from the yard, its button), Collect,
  /// and a wait until it stands open. Answers in `lost` whether it gave up.
  void ThroughTheGate(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                      const Vec3& goal, const std::shared_ptr<bool>& lost);
  /// How much the frog in the town is drawn to the yard's hands, in the yard or elsewhere: more while one has not come
  /// off yet.
  double YardHandsWeight(bool inTheYard);
  /// At the first plan on foot in the town, once a run: whether the plunger's steps come first.
  bool ToThePlungerFirst();
  /// Once the plunger is in: by the phone to the room, so that the town loads again and shows the bowl.
  void AwayForTheBowl(const Ref<game::zvPlayer>& player);
  /// From far off in the town, where the travel page lists one of the yard's toilets: there by the phone, and out of
  /// the cubicle. False where it lists none.
  bool ByPhoneIntoTheYard(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);

  // At the yard's toilets (toilets.cpp).

  /// To one of the yard's toilets, in by its doorway from the south, and out again by Collect or Jump, through its
  /// wardrobe for the wardrobe toilet; now and then onto the yard's pad beside them.
  void UseAToilet(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// From inside a toilet's cubicle, where a frog let out may get up again, straight out through its doorway; let out
  /// first by Collect if the toilet has taken it in again.
  void OutOfACubicle(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where);
  /// In the town: high until a toilet has been used a couple of times in this run, then mostly from the yard.
  double ToiletWeight(bool inTheYard) const;

  // At the town's activities (town_life.cpp).

  /// To Voza Roza's counter, which opens the phone on its drinks, or by the phone to the map page and about it.
  void VisitTownLife(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// In the town: high for the first few visits of a run, so that a run shows the counter's and the map's pages.
  double TownLifeWeight() const;

  // On Game Island (island.cpp).

  static bool OnTheIsland();
  /// In the town or a world: high until the frog has been on the island once in this run.
  double IslandWeight() const;
  /// From the town by the travel page to the island; there, to a kiosk and its board, through a shell, about, or home.
  void PlayTheIsland(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Near the start of one of the venues that a kiosk's event takes the frog to.
  static bool AtAVenue(const Ref<game::zvAvatar>& frog);
  /// A little play at the venue nearest the frog: up the parkour's steps or towers, on a trampoline, across the beach
  /// field, litter to a bin, onto a bike. The range's cannon seats the frog itself, and its seat's plans fire it.
  void PlayTheVenue(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// Walks toward each of those tops in turn with a hop now and then, until on it or a few seconds have gone by.
  void HopAlong(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                const std::vector<Ref<SceneObject>>& tops);
  /// On the island the menu button opens the games' menu in place of the phone: once it shows, its Go Main Menu row
  /// (or Return To Kiosks, for a frog down in the sea) is taken, by the same hand's keys or buttons, or tapped or
  /// clicked. Answers whether it made a plan.
  bool PlanTheWayOffTheIsland();

  // At the party (party.cpp).

  /// In the selection room, an arena or on the podium.
  static bool AtTheParty();
  /// From the town by the phone to the title, and on to the party with both pads.
  void GoToTheParty();
  /// On the way to the party, the title's pages toward it. Answers whether it did anything.
  bool PlanTheWayToTheParty();
  void PlanParty();
  /// Seats, costumes and ready on both pads, or, once its matches are played, off the seats and to the title.
  void PlanThePartyRoom();
  /// The settings board: a look at the rows' choices on the way down, and GO MATCH.
  void PlanTheBoard();
  /// A round: either frog walks into the drop, at the other frog, to a weapon, shoots or jumps; the winner goes on.
  void PlanTheArena();
  /// The player who plays with that pad, if any.
  Ref<game::zvPlayer> PlayerOnPad(Hand pad) const;

  // Away from the town (flights.cpp).

  /// In a world that the travel page leads to, as the flight school or the Moon.
  static bool AwayInAWorld();
  static bool Flies(const Ref<game::zvAvatar>& frog);
  /// The triggers that seat a frog in the helicopter, the airship, the biplane or the lander.
  static std::vector<Ref<SceneObject>> WaysIntoTheAir();
  /// The view of the drone's remote that the frog carries, if it carries one.
  static Ref<game::zvTaranisViewPropController> RemoteHeldBy(const Ref<game::zvAvatar>& frog);
  /// On foot away from the town: walks about, into an aircraft, to a drone's remote, falls, or goes home by the
  /// travel page.
  void PlanAway(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// On the Moon: by the helmet booth if the frog has no helmet, out through the airlock, and to the lander's hatch.
  void GoToTheLander(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog,
                     const std::vector<Ref<SceneObject>>& ways);
  /// With a remote in hand: looks through it and flies its drone, looks up, or throws the remote away.
  void PlanTheRemote(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog);
  /// From the town by the travel page to the flight school or the Moon, the one not yet reached in this run first.
  void GoToFly(const Ref<game::zvPlayer>& player);
  /// In the town: high until the frog has reached both the flight school and the Moon in this run (or tried a fair
  /// number of times), then as any trip.
  double FlightsWeight() const;
  /// In an aircraft: throttle and climb, lean or drive about, and out now and then.
  void PlanFlying(const Ref<game::zvPlayer>& player);

  void Walk();
  /// Walks to the nearest of those things, and presses `then` when it is there. `where` tells where the frog is, and
  /// nothing once it can walk no more.
  void GoTo(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
            std::vector<Ref<SceneObject>> things, std::optional<Gesture> then);
  /// Walks to each point in turn, within `reach` of it, and answers in `lost` whether it gave up on the way.
  void WalkThrough(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                   const std::vector<Vec3>& points, float reach, const std::shared_ptr<bool>& lost);
  /// Like `GoTo`, from farther off: walks the way to the nearest of those things within a walk, then up to it.
  void GoToTheNearest(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                      std::vector<Ref<SceneObject>> things, std::optional<Gesture> then,
                      std::optional<float> farthest = std::nullopt);
  /// Walks the walking mesh's way to `goal`, corner by corner, and on to `goal` itself where the way ends short of it,
  /// opening the town gate first when it stands shut between them; answers in `lost` whether it gave up on the way.
  void WalkTheWay(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where, Vec3 goal,
                  float reach, const std::shared_ptr<bool>& lost);
  /// Walks till within `reach` of where `goal` says, which may move; gives up, as `lost`, when it says nothing.
  void WalkNear(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                const std::function<std::optional<Vec3>()>& goal, float reach, const std::shared_ptr<bool>& lost);
  void Fall();
  void Shoot();
  void OpenPhone();
  /// From the phone's home page to the travel page, and the place in that row of its list.
  void Travel(int row);
  /// From the phone's home page to the travel page, and down its list to that destination, as the page lists it
  /// then: the world it is in, the spots left through here, the other worlds. Where it is not listed, the phone is put
  /// away.
  void TravelTo(std::string_view destination);
  /// From the phone's home page to the worlds app, and the world in that row: under snow, bloody, the sewer.
  void VisitAWorld(int row);
  /// The dock's icon of that place, and the row of its list.
  void OpenApp(int icon, int row);
  /// Plugs that pad in, or unplugs it; either pad when none is given.
  void UnplugOrPlug(std::optional<Hand> pad = std::nullopt);

  /// A hand that can play now, with the given weights for the keys, each pad and the fingers.
  Hand ChooseHand(double keys, double pads, double fingers);
  /// The hand that plays as that player: its own pad, or the keys or the screen, or any for the universal player.
  Hand HandOf(const Ref<game::zvPlayer>& player);
  /// Like `HandOf`, but the keys in place of the fingers: for what the screen has no button of its own for, as the
  /// arrows of the phone's pages and menus, or a handheld game's buttons.
  Hand ButtonHandOf(const Ref<game::zvPlayer>& player);
  /// Whether that hand plays for the player.
  bool IsHandOf(const Ref<game::zvPlayer>& player, Hand hand) const;
  void TapOrClick(Vec2 point);

  /// When a death is over: the death's time, and when its player presses Jump, by the game's clock.
  struct ComingBack {
    float died = -1;
    float jumpAt = 0;
  };

  Hands _hands;
  bool _traveller;
  bool _toTheParty = false;     ///< On the way from the town to the party.
  int _partyMatches = 0;        ///< Left to play before going home.
  bool _controllerNext = true;  ///< Which way to play is chosen next: with a controller, or the touch controls.
  Hand _hand = Hand::Keys;
  std::map<int, ComingBack> _comingBack;   ///< By player number.
  unsigned _yardDone = 0;                  ///< The yard's hands that have come off in this run (yard_use.cpp).
  int _yardTries = 0;                      ///< Of the yard's hands, while some have not come off.
  bool _homeForTheBowl = false;            ///< Off to the room only so that the town shows the bowl when it loads.
  bool _toTheBowl = false;                 ///< On the way home from there, to the bowl first.
  std::optional<size_t> _yardStepNext;     ///< The yard's step that a trip by the phone into the yard was made for.
  bool _plungerFirst = false;              ///< The plunger's steps have had their first turn.
  bool _trailLit = false;                  ///< A soak frog has set a fuel trail alight in this run (fire.cpp).
  int _trailTries = 0;                     ///< Of lighting a trail, until one is lit.
  bool _viewerSat = false;                 ///< A soak frog has sat on a viewer in this run.
  int _viewerTries = 0;                    ///< Of sitting on one, until one is sat on.
  bool _bellRung = false;                  ///< A soak frog has rung the tower's bell in this run (bell.cpp).
  int _bellTries = 0;                      ///< Of ringing it, until it is rung.
  std::vector<Vec3> _driveTo;              ///< The corners ahead of the frog's car on a drive to a crowd.
  int _drives = 0;                         ///< Drives at the wheel since it set out.
  int _containerTries = 0;                 ///< Of opening the shipping container.
  int _eggHuntTries = 0;                   ///< Walks onto the egg stall's pad.
  bool _roomReached = false;               ///< The Balance Room has been reached in this run.
  int _roomTries = 0;                      ///< Trips to it by the phone, until it is reached.
  int _quarterTries = 0;                   ///< Visits to the quarters from the town, by car or on foot.
  std::set<std::string> _handheldsPlayed;  ///< By name, the games looked at and started in this run (handheld.cpp).
  int _handheldTries = 0;
  int _raceTracksTries = 0;  ///< From the town, in this run (race_tracks.cpp).
  bool _droveAnOlderCar = false;
  int _stationTries = 0;  ///< Walks to the station's doors in this run (station.cpp).
  int _firstStationDoor = 0;
  int _townLifeVisits = 0;  ///< To the counter or the map page, in this run (town_life.cpp).
  int _toiletsUsed = 0;     ///< Stays in a toilet in this run (toilets.cpp).
  int _toiletTries = 0;
  bool _beenOnTheIsland = false;  ///< In this run (island.cpp).
  bool _offTheIsland = false;     ///< The games' menu was asked for, to leave the island by the main menu.
  float _onTheIslandSince = -1;   ///< Seconds: the first island plan of this visit, or -1 off the island.
  bool _backToTheKiosks = false;  ///< The games' menu was asked for, to be taken back to the kiosks.
  int _limpOnTheIsland = 0;       ///< Island plans in a row that found the frog limp.
  int _islandTries = 0;
  bool _reachedTheFlightSchool = false;  ///< In this run (flights.cpp).
  bool _reachedTheMoon = false;
  int _flightTries = 0;  ///< Trips from the town to the flight school or the Moon, in this run.
  int _worldVisits = 0;  ///< Arrivals in a world of the worlds app in this run (wild.cpp).
  int _worldTries = 0;
  std::optional<int> _toAWorld;  ///< The row of the worlds app to be clicked on the phone, once it shows.
  std::string _lastWorld;        ///< The world of the last plan made in one, until the frog is in the town.
  float _inTheWorldsSince = -1;  ///< Seconds: the first plan made in a world since the town, or -1 in the town.
};

}  // namespace soak
