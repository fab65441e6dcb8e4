/*
 * Exercises how a BackendConnectionSettings component fills itself from a JSON file and from
 * environment variables that override parts of it. VORL_BACKEND_SETTINGS names the file, and the
 * other variables each replace one value. The component is expected to be loaded as soon as it
 * exists, so tests set the variables first and call Make() afterwards. The request timeout belongs
 * to engine::WebRequest and not to the component, so the fixture puts it back after each test. The
 * last test loads the app's own file and runs its proxy hosts through BackendProxyController.
 */
#include "net/backend/BackendConnectionSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/device/Folders.h"
#include "net/backend/BackendProxyController.h"
#include "engine/loop/Scene.h"
#include "engine/net/WebRequest.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Network::BackendConnectionSettings;

class BackendConnectionSettingsTest : public vorltest::EngineTest {
 protected:
  // Environment variables and the default timeout belong to the process, not to the test, so a
  // value left behind would reach the next component that is created.
  void TearDown() override {
    unsetenv("VORL_BACKEND_SETTINGS");
    unsetenv("VORL_SERVER_URL");
    unsetenv("VORL_SOCKET_URL");
    unsetenv("VORL_CONTENT_HOSTS");
    unsetenv("VORL_EVENT_LOG_URL");
    // 30 is also what a component created without a settings file is expected to set; the 12 from
    // kFile must not stay in force.
    engine::WebRequest::SetDefaultTimeout(30);
    EngineTest::TearDown();
  }

  // Creating the component is what triggers loading, so a variable set after this call has no part
  // in the values checked. The tests never delete the returned pointer.
  BackendConnectionSettings* Make() { return engine::SceneObject::Create("Settings")->MakeComponent<BackendConnectionSettings>(); }

  // The path is the same on each call, so a second call replaces the first file. EXPECT is used
  // because gtest's ASSERT macros do not compile in a function that returns a value.
  std::string WriteFile(const std::string& text) {
    const std::string path = vorltest::TestDataRoot() + "/settings.json";
    EXPECT_TRUE(engine::Folders::WriteFileAtomically(path, text));
    return path;
  }
};

// The default names the second entry, so choosing the first one by position would show. "Product"
// has no credentials and "Stage" has no socketUrl, and socketPingDelay is left out so that its
// default can be checked.
const char* kFile = R"({
  "defaultServerName": "Stage",
  "requestTimeoutSeconds": 12,
  "enableMsgPack": true,
  "proxy": {"allowedHosts": ["edge.example.org"]},
  "serversSettings": [
    {"name": "Product", "serverUrl": "https://p.example/", "socketUrl": "wss://p.example/ws"},
    {"name": "Stage", "serverUrl": "https://s.example/", "username": "qa", "password": "secret", "isNeedGetProxy": true}
  ]
})";

TEST_F(BackendConnectionSettingsTest, EntriesAndCredentialsComeFromTheSettingsFile) {
  // setenv copies the text, so the temporary path may die at the end of this statement.
  setenv("VORL_BACKEND_SETTINGS", WriteFile(kFile).c_str(), 1);
  auto* settings = Make();
  EXPECT_EQ(settings->CurrentServer(), "Stage");
  EXPECT_EQ(settings->serverUrl(), "https://s.example/");
  EXPECT_TRUE(settings->currentServerSettings().isNeedGetProxy);
  EXPECT_TRUE(settings->enableMsgPack);
  EXPECT_TRUE(settings->isAuthRequired());
  EXPECT_EQ(settings->auth(), "qa:secret");
  // The user name and password joined by a colon make nine bytes, hence twelve Base64 characters
  // without '=' padding.
  EXPECT_EQ(settings->authBase64(), "Basic cWE6c2VjcmV0");
  // Loading also changes the process-wide timeout, here to the file's requestTimeoutSeconds.
  EXPECT_DOUBLE_EQ(engine::WebRequest::DefaultTimeout(), 12.0);
  EXPECT_DOUBLE_EQ(settings->socketPingDelay, 60.0f);  // not in the file: its default
  EXPECT_EQ(settings->proxy.allowedHosts, std::vector<std::string>{"edge.example.org"});
  EXPECT_EQ(settings->proxy.socketHostLabel, "ws");  // not in the file: its default

  settings->SetCurrentServer("Product");
  EXPECT_FALSE(settings->isAuthRequired());
  EXPECT_EQ(settings->socketUrl(), "wss://p.example/ws");
  // Selecting an unknown name does not keep the previous entry: afterwards there is no current
  // server, and serverUrl() gives an empty string instead of failing.
  settings->SetCurrentServer("Nowhere");
  EXPECT_FALSE(settings->hasCurrentServer());
  EXPECT_EQ(settings->serverUrl(), "");
}

TEST_F(BackendConnectionSettingsTest, TheRunCommandPointsTheSelectedEntryAtTheSandbox) {
  setenv("VORL_BACKEND_SETTINGS", WriteFile(kFile).c_str(), 1);
  // This replaces the address of the selected entry only; the selection itself still comes from
  // the file's defaultServerName.
  setenv("VORL_SERVER_URL", "http://127.0.0.1:9999/", 1);
  auto* settings = Make();
  EXPECT_EQ(settings->CurrentServer(), "Stage");
  EXPECT_EQ(settings->serverUrl(), "http://127.0.0.1:9999/");
}

TEST_F(BackendConnectionSettingsTest, ContentHostsComeFromTheFileAndTheEnvironmentReplacesThem) {
  const std::string file = R"({"defaultServerName": "P", "contentHosts": ["cdn.example.org", "cdn2.example.org"]})";
  struct Row {
    const char* name;
    // Unset and empty differ here: unset keeps the file's list, while empty replaces it with no
    // hosts at all. In the second row the text splits at its commas into three parts, the blank
    // middle one is dropped, the others lose their spaces, and the port stays.
    const char* env;  // nullptr: unset
    std::vector<std::string> hosts;
  };
  const Row rows[] = {
      {"the file's list", nullptr, {"cdn.example.org", "cdn2.example.org"}},
      {"the environment's list, spaces and empty parts dropped", " a.example , ,b.example:8443 ", {"a.example", "b.example:8443"}},
      {"an empty variable: no host", "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.env) setenv("VORL_CONTENT_HOSTS", row.env, 1);
    else unsetenv("VORL_CONTENT_HOSTS");
    setenv("VORL_BACKEND_SETTINGS", WriteFile(file).c_str(), 1);
    // A new component for each row, since one created earlier has already taken its values.
    EXPECT_EQ(Make()->contentHosts, row.hosts);
  }
  // Without a file the variable still applies.
  setenv("VORL_BACKEND_SETTINGS", (vorltest::TestDataRoot() + "/none.json").c_str(), 1);
  // The path set above names a file that was not written, so this list can come from the variable
  // alone.
  setenv("VORL_CONTENT_HOSTS", "c.example", 1);
  EXPECT_EQ(Make()->contentHosts, std::vector<std::string>{"c.example"});
}

TEST_F(BackendConnectionSettingsTest, TheContentHostsAddressComesFromTheFileAndTheEnvironmentReplacesIt) {
  struct Row {
    const char* name;
    const char* file;
    const char* env;  // nullptr: unset
    const char* url;
  };
  const Row rows[] = {
      {"the file's address", R"({"contentHostUrl": "https://cdn.example.org/"})", nullptr, "https://cdn.example.org/"},
      {"the environment's over the file's", R"({"contentHostUrl": "https://cdn.example.org/"})",
       "http://127.0.0.1:9999/content/host/", "http://127.0.0.1:9999/content/host/"},
      {"neither: none", R"({})", nullptr, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.env) setenv("VORL_CONTENT_HOST_URL", row.env, 1);
    else unsetenv("VORL_CONTENT_HOST_URL");
    setenv("VORL_BACKEND_SETTINGS", WriteFile(row.file).c_str(), 1);
    EXPECT_EQ(Make()->contentHostUrl, row.url);
  }
  // TearDown does not clear this variable, so the test does it here; otherwise it would override
  // the file in later tests.
  unsetenv("VORL_CONTENT_HOST_URL");
}

TEST_F(BackendConnectionSettingsTest, TheEventLogAddressComesFromTheFileAndTheEnvironmentReplacesIt) {
  struct Row {
    const char* name;
    const char* file;
    // Unlike VORL_CONTENT_HOSTS, an empty value here counts as not set and keeps the file's
    // address.
    const char* env;  // nullptr: unset
    const char* url;
  };
  const Row rows[] = {
      {"the file's address", R"({"eventLogUrl": "https://events.example.org/log"})", nullptr, "https://events.example.org/log"},
      {"the environment's over the file's", R"({"eventLogUrl": "https://events.example.org/log"})",
       "http://127.0.0.1:9999/eventlog", "http://127.0.0.1:9999/eventlog"},
      {"an empty variable keeps the file's", R"({"eventLogUrl": "https://events.example.org/log"})", "",
       "https://events.example.org/log"},
      {"neither: none", R"({})", nullptr, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.env) setenv("VORL_EVENT_LOG_URL", row.env, 1);
    else unsetenv("VORL_EVENT_LOG_URL");
    setenv("VORL_BACKEND_SETTINGS", WriteFile(row.file).c_str(), 1);
    EXPECT_EQ(Make()->eventLogUrl, row.url);
  }
  unsetenv("VORL_EVENT_LOG_URL");
  unsetenv("VORL_BACKEND_SETTINGS");  // the app's own file names one
  // Only presence is checked, so the address in the app's file can change without touching this
  // test.
  EXPECT_FALSE(Make()->eventLogUrl.empty());
}

TEST_F(BackendConnectionSettingsTest, MalformedOrMissingFileLeavesNoServerAndSaysWhy) {
  auto* settings = Make();
  std::string error;
  // The JSON itself is valid, but serversSettings is a number where a list of entries belongs, so
  // loading must report failure and give a reason.
  EXPECT_FALSE(settings->LoadSettingsJson(R"({"serversSettings": 5})", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(settings->LoadSettingsFile(vorltest::TestDataRoot() + "/missing.json", &error));
  // The same string is reused, so looking for the file name shows that the text now describes the
  // second failure and not the first.
  EXPECT_NE(error.find("missing.json"), std::string::npos);

  // The capture has to exist before Make(), because the message is logged while the component
  // loads.
  vorltest::LogCapture log;
  setenv("VORL_BACKEND_SETTINGS", WriteFile("{ not json").c_str(), 1);
  auto* broken = Make();
  EXPECT_FALSE(broken->hasCurrentServer());
  EXPECT_TRUE(log.Contains("[BackendConnectionSettings] Malformed settings file"));
}

TEST_F(BackendConnectionSettingsTest, ExtraHeaderNeedsBothPartsAndImpersonationNeedsADebugBuild) {
  auto* settings = Make();
  settings->requestsAdditionalHeaderKey = "X-Extra";
  // A key without a value yields no header at all, not a header with an empty value.
  EXPECT_FALSE(settings->additionalHeader());
  settings->requestsAdditionalHeaderValue = "v";
  // ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(settings->additionalHeader());
  EXPECT_EQ(settings->additionalHeader()->first, "X-Extra");
  settings->requestsAdditionalHeaderKey = "x-vorl-become";
  // Comparing with the constant lets the test hold in both kinds of build: the header is present
  // when kDebugBuild is true and absent when it is false.
  EXPECT_EQ(settings->additionalHeader().has_value(), BackendConnectionSettings::kDebugBuild);
}

TEST_F(BackendConnectionSettingsTest, WithoutAFileTheRunCommandsAddressesAndTheDefaultTimeOutApply) {
  setenv("VORL_BACKEND_SETTINGS", (vorltest::TestDataRoot() + "/none.json").c_str(), 1);
  setenv("VORL_SERVER_URL", "http://127.0.0.1:9999/", 1);
  setenv("VORL_SOCKET_URL", "ws://127.0.0.1:9999/socket", 1);
  // A value other than 30 is set first, so the check at the end proves that creating the component
  // applied the default.
  engine::WebRequest::SetDefaultTimeout(5);
  auto* settings = Make();
  // With no file there is still an entry named "Product", which gives the two address variables
  // something to fill.
  EXPECT_EQ(settings->CurrentServer(), "Product");
  EXPECT_EQ(settings->serverUrl(), "http://127.0.0.1:9999/");
  EXPECT_EQ(settings->socketUrl(), "ws://127.0.0.1:9999/socket");
  EXPECT_DOUBLE_EQ(engine::WebRequest::DefaultTimeout(), 30.0);
}

TEST_F(BackendConnectionSettingsTest, TheShippedFileLetsProxyDiscoveryAcceptItsHosts) {
  unsetenv("VORL_BACKEND_SETTINGS");  // the app's own file under VORL_ASSETS
  vorltest::LogCapture log;
  auto* settings = Make();
  ASSERT_TRUE(settings->hasCurrentServer()) << "the shipped settings file did not load";
  // The prefix alone is searched for, so whatever the component logs under it while loading the
  // app's file fails the test.
  EXPECT_FALSE(log.Contains("[BackendConnectionSettings]"));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(settings->proxy.allowedHosts.empty());
  Vorl::BackendProxyController proxy;  // no settings of its own: it reads the connection settings
  for (const auto& host : settings->proxy.allowedHosts) {
    EXPECT_TRUE(proxy.IsAllowedProxyAddress("https://" + host + "/")) << host;
    // The host is the same as in the line before, so it is the scheme alone that gets the address
    // refused.
    EXPECT_FALSE(proxy.IsAllowedProxyAddress("http://" + host + "/")) << host;
  }
  EXPECT_EQ(proxy.GET_DEFAULT_PROXY_URL().rfind("https://", 0), 0u);
  EXPECT_EQ(proxy.GET_RESERVE_PROXY_URL().rfind("https://", 0), 0u);
}

}  // namespace
