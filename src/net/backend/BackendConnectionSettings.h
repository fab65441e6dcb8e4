#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/common/SingletonComponent.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {

// One server entry. Addresses and credentials are deployment settings: they come from the
// settings file, never from the source.
struct ServerSettings {
  std::string name;
  std::string serverUrl;  // request paths are appended to it as they are
  std::string socketUrl;
  std::string username;
  std::string password;
  bool isNeedGetProxy = false;
};
VORL_RECORD(ServerSettings, VORL_FIELD(name), VORL_FIELD(serverUrl), VORL_FIELD(socketUrl), VORL_FIELD(username),
            VORL_FIELD(password), VORL_FIELD(isNeedGetProxy))

// Where proxy discovery asks, and what it accepts. A discovered address becomes the base of every
// request, so only https addresses on hosts of the allow-list are taken. Deployment settings,
// shipped under "proxy" in the settings file.
struct ProxySettings {
  std::string defaultProxyUrl = "https://check.vorlroom.invalid/check_headers";
  std::string reserveProxyUrl = "https://check-reserve.vorlroom.invalid/check_headers";
  std::string socketHostLabel = "ws";
  std::vector<std::string> allowedHosts;
};
VORL_RECORD(ProxySettings, VORL_FIELD(defaultProxyUrl), VORL_FIELD(reserveProxyUrl), VORL_FIELD(socketHostLabel),
            VORL_FIELD(allowedHosts))

// Where and how the backend client reaches the server. The values come from a JSON settings file
// (SettingsFilePath) read when the component wakes; VORL_SERVER_URL and VORL_SOCKET_URL, when
// set, replace the selected entry's addresses (the run command points the client at the sandbox).
class BackendConnectionSettings : public Merovint::Utils::SingletonComponent<BackendConnectionSettings> {
 public:
  static constexpr const char* USER_AGENT = "vuzeroda-vararu";
  static constexpr const char* AUTH_HEADER_PREFIX = "Basic ";
  // The extra header that lets a tester act as another player; only a debug build sends it.
  static constexpr const char* kBecomeHeaderKey = "X-VORL-BECOME";
  static constexpr bool kDebugBuild =
#ifndef NDEBUG
      true;
#else
      false;
#endif

  std::string requestsAdditionalHeaderKey;
  std::string requestsAdditionalHeaderValue;
  std::vector<ServerSettings> serversSettings;
  std::string defaultServerName = "Product";
  bool selectServerOnStart = false;
  float socketPingDelay = 60;
  bool enableMsgPack = false;
  bool urlVerboseLogging = false;
  bool urlResponseJsonErrorsLogging = false;
  bool socketsVerboseLogging = false;
  bool testSocketMessageFail = false;
  bool testConnectionFail = false;
  bool testSocketsDisconnect = false;
  bool testCommandsFail = false;
  bool testNoInternet = false;
  // Seconds a backend request may stall (no bytes moving) before it fails; also the engine's
  // default for every other web request. 0: never.
  double requestTimeoutSeconds = 30;
  ProxySettings proxy;
  // The hosts that may serve code-free content (the options' "addressable" path is taken only as an
  // https address on one of them). "contentHosts" in the settings file; VORL_CONTENT_HOSTS, a
  // comma-separated list, replaces it when set.
  std::vector<std::string> contentHosts;
  // The hosts whose payment pages the app opens ("host" or "host:port", https only, plain http
  // only from the machine itself). "paymentHosts" in the settings file; VORL_PAYMENT_HOSTS, a
  // comma-separated list, replaces it when set.
  std::vector<std::string> paymentHosts;
  // The hosts whose help pages the app opens (same form and rules as paymentHosts). "helpHosts"
  // in the settings file; VORL_HELP_HOSTS, a comma-separated list, replaces it when set.
  std::vector<std::string> helpHosts;
  // Where the event log posts its packs; empty: they wait on disk. "eventLogUrl" in the settings
  // file; VORL_EVENT_LOG_URL replaces it when set.
  std::string eventLogUrl;
  // The content host's address, ending with "/": the built-in product, frame, hat and effect
  // pictures are files under it. Empty: those pictures are not shown. "contentHostUrl" in the
  // settings file; VORL_CONTENT_HOST_URL replaces it when set.
  std::string contentHostUrl;

  // The selected entry's name; empty when none is selected.
  // The socket address of a server that names none: its URL with the ws or wss scheme and "v1".
  static std::string SocketUrlOf(const std::string& serverUrl);
  std::string CurrentServer() const;
  // Selects the first entry with that name; none when no entry has it.
  void SetCurrentServer(const std::string& name);
  // The selected entry, or an empty one when none is selected.
  const ServerSettings& currentServerSettings() const;
  bool hasCurrentServer() const { return _currentServerSettings.has_value(); }
  const std::string& serverUrl() const { return currentServerSettings().serverUrl; }
  const std::string& socketUrl() const { return currentServerSettings().socketUrl; }
  const std::string& username() const { return currentServerSettings().username; }
  const std::string& password() const { return currentServerSettings().password; }

  bool isAuthRequired() const;
  std::string auth() const;
  std::vector<uint8_t> authBytes() const;
  std::string authBase64() const;

  // The extra header every backend request carries, when both parts are set and this build may
  // send it.
  std::optional<std::pair<std::string, std::string>> additionalHeader() const;

  // Reads the settings file; keeps the current values where the file has no key. Selects
  // defaultServerName afterwards, then applies the environment's addresses and the time-out.
  // False (with the reason) when the file is missing or malformed.
  bool LoadSettingsFile(const std::string& path, std::string* error = nullptr);
  bool LoadSettingsJson(std::string_view json, std::string* error = nullptr);
  // VORL_BACKEND_SETTINGS, else Settings/BackendConnectionSettings.json under the app's assets
  // (VORL_ASSETS, else the assets the build was made from, else "assets" beside the executable).
  static std::string SettingsFilePath();

 protected:
  void OnCreated() override;

 private:
  // VORL_SERVER_URL and VORL_SOCKET_URL over the selected entry, VORL_CONTENT_HOSTS over the
  // content hosts, VORL_CONTENT_HOST_URL over the content host's address, VORL_EVENT_LOG_URL over
  // the event-log address, and the engine's default time-out.
  void ApplyEnvironment();

  std::optional<ServerSettings> _currentServerSettings;
};

}  // namespace Vorl::Network
