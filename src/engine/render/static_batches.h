#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Merges the small static meshes of each neighbourhood that are drawn alike.
///
/// A neighbourhood is a wide cell where its things are few, so that sparse ground and walls cost few draw calls, and a
/// quarter of one where a wide cell would hold too much to be drawn whole from its middle. It notices by itself when a
/// member is switched off, restyled or moved after all.
class StaticBatches {
 public:
  /// What the members of a batch have in common.
  struct Key {
    auto operator<=>(const Key&) const = default;

    int materialSerial;
    int layer;
    bool isWide;  ///< Its cell is of the wide size, else of the narrow one.
    std::array<int, 2> cell;
    bool castShadows;
    bool receiveShadows;
  };

  struct Batch {
    Ref<const Material> material;
    Mesh mesh;
    std::vector<std::pair<Ref<MeshRenderer>, int>> parts;  ///< With the submesh of each.
    bool isStale = true;
    int vertices = 0;  ///< Of all its parts.
  };

  /// Brings the batches up to date, and answers the renderers that are in none.
  const std::vector<Renderer*>& Update(std::span<Renderer* const> renderers);
  const std::map<Key, Batch>& All() const { return _batches; }

 private:
  /// What a renderer was like when it was filed.
  struct Stamp {
    bool operator==(const Stamp&) const = default;

    uint32_t pose, look, mesh;
    int layer;
    bool castShadows, receiveShadows;
  };

  struct Member {
    Ref<MeshRenderer> renderer;
    Stamp stamp{};
    std::vector<Key> keys;  ///< Empty for one that is drawn by itself.
    int vertices = 0;       ///< Of its mesh, as it was filed.
    int changes = 0;
    int lastSeen = 0;
  };

  /// Answers whether a batch draws it.
  bool Keep(MeshRenderer& renderer);
  void File(Member& member);
  void Unfile(Member& member);
  void Rebuild(Batch& batch);

  std::unordered_map<int, Member> _members;  ///< By serial.
  std::map<Key, Batch> _batches;
  std::vector<Renderer*> _loose;
  int _round = 0;
};

}  // namespace engine
