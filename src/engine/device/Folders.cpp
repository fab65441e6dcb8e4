/*
 * Resolves the app's two data folders from one root, and reads and writes whole files through Qt.
 * Each folder call asks Root() afresh, so a new root moves later calls while paths already handed
 * out stay as they were. The file calls take complete paths and do not consult the root.
 */
#include "engine/device/Folders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::string g_root;

// The override wins over the variable, and a variable set to nothing counts as unset. An empty
// result sends the callers to the platform's locations.
std::string Root() {
  std::lock_guard lock(g_mutex);
  if (!g_root.empty()) return g_root;
  if (const char* env = std::getenv("VORL_DATA_DIR"); env && *env) return env;
  return {};
}
}  // namespace

void Folders::SetRoot(const std::string& root) {
  std::lock_guard lock(g_mutex);
  g_root = root;
}

std::string Folders::persistentDataPath() {
  std::string root = Root();
  // A root of "/tmp/a" gives "/tmp/a/persistent" here and "/tmp/a/cache" below.
  QString path = root.empty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              : QString::fromStdString(root) + "/persistent";
  QDir().mkpath(path);
  return path.toStdString();
}

std::string Folders::temporaryCachePath() {
  std::string root = Root();
  QString path = root.empty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                              : QString::fromStdString(root) + "/cache";
  QDir().mkpath(path);
  return path.toStdString();
}

bool Folders::EnsureDirectory(const std::string& path) { return QDir().mkpath(QString::fromStdString(path)); }

bool Folders::WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  QString qpath = QString::fromStdString(path);
  // QSaveFile does not create missing parent folders, so they must exist before open().
  QDir().mkpath(QFileInfo(qpath).absolutePath());
  QSaveFile file(qpath);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString().toStdString();
    return false;
  }
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    if (error) *error = file.errorString().toStdString();
    file.cancelWriting();
    return false;
  }
  // The new bytes appear at `path` only here; the returns above leave an earlier file untouched.
  if (!file.commit()) {
    if (error) *error = file.errorString().toStdString();
    return false;
  }
  return true;
}

// When the file cannot be opened, `bytes` keeps its old content.
bool Folders::ReadFile(const std::string& path, std::string& bytes) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray data = file.readAll();
  bytes.assign(data.constData(), static_cast<size_t>(data.size()));
  return true;
}

}  // namespace engine
