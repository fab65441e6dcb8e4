// The whole app, built as main builds it, against a sandbox that damages its answers and frames as
// a broken or hostile server would. Whatever the damage, the app neither crashes nor hangs: it
// reaches the lobby or shows the connection error with a retry, and once the server is sound
// again that retry reaches the lobby. The one other end is the sign-in screen of a first start
// whose pre-login answer was damaged: only that answer tells a new device to sign in with the
// device account, so without it the player picks an account, as on any first start the server
// does not sign in by itself.
//
// The seeds are spread over a fixed number of shards, each a test of its own: VORL_DAMAGE_SEEDS
// (4 unless set) seeds from VORL_DAMAGE_FIRST_SEED (1 unless set) on, read when the tests run, so
// the list of tests stays the same whatever is asked. A failure names its seed; to replay it:
//   VORL_DAMAGE_FIRST_SEED=<seed> VORL_DAMAGE_SEEDS=1 ctest -R StartupDamage.*shard0
#include <algorithm>
#include <cstdlib>

#include "app/AppBoot.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/ui/UiElements.h"
#include "sandbox/Damage.h"
#include "sandbox/PopupRoutes.h"
#include "ui/dialogs/common/AppStateDialogs.h"

namespace startup_test {
namespace {

// Frames of 1/60 s from the first frame to where start-up ends: a lost session confirmation
// (60 s) and a retry after it, then content groups retried 1.5 to 5 s apart, or every connection
// attempt timing out (3 s each, five retries 1 to 5 s apart), fit in under this. A slow drip takes
// its time on the wall clock, a frame about a millisecond of it.
constexpr int kFrameBudget = 9000;

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

constexpr int kShards = 16;

// The seeds of one shard: every kShards-th of those asked for.
std::vector<uint64_t> ShardSeeds(int shard) {
  const uint64_t count = EnvNumber("VORL_DAMAGE_SEEDS", 4);
  const uint64_t first = EnvNumber("VORL_DAMAGE_FIRST_SEED", 1);
  std::vector<uint64_t> seeds;
  for (uint64_t i = static_cast<uint64_t>(shard); i < count; i += kShards) seeds.push_back(first + i);
  return seeds;
}

class StartupDamageTest : public StartupTest, public ::testing::WithParamInterface<int> {
 protected:
  bool InLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }
  bool OnSignIn() const { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }
  static bool PreloginDamaged(const std::vector<std::string>& damage) {
    return std::any_of(damage.begin(), damage.end(),
                       [](const std::string& line) { return line.find(": pre_login/get #") != std::string::npos; });
  }

  // The retry button of the connection error on display, or null.
  engine::Button* OfferedRetry() const {
    using namespace Vorl::UI::Dialogs;
    const Vorl::UI::UiTypePtr errors[] = {&Vorl::UI::UiTypes::Of<BackendConnectionErrorDialog>(),
                                          &Vorl::UI::UiTypes::Of<NoInternetDialog>(),
                                          &Vorl::UI::UiTypes::Of<NoResourcesDialog>()};
    for (auto* model : uiManager->visibleDialogs())
      for (auto type : errors)
        if (type->IsExactTypeOf(model) && model->view()) {
          auto* retry = engine::TemplateParts(model->view()->sceneObject()).Find<engine::Button>("_retryButton");
          if (retry && retry->sceneObject()->isActiveInTree() && retry->interactable()) return retry;
        }
    return nullptr;
  }

  // What the player sees, for failure messages.
  std::string OnDisplay() const {
    std::string out = "screen \"" + CurrentScreen() + "\"" + (LoadingVisible() ? " under the loading cover" : "");
    for (auto* model : uiManager->visibleDialogs()) out += ", " + model->typeName();
    for (auto& queued : uiManager->queuedDialogs()) out += ", queued " + queued.dialog->typeName();
    return out;
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out.empty() ? "  (none)\n" : out;
  }

  void RunSeed(uint64_t seed) {
    auto damage = std::make_unique<sandbox::Damage>(server, socket, sandbox::Damage::Options{seed});
    StartApp();
    const bool ended = StepUntil([&] { return InLobby() || OnSignIn() || OfferedRetry(); }, kFrameBudget);
    ASSERT_TRUE(ended) << "neither the lobby, the sign-in screen nor a retry within " << kFrameBudget << " frames (" << OnDisplay()
                       << "); the damage:\n"
                       << Lines(damage->log());
    if (OnSignIn()) {
      ASSERT_TRUE(PreloginDamaged(damage->log())) << "the sign-in screen with a sound pre-login answer; the damage:\n"
                                                  << Lines(damage->log());
    }
    // The server goes on pushing (damaged) while the player looks: nothing breaks.
    for (const auto& [method, data] : sandbox::PopupPushes::All()) socket.Push(method, data);
    Step(300);
    if (InLobby() || OnSignIn()) return;
    engine::Button* retry = OfferedRetry();
    ASSERT_NE(retry, nullptr) << "the retry went away (" << OnDisplay() << "); the damage:\n"
                              << Lines(damage->log());
    // The server is sound again: the player's retry reaches the lobby.
    const std::string damages = Lines(damage->log());
    damage.reset();
    retry->Click();
    EXPECT_TRUE(StepUntil([&] { return InLobby(); }, kFrameBudget))
        << "the retry did not reach the lobby (" << OnDisplay() << "); the damage:\n"
        << damages;
  }
};

TEST_P(StartupDamageTest, TheAppReachesTheLobbyOrOffersARetry) {
  const std::vector<uint64_t> seeds = ShardSeeds(GetParam());
  if (seeds.empty()) GTEST_SKIP() << "no seed falls to this shard";
  for (const uint64_t seed : seeds) {
    SCOPED_TRACE("damage seed " + std::to_string(seed));
    RunSeed(seed);
    StopApp();
    ForgetStoredState();
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, StartupDamageTest, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& info) { return "shard" + std::to_string(info.param); });

}  // namespace
}  // namespace startup_test
