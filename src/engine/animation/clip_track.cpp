/*
 * Reads the tracks of a clip from content and works out their values at a given time. ReadValue
 * settles the channel first, because its kind decides how the keys are read and how AddKey stores
 * them. It also gives a track without usable keys a single zero key, since Sample reads the first
 * and last keys unchecked.
 */
#include "engine/animation/clip_track.h"

#include <algorithm>

#include "engine/content/codecs.h"

namespace engine {
namespace {

using Kind = ClipChannel::Kind;

ClipChannel ReadChannel(Reader& reader, const Value& from) {
  constexpr std::pair<std::string_view, Kind> kObjectFields[] = {
      {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};

  const std::string& path = from["path"].AsText();
  const std::string& field = from["field"].AsText();
  // The order decides when several are given: a parameter wins over a shape, and a shape over a
  // component.
  if (from.Has("parameter")) return {Kind::Parameter, {}, {}, from["parameter"].AsText()};
  if (from.Has("shape")) return {Kind::BlendShape, path, {}, from["shape"].AsText()};
  if (from.Has("component")) return {Kind::Field, path, from["component"].AsText(), field};
  for (const auto& [name, kind] : kObjectFields) {
    if (name == field) return {kind, path};
  }
  reader.Problem("an object has only the fields position, rotation, scale and active");
  return {Kind::Field, path};
}

Vec4 ReadKeyValue(Reader& reader, const Value& from, Kind kind) {
  if (from.IsText()) {
    Color color;
    ReadValue(reader, from, color);
    return ToVec4(color);
  }
  if (from.IsBool()) return Vec4(from.AsBool() ? 1 : 0);
  if (from.IsNumber()) return Vec4(from.AsFloat());
  reader.Expect(from.IsArray(), "a number, a flag, a colour or a list of numbers", from);
  const Vec4 value(from[0].AsFloat(), from[1].AsFloat(), from[2].AsFloat(), from[3].AsFloat(1));
  return kind == Kind::Rotation ? PackRotation(FromEuler(Vec3(value))) : value;
}

}  // namespace

void ClipTrack::AddKey(float time, Vec4 value) {
  // A quaternion and its negative are the same rotation. Storing the one nearer to the key before
  // lets Sample blend the four numbers directly without going the long way round.
  const bool longWay = channel.kind == Kind::Rotation && !values.empty() && glm::dot(value, values.back()) < 0;
  times.push_back(time);
  values.push_back(longWay ? -value : value);
}

Vec4 ClipTrack::Sample(float time) const {
  // Written as a negation so that a NaN time also ends here. With a single key, one of these two
  // lines returns, so the code below has at least two.
  if (!(time > times.front())) return values.front();
  if (time >= times.back()) return values.back();

  // Keys are mostly evenly spaced, so a guess lands on the right one or beside it.
  const float share = (time - times.front()) / (times.back() - times.front());
  // With keys at 0, 1, 2 and 3 seconds, 1.5 gives a share of 0.5 and so key 1. The cap keeps `key
  // + 1` within the list.
  size_t key = std::min(static_cast<size_t>(share * static_cast<float>(times.size() - 1)), times.size() - 2);
  while (times[key] > time) --key;
  while (times[key + 1] <= time) ++key;
  // Here times[key] <= time < times[key + 1], so the division below is never by zero, even when
  // two keys share a time.
  if (stepped) return values[key];
  return values[key] + (values[key + 1] - values[key]) * ((time - times[key]) / (times[key + 1] - times[key]));
}

void ReadValue(Reader& reader, const Value& from, ClipTrack& to) {
  to = {.channel = ReadChannel(reader, from)};
  to.stepped = from["stepped"].AsBool(from["keys"][0][1].IsBool());
  for (const Value& key : from["keys"].Items()) {
    // Equal times pass, which lets a value jump. The first key out of order ends the reading, and
    // the keys before it stay.
    const bool inOrder = key[0].IsNumber() && (to.times.empty() || key[0].AsFloat() >= to.times.back());
    if (!reader.Expect(inOrder, "[seconds, value], in order of time", key)) break;
    to.AddKey(key[0].AsFloat(), ReadKeyValue(reader, key[1], to.channel.kind));
  }
  if (!reader.Expect(!to.times.empty(), "a list of keys", from["keys"])) to.AddKey(0, Vec4(0));
}

}  // namespace engine
