#include "engine/loop/Engine.h"
#include "engine/loop/ThreadPool.h"
#include "engine/loop/Guarded.h"
#include "engine/loop/GuiHooks.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/loop/ApplicationState.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

struct Hook {
  int token;
  FramePhase phase;
  std::function<void()> fn;
  bool removed = false;
};

struct LoopState {
  // Each hook has a place of its own, so one that runs stays where it is while hooks are added.
  std::vector<std::unique_ptr<Hook>> hooks;
  // Phases running now: a hook removed meanwhile is only marked, and dropped when they end.
  int hookPhases = 0;
  bool hooksRemoved = false;
  int nextToken = 1;
  int exitCode = 0;
  bool quit = false;
  int targetFrameRate = 60;
  QTimer* timer = nullptr;
  std::unique_ptr<QCoreApplication> app;
};

LoopState& L() {
  static LoopState s;
  return s;
}

using detail::Guarded;

// A hook added while the phase runs waits for the next frame; one removed meanwhile is not run.
void RunHooks(FramePhase phase) {
  auto& s = L();
  const size_t count = s.hooks.size();
  ++s.hookPhases;
  for (size_t i = 0; i < count; ++i) {
    Hook& h = *s.hooks[i];
    if (h.phase == phase && !h.removed) Guarded("frame hook", h.fn);
  }
  if (--s.hookPhases == 0 && s.hooksRemoved) {
    s.hooksRemoved = false;
    std::erase_if(s.hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
  }
}

}  // namespace

void Engine::Frame(float dt) {
  Time::BeginFrame(dt);
  RunHooks(FramePhase::EarlyUpdate);
  Guarded("update", [] { Scene::StartAndUpdate(); });
  Guarded("routines", [] { Routines::ResumeUpdatePhase(); });
  RunHooks(FramePhase::PreLateStep);
  Guarded("late update", [] { Scene::LateStep(); });
  Guarded("end-of-frame routines", [] { Routines::ResumeEndOfFramePhase(); });
  Guarded("destroy", [] { Scene::ProcessDestroyed(); });
  Guarded("preferences", [] { Preferences::FlushIfDirty(); });
  RunHooks(FramePhase::EndOfFrame);
}

void Engine::Later(std::function<void()> call) {
  if (!call) return;
  auto* app = QCoreApplication::instance();
  if (!app) {
    call();
    return;
  }
  QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void Engine::ProcessEvents(int waitMs) {
  if (!QCoreApplication::instance()) return;
  if (waitMs > 0) {
    // processEvents(flags, ms) returns as soon as nothing is pending; to wait for socket data,
    // block in the dispatcher with a timer as the upper bound.
    if (auto* dispatcher = QThread::currentThread()->eventDispatcher()) {
      QTimer bound;
      bound.setSingleShot(true);
      bound.start(waitMs);
      dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Outside exec() Qt never runs deferred deletes (finished network replies, closed sockets):
  // without this, hand-stepped loops would keep every one of them until the app ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Engine::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    ProcessEvents(0);
    Frame(dt);
  }
}

bool Engine::StepUntil(const std::function<bool()>& done, int maxFrames, float dt, int waitMs) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    ProcessEvents(waitMs);
    Frame(dt);
  }
  return done();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int token = L().nextToken++;
  L().hooks.push_back(std::make_unique<Hook>(Hook{token, phase, std::move(hook)}));
  return token;
}

void Engine::RemoveFrameHook(int token) {
  auto& s = L();
  if (s.hookPhases == 0) {
    std::erase_if(s.hooks, [token](const std::unique_ptr<Hook>& h) { return h->token == token; });
    return;
  }
  // A hook may remove itself while it runs: it stays in one piece until its phase is over.
  for (auto& h : s.hooks)
    if (h->token == token) {
      h->removed = true;
      s.hooksRemoved = true;
    }
}

void Engine::ResetForTests() {
  Scene::ResetForTests();
  Routines::StopAll();
  Time::Reset();
  if (detail::Gui().resetForTests) detail::Gui().resetForTests();
}

namespace detail {
GuiHooks& Gui() {
  static GuiHooks hooks;
  return hooks;
}
}  // namespace detail

Application::Application(int& argc, char** argv, bool gui) {
  if (gui && !detail::Gui().makeApplication)
    Log::Write(LogLevel::Error, "[Application] A graphical application was asked for, but the program does not link "
                                "the engine's graphical part: it runs without a display");
  // The application object comes before the loop's state: what Qt sets up with it outlives the
  // state at exit, when the state (holding the application) goes first.
  std::unique_ptr<QCoreApplication> app(gui && detail::Gui().makeApplication ? detail::Gui().makeApplication(argc, argv)
                                                                             : new QCoreApplication(argc, argv));
  L().app = std::move(app);
  QCoreApplication::setApplicationName("vorlroom");
  QCoreApplication::setOrganizationName("vorlroom");
}

Application::~Application() {
  Preferences::Flush();
  Scene::Shutdown();
  Routines::StopAll();
  // The workers' jobs (a picture written to the cache, a file read) end before the process does:
  // one still running while the statics go would write its outcome, or its error line, into freed
  // memory. A job that never ends holds the exit up for a short while only.
  ThreadPool::WaitForIdle(3000);
  L().app.reset();
}

int Application::Run(int maxFrames) {
  auto& s = L();
  s.quit = false;
  ApplicationState::FollowPlatform();
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed();
  int frames = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(std::max(1, 1000 / s.targetFrameRate));
  s.timer = &timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    // A long stall (a debugger, a suspended device) counts as at most a third of a second.
    const float dt = std::min(static_cast<float>(now - last) / 1e9f, 1.0f / 3.0f);
    last = now;
    Engine::Frame(dt);
    ++frames;
    if (s.quit || (maxFrames > 0 && frames >= maxFrames)) QCoreApplication::exit(s.exitCode);
  });
  timer.start();
  int code = QCoreApplication::exec();
  s.timer = nullptr;
  return code;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  auto& s = L();
  s.targetFrameRate = std::max(1, framesPerSecond);
  if (s.timer) s.timer->setInterval(std::max(1, 1000 / s.targetFrameRate));
}

int Application::targetFrameRate() { return L().targetFrameRate; }

void Application::Quit(int code) {
  L().exitCode = code;
  L().quit = true;
  if (QCoreApplication::instance()) QCoreApplication::exit(code);
}

bool Application::Exists() { return QCoreApplication::instance() != nullptr; }

bool Application::HasDisplay() { return detail::Gui().hasDisplay && detail::Gui().hasDisplay(); }

}  // namespace engine

// ---- The platform's application state: the graphical part follows it

namespace engine {
void ApplicationState::FollowPlatform() {
  if (detail::Gui().followPlatform) detail::Gui().followPlatform();
}

void ApplicationState::StopFollowingPlatform() {
  if (detail::Gui().stopFollowingPlatform) detail::Gui().stopFollowingPlatform();
}

bool ApplicationState::followsPlatform() { return detail::Gui().followsPlatform && detail::Gui().followsPlatform(); }
}  // namespace engine
