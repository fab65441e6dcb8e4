// The sandbox serves the account that started the last session: another account of the backend
// brings its own player and coins, and the device's player comes back with its own when the
// device signs in again. An own account's session is its player's, and only with its current token.
#include "sandbox/AccountWorld.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/StartupWorld.h"
#include "sandbox_tests/SandboxFetchTest.h"

namespace vorltest {
namespace {

class AccountSwitchTest : public SandboxFetchTest {
 protected:
  void SetUp() override {
    SandboxFetchTest::SetUp();
    engine::WebRequest::ClearCookies();
  }
  // The HTTP status and the envelope's "response" of a POST.
  std::pair<int64_t, nlohmann::json> Post(const std::string& path, const nlohmann::json& body) {
    auto request = engine::WebRequest::Post(server.baseUrl() + path, body.dump(), "application/json");
    request->SendWebRequest();
    engine::Engine::StepUntil([&] { return request->isDone(); }, 3000, engine::Engine::kFrameTime, 5);
    const auto answer = nlohmann::json::parse(request->text(), nullptr, false);
    return {request->responseCode(), answer.is_object() && answer.contains("response") ? answer["response"] : nlohmann::json()};
  }
  // The device's player Mira, and Bea, another player of the backend, under her login.
  static sandbox::StartupWorld WorldWithBea() {
    sandbox::StartupWorld world;
    world.player.profile["firstName"] = "Mira";
    sandbox::PlayerWorld bea = sandbox::PlayerWorld::Generate(5151);
    bea.profile["firstName"] = "Bea";
    world.otherAccounts["bea@sandbox.test"] = bea;
    return world;
  }
  void StartSession(const std::string& socialId) { ASSERT_EQ(Post("api/session", {{"socialId", socialId}}).first, 200); }
  int64_t StartSession(const std::string& socialId, const std::string& accessToken) {
    return Post("api/session", {{"socialId", socialId}, {"accessToken", accessToken}}).first;
  }
};

TEST_F(AccountSwitchTest, AnotherAccountsSessionServesItsPlayerAndCoinsUntilTheDeviceSignsInAgain) {
  sandbox::StartupWorld world = WorldWithBea();
  world.accountCoins["bea@sandbox.test"] = 777;
  std::vector<uint64_t> told;
  world.onAccountChanged = [&](const sandbox::PlayerWorld& now) { told.push_back(now.userId); };
  sandbox::SessionSocket socket;
  sandbox::InstallStartupRoutes(server, socket, world);
  const uint64_t device = world.player.userId;
  sandbox::Answer::SetStatusMoney(1000);

  StartSession("device-account");
  EXPECT_EQ(world.player.userId, device) << "the device's own player stays";
  EXPECT_TRUE(told.empty());

  StartSession("bea@sandbox.test");
  EXPECT_EQ(world.player.userId, 5151u);
  EXPECT_EQ(world.player.profile.value("firstName", ""), "Bea");
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 777);

  // Bea spends; the device's player finds its own balance, and Bea hers when she is back.
  sandbox::Answer::SetStatusMoney(700);
  StartSession("device-account");
  EXPECT_EQ(world.player.userId, device);
  EXPECT_EQ(world.player.profile.value("firstName", ""), "Mira");
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 1000);
  StartSession("bea@sandbox.test");
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 700);
  EXPECT_EQ(told, (std::vector<uint64_t>{5151u, device, 5151u}));
}

TEST_F(AccountSwitchTest, AnOwnAccountsSessionServesItsPlayerOnlyWithItsCurrentToken) {
  sandbox::StartupWorld world = WorldWithBea();
  sandbox::SessionSocket socket;
  sandbox::InstallStartupRoutes(server, socket, world);
  auto accounts = std::make_shared<sandbox::AccountWorld>();
  accounts->AddAccount("bea@sandbox.test", "sandbox-bea-2");
  sandbox::InstallAccountRoutes(server, accounts);
  sandbox::LinkAccountPlayers(world, accounts);
  const uint64_t device = world.player.userId;
  auto served = [&] { return world.player.profile.value("firstName", ""); };

  EXPECT_EQ(StartSession("bea@sandbox.test", "a-guessed-token"), 403) << "a login alone opens no session";
  EXPECT_EQ(world.player.userId, device);
  const std::string signIn = Post("api/session/auth", {{"socialId", "bea@sandbox.test"}, {"password", "sandbox-bea-2"}}).second.value("accessToken", "");
  ASSERT_FALSE(signIn.empty());
  EXPECT_EQ(StartSession("bea@sandbox.test", signIn), 200);
  EXPECT_EQ(served(), "Bea");

  // A recovered password: the recovery's token is the one her sessions carry from then on.
  StartSession("device-account");
  ASSERT_EQ(served(), "Mira");
  Post("api/registration/sendPasswordRecoveryCode", {{"login", "bea@sandbox.test"}});
  Post("api/registration/passwordRecoveryConfirm", {{"code", accounts->LastCode("bea@sandbox.test")}});
  const std::string recovered = Post("api/registration/passwordRecovery", {{"password", "sandbox-bea-3"}}).second.value("accessToken", "");
  ASSERT_FALSE(recovered.empty());
  EXPECT_EQ(StartSession("bea@sandbox.test", signIn), 403) << "the token of before the recovery";
  EXPECT_EQ(served(), "Mira");
  EXPECT_EQ(StartSession("bea@sandbox.test", recovered), 200);
  EXPECT_EQ(world.player.userId, 5151u);
  EXPECT_EQ(served(), "Bea");

  // A login registered here is a new player, neither the device's nor Bea's; an address the
  // device's player binds stays the device's.
  Post("api/registration", {{"login", "kai@sandbox.test"}, {"password", "sandbox-kai-1"}});
  Post("api/registration/confirm", {{"code", accounts->LastCode("kai@sandbox.test")}});
  const std::string kai = Post("api/session/auth", {{"socialId", "kai@sandbox.test"}, {"password", "sandbox-kai-1"}}).second.value("accessToken", "");
  EXPECT_EQ(StartSession("kai@sandbox.test", kai), 200);
  EXPECT_EQ(served(), "kai");
  EXPECT_TRUE(Post("api/session", {{"socialId", "kai@sandbox.test"}, {"accessToken", kai}}).second.value("isNeedSex", false))
      << "a new account is asked its sex";
  EXPECT_NE(world.player.userId, device);
  EXPECT_NE(world.player.userId, 5151u);
  StartSession("device-account");
  engine::WebRequest::ClearCookies();  // the device's own flow, not the sign-ins' above
  Post("api/auth/sendCode", {{"login", "robin@sandbox.test"}});
  Post("api/auth/confirmEmail", {{"code", accounts->LastCode("robin@sandbox.test")}});
  Post("api/auth/savePassword", {{"password", "robin-sandbox-1"}});
  const std::string robin = Post("api/session/auth", {{"socialId", "robin@sandbox.test"}, {"password", "robin-sandbox-1"}}).second.value("accessToken", "");
  EXPECT_EQ(StartSession("robin@sandbox.test", robin), 200);
  EXPECT_EQ(world.player.userId, device);
  EXPECT_EQ(served(), "Mira");
}

}  // namespace
}  // namespace vorltest
