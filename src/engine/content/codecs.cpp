/*
 * Converts parsed values to typed fields and back. Readers check the shape of a value and report
 * what does not fit at its place in the data; the larger ones build on shared helpers for vectors,
 * lists and whole numbers. Event bindings are looked up by name and have their target and argument
 * read before they are attached. Writers answer nothing for what has no written form, and writing
 * a type's fields leaves such a field out.
 */
#include "engine/content/codecs.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/object/object.h"

namespace engine {
namespace {

/// Too large a number turns infinite in a float, and one too small to be normal slows every sum that it enters.
bool FitsFloat(const Value& value) {
  using Limits = std::numeric_limits<float>;
  // This is asked of every kind of value, before the check that it is a number. NaN fails the
  // comparison with the maximum and so does not fit.
  const double size = std::abs(value.AsDouble());
  return value.IsNumber() && size <= Limits::max() && (size == 0 || size >= Limits::min());
}

constexpr std::string_view kFloatExpected = "a number of size 0 or from 1.2e-38 to 3.4e+38";

bool IsNumbers(const Value& value, int count) {
  return value.IsArray() && value.Count() == count && std::ranges::all_of(value.Items(), FitsFloat);
}

/// One number stands for the same in every part.
template <class Vector>
bool ReadVector(Reader& reader, const Value& from, Vector& to) {
  const bool fits = FitsFloat(from) || IsNumbers(from, Vector::length());
  // A number or list that is wrong in its count or in a part's size is quoted in full; everything
  // else is reported as the wrong kind of value.
  if (!fits && (from.IsNumber() || from.IsArray())) {
    reader.Problem(
        fmt::format("expected {} numbers, each {}, found {}", Vector::length(), kFloatExpected, from.ToJson()));
    return false;
  }
  if (!fits) return reader.Expect(false, fmt::format("{} numbers", Vector::length()), from);
  // A lone 2 read into three parts gives (2, 2, 2), while [1, 2, 3] is taken part by part. Nothing
  // is written to `to` before the whole value has passed.
  for (int part = 0; part < Vector::length(); ++part) to[part] = (from.IsNumber() ? from : from[part]).AsFloat();
  return true;
}

/// Calls `read` with each item of a list, or with a lone item that stands for a list of one.
template <class Read>
void ForOneOrMany(Reader& reader, const Value& from, Read read) {
  // A lone item is read without an index, so its problems are reported at the value itself.
  if (!from.IsArray()) return read(from);
  for (int index = 0; index < from.Count(); ++index) reader.Within(index, [&] { read(from[index]); });
}

/// `{"eventArgument": index}`: the binding acts on what the event passes there, which must be a reference.
std::optional<int> ReadArgumentTarget(Reader reader, const Value& target, const EventBase& event) {
  for (const auto& [key, value] : target.Entries()) {
    if (key != "eventArgument") reader.At(key).Problem("unknown field");
  }
  Reader inner = reader.At("eventArgument");
  const std::optional<int64_t> index = ReadInteger(inner, target["eventArgument"], 0, 31);
  if (!index) return std::nullopt;
  if (!event.PassesReferenceAt(static_cast<int>(*index))) {
    inner.Problem(fmt::format("the event passes no reference as its argument {}", *index));
    return std::nullopt;
  }
  return static_cast<int>(*index);
}

// The operation comes first, because its type limits what the target may be and its own functions
// read the argument. Attaching comes last, so each early return leaves the event without this
// binding.
void ReadBinding(Reader& reader, const Value& binding, EventBase& event) {
  if (!reader.Expect(binding.IsTable(), "a table with \"target\" and \"call\"", binding)) return;
  // An unknown key is reported but does not stop the binding. The key "note" is let through and
  // not read.
  for (const auto& [key, value] : binding.Entries()) {
    if (key != "target" && key != "call" && key != "argument" && key != "note") reader.At(key).Problem("unknown field");
  }

  const std::string& call = binding["call"].AsText();
  // Splitting at the last dot lets the type's name hold dots itself: "a.B.Run" is the operation
  // "Run" of the type "a.B".
  const size_t dot = call.rfind('.');
  const Type* type = dot != std::string::npos ? Type::Find(call.substr(0, dot)) : nullptr;
  const Operation* operation = type ? type->FindOperation(call.substr(dot + 1)) : nullptr;
  if (!operation) return reader.At("call").Problem(fmt::format("unknown operation \"{}\"", call));

  std::optional<int> argumentTarget;
  Referent* target = nullptr;
  // A target takes one of three forms: a table with "sharedInstance", another table that names an
  // argument of the event, or a reference to resolve.
  const bool toShared = binding["target"].IsTable() && binding["target"].Has("sharedInstance");
  if (toShared) {
    Reader inner = reader.At("target");
    for (const auto& [key, value] : binding["target"].Entries()) {
      if (key != "sharedInstance") inner.At(key).Problem("unknown field");
    }
    if (!inner.At("sharedInstance")
             .Expect(binding["target"]["sharedInstance"].AsBool(), "true", binding["target"]["sharedInstance"])) {
      return;
    }
    if (!type->sharedInstance) return inner.Problem(fmt::format("{} has no shared instance", type->name));
  } else if (binding["target"].IsTable()) {
    argumentTarget = ReadArgumentTarget(reader.At("target"), binding["target"], event);
    if (!argumentTarget) return;
  } else {
    // A binding without a target is resolved as if it said ".".
    target = reader.At("target").Resolve(binding.Has("target") ? binding["target"] : ".", Wanted::Of(*type));
  }
  std::optional<Value> argument;
  if (binding.Has("argument")) {
    Reader inner = reader.At("argument");
    if (!operation->readArgument) return inner.Problem(fmt::format("{} takes no argument", call));
    argument = operation->readArgument(inner, binding["argument"]);
    // The check gets the reader that stands at the argument, so its problems are reported there
    // too.
    if (operation->checkArgument) operation->checkArgument(inner, *argument);
  }
  // A reference that resolved to null matches none of the three cases, and nothing is bound.
  if (toShared) {
    event.BindToShared(*type, *operation, std::move(argument));
  } else if (argumentTarget) {
    event.BindToArgument(*argumentTarget, *type, *operation, std::move(argument));
  } else if (target) {
    event.Bind(target, *operation, std::move(argument));
  }
}

}  // namespace

void ReadValue(Reader& reader, const Value& from, bool& to) {
  if (reader.Expect(from.IsBool(), "true or false", from)) to = from.AsBool();
}

void ReadValue(Reader& reader, const Value& from, float& to) {
  // Infinity is authored as a word, because `FitsFloat` turns down an infinite number.
  if (from.AsText() == "infinity") {
    to = kInfinity;
  } else if (reader.Expect(from.IsNumber(), "a number", from)) {
    if (FitsFloat(from)) to = from.AsFloat();
    if (!FitsFloat(from)) reader.Problem(fmt::format("expected {}, found {}", kFloatExpected, from.AsDouble()));
  }
}

void ReadValue(Reader& reader, const Value& from, double& to) {
  if (!reader.Expect(from.IsNumber(), "a number", from)) return;
  // A double has no need of the float's limits: 1e300 is fine here but a problem for a float.
  if (std::isfinite(from.AsDouble())) {
    to = from.AsDouble();
  } else {
    reader.Problem("expected a finite number");
  }
}

void ReadValue(Reader& reader, const Value& from, std::string& to) {
  if (reader.Expect(from.IsText(), "a text", from)) to = from.AsText();
}

// A message's table is shared with its sender; an authored one must not be shared with the file's other users.
void ReadValue(Reader& reader, const Value& from, Value& to) { to = reader.File().empty() ? from : from.Clone(); }

void ReadValue(Reader& reader, const Value& from, Vec2& to) { ReadVector(reader, from, to); }
void ReadValue(Reader& reader, const Value& from, Vec3& to) { ReadVector(reader, from, to); }
void ReadValue(Reader& reader, const Value& from, Vec4& to) { ReadVector(reader, from, to); }

void ReadValue(Reader& reader, const Value& from, Mat4& to) {
  if (reader.Expect(from.IsArray() && from.Count() == 4, "four columns", from)) ReadItems(reader, from, to);
}

void ReadValue(Reader& reader, const Value& from, Quat& to) {
  Vec3 degrees;
  // The list is asked for first because `ReadVector` would also take a lone number and turn by
  // that angle about all three axes.
  if (reader.Expect(from.IsArray(), "3 angles", from) && ReadVector(reader, from, degrees)) to = FromEuler(degrees);
}

void ReadValue(Reader& reader, const Value& from, Color& to) {
  if (const auto parsed = ParseColor(from.AsText())) {
    to = *parsed;
  } else if (reader.Expect(IsNumbers(from, 3) || IsNumbers(from, 4), "\"#rrggbb\" or 3 or 4 numbers", from)) {
    // Of three numbers the fourth is missing, and the 1 passed to `AsFloat` stands in as an opaque
    // alpha.
    to = {from[0].AsFloat(), from[1].AsFloat(), from[2].AsFloat(), from[3].AsFloat(1)};
  }
}

void ReadValue(Reader& reader, const Value& from, Rect& to) {
  if (!reader.Expect(IsNumbers(from, 4), "[x, y, width, height]", from)) return;
  to = {from[0].AsFloat(), from[1].AsFloat(), from[2].AsFloat(), from[3].AsFloat()};
}

void ReadValue(Reader& reader, const Value& from, Bounds& to) {
  // The flag counts as 0 or 1, so the table must have exactly one key without a center and two
  // with it. A stray third key is thereby turned down.
  if (!reader.Expect(from.Has("size") && from.Count() == 1 + from.Has("center"), "\"center\" and \"size\"", from))
    return;
  Vec3 size;
  reader.Within("size", [&] { ReadVector(reader, from["size"], size); });
  // Without an authored center, `to` keeps the one it had.
  if (from.Has("center")) reader.Within("center", [&] { ReadVector(reader, from["center"], to.center); });
  // Extents reach from the center to the sides, so a size of [2, 4, 6] gives (1, 2, 3).
  to.extents = size / 2.0f;
}

void ReadValue(Reader& reader, const Value& from, Curve& to) {
  const auto allHave = [&](int count) {
    return from.IsArray() && std::ranges::all_of(from.Items(), [=](const Value& key) { return IsNumbers(key, count); });
  };
  // All keys must have the same form; a list that mixes two and four numbers is turned down. An
  // empty list passes and gives a curve through no points.
  if (!reader.Expect(allHave(2) || allHave(4), "a list of [time, value] or of [time, value, in, out]", from)) return;
  to = {};
  for (const Value& key : from.Items()) {
    to.AddKey({key[0].AsFloat(), key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()});
  }
  if (!allHave(2)) return;
  std::vector<Vec2> points;
  // Keys of two numbers say nothing of slopes, so the curve is made anew as a linear one through
  // the same times and values.
  for (const Curve::Key& key : to.keys) points.emplace_back(key.time, key.value);
  to = Curve::Linear(points);
}

void ReadValue(Reader& reader, const Value& from, Gradient& to) {
  if (!reader.Expect(from.IsArray(), "a list of [time, colour]", from)) return;
  to.keys.clear();
  ForOneOrMany(reader, from, [&](const Value& key) {
    if (!reader.Expect(key.Count() == 2 && key[0].IsNumber(), "[time, colour]", key)) return;
    ReadValue(reader, key[1], to.keys.emplace_back(key[0].AsFloat()).color);
  });
  // Keys may be authored in any order. The sort is stable, so two colours at the time 0.5 keep the
  // order in which they were written.
  std::ranges::stable_sort(to.keys, {}, &Gradient::Key::time);
}

void ReadValue(Reader& reader, const Value& from, LayerMask& to) {
  if (from.AsText() == "all") {
    to = LayerMask::All();
  } else if (from.Has("except") && from.Count() == 1) {
    // The inner value is read as a mask in its own right, by name, list or "all", and then
    // inverted: except "UI" means every layer but that one.
    reader.Within("except", [&] { ReadValue(reader, from["except"], to); });
    to = ~to;
  } else {
    // Starting from an empty mask keeps the layers that the field had before out of the result.
    to = {};
    ForOneOrMany(reader, from,
                 [&](const Value& name) { to = to | LayerMask::Only(ReadLayer(reader, name).value_or(-1)); });
  }
}

void ReadValue(Reader& reader, const Value& from, EventBase& to) {
  // An authored list replaces the bindings that the event had; it does not add to them.
  to.Clear();
  ForOneOrMany(reader, from, [&](const Value& binding) { ReadBinding(reader, binding, to); });
}

std::optional<int64_t> ReadInteger(Reader& reader, const Value& from, double least, double most) {
  // Beyond 2^53 a double skips whole numbers: 2^53 + 1 is stored as 2^53, so what was read might
  // not be what was written.
  constexpr double kGreatestExact = 1ll << 53;
  if (!reader.Expect(from.IsNumber(), "a whole number", from)) return std::nullopt;
  const double number = from.AsDouble();
  // The limits have to hold before the cast, since casting a double that the integer cannot hold
  // is undefined. NaN already fails the first comparison.
  if (number == std::trunc(number) && number >= least && number <= most && std::abs(number) <= kGreatestExact) {
    return static_cast<int64_t>(number);
  }
  reader.Problem(fmt::format("expected a whole number from {} to {}, found {}", least, most, number));
  return std::nullopt;
}

std::optional<int> ReadEnumerator(Reader& reader, const Value& from, std::span<const Enumerator> enumerators) {
  // Several names are joined bit by bit: values 1 and 4 give 5. An empty list gives 0.
  int bits = 0;
  bool known = true;
  ForOneOrMany(reader, from, [&](const Value& name) {
    const auto found = std::ranges::find(enumerators, name.AsText(), &Enumerator::name);
    if (found != enumerators.end()) {
      bits |= found->value;
      return;
    }
    // The loop goes on, so every wrong name in a list is reported, but the result as a whole
    // becomes nothing.
    known = false;
    std::string choices;
    for (const Enumerator& each : enumerators) choices.append(" ").append(each.name);
    reader.Problem(fmt::format("unknown enumerator {}; the choices are{}", name.ToJson(), choices));
  });
  return known ? std::optional(bits) : std::nullopt;
}

std::optional<int> ReadLayer(Reader& reader, const Value& from) {
  const int layer = LayerByName(from.AsText());
  if (layer >= 0) return layer;
  reader.Problem(fmt::format("unknown layer {}", from.ToJson()));
  return std::nullopt;
}

void CopyValue(Copier& copier, const Value& from, Value& to) {
  // A reference goes to what the copier gives as its counterpart. Everything else is cloned, so
  // that changing a table in the copy leaves the original alone.
  to = from.IsRef() ? Ref<Referent>(copier.Counterpart(from.AsRef<Referent>().Get())) : from.Clone();
}

// Writing.

std::optional<Value> WriteValue(const bool& from) { return Value(from); }
// Widened directly, the float 0.1 would be written as about 0.10000000149.
std::optional<Value> WriteValue(const float& from) {
  if (!std::isfinite(from)) return Value(from > 0 ? "infinity" : "-infinity");
  // As few digits as tell it apart from its neighbours, so that 0.1 stays 0.1.
  return Value(std::stod(fmt::format("{}", from)));
}
std::optional<Value> WriteValue(const double& from) { return Value(from); }
std::optional<Value> WriteValue(const std::string& from) { return Value(from); }

namespace {

template <class Vector>
Value Numbers(const Vector& v, int count) {
  Value numbers = Value::MakeArray();
  // Each part passes through the float writer and so gets the same short digits.
  for (int index = 0; index < count; ++index) numbers.Add(*WriteValue(static_cast<float>(v[index])));
  return numbers;
}

}  // namespace

std::optional<Value> WriteValue(const Vec2& from) { return Numbers(from, 2); }
std::optional<Value> WriteValue(const Vec3& from) { return Numbers(from, 3); }
std::optional<Value> WriteValue(const Vec4& from) { return Numbers(from, 4); }
// Written as three angles, the form that the reader for rotations takes.
std::optional<Value> WriteValue(const Quat& from) { return Numbers(ToEuler(from), 3); }
std::optional<Value> WriteValue(const Color& from) { return Numbers(Vec4(from.r, from.g, from.b, from.a), 4); }

std::optional<Value> WriteValue(const LayerMask& from) {
  // The full mask has a word of its own, so it can be written even where some layers have no name.
  if (from == LayerMask::All()) return Value("all");
  Value names = Value::MakeArray();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!from.Contains(layer)) continue;
    const std::string_view name = LayerName(layer);
    // Skipping a nameless layer would write a different mask, so the whole mask is given up
    // instead.
    if (name.empty()) return std::nullopt;
    names.Add(name);
  }
  return names;
}

std::optional<Value> WriteAsset(const Referent* from) {
  // No reference at all can be written, as an empty value. A referent that is no object, or has no
  // path in the content, cannot.
  if (!from) return Value();
  const auto* object = dynamic_cast<const Object*>(from);
  const std::optional<std::string> path = object ? Content::Get().PathOf(*object) : std::nullopt;
  if (!path) return std::nullopt;
  return Value(*path);
}

std::optional<Value> WriteFields(const Type& type, const void* owner) {
  Value table = Value::MakeTable();
  for (const Field& field : type.fields) {
    // The const is cast away only because `address` takes a mutable pointer; a codec's `write`
    // must leave the field unchanged.
    if (std::optional<Value> written = field.codec->write(field.address(const_cast<void*>(owner))))
      table.Set(field.name, std::move(*written));
  }
  return table;
}

}  // namespace engine
