/*
 * Builds the edition's settings in two layers: the JSON file first, then three secrets from
 * environment variables. A file that is missing or does not read still yields a usable object with
 * defaults, and the caller learns of it only through the optional error text.
 */
#include "data/config/BuildConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "engine/ui/Ui.h"

namespace Vorl {

VORL_RECORD_IMPL(BuildConfig)

namespace {
std::string BuildEnv(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset name, and a std::string must not be built from null; unset and
  // empty therefore look the same to callers.
  return value ? std::string(value) : std::string();
}
}  // namespace

BuildConfig BuildConfig::Load(std::string* error) {
  BuildConfig config;
  std::string path = BuildEnv("VORL_BUILD_CONFIG");
  if (path.empty()) path = engine::Ui::assetsRoot() + "/Settings/BuildConfig.json";
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    std::string reason;
    if (!Records::ReadJson(text.str(), config, reason)) {
      if (error) *error = "BuildConfig " + path + ": " + reason;
      // A failed read may have filled some fields already, so the whole object goes back to its
      // defaults.
      config = BuildConfig{};
    }
  } else if (error) {
    *error = "BuildConfig " + path + " is missing";
  }
  // These run after the file step, so the reset above cannot wipe them. An unset variable leaves
  // its field empty.
  config.facebookClientToken = BuildEnv("VORL_FACEBOOK_CLIENT_TOKEN");
  config.attributionDevKey = BuildEnv("VORL_ATTRIBUTION_DEV_KEY");
  config.adsSdkKey = BuildEnv("VORL_ADS_SDK_KEY");
  return config;
}

}  // namespace Vorl
