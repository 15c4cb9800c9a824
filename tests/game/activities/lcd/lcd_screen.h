/*
 * Puts together whole handheld devices as JSON text and gives tests a fixture to read their
 * screens. Small functions return fragments, which BalloonDrop and KittenRescue nest through fmt.
 * Handheld::Build spawns the result and runs a frame, after which the readers look segments up by
 * path. Builders and readers share names such as "digit0", "m" and "colon", so a change on one
 * side has to be made on the other.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/activities/lcd/balloon_drop.h"
#include "game/activities/lcd/kitten_rescue.h"
#include "game/activities/lcd/lcd_controllers.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/activities/lcd/lcd_element.h"
#include "support/engine_test.h"

namespace game::zvArcade::LCD {

/// Builds the object entries of a handheld's screen, as a template file would hold them.
namespace screen {

// Doubled braces come out as single ones; only the name is filled in. The zvLCDElement placed here
// is what Lit reads.
inline std::string Segment(std::string_view name) {
  return fmt::format(R"({{"name": "{}", "components": {{"zvLCDElement": {{}}, "SpriteRenderer": {{}},
    "zvLCDElementDisplay": {{}}}}}})",
                     name);
}

// Segments("b", 3) gives the objects b0, b1 and b2 with commas between them and none at the end,
// ready to go inside a "children" list.
inline std::string Segments(std::string_view stem, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += (i ? ", " : "") + Segment(fmt::format("{}{}", stem, i));
  return all;
}

// Refs("f", 2) gives "./f0", "./f1", each in quotes. Stem and count must match those given to
// Segments, or the references name objects that do not exist.
inline std::string Refs(std::string_view stem, int count, std::string_view prefix = "./") {
  std::string all;
  for (int i = 0; i < count; ++i) all += fmt::format(R"({}"{}{}{}")", i ? ", " : "", prefix, stem, i);
  return all;
}

/// The strokes of each digit, as a seven-segment display lights them.
inline std::string Definitions() {
  // The index is the digit. The words must be spelled as the names of the part enum, since Digits
  // compares them with EnumName; their order does not matter there.
  static const char* const kShapes[] = {
      R"("TOP", "TOP_LEFT", "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT", "BOTTOM")",
      R"("TOP_RIGHT", "BOTTOM_RIGHT")",
      R"("TOP", "TOP_RIGHT", "MIDDLE", "BOTTOM_LEFT", "BOTTOM")",
      R"("TOP", "TOP_RIGHT", "MIDDLE", "BOTTOM_RIGHT", "BOTTOM")",
      R"("TOP_LEFT", "TOP_RIGHT", "MIDDLE", "BOTTOM_RIGHT")",
      R"("TOP", "TOP_LEFT", "MIDDLE", "BOTTOM_RIGHT", "BOTTOM")",
      R"("TOP", "TOP_LEFT", "MIDDLE", "BOTTOM_LEFT", "BOTTOM_RIGHT", "BOTTOM")",
      R"("TOP", "TOP_RIGHT", "BOTTOM_RIGHT")",
      R"("TOP", "TOP_LEFT", "TOP_RIGHT", "MIDDLE", "BOTTOM_LEFT", "BOTTOM_RIGHT", "BOTTOM")",
      R"("TOP", "TOP_LEFT", "TOP_RIGHT", "MIDDLE", "BOTTOM_RIGHT", "BOTTOM")"};
  std::string all;
  for (int digit = 0; digit < 10; ++digit) {
    // The name is the digit itself, and Digits returns its first character as the one shown.
    all += fmt::format(R"({}{{"name": "{}", "parts": [{}]}})", digit ? ", " : "", digit, kShapes[digit]);
  }
  return all;
}

// The position ties a stroke to its segment: s0 is TOP, s3 is MIDDLE and s6 is BOTTOM. Numeral
// counts to 7, the length of this list.
inline const char* const kParts[] = {"TOP", "TOP_LEFT", "TOP_RIGHT", "MIDDLE", "BOTTOM_LEFT", "BOTTOM_RIGHT", "BOTTOM"};

// The seven strokes are children of their own digit, so all four digits can use the names s0 to s6
// without a clash.
inline std::string Numeral(int place) {
  std::string elements;
  for (int i = 0; i < 7; ++i)
    elements += fmt::format(R"({}{{"part": "{}", "element": "./s{}"}})", i ? ", " : "", kParts[i], i);
  return fmt::format(
      R"({{"name": "digit{}", "components": {{"zvLCDNumeral": {{"elements": [{}], "definitions": [{}]}}}},
    "children": [{}]}})",
      place, elements, Definitions(), Segments("s", 7));
}

/// The digits, the colon and three miss markers, which every game has.
inline std::string Clock() {
  // Returns two sibling objects with a comma between them, so it can only stand inside a list of
  // children. The games reach them as "../clock" and "../misses".
  return fmt::format(R"({{"name": "clock", "components": {{"zvLCDClockSystem": {{"colon": "./colon",
      "numbers": ["./digit0", "./digit1", "./digit2", "./digit3"]}}}},
    "children": [{}, {}, {}, {}, {}]}},
    {{"name": "misses", "components": {{"zvLCDLives": {{"lives": [{}]}}}}, "children": [{}]}})",
                     Numeral(0), Numeral(1), Numeral(2), Numeral(3), Segment("colon"), Refs("m", 3), Segments("m", 3));
}

// Returns a key with its list and no braces around them, to be placed among a component's fields.
// One clip is repeated throughout, as the tests look only at the index of the last one played.
inline std::string Sounds(std::string_view field, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += fmt::format(R"({}"vehicles/horn_1")", i ? ", " : "");
  return fmt::format(R"("{}": [{}])", field, all);
}

/// A whole balloon drop device; every sound list is long enough to count its plays by its index.
inline std::string BalloonDrop() {
  // The arguments fill the braces strictly in order: three sound lists, the clock, then the
  // references and segments of each figure. A path's pathref is its first element and maxStep its
  // last step, so the three cover 0 to 5, 6 to 10 and 11 to 14, which is why there are 15 frog
  // segments.
  return fmt::format(
      R"({{"name": "handheld", "components": {{"zvLCDDevice": {{"deviceParent": ".", "activateOnStart": true}}}},
    "children": [
      {{"name": "game", "components": {{"zvLCDGameBalloonDrop": {{"clock": "../clock", "lives": "../misses",
        "balloonFrogs": "../frogs", "boatAvatar": "../boat", {}, {}, {}}}}}}},
      {},
      {{"name": "frogs", "components": {{"zvLCDBalloonFrogsAvatar": {{"elements": [{}],
        "paths": [{{"pathId": 0, "maxStep": 5, "pathref": 0}}, {{"pathId": 1, "maxStep": 4, "pathref": 6}},
                  {{"pathId": 2, "maxStep": 3, "pathref": 11}}],
        "hangingFrogAvatar": "../hanging", "sharkVictim": "../victims", "game": "../game"}}}}, "children": [{}]}},
      {{"name": "boat", "components": {{"zvLCDTrampolineAvatar": {{"elements": [{}], "activeAvatars": [0]}}}},
        "children": [{}]}},
      {{"name": "hanging", "components": {{"zvLCDHangingFrogAvatar": {{"elementPositions": [{}], "balloons": "./balloons",
        "balloonAvatars": "../frogs"}}}}, "children": [{}, {}]}},
      {{"name": "shark", "components": {{"zvLCDSharkAvatar": {{"elements": [{}], "victim": "../victims", "game": "../game"}}}},
        "children": [{}]}},
      {{"name": "victims", "components": {{"zvLCDSharkVictimAvatar": {{"elements": [{}], "shark": "../shark"}}}},
        "children": [{}]}}]}})",
      Sounds("movementSounds", 400), Sounds("actionSounds", 400), Sounds("failSounds", 400), Clock(), Refs("f", 15),
      Segments("f", 15), Refs("b", 3), Segments("b", 3), Refs("h", 3), Segments("h", 3), Segment("balloons"),
      Refs("s", 6), Segments("s", 6), Refs("v", 6), Segments("v", 6));
}

/// A whole kitten rescue device.
inline std::string KittenRescue() {
  // The danger locations are places on the course, numbered 0 to 21. Their order pairs them with
  // the trampoline's positions and the fail marks: a kitten that falls at place 3, the first,
  // belongs to t0 and x0. Here too the arguments must keep the order of the braces.
  return fmt::format(
      R"({{"name": "handheld", "components": {{"zvLCDDevice": {{"deviceParent": ".", "activateOnStart": true}}}},
    "children": [
      {{"name": "game", "components": {{"zvLCDGameKittenRescue": {{"clock": "../clock", "lives": "../misses",
        "kittens": "../course", "launchKittens": "../launch", "failKittens": "../fails", "trampolineAvatar": "../trampoline",
        "van": "../van", "catcher": "../catcher", {}, {}, {}}}}}}},
      {},
      {{"name": "course", "components": {{"zvLCDKittensAvatar": {{"elements": [{}], "dangerLocations": [3, 8, 13],
        "launchKittens": "../launch", "game": "../game"}}}}, "children": [{}]}},
      {{"name": "launch", "components": {{"zvLCDLaunchKittensAvatar": {{"elements": [{}]}}}}, "children": [{}]}},
      {{"name": "fails", "components": {{"zvLCDFailKittens": {{"elements": [{}]}}}}, "children": [{}]}},
      {{"name": "trampoline", "components": {{"zvLCDTrampolineAvatar": {{"elements": [{}], "activeAvatars": [0]}}}},
        "children": [{}]}},
      {}, {}]}})",
      Sounds("movementSounds", 400), Sounds("actionSounds", 400), Sounds("failSounds", 400), Clock(), Refs("c", 22),
      Segments("c", 22), Refs("l", 2), Segments("l", 2), Refs("x", 3), Segments("x", 3), Refs("t", 3), Segments("t", 3),
      Segment("van"), Segment("catcher"));
}

}  // namespace screen

/// A handheld spawned in an empty scene, read segment by segment.
class Handheld : public EngineTest {
 protected:
  void Build(const std::string& json) {
    device = Spawn(json);
    // The device switches itself on at its start, so it gets one frame before a test fetches parts
    // or starts a game.
    RunFrames(1);
  }
  Ref<zvLCDDevice> Device() const { return device->Get<zvLCDDevice>(); }
  // Paths start at the handheld, as in "clock/digit0", and the type must be that of a component on
  // the object found there.
  template <class T>
  Ref<T> Part(std::string_view path) const {
    return device->Find(path)->Get<T>();
  }
  // Reads the element's own flag, not its sprite, so it tells what the game has set.
  bool Lit(std::string_view path) const { return Part<zvLCDElement>(path)->activated; }
  /// The lit positions of a figure.
  std::vector<int> LitOf(std::string_view figure, std::string_view stem, int count) const {
    // Positions come in rising order, so a result can be compared with a plain list: a boat at its
    // middle place gives {1}.
    std::vector<int> lit;
    for (int i = 0; i < count; ++i) {
      if (Lit(fmt::format("{}/{}{}", figure, stem, i))) lit.push_back(i);
    }
    return lit;
  }
  /// The character each digit shows, read from its strokes; a blank is a space, an unknown shape "?".
  std::string Digits() const {
    std::string shown;
    for (int place = 0; place < 4; ++place) {
      const auto numeral = Part<zvLCDNumeral>(fmt::format("clock/digit{}", place));
      std::vector<std::string> lit;
      for (const auto& segment : numeral->elements) {
        if (segment.element->activated) lit.push_back(std::string(EnumName(segment.part)));
      }
      // Settles the blank and the unknown shape first; a match below replaces the mark. No
      // definition is without strokes, so a blank stays a blank.
      char character = lit.empty() ? ' ' : '?';
      for (const auto& definition : numeral->definitions) {
        std::vector<std::string> parts;
        for (const auto part : definition.parts) parts.push_back(std::string(EnumName(part)));
        // The definitions and the segments list their strokes in different orders, so both are
        // sorted before they are compared. The match has to be exact: TOP_RIGHT with BOTTOM_RIGHT
        // reads as '1', but with TOP as well it is '7'.
        std::ranges::sort(parts);
        std::ranges::sort(lit);
        if (parts == lit) character = definition.name[0];
      }
      // Each place adds one character, so the result has four, and a score of 1 reads as three
      // spaces and "1".
      shown += character;
    }
    return shown;
  }
  // Counts the lit markers, whichever they are.
  int Misses() const { return static_cast<int>(LitOf("misses", "m", 3).size()); }
  /// Runs until the condition holds, for at most `seconds`.
  bool Within(double seconds, const std::function<bool()>& condition) { return RunUntil(condition, seconds); }

  // Empty until Build has run, and the readers above all go through it, so a fixture calls Build
  // first in its SetUp.
  Ref<SceneObject> device;
};

}  // namespace game::zvArcade::LCD
