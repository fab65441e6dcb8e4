#include "engine/ui/FileDialog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <memory>

#include "engine/loop/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// The dialog leaves its answer in properties; the frame loop collects it. (No signal-slot glue:
// this library is built without the meta-object compiler.)
constexpr const char* kDialogQml = R"(
import QtQuick
import QtQuick.Dialogs
FileDialog {
  property bool answered: false
  property string chosenUrl: ""
  fileMode: FileDialog.OpenFile
  onAccepted: { chosenUrl = selectedFile.toString(); answered = true }
  onRejected: answered = true
}
)";

QQmlEngine& DialogEngine() {
  static QQmlEngine* engine = new QQmlEngine(QCoreApplication::instance());
  return *engine;
}

void Later(FileDialog::Callback callback, std::string path) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [callback = std::move(callback), path = std::move(path)] { callback(path); },
      Qt::QueuedConnection);
}

std::string PathOf(const QString& url) {
  if (url.isEmpty()) return {};
  const QUrl parsed(url);
  return (parsed.isLocalFile() ? parsed.toLocalFile() : url).toStdString();
}

}  // namespace

bool FileDialog::OpenFile(const std::string& title, const std::vector<std::string>& nameFilters, Callback callback) {
  if (!callback) return false;
  if (!QCoreApplication::instance()) {
    callback("");
    return false;
  }
  // The dialog opens a window of its own. The app's window is made first (asking its render path
  // makes it), so the scene graph starts on the graphics interface the app chooses: the first
  // Qt Quick window fixes it for the process, and the dialog's would take the software one.
  (void)Ui::renderPath();
  QQmlComponent component(&DialogEngine());
  component.setData(kDialogQml, QUrl());
  QObject* dialog = component.create();
  if (!dialog) {
    Log::Write(LogLevel::Error, "[FileDialog] The file dialog cannot be shown: " + component.errorString().toStdString());
    Later(std::move(callback), "");
    return false;
  }
  QStringList filters;
  for (const auto& filter : nameFilters) filters << QString::fromStdString(filter);
  dialog->setProperty("title", QString::fromStdString(title));
  dialog->setProperty("nameFilters", filters);
  QPointer<QObject> guard(dialog);
  auto token = std::make_shared<int>(0);
  *token = Engine::AddFrameHook(FramePhase::EarlyUpdate, [guard, token, callback = std::move(callback)]() mutable {
    if (guard && !guard->property("answered").toBool()) return;
    Engine::RemoveFrameHook(*token);
    const std::string path = guard ? PathOf(guard->property("chosenUrl").toString()) : std::string();
    if (guard) guard->deleteLater();
    if (callback) {
      auto answer = std::move(callback);
      callback = nullptr;
      answer(path);
    }
  });
  QMetaObject::invokeMethod(dialog, "open");
  return true;
}

}  // namespace engine
