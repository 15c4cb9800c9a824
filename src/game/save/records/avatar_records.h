#pragma once

#include "game/prelude.h"

namespace game {

// The collections of a record may be absent, and are shared by the record's copies: an entity and the saved world
// change the same counters.
template <class T>
using SharedList = std::shared_ptr<List<T>>;
template <class T>
using SharedMap = std::shared_ptr<OrderedMap<std::string, T>>;

/// What `shared` points at, which is made first when it is absent.
template <class T>
T& Ensure(std::shared_ptr<T>& shared) {
  if (!shared) shared = std::make_shared<T>();
  return *shared;
}

/// A vector as it is stored.
struct SerializableVector3 {
  SerializableVector3() = default;
  SerializableVector3(const Vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}
  operator Vec3() const { return {x, y, z}; }
  std::string ToString() const;

  float x = 0, y = 0, z = 0;
};

/// A rotation as it is stored.
struct SerializableQuaternion {
  SerializableQuaternion() = default;
  SerializableQuaternion(const Quat& rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}
  operator Quat() const { return {w, x, y, z}; }
  std::string ToString() const;

  float x = 0, y = 0, z = 0, w = 0;
};

/// What an avatar wears.
struct zvSerializedCostumeData {
  // Both make an absent list an empty one.
  void Validate();
  std::string DebugString();

  SharedList<std::string> costume;  ///< Asset ids, in the assembler's order.
};

/// What a world remembers of one character.
struct zvSerializableAvatarData {
  void Validate() { costumeData.Validate(); }
  std::string DebugString();

  SerializableVector3 pos;
  SerializableVector3 look;
  zvSerializedCostumeData costumeData;
  bool inWorld = false;  ///< It had a body when it was saved.
  SharedMap<int> nads;   ///< Its own counters, by their ids.
};

/// An entity's choice of looks, which is never saved.
struct zvSerializableAvatarCustomData {
  std::string animator;
  std::string outfit;
};

/// The input device that a player joined with.
struct zvSerializableDeviceData {
  std::optional<std::string> GUID;
  std::optional<std::string> deviceName;
};

/// A player's versus score.
struct zvSerializableVsScore {
  int kills = 0;
  int deaths = 0;
  int bails = 0;
  int rounds = 0;
};

/// One player of a match.
struct zvSerializablePlayerData {
  zvSerializedCostumeData costumeData;
  zvSerializableDeviceData deviceGUID;
  std::optional<std::string> avatarid;
  bool activeInMode = false;
  zvSerializableVsScore score;
};

/// A catalogue item placed for a match.
struct zvSerializableFAPSData {
  SerializableVector3 pos;
  SerializableQuaternion rot;
  SerializableVector3 scale;
  std::optional<std::string> fapsid;
  bool activeInMode = false;
};

}  // namespace game
