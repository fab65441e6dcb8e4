#include "engine/device/LocalTimeZone.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>

namespace engine {
namespace {

std::optional<QTimeZone>& Override() {
  static std::optional<QTimeZone> zone;
  return zone;
}

QTimeZone Current() { return Override() ? *Override() : QTimeZone::systemTimeZone(); }

}  // namespace

std::string LocalTimeZone::id() { return Current().id().toStdString(); }

void LocalTimeZone::SetForTests(const std::string& ianaId) {
  if (ianaId.empty())
    Override().reset();
  else
    Override() = QTimeZone(QByteArray::fromStdString(ianaId));
}

int64_t LocalTimeZone::OffsetFromUtc(int64_t unixSeconds) {
  return Current().offsetFromUtc(QDateTime::fromSecsSinceEpoch(unixSeconds, QTimeZone::utc()));
}

int64_t LocalTimeZone::OffsetForLocalTime(int64_t localSeconds) {
  const QDateTime wall = QDateTime::fromSecsSinceEpoch(localSeconds, QTimeZone::utc());
  const QDateTime local(wall.date(), wall.time(), Current());
  if (!local.isValid()) return OffsetFromUtc(localSeconds);
  return local.offsetFromUtc();
}

bool LocalTimeZone::hasDaylightTime() { return Current().hasDaylightTime(); }

std::string LocalTimeZone::standardName() {
  return Current().displayName(QTimeZone::StandardTime, QTimeZone::LongName).toStdString();
}

std::string LocalTimeZone::daylightName() {
  return Current().displayName(QTimeZone::DaylightTime, QTimeZone::LongName).toStdString();
}

}  // namespace engine
