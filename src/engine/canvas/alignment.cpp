/*
 * Reads anchors and edges from content, where both have short forms. Names and short lists are
 * widened to the full four numbers.
 */
#include "engine/canvas/alignment.h"

#include "engine/content/codecs.h"

namespace engine {

namespace {

// An alignment gives a single point, with min equal to max; the stretched names span a side, a
// middle line or the whole parent.
std::optional<Anchors> NamedAnchors(std::string_view name) {
  static const std::map<std::string_view, Anchors> kStretched = {
      {"Fill", {{0, 0}, {1, 1}}},         {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
      {"LeftEdge", {{0, 0}, {0, 1}}},     {"RightEdge", {{1, 0}, {1, 1}}}, {"Row", {{0, 0.5f}, {1, 0.5f}}},
      {"Column", {{0.5f, 0}, {0.5f, 1}}},
  };
  if (const auto alignment = ParseEnum<Alignment>(name)) return Anchors::At(*alignment);
  if (const auto found = kStretched.find(name); found != kStretched.end()) return found->second;
  return std::nullopt;
}

}  // namespace

void ReadValue(Reader& reader, const Value& from, Anchors& to) {
  if (from.IsArray()) {
    Vec4 corners(to.min, to.max);
    ReadValue(reader, from, corners);
    to = {{corners.x, corners.y}, {corners.z, corners.w}};
    return;
  }
  const auto named = NamedAnchors(from.AsText());
  // An unknown name is reported, and `to` keeps its old value.
  if (reader.Expect(named.has_value(), "an anchor such as \"TopLeft\" or \"Fill\", or four numbers", from)) to = *named;
}

void ReadValue(Reader& reader, const Value& from, Edges& to) {
  // Fills all four sides with one number; the other forms replace it below.
  Vec4 sides(from.AsFloat());
  if (from.Count() == 2) {
    Vec2 pair;
    ReadValue(reader, from, pair);
    // The pair is repeated in the order left, bottom, right, top: [4, 2] gives 4, 2, 4, 2.
    sides = Vec4(pair, pair);
  } else if (!from.IsNumber()) {
    ReadValue(reader, from, sides);
  }
  to = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace engine
