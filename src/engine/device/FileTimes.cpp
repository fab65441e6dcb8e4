/*
 * Reads and changes file times through Qt, converting between time points and milliseconds since
 * the epoch in UTC. Reads give no value when the file or the time is missing, and the setters
 * return false when the change fails.
 */
#include "engine/device/FileTimes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace engine {
namespace {

QDateTime ToQt(FileTimes::TimePoint time) {
  // Anything finer than a millisecond is cut off: 1.2349 s becomes 1234 ms.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// A missing file gives false, since opening for reading does not create one.
bool SetTime(const std::string& path, FileTimes::TimePoint time, QFileDevice::FileTime which) {
  QFile file(QString::fromStdString(path));
  // Changing a file's times needs it open; reading only keeps its content safe.
  if (!file.open(QIODevice::ReadOnly)) return false;
  return file.setFileTime(ToQt(time), which);
}

}  // namespace

std::optional<FileTimes::TimePoint> FileTimes::LastAccessTime(const std::string& path) {
  QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) return std::nullopt;
  const QDateTime at = info.fileTime(QFileDevice::FileAccessTime);
  if (!at.isValid()) return std::nullopt;
  return TimePoint(std::chrono::milliseconds(at.toMSecsSinceEpoch()));
}

std::optional<FileTimes::TimePoint> FileTimes::CreationTime(const std::string& path) {
  QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) return std::nullopt;
  QDateTime at = info.fileTime(QFileDevice::FileModificationTime);
  const QDateTime birth = info.fileTime(QFileDevice::FileBirthTime);
  // Takes the earlier of birth and modification, as a copy can keep a modification time older than
  // its own birth: born at 500 and modified at 300 gives 300. Where no birth time is known, the
  // modification time stands.
  if (birth.isValid() && (!at.isValid() || birth < at)) at = birth;
  if (!at.isValid()) return std::nullopt;
  return TimePoint(std::chrono::milliseconds(at.toMSecsSinceEpoch()));
}

bool FileTimes::SetLastAccessTime(const std::string& path, TimePoint time) {
  return SetTime(path, time, QFileDevice::FileAccessTime);
}

bool FileTimes::SetLastWriteTime(const std::string& path, TimePoint time) {
  return SetTime(path, time, QFileDevice::FileModificationTime);
}

}  // namespace engine
