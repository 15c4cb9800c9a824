/*
 * Gives a saved item a holder for its type, and converts whatever is put into it by way of text.
 * SetData makes the holder, loads the value from the data set and stores it back the first time.
 * Lists and tables are held as JSON text and decoded anew whenever they are asked for, so a change
 * to an answered list has to be stored to take effect.
 */
#include "game/save/profiles/saved_item.h"

#include <charconv>
#include "game/save/profiles/save_data_manager.h"
#include "game/save/profiles/saved_data.h"

namespace game {

namespace {

std::string TextOf(const Value& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return value.IsNumber() ? fmt::format("{}", value.AsDouble()) : value.ToText();
}

template <class T>
T Convert(const Value& value) {
  const std::string text = TextOf(value);
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Only the exact text "True" counts: the number 1 and the text "true" both give false.
    return text == "True";
  } else {
    T number{};
    // Parsing stops at the first character that does not fit, and a failure leaves 0. For an int,
    // 2.5 gives 2, while "abc" and the out-of-range 3000000000 give 0. A negative number gives 0
    // for uint32_t.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }
}

/// Holds a number, a flag or a text.
template <class T>
class zvSavedPlain : public zvSavedValue {
 public:
  Value GetDefaultValue() const override { return _defaultValue; }
  void SetDefaultValue(const Value& value) override { _defaultValue = Convert<T>(value); }
  Value GetSavedValue() const override { return _value; }
  void SetSavedValue(const Value& value) override { _value = Convert<T>(value); }

 private:
  T _value{};
  T _defaultValue{};
};

using zvSavedUInt = zvSavedPlain<uint32_t>;
using zvSavedInt = zvSavedPlain<int>;
using zvSavedFloat = zvSavedPlain<float>;
using zvSavedBoolean = zvSavedPlain<bool>;
using zvSavedString = zvSavedPlain<std::string>;

/// The list or table in `json` if it is of the kind of `fallback`; otherwise `fallback`.
Value Decode(std::string_view json, Value fallback) {
  const auto decoded = Value::ParseJson(json);
  // Valid JSON can still be of the wrong kind: a table read as a list gives the fallback.
  return decoded && decoded->KindName() == fallback.KindName() ? *decoded : fallback;
}

/// Holds a list or a table as JSON. A text of anything else gives way to the default, and that to an empty one.
template <bool kIsList>
class zvSavedJson : public zvSavedString {
 public:
  void SetSavedValue(const Value& value) override {
    // The default is kept as unchecked text, so it is decoded first, against an empty list or
    // table. With the default [1], a list set from "x" becomes [1]; if the default is unusable
    // too, it becomes [].
    const Value fallback = Decode(GetDefaultValue().AsText(), kIsList ? Value::MakeArray() : Value::MakeTable());
    zvSavedString::SetSavedValue(Decode(TextOf(value), fallback).ToJson());
  }
};

using zvSavedArrayList = zvSavedJson<true>;
using zvSavedHashtable = zvSavedJson<false>;

std::unique_ptr<zvSavedValue> MakeHolder(zvSavedItemType type) {
  switch (type) {
    case zvSavedItemType::UINT: return std::make_unique<zvSavedUInt>();
    case zvSavedItemType::FLOAT: return std::make_unique<zvSavedFloat>();
    case zvSavedItemType::BOOLEAN: return std::make_unique<zvSavedBoolean>();
    case zvSavedItemType::STRING: return std::make_unique<zvSavedString>();
    case zvSavedItemType::HASHTABLE: return std::make_unique<zvSavedHashtable>();
    case zvSavedItemType::ARRAYLIST: return std::make_unique<zvSavedArrayList>();
    default: return std::make_unique<zvSavedInt>();
  }
}

}  // namespace

void zvSavedItem::SetData(zvSavedItemType type, std::string_view tag, std::string_view target, const Value& fallback) {
  itemType = type;
  id = tag;
  saveTarget = target;
  zvSavedData* data = zvSaveDataManager::GetInstance()->GetSavedDataByName(target);
  if (!data) return;

  _savedValue = MakeHolder(type);
  // The default must be in place before loading, as LoadItem asks the item for it, and SetValue
  // does nothing without a holder.
  _savedValue->SetDefaultValue(fallback);
  data->LoadItem(id, *this);
  // With the fallback 3 and nothing in the file, 3 is loaded and then stored here. Once that is on
  // disk, a different fallback in a later run has no effect.
  if (!std::exchange(hasSaved, true)) data->SaveItem(id, *this);
}

Value zvSavedItem::GetArrayListValue() const { return Decode(GetStringValue(), Value::MakeArray()); }
Value zvSavedItem::GetHashtableValue() const { return Decode(GetStringValue(), Value::MakeTable()); }

}  // namespace game
