/*
 * Loads the backend settings from a JSON file, lays environment variables over them, and answers
 * for the chosen server and its request headers. OnCreated finds the file, LoadSettingsFile reads
 * its text, and LoadSettingsJson copies the values present over the current ones. The default
 * server is selected after that, and the environment is applied last because it edits the selected
 * entry. The chosen server is a copy of its entry in serversSettings, so a change to the list must
 * be copied over again to take effect.
 */
#include "net/backend/BackendConnectionSettings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Ui.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {
namespace {

// The settings file: every member is optional.
struct SettingsFile {
  std::optional<std::string> requestsAdditionalHeaderKey;
  std::optional<std::string> requestsAdditionalHeaderValue;
  std::optional<std::vector<ServerSettings>> serversSettings;
  std::optional<std::string> defaultServerName;
  std::optional<bool> selectServerOnStart;
  std::optional<float> socketPingDelay;
  std::optional<bool> enableMsgPack;
  std::optional<bool> urlVerboseLogging;
  std::optional<bool> urlResponseJsonErrorsLogging;
  std::optional<bool> socketsVerboseLogging;
  std::optional<bool> testSocketMessageFail;
  std::optional<bool> testConnectionFail;
  std::optional<bool> testSocketsDisconnect;
  std::optional<bool> testCommandsFail;
  std::optional<bool> testNoInternet;
  std::optional<double> requestTimeoutSeconds;
  std::optional<ProxySettings> proxy;
  std::optional<std::vector<std::string>> contentHosts;
  std::optional<std::string> eventLogUrl;
  std::optional<std::vector<std::string>> paymentHosts;
  std::optional<std::string> contentHostUrl;
  std::optional<std::vector<std::string>> helpHosts;
};
// A new setting needs a member above, an entry here and a Take call in LoadSettingsJson.
VORL_RECORD(SettingsFile, VORL_FIELD(requestsAdditionalHeaderKey), VORL_FIELD(requestsAdditionalHeaderValue),
            VORL_FIELD(serversSettings), VORL_FIELD(defaultServerName), VORL_FIELD(selectServerOnStart),
            VORL_FIELD(socketPingDelay), VORL_FIELD(enableMsgPack), VORL_FIELD(urlVerboseLogging),
            VORL_FIELD(urlResponseJsonErrorsLogging), VORL_FIELD(socketsVerboseLogging),
            VORL_FIELD(testSocketMessageFail), VORL_FIELD(testConnectionFail), VORL_FIELD(testSocketsDisconnect),
            VORL_FIELD(testCommandsFail), VORL_FIELD(testNoInternet), VORL_FIELD(requestTimeoutSeconds), VORL_FIELD(proxy),
            VORL_FIELD(contentHosts), VORL_FIELD(eventLogUrl), VORL_FIELD(paymentHosts), VORL_FIELD(contentHostUrl),
            VORL_FIELD(helpHosts))

template <class T>
void Take(const std::optional<T>& from, T& to) {
  // Tests whether the file gave a value, not the value itself: a present false or 0 is still
  // copied, and an absent member keeps what was there.
  if (from) to = *from;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // getenv gives null for an unset variable, which must not reach std::string; unset and empty
  // thus look the same to callers.
  return v ? std::string(v) : std::string();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Records::KeyEqualsIgnoreCase(a, b); }

VORL_RECORD_IMPL(SettingsFile)

}  // namespace

void BackendConnectionSettings::OnCreated() {
  SingletonComponent::OnCreated();
  const std::string path = SettingsFilePath();
  std::string error;
  if (std::filesystem::exists(path)) {
    if (!LoadSettingsFile(path, &error)) Logg::LogError("[BackendConnectionSettings] " + error);
  } else {
    // Without a file the run command's addresses and the default time-out still apply.
    SetCurrentServer(defaultServerName);
    ApplyEnvironment();
  }
}

std::string BackendConnectionSettings::SettingsFilePath() {
  // A path from the environment wins and is used as it stands, so a relative one depends on the
  // working folder.
  if (std::string path = Env("VORL_BACKEND_SETTINGS"); !path.empty()) return path;
  // The app's assets as the prefabs find them, so the file is found from any working folder.
  return (std::filesystem::path(engine::Ui::assetsRoot()) / "Settings" / "BackendConnectionSettings.json").string();
}

bool BackendConnectionSettings::LoadSettingsFile(const std::string& path, std::string* error) {
  std::string text;
  if (!engine::Folders::ReadFile(path, text)) {
    if (error) *error = "Cannot read the settings file " + path;
    return false;
  }
  std::string reason;
  if (!LoadSettingsJson(text, &reason)) {
    if (error) *error = "Malformed settings file " + path + ": " + reason;
    return false;
  }
  return true;
}

bool BackendConnectionSettings::LoadSettingsJson(std::string_view json, std::string* error) {
  // Read into a separate record first, so malformed JSON returns before any current setting has
  // changed.
  SettingsFile file;
  std::string reason;
  if (!Records::ReadJson(json, file, reason)) {
    if (error) *error = reason;
    return false;
  }
  Take(file.requestsAdditionalHeaderKey, requestsAdditionalHeaderKey);
  Take(file.requestsAdditionalHeaderValue, requestsAdditionalHeaderValue);
  // The file's list replaces the current one whole; entries are not merged by name.
  Take(file.serversSettings, serversSettings);
  Take(file.defaultServerName, defaultServerName);
  Take(file.selectServerOnStart, selectServerOnStart);
  Take(file.socketPingDelay, socketPingDelay);
  Take(file.enableMsgPack, enableMsgPack);
  Take(file.urlVerboseLogging, urlVerboseLogging);
  Take(file.urlResponseJsonErrorsLogging, urlResponseJsonErrorsLogging);
  Take(file.socketsVerboseLogging, socketsVerboseLogging);
  Take(file.testSocketMessageFail, testSocketMessageFail);
  Take(file.testConnectionFail, testConnectionFail);
  Take(file.testSocketsDisconnect, testSocketsDisconnect);
  Take(file.testCommandsFail, testCommandsFail);
  Take(file.testNoInternet, testNoInternet);
  Take(file.requestTimeoutSeconds, requestTimeoutSeconds);
  Take(file.proxy, proxy);
  Take(file.contentHosts, contentHosts);
  Take(file.eventLogUrl, eventLogUrl);
  Take(file.paymentHosts, paymentHosts);
  Take(file.contentHostUrl, contentHostUrl);
  Take(file.helpHosts, helpHosts);
  // Must follow the copies above, since it looks up the name just loaded in the list just loaded.
  SetCurrentServer(defaultServerName);
  ApplyEnvironment();
  return true;
}

std::string BackendConnectionSettings::SocketUrlOf(const std::string& serverUrl) {
  std::string url = serverUrl;
  // rfind with position 0 matches only at the start, and the match is case-sensitive. The 8 and 7
  // are the lengths of the two prefixes; text with neither prefix keeps its start unchanged.
  if (url.rfind("https://", 0) == 0) url = "wss://" + url.substr(8);
  else if (url.rfind("http://", 0) == 0) url = "ws://" + url.substr(7);
  // Both "host/api" and "host/api/" end up as "host/api/v1"; the empty check comes first because
  // back() on an empty string is undefined.
  if (url.empty() || url.back() != '/') url += '/';
  return url + "v1";
}

namespace {
// Splits at commas, trims spaces and tabs, and drops blank pieces: " a, ,b" gives "a" and "b".
std::vector<std::string> SplitHosts(const std::string& list) {
  std::vector<std::string> hosts;
  size_t start = 0;
  while (start <= list.size()) {
    // After the last comma find returns npos, which min turns into the list's size. The last piece
    // then ends there, and start becomes size + 1, which stops the loop.
    const size_t comma = std::min(list.find(',', start), list.size());
    std::string host = list.substr(start, comma - start);
    const auto first = host.find_first_not_of(" \t");
    const auto last = host.find_last_not_of(" \t");
    if (first != std::string::npos) hosts.push_back(host.substr(first, last - first + 1));
    start = comma + 1;
  }
  return hosts;
}
}  // namespace

void BackendConnectionSettings::ApplyEnvironment() {
  // Set ahead of the early return below, so the time-out applies even when no server address is
  // given.
  engine::WebRequest::SetDefaultTimeout(requestTimeoutSeconds);
  // A host variable that is set but empty replaces the list with an empty one, whereas an empty
  // address variable below is ignored.
  if (const char* hosts = std::getenv("VORL_CONTENT_HOSTS")) contentHosts = SplitHosts(hosts);
  if (const char* hosts = std::getenv("VORL_PAYMENT_HOSTS")) paymentHosts = SplitHosts(hosts);
  if (const char* hosts = std::getenv("VORL_HELP_HOSTS")) helpHosts = SplitHosts(hosts);
  if (const char* url = std::getenv("VORL_EVENT_LOG_URL"); url && *url) eventLogUrl = url;
  if (const char* url = std::getenv("VORL_CONTENT_HOST_URL"); url && *url) contentHostUrl = url;
  const std::string server = Env("VORL_SERVER_URL");
  std::string socket = Env("VORL_SOCKET_URL");
  if (server.empty() && socket.empty()) return;
  // A server without its own socket address is reached on the server's host with the ws (or wss)
  // scheme and the path "v1", as proxy discovery builds it.
  if (socket.empty()) socket = SocketUrlOf(server);
  // No entry bore the default name, so one is added under it; the loop below then has an entry to
  // edit.
  if (!_currentServerSettings) {
    serversSettings.push_back(ServerSettings{defaultServerName, {}, {}, {}, {}, false});
    _currentServerSettings = serversSettings.back();
  }
  for (auto& entry : serversSettings) {
    // The first entry of the name is taken, as in SetCurrentServer, so with duplicate names both
    // work on the same one.
    if (entry.name != _currentServerSettings->name) continue;
    // With only VORL_SOCKET_URL set, the entry keeps its own serverUrl. With only VORL_SERVER_URL
    // set, both addresses change, as the socket's has been derived from it.
    if (!server.empty()) entry.serverUrl = server;
    if (!socket.empty()) entry.socketUrl = socket;
    // Refreshes the copy; without this currentServerSettings() would still give the old addresses.
    _currentServerSettings = entry;
    break;
  }
}

std::string BackendConnectionSettings::CurrentServer() const {
  return _currentServerSettings ? _currentServerSettings->name : std::string();
}

void BackendConnectionSettings::SetCurrentServer(const std::string& name) {
  // Cleared first, so an unknown name leaves no server selected rather than the previous one.
  _currentServerSettings.reset();
  for (const auto& entry : serversSettings) {
    if (entry.name == name) {
      _currentServerSettings = entry;
      return;
    }
  }
}

const ServerSettings& BackendConnectionSettings::currentServerSettings() const {
  // A static empty record gives callers a valid reference when no server is selected. Otherwise
  // the reference is into _currentServerSettings, so it must not be kept across a SetCurrentServer
  // call.
  static const ServerSettings kNone;
  return _currentServerSettings ? *_currentServerSettings : kNone;
}

// A name without a password, or the reverse, counts as no credentials, and PutServerRequestHeaders
// then adds no Authorization header.
bool BackendConnectionSettings::isAuthRequired() const { return !username().empty() && !password().empty(); }
std::string BackendConnectionSettings::auth() const { return username() + ":" + password(); }

std::vector<uint8_t> BackendConnectionSettings::authBytes() const {
  const std::string text = auth();
  return std::vector<uint8_t>(text.begin(), text.end());
}

// For the name "a" and password "b" the text "a:b" encodes to "YTpi", which follows the prefix.
std::string BackendConnectionSettings::authBase64() const { return AUTH_HEADER_PREFIX + Records::Base64Encode(authBytes()); }

std::optional<std::pair<std::string, std::string>> BackendConnectionSettings::additionalHeader() const {
  // Half a pair is not sent: both key and value must be filled in.
  if (requestsAdditionalHeaderKey.empty() || requestsAdditionalHeaderValue.empty()) return std::nullopt;
  // Outside debug builds this one key is held back in any letter case, even when the settings file
  // names it; other keys pass.
  if (!kDebugBuild && EqualsIgnoreCase(requestsAdditionalHeaderKey, kBecomeHeaderKey)) return std::nullopt;
  return std::make_pair(requestsAdditionalHeaderKey, requestsAdditionalHeaderValue);
}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(ServerSettings, ProxySettings)

}  // namespace Vorl::Network
