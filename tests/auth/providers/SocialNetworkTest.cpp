#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytics/ChannelUtils.h"
#include "auth/AuthTestSupport.h"
#include "auth/providers/AuthNetwork.h"
#include "auth/providers/CredentialPrefs.h"
#include "auth/providers/MobileDeviceNetwork.h"
#include "data/config/GameConfig.h"
#include "engine/device/Folders.h"

namespace {

using namespace auth_test;
using Merovint::Socnet::CredentialPrefs;
using Merovint::Socnet::MobileDeviceNetwork;
using Merovint::Socnet::ProviderEnvironment;
using Merovint::Socnet::SocnetType;

class SocialNetworkTest : public AuthTest {
 protected:
  ProgressStatePtr Login(SocnetType type) {
    return Run<ProgressState>([this, type](ProgressStatePtr s) { return facade->LoginAsync(type, s); });
  }
  ProgressStatePtr Logout() {
    return Run<ProgressState>([this](ProgressStatePtr s) { return facade->LogoutAsync(s); });
  }
  static std::string PreferencesText() {
    engine::Preferences::Save();
    std::ifstream in(engine::Folders::persistentDataPath() + "/preferences.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(SocialNetworkTest, DeviceLoginMakesOneTokenKeepsItOutOfThePreferencesAndSurvivesARestart) {
  auto state = Login(SocnetType::MobileDevice);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
  ASSERT_TRUE(facade->meUser());
  const std::string token = facade->meUser()->tokenId;
  EXPECT_EQ(facade->meUser()->socialId, Vorl::ChannelUtils::deviceUid());
  EXPECT_EQ(facade->currentPlatformId(), "md");
  EXPECT_EQ(engine::Preferences::GetString("lastUsedNetwork"), "MobileDeviceNetwork");
  EXPECT_EQ(platform::SecretStore::Get("mobileDeviceToken").valueIfAny(), token);
  EXPECT_EQ(PreferencesText().find(token), std::string::npos);

  // A restart, and even a full clearing of the preferences, keeps the anonymous account.
  engine::Preferences::DeleteAll();
  platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
  engine::Scene::Clear();
  facade = engine::SceneObject::Create("SocialNetwork")->MakeComponent<Merovint::Socnet::SocialNetwork>();
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Disconnected);
  ASSERT_TRUE(Login(SocnetType::MobileDevice)->isSuccess());
  EXPECT_EQ(facade->meUser()->tokenId, token);
}

TEST_F(SocialNetworkTest, DeviceTokenFormat) {
  EXPECT_EQ(MobileDeviceNetwork::GenerateAuthToken(0), "");
  EXPECT_EQ(MobileDeviceNetwork::GenerateAuthToken(-3), "");
  for (int i = 0; i < 20; ++i) {
    const std::string token = MobileDeviceNetwork::GenerateAuthToken(64);
    EXPECT_EQ(token.find_first_of("%+/="), std::string::npos) << token;
    ASSERT_GE(token.size(), 90u);
    EXPECT_EQ(token.substr(token.size() - 4), "3d3d");
    // 88 Base64 characters; each "+" or "/" became two and the two "=" became four.
    size_t escaped = 0;
    for (size_t at = 0; (at = token.find("2b", at)) != std::string::npos; at += 2) ++escaped;
    for (size_t at = 0; (at = token.find("2f", at)) != std::string::npos; at += 2) ++escaped;
    EXPECT_GE(token.size(), 90u);
    EXPECT_LE(token.size(), 90u + escaped);
  }
  EXPECT_NE(MobileDeviceNetwork::GenerateAuthToken(64), MobileDeviceNetwork::GenerateAuthToken(64));
}

// A store that cannot be read may still hold the account: no token is made over it. One that
// cannot be written would lose a new token by the next run: no account is started on it.
TEST_F(SocialNetworkTest, TheDeviceLoginFailsWhenTheCredentialStoreCannotBeReadOrWritten) {
  namespace fs = std::filesystem;
  const std::string file = platform::SecretStore::fallbackFilePath();
  struct Case {
    const char* name;
    std::string blocked;  // a directory in this file's place
    const char* error;
  };
  for (const Case& c : {Case{"unreadable", file, MobileDeviceNetwork::kUnreadableError},
                        Case{"unwritable", file + ".tmp", MobileDeviceNetwork::kUnwritableError}}) {
    SCOPED_TRACE(c.name);
    fs::create_directories(c.blocked);
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    auto state = Login(SocnetType::MobileDevice);
    EXPECT_TRUE(state->isFailed());
    EXPECT_EQ(state->error(), c.error);
    EXPECT_FALSE(facade->meUser());
    EXPECT_EQ(PreferencesText().find("mobileDeviceToken"), std::string::npos);
    fs::remove_all(c.blocked);
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    EXPECT_FALSE(platform::SecretStore::Has("mobileDeviceToken")) << "no token was stored";
  }
}

TEST_F(SocialNetworkTest, AStoredDeviceTokenIsUsedUnchanged) {
  CredentialPrefs::Set("mobileDeviceToken", "old+form/token==");
  ASSERT_TRUE(Login(SocnetType::MobileDevice)->isSuccess());
  EXPECT_EQ(facade->meUser()->tokenId, "old+form/token==");
}

TEST_F(SocialNetworkTest, SwitchingProvidersLogsTheFirstOutAndRemembersTheSecond) {
  CredentialPrefs::Set("authSocialId", "ann@example.invalid");
  CredentialPrefs::Set("authToken", "own-token");
  ASSERT_TRUE(Login(SocnetType::MobileDevice)->isSuccess());
  auto* device = facade->Find(SocnetType::MobileDevice);
  ASSERT_TRUE(device->isLogged());

  ASSERT_TRUE(Login(SocnetType::Auth)->isSuccess());
  EXPECT_FALSE(device->isLogged());
  EXPECT_EQ(facade->currentSocnet(), SocnetType::Auth);
  EXPECT_EQ(facade->meUser()->socialId, "ann@example.invalid");
  EXPECT_EQ(facade->meUser()->tokenId, "own-token");
  EXPECT_EQ(engine::Preferences::GetString("lastUsedNetwork"), "AuthNetwork");
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Auth);

  // Logging into the current kind ends at once and leaves the state as it was.
  auto again = Login(SocnetType::Auth);
  EXPECT_TRUE(again->isSuccess());
  EXPECT_FLOAT_EQ(again->progress(), 0.0f);

  Logout();
  EXPECT_FALSE(facade->meUser());
  EXPECT_EQ(facade->currentPlatformId(), "");
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Disconnected);
  // Logout keeps the credentials: the same kind signs in as the same account.
  ASSERT_TRUE(Login(SocnetType::Auth)->isSuccess());
  EXPECT_EQ(facade->meUser()->tokenId, "own-token");
}

TEST_F(SocialNetworkTest, FailedLoginsLeaveNoCurrentProviderAndKeepTheRememberedOne) {
  vorltest::LogCapture log;
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  CredentialPrefs::Set("authSocialId", "ann@example.invalid");  // no token
  auto state = Login(SocnetType::Auth);
  EXPECT_EQ(state->error(), "Login failed: no authToken or authSocialId");
  EXPECT_EQ(facade->currentSocnet(), SocnetType::Disconnected);
  EXPECT_EQ(engine::Preferences::GetString("lastUsedNetwork"), "MobileDeviceNetwork");
  EXPECT_TRUE(log.Contains("Social networks: failed login: Login failed: no authToken or authSocialId"));

  facade->testLoginFail = true;
  state = Login(SocnetType::MobileDevice);
  EXPECT_EQ(state->error(), "test");
  EXPECT_FALSE(facade->current());
  EXPECT_TRUE(log.Contains("Social networks: failed login: test"));
}

TEST_F(SocialNetworkTest, KindsWithoutAProviderAndUnknownRememberedNames) {
  auto state = Login(SocnetType::Disconnected);
  EXPECT_TRUE(state->isSuccess());
  EXPECT_FALSE(facade->current());
  engine::Preferences::SetString("lastUsedNetwork", "SomeOtherBuildNetwork");
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::Disconnected);
  engine::Preferences::SetString("lastUsedNetwork", "VkontakteSocialNetwork");
  EXPECT_EQ(facade->GetLastLoggedNetwork(), SocnetType::VKontakte);
}

TEST_F(SocialNetworkTest, TheAdvertisingAccountPathSignsInFromTheStoredPairWithoutTheSdk) {
  engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>()->adAuth = {"Google", "facebook"};
  CredentialPrefs::Set("adAuthToken", "chosen-token");
  auto state = Login(SocnetType::Google);
  EXPECT_EQ(state->error(), "Login failed: no adAuthToken or adAuthSocialId");

  CredentialPrefs::Set("adAuthSocialId", "chosen-id");
  state = Login(SocnetType::Google);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(facade->meUser()->socialId, "chosen-id");
  EXPECT_EQ(facade->meUser()->tokenId, "chosen-token");
  EXPECT_EQ(platform::GoogleSignIn::signInCalls(), 0);
  // The list is matched by exact name: "facebook" does not select Facebook.
  auto* facebook = dynamic_cast<Merovint::Socnet::ASocialNetwork*>(facade->Find(SocnetType::Facebook));
  EXPECT_FALSE(facebook->isAdAuth());
}

TEST_F(SocialNetworkTest, HardReloginKeepsTheRememberedProvider) {
  ASSERT_TRUE(Login(SocnetType::MobileDevice)->isSuccess());
  auto state = Run<ProgressState>([this](ProgressStatePtr s) { return facade->HardReloginToCurrentSocnetAsync(s); });
  EXPECT_TRUE(state->isSuccess());
  EXPECT_EQ(facade->currentSocnet(), SocnetType::MobileDevice);
  EXPECT_EQ(engine::Preferences::GetString("lastUsedNetwork"), "MobileDeviceNetwork");
}

TEST_F(SocialNetworkTest, InitializeRunsEveryProviderAndEnds) {
  auto state = Run<ProgressState>([this](ProgressStatePtr s) { return facade->Initialize(s); });
  EXPECT_TRUE(state->isSuccess());
  EXPECT_NEAR(state->progress(), 0.7f, 1e-4);
  EXPECT_TRUE(platform::FacebookClient::instance().isInitialized());
}

}  // namespace
