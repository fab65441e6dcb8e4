#include "platform/DeviceIdentity.h"

#include <QtCore/QUuid>

#include "engine/device/DeviceInfo.h"
#include "engine/device/Log.h"
#include "platform/SecretStore.h"

namespace platform {
namespace {

struct IdentityState {
  std::optional<std::string> id;
  std::optional<std::string> machineIdForTests;
};

IdentityState& Identity() {
  static IdentityState state;
  return state;
}

// 32 lower-case hexadecimal digits, the form of a machine id.
std::string RandomId() { return QUuid::createUuid().toString(QUuid::Id128).toLower().toStdString(); }

std::string StoredOrNewId() {
  const SecretRead stored = SecretStore::Get(DeviceIdentity::kStoredIdKey);
  if (stored.hasValue() && !stored.value.empty()) return stored.value;
  const std::string id = RandomId();
  // Not stored over an id the store holds but cannot give now; this run then has an id of its own.
  if (stored.unavailable() || !SecretStore::Set(DeviceIdentity::kStoredIdKey, id))
    engine::Log::Write(engine::LogLevel::Error, "[DeviceIdentity] the device id cannot be kept; this run uses one of its own");
  return id;
}

}  // namespace

std::string DeviceIdentity::uniqueIdentifier() {
  IdentityState& s = Identity();
  if (s.id) return *s.id;
  const std::string machineId = s.machineIdForTests ? *s.machineIdForTests : engine::DeviceInfo::deviceUniqueIdentifier();
  s.id = machineId.empty() ? StoredOrNewId() : machineId;
  return *s.id;
}

void DeviceIdentity::ResetForTests(std::optional<std::string> machineId) {
  Identity() = IdentityState{};
  Identity().machineIdForTests = std::move(machineId);
}

}  // namespace platform
