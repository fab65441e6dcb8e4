// The sandbox serves the account that started the last session: another account of the backend
// brings its own player and coins, and the device's player comes back with its own when the
// device signs in again.
#include "sandbox/SessionSocket.h"
#include "sandbox/StartupWorld.h"
#include "sandbox_tests/SandboxFetchTest.h"

namespace vorltest {
namespace {

class AccountSwitchTest : public SandboxFetchTest {
 protected:
  void StartSession(const std::string& socialId) {
    const nlohmann::json body{{"socialId", socialId}};
    auto request = engine::WebRequest::Post(server.baseUrl() + "api/session", body.dump(), "application/json");
    request->SendWebRequest();
    engine::Engine::StepUntil([&] { return request->isDone(); }, 3000, engine::Engine::kFrameTime, 5);
    ASSERT_EQ(request->responseCode(), 200);
  }
};

TEST_F(AccountSwitchTest, AnotherAccountsSessionServesItsPlayerAndCoinsUntilTheDeviceSignsInAgain) {
  sandbox::StartupWorld world;
  world.player.profile["firstName"] = "Mira";
  sandbox::PlayerWorld bea = sandbox::PlayerWorld::Generate(5151);
  bea.profile["firstName"] = "Bea";
  world.otherAccounts["bea@sandbox.test"] = bea;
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

}  // namespace
}  // namespace vorltest
