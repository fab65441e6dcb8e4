// The device account signs in end to end: the facade's login, then the backend session start
// against the sandbox carries the device uid and the stored token, the same on every start.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "analytics/ChannelUtils.h"
#include "auth/providers/SocialNetwork.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendTestSupport.h"
#include "platform/SecretStore.h"
#include "platform/SocialSdk.h"
#include "sandbox/SessionSocket.h"

namespace {

using namespace backend_test;
using Merovint::Socnet::SocialNetwork;

class DeviceSessionTest : public BackendTest {
 protected:
  void SetUp() override {
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    std::filesystem::remove(platform::SecretStore::fallbackFilePath());
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    platform::ResetSocialSdksForTests();
    ASSERT_TRUE(socket.Start());
    socket.SetSession(4242, "sid-4242");
    settings->serversSettings[1].socketUrl = socket.url();
    settings->SetCurrentServer("Sandbox");
    facade = engine::SceneObject::Create("SocialNetwork")->MakeComponent<SocialNetwork>();
    SessionEnvironment env;
    env.meUser = [this]() -> std::optional<SocialUser> {
      auto me = facade->meUser();
      if (!me) return std::nullopt;
      return SocialUser{me->socialId, me->tokenId};
    };
    env.currentSocnet = [this] { return facade->currentSocnet(); };
    backend->SetupSessionDependencies(env);
  }
  void TearDown() override {
    engine::WebRequest::ClearCookies();
    platform::SecretStore::ResetForTests();
    BackendTest::TearDown();
  }
  bool Run(engine::Routine routine) {
    auto h = backend->StartRoutine(std::move(routine));
    return engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000);
  }
  nlohmann::json LastSessionStart() {
    auto request = server.LastRequest("api/session");
    return request ? request->Json() : nlohmann::json();
  }
  sandbox::SessionSocket socket;
  SocialNetwork* facade = nullptr;
};

TEST_F(DeviceSessionTest, TheDeviceAccountStartsTheSameSessionEveryTime) {
  auto login = std::make_shared<Merovint::Utils::ProgressState>();
  ASSERT_TRUE(Run(facade->LoginAsync(Vorl::SocnetType::MobileDevice, login)));
  ASSERT_TRUE(login->isSuccess()) << login->error();
  const std::string token = facade->meUser()->tokenId;

  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  ASSERT_TRUE(Run(state->SafeContinue(backend->Reconnect(state))));
  EXPECT_TRUE(state->isSuccess()) << state->error();
  const nlohmann::json first = LastSessionStart();
  EXPECT_EQ(first.value("socialId", ""), Vorl::ChannelUtils::deviceUid());
  EXPECT_EQ(first.value("accessToken", ""), token);

  // A restart of the app: the stored token signs in as the same account.
  platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
  facade->DeleteLocalData();
  auto again = std::make_shared<Merovint::Utils::ProgressState>();
  ASSERT_TRUE(Run(facade->LoginAsync(Vorl::SocnetType::MobileDevice, again)));
  EXPECT_EQ(facade->meUser()->tokenId, token);
}

}  // namespace
