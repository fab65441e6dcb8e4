// Assets from the groups the sandbox's content server serves, instances of the app's templates
// with their release pass, and the shipped dialog parts by feature.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/ContentGroupService.h"
#include "room/extras/EmoticonAnimationAssetsService.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "sandbox/SkeletonSamples.h"
#include "sandbox/StartupWorld.h"
#include "support/TestSupport.h"

namespace {

using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressWithResultState;
using Vorl::ContentProvider;
using Vorl::VorlAddressableResourcesProvider;
using Vorl::Platform::ContentGroupService;

class AddressableProviderTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::remove_all(ContentGroupService::CacheFolder());
    ASSERT_TRUE(server.Start());
    sandbox::InstallStartupRoutes(server, socket, world);
    ContentGroupService::instance().SetRemoteLoadPath(server.baseUrl() + "content/groups/");
    provider = VorlAddressableResourcesProvider::instance();
  }
  void TearDown() override {
    engine::Scene::Clear();
    ContentGroupService::instance().SetRemoteLoadPath("");
    std::filesystem::remove_all(ContentGroupService::CacheFolder());
    EngineTest::TearDown();
  }
  bool Run(engine::Routine routine) {
    auto handle = engine::Routines::Start(nullptr, std::move(routine));
    return engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 1200);
  }
  template <class T>
  std::shared_ptr<ProgressWithResultState<std::shared_ptr<T>>> Load(const std::string& key) {
    auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<T>>>();
    EXPECT_TRUE(Run(provider->LoadAsset<T>(state, key)));
    return state;
  }
  engine::SceneObject* Instance() {
    auto state = std::make_shared<ProgressWithResultState<engine::RectTransform*>>();
    EXPECT_TRUE(Run(provider->InstantiateAsset<engine::RectTransform>(state, "Widgets/hdpi/LocalizeTextSample")));
    return state->result() ? state->result()->sceneObject() : nullptr;
  }

  sandbox::Sandbox server;
  sandbox::SessionSocket socket;
  sandbox::StartupWorld world;
  VorlAddressableResourcesProvider* provider = nullptr;
};

TEST_F(AddressableProviderTest, LoadsTextsAndPicturesOfDownloadedGroupsAndReportsMissingKeys) {
  auto download = std::make_shared<ProgressState>();
  ASSERT_TRUE(Run(Vorl::AddressableLoader::InitByGroup(download, "pets_2", {})));
  ASSERT_TRUE(download->isSuccess()) << download->error();

  auto text = Load<std::string>("pets_2/layout.json");
  ASSERT_TRUE(text->isSuccess()) << text->error();
  EXPECT_EQ(*text->result(), R"({"group":"pets_2"})");
  auto picture = Load<engine::Texture>("pets_2/atlas.png");
  ASSERT_TRUE(picture->result());
  EXPECT_EQ(picture->result()->width(), 64);

  vorltest::LogCapture log;
  auto missing = Load<std::string>("pets_2/none.json");
  EXPECT_TRUE(missing->isFailed());
  EXPECT_FALSE(missing->result());
  EXPECT_TRUE(log.Contains("LoadAssetAsync pets_2/none.json failed: "));
  auto notDownloaded = Load<engine::Texture>("rich_effects/atlas.png");
  EXPECT_TRUE(notDownloaded->isFailed()) << "a group that was never downloaded has no assets";
}

TEST_F(AddressableProviderTest, AnAddressFindsItsFileInWhicheverDownloadedGroupHoldsIt) {
  auto download = std::make_shared<ProgressState>();
  ASSERT_TRUE(Run(Vorl::AddressableLoader::InitByGroup(download, "hdpi", {})));
  ASSERT_TRUE(download->isSuccess()) << download->error();

  auto emoticon = Load<std::string>("emoticon_12");
  ASSERT_TRUE(emoticon->isSuccess()) << emoticon->error();
  EXPECT_EQ(*emoticon->result(), world.contentGroups["hdpi"]["emoticon_12.json"]);
  auto asset = Vorl::EmoticonAnimationAssetsService::FromText(*emoticon->result());
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->animationName(), "play");

  struct Case {
    const char* key;
    const char* why;
  };
  for (const Case& c : {Case{"emoticon_13", "no group holds it"}, Case{"emoticon_1.json.x", "a name, not an address"},
                        Case{"..", "no parent folder"}, Case{".hidden", "no hidden file"}, Case{"", "no empty key"}}) {
    auto missing = Load<std::string>(c.key);
    EXPECT_TRUE(missing->isFailed()) << c.key << ": " << c.why;
  }
}

// A skeleton document and its page in a group, and documents whose page is elsewhere.
class AddressableSkeletonTest : public AddressableProviderTest {
 protected:
  void SetUp() override {
    const auto arm = sandbox::skeleton_samples::Arm();
    const auto withPage = [&](const std::string& page) {
      std::string json = arm.json;
      json.replace(json.find("\"arm.png\""), 9, "\"" + page + "\"");
      return json;
    };
    auto& group = world.contentGroups["pets_2"];
    group["arm.json"] = arm.json;
    group["arm.png"] = arm.pages[0].second;
    group["lost.json"] = withPage("elsewhere.png");
    group["escape.json"] = withPage("../hdpi/atlas.png");
    group["wrong.json"] = withPage("layout.json");
    AddressableProviderTest::SetUp();
  }
};

TEST_F(AddressableSkeletonTest, ASkeletonLoadsWithItsPagesFromItsOwnGroupOrNotAtAll) {
  auto download = std::make_shared<ProgressState>();
  ASSERT_TRUE(Run(Vorl::AddressableLoader::InitByGroup(download, "pets_2", {})));
  ASSERT_TRUE(download->isSuccess()) << download->error();

  auto skeleton = Load<engine::SkeletonDataAsset>("pets_2/arm.json");
  ASSERT_TRUE(skeleton->isSuccess()) << skeleton->error();
  ASSERT_EQ(skeleton->result()->textures.size(), 1u);
  EXPECT_EQ(skeleton->result()->textures[0]->width(), 128);
  struct Case {
    const char* key;
    const char* error;
  };
  for (const Case& c : {Case{"pets_2/lost.json", "does not load"}, Case{"pets_2/escape.json", "not a plain file name"},
                        Case{"pets_2/wrong.json", "does not load"}, Case{"pets_2/atlas.png", "does not read"}}) {
    auto refused = Load<engine::SkeletonDataAsset>(c.key);
    EXPECT_TRUE(refused->isFailed()) << c.key;
    EXPECT_FALSE(refused->result()) << c.key;
    EXPECT_NE(refused->error().find(c.error), std::string::npos) << c.key << ": " << refused->error();
  }
}

TEST_F(AddressableProviderTest, InstancesAreTrackedUntilDestroyedAndALeakIsReported) {
  engine::SceneObject* first = Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(provider->trackedInstances(), 1u);

  auto noTemplate = std::make_shared<ProgressWithResultState<engine::RectTransform*>>();
  ASSERT_TRUE(Run(provider->InstantiateAsset<engine::RectTransform>(noTemplate, "Widgets/hdpi/NoSuchTemplate")));
  EXPECT_TRUE(noTemplate->isFailed());
  auto wrongType = std::make_shared<ProgressWithResultState<engine::Slider*>>();
  ASSERT_TRUE(Run(provider->InstantiateAsset<engine::Slider>(wrongType, "Widgets/hdpi/LocalizeTextSample")));
  EXPECT_TRUE(wrongType->isFailed());
  EXPECT_EQ(provider->trackedInstances(), 1u) << "failures track nothing";

  engine::SceneObject::Destroy(first);
  Step();
  // The repeated pass runs on the shared host every five seconds.
  Step(1, Vorl::VorlAddressableResourcesProvider::ReleaseCheckIntervalS + 0.1f);
  Step();
  EXPECT_EQ(provider->trackedInstances(), 0u);

  for (size_t i = 0; i <= VorlAddressableResourcesProvider::kInstancesWarning; ++i) ASSERT_NE(Instance(), nullptr);
  vorltest::LogCapture log;
  provider->ReleaseDestroyedInstances();
  EXPECT_TRUE(log.Contains("A lot of instances left after cleaning: 51. Probably there is a memory leak."));
}

TEST_F(AddressableProviderTest, ContentFallsBackToTheFeaturesUniversalItem) {
  EXPECT_EQ(ContentProvider::GetContentPath("Coins", "TestFeature"), "Dialogs/Resources/TestFeature/Coins");
  EXPECT_EQ(ContentProvider::GetContentPath("Gems", "TestFeature"), "Dialogs/Resources/TestFeature/UniversalStatsItem");
  EXPECT_EQ(ContentProvider::GetContentPath("Gems", "NoFeature"), "");
  auto* item = ContentProvider::instance()->GetContent<engine::RectTransform>("Gems", "TestFeature", nullptr);
  ASSERT_NE(item, nullptr);
  auto* caption = item->sceneObject()->FindChild("_caption", true)->FindComponent<engine::Text>();
  EXPECT_EQ(caption->text(), "universal");
}

}  // namespace
