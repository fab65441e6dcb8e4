/*
 * Counts back-key presses seen by a filter on the Qt application and gives them out one per
 * ConsumePress, so two presses between reads take two calls. The counter has no lock and belongs
 * to the main thread.
 */
#include "platform/BackKey.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QKeyEvent>

namespace platform {

namespace {
int g_pending = 0;

class BackKeyFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // One press reaches the window and its items; only the window's copy counts.
    if (event->type() == QEvent::KeyPress && watched && watched->isWindowType()) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Holding the key down counts once, since repeats are skipped. The event is only observed
      // and still goes on to its receiver.
      if (!key->isAutoRepeat() && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back)) BackKey::NotifyPressed();
    }
    return QObject::eventFilter(watched, event);
  }
};
BackKeyFilter* g_filter = nullptr;
}  // namespace

void BackKey::Install() {
  auto* app = QCoreApplication::instance();
  // Without an application nothing is installed and a later call can still succeed; a second
  // filter would count each press twice.
  if (!app || g_filter) return;
  g_filter = new BackKeyFilter();
  g_filter->setParent(app);
  app->installEventFilter(g_filter);
}

void BackKey::NotifyPressed() { ++g_pending; }

bool BackKey::ConsumePress() {
  if (g_pending <= 0) return false;
  --g_pending;
  return true;
}

int BackKey::pendingPresses() { return g_pending; }

void BackKey::ResetForTests() { g_pending = 0; }

}  // namespace platform
