// The room's rich effects on the stepped clock: effects load by id and play one at a time with the
// player's name banner and the module's pause, classic ones stay on the seat, an effect without a
// length counts as 2.5 s, a missing layout or asset only logs, and a hidden screen drops the queue.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/AddressableCommonLoader.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "platform/ContentGroupService.h"
#include "sandbox/StartupWorld.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/RichEffectView.h"
#include "shop/offers/RichEffectsRoomPlayer.h"
#include "support/TestSupport.h"
#include "ui/widgets/player/PlayerIconVariants.h"

namespace vorltest {
namespace {

using namespace Vorl;
using UI::RichEffects::RichEffectsRoomPlayer;

// Makes a profile with exactly one active effect. The room does not keep an entering player alive,
// so a test has to hold the returned pointer for as long as the effect should be able to play.
std::shared_ptr<Profile> Player(const std::string& name, Gender gender, int effectId, EffectVersion version,
                                EffectType type = EffectType::RoomEnter) {
  auto profile = std::make_shared<Profile>();
  profile->firstName = name;
  profile->gender = gender;
  ActiveEffect effect;
  effect.effectId = effectId;
  effect.effectType = type;
  effect.version = version;
  profile->activeEffects.push_back(effect);
  return profile;
}

// Puts a test room with a rich layout on the canvas and drives its player directly with enter and
// exit calls. The list named played gathers the started effects as type and id, such as
// RoomEnter_7, and is what most checks read.
class RichEffectsRoomTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    configtest::ResetModules();
    // The effects are loaded by address through this provider, so it has to exist before the first
    // player enters.
    engine::SceneObject::Create("Resources")->MakeComponent<VorlAddressableResourcesProvider>();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    room = engine::Prefabs::Instantiate("RichEffectsTestRoom", engine::Ui::canvas());
    player = room->FindChild("_richEffectsRoom")->FindComponent<RichEffectsRoomPlayer>();
    ASSERT_TRUE(player);
    player->Initialize();

  }
  void TearDown() override {
    configtest::ResetModules();
    EngineTest::TearDown();
  }
  // Finds a banner text by its object's name anywhere the room's search reaches, so the checks
  // depend on the names in the prefab.
  engine::Text* Part(const char* name) const { return room->FindChild(name)->FindComponent<engine::Text>(); }
  void Run(double seconds) { Step(static_cast<int>(seconds * 60)); }

  GameConfig* config = nullptr;
  engine::SceneObject* room = nullptr;
  RichEffectsRoomPlayer* player = nullptr;
};

TEST_F(RichEffectsRoomTest, TwoPlayersEnteringPlayOneAfterTheOtherEachWithItsBanner) {
  auto anna = Player("Anna", Gender::Female, 7, EffectVersion::Rich);
  auto boris = Player("Boris", Gender::Unknown, 8, EffectVersion::Rich);
  player->OnUserEnter(anna);
  player->OnUserEnter(boris);
  Step(2);
  // The first effect may have left the queue already, so the two numbers are added: one playing
  // and one waiting, or two waiting, both make 2.
  EXPECT_EQ(player->queued() + player->played.size(), 2u) << "both effects loaded";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !player->played.empty(); }, 120));
  // The effect is listed when it starts, not when it is queued, so the list also gives the order
  // of play.
  ASSERT_EQ(player->played, (std::vector<std::string>{"RoomEnter_7"})) << "the first starts after its banner's slide";
  EXPECT_EQ(Part("_nameText")->text(), "Anna");
  EXPECT_EQ(Part("_genderText")->text(), "User enter or exit room!") << "the female enter line (its default)";
  ASSERT_TRUE(player->currentEffect());
  EXPECT_NEAR(player->currentEffect()->GetAnimDuration(), 1.0f, 0.001f);

  // One second of effect, half a second, then the default pause of 2 s without the module.
  Run(3.2);
  // The next banner may not come before 1 + 0.5 + 2 = 3.5 s, and 3.2 s have passed.
  EXPECT_EQ(player->played.size(), 1u) << "no second effect before the pause is over";
  // 4.4 s in all: 3.5 s up to the end of the pause and about 0.5 s for the second banner's slide,
  // so the second effect has started.
  Run(1.2);
  ASSERT_EQ(player->played, (std::vector<std::string>{"RoomEnter_7", "RoomEnter_8"}));
  EXPECT_EQ(Part("_nameText")->text(), "Boris") << "the second effect has its own banner";
}

TEST_F(RichEffectsRoomTest, TheNameBannerGoesBackToItsRestOffTheRoomAfterEachSlide) {
  auto* banner = engine::RectTransform::Of(room->FindChild("_namePanel"));
  ASSERT_TRUE(banner);
  // Copied before any slide, as the place both slides have to return to. Measuring it later could
  // take a shifted place for the rest.
  const engine::Rect rest = banner->rectInParent();
  auto anna = Player("Anna", Gender::Female, 7, EffectVersion::Rich);
  auto boris = Player("Boris", Gender::Male, 8, EffectVersion::Rich);
  player->OnUserEnter(anna);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !player->played.empty(); }, 120));
  EXPECT_NE(banner->rectInParent().x, rest.x) << "the banner slid in";
  // Enough for the 1 s effect and the half second after it, so the banner has been put back, while
  // the default pause still runs.
  Run(2.5);
  EXPECT_FLOAT_EQ(banner->rectInParent().x, rest.x) << "and is back where it rests, not over the room";
  EXPECT_FLOAT_EQ(banner->rectInParent().y, rest.y);

  player->OnUserEnter(boris);
  // The wait has to cover the rest of the pause and the second banner's slide, hence the higher
  // limit of steps.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return player->played.size() == 2; }, 600));
  Run(4.0);  // an effect without length counts as 2.5 s
  // If each slide started from where the last one ended, the banner would drift a little further
  // with every player; the second round would show it.
  EXPECT_FLOAT_EQ(banner->rectInParent().x, rest.x) << "the second slide ends at the same rest";
}

// Sends the player a row of entries that must not play and then a good one, to show that none of
// them stops the loop.
TEST_F(RichEffectsRoomTest, ClassicEffectsStayOnTheSeatAndMissingPartsOnlyLog) {
  LogCapture log;
  // A classic effect belongs to the seat, so it never enters this queue, although the same id
  // plays as a rich one elsewhere in these tests.
  player->OnUserEnter(Player("Seat", Gender::Male, 7, EffectVersion::Classic));
  // An empty player is ignored without a crash or an entry in the queue.
  player->OnUserEnter(nullptr);
  player->OnUserExit(Player("Nobody", Gender::Male, 7, EffectVersion::Rich));  // its effect is an enter one
  // No asset exists for id 99, so the load fails and leaves its line in the log.
  player->OnUserEnter(Player("Lost", Gender::Male, 99, EffectVersion::Rich));
  Run(1);
  EXPECT_EQ(player->queued(), 0u);
  EXPECT_TRUE(player->played.empty());
  EXPECT_TRUE(log.Contains("Creating RichEffectView from address rich_effect_99 is failed with error:"));

  auto huge = Player("Huge", Gender::Male, 7, EffectVersion::Xxl);
  // The asset loads, but the test room pairs no layout with the XXL version, so the effect is
  // found unplayable only when its turn comes.
  player->OnUserEnter(huge);
  Run(1);
  EXPECT_TRUE(log.Contains("cant get RichEffectsRoomBase from _richEffectsRoom")) << "no XXL layout in this room";
  EXPECT_TRUE(player->played.empty()) << "its effect is skipped";
  auto next = Player("Next", Gender::Male, 7, EffectVersion::Rich);
  player->OnUserEnter(next);
  auto gone = Player("Gone", Gender::Male, 7, EffectVersion::Rich);
  player->OnUserEnter(gone);
  // Lets go of the last pointer while the effect is still waiting. The queue does not hold an
  // entering player, so there is no name left for a banner when its turn comes.
  gone.reset();
  // Long enough for the first effect, 1 + 0.5 + 2 s, and for the loop to come to the entry of the
  // player who is gone.
  Run(4);
  EXPECT_EQ(player->played, (std::vector<std::string>{"RoomEnter_7"})) << "the loop goes on; a player gone meanwhile is skipped";
}

// Measures the fallback length and the module's pause together, by when the second effect starts.
// Both effects are exits, which also shows that an exit outlives its player.
TEST_F(RichEffectsRoomTest, AnEffectWithoutLengthCountsAsTwoAndAHalfSecondsAndTheModuleSetsThePause) {
  auto record = std::make_shared<Config::RichEffectsConfig>();
  // Replaces the default pause of 2 s, so a pause that ignored the module would start the second
  // effect a second later.
  record->delayTime = 1.0f;
  configtest::SetModule(record);
  auto vera = Player("Vera", Gender::Female, 8, EffectVersion::Rich, EffectType::RoomExit);
  auto olga = Player("Olga", Gender::Female, 7, EffectVersion::Rich, EffectType::RoomExit);
  player->OnUserExit(vera);
  player->OnUserExit(olga);
  // The room lets go of a player as it tells that they left: their exit effect still plays.
  vera.reset();
  olga.reset();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !player->played.empty(); }, 120));
  EXPECT_EQ(player->played, (std::vector<std::string>{"RoomExit_8"}));
  EXPECT_EQ(Part("_genderText")->text(), "User enter or exit room!");
  // 2.5 s for the effect, 0.5 s, the module's 1 s, then the next banner's 0.5 s.
  Run(4.2);
  // The second start is due at 2.5 + 0.5 + 1 + 0.5 = 4.5 s, and 4.2 s have passed.
  EXPECT_EQ(player->played.size(), 1u) << "not before the pause and the next banner";
  // 4.8 s in all, just past the 4.5 s. With the default pause the start would be due at 5.5 s and
  // the next check would fail.
  Run(0.6);
  EXPECT_EQ(player->played.size(), 2u);
}

TEST_F(RichEffectsRoomTest, HidingTheScreenDropsTheQueueAndThePlayingEffect) {
  auto anna = Player("Anna", Gender::Female, 7, EffectVersion::Rich);
  auto boris = Player("Boris", Gender::Male, 7, EffectVersion::Rich);
  player->OnUserEnter(anna);
  player->OnUserEnter(boris);
  // Waits until the first effect is really on the screen, so that Clear meets one playing and one
  // waiting.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return player->currentEffect() != nullptr; }, 120));
  player->Clear();
  Step(2);
  EXPECT_FALSE(player->currentEffect()) << "the playing effect goes";
  EXPECT_EQ(player->queued(), 0u) << "and the waiting one";
  player->Initialize();
  // Longer than an effect, its pause and a banner together, so a queue that survived Clear would
  // have played its next entry by now.
  Run(5);
  // The list of played effects is kept across Clear and Initialize: the single entry is Anna's
  // from before.
  EXPECT_EQ(player->played.size(), 1u) << "nothing of the old queue plays after the next show";
}

// The room's own layer pairs each version with its layout: a rich effect plays under the rich
// layout's placeholder, an XXL one under the XXL layout's, each with that layout's banner.
TEST_F(RichEffectsRoomTest, TheRoomsLayerPlaysEachVersionInItsOwnLayout) {
  // The fixture's own test room is not used here; clearing it leaves the room's real layer as the
  // one that plays.
  player->Clear();
  engine::SceneObject* layer = engine::Prefabs::Instantiate("Widgets/hdpi/RichEffectsRoom", engine::Ui::canvas());
  auto* roomPlayer = layer->FindComponent<RichEffectsRoomPlayer>();
  ASSERT_TRUE(roomPlayer);
  roomPlayer->Initialize();
  const auto& pairs = roomPlayer->richEffectsRoom();
  // The order of the pairs matters to the loop below, which takes the first for Rita and the
  // second for Xavier.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].version, EffectVersion::Rich);
  EXPECT_EQ(pairs[0].layout->sceneObject()->name(), "_richLayout");
  EXPECT_EQ(pairs[1].version, EffectVersion::Xxl);
  EXPECT_EQ(pairs[1].layout->sceneObject()->name(), "_xxlLayout");

  auto rich = Player("Rita", Gender::Female, 7, EffectVersion::Rich);
  auto xxl = Player("Xavier", Gender::Male, 8, EffectVersion::Xxl);
  roomPlayer->OnUserEnter(rich);
  roomPlayer->OnUserEnter(xxl);
  for (const auto& [whoName, whoLayout] : {std::pair{"Rita", pairs[0].layout}, std::pair{"Xavier", pairs[1].layout}}) {
    // Plain references to the two bound names, because before C++20 a lambda may not capture a
    // structured binding.
    const auto& who = whoName;
    const auto& layout = whoLayout;
    // An effect alone could still be the previous player's, so the wait also asks for this
    // player's name on the banner of the expected layout. The limit of 360 steps is 6 s, room for
    // the first effect and the pause.
    ASSERT_TRUE(engine::Engine::StepUntil(
        [&] { return roomPlayer->currentEffect() && layout->nameText() && layout->nameText()->text() == who; }, 60 * 6))
        << who;
    // Two steps up from the effect tell where it plays: its parent is the placeholder for
    // entering, and that one's parent is the layout.
    engine::SceneObject* place = roomPlayer->currentEffect()->sceneObject()->parent();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->name(), "_enterPlaceholder");
    EXPECT_EQ(place->parent(), layout->sceneObject()) << who << "'s effect plays in its version's layout";
  }
  EXPECT_EQ(roomPlayer->played, (std::vector<std::string>{"RoomEnter_7", "RoomEnter_8"}));
  roomPlayer->Clear();
}

// Effects that come as skeletons of the downloaded "rich_effects" group, served by the sandbox's
// content host: played by their address and drawn; one that does not read only logs.
class RichEffectSkeletonsTest : public RichEffectsRoomTest {
 protected:
  // The broken skeleton is added to the served content before the routes are installed. After the
  // room is ready the whole group is downloaded, so a test begins with its effects in the cache.
  void SetUp() override {
    world.contentGroups["rich_effects"]["rich_effect_9.json"] = R"({"bones":[{"name":"root"},)";  // cut short
    RichEffectsRoomTest::SetUp();
    // The cache is a folder on disk and may hold files of an earlier run; without this the group
    // could be read from there and not from the server.
    std::filesystem::remove_all(Platform::ContentGroupService::CacheFolder());
    ASSERT_TRUE(server.Start());
    sandbox::InstallStartupRoutes(server, socket, world);
    Platform::ContentGroupService::instance().SetRemoteLoadPath(server.baseUrl() + "content/groups/");
    auto download = std::make_shared<Merovint::Utils::ProgressState>();
    auto handle = engine::Routines::Start(nullptr, AddressableLoader::InitByGroup(download, "rich_effects", {}));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 1200));
    // The download succeeds although one skeleton is cut short: the content is read only when an
    // effect is made from it.
    ASSERT_TRUE(download->isSuccess()) << download->error();
  }
  void TearDown() override {
    RichEffectsRoomTest::TearDown();
    // The service and its folder outlast the test, so the server's address and the downloaded
    // files are taken back for the tests that follow.
    Platform::ContentGroupService::instance().SetRemoteLoadPath("");
    std::filesystem::remove_all(Platform::ContentGroupService::CacheFolder());
  }
  sandbox::Sandbox server;
  sandbox::SessionSocket socket;
  sandbox::StartupWorld world;
};

// Follows a skeleton from the downloaded group to the screen, and sets beside it the two ways it
// can fail: a file that does not read, and an address that does not exist.
TEST_F(RichEffectSkeletonsTest, ARichPlayersEffectPlaysItsDownloadedSkeletonAndABrokenOneOnlyLogs) {
  LogCapture log;
  auto broken = Player("Broken", Gender::Male, 9, EffectVersion::Rich);
  auto mila = Player("Mila", Gender::Female, 5, EffectVersion::Rich);
  // The broken effect goes first, so that the good one plays only if the failure does not stop the
  // loop.
  player->OnUserEnter(broken);
  player->OnUserEnter(mila);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !player->played.empty(); }, 120));
  EXPECT_TRUE(log.Contains("Creating RichEffectView from address rich_effect_9 is failed with error:"));
  EXPECT_EQ(player->played, (std::vector<std::string>{"RoomEnter_5"})) << "the broken one is skipped, the next plays";
  RichEffectView* shown = player->currentEffect();
  ASSERT_TRUE(shown);
  // The length comes from the skeleton's data; the fallback for an effect without a length would
  // give 2.5 s.
  EXPECT_NEAR(shown->GetAnimDuration(), 1.5f, 0.001f) << "the skeleton's own length";
  auto* skeleton = shown->sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true);
  ASSERT_TRUE(skeleton && skeleton->pose());
  // A few frames for the animation to be set and drawn; before them the number of drawn runs might
  // still be 0.
  Step(3);
  EXPECT_EQ(skeleton->currentAnimation(), RichEffectView::kAnimationName);
  EXPECT_GT(skeleton->drawnRuns(), 0) << "the skeleton draws";

  // The avatar effect takes the same path: a skeleton by its address, or one logged failure.
  auto icon = std::make_shared<Merovint::Utils::ProgressWithResultState<Widgets::PlayerIconEffectAnimation*>>();
  auto* resources = VorlAddressableResourcesProvider::instance();
  auto handle = engine::Routines::Start(nullptr, resources->InstantiateEffect<Widgets::PlayerIconEffectAnimation>(icon, "rich_effect_6"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 60));
  // A failed load shows as an empty result, so the error text is given out as the reason.
  ASSERT_TRUE(icon->result()) << icon->error();
  EXPECT_EQ(icon->result()->_skeletonGraphic->currentAnimation(), "animation");
  auto missing = std::make_shared<Merovint::Utils::ProgressWithResultState<Widgets::PlayerIconEffectAnimation*>>();
  handle = engine::Routines::Start(nullptr, resources->InstantiateEffect<Widgets::PlayerIconEffectAnimation>(missing, "p_icon_effect_404"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 60));
  // A missing address ends the routine in the failed state with no result, so a caller has to
  // check the result before using it.
  EXPECT_TRUE(missing->isFailed());
  EXPECT_FALSE(missing->result());
  EXPECT_TRUE(log.Contains("LoadAssetAsync p_icon_effect_404 failed: No downloaded asset p_icon_effect_404"));
  player->Clear();
}

}  // namespace
}  // namespace vorltest
