#pragma once
#include <functional>

namespace engine {

enum class FramePhase {
  EarlyUpdate,  // before components update: the main-thread dispatcher drains here
  PreLateStep,
  EndOfFrame,   // after end-of-frame routines and deferred destruction
};

// The frame loop. In the app it runs at 60 frames a second from Application::Run; in tests the
// clock is stepped by hand with Step, so routines, timers and tweens are deterministic.
class Engine {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // Runs one frame of `dt` seconds: start and update, routines, late update, end-of-frame
  // routines, deferred destruction, preference flush.
  static void Frame(float dt);
  // Runs `frames` frames of `dt` each, handling pending Qt events (network, timers) before each.
  static void Step(int frames = 1, float dt = kFrameTime);
  // Steps until `done` reads true or `maxFrames` frames have run; between frames it waits up to
  // `waitMs` for outside events such as socket data. Returns whether `done` became true.
  static bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000, float dt = kFrameTime, int waitMs = 2);
  // Handles pending events of the underlying event loop, waiting up to waitMs for the first.
  static void ProcessEvents(int waitMs = 0);

  // Calls `call` from the event loop once the event being handled is done (a chooser's answer comes
  // after the tap that opened it, never inside it); at once when no application exists.
  static void Later(std::function<void()> call);

  static int AddFrameHook(FramePhase phase, std::function<void()> hook);
  static void RemoveFrameHook(int token);

  // Destroys the scene, stops all routines, resets the clocks (between tests).
  static void ResetForTests();
};

// The process: owns the Qt application object and drives the frame loop.
class Application {
 public:
  Application(int& argc, char** argv, bool gui = true);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs frames at 60 a second until Quit, or until maxFrames have run when it is above 0.
  int Run(int maxFrames = 0);
  static void Quit(int code = 0);
  // Frames a second the running loop aims at (60 unless changed; at least 1).
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();
  static bool Exists();
  // True when a real display is present (not the offscreen platform).
  static bool HasDisplay();
};

}  // namespace engine
