// The app itself killed in the middle of a purchase: the real `vorlroom` program buys a coin pack
// in the bank against this test's sandbox, the store has taken the payment and the server holds
// its verification when the process is killed; the program started again through its own
// start-up verifies the kept receipt, and the coins are credited once.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lobby/StoreEndToEndSupport.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

extern char** environ;

namespace startup_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVerifyPath = "api/payment/googlePlay";

class AppKillPurchaseEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    folder = fs::path(vorltest::TestDataRoot()) / "killed-app";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder / "device");
    // The store stand-in of the program sells the packs, signed with the key the server checks.
    nlohmann::json products = nlohmann::json::array();
    for (const auto& pack : packs)
      products.push_back({{"id", pack.value("sku", "")}, {"price", pack.value("price", 0.0)}, {"title", "coins"}, {"description", ""}});
    std::ofstream(folder / "store.json") << nlohmann::json{{"signingKey", paytest::kSigningKey}, {"currency", "EUR"},
                                                           {"priceFormat", "{0} €"}, {"products", products}}
                                                .dump();
  }
  void TearDown() override {
    if (child > 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      child = 0;
    }
    StoreEndToEndTest::TearDown();
  }

  // The program next to this test program's build folder.
  static std::string AppPath() {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return {};
    return (fs::path(self).parent_path().parent_path() / "src" / "vorlroom").string();
  }

  // Starts the program on the device folder, playing `journey`; its output goes to `log`.
  void Spawn(const std::string& journey, const std::string& name) {
    const fs::path script = folder / (name + ".journey");
    std::ofstream(script) << journey;
    log = folder / (name + ".log");
    std::vector<std::string> environment;
    const char* replaced[] = {"VORL_SERVER_URL=", "VORL_SOCKET_URL=", "VORL_CONTENT_URL=", "VORL_DATA_DIR=",
                              "VORL_STORE_SETTINGS=", "VORL_ADS_SDK_KEY=", "VORL_EVENT_LOG_URL="};
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool skip = false;
      for (const char* r : replaced) skip = skip || entry.rfind(r, 0) == 0;
      if (!skip) environment.push_back(entry);
    }
    environment.push_back("VORL_SERVER_URL=" + server.baseUrl());
    environment.push_back("VORL_SOCKET_URL=" + socket.url());
    environment.push_back("VORL_CONTENT_URL=" + server.baseUrl() + "content/groups/");
    environment.push_back("VORL_DATA_DIR=" + (folder / "device").string());
    environment.push_back("VORL_STORE_SETTINGS=" + (folder / "store.json").string());
    environment.push_back("VORL_ADS_SDK_KEY=" + std::string(86, 'k'));
    environment.push_back("VORL_EVENT_LOG_URL=" + server.baseUrl() + "eventlog");
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string app = AppPath();
    std::string scriptArg = script.string(), outArg = (folder / name).string();
    std::string journeyOption = "--journey", outOption = "--journey-out";
    char* argv[] = {const_cast<char*>(app.c_str()), journeyOption.data(), scriptArg.data(), outOption.data(), outArg.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawn(&child, app.c_str(), &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(spawned, 0) << "cannot start " << app;
  }
  // Serves the program (this process's sandbox answers it) until `done` or about two minutes.
  bool ServeUntil(const std::function<bool()>& done) {
    return engine::Engine::StepUntil(done, 24000, 1.0f / 60, 5);
  }
  bool Exited(int* status) {
    if (child <= 0) return true;
    if (waitpid(child, status, WNOHANG) != child) return false;
    child = 0;
    return true;
  }
  std::string LogTail() const {
    std::ifstream in(log);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
  }
  // Receipts the program keeps on its device until the server has accepted them.
  int KeptReceipts() const {
    int n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder / "device", ec); it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file() && it->path().parent_path().filename() == "unreleasedPayments") ++n;
    return n;
  }

  nlohmann::json packs;
  fs::path folder;
  fs::path log;
  pid_t child = 0;
};

TEST_F(AppKillPurchaseEndToEndTest, TheAppKilledBetweenThePaymentAndItsVerificationCreditsTheCoinsOnceAfterItsNextStart) {
  const std::string app = AppPath();
  ASSERT_TRUE(fs::exists(app)) << app;
  server.HoldAnswers(kVerifyPath);
  Spawn("wait log \"OnInitialized iaps\" within 90\n"
        "wait screen LobbyScreen within 90\n"
        "whenever dialog ValueOffersDialog on LobbyScreen at most 3 tap _closeButton\n"
        "wait tap _coinsButton within 30\n"
        "tap _coinsButton\n"
        "wait dialog BankDialog within 30\n"
        "wait tap _buyButton within 30\n"
        "tap _buyButton\n"
        "wait 600\n",
        "buy");
  if (HasFatalFailure()) return;
  int status = 0;
  const bool held = ServeUntil([&] { return server.HeldCount(kVerifyPath) == 1 || Exited(&status); });
  ASSERT_TRUE(held && child > 0) << "the program never asked for the verification:\n" << LogTail();
  EXPECT_EQ(KeptReceipts(), 1) << "the receipt is on the device before the server answers";
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  child = 0;
  EXPECT_TRUE(WIFSIGNALED(status));
  // The server's answer goes to a connection that is gone.
  server.StopHolding(kVerifyPath);
  engine::Engine::Step(20, 1.0f / 60);
  EXPECT_EQ(KeptReceipts(), 1) << "the receipt outlived the process";
  const int verificationsBefore = payments->verifications;
  const long long credited = sandbox::Answer::StatusMoney();

  // Started again as a player starts it: the kept receipt is sent once more and settled.
  Spawn("wait screen LobbyScreen within 90\n"
        "wait 600\n",
        "again");
  if (HasFatalFailure()) return;
  const bool settled = ServeUntil([&] { return (payments->verifications > verificationsBefore && KeptReceipts() == 0) || Exited(&status); });
  EXPECT_TRUE(settled && KeptReceipts() == 0) << "the next start did not settle the receipt:\n" << LogTail();
  EXPECT_GT(payments->verifications, verificationsBefore) << "the next start sent the kept receipt";
  EXPECT_EQ(payments->credits, 1) << "credited exactly once";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), credited) << "the second verification credited nothing more";
  bool onePack = false;
  for (const auto& [sku, coins] : payments->coinsBySku) onePack = onePack || credited == sandbox::Answer::kStartMoney + coins;
  EXPECT_TRUE(onePack) << "the balance holds one pack's coins: " << credited;
}

}  // namespace
}  // namespace startup_test
