/*
 * Converts between JSON text and Value. Parsing feeds the library's events to a builder with a
 * stack of open containers: a value goes into the innermost one, or becomes the result when none
 * is open. A handler that returns false stops the parse, and the reason it stored reaches the
 * caller. Writing recurses through the value and builds the library's ordered type, which keeps
 * keys in the order they are added.
 */
#include <nlohmann/json.hpp>

#include "engine/content/value.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a `Value` from the parser's events, refusing what the parser itself lets through.
class ValueBuilder : public Json::json_sax_t {
 public:
  Value result;
  std::string error;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override { return Put(value); }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Value::MakeTable()); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Value::MakeArray()); }
  bool end_array() override { return Close(); }

  bool key(std::string& key) override {
    _key = std::move(key);
    return !_open.back().Has(_key) || Refuse("the key \"" + _key + "\" stands twice in one table");
  }

  bool parse_error(size_t, const std::string&, const Json::exception& failure) override {
    const std::string_view message = failure.what();
    // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
    return Refuse(std::string(message.substr(message.find(' ') + 1)));  // Less the library's error number.
  }

 private:
  bool Put(Value value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (_open.back().IsArray()) {
      _open.back().Add(std::move(value));
    } else {
      _open.back().Set(_key, std::move(value));
    }
    return true;
  }

  bool Open(Value container) {
    // All that reads a value recurses through it.
    constexpr size_t kDeepestNesting = 128;
    if (_open.size() == kDeepestNesting) return Refuse("nested too deeply");
    // Copies share the container, so the one stored in the parent fills up through the copy on the
    // stack. Pushing first would add the container to itself.
    Put(container);
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  bool Refuse(std::string reason) {
    error = std::move(reason);
    return false;
  }

  std::vector<Value> _open;
  std::string _key;
};

Json ToLibraryJson(const Value& value) {
  constexpr double kGreatestExactInteger = 1ll << 53;
  if (value.IsBool()) return value.AsBool();
  if (value.IsText()) return value.AsText();
  if (value.IsNumber()) {
    const double number = value.AsDouble();
    // A whole number is written as 3, not 3.0. The limit keeps the cast in range; infinity fails
    // it and NaN fails the first test, and the library writes both as null.
    const bool whole = number == std::trunc(number) && std::abs(number) <= kGreatestExactInteger;
    return whole ? Json(static_cast<int64_t>(number)) : Json(number);
  }
  Json json = value.IsArray() ? Json::array() : value.IsTable() ? Json::object() : Json();
  for (const Value& item : value.Items()) json.push_back(ToLibraryJson(item));
  for (const auto& [key, entry] : value.Entries()) json[key] = ToLibraryJson(entry);
  return json;
}

}  // namespace

std::optional<Value> Value::ParseJson(std::string_view json, std::string* error) {
  ValueBuilder builder;
  if (Json::sax_parse(json, &builder)) return builder.result;
  if (error) *error = builder.error;
  return std::nullopt;
}

// Invalid UTF-8 becomes the replacement character, where the library's default is to throw.
std::string Value::ToJson() const { return ToLibraryJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
