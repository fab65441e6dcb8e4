/*
 * Starts the attribution SDK with the AppsFlyerInit object as its listener, keeps the conversion
 * data it reports, and sends registration and purchase events to the attribution SDK and the crash
 * reporter. InitStart also starts a timer; the next successful callback stops it and sends the
 * data with the elapsed milliseconds as a statistics event. The conversion data lives in one
 * static string shared by that callback and the AppsFlyerStatistic accessors. Purchases in a
 * development build are only logged, while registrations are sent from either kind of build.
 */
#include "analytics/AppsFlyerInit.h"

#include <cstdio>
#include <optional>

#include "analytics/ChannelUtils.h"
#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "engine/device/Culture.h"
#include "platform/CrashReporter.h"

namespace Vorl {
namespace {

// Empty until the first successful callback, and again after Clear.
std::string& ConversionData() {
  static std::string data;
  return data;
}

// Culture-independent: a dot, no grouping.
std::string InvariantDecimal(double amount) {
  char buffer[64];
  // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 is written as "0.3". From
  // 1e15 up the format switches to an exponent, "1e+15", which keeps the text well inside the
  // buffer.
  std::snprintf(buffer, sizeof buffer, "%.15g", amount);
  return buffer;
}

// The device culture's decimal separator.
std::string CultureDecimal(double amount) {
  std::string text = InvariantDecimal(amount);
  const std::string separator = engine::Culture::decimalSeparator();
  // A whole amount such as 5 prints as "5" and has no dot to replace. An empty separator leaves
  // the dot in place, since replacing with it would turn "4.99" into "499".
  if (auto dot = text.find('.'); dot != std::string::npos && !separator.empty()) text.replace(dot, 1, separator);
  return text;
}

// Empty both when the profile hook is not wired and when it finds no profile, so each caller
// decides what an unknown player looks like in its event.
std::optional<uint64_t> OwnUserId() {
  const auto& env = ChannelUtils::environment();
  if (!env.ownProfile) return std::nullopt;
  auto profile = env.ownProfile();
  if (!profile) return std::nullopt;
  return profile->userId;
}

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void AppsFlyerInit::InitStart() {
  platform::AttributionSdk::SetIsDebug(Statistic::isDevelopmentBuild());
  platform::AttributionSdk::InitSdk(AppsFlyerStatistic::GetDevKey(), AppsFlyerStatistic::GetAppId(), this);
  platform::AttributionSdk::StartSdk();
  _conversionDataTimer = std::chrono::steady_clock::now();
  _timerRunning = true;
}

void AppsFlyerInit::onConversionDataSuccess(const std::string& conversionData) {
  platform::AttributionSdk::AFLog("onConversionDataSuccess", conversionData);
  // Stored before the statistics event goes out, so code reached from Send already reads the new
  // data.
  AppsFlyerStatistic::SetupConversionData(conversionData);
  // A callback 1.25 s after InitStart reports "1250". The flag is then cleared, so a repeated
  // callback, or one without a preceding InitStart, reports "0" instead of a time measured from a
  // stale start.
  const auto elapsed = _timerRunning ? std::chrono::steady_clock::now() - _conversionDataTimer
                                     : std::chrono::steady_clock::duration::zero();
  _timerRunning = false;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  Statistic::Send(LogKeys::adsMetaReceived, conversionData, std::to_string(ms));
}

void AppsFlyerInit::onConversionDataFail(const std::string& error) {
  platform::AttributionSdk::AFLog("onConversionDataFail", error);
}

void AppsFlyerInit::onAppOpenAttribution(const std::string& attributionData) {
  platform::AttributionSdk::AFLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerInit::onAppOpenAttributionFailure(const std::string& error) {
  platform::AttributionSdk::AFLog("onAppOpenAttributionFailure", error);
}

// Takes the same path as the SDK's callback, so it overwrites the stored conversion data and sends
// the statistics event too.
void AppsFlyerInit::TestConversionDataSuccess() {
  onConversionDataSuccess(
      R"({"af_status":"Non-organic","media_source":"test_source","campaign":"test_campaign","is_first_launch":true})");
}

std::string AppsFlyerStatistic::GetConversionData() { return ConversionData(); }
void AppsFlyerStatistic::SetupConversionData(const std::string& value) { ConversionData() = value; }
void AppsFlyerStatistic::Clear() { ConversionData().clear(); }
std::string AppsFlyerStatistic::GetAppsFlyerId() { return platform::AttributionSdk::GetAppsFlyerId(); }

void AppsFlyerStatistic::SendRegistrationData(uint64_t userId) {
  platform::AttributionSdk::SendEvent("af_complete_registration",
                                      {{"userId", std::to_string(userId)}, {"appsflyerId", GetAppsFlyerId()}});
  // The id goes to the attribution service only: log lines leave the device in support reports.
  Logg::Log("AppsFlyer: Track new registration event");
}

void AppsFlyerStatistic::SendPurchaseData(double amount, const std::string& currency) {
  const bool development = Statistic::isDevelopmentBuild();
  if (!development) {
    std::map<std::string, std::string> values{{"af_currency", currency}, {"af_revenue", InvariantDecimal(amount)}};
    // Without a profile the key is left out altogether; no placeholder id is sent.
    if (auto id = OwnUserId()) values["userId"] = std::to_string(*id);
    platform::AttributionSdk::SendEvent("af_purchase", values);
  }
  Logg::Log("AppsFlyer: wrote payment: " + InvariantDecimal(amount) + " " + currency + " isSandbox:" + TrueFalse(development));
}

void FirebaseStatistic::SendRegistrationData(uint64_t userId) {
  platform::CrashReporter::LogEvent(platform::CrashReporter::kSignUpEvent,
                                    {{platform::CrashReporter::kParameterValue, std::to_string(userId)}});
  Logg::Log("Firebase: Track new registration event");
}

void FirebaseStatistic::SendPurchaseData(double amount, const std::string& currency) {
  const bool development = Statistic::isDevelopmentBuild();
  if (!development) {
    auto id = OwnUserId();
    // The price carries the culture's separator, so 4.99 goes out as "4,99" where that is a comma,
    // while the log line below keeps "4.99". An unknown player is sent as "0" here, not left out.
    platform::CrashReporter::LogEvent(platform::CrashReporter::kPurchaseEvent,
                                      {{platform::CrashReporter::kParameterPrice, CultureDecimal(amount)},
                                       {platform::CrashReporter::kParameterCurrency, currency},
                                       {platform::CrashReporter::kParameterValue, id ? std::to_string(*id) : "0"}});
  }
  Logg::Log("Firebase: Track new payment event: " + InvariantDecimal(amount) + " " + currency + " isSandbox:" +
            TrueFalse(development));
}

}  // namespace Vorl
