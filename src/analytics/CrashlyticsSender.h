#pragma once
#include <memory>
#include <string>

#include "analytics/IntOrString.h"
#include "core/utils/common/Singleton.h"

namespace Vorl {

class EventStringifier;
class IdProvider;
class ITimestampProvider;

// Writes statistics lines and custom keys into the crash reporter, once the crash reporter has
// reported itself available and while crash logging is on. Made on first use; main thread only.
class CrashlyticsSender : public Singleton<CrashlyticsSender> {
 public:
  CrashlyticsSender();
  ~CrashlyticsSender() override;

  bool enabledLogging = true;
  static constexpr const char* CRASHLYTICS_DOMAIN = "crashlytics";

  void SendVorlStat(const std::string& type, const StatisticData& keys, const StatisticData& data);
  // The crash reporter's availability callback, handed to the main thread.
  void OnFirebaseAvailable() { _firebaseInitialized = true; }
  bool firebaseInitialized() const { return _firebaseInitialized; }
  const std::string& lastLog() const { return _log; }
  void SetTimestampProvider(std::shared_ptr<ITimestampProvider> provider);

  // Sets a custom key of the crash reporter (when logging is on and it is available).
  static void SetCustomKey(const std::string& key, const std::string& value);
  // What the crash reporter holds under the key; empty when never set.
  static std::string GetCustomKey(const std::string& key);
  // The remote settings' switch of crash logging.
  static void SetEnabled(bool crashLoggingEnabled);

 protected:
  void OnCreated() override;

 private:
  std::unique_ptr<EventStringifier> _stringifier;
  std::unique_ptr<IdProvider> _idProvider;
  std::shared_ptr<ITimestampProvider> _timestampProvider;
  int _time = 0;
  int _id = 0;
  std::string _log;
  bool _firebaseInitialized = false;
};

}  // namespace Vorl
