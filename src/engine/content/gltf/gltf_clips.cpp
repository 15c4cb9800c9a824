/*
 * Converts one glTF animation into the tracks, root path, events and curves of an `AnimationClip`.
 * Each channel's sampler is decoded into `Keys`, whose values are then converted to the engine's
 * form and added as tracks. Tracks of the root node are held apart and merged into a single path
 * of position and heading. Unsound data is refused by throwing `GltfError`.
 */
#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/content/gltf/gltf_parts.h"

namespace engine {
namespace {

using Kind = ClipChannel::Kind;

/// The node whose moves and turns about the upright are a clip's root motion.
constexpr std::string_view kRootNode = "root";

/// The times and values of a sampler; each key has `width` values.
struct Keys {
  std::vector<float> times;
  std::vector<Vec4> values;
  // One for moves, turns and scales; for weights, the number of blend shapes.
  size_t width;
  bool stepped;
  // Each cubic key stores three groups of `width` values. With a width of 2, column 1 of key 1 is
  // at (1 * 3 + 1) * 2 + 1 = 9.
  bool cubic;

  /// A cubic key stands between its two tangents. Those are dropped: the keys are joined by straight lines.
  Vec4 Value(size_t key, size_t column) const { return values[(cubic ? key * 3 + 1 : key) * width + column]; }

  template <class Convert>
  ClipTrack ToTrack(ClipChannel channel, Convert convert, size_t column = 0) const {
    ClipTrack track{.channel = std::move(channel), .stepped = stepped};
    for (size_t key = 0; key < times.size(); ++key) track.AddKey(times[key], convert(Value(key, column)));
    return track;
  }
};

Keys ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler) {
  Keys keys{file.Numbers(sampler.input, 1), file.Vectors(sampler.output, 1), 0, sampler.interpolation == "STEP",
            sampler.interpolation == "CUBICSPLINE"};
  // Ten cubic keys with 60 values give 60 / 10 / 3 = 2 values a key. Whole-number division yields
  // 0 when there are too few.
  keys.width = keys.values.size() / keys.times.size() / (keys.cubic ? 3 : 1);
  if (keys.width == 0) throw GltfError("an animation has fewer values than times");
  // Equal neighbouring times pass; only a step backwards is refused.
  if (!std::ranges::is_sorted(keys.times)) throw GltfError("an animation's times are out of order");
  return keys;
}

bool IsBone(const tinygltf::Model& document, int node) {
  return std::ranges::any_of(document.skins, [&](const auto& skin) { return std::ranges::count(skin.joints, node); });
}

void AddTracks(const tinygltf::Model& document, const tinygltf::AnimationChannel& channel, const Keys& keys,
               const std::string& path, List<ClipTrack>& tracks) {
  // Positions and rotations are mirrored into the engine's axes, but a scale needs no mirroring. A
  // target path not named here adds no track.
  if (channel.target_path == "translation") {
    tracks.Add(keys.ToTrack({Kind::Position, path}, [](Vec4 value) { return Vec4(MirrorPoint(value), 0); }));
  } else if (channel.target_path == "rotation") {
    tracks.Add(keys.ToTrack({Kind::Rotation, path}, [](Vec4 value) { return PackRotation(MirrorRotation(value)); }));
  } else if (channel.target_path == "scale") {
    // A bone's scale is the game's to set.
    if (!IsBone(document, channel.target_node)) tracks.Add(keys.ToTrack({Kind::Scale, path}, std::identity()));
  } else if (channel.target_path == "weights") {
    const tinygltf::Mesh& mesh = ItemAt(document.meshes, document.nodes[channel.target_node].mesh, "mesh");
    // The weights of all shapes are interleaved within a key, so each shape becomes a track that
    // reads its own column.
    for (size_t shape = 0; shape < keys.width; ++shape) {
      const auto convert = [](Vec4 value) { return value * kFullBlendShape; };
      tracks.Add(keys.ToTrack({Kind::BlendShape, path, {}, BlendShapeName(mesh, shape)}, convert, shape));
    }
  }
}

ClipTrack MakeRootPath(const List<ClipTrack>& rootTracks) {
  std::vector<float> times;
  for (const ClipTrack& track : rootTracks) times.insert(times.end(), track.times.begin(), track.times.end());
  std::ranges::sort(times);
  // `unique` removes only neighbours, hence the sort. Tracks keyed at 0, 1 and at 0, 0.5, 1 give
  // the times 0, 0.5, 1.
  times.erase(std::unique(times.begin(), times.end()), times.end());

  ClipTrack path;
  // Holds the position in xyz and the heading in degrees in w. It lives outside the loop because
  // each heading builds on the last.
  Vec4 key(0);
  for (const float time : times) {
    for (const ClipTrack& track : rootTracks) {
      if (track.channel.kind == Kind::Position) key = Vec4(Vec3(track.Sample(time)), key.w);
      if (track.channel.kind != Kind::Rotation) continue;
      // Turning the forward vector and keeping only x and z leaves the heading about the upright;
      // any tilt is dropped.
      const Vec3 facing = UnpackRotation(track.Sample(time)) * kForward;
      // `atan2` jumps at half a turn, so the shortest difference is added instead. From 170 to
      // -170 the difference is 20, giving 190 and not a spin backwards. Keys more than half a turn
      // apart are thus taken the short way round.
      key.w += DeltaAngle(key.w, Degrees(std::atan2(facing.x, facing.z)));
    }
    path.AddKey(time, key);
  }
  return path;
}

float NumberOf(const tinygltf::Value& value) {
  if (!value.IsNumber()) throw GltfError("a clip's event or curve lacks a number");
  return ToVector({value.GetNumberAsDouble()}, Vec4(0)).x;
}

Value ArgumentOf(const tinygltf::Value& value) {
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsBool()) return value.Get<bool>();
  // Anything but a number, truth value or text becomes a null argument.
  return value.IsString() ? Value(value.Get<std::string>()) : Value();
}

void ReadExtras(const tinygltf::Value& extras, AnimationClip& clip) {
  clip.loop = Member(extras, "loop").Get<bool>();
  for (const tinygltf::Value& event : ItemsOf(Member(extras, "events"))) {
    clip.events.Add({NumberOf(Member(event, "time")), Member(event, "name").Get<std::string>(),
                     ArgumentOf(Member(event, "argument"))});
  }
  for (const auto& [parameter, keys] : Member(extras, "curves").Get<tinygltf::Value::Object>()) {
    ClipTrack track{.channel = {.kind = Kind::Parameter, .name = parameter}};
    for (const tinygltf::Value& key : ItemsOf(keys)) {
      // A key is a pair of time and value, as in [0.5, 1], with the value stored in x. Entries of
      // another length are passed over, but a curve left without keys is refused below.
      if (key.ArrayLen() == 2) track.AddKey(NumberOf(key.Get(0)), Vec4(NumberOf(key.Get(1))));
    }
    if (track.times.empty() || !std::ranges::is_sorted(track.times)) throw GltfError("curve {} is unsound", parameter);
    clip.tracks.Add(std::move(track));
  }
}

}  // namespace

void ReadGltfClip(const GltfFile& file, const tinygltf::Animation& source, std::span<const std::string> nodePaths,
                  AnimationClip& clip) {
  // Kept out of `clip.tracks`, so the root's movement reaches the clip only through `rootPath`.
  List<ClipTrack> rootTracks;
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    // glTF lets a channel omit its target node, which leaves nothing here to animate.
    if (channel.target_node < 0) continue;
    const std::string& path = ItemAt(nodePaths, channel.target_node, "node");
    if (path.empty()) continue;
    const Keys keys = ReadKeys(file, ItemAt(source.samplers, channel.sampler, "animation sampler"));
    AddTracks(file.Document(), channel, keys, path, path == kRootNode ? rootTracks : clip.tracks);
  }
  clip.rootPath = MakeRootPath(rootTracks);
  ReadExtras(source.extras, clip);
  // Comes last, when the root path, the events and all tracks, including those from the extras,
  // are in place.
  clip.FitLength();
}

}  // namespace engine
