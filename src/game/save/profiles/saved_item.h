#pragma once

#include "game/prelude.h"

namespace game {

enum class zvSavedItemType { UINT, INT, FLOAT, BOOLEAN, STRING, HASHTABLE, ARRAYLIST };

/// Holds one typed value and its default. Whatever it is set from is converted through its text.
class zvSavedValue {
 public:
  virtual ~zvSavedValue() = default;
  virtual Value GetDefaultValue() const = 0;
  virtual void SetDefaultValue(const Value& value) = 0;
  /// A list or a table is answered as its JSON.
  virtual Value GetSavedValue() const = 0;
  virtual void SetSavedValue(const Value& value) = 0;
};

/// One value of a save profile, under one tag. Read as another type than its own, it gives zero or an empty text.
class zvSavedItem {
 public:
  zvSavedItemType itemType = zvSavedItemType::INT;
  std::string id = "none";          ///< The tag.
  std::string saveTarget = "none";  ///< The name of its data set.
  bool hasSaved = false;

  /// Loads the value from the data set `target`, and stores it there once. Without that set the item stays empty.
  void SetData(zvSavedItemType type, std::string_view tag, std::string_view target, const Value& fallback);
  void SetValue(const Value& value) {
    if (_savedValue) _savedValue->SetSavedValue(value);
  }

  Value GetValue() const { return _savedValue ? _savedValue->GetSavedValue() : Value(); }
  uint32_t GetUIntValue() const { return static_cast<int64_t>(GetValue().AsDouble()); }
  int GetIntValue() const { return GetValue().AsInt(); }
  float GetFloatValue() const { return GetValue().AsFloat(); }
  bool GetBooleanValue() const { return GetValue().AsBool(); }
  std::string GetStringValue() const { return GetValue().AsText(); }
  // A new list or table each time.
  Value GetArrayListValue() const;
  Value GetHashtableValue() const;

  Value GetDefaultValue() const { return _savedValue ? _savedValue->GetDefaultValue() : Value(); }
  uint32_t GetDefaultUInt() const { return static_cast<int64_t>(GetDefaultValue().AsDouble()); }
  int GetDefaultInt() const { return GetDefaultValue().AsInt(); }
  float GetDefaultFloat() const { return GetDefaultValue().AsFloat(); }
  bool GetDefaultBoolean() const { return GetDefaultValue().AsBool(); }
  std::string GetDefaultString() const { return GetDefaultValue().AsText(); }

 private:
  std::unique_ptr<zvSavedValue> _savedValue;
};

}  // namespace game
