/*
 * Builds addresses for event pictures and country flags, giving an empty string when one cannot be
 * made. Pictures are put together from the content host, event number, resolution and title, while
 * flags fill in a template and are then checked against the content hosts. The loader component
 * supplies its file name to the same picture path, but just while the event module is enabled.
 */
#include "progress/events/EventContestResourcesProvider.h"

#include <vector>

#include "core/utils/common/Resolution.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/net/HostAllowList.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "ui/widgets/RemoteRawImage.h"
#include "net/records/EventContestRecords.h"
#include "net/records/GoodsRecords.h"

namespace Vorl {

namespace {

// Trailing slashes are cut from the host so that joining gives exactly one. A host that is empty,
// or made of slashes alone, yields no address.
std::string EventPictureAddress(const std::string& eventId, const std::string& title) {
  std::string host = EffectsList::contentHost();
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return {};
  return host + "/event_contest/" + eventId + "/interface/" + Utils::Resolution::currentName() + "/" + title + ".png";
}

std::shared_ptr<Config::EventContestConfig> EventPictureRecord() {
  // The instance is checked before the module is asked for, so a call made before the config
  // exists gets null.
  if (!GameConfig::hasInstance()) return nullptr;
  return GameConfig::ModuleConfig<Config::EventContestConfig>();
}

void ReplaceAllInFlagTemplate(std::string& text, const std::string& what, const std::string& with) {
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), what, with);
}

// A country code is letters, digits, '-' or '_': a code from the server never changes where the
// flag's address points.
bool IsOnEventContentHosts(const std::string& url) {
  // A named empty list lets the reference below bind to either list without copying, and it lives
  // until the return. Without a config the address is checked against no hosts.
  const std::vector<std::string> none;
  const auto& hosts = GameConfig::hasInstance() ? GameConfig::instance()->dependencies().contentHosts : none;
  return engine::IsAddressOnHosts(url, hosts);
}

// The ranges are spelled out, so the result does not depend on the locale. \"pt-BR\" passes, while
// \"a/b\" and \"a.b\" fail, as do an empty code and one over 16 characters.
bool IsPlainCountryCode(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  for (const char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
  return true;
}

}  // namespace

std::string EventContestResourcesProvider::GetEventContestRemoteImageUrl(const std::string& title) {
  // The record's type serves as the event number in the path.
  auto record = EventPictureRecord();
  return record ? EventPictureAddress(std::to_string(record->type), title) : std::string();
}

std::string EventContestResourcesProvider::GetEventContestRemoteImageUrlSplash(int32_t eventId) {
  return EventPictureAddress(std::to_string(eventId), "EventContestSplashBg");
}

std::string EventContestResourcesProvider::GetEventContestRemoteImageUrlCompetitionRewards(int32_t eventId) {
  return EventPictureAddress(std::to_string(eventId), "EventContestRewardIcon");
}

std::string EventContestResourcesProvider::GetHelixTopUserPrizeIcon(bool topChest) {
  return GetEventContestRemoteImageUrl(topChest ? "EventContestChest_2" : "EventContestChest_1");
}

std::string EventContestResourcesProvider::GetGeoFlagIcon(const std::string& code, GeoFlagSize size) {
  auto record = EventPictureRecord();
  if (!record || !record->geo) return {};
  return GeoFlagFromTemplate(record->geo->flagTemplate, code, size);
}

std::string EventContestResourcesProvider::GeoFlagFromTemplate(const std::string& flagTemplate, const std::string& code, GeoFlagSize size) {
  // The code is checked before it is put in, so it cannot bring slashes, dots or further
  // placeholders into the address.
  if (flagTemplate.empty() || !IsPlainCountryCode(code)) return {};
  std::string url = flagTemplate;
  ReplaceAllInFlagTemplate(url, "{size}", SizeName(size));
  ReplaceAllInFlagTemplate(url, "{resolution}", Utils::Resolution::currentName());
  ReplaceAllInFlagTemplate(url, "{code}", code);
  // The check runs on the finished address, since a substitution could also change the part that
  // names the host.
  if (!IsOnEventContentHosts(url)) {
    Logg::LogError("[EventContestResourcesProvider] A flag address is not an https address on the content hosts; it is not fetched");
    return {};
  }
  return url;
}

std::string EventContestRemoteRawLoader::Address() const {
  // GetEventContestRemoteImageUrl does not look at whether the module is enabled, so that is
  // tested here.
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::EventContestConfig>()) return {};
  return EventContestResourcesProvider::GetEventContestRemoteImageUrl(_filename);
}

}  // namespace Vorl

namespace {
// Registers the loader by name during static initialization.
[[maybe_unused]] const bool kEventContestRemoteRawLoaderRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestRemoteRawLoader>("EventContestRemoteRawLoader");
  return true;
}();
}  // namespace
