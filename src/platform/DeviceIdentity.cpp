#include "platform/DeviceIdentity.h"

#include <utility>

#include <QtCore/QUuid>

#include "engine/device/DeviceInfo.h"
#include "engine/device/Log.h"
#include "platform/SecretStore.h"

namespace platform {
namespace {

struct IdentityState {
  std::optional<std::string> id;  // settled: the machine's, or one the credential store keeps
  // The id this run uses while the store cannot be read; kept there as soon as it can be.
  std::optional<std::string> provisional;
  bool warned = false;
  std::optional<std::string> machineIdForTests;
};

IdentityState& Identity() {
  static IdentityState state;
  return state;
}

// 32 lower-case hexadecimal digits, the form of a machine id.
std::string RandomId() { return QUuid::createUuid().toString(QUuid::Id128).toLower().toStdString(); }

}  // namespace

std::string DeviceIdentity::uniqueIdentifier() {
  IdentityState& s = Identity();
  if (s.id) return *s.id;
  const std::string machineId = s.machineIdForTests ? *s.machineIdForTests : engine::DeviceInfo::deviceUniqueIdentifier();
  if (!machineId.empty()) return *(s.id = machineId);
  const SecretRead stored = SecretStore::Get(kStoredIdKey);
  if (stored.hasValue() && !stored.value.empty()) return *(s.id = stored.value);
  if (!s.provisional) s.provisional = RandomId();
  // Never written over an id the store holds but cannot give now. Until the store answers, the
  // run uses its provisional id and asks again at the next call, so an id the next run will not
  // have is never taken as this device's.
  if (!stored.unavailable() && SecretStore::Set(kStoredIdKey, *s.provisional)) return *(s.id = s.provisional);
  if (!std::exchange(s.warned, true))
    engine::Log::Write(engine::LogLevel::Error, "[DeviceIdentity] the device id cannot be kept yet; it is asked for again later");
  return *s.provisional;
}

bool DeviceIdentity::isSettled() { return Identity().id.has_value(); }

void DeviceIdentity::ResetForTests(std::optional<std::string> machineId) {
  Identity() = IdentityState{};
  Identity().machineIdForTests = std::move(machineId);
}

}  // namespace platform
