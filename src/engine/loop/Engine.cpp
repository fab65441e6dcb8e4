#include "engine/loop/Engine.h"
#include "engine/loop/Guarded.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#ifdef VORL_HAS_WEBENGINE
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#endif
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
#include "engine/ui/Input.h"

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
  Input::ResetForTests();
}

Application::Application(int& argc, char** argv, bool gui) {
  // Mesa's GL drivers (llvmpipe under Xvfb and on machines without a GPU, and the open drivers of
  // most Linux GPUs) can run their side of the GL calls on a thread of their own: the vertex
  // processing, triangle setup and buffer copies of a drawn frame then leave the main thread,
  // which only queues the calls. Read when the display's GL is first set up, so before the
  // application object; a value the player or the system set stays, and other drivers ignore it.
  if (gui && !std::getenv("mesa_glthread")) setenv("mesa_glthread", "true", 1);
#ifdef VORL_HAS_WEBENGINE
  if (gui) {
    // The browser engine refuses to start its page processes as root (containers, CI) unless
    // their sandbox is off; a normal user keeps it.
    if (geteuid() == 0 && !std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    // Has to come before the application object; the browser processes start only with a page.
    QtWebEngineQuick::initialize();
  }
#endif
  if (gui)
    L().app = std::make_unique<QGuiApplication>(argc, argv);
  else
    L().app = std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName("vorlroom");
  QCoreApplication::setOrganizationName("vorlroom");
}

Application::~Application() {
  Preferences::Flush();
  Scene::Shutdown();
  Routines::StopAll();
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

bool Application::HasDisplay() {
  auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!gui) return false;
  return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

}  // namespace engine

// ---- The platform's application state

namespace engine {
namespace {
QMetaObject::Connection& PlatformConnection() {
  static QMetaObject::Connection connection;
  return connection;
}
}  // namespace

// Hidden and suspended are the background; an inactive app (a system dialog over it, a desktop
// window without focus) still runs in front, so it changes nothing.
void ApplicationState::FollowPlatform() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || PlatformConnection()) return;
  PlatformConnection() = QObject::connect(app, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
    switch (state) {
      case Qt::ApplicationActive: NotifyPause(false); break;
      case Qt::ApplicationHidden:
      case Qt::ApplicationSuspended: NotifyPause(true); break;
      case Qt::ApplicationInactive: break;
    }
  });
}

void ApplicationState::StopFollowingPlatform() {
  if (PlatformConnection()) QObject::disconnect(PlatformConnection());
  PlatformConnection() = {};
}

bool ApplicationState::followsPlatform() { return static_cast<bool>(PlatformConnection()); }
}  // namespace engine
