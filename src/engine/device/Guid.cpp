#include "engine/device/Guid.h"

#include <QUuid>

namespace engine {

std::string NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString(); }

bool GuidBytes(const std::string& text, std::array<uint8_t, 16>& out) {
  QUuid id(QString::fromStdString(text));
  if (id.isNull() && text != "00000000-0000-0000-0000-000000000000") return false;
  // QUuid gives big-endian bytes; the first three groups are stored little-endian.
  const QByteArray be = id.toRfc4122();
  static constexpr int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int i = 0; i < 16; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(be[order[i]]);
  return true;
}

}  // namespace engine
