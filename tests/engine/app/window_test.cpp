#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <thread>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/atmosphere.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace engine {
namespace {

/// The size of the display that the tests open their windows on.
constexpr Resolution kDisplay{1024, 768};

/// A display of its own that shows nothing, for as long as the tests of a suite run.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int numbers[2];
    if (pipe(numbers) != 0) return;
    _server = fork();
    if (_server == 0) {
      close(numbers[0]);
      const std::string screen = fmt::format("{}x{}x24", kDisplay.width, kDisplay.height);
      const std::string answer = std::to_string(numbers[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", answer.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(numbers[1]);
    // The server writes the number of its display once it takes clients.
    std::string number;
    for (char digit; read(numbers[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(numbers[0]);
    if (!number.empty()) _name = ":" + number;
  }
  ~VirtualDisplay() {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// Empty when the server could not be started.
  const std::string& Name() const { return _name; }

 private:
  pid_t _server = -1;
  std::string _name;
};

/// The engine in a real window.
class WindowTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    if (const char* own = std::getenv("DISPLAY")) ownDisplay = own;
    display.emplace();
  }
  static void TearDownTestSuite() {
    display.reset();
    ownDisplay ? setenv("DISPLAY", ownDisplay->c_str(), 1) : unsetenv("DISPLAY");
  }

  void SetUp() override {
    ASSERT_FALSE(display->Name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display->Name().c_str(), 1);
    settings.headless = false;
    settings.width = 640;
    settings.height = 360;
    Restart();
  }

  static inline std::optional<VirtualDisplay> display;
  static inline std::optional<std::string> ownDisplay;  ///< The one that the tests were started with.
};

TEST_F(WindowTest, TheWindowTakesTheSizeItIsGivenEitherWayUpAndFillsTheDisplay) {
  EXPECT_EQ(Screen::Size(), Vec2(640, 360));
  EXPECT_TRUE(std::ranges::any_of(Screen::Resolutions(), [](const Resolution& mode) {
    return mode.width == kDisplay.width && mode.height == kDisplay.height;
  }));

  Screen::SetResolution(360, 640, false);
  RunFrames(2);
  EXPECT_EQ(Screen::Size(), Vec2(360, 640));
  EXPECT_TRUE(Screen::IsPortrait());
  const Picture portrait;
  EXPECT_EQ(portrait.pixels.width, 360);
  EXPECT_EQ(portrait.pixels.height, 640);

  Screen::SetFullScreen(true);
  RunFrames(2);
  EXPECT_TRUE(Screen::IsFullScreen());
  EXPECT_EQ(Screen::Size(), Vec2(kDisplay.width, kDisplay.height));

  // Back to the window that it was, also after it took the display's own mode.
  Screen::SetFullScreen(false);
  RunFrames(2);
  EXPECT_EQ(Screen::Size(), Vec2(360, 640));
  Screen::SetResolution(800, 600, true);
  RunFrames(2);
  EXPECT_TRUE(Screen::IsFullScreen());
  Screen::SetFullScreen(false);
  RunFrames(2);
  EXPECT_FALSE(Screen::IsFullScreen());
  EXPECT_EQ(Screen::Size(), Vec2(800, 600));
}

TEST_F(WindowTest, TheShowroomIsDrawnInTheWindow) {
  OpenScene("Showroom");
  RunSeconds(0.5);
  const Picture picture("showroom_window");
  EXPECT_EQ(picture.pixels.width, 640);
  EXPECT_GT(picture.ShareOf(Atmosphere::CurrentSky().horizon), 0.02f);
  EXPECT_LT(picture.ShareOf(kBlack, 0.02f), 0.01f);
  EXPECT_GT(Graphics::Get().LastCost().drawCalls, 10);
}

TEST_F(WindowTest, TheDesktopsPointerArrivesFromTheBottomLeft) {
  RunFrames(1);
  // Moves the pointer of the display itself, which reaches the game as the display's own events.
  SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 100, 60);
  const Vec2 expected(100, 360 - 60);
  for (int frame = 0; frame < 20 && Input::Keyboard().PointerPosition() != expected; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RunFrames(1);
  }
  EXPECT_EQ(Input::Keyboard().PointerPosition(), expected);
}

TEST_F(WindowTest, TheFrameCapHoldsFramesBack) {
  constexpr int kFrames = 10;
  Screen::SetVSync(0);
  Screen::SetFrameCap(20);
  RunFrames(1);
  const auto start = std::chrono::steady_clock::now();
  RunFrames(kFrames);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Never sooner than the cap allows; later is the machine's business.
  EXPECT_GE(took.count(), (kFrames - 1) / 20.0);
}

}  // namespace
}  // namespace engine
