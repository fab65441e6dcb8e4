// The frame loop's graphical side: the application object with a display, its state changes and
// the input's reset. Registered with the loop before main runs.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <unistd.h>
#ifdef VORL_HAS_WEBENGINE
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#endif

#include "engine/loop/ApplicationState.h"
#include "engine/loop/GuiHooks.h"
#include "engine/ui/Input.h"

// Named to the linker by every program that links the graphical engine, so this source is always
// part of such a program (nothing else refers to it).
extern "C" {
extern const int vorl_engine_gui_linked;
const int vorl_engine_gui_linked = 1;
}

namespace engine {
namespace {

QCoreApplication* MakeGuiApplication(int& argc, char** argv) {
  // Mesa's GL drivers (llvmpipe under Xvfb and on machines without a GPU, and the open drivers of
  // most Linux GPUs) can run their side of the GL calls on a thread of their own: the vertex
  // processing, triangle setup and buffer copies of a drawn frame then leave the main thread,
  // which only queues the calls. Read when the display's GL is first set up, so before the
  // application object; a value the player or the system set stays, and other drivers ignore it.
  if (!std::getenv("mesa_glthread")) setenv("mesa_glthread", "true", 1);
#ifdef VORL_HAS_WEBENGINE
  // The browser engine refuses to start its page processes as root (containers, CI) unless
  // their sandbox is off; a normal user keeps it.
  if (geteuid() == 0 && !std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  // Has to come before the application object; the browser processes start only with a page.
  QtWebEngineQuick::initialize();
#endif
  return new QGuiApplication(argc, argv);
}

bool HasDisplay() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

QMetaObject::Connection& PlatformConnection() {
  static QMetaObject::Connection connection;
  return connection;
}

// Hidden and suspended are the background; an inactive app (a system dialog over it, a desktop
// window without focus) still runs in front, so it changes nothing.
void FollowPlatform() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || PlatformConnection()) return;
  PlatformConnection() = QObject::connect(app, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
    switch (state) {
      case Qt::ApplicationActive: ApplicationState::NotifyPause(false); break;
      case Qt::ApplicationHidden:
      case Qt::ApplicationSuspended: ApplicationState::NotifyPause(true); break;
      case Qt::ApplicationInactive: break;
    }
  });
}

void StopFollowingPlatform() {
  if (PlatformConnection()) QObject::disconnect(PlatformConnection());
  PlatformConnection() = {};
}

bool FollowsPlatform() { return static_cast<bool>(PlatformConnection()); }

struct Registration {
  Registration() {
    auto& hooks = detail::Gui();
    hooks.makeApplication = &MakeGuiApplication;
    hooks.hasDisplay = &HasDisplay;
    hooks.followPlatform = &FollowPlatform;
    hooks.stopFollowingPlatform = &StopFollowingPlatform;
    hooks.followsPlatform = &FollowsPlatform;
    hooks.resetForTests = [] { Input::ResetForTests(); };
  }
} gRegistration;

}  // namespace
}  // namespace engine
