// Draws contact sheets of a model's clips: a row of moments seen from the front, and the same seen from behind.
//
//     build/bin/sheets --out sheets                     every clip of the frog
//     build/bin/sheets --out sheets walk run --frames 6
//     build/bin/sheets --out sheets --model frogs/frog --skin pigs/pig walk     a pig, in the older frog's clips
//     build/bin/sheets --out sheets --wear accessories/beret@$HEAD idle          a beret on the head, where
//                      HEAD=root/frogBone_Hips/frogBone_Spine/frogBone_Chest/frogBone_Neck/frogBone_Head

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/app/application.h"
#include "engine/content/content.h"
#include "engine/content/model.h"
#include "engine/object/world.h"
#include "engine/render/graphics.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

struct Options {
  std::filesystem::path out;
  std::string model = "characters/frog";
  std::string figure = "characters/frog_animated";
  std::string skin;               ///< A model on the same bones, drawn in place of the figure.
  std::vector<std::string> wear;  ///< "model@path": a model worn on the object at that path in the figure.
  std::vector<std::string> clips;
  int frames = 8;
  int cellWidth = 200;
  int cellHeight = 260;
  float distance = 3.4f;  ///< Of the camera from the figure, in metres.
};

/// Where the camera stands for each row: a little above the head, as the game's camera is.
constexpr float kCameraHeight = 1.6f;
constexpr float kCameraPitch = 10;
constexpr float kFieldOfView = 40;
/// Between the cells, so that the moments stay apart.
constexpr Color kGutter{0.15f, 0.15f, 0.15f, 1};
constexpr int kGutterWidth = 2;

void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> ClipsOf(const std::string& model) {
  std::vector<std::string> clips;
  const Ref<Model> loaded = Load<Model>(model);
  if (!loaded) return clips;
  for (const auto& part : loaded->Parts()) {
    if (dynamic_cast<const AnimationClip*>(part.get())) clips.push_back(part->Name());
  }
  return clips;
}

void Blit(const Bitmap& cell, Bitmap& sheet, int left, int bottom) {
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) sheet.SetPixel(left + x, bottom + y, cell.Pixel(x, y));
  }
}

/// How far the clip's root has turned from its start until that phase of it: the figure takes the turn, so that a turn
/// shows as one, and leaves the root's travel out, so that it stays in the frame.
Quat TurnUntil(Animator& animator, float phase) {
  constexpr float kStep = 1.0f / 60;
  animator.PlayFrom("Clip", 0);
  animator.Advance(0);
  const float until = phase * animator.CurrentState(0).length;
  Quat turned = kIdentity;
  for (float played = 0; played < until;) {
    const float step = std::min(kStep, until - played);
    animator.Advance(step);
    turned = Normalized(turned * animator.LastMotion().rotation);
    played += step;
  }
  return turned;
}

/// Poses the figure at each moment of the clip, turned as its root has turned, and draws it from both sides.
Bitmap DrawSheet(Application& application, const Options& options, const std::string& clip) {
  const Ref<SceneObject> figure = Instantiate(Load<SceneObject>("sheet/" + clip));
  const Ref<Animator> animator = figure->Get<Animator>();
  animator->SetEnabled(false);
  const Ref<SceneObject> camera = World::Get().FindByName("sheet camera");

  const int width = options.frames * (options.cellWidth + kGutterWidth);
  const int height = 2 * (options.cellHeight + kGutterWidth);
  Bitmap sheet(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) sheet.SetPixel(x, y, kGutter);
  }
  for (int row = 0; row < 2; ++row) {
    // The top row looks at the face, the bottom one at the back.
    const float side = row == 0 ? 1.0f : -1.0f;
    camera->SetPosition(Vec3(0, kCameraHeight, side * options.distance));
    camera->SetRotation(FromEuler(kCameraPitch, row == 0 ? 180.0f : 0.0f, 0));
    for (int frame = 0; frame < options.frames; ++frame) {
      const float phase = static_cast<float>(frame) / static_cast<float>(options.frames);
      figure->SetRotation(TurnUntil(*animator, phase));
      animator->PlayFrom("Clip", phase);
      animator->Advance(0);
      const Bitmap cell = Graphics::Get().Screenshot();
      Blit(cell, sheet, frame * (options.cellWidth + kGutterWidth), (1 - row) * (options.cellHeight + kGutterWidth));
    }
  }
  Destroy(figure);
  application.RunFrame(1.0 / 60);
  return sheet;
}

int Run(const Options& options) {
  TemporaryFolder folder;
  ApplicationSettings settings;
  settings.dataFolder = folder / "data";
  settings.contentFolders.insert(settings.contentFolders.begin(), folder / "content");
  settings.width = options.cellWidth;
  settings.height = options.cellHeight;
  Application application(settings);

  std::vector<std::string> clips = options.clips.empty() ? ClipsOf(options.model) : options.clips;
  if (clips.empty()) {
    std::cerr << "The model " << options.model << " has no clips.\n";
    return 1;
  }
  Write(folder / "content/templates/sheet/stage.json", fmt::format(R"({{"children": [
    {{"template": "sky/daylight"}},
    {{"name": "floor", "position": [0, -0.05, 0], "scale": [8, 0.1, 8],
      "components": {{"MeshRenderer": {{"mesh": "cube", "tint": "#b8c4a8"}}}}}},
    {{"name": "sheet camera", "tag": "MainCamera",
      "components": {{"Camera": {{"fieldOfView": {}, "nearClip": 0.1, "farClip": 100}}}}}}]}})",
                                                                   kFieldOfView));
  std::string figure = options.figure;
  if (!options.skin.empty() || !options.wear.empty()) {
    std::map<std::string, std::string> worn;  // The children that each path is given.
    for (const std::string& each : options.wear) {
      const size_t at = each.find('@');
      if (at == std::string::npos) {
        std::cerr << "Give what is worn as model@path, not " << each << ".\n";
        return 1;
      }
      std::string& children = worn[each.substr(at + 1)];
      children += fmt::format(R"({}{{"model": "{}"}})", children.empty() ? "" : ", ", each.substr(0, at));
    }
    std::string inner;
    for (const auto& [path, children] : worn) {
      inner += fmt::format(R"({}"{}": {{"children": [{}]}})", inner.empty() ? "" : ", ", path, children);
    }
    const std::string base =
        options.skin.empty()
            ? fmt::format(R"("template": "{}")", options.figure)
            : fmt::format(R"("model": "{}", "components": {{"Animator": {{}}, "Skeleton": {{}}}})", options.skin);
    figure = "sheet/figure";
    Write(folder / "content/templates/sheet/figure.json", fmt::format(R"({{{}, "inner": {{{}}}}})", base, inner));
  }
  for (const std::string& clip : clips) {
    Write(folder / fmt::format("content/templates/sheet/{}.json", clip),
          fmt::format(R"({{"template": "{}", "set": {{"Animator": {{"applyRootMotion": false, "machine": {{
            "layers": [{{"states": [{{"name": "Clip", "motion": {{"clip": "{}|{}"}}}}]}}]}}}}}}}})",
                      figure, options.model, clip));
  }
  Instantiate(Load<SceneObject>("sheet/stage"));
  application.RunFrame(1.0 / 60);

  std::filesystem::create_directories(options.out);
  for (const std::string& clip : clips) {
    const std::filesystem::path file = options.out / (clip + ".png");
    if (!DrawSheet(application, options, clip).WritePng(file)) {
      std::cerr << "Could not write " << file.string() << "\n";
      return 1;
    }
    std::cout << file.string() << "\n";
  }
  for (const std::string& problem : Content::Get().Problems()) std::cerr << problem << "\n";
  return Content::Get().Problems().empty() ? 0 : 1;
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  engine::Options options;
  CLI::App parser("Draws contact sheets of a model's clips, from the front and from behind.", "sheets");
  parser.add_option("--out", options.out, "The folder for the sheets, one PNG for each clip")->required();
  parser.add_option("--model", options.model, "The model whose clips to draw")->capture_default_str();
  parser.add_option("--figure", options.figure, "The template that wears them")->capture_default_str();
  parser.add_option("--skin", options.skin, "A model on the same bones to draw in place of the figure");
  parser.add_option("--wear", options.wear, "model@path: a model worn on an object of the figure")
      ->allow_extra_args(false);
  parser.add_option("--frames", options.frames, "Moments in each row")->capture_default_str();
  parser.add_option("--distance", options.distance, "Metres from the camera to the figure")->capture_default_str();
  parser.add_option("clips", options.clips, "Which clips; all of the model's unless given");
  CLI11_PARSE(parser, argc, argv);
  return engine::Run(options);
}
