/*
 * Computes the common event fields from two sources: hooks that the application installs through
 * SetEnvironment, and device facts read from the engine and platform layers. Profile-based getters
 * call their hook anew each time, so a sign-in or a changed profile shows in the next event, and
 * they fall back to a neutral value when nothing is known. Most device facts are cached in
 * function-local statics. SetEnvironment has to run before the hook-based fields can carry real
 * values.
 */
#include "analytics/ChannelUtils.h"

#include <cctype>
#include <map>

#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "core/utils/common/AppUtils.h"
#include "engine/device/Culture.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/LocalTimeZone.h"
#include "engine/device/Preferences.h"
#include "platform/DeviceIdentity.h"
#include "platform/DeviceMemory.h"

namespace Vorl {
namespace {

ChannelUtils::Environment& ChannelEnv() {
  static ChannelUtils::Environment env;
  return env;
}

// An unwired hook and a hook that finds no profile look the same to the getters.
std::optional<ChannelUtils::ProfileFacts> Profile() {
  return ChannelEnv().ownProfile ? ChannelEnv().ownProfile() : std::nullopt;
}

const std::map<int, std::string>& SocnetCodes() {
  static const std::map<int, std::string> codes{{1, "vk"}, {2, "ok"}, {3, "fb"}, {4, "gg"},
                                                {5, "md"}, {6, "ai"}, {7, "auth"}};
  return codes;
}

// Age to category; between two keys an age takes the category of the next key up.
const std::map<int, int>& AgeCollection() {
  static const std::map<int, int> ages{{16, 0}, {20, 1}, {24, 2}, {28, 3}, {32, 4}, {36, 5}, {40, 6}, {44, 7},
                                       {48, 8}, {52, 9}, {54, 10}, {56, 11}, {60, 12}, {64, 13}, {68, 14}, {72, 15},
                                       {76, 16}, {80, 17}, {84, 18}, {88, 19}, {92, 20}, {96, 21}};
  return ages;
}

// Takes what follows the first separator and cuts an encoding or modifier: "en_US.UTF-8" gives
// "US" and "de-DE@euro" gives "DE". A bare "en" gives an empty string.
std::string RegionOf(const std::string& name) {
  const auto sep = name.find_first_of("_-");
  if (sep == std::string::npos) return "";
  std::string region = name.substr(sep + 1);
  if (auto dot = region.find_first_of(".@"); dot != std::string::npos) region.resize(dot);
  return region;
}

bool IsPlainId(const std::string& id) {
  if (id.empty() || id.size() > 100) return false;
  // The cast is needed because isxdigit is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

}  // namespace

void ChannelUtils::SetEnvironment(Environment environment) { ChannelEnv() = std::move(environment); }
const ChannelUtils::Environment& ChannelUtils::environment() { return ChannelEnv(); }

// The device facts below are read from the system once per run: they do not change while the app
// runs, and reading them costs file reads on every event otherwise.
int ChannelUtils::devicePlatform() {
  static const int platform = engine::DeviceInfo::platform() == "IOS" ? 7 : 6;
  return platform;
}

std::string ChannelUtils::SocnetCodeOf(int type) {
  auto it = SocnetCodes().find(type);
  return it == SocnetCodes().end() ? std::string() : it->second;
}

std::string ChannelUtils::socnetCode() {
  const Socnet socnet = ChannelEnv().currentSocnet ? ChannelEnv().currentSocnet() : Socnet{};
  std::string code = SocnetCodeOf(socnet.type);
  // The event still goes out with an empty code; the warning is repeated on each call while the
  // provider has none.
  if (code.empty()) Logg::LogWarning("[ChannelUtils] Cant get socnet code for " + socnet.name);
  return code;
}

int ChannelUtils::gender() {
  auto p = Profile();
  // Both a missing profile and a profile that is not male give 0.
  return p && p->isMale ? 1 : 0;
}

int ChannelUtils::leagueLevel() {
  auto p = Profile();
  return p ? p->leagueLevel : 0;
}

std::string ChannelUtils::userId() {
  // The signed-in profile wins over the id stored in the preferences, which covers the time before
  // a profile is there; "0" stands for a player not known at all.
  if (auto p = Profile()) return std::to_string(p->userId);
  if (engine::Preferences::HasKey("userId")) return engine::Preferences::GetString("userId", "0");
  return "0";
}

std::string ChannelUtils::DeviceUidFrom(const std::string& platformId) {
  return IsPlainId(platformId) ? platformId : "__" + Utils::AppUtils::Md5(platformId);
}

const std::string& ChannelUtils::deviceUid() {
  // Kept for the run only once the device's id is settled; a provisional one is asked for again.
  static std::string uid;
  static bool settled = false;
  if (!settled) {
    std::string id = DeviceUidFrom(platform::DeviceIdentity::uniqueIdentifier());
    settled = platform::DeviceIdentity::isSettled();
    if (id != uid) {
      // Registered before the id is stored and returned, and again for each new value, so a
      // provisional id and its settled successor are both known to the log handler. The returned
      // reference is to the static string, whose text can change on a later call until the id is
      // settled.
      LogHandler::AddSecretValue(id);
      uid = std::move(id);
    }
  }
  return uid;
}

bool ChannelUtils::isDeveloper() {
  auto p = Profile();
  return p && p->isDeveloper;
}

int ChannelUtils::registered() {
  auto local = ChannelEnv().registeredLocalTime ? ChannelEnv().registeredLocalTime() : std::nullopt;
  if (!local) return 0;
  // The zone lookup is costly and every event asks: the registration time rarely changes.
  static std::optional<std::pair<int64_t, int>> last;
  // Subtracting the zone's offset turns local seconds into UTC: 1700007200 with an offset of 7200
  // gives 1700000000. The cache is keyed by the local time, so a different registration time is
  // converted afresh.
  if (!last || last->first != *local)
    last = std::make_pair(*local, static_cast<int>(*local - engine::LocalTimeZone::OffsetForLocalTime(*local)));
  return last->second;
}

int ChannelUtils::AgeCategoryOf(int age) {
  if (age > 95) return 22;
  const auto& table = AgeCollection();
  // An age equal to a key belongs with the ages above it, hence the + 1: 16 gives 1, and 17 to 19
  // also give 1 through the next key, 20. Ages below 16 give 0, and 93 to 95 give 21 through the
  // key 96.
  if (auto exact = table.find(age); exact != table.end()) return exact->second + 1;
  auto next = table.upper_bound(age);
  return next == table.end() ? 22 : next->second;
}

int ChannelUtils::ageCategory() {
  auto p = Profile();
  // Without a profile the age counts as 0, which lands in category 0.
  return AgeCategoryOf(p ? p->age : 0);
}

float ChannelUtils::memoryUsedMb() {
  // 1048576 is 1024 * 1024, so 157286400 bytes are reported as 150.
  return static_cast<float>(platform::DeviceMemory::totalReservedMemoryBytes()) / 1048576.0f;
}

std::string ChannelUtils::regionCode() {
  static const std::string region = RegionOf(engine::Culture::name());
  return region;
}

std::string ChannelUtils::deviceModel() {
  static const std::string model = engine::DeviceInfo::deviceModel();
  return model;
}

int ChannelUtils::memorySizeMb() {
  static const int size = platform::DeviceMemory::systemMemorySizeMb();
  return size;
}
std::string ChannelUtils::appVersion() { return ChannelEnv().appVersion ? ChannelEnv().appVersion() : std::string(); }

}  // namespace Vorl
