#pragma once
#include <chrono>
#include <string>

#include "core/utils/common/SingletonComponent.h"
#include "platform/AttributionSdk.h"

namespace Vorl {

// Starts the install-attribution SDK and receives its conversion data. Main thread only.
class AppsFlyerInit : public Merovint::Utils::SingletonComponent<AppsFlyerInit>, public platform::IAttributionListener {
 public:
  void InitStart();

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  // Feeds a fixed sample of conversion data through the success path.
  void TestConversionDataSuccess();

 private:
  std::chrono::steady_clock::time_point _conversionDataTimer{};
  bool _timerRunning = false;
};

// The attribution SDK's conversion data and events of registrations and purchases.
class AppsFlyerStatistic {
 public:
  static std::string GetConversionData();
  static void SetupConversionData(const std::string& value);
  static void Clear();
  // The build settings; their values come with each edition's build.
  static inline std::string appsflyerDevKey;
  static inline std::string appsflyerAppIdIos;
  static std::string GetDevKey() { return appsflyerDevKey; }
  static std::string GetAppId() { return appsflyerAppIdIos; }
  static std::string GetAppsFlyerId();
  static void SendRegistrationData(uint64_t userId);
  // `amount` as a decimal number; the own profile's id goes with it when there is a profile.
  static void SendPurchaseData(double amount, const std::string& currency);
};

// The analytics service's standard sign-up and purchase events.
class FirebaseStatistic {
 public:
  static void SendRegistrationData(uint64_t userId);
  static void SendPurchaseData(double amount, const std::string& currency);
};

}  // namespace Vorl
