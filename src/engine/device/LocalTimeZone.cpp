/*
 * Answers time zone questions through Qt, each by way of CurrentZone(), which prefers the zone
 * given to SetForTests and otherwise asks the system again on every call.
 */
#include "engine/device/LocalTimeZone.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>

namespace engine {
namespace {

std::optional<QTimeZone>& ZoneOverride() {
  static std::optional<QTimeZone> zone;
  return zone;
}

QTimeZone CurrentZone() { return ZoneOverride() ? *ZoneOverride() : QTimeZone::systemTimeZone(); }

}  // namespace

std::string LocalTimeZone::id() { return CurrentZone().id().toStdString(); }

void LocalTimeZone::SetForTests(const std::string& ianaId) {
  if (ianaId.empty())
    ZoneOverride().reset();
  else
    ZoneOverride() = QTimeZone(QByteArray::fromStdString(ianaId));
}

int64_t LocalTimeZone::OffsetFromUtc(int64_t unixSeconds) {
  return CurrentZone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(unixSeconds, QTimeZone::utc()));
}

int64_t LocalTimeZone::OffsetForLocalTime(int64_t localSeconds) {
  // UTC serves only to split the number into a date and a clock time without shifting it: 5400
  // becomes 1970-01-01 01:30. The next line reads those digits in the current zone, so for
  // Europe/Berlin, an hour ahead on that day, the result is 3600.
  const QDateTime wall = QDateTime::fromSecsSinceEpoch(localSeconds, QTimeZone::utc());
  const QDateTime local(wall.date(), wall.time(), CurrentZone());
  if (!local.isValid()) return OffsetFromUtc(localSeconds);
  return local.offsetFromUtc();
}

bool LocalTimeZone::hasDaylightTime() { return CurrentZone().hasDaylightTime(); }

std::string LocalTimeZone::standardName() {
  return CurrentZone().displayName(QTimeZone::StandardTime, QTimeZone::LongName).toStdString();
}

std::string LocalTimeZone::daylightName() {
  return CurrentZone().displayName(QTimeZone::DaylightTime, QTimeZone::LongName).toStdString();
}

}  // namespace engine
