#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/mapping/RecordMapping.h"
#include "core/utils/ui/ColorThemes.h"

namespace Vorl {

enum class BuildPlatform { Android = 1, iOS = 2, Linux = 3 };
VORL_ENUM_NAMES(BuildPlatform, Android, iOS, Linux)

// One value per edition with a sign-in screen of its own.
enum class AuthCustomScreenViewPresetTypes { NONE = 0, DEFAULT_IOS = 1 };
VORL_ENUM_NAMES(AuthCustomScreenViewPresetTypes, NONE, DEFAULT_IOS)

// The build settings of the running edition: what tells one edition from another at build time.
// Shipped as assets/Settings/BuildConfig.json; the app reads it and never writes it. Identifier
// values belong to the edition's deployment; secrets (the Facebook client token, the attribution
// key) come from the settings environment, never from the shipped file, and are never logged.
struct BuildConfig {
  std::string configName;
  std::string productName;
  std::string appBundleId;
  BuildPlatform platform = BuildPlatform::Android;
  std::string googleApiWebClientId;
  std::string googleApiWebClientIdReversedForIosPlist;
  std::string attributionDevKey;
  std::string attributionAppIdIos;
  // The VK and Odnoklassniki sign-in buttons are offered.
  bool showRuSocnetButtons = true;
  // The edition shows its own splash: no loading help texts, its own legal pages and sign-in look.
  bool useCustomSplash = false;
  // Appended to the addresses of pictures that exist in regional versions ("" for none).
  std::string regionalSuffix;
  // The texts keep the colours they were designed with; the theme is not applied.
  bool useCustomTextColors = false;
  Vorl::Utils::ColorTheme textColorTheme;
  std::string adUnitRewarded;
  std::string adUnitInterstitial;
  // The advertising mediation SDK's key (86 letters, digits and dashes); a secret.
  std::string adsSdkKey;
  std::string facebookContentProvider;
  std::string facebookAppLinkScheme;
  std::string facebookAppName;
  std::string facebookAppId;
  // 32 lower-case hexadecimal characters; a secret.
  std::string facebookClientToken;
  int32_t vkAppId = 0;
  std::string trackerId;
  bool overrideGoogleServices = false;
  std::string googleServicesSuffix;
  // The build targets the alternative Android store portal (no Google sign-in, its own store).
  bool isUdpEnabled = false;
  AuthCustomScreenViewPresetTypes authScreenViewPreset = AuthCustomScreenViewPresetTypes::NONE;
  // The edition is sold through the alternative store instead of the platform's.
  bool useAlternativeStore = false;
  std::string alternativeStoreUrl;

  // The shipped settings (VORL_BUILD_CONFIG names another file), with the secrets from the
  // environment (VORL_FACEBOOK_CLIENT_TOKEN, VORL_ATTRIBUTION_DEV_KEY, VORL_ADS_SDK_KEY); the
  // defaults when the file is missing or does not read (the error says why).
  static BuildConfig Load(std::string* error = nullptr);
};
VORL_RECORD(BuildConfig, VORL_FIELD(configName), VORL_FIELD(productName), VORL_FIELD(appBundleId), VORL_FIELD(platform),
            VORL_FIELD(googleApiWebClientId), VORL_FIELD(googleApiWebClientIdReversedForIosPlist),
            VORL_FIELD(attributionAppIdIos), VORL_FIELD(showRuSocnetButtons), VORL_FIELD(useCustomSplash),
            VORL_FIELD(regionalSuffix), VORL_FIELD(useCustomTextColors), VORL_FIELD(adUnitRewarded),
            VORL_FIELD(adUnitInterstitial), VORL_FIELD(facebookContentProvider), VORL_FIELD(facebookAppLinkScheme),
            VORL_FIELD(facebookAppName), VORL_FIELD(facebookAppId), VORL_FIELD(vkAppId), VORL_FIELD(trackerId),
            VORL_FIELD(overrideGoogleServices), VORL_FIELD(googleServicesSuffix), VORL_FIELD(isUdpEnabled),
            VORL_FIELD(authScreenViewPreset), VORL_FIELD(useAlternativeStore), VORL_FIELD(alternativeStoreUrl))

}  // namespace Vorl
