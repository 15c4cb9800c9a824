#pragma once

#include <map>
#include "game/prelude.h"
#include "game/save/profiles/saved_item.h"

namespace game {

class zvSavedData;

/// A named group of saved values. While its data set is absent, reads answer their defaults and writes are dropped.
///
/// A tag's first read fixes its default. Lists and tables are answered as copies.
class zvSaveProfile {
 public:
  using Id = std::string_view;

  /// The tag of one player's value.
  static std::string Tag(Id id, int user) { return fmt::format("{}_{}", id, user); }

  explicit zvSaveProfile(std::string_view target = "default") : saveTarget(target) {}
  virtual ~zvSaveProfile() = default;
  void init() { isInited = true; }

  virtual int GetDefaultInteger(Id) const { return 0; }
  virtual uint32_t GetDefaultUInteger(Id) const { return 0; }
  virtual float GetDefaultFloat(Id) const { return 0; }
  virtual bool GetDefaultBoolean(Id) const { return false; }
  virtual std::string GetDefaultString(Id) const { return {}; }
  virtual Value GetDefaultArrayList(Id) const { return Value::MakeArray(); }
  virtual Value GetDefaultHashtable(Id) const { return Value::MakeTable(); }

  // By tag.
  uint32_t GetUInteger(Id tag, uint32_t fallback);
  int GetInteger(Id tag, int fallback);
  float GetFloat(Id tag, float fallback);
  bool GetBoolean(Id tag, bool fallback);
  std::string GetString(Id tag, std::string_view fallback);
  Value GetArrayList(Id tag, const Value& fallback);
  Value GetHashtable(Id tag, const Value& fallback);
  void SetUInteger(Id tag, uint32_t value) { Store(zvSavedItemType::UINT, tag, value); }
  virtual void SetInteger(Id tag, int value) { Store(zvSavedItemType::INT, tag, value); }
  void SetFloat(Id tag, float value) { Store(zvSavedItemType::FLOAT, tag, value); }
  void SetBoolean(Id tag, bool value) { Store(zvSavedItemType::BOOLEAN, tag, value); }
  void SetString(Id tag, std::string_view value) { Store(zvSavedItemType::STRING, tag, value); }
  void SetArrayList(Id tag, const Value& list) { Store(zvSavedItemType::ARRAYLIST, tag, list); }
  void SetHashtable(Id tag, const Value& table) { Store(zvSavedItemType::HASHTABLE, tag, table); }

  // By id and player number. Only integers have rules that differ from profile to profile.
  virtual int GetInteger(Id id, int user, int fallback) { return GetInteger(Tag(id, user), fallback); }
  virtual void SetInteger(Id id, int user, int value) { SetInteger(Tag(id, user), value); }
  virtual void AddValueInteger(Id id, int user, int increment);
  virtual void SetLargerInteger(int value, Id id, int user);

  std::string saveTarget;  ///< The name of its data set.
  bool isInited = false;

 private:
  zvSavedData* DataSet() const;
  /// The cached item, which is loaded on first use. Null while there is no data set.
  zvSavedItem* Item(zvSavedItemType type, Id tag, const Value& fallback);
  void Store(zvSavedItemType type, Id tag, const Value& value);

  std::map<std::string, zvSavedItem, std::less<>> _items;
};

}  // namespace game
