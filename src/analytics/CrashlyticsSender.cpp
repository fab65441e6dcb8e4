/*
 * Builds statistics lines and hands them to the crash reporter. OnCreated sets up the helpers and
 * asks the Firebase launcher for a callback; until that arrives, lines and custom keys are
 * discarded. Each line takes its time from the timestamp provider and its id from the id provider.
 */
#include "analytics/CrashlyticsSender.h"

#include "analytics/AnalyticsLauncher.h"
#include "analytics/EventStringifier.h"
#include "analytics/FirebaseLauncher.h"
#include "analytics/TimestampProvider.h"
#include "platform/CrashReporter.h"

namespace Vorl {
namespace {
// The remote switch outlives the sender object (it may be set before the sender is made).
bool& EnabledSwitch() {
  static bool enabled = true;
  return enabled;
}
}  // namespace

// Defined here because the header only forward-declares the helper classes, and the unique_ptr
// members need the complete types to destroy them.
CrashlyticsSender::CrashlyticsSender() = default;
CrashlyticsSender::~CrashlyticsSender() = default;

void CrashlyticsSender::OnCreated() {
  Singleton::OnCreated();
  if (isDestroyed()) return;
  enabledLogging = EnabledSwitch();
  _stringifier = std::make_unique<EventStringifier>();
  _idProvider = std::make_unique<IdProvider>();
  // Keeps a provider that was already set.
  if (!_timestampProvider) _timestampProvider = std::make_shared<ServerTimestampProvider>();
  // The callback may come after the sender is gone, so it holds a weak handle and checks it.
  auto self = weak<CrashlyticsSender>();
  AnalyticsLauncher::firebaseLauncher().DoWhenFirebaseAvailable([self] {
    if (auto* me = self.get()) me->OnFirebaseAvailable();
  });
}

void CrashlyticsSender::SetTimestampProvider(std::shared_ptr<ITimestampProvider> provider) {
  // A null provider is ignored, because SendVorlStat uses the pointer without a check.
  if (provider) _timestampProvider = std::move(provider);
}

void CrashlyticsSender::SendVorlStat(const std::string& type, const StatisticData& keys, const StatisticData& data) {
  if (!enabledLogging || !_firebaseInitialized) return;
  _time = _timestampProvider->Get();
  // The id is derived from the time, so the time has to be fetched first.
  _id = _idProvider->Get(_time);
  _log = _stringifier->Stringify(CRASHLYTICS_DOMAIN, type, _time, keys, data, _id);
  platform::CrashReporter::Log(_log);
}

void CrashlyticsSender::SetCustomKey(const std::string& key, const std::string& value) {
  auto* self = instance();
  if (!self || !self->enabledLogging || !self->_firebaseInitialized) return;
  platform::CrashReporter::SetCustomKey(key, value);
}

std::string CrashlyticsSender::GetCustomKey(const std::string& key) { return platform::CrashReporter::customKey(key); }

void CrashlyticsSender::SetEnabled(bool crashLoggingEnabled) {
  // The switch is written first, so a sender created by the instance call below already starts
  // with the new value.
  EnabledSwitch() = crashLoggingEnabled;
  if (auto* self = instance()) self->enabledLogging = crashLoggingEnabled;
}

}  // namespace Vorl
