// Content groups from the sandbox's content server: sizes, free space, checksums, the retry ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/shell/AddressableCommonLoader.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Engine.h"
#include "platform/ContentGroupService.h"
#include "platform/NativeProxy.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "sandbox/StartupWorld.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/UIManager.h"
#include "support/TestSupport.h"

namespace {

using Merovint::Utils::ProgressState;
using Vorl::AddressableCommonLoader;
using Vorl::AddressableLoader;
using Vorl::Platform::ContentGroupService;

// Each test gets its own server and an empty cache folder, but the content service and the
// free-space override are process-wide, so SetUp points them at this test and TearDown puts them
// back. Downloads run as engine routines on the test's own thread, and every wait steps the
// engine.
class ContentGroupsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Files left by an earlier run would count as already downloaded, and then no request would
    // reach the server.
    std::filesystem::remove_all(ContentGroupService::CacheFolder());
    ASSERT_TRUE(server.Start());
    sandbox::InstallStartupRoutes(server, socket, world);
    // The server must be started and its routes installed before the service is given its address.
    ContentGroupService::instance().SetRemoteLoadPath(server.baseUrl() + "content/groups/");
    proxy = Vorl::Platform::NativeProxyFactory().Create();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
    // Every request adds a name, so a dialog asked for twice is counted twice, and the list grows
    // over the whole test.
    manager->onDialogRequested.Add([this](const Vorl::UI::UiTypePtr& type, const std::any&) { shown.push_back(type->name()); });
  }
  void TearDown() override {
    Vorl::Platform::NativeProxyFactory::ClearForTests();
    ContentGroupService::instance().SetRemoteLoadPath("");
    std::filesystem::remove_all(ContentGroupService::CacheFolder());
    EngineTest::TearDown();
  }
  // Runs one group's download to its end and returns its state, whether it succeeded or failed. A
  // non-null counter goes up by one per download start and is not set back here, so a test can
  // pass the same one to several downloads.
  std::shared_ptr<ProgressState> Download(const std::string& group, int* started = nullptr) {
    auto state = std::make_shared<ProgressState>();
    std::function<void()> onStarted = [started] {
      if (started) ++*started;
    };
    // The routine gets the raw proxy pointer, so a test that wants another proxy has to replace it
    // before this call, not while the routine runs.
    auto handle = engine::Routines::Start(nullptr, AddressableLoader::InitByGroup(state, group, onStarted, {proxy.get(), manager}));
    // The player presses a dialog's retry as soon as it shows.
    auto done = [&] {
      PressRetry();
      return !handle.IsRunning();
    };
    // This is an EXPECT because gtest's fatal asserts need a function returning void. After a
    // timeout the unfinished state is returned, and the caller's own checks still run on it.
    EXPECT_TRUE(engine::Engine::StepUntil(done, 1200));
    return state;
  }
  // Presses the retry button of the no-free-space or no-resources dialog on display; true when one was pressed.
  bool PressRetry() {
    // One call presses at most one button and returns at once, so the loop does not go on over a
    // list that the click may have changed.
    for (auto* model : manager->visibleDialogs()) {
      auto* view = model ? model->view() : nullptr;
      auto* object = view ? view->sceneObject() : nullptr;
      if (auto* retry = object ? engine::TemplateParts(object).Find<engine::Button>("_retryButton") : nullptr;
          retry && retry->interactable()) {
        retry->Click();
        return true;
      }
    }
    return false;
  }
  int Shown(const std::string& name) const { return static_cast<int>(std::count(shown.begin(), shown.end(), name)); }
  sandbox::Sandbox server;
  sandbox::SessionSocket socket;
  sandbox::StartupWorld world;
  std::unique_ptr<Vorl::Platform::INativeProxy> proxy;
  // The dialogs shown through the manager, by name.
  Vorl::UI::UIManager* manager = nullptr;
  std::vector<std::string> shown;
};

TEST_F(ContentGroupsTest, AGroupIsDownloadedCheckedAndKept) {
  int started = 0;
  auto first = Download("hdpi", &started);
  ASSERT_TRUE(first->isSuccess()) << first->error();
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(first->progress(), 1.0f);
  EXPECT_EQ(ContentGroupService::instance().LoadAsset("hdpi/atlas.png"), world.contentGroups["hdpi"]["atlas.png"]);
  // This path leads back to the file that was just loaded, so a miss shows that the key was turned
  // down, not that the file is absent.
  EXPECT_FALSE(ContentGroupService::instance().LoadAsset("hdpi/../hdpi/atlas.png")) << "keys name files, not paths";
  // Complete on the device: nothing to download, no download start.
  server.ClearRequests();
  // The request log was cleared just before, so the count of 0 below speaks of this second
  // download alone, while the counter carries on from the first and has to stay at 1.
  auto second = Download("hdpi", &started);
  EXPECT_TRUE(second->isSuccess());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(server.RequestCount("content/groups/hdpi/atlas.png"), 0);
}

TEST_F(ContentGroupsTest, FreeSpaceOfFiveTimesTheSizePassesOneByteLessAsksThePlayer) {
  int64_t size = 0;
  for (const auto& [name, bytes] : world.contentGroups["pets_2"]) size += static_cast<int64_t>(bytes.size());
  // With a group of 1000 bytes this sets 4999 free bytes, which is refused; the 5000 set further
  // down are enough.
  Vorl::Platform::NativeProxyFactory::SetAvailableSpaceForTests(5 * size - 1);
  proxy = Vorl::Platform::NativeProxyFactory().Create();
  auto refused = Download("pets_2");
  EXPECT_EQ(refused->error(), "NoFreeSpace");
  EXPECT_EQ(Shown("NoFreeSpaceDialog"), 1);
  Vorl::Platform::NativeProxyFactory::SetAvailableSpaceForTests(5 * size);
  proxy = Vorl::Platform::NativeProxyFactory().Create();
  EXPECT_TRUE(Download("pets_2")->isSuccess());
  // Still 1 from the refused download, so the second one asked for no dialog.
  EXPECT_EQ(Shown("NoFreeSpaceDialog"), 1);
}

TEST_F(ContentGroupsTest, AGroupAbove410MiBIsWeighedAgainstTheRealFreeSpace) {
  // The catalogue announces a 600 MiB group; 3 GiB are free, so the space check passes and only
  // the (missing) file itself fails.
  server.SetHandler("content/groups/manifest.json", [](const sandbox::ReceivedRequest&) {
    // Five times 600 MiB is 3000 MiB, just under the 3072 MiB set as free below.
    return sandbox::Answer::Json({{"groups", {{"big", {{{"name", "video.bin"}, {"size", 600LL << 20}, {"sha256", "00"}}}}}}});
  });
  // The replaced manifest has to be in place before the service is reset and asks for it again.
  ContentGroupService::instance().Reset();
  // 3 GiB does not fit a 32-bit int, hence the LL.
  Vorl::Platform::NativeProxyFactory::SetAvailableSpaceForTests(3LL << 30);
  proxy = Vorl::Platform::NativeProxyFactory().Create();
  auto state = Download("big");
  EXPECT_TRUE(state->isFailed());
  // A failure alone would not tell the two causes apart, so the error and the dialog count rule
  // out the space check.
  EXPECT_NE(state->error(), "NoFreeSpace");
  EXPECT_EQ(Shown("NoFreeSpaceDialog"), 0);
}

TEST_F(ContentGroupsTest, AFileThatDoesNotMatchItsChecksumIsNotKept) {
  // The new content is 8 bytes long, the size the manifest gives, so the size agrees and only the
  // checksum can differ.
  world.contentGroups["rich_effects"]["atlas.png"] = "tampered";  // the manifest now names other bytes
  server.SetHandler("content/groups/manifest.json", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Json(
        {{"groups", {{"rich_effects", {{{"name", "atlas.png"}, {"size", 8}, {"sha256", std::string(64, 'a')}}}}}}});
  });
  ContentGroupService::instance().Reset();
  auto state = Download("rich_effects");
  EXPECT_TRUE(state->isFailed());
  EXPECT_NE(state->error().find("checksum"), std::string::npos) << state->error();
  EXPECT_FALSE(ContentGroupService::instance().LoadAsset("rich_effects/atlas.png"));
}

// A server that sends more than the manifest's size is cut off as soon as it passes it, not read
// to the end first: here the body never ends, so only the cut ends the download.
TEST_F(ContentGroupsTest, AFileLargerThanItsManifestSizeIsCutOffOnceItPassesIt) {
  server.SetHandler("content/groups/manifest.json", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Json(
        {{"groups", {{"rich_effects", {{{"name", "atlas.png"}, {"size", 8}, {"sha256", std::string(64, 'a')}}}}}}});
  });
  // The chunk length is hexadecimal, so 10 announces 16 bytes, twice the manifest's 8. Chunked
  // encoding gives no total length in advance and the closing zero chunk is never sent, so the
  // excess shows only while reading.
  server.SetAnswer("content/groups/rich_effects/atlas.png",
                   sandbox::Answer::OnWire({"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n\r\n",
                                            "10\r\n0123456789abcdef\r\n"},
                                           sandbox::Answer::AfterWire::Hang));
  ContentGroupService::instance().Reset();
  auto state = Download("rich_effects");
  EXPECT_TRUE(state->isFailed());
  // The wording is checked because a timeout on the hanging connection would also be a failure.
  EXPECT_NE(state->error().find("larger than its manifest"), std::string::npos) << state->error();
  EXPECT_FALSE(ContentGroupService::instance().LoadAsset("rich_effects/atlas.png"));
}

TEST_F(ContentGroupsTest, TheLadderAsksAfterFourFailuresAgainAfterTwoAndGivesUpBounded) {
  server.SetHandler("content/groups/manifest.json",
                    [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Error(500, 500, "down"); });
  ContentGroupService::instance().Reset();
  AddressableCommonLoader loader;
  // Bounds how often the dialog may come back, without which a server that stays down could keep
  // the routine going.
  loader.maxDialogRounds = 2;
  loader.SetupDependencies(nullptr, manager);
  std::vector<int> attemptsAtDialog;
  auto state = std::make_shared<ProgressState>();
  auto handle = engine::Routines::Start(nullptr, loader.DownloadSingleGroup(state, "wedding_rings"));
  auto done = [&] {
    // Read before the press, so the number holds only the requests made up to that dialog.
    const int attempts = server.RequestCount("content/groups/manifest.json");
    if (PressRetry()) attemptsAtDialog.push_back(attempts);
    return !handle.IsRunning();
  };
  ASSERT_TRUE(engine::Engine::StepUntil(done, 4000, 0.25f)) << "the loop ends";
  // The counts are running totals: 4 requests before the first press, then 2 more make 6. The two
  // entries also show that no third retry was pressed.
  EXPECT_EQ(attemptsAtDialog, (std::vector<int>{4, 6})) << "the first try and three on the ladder, then two more";
}

TEST_F(ContentGroupsTest, StartUpGroupsInTheirOrder) {
  AddressableCommonLoader loader;
  const auto groups = loader.Groups();
  // Fatal, since the lines below index into the list.
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[1].name, "pets_2") << "no pets configuration";
  EXPECT_EQ(groups[2].name, "rich_effects");
  EXPECT_EQ(groups[3].name, "wedding_rings");
  EXPECT_TRUE(groups[0].setBundleReady);
}

// The story group follows its module: none while it is off, its first group, or the whole pack.
TEST_F(ContentGroupsTest, TheStoryGroupFollowsItsModule) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  struct Row {
    bool enabled;
    const char* parameters;
    // A null pointer here stands for the case without a story group.
    const char* expected;  // none: no fifth group
  };
  // The first two rows differ only in the switch, so the missing group is due to it alone. In the
  // last row the full-pack flag wins over the start group's name.
  const Row rows[] = {
      {false, R"({"startBundleGroupName":"stg_start"})", nullptr},
      {true, R"({"startBundleGroupName":"stg_start"})", "stg_start"},
      {true, R"({"startBundleGroupName":""})", "save_the_girl"},
      {true, R"({"startBundleGroupName":"stg_start","isLoadFullPack":true})", "save_the_girl"},
  };
  for (const Row& row : rows) {
    // The modules are shared by the whole process, so each row starts without the settings of the
    // one before.
    modules.Reset();
    modules.UpdateModules({{"save_the_girl", row.enabled, {row.parameters}}});
    const auto groups = AddressableCommonLoader().Groups();
    if (!row.expected) {
      EXPECT_EQ(groups.size(), 4u) << row.parameters;
      // With four groups there is no index 4 to look at.
      continue;
    }
    ASSERT_EQ(groups.size(), 5u) << row.parameters;
    EXPECT_EQ(groups[4].name, row.expected);
    EXPECT_FLOAT_EQ(groups[4].weight, 0.1f);
  }
  // Leaves no story module behind for tests that run later in the same process, such as one that
  // counts four groups.
  modules.Reset();
}

}  // namespace
