// Moderation bans against the sandbox: the configured times, the server's pushes and the countdown
// on the stepped engine clock.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/ModerationController.h"
#include "room/game/RoomSandboxSupport.h"

namespace room_test {
namespace {

using namespace Vorl;

// Fixture for the three bans (image, message, name). A test calls Load to configure the module and
// start the controller, moves the clock with Seconds, and reads changes to see which bans were
// told as changed.
class ModerationControllerTest : public RoomSandboxTest {
 protected:
  // The base builds the sandbox first, since the controller is wired to its backend. The listener
  // is added before any Load, so changes also gathers what a load itself tells; tests that care
  // about later events clear it first.
  void SetUp() override {
    RoomSandboxTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    moderation.SetupDependencies(backend);
    moderation.onBanChanged.Add([this](const BanType& type) { changes.push_back(type); });
  }
  // The controller is cleared while the sandbox still stands. The modules configuration is one
  // shared instance, so moderation is disabled here, or it would still be on for the next test.
  void TearDown() override {
    moderation.Clear();
    Config::ModulesConfig::instance().DisableModules({"moderation"});
    RoomSandboxTest::TearDown();
  }
  // Writes the three times, in seconds, into the module's JSON and has the controller read them.
  // The update must come before Initialize, which takes its times from the configuration.
  // Load(true, 90, 5, 0) gives an image ban of 90 s, a message ban of 5 s and no name ban.
  void Load(bool enabled, int image, int message, int name) {
    Config::ModulesConfig::instance().Setup();
    const std::string json = R"({"bansTimeLeft":{"image":)" + std::to_string(image) + R"(,"message":)" +
                             std::to_string(message) + R"(,"name":)" + std::to_string(name) + "}}";
    Config::ModulesConfig::instance().UpdateModules({{"moderation", enabled, {json}}});
    moderation.Initialize();
  }
  // Whole seconds of engine time.
  static void Seconds(int n) { engine::Engine::Step(n * 60, 1.0f / 60); }

  GameConfig* config = nullptr;
  ModerationController moderation;
  std::vector<BanType> changes;
};

TEST_F(ModerationControllerTest, ConfiguredBansCountDownOnTheEngineClock) {
  // Units that are zero are left out of the text: 3600 gives "1h." without minutes, and 90000 =
  // 86400 + 3600 gives "1d. 1h.". Zero seconds means no ban and an empty text.
  const struct {
    int seconds;
    std::string text;
  } texts[] = {{90, "1m. 30s."}, {59, "59s."}, {3600, "1h."}, {3 * 3600 + 120, "3h. 2m."}, {90000, "1d. 1h."}, {0, ""}};
  for (const auto& t : texts) {
    Load(true, t.seconds, 0, 0);
    EXPECT_EQ(moderation.isImageBanActive(), t.seconds > 0) << t.seconds;
    EXPECT_EQ(moderation.GetImageBanTimeText(), t.text) << t.seconds;
  }

  Load(true, 90, 5, 0);
  EXPECT_TRUE(moderation.isImageBanActive());
  EXPECT_TRUE(moderation.isMessageBanActive());
  EXPECT_FALSE(moderation.isNameBanActive());
  // Drops what the loads above told, so the comparison below sees just the end of the message ban.
  changes.clear();
  Seconds(5);
  EXPECT_FALSE(moderation.isMessageBanActive()) << "five ticks end a five-second ban";
  EXPECT_EQ(changes, std::vector<BanType>{BanType::message}) << "its end is told";
  EXPECT_EQ(moderation.TimeLeft(BanType::image), 85);
  // 5 + 85 = 90 seconds have now passed, exactly the length of the image ban.
  Seconds(85);
  EXPECT_FALSE(moderation.isImageBanActive());
  EXPECT_EQ(moderation.GetImageBanTimeText(), "");
  Seconds(3);
  EXPECT_EQ(moderation.TimeLeft(BanType::image), 0) << "a finished ban never goes below zero";

  // A new load that clears a running ban: the old countdown does not tick past it.
  Load(true, 0, 30, 0);
  // Takes the 30 s ban to a running countdown before the zero load replaces it; the two seconds
  // afterwards give a leftover countdown time to show itself.
  Seconds(1);
  Load(true, 0, 0, 0);
  Seconds(2);
  EXPECT_EQ(moderation.TimeLeft(BanType::message), 0);
}

TEST_F(ModerationControllerTest, PushesSetOneBanEachAndADisabledModuleHearsNone) {
  Load(true, 0, 10, 0);
  socket.Push("moderation.messageBan", R"({"banTimeLeft":3600})");
  // The configured ban starts at 10 and can only fall, so a value above 10 proves that the push
  // has been applied.
  ASSERT_TRUE(Until([&] { return moderation.TimeLeft(BanType::message) > 10; }));
  // 3600 - 2 = 3598. If the countdown of the configured ban still ran beside the new one, two
  // ticks a second would give 3596.
  Seconds(2);
  EXPECT_EQ(moderation.TimeLeft(BanType::message), 3598) << "the old countdown stopped: one tick a second";

  socket.Push("moderation.nameBan", R"({"banTimeLeft":120})");
  socket.Push("moderation.imageBan", R"({"banTimeLeft":45})");
  ASSERT_TRUE(Until([&] { return moderation.isNameBanActive() && moderation.isImageBanActive(); }));
  socket.Push("moderation.nameBan", R"({"banTimeLeft":0})");
  ASSERT_TRUE(Until([&] { return !moderation.isNameBanActive(); })) << "a push of 0 ends the ban at once";
  EXPECT_TRUE(moderation.isImageBanActive());

  // Off: no listener, and the times keep what they had.
  const int32_t message = moderation.TimeLeft(BanType::message);
  // None of the 500s may be taken over while the module is off. The image ban seen next is the one
  // pushed with 45 s, and the name ban stays ended by the push of 0.
  Load(false, 500, 500, 500);
  EXPECT_TRUE(moderation.isImageBanActive());
  EXPECT_NE(moderation.TimeLeft(BanType::message), 500);
  socket.Push("moderation.nameBan", R"({"banTimeLeft":300})");
  // The absence of an effect cannot be waited for, so a fixed number of frames gives the push time
  // to arrive before the name ban is checked.
  Step(60);
  EXPECT_FALSE(moderation.isNameBanActive());
  // At most, not equal: the check holds whether the kept time stands still or goes on falling.
  EXPECT_LE(moderation.TimeLeft(BanType::message), message);
}

TEST_F(ModerationControllerTest, TheBansOfAnAccountEndAtItsLogout) {
  Load(true, 90, 600, 30);
  changes.clear();
  moderation.ClearForLogout();
  EXPECT_FALSE(moderation.isImageBanActive());
  EXPECT_FALSE(moderation.isMessageBanActive());
  EXPECT_FALSE(moderation.isNameBanActive());
  EXPECT_EQ(changes, (std::vector<BanType>{BanType::image, BanType::message, BanType::name})) << "each end is told";
  // The next account's load names no times: nothing of the last account's bans comes back.
  Config::ModulesConfig::instance().Setup();
  // The module is on but its JSON is empty, so a time left over from the 600 s message ban would
  // show up here.
  Config::ModulesConfig::instance().UpdateModules({{"moderation", true, {"{}"}}});
  moderation.Initialize();
  Seconds(2);
  EXPECT_FALSE(moderation.isMessageBanActive());
  EXPECT_EQ(moderation.GetMessageBanTimeText(), "");
}

}  // namespace
}  // namespace room_test
