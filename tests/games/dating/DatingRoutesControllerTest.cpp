// The dating routes' controller against the sandbox's routes on real sockets and the stepped
// clock: the answers come from the live record, the pushes change it as the table says (another
// quest type, silence, cleared points, an unknown photo, rewards counted once), the purchases
// change the record only on the server's yes and never move coins here, the intro moves once a
// scene, and a disabled module listens to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "ui/framework/SpeakersRoomNotices.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/Markup.h"
#include "games/dating/DatingRoutesController.h"
#include "data/config/GameConfig.h"
#include "games/dating/DatingRoutesDialogPlayer.h"
#include "games/dating/DatingRoutesDialogsPanel.h"
#include "games/dating/DatingRoutesDialogViews.h"
#include "games/dating/DatingRoutesDialogsGirlEmotions.h"
#include "games/dating/DatingRoutesDialogsProgressTab.h"
#include "games/dating/DatingRoutesGalleryPanel.h"
#include "games/dating/DatingRoutesOnboardingController.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/dating/DatingRoutesOnboardingWidgets.h"
#include "games/dating/DatingRoutesLocationScene.h"
#include "games/dating/DatingRoutesScreen.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/popups/TextPopups.h"
#include "net/records/ShortProfile.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "sandbox/DatingRoutesRoutes.h"
#include "sandbox/SessionSocket.h"
#include "support/TestSupport.h"
#include "dialogs/social/DatingRoutesPaidPhotoDialog.h"
#include "dialogs/social/SocialDialogs.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace Vorl;
using backend_test::BackendTest;
using Network::BackendEventDispatch;
using json = nlohmann::json;

// The account the tests sign in with, and the one the sandbox world is generated for. The next id,
// 5657, plays another account on the same device, which is why its preference key is cleared too.
constexpr uint64_t kDatingOwnId = 5656;

// Counts the times the story asked to leave the voice room.
struct LeftSpeakersRooms : Vorl::ISpeakersRoomExit {
  // Only counts, so a test can tell a requested exit from none at all.
  void ExitRoom() override { ++exits; }
  int exits = 0;
};

// Stands the controller on a signed-in backend whose answers come from one editable JSON world.
// world.record is the server's copy and controller.config() the client's: an edit of the first
// reaches the controller only through LoadOptions or a refresh push. The controller's notices are
// written to events as they come, so one comparison shows which came, in what order, and that none
// came twice.
class DatingRoutesControllerTest : public BackendTest {
 protected:
  void SetUp() override {
    // Listeners, cookies and preferences outlive a fixture, so what an earlier test left behind is
    // removed before the backend is set up.
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    engine::Preferences::DeleteKey(DatingRoutesController::kNewPhotosKey);
    // The marks of new photos are stored under the base key, an underscore and the account id, so
    // deleting the base key alone would leave both accounts' marks in place.
    for (uint64_t id : {kDatingOwnId, kDatingOwnId + 1})
      engine::Preferences::DeleteKey(std::string(DatingRoutesController::kNewPhotosKey) + "_" + std::to_string(id));
    BackendTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
    // A fatal failure inside a helper returns only from that helper. The wrapper makes SetUp stop
    // as well, instead of going on without a session.
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, kDatingOwnId, "sid-dating"));
    world = sandbox::DatingRoutesWorld::Generate(server.baseUrl(), kDatingOwnId);
    // The sandbox is the deployment's content host here.
    std::string host = server.baseUrl().substr(server.baseUrl().find("//") + 2);
    engine::Markup::SetImageHosts({host.substr(0, host.find('/'))});
    // The routes answer from this same world object, which is why a test can edit world.record
    // later and see the change in the next answer.
    sandbox::InstallDatingRoutesRoutes(server, socket, world);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    // The reconnect is a coroutine that advances only while the engine steps, so frames are run
    // until it ends, 6000 at most. Its outcome is kept in state, which is checked apart from the
    // routine having finished.
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    ASSERT_TRUE(state->isSuccess()) << state->error();
    backend->ProcessDelayedEvents();
    controller.SetupDependencies(backend, playerStats, nullptr, &speakersRoom);
    // Each notice becomes a short word, with the photo id where there is one. The recorders are
    // added before LoadOptions, since one added afterwards would miss whatever was raised in
    // between.
    controller.onQuestCompleted.Add([this](const std::string& id) { events.push_back("completed " + id); });
    controller.onQuestProgressChange.Add([this] { events.push_back("progress"); });
    controller.onPhotoReceived.Add([this](const std::string& id) { events.push_back("photo " + id); });
    controller.onRedrawScene.Add([this] { events.push_back("redraw"); });
    controller.onRedrawCurrentLine.Add([this] { events.push_back("line"); });
    controller.onProgressBarRewardReceived.Add([this] { events.push_back("rewards"); });
    controller.onAllCompleted.Add([this] { events.push_back("all"); });
    controller.onIntroSceneChange.Add([this] { events.push_back("intro"); });
    LoadOptions();
  }
  void TearDown() override {
    engine::Markup::SetImageHosts({});
    // The controller lets go of its listeners while the backend it was given still stands.
    controller.Clear();
    Config::ModulesConfig::instance().Reset();
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    engine::Preferences::DeleteKey(DatingRoutesController::kNewPhotosKey);
    BackendTest::TearDown();
  }
  // An options load: the world's record as the module, then the controller's initialisation.
  void LoadOptions(bool enabled = true) {
    // The record travels as text, as a module's settings do, so the controller parses a copy and
    // shares no data with world. Calling this again stands for the next options load and replaces
    // what the controller held.
    Config::ModulesConfig::instance().UpdateModules({Config::Module{"dating_routes", enabled, {world.record.dump()}}});
    // The callback the controller uses when the server ends the routes. It counts the call and
    // switches the module off, so a test can check both the request and its effect.
    controller.Initialize([this] {
      ++disabledCalls;
      Config::ModulesConfig::instance().UpdateModules({Config::Module{"dating_routes", false, {"{}"}}});
    });
  }
  // Gives false when the frames run out before the condition holds. Callers assert on it, so a
  // wait that never ends shows as a failure and not as a hang.
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }
  void Settle(int frames = 40) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step();
  }
  // Pushes one event and waits until the controller has heard something (or `frames` went by).
  void Push(const std::string& method, const json& data, int frames = 60) {
    // The wait ends as soon as one more notice is recorded. When none is expected the full number
    // of frames goes by, which is why such calls pass a small number. The five frames afterwards
    // let a second, unwanted notice show itself.
    const size_t before = events.size();
    socket.Push(method, data.dump());
    Until([&] { return events.size() > before; }, frames);
    Settle(5);
  }
  // The player starts the first dialog of Mira, as the screen does.
  void StartMirasDialog() {
    // The current character has to exist before her first dialog is taken. The assertion leaves
    // only this helper, so a caller that must stop too wraps the call in ASSERT_NO_FATAL_FAILURE.
    Config::DatingRoutesGirl* girl = controller.GetCurrentGirl();
    ASSERT_NE(girl, nullptr);
    controller.SetCurrentDialog(*girl, girl->dialogs.front());
  }
  // Searches the live record anew on each call. A load replaces that record, so tests ask again
  // instead of keeping the pointer; an id outside the gallery gives nullptr.
  Config::DatingRoutesPhoto* Photo(const std::string& id) {
    for (auto& item : controller.config()->photoGallery->items)
      for (auto& photo : item.photos)
        if (photo.photoId == id) return &photo;
    return nullptr;
  }
  // A product the profile has no entry for counts as 0, so amounts can be compared before the
  // first one is credited.
  uint64_t ProductCount(ProductType type) {
    for (const auto& p : playerStats->profile().products)
      if (p.type == type) return p.count;
    return 0;
  }

  sandbox::SessionSocket socket;
  sandbox::DatingRoutesWorld world;
  LeftSpeakersRooms speakersRoom;
  DatingRoutesController controller;
  std::vector<std::string> events;
  int disabledCalls = 0;
};

TEST_F(DatingRoutesControllerTest, TheQueriesAnswerFromTheLiveRecordAndAModuleUpdateReplacesItWhole) {
  EXPECT_TRUE(controller.isActive());
  EXPECT_TRUE(controller.initialized);
  EXPECT_TRUE(controller.CheckOpenDatingRoutesScene());
  ASSERT_NE(controller.GetCurrentLocation(), nullptr);
  EXPECT_EQ(controller.GetCurrentLocation()->id, "restaurant");
  EXPECT_EQ(controller.GetCurrentGirl()->id, "mira");
  EXPECT_FALSE(controller.IsMainScene());
  EXPECT_EQ(controller.GetCurrentIntroScene()->id, "intro_walk");
  // The world starts in the first intro scene, and no dialog is offered until the main scene is
  // reached.
  EXPECT_EQ(controller.GetAvailableDialogsCount(), 0) << "the intro is not over";
  EXPECT_EQ(controller.GetActiveQuest(), nullptr);
  EXPECT_EQ(controller.hintInfo(), nullptr);
  EXPECT_EQ(controller.GetStatisticPlc(), "");
  EXPECT_EQ(controller.GetCurrentTargetLocation(), nullptr) << "dialogs are left to play";

  ASSERT_NO_FATAL_FAILURE(StartMirasDialog());
  // Choosing a dialog makes its quest the active one, and the hint and the statistics place then
  // follow from it.
  ASSERT_NE(controller.GetActiveQuest(), nullptr);
  EXPECT_EQ(controller.GetActiveQuest()->type, "vorl");
  EXPECT_EQ(controller.hintInfo(), controller.GetActiveQuest());
  EXPECT_TRUE(controller.IsHintInQuest("agreeVorl"));
  EXPECT_EQ(controller.GetStatisticPlc(), "mira_d1");
  EXPECT_TRUE(controller.HasCurrentDialog());

  // The next options load brings the server's record: the local choice is gone with the old one.
  LoadOptions();
  // The choice was made only in the client's copy. The server's record does not contain it, so
  // replacing the copy whole removes it; a merge would have kept the quest alive.
  EXPECT_EQ(controller.GetActiveQuest(), nullptr);
  // One load was made by SetUp and one here.
  EXPECT_EQ(controller.initializeCount, 2u);

  // With the module off nothing answers and nothing listens.
  LoadOptions(false);
  EXPECT_FALSE(controller.isActive());
  EXPECT_FALSE(controller.initialized);
  EXPECT_FALSE(controller.CheckOpenDatingRoutesScene());
  EXPECT_FALSE(controller.CheckVorlPassInDatingRoutesActive());
  // The push still arrives at the socket. An empty list of events therefore shows that the
  // controller no longer listens, not that nothing was sent.
  Push("datingRoutes.allCompleted", json::object(), 20);
  EXPECT_TRUE(events.empty());
}

TEST_F(DatingRoutesControllerTest, ProgressFollowsOnlyTheActiveQuestsTypeAndACompletionAppliesEveryStep) {
  ASSERT_NO_FATAL_FAILURE(StartMirasDialog());
  // Given a value other than zero, so that the reset on completion can be seen.
  controller.config()->progressBar->SetCurrentPoints(25);
  // Another quest type: nothing changes and nothing is raised.
  Push("datingRoutes.questProgress", {{"currentProgress", 1}, {"questType", "gift"}}, 20);
  EXPECT_TRUE(events.empty());
  // The active quest is of type "vorl", so progress reported for "gift" belongs to none that is
  // running and must not be counted here.
  EXPECT_EQ(controller.GetCurrentQuestProgress()->current, 0);
  Push("datingRoutes.questProgress", {{"currentProgress", 1}, {"questType", "vorl"}});
  EXPECT_EQ(controller.GetCurrentQuestProgress()->current, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"progress"}));

  // isClearPoints true, isSilence true: every change applies, the events come, the points restart.
  events.clear();
  // One push does several things: it completes the dialog, clears the active quest, unlocks the
  // photo, marks it as new and restarts the points. Silence holds back only the dialog window; the
  // notices still come.
  Push("datingRoutes.questCompleted", {{"photoId", "photo_mira_1"}, {"isClientQuest", false}, {"isSilence", true}});
  EXPECT_EQ(events, (std::vector<std::string>{"completed photo_mira_1", "redraw"}));
  EXPECT_EQ(controller.config()->progressBar->currentPoints, 0);
  EXPECT_EQ(controller.GetActiveQuest(), nullptr) << "the character's dialog code is empty";
  EXPECT_EQ(controller.GetCurrentDialog(), nullptr);
  EXPECT_EQ(controller.GetCurrentGirl()->dialogs.front().status, Config::DatingRoutesDialogStatus::completed);
  // The photo named in the push is the one unlocked.
  EXPECT_EQ(Photo("photo_mira_1")->status, Config::DatingRoutesPhotoStatus::unlocked);
  EXPECT_TRUE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_mira_1"));
  EXPECT_EQ(controller.GetCompletedQuestCount(), 1);

  // isClearPoints false: the points survive a completion.
  controller.config()->progressBar->isClearPoints = false;
  controller.config()->progressBar->SetCurrentPoints(12);
  // The second character's dialog makes her the current one, so the next completion applies to
  // her.
  Config::DatingRoutesGirl* lena = &controller.GetCurrentLocation()->girls[1];
  controller.SetCurrentDialog(*lena, lena->dialogs.front());
  EXPECT_EQ(controller.GetCurrentGirl()->id, "lena");
  events.clear();
  // The id fits no photo, yet the quest counts as completed and the 12 points stay, because
  // clearing was switched off above. Lena's own photo stays locked: the unlocking goes by the id
  // in the push, not by the quest.
  Push("datingRoutes.questCompleted", {{"photoId", "no_such_photo"}, {"isSilence", true}});
  EXPECT_EQ(controller.config()->progressBar->currentPoints, 12);
  EXPECT_EQ(events.front(), "completed no_such_photo") << "an unknown photo unlocks nothing and stops nothing";
  EXPECT_EQ(Photo("photo_lena_1")->status, Config::DatingRoutesPhotoStatus::locked);
}

TEST_F(DatingRoutesControllerTest, APhotoIsReceivedOnceAndTheNewMarkSurvivesUntilSeen) {
  Push("datingRoutes.photoReceived", {{"photoId", "photo_unknown"}, {"isFreePhoto", true}}, 20);
  Push("datingRoutes.photoReceived", {{"photoId", ""}}, 20);
  EXPECT_TRUE(events.empty()) << "an unknown or empty photo does nothing";
  // The photo becomes available here, whereas a completed quest unlocks its photo; the two ways
  // lead to different statuses.
  Push("datingRoutes.photoReceived", {{"photoId", "photo_mira_2"}, {"isFreePhoto", true}});
  EXPECT_EQ(events, (std::vector<std::string>{"photo photo_mira_2"}));
  EXPECT_EQ(Photo("photo_mira_2")->status, Config::DatingRoutesPhotoStatus::available);

  // The list: once however often added; removing leaves blanks and the others.
  DatingRoutesController::AddNewDatingRoutesPhoto("photo_mira_2");
  DatingRoutesController::AddNewDatingRoutesPhoto("photo_lena_1");
  const std::string key = DatingRoutesController::NewPhotosKey();
  EXPECT_EQ(key, std::string(DatingRoutesController::kNewPhotosKey) + "_" + std::to_string(kDatingOwnId));
  // Every id is appended with a blank before it, so the text starts with one.
  EXPECT_EQ(engine::Preferences::GetString(key), " photo_mira_2 photo_lena_1");
  DatingRoutesController::RemoveNewDatingRoutesPhoto("photo_mira_2");
  // Removing cuts out the id but not its blank, which leaves two in a row. Splitting the text then
  // yields empty pieces, and for that reason an empty id must never count as new.
  EXPECT_EQ(engine::Preferences::GetString(key), "  photo_lena_1");
  EXPECT_FALSE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_mira_2"));
  EXPECT_TRUE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_lena_1"));
  EXPECT_FALSE(DatingRoutesController::IsNewDatingRoutesPhoto("")) << "an empty piece is never a photo";
  // Everything went to the account's own key, and the plain key was not even created.
  EXPECT_FALSE(engine::Preferences::HasKey(DatingRoutesController::kNewPhotosKey)) << "nothing kept for the device";
}

// The new marks are the account's: another account on the device sees none of them, and a
// completed quest marks only a photo its gallery shows.
TEST_F(DatingRoutesControllerTest, NewPhotoMarksBelongToTheAccountAndOnlyToGalleryPhotos) {
  Push("datingRoutes.questCompleted", {{"photoId", "no_such_photo"}, {"isSilence", true}});
  EXPECT_FALSE(DatingRoutesController::IsNewDatingRoutesPhoto("no_such_photo"));
  EXPECT_EQ(engine::Preferences::GetString(DatingRoutesController::NewPhotosKey()), "") << "no id outside the gallery is kept";
  // This id is in the gallery, so the completion marks it; the unknown one before it left no mark
  // at all.
  Push("datingRoutes.questCompleted", {{"photoId", "photo_mira_1"}, {"isSilence", true}});
  ASSERT_TRUE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_mira_1"));

  // Loading a profile with another user id is enough to change the account, since the key is built
  // from the current id whenever it is asked for.
  ASSERT_TRUE(playerStats->Load(nlohmann::json{{"userId", kDatingOwnId + 1}, {"firstName", "Other"}}.dump()));
  EXPECT_FALSE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_mira_1")) << "another account's mark";
  // The removal works on the other account's list, which does not hold the photo, so the first
  // account's mark must still be there when it returns.
  DatingRoutesController::RemoveNewDatingRoutesPhoto("photo_mira_1");
  ASSERT_TRUE(playerStats->Load(nlohmann::json{{"userId", kDatingOwnId}, {"firstName", "Me"}}.dump()));
  EXPECT_TRUE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_mira_1")) << "the own mark stays";
}

TEST_F(DatingRoutesControllerTest, BarRewardsAreCreditedCountTimesOnceAndHostileCountsGiveNothing) {
  // The starting balance is subtracted later, so the expected coins do not depend on what the
  // sign-in gave.
  const uint64_t coins = playerStats->money().value();
  struct Case {
    int count;
    uint64_t coins, music, chance;
  };
  // Three products: 20 coins, 1 music, 1 chance. Each case adds to the last.
  const Case cases[] = {{0, 0, 0, 0}, {2, 40, 2, 2}, {-3, 40, 2, 2}};
  // A count of 2 gives 2 * 20 = 40 coins, 2 music and 2 chance. The negative count comes last and
  // leaves these totals alone; taken as unsigned it would be a huge credit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    events.clear();
    Push("datingRoutes.rewards", {{"rewardsCount", c.count}});
    EXPECT_EQ(events, (std::vector<std::string>{"rewards"})) << "the notice comes also for none";
    EXPECT_EQ(playerStats->money().value() - coins, c.coins);
    EXPECT_EQ(ProductCount(ProductType::Music), c.music);
    EXPECT_EQ(ProductCount(ProductType::Chance), c.chance);
  }
  // A count that would overflow a product's amount skips that product.
  controller.config()->progressBar->rewards[1].count = UINT64_MAX / 2;
  Push("datingRoutes.rewards", {{"rewardsCount", 3}});
  EXPECT_EQ(ProductCount(ProductType::Music), 2u);
  EXPECT_EQ(ProductCount(ProductType::Chance), 5u);
}

TEST_F(DatingRoutesControllerTest, PurchasesChangeTheRecordOnlyOnTheServersYesAndActOnce) {
  // The sandbox keeps its own balance. The refusals come from that number, not from the client's.
  sandbox::Answer::SetStatusMoney(1000);
  const uint64_t before = playerStats->money().value();
  struct Case {
    const char* name;
    long long money;
    bool dropped;
    bool bought;
  };
  // The failing rows come before the successful one on purpose: each must leave the dialog unpaid,
  // so the next row can try the same dialog again.
  const Case cases[] = {{"refused: too little money", 10, false, false},
                        {"dropped on the way", 1000, true, false},
                        {"bought", 1000, false, true}};
  // The real handler is kept because the second row puts one in its place that drops the answer,
  // and the third needs the real one back.
  const sandbox::Handler real = server.HandlerFor("api/datingRoutes/buyPaidDialogue");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox::Answer::SetStatusMoney(c.money);
    server.SetHandler("api/datingRoutes/buyPaidDialogue",
                      c.dropped ? sandbox::Handler([](const sandbox::ReceivedRequest&) { return sandbox::Answer::Dropped(); }) : real);
    server.ClearRequests();
    events.clear();
    Config::DatingRoutesGirl* mira = controller.GetCurrentGirl();
    // Naming the target is a step of its own: BuyDialog takes no argument and buys whatever is the
    // target at that moment.
    controller.SetTargetDialog(*mira, mira->dialogs[1]);
    ASSERT_NE(controller.GetTargetDialog(), nullptr);
    controller.BuyDialog();
    controller.BuyDialog();
    // Still true after the second press, since the first request has not been answered. The flag
    // must also go down after a dropped answer, or no further purchase could be made.
    EXPECT_TRUE(controller.IsBuying());
    ASSERT_TRUE(Until([&] { return !controller.IsBuying(); }, 2400));
    if (!c.dropped) {
      EXPECT_EQ(server.RequestCount("api/datingRoutes/buyPaidDialogue"), 1) << "a second press while one is in flight sends nothing";
    }
    EXPECT_EQ(mira->dialogs[1].status,
              c.bought ? Config::DatingRoutesDialogStatus::available : Config::DatingRoutesDialogStatus::notPaid);
    // The target is cleared only by success; after a failure it stays, so the player can press
    // again.
    EXPECT_EQ(mira->targetDialogCode, c.bought ? "" : "mira_d2");
    EXPECT_EQ(events, c.bought ? std::vector<std::string>{"redraw"} : std::vector<std::string>{});
  }
  // Three attempts and five presses with an answer or a drop are not what counts: the price is
  // taken one time, and the balance shown is the one the server sent back.
  EXPECT_EQ(playerStats->money().value(), 1000u - sandbox::kDatingDialogPrice)
      << "the balance is the server's, charged once (it started at " << before << ")";

  // No location waits to be paid but the beach; once bought none does, and nothing is sent.
  sandbox::Answer::SetStatusMoney(1000);
  // Buying a location also makes it the current one, which is how the purchase is seen here.
  controller.BuyLocation();
  ASSERT_TRUE(Until([&] { return !controller.IsBuying(); }, 2400));
  EXPECT_EQ(controller.GetCurrentLocation()->id, "beach");
  server.ClearRequests();
  vorltest::LogCapture log;
  // With nothing left to buy the call ends with a log line, and the request count shows that the
  // server was not asked.
  controller.BuyLocation();
  EXPECT_TRUE(log.Contains("Can't find location with notPaid status"));
  Settle(10);
  EXPECT_EQ(server.RequestCount("api/datingRoutes/buyLocation"), 0);

  // A photo: refused leaves it notPaid; paid unlocks it and tells the gallery.
  sandbox::Answer::SetStatusMoney(5);
  controller.BuyPhoto("photo_mira_hot");
  ASSERT_TRUE(Until([&] { return !controller.IsBuying(); }, 2400));
  EXPECT_EQ(Photo("photo_mira_hot")->status, Config::DatingRoutesPhotoStatus::notPaid);
  sandbox::Answer::SetStatusMoney(1000);
  events.clear();
  controller.BuyPhoto("photo_mira_hot");
  ASSERT_TRUE(Until([&] { return !controller.IsBuying(); }, 2400));
  EXPECT_EQ(Photo("photo_mira_hot")->status, Config::DatingRoutesPhotoStatus::unlocked);
  // A single notice, from the paid purchase. The refused one before it left the photo as it was.
  EXPECT_EQ(events, (std::vector<std::string>{"photo photo_mira_hot"}));
}

TEST_F(DatingRoutesControllerTest, TheIntroMovesOnceAScenesAndTheLastSendsNothing) {
  // The scene changes in the client's record at once, without waiting for the report, so the next
  // line can already expect the following scene.
  controller.SendCompleteIntroScene("intro_walk");
  EXPECT_EQ(controller.GetCurrentIntroScene()->id, "intro_meet");
  controller.SendCompleteIntroScene("intro_meet");
  controller.SendCompleteIntroScene("intro_gate");
  EXPECT_TRUE(controller.IsMainScene());
  EXPECT_EQ(events, (std::vector<std::string>{"intro", "intro", "intro"}));
  // Three reports for the scenes walk, meet and gate. Waiting for the exact number lets the check
  // after "main" show that a fourth is never sent.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingRoutes/sceneIntroComplete") == 3; }));
  controller.SendCompleteIntroScene("main");
  Settle(20);
  EXPECT_EQ(server.RequestCount("api/datingRoutes/sceneIntroComplete"), 3) << "the last scene sends nothing";
  EXPECT_TRUE(controller.IsMainScene());
  // Both characters' dialogs become available together with the main scene.
  EXPECT_EQ(controller.GetAvailableDialogsCount(), 2);
  EXPECT_TRUE(controller.IsNeedShowHintOnDialogButton());

  // A shown line adds its points at once, even when its report is lost.
  server.SetAnswer("api/datingRoutes/dialogLineComplete", sandbox::Answer::Dropped());
  Config::DatingRoutesLineParameters line;
  line.line = "mira_l2";
  line.answer = "mira_a1";
  line.flirtPoints = 10;
  controller.SendLineShown(line);
  EXPECT_EQ(controller.config()->progressBar->currentPoints, 10);
  // Added to the 10 points already there this would pass the 32-bit maximum and wrap to a negative
  // number, so the sum is held at the maximum.
  line.flirtPoints = INT32_MAX;
  controller.SendLineShown(line);
  EXPECT_EQ(controller.config()->progressBar->currentPoints, INT32_MAX) << "huge points saturate";
}

TEST_F(DatingRoutesControllerTest, ARefreshReplacesTheRecordAndTheServerTurningTheRoutesOffClearsThem) {
  // Only the server's copy changes; the controller still has the intro until the push makes it
  // fetch the module again.
  world.record["locations"][0]["currentSceneId"] = "main";
  Push("datingRoutes.refreshModule", {{"enable", true}}, 600);
  EXPECT_EQ(events, (std::vector<std::string>{"line"}));
  EXPECT_TRUE(controller.IsMainScene()) << "the server's record replaced the old";

  // A failed refresh keeps the record and redraws nothing.
  events.clear();
  // From here the module request gets no answer. The record edited on the next line must therefore
  // not show up in the controller.
  server.SetAnswer("api/smartOptions/getModuleByType", sandbox::Answer::Dropped());
  world.record["locations"][0]["currentSceneId"] = "intro_walk";
  // Sent without the Push helper, since no notice is expected and a fixed number of frames has to
  // pass instead.
  socket.Push("datingRoutes.refreshModule", "{}");
  Settle(200);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(controller.IsMainScene());

  // Completing everything closes the scene but leaves the module on. The push after it runs the
  // callback given to Initialize, which switches the module off.
  Push("datingRoutes.allCompleted", json::object());
  EXPECT_FALSE(controller.CheckOpenDatingRoutesScene());
  socket.Push("datingRoutes.exitDS", "{}");
  ASSERT_TRUE(Until([&] { return disabledCalls == 1; }));
  EXPECT_FALSE(controller.isActive());
}

TEST_F(DatingRoutesControllerTest, TheSeasonPassAndTheAnswerColoursFollowTheTable) {
  // A reference into the live record, so the changes below take effect without another load.
  auto& girls = controller.GetCurrentLocation()->girls;
  auto passQuest = [] {
    auto q = std::make_shared<Config::DatingRoutesQuest>();
    q->type = "get_free_vorl_pass_reward";
    return q;
  };
  EXPECT_TRUE(controller.CheckVorlPassInDatingRoutesActive()) << "no character has the pass quest";
  // The answer is decided by the last character: a pass quest on the first has no effect, and one
  // on the last blocks the pass until its dialog is completed.
  girls[0].dialogs[2].quest = passQuest();
  EXPECT_TRUE(controller.CheckVorlPassInDatingRoutesActive()) << "only the first has it: the last has none";
  girls[0].dialogs[2].quest = nullptr;
  girls[1].dialogs[2].quest = passQuest();
  EXPECT_FALSE(controller.CheckVorlPassInDatingRoutesActive()) << "the last has it, not completed";
  girls[1].dialogs[2].status = Config::DatingRoutesDialogStatus::completed;
  EXPECT_TRUE(controller.CheckVorlPassInDatingRoutesActive());

  // The first argument is the answer's rank, the second tells whether it is the highest. The
  // highest takes its own colour whatever the rank, as rank 0 shows.
  EXPECT_EQ(DatingRoutesController::GetColorByAnswerId(1, false), "#FFB800");
  EXPECT_EQ(DatingRoutesController::GetColorByAnswerId(0, true), "#4AC34F");
  EXPECT_EQ(DatingRoutesController::GetColorByAnswerId(7, false), "#FF224A") << "an unknown rank takes the first colour";
}

// A hostile record: a status no table names switches the module off as the registry reads it
// (logged; the routes then answer nothing and listen to nothing); an unknown quest type and a
// current location the list lacks leave the queries answering none and buying nothing.
TEST_F(DatingRoutesControllerTest, UnknownStatusesAndMissingPiecesAreSkippedNotTrusted) {
  {
    vorltest::LogCapture log;
    // A copy of the good record, put back below so that the second half starts from valid data.
    const json kept = world.record;
    // No status has the number 42. The whole module is refused for it, since a record accepted in
    // part would leave a dialog with no defined state.
    world.record["locations"][0]["girls"][0]["dialogs"][0]["status"] = 42;
    LoadOptions();
    EXPECT_TRUE(log.Contains("switched off"));
    EXPECT_FALSE(controller.isActive());
    EXPECT_FALSE(controller.initialized);
    EXPECT_EQ(controller.GetCurrentGirl(), nullptr);
    world.record = kept;
  }
  world.record["locations"][0]["currentSceneId"] = "main";
  // An unknown quest type is milder than an unknown status: the record loads, both dialogs are
  // offered, and the quest just never matches any progress.
  world.record["locations"][0]["girls"][1]["dialogs"][0]["quest"]["type"] = "no_such_quest";
  LoadOptions();
  ASSERT_TRUE(controller.isActive());
  EXPECT_EQ(controller.GetAvailableDialogsCount(), 2);
  vorltest::LogCapture log;
  Config::DatingRoutesGirl* lena = &controller.GetCurrentLocation()->girls[1];
  controller.SetCurrentDialog(*lena, lena->dialogs.front());
  Push("datingRoutes.questProgress", {{"currentProgress", 5}, {"questType", "vorl"}}, 20);
  EXPECT_EQ(controller.GetCurrentQuestProgress()->current, 0);
  EXPECT_TRUE(controller.CheckVorlPassInDatingRoutesActive());

  // The current location names none of the list: every lookup answers none.
  controller.config()->SetCurrentLocation("nowhere");
  EXPECT_EQ(controller.GetCurrentGirl(), nullptr);
  EXPECT_EQ(controller.GetActiveQuest(), nullptr);
  EXPECT_FALSE(controller.IsMainScene());
  EXPECT_EQ(controller.GetCompletedQuestCount(), 0);
  events.clear();
  Push("datingRoutes.questCompleted", {{"photoId", "photo_mira_1"}, {"isSilence", true}});
  EXPECT_EQ(events.front(), "completed photo_mira_1") << "nothing to complete, the notice still goes";
  controller.SendCompleteIntroScene("intro_walk");
  controller.BuyDialog();
  EXPECT_TRUE(log.Contains("Can't find currentGirl"));
  EXPECT_FALSE(controller.IsBuying());
}

// The partner onboarding on the same sandbox: a chosen partner takes the server's tasks, the
// pushes complete the first task of a kind and reset a partner, and a refused list reaches the
// caller's failure path; a second options load doubles nothing.
TEST_F(DatingRoutesControllerTest, APartnerIsChosenItsTasksCompleteByPushAndAResetRemovesOnlyThatPartner) {
  // The onboarding has a module of its own, separate from the routes, with its record taken from
  // the same world.
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"game_onboarding", true, {world.onboarding.dump()}}});
  DatingRoutesOnboardingController onboarding;
  onboarding.backendConnection = backend;
  DatingRoutesOnboardingService service;
  service.datingRoutesOnboardingController = &onboarding;
  // Initialised twice as after two options loads. If the second subscribed again, every push below
  // would be heard two times, which the final comparison would show.
  for (int load = 0; load < 2; ++load) {
    onboarding.Initialize();
    service.Initialize();
  }
  ASSERT_TRUE(service.isEnabled());
  std::vector<std::string> heard;
  service.onTaskCompleted.Add([&](uint64_t id, Config::OnboardingPartnerTaskType type) {
    heard.push_back("task " + std::to_string(id) + " " + std::to_string(static_cast<int>(type)));
  });
  // A reset may concern somebody who was never chosen. The profile is then null and is written
  // down as "none".
  service.onProgressReset.Add([&](const std::shared_ptr<ShortProfile>& who, int reason) {
    heard.push_back("reset " + (who ? std::to_string(who->userId) : std::string("none")) + " " + std::to_string(reason));
  });

  std::vector<ShortProfile> partners;
  bool failed = false;
  service.GetPartnersForQuest([&](const std::vector<ShortProfile>& list) { partners = list; }, [&] { failed = true; });
  // Stops on failure too, so a refused list fails at the size check and not by running out of
  // frames.
  ASSERT_TRUE(Until([&] { return !partners.empty() || failed; }));
  ASSERT_EQ(partners.size(), 3u);
  EXPECT_EQ(partners[2].firstName, "<b>Zoe</b>") << "kept as the server wrote it; views show it plain";

  // Set by hand to show that choosing a new partner removes it: the old click belonged to the
  // tasks of the partner before.
  engine::Preferences::SetInt("onboardingPartnerTasksIconClicked", 1);
  bool joined = false;
  service.SelectOnboardingPartner(partners[0], "scene", [&] { joined = true; }, [&] { failed = true; });
  ASSERT_TRUE(Until([&] { return joined || failed; }));
  ASSERT_TRUE(joined);
  EXPECT_TRUE(service.IsSelectedPartner(8801));
  EXPECT_FALSE(engine::Preferences::HasKey("onboardingPartnerTasksIconClicked")) << "a new partner";
  auto partner = service.GetModel()->GetSelectedPartnerById(8801);
  ASSERT_EQ(partner->tasks.size(), 3u);

  // Type 2 is the Vorl task. Of the partner's three tasks only that one is completed, and the gift
  // task stays open.
  socket.Push("gameOnboarding.completeQuestSubtask", json{{"selectedUserId", 8801}, {"type", 2}}.dump());
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_TRUE(partner->IsTaskCompleted(Config::OnboardingPartnerTaskType::Vorl));
  EXPECT_FALSE(partner->IsTaskCompleted(Config::OnboardingPartnerTaskType::Gift));
  // The stranger's reset goes first. It is heard, but with no profile, and must leave partner 8801
  // chosen until the reset that names her.
  socket.Push("gameOnboarding.resetProgress", json{{"selectedUserId", 9999}, {"reason", 1}}.dump());
  socket.Push("gameOnboarding.resetProgress", json{{"selectedUserId", 8801}, {"reason", 1}}.dump());
  ASSERT_TRUE(Until([&] { return heard.size() >= 3; }));
  Settle(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"task 8801 2", "reset none 1", "reset 8801 1"})) << "each push heard once";
  EXPECT_FALSE(service.IsSelectedPartner(8801));

  // A list the server refuses, or an answer naming no list, reaches the failure path with its
  // reason; an empty list is a list.
  struct RefusedList {
    json answer;
    const char* reason;
  };
  // Both answers arrive intact from the server, so the failure has to come from reading them: one
  // says no, the other says yes but carries no list. The log must tell the two apart.
  for (const RefusedList& row : {RefusedList{{{"success", false}}, "Success false"},
                                 RefusedList{{{"success", true}}, "Partners list is null"}}) {
    server.SetAnswer("api/gameOnboarding/getUsersForQuest", sandbox::Answer::Envelope(row.answer));
    vorltest::LogCapture log;
    failed = false;
    bool listed = false;
    service.GetPartnersForQuest([&](const std::vector<ShortProfile>&) { listed = true; }, [&] { failed = true; });
    ASSERT_TRUE(Until([&] { return failed; })) << row.reason;
    EXPECT_FALSE(listed) << row.reason;
    EXPECT_TRUE(log.Contains(std::string("GetPartnersForQuest: Get partner list failed: ") + row.reason));
  }
  server.SetAnswer("api/gameOnboarding/getUsersForQuest", sandbox::Answer::Envelope({{"success", true}, {"users", json::array()}}));
  // Empty until the callback runs, so a list of zero users differs from a callback that never
  // came.
  std::optional<size_t> listedCount;
  service.GetPartnersForQuest([&](const std::vector<ShortProfile>& users) { listedCount = users.size(); }, [] {});
  ASSERT_TRUE(Until([&] { return listedCount.has_value(); }));
  EXPECT_EQ(*listedCount, 0u);

  // Switching the module off also drops the partners held by the service, not just the listeners.
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"game_onboarding", false, {"{}"}}});
  onboarding.Initialize();
  service.Initialize();
  EXPECT_FALSE(onboarding.initialized) << "disabled: nothing listens";
  EXPECT_FALSE(service.IsSelectedPartner(8801));
}

// The same pushes with the screen framework standing: the completion queues its dialog unless
// silent (the newer look or the acceptance form as the record says), and a photo received queues
// its dialog once.
class DatingRoutesDialogsTest : public DatingRoutesControllerTest {
 protected:
  void SetUp() override {
    DatingRoutesControllerTest::SetUp();
    // The links are static and would still point to the previous test's screen, so they are reset
    // before anything is created and again at the end.
    UI::VorlUILinks::Reset();
    auto* manager = engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
    // Nothing is drawn here. A request for a dialog is recorded as its type's name and its
    // parameters, kept in two lists with the same index.
    manager->onDialogRequested.Add([this](const UI::UiTypePtr& type, const std::any& p) {
      released.push_back(type->name());
      parameters.push_back(p);
    });
    ui = engine::SceneObject::Create("VorlUI")->MakeComponent<UI::VorlUI>();
    ui->SetupDependencies(nullptr);
    Settle(2);
  }
  void TearDown() override {
    UI::VorlUILinks::Reset();
    DatingRoutesControllerTest::TearDown();
  }
  UI::VorlUI* ui = nullptr;
  std::vector<std::string> released;
  std::vector<std::any> parameters;
};

TEST_F(DatingRoutesDialogsTest, ACompletionShowsItsDialogUnlessSilentAndAPhotoShowsOnce) {
  struct Case {
    bool silence;
    bool newerLook;
    const char* dialog;
  };
  const Case cases[] = {{true, true, nullptr},
                        {false, true, "DatingRoutesCompleteQuestDialog"},
                        {false, false, "DatingSimAcceptQuestDialog"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.silence ? "silent" : "shown") + (c.newerLook ? ", newer look" : ", older look"));
    // A completion uses up the dialog and the quest, so each row starts from a freshly loaded
    // record.
    LoadOptions();
    // Chooses between the two looks after the load, because the load has just written this flag
    // from the record.
    controller.config()->ds61Data->featuresEnabled = c.newerLook;
    ASSERT_NO_FATAL_FAILURE(StartMirasDialog());
    released.clear();
    parameters.clear();
    events.clear();
    Push("datingRoutes.questCompleted", {{"photoId", "photo_mira_1"}, {"isClientQuest", true}, {"isSilence", c.silence}});
    Settle(10);
    ASSERT_EQ(events.front(), "completed photo_mira_1");
    if (!c.dialog) {
      EXPECT_TRUE(released.empty());
      continue;
    }
    ASSERT_EQ(released, (std::vector<std::string>{c.dialog}));
    int backToRoutes = 0;
    controller.SetExitRoomToDatingRoutesAction([&] { ++backToRoutes; });
    if (c.newerLook) {
      // The notice names the current character and leads back through the routes.
      const auto* p = std::any_cast<FeatureDialogs::DatingRoutesCompleteQuestDialogParameters>(&parameters[0]);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->girlId, "mira");
      EXPECT_EQ(p->girlName, "Mira");
      EXPECT_EQ(p->energyAmount, 0);
      EXPECT_FALSE(p->isSideQuest);
      ASSERT_TRUE(p->returnToStory);
      // The first argument decides whether the voice room is left: with true the count goes to 1,
      // with false it stays there. The way back to the routes is the action set above.
      p->returnToStory(true, false);
      EXPECT_EQ(backToRoutes, 1);
      EXPECT_EQ(speakersRoom.exits, 1) << "the voice room is left too";
      p->returnToStory(false, false);
      EXPECT_EQ(speakersRoom.exits, 1);
      speakersRoom.exits = 0;
    }
    // The action refers to backToRoutes, which ends with this pass of the loop, so it is taken
    // away before that.
    controller.SetExitRoomToDatingRoutesAction(nullptr);
    if (!c.newerLook) {
      const auto* p = std::any_cast<FeatureDialogs::DatingSimAcceptQuestDialogParameters>(&parameters[0]);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->isDatingRoutes);
      EXPECT_TRUE(p->isTutorial) << "the client quest's completion";
    }
  }
  released.clear();
  parameters.clear();
  // The photo is announced by the server, so its dialog opens by itself and can be closed only by
  // its cross, unlike one opened by a tap in the gallery.
  Push("datingRoutes.photoReceived", {{"photoId", "photo_mira_new"}, {"isFreePhoto", true}});
  Settle(10);
  ASSERT_EQ(released, (std::vector<std::string>{"DatingRoutesGalleryPhotoDialog"}));
  const auto* p = std::any_cast<FeatureDialogs::DatingRoutesGalleryPhotoDialog::ShowParameters>(&parameters[0]);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->photoId, "photo_mira_new");
  EXPECT_TRUE(p->isFreePhoto);
  EXPECT_TRUE(p->isCloseByCross);
}

// ---- The dialog player, on the live record and the sandbox's line reports

TEST_F(DatingRoutesControllerTest, TheDialogPlayerWalksLinesAndAnswersReportsEachOnceAndEndsOnItsRules) {
  StartMirasDialog();
  DatingRoutesDialogPlayer player;
  int hidden = 0, linesShown = 0;
  std::vector<DatingRoutesFlyingPoints> flights;
  std::vector<InternalLinkType> links;
  player.onLineShown = [&] { ++linesShown; };
  player.onPointsFlying = [&](const DatingRoutesFlyingPoints& f) { flights.push_back(f); };
  // Clears what the set-up sent, so the line reports can be counted from zero.
  server.ClearRequests();
  player.Initialize(&controller, [&](InternalLinkType l) { links.push_back(l); }, [&] { ++hidden; });
  ASSERT_NE(player.currentLine(), nullptr);
  EXPECT_EQ(player.currentLine()->code, "mira_l1");
  EXPECT_EQ(player.counterText(), "1/3");
  EXPECT_EQ(player.speaker(), DatingRoutesDialogPlayer::Speaker::character);
  EXPECT_EQ(player.speakerName(), controller.GetCurrentGirl()->name);

  // A line without answers goes on by a tap on the panel, reported as "skip", through its nextStep.
  player.OnPressDialogPanel();
  player.OnPressDialogPanel();
  Settle(5);
  ASSERT_NE(player.currentLine(), nullptr);
  EXPECT_EQ(player.currentLine()->code, "mira_l2");
  // Answers are coloured by their rank by points: 10, 20 (last), 15.
  const auto& answers = player.currentLine()->answers;
  // Sorted by points the answers are 10, 15, 20, so the first has rank 0, the third rank 1 and the
  // second rank 2, the highest. The colour follows this rank, not the position on the screen.
  EXPECT_EQ(player.AnswerColor(answers[0]), DatingRoutesController::GetColorByAnswerId(0, false));
  EXPECT_EQ(player.AnswerColor(answers[2]), DatingRoutesController::GetColorByAnswerId(1, false));
  EXPECT_EQ(player.AnswerColor(answers[1]), DatingRoutesController::GetColorByAnswerId(2, true));

  // A free answer: its points fly (ten graphics), a second tap during the animation does nothing.
  EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  Settle(2);
  EXPECT_TRUE(player.isAnimatedAnswers());
  // While the points fly the choice is closed; a second acceptance would report the line and count
  // its points again.
  EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::ignored);
  ASSERT_TRUE(Until([&] { return !player.isAnimatedAnswers(); }, 200));
  EXPECT_EQ(player.currentLine()->code, "mira_l3");
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].graphics, 10);
  // Two reports so far: the first line, passed by a tap, and the second, by its answer.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingRoutes/dialogLineComplete") == 2; }, 600));
  EXPECT_EQ(world.record["progressBar"]["currentPoints"], 10) << "the server counted the answer's points once";

  // The last line ends the dialog: it has a quest and the record's features are on, so no link
  // opens; the screen is told once.
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.ended(); }, 200));
  // The end is told to the screen once, after the last line has been reported as the third.
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(player.currentLine(), nullptr);
  EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::ignored);
  Settle(5);
  EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), 3);
}

// A line that first explains the paid content shows only the tutorial: neither its answers nor a
// tap on the panel go on until the tutorial's button, after which the line itself shows once and
// its tutorial stays done; the same line drawn again after a refresh shows without the tutorial.
// The testers' commands: the jump to the last line shows it (not again once the dialog ended), and
// the bar's reward 2 s later credits nothing and is heard once, not at all when the panel cleared first.
TEST_F(DatingRoutesControllerTest, TheTestersLastLineAndBarRewardActOnlyWhileTheirDialogPlays) {
  StartMirasDialog();
  DatingRoutesDialogsPanel panel;
  int hidden = 0;
  panel.Initialize(&controller, nullptr, [](InternalLinkType) {}, [&] { ++hidden; });
  ASSERT_NE(panel.player().currentLine(), nullptr);
  // Jumps over the first two lines, so the counter goes straight to 3/3.
  panel.player().SetLastLine();
  ASSERT_NE(panel.player().currentLine(), nullptr);
  EXPECT_EQ(panel.player().currentLine()->code, controller.GetCurrentDialog()->lines.back().code);
  EXPECT_EQ(panel.player().counterText(), "3/3");

  int rewards = 0;
  // The registration is kept because the listener refers to a local variable, while the controller
  // lives longer than this test; it is removed further down.
  const auto listening = controller.onProgressBarRewardReceived.Add([&] { ++rewards; });
  const uint64_t coins = ProductCount(ProductType::Coins);
  panel.ProgressBarRewardDebug();
  Settle(static_cast<int>(1.5 / engine::Engine::kFrameTime));
  EXPECT_EQ(rewards, 0) << "not before its 2 s";
  // Together with the 1.5 s before it this is 2.2 s, just past the moment the reward is due.
  Settle(static_cast<int>(0.7 / engine::Engine::kFrameTime));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ProductCount(ProductType::Coins), coins) << "an empty reward credits nothing";
  panel.ProgressBarRewardDebug();
  // Clearing comes before the two seconds are over, so the pending reward has to be cancelled with
  // the panel.
  panel.Clear();
  Settle(static_cast<int>(2.5 / engine::Engine::kFrameTime));
  EXPECT_EQ(rewards, 1) << "a cleared panel's reward never comes";
  controller.onProgressBarRewardReceived.RemoveRegistration(listening);
  EXPECT_TRUE(panel.player().ended() || panel.player().currentLine() == nullptr);
  // The jump looks for a dialog that is still playing. After the clear there is none, and the call
  // must not open one again.
  panel.player().SetLastLine();
  EXPECT_EQ(panel.player().currentLine(), nullptr) << "an ended dialog does not come back";
}

TEST_F(DatingRoutesControllerTest, APaidContentTutorialLineWaitsForItsButtonThenShowsItself) {
  (*world.Dialog("restaurant", "mira", "mira_d1"))["lines"][1]["isPaidContentTutorial"] = true;
  (*world.Dialog("restaurant", "mira", "mira_d1"))["lines"][1]["isShowOffer"] = true;
  // The flags were set in the server's copy, so a load is needed before the player can meet them.
  LoadOptions();
  StartMirasDialog();
  DatingRoutesDialogPlayer player;
  int linesShown = 0;
  player.onLineShown = [&] { ++linesShown; };
  player.Initialize(&controller, nullptr, nullptr);
  EXPECT_FALSE(player.tutorialShown());
  player.OnTutorialContinuePressed();
  EXPECT_EQ(player.currentLine()->code, "mira_l1") << "the button does nothing without a tutorial";
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
  EXPECT_TRUE(player.tutorialShown());
  // Answers are refused while the tutorial is up, although the line that holds them is already the
  // current one.
  EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::ignored);
  player.OnPressDialogPanel();
  Settle(5);
  EXPECT_EQ(player.currentLine()->code, "mira_l2");
  EXPECT_TRUE(player.tutorialShown());

  const int before = linesShown;
  player.OnTutorialContinuePressed();
  // A second press finds no tutorial any more, so the line is shown once and not twice.
  player.OnTutorialContinuePressed();
  EXPECT_FALSE(player.tutorialShown());
  EXPECT_EQ(linesShown, before + 1) << "the line shows once";
  EXPECT_FALSE(player.currentLine()->isPaidContentTutorial) << "its tutorial is done";

  // A refresh while the line shows draws it again from the new record, whose flag is set again:
  // the tutorial does not come back, and the line takes its answer.
  LoadOptions();
  player.RedrawCurrentLine();
  ASSERT_NE(player.currentLine(), nullptr);
  // The flag is set again because the record is new. The player itself remembers that this line's
  // tutorial was passed and does not rely on the flag.
  EXPECT_TRUE(player.currentLine()->isPaidContentTutorial);
  EXPECT_FALSE(player.tutorialShown());
  EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l3"; }, 400));
}

TEST_F(DatingRoutesControllerTest, TheDialogPlayerSoundFormsFollowTheTable) {
  // Points share at most ten graphics; nothing flies for none or a negative count.
  struct Flight {
    int32_t points, graphics, first, last;
  };
  // The remainder goes to the first graphics, one point each. For 25 that is five with 3 and five
  // with 2; for 2147483647 seven graphics carry 214748365 and three 214748364.
  for (const Flight& f : {Flight{0, 0, 0, 0}, Flight{-5, 0, 0, 0}, Flight{3, 3, 1, 1}, Flight{10, 10, 1, 1},
                          Flight{25, 10, 3, 2}, Flight{std::numeric_limits<int32_t>::max(), 10, 214748365, 214748364}}) {
    SCOPED_TRACE(f.points);
    const auto flight = DatingRoutesFlyingPoints::For(f.points);
    EXPECT_EQ(flight.graphics, f.graphics);
    // With no graphics the list is empty, and front() and back() must not be called on it.
    if (f.graphics == 0) continue;
    EXPECT_EQ(flight.pointsPerGraphic.front(), f.first);
    EXPECT_EQ(flight.pointsPerGraphic.back(), f.last);
    // Summed in 64 bits, so a wrong split that adds up to more than the 32-bit maximum shows as a
    // difference.
    int64_t sum = 0;
    for (int32_t p : flight.pointsPerGraphic) sum += p;
    EXPECT_EQ(sum, f.points);
  }
  // Names go in as typed, never as markup.
  EXPECT_EQ(DatingRoutesTextWithName("Hi {user_name}!", "<b>Ann</b>"), engine::Markup::Plain("Hi <b>Ann</b>!"));
  EXPECT_EQ(DatingRoutesTextWithName("<i>x</i>", "A"), engine::Markup::Plain("<i>x</i>"));

  StartMirasDialog();
  DatingRoutesDialogPlayer player;
  int hidden = 0;
  uint64_t missing = 0;
  player.onNotEnoughMoney = [&](uint64_t m) { missing = m; };
  // Brings the player back to the line with the three answers. Each part below needs it, because
  // an accepted answer has moved on.
  auto start = [&] {
    player.Initialize(&controller, nullptr, [&] { ++hidden; });
    player.OnPressDialogPanel();
    ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
  };

  // A priced answer: too few coins asks for the missing ones and sends nothing; enough goes on
  // without touching the balance here (the server takes it with the report).
  start();
  // Lets the report of the first line arrive before the requests are cleared; otherwise it could
  // be counted against the refused answer.
  Settle(20);
  playerStats->money().Replace(5);
  server.ClearRequests();
  EXPECT_EQ(player.OnAnswerSelected(1), DatingRoutesDialogPlayer::Choice::not_enough_money);
  // The answer costs 15 and the balance is 5, so 10 are missing.
  EXPECT_EQ(missing, 10u);
  Settle(5);
  EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), 0);
  EXPECT_EQ(player.currentLine()->code, "mira_l2");
  playerStats->money().Replace(100);
  EXPECT_EQ(player.OnAnswerSelected(1), DatingRoutesDialogPlayer::Choice::went_on);
  // Still 100 after the choice: the price is taken by the server, and taking it here as well would
  // charge the player twice.
  EXPECT_EQ(playerStats->money().value(), 100u);
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l3"; }, 200));

  // An advert answer goes on only after a rewarded video: with none to show it stays.
  start();
  EXPECT_EQ(player.OnAnswerSelected(2), DatingRoutesDialogPlayer::Choice::unavailable);
  Settle(90);
  EXPECT_EQ(player.currentLine()->code, "mira_l2");

  // An sku answer goes on only on the verified purchase: no store here, so it fails and stays.
  controller.GetCurrentDialog()->lines[1].answers[0].paidInfo = std::make_shared<Config::DatingRoutesAdsContent>();
  controller.GetCurrentDialog()->lines[1].answers[0].paidInfo->sku = "dating.answer";
  EXPECT_NE(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  Settle(90);
  EXPECT_EQ(player.currentLine()->code, "mira_l2");
  controller.GetCurrentDialog()->lines[1].answers[0].paidInfo.reset();

  // An unknown nextStep is logged and ends the dialog instead of starting it over.
  controller.GetCurrentDialog()->lines[1].answers[0].nextStep = "nowhere";
  {
    vorltest::LogCapture log;
    hidden = 0;
    server.ClearRequests();
    EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
    ASSERT_TRUE(Until([&] { return player.ended(); }, 200));
    EXPECT_TRUE(log.Contains("Cant Find next line with code: nowhere"));
    EXPECT_EQ(hidden, 1);
    Settle(10);
    EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), 1) << "reported once, never replayed";
  }

  // The bar rewards only when a positive pointsCount is reached.
  auto& bar = *controller.config()->progressBar;
  struct Bar {
    int32_t count, current;
    bool rewarded;
    int32_t left;
  };
  // Reaching the count takes it off the bar: 31 - 30 leaves 1, while 29 is not enough. A count of
  // 0 or below must never reward, or any number of points would fill the bar at once.
  for (const Bar& b : {Bar{0, 5, false, 5}, Bar{-3, 5, false, 5}, Bar{30, 29, false, 29}, Bar{30, 31, true, 1}}) {
    SCOPED_TRACE(b.count);
    bar.pointsCount = b.count;
    bar.currentPoints = b.current;
    EXPECT_EQ(player.CheckProgressBar(), b.rewarded);
    EXPECT_EQ(bar.currentPoints, b.left);
  }
}

}  // namespace

// ---- The gallery tab, on the live record

TEST_F(DatingRoutesDialogsTest, TheGalleryTabShowsEachPhotoByItsStatusAndATapActsAsTheStatusSays) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  ASSERT_NE(config, nullptr);
  // Marked before the panel is filled, because the sticker is decided when the photo's view is set
  // up.
  DatingRoutesController::AddNewDatingRoutesPhoto("photo_mira_2");
  DatingRoutesGalleryPanel panel;
  std::vector<std::string> hints;
  // The third argument receives the place of a tapped photo that can only explain itself; counting
  // the calls shows how many taps ended that way.
  panel.Initialize(*controller.config()->photoGallery, &controller, [&](engine::Rect) { hints.push_back("hint"); });
  ASSERT_EQ(panel.groups().size(), 2u);
  EXPECT_EQ(panel.groups()[0]->title(), "Mira");
  ASSERT_EQ(panel.groups()[0]->photos().size(), 5u);
  EXPECT_EQ(panel.groups()[1]->photos().size(), 3u);

  struct Case {
    const char* id;
    bool lock, hot, price, fresh, picture;
    DatingRoutesGalleryPanel::Tap tap;
  };
  using Tap = DatingRoutesGalleryPanel::Tap;
  // The five flags are what the view shows before the tap: lock, hot mark, price, new sticker and
  // picture. Only a photo already seen has its picture loaded; the others keep the lock.
  for (const Case& c : {Case{"photo_mira_1", true, false, false, false, false, Tap::nothing},
                        Case{"photo_mira_hot", true, true, true, false, false, Tap::paidDialog},
                        Case{"photo_mira_seen", false, false, false, false, true, Tap::opened},
                        Case{"photo_lena_blocked", true, false, false, false, false, Tap::hint},
                        Case{"photo_lena_offer", true, false, false, false, false, Tap::tripleOffer},
                        Case{"photo_mira_2", true, false, false, true, false, Tap::opened}}) {
    SCOPED_TRACE(c.id);
    DatingRoutesGalleryPhotoView* view = panel.FindPhoto(c.id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lockShown(), c.lock);
    EXPECT_EQ(view->hotShown(), c.hot);
    EXPECT_EQ(view->priceShown(), c.price);
    EXPECT_EQ(view->newShown(), c.fresh);
    EXPECT_EQ(!view->pictureUrl().empty(), c.picture) << view->pictureUrl();
    released.clear();
    view->OnClickPhoto();
    Settle(3);
    EXPECT_EQ(panel.lastTap(), c.tap);
    EXPECT_FALSE(view->newShown()) << "a tap hides the sticker";
    // One window for an opened photo or a paid offer. A plain lock, a hint and the triple offer
    // request none through the screen manager.
    ASSERT_EQ(released.size(), c.tap == Tap::opened || c.tap == Tap::paidDialog ? 1u : 0u);
    if (c.tap == Tap::paidDialog) {
      // Its offer opens; nothing is bought from the tap.
      EXPECT_EQ(released[0], "DatingRoutesPaidPhotoDialog");
      EXPECT_EQ(server.RequestCount("api/datingRoutes/BuyPhoto"), 0);
      // The open window is closed and given time to go, since the next row counts only its own.
      UI::Openers::instance()->HideDialog<FeatureDialogs::DatingRoutesPaidPhotoDialog>();
      Settle(30);
    }
    if (c.tap == Tap::opened) {
      EXPECT_EQ(released[0], "DatingRoutesGalleryPhotoDialog");
      // A tapped photo names only itself: it is neither opened by itself nor closed by its cross alone.
      const auto* shown = std::any_cast<FeatureDialogs::DatingRoutesGalleryPhotoDialog::ShowParameters>(&parameters.back());
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->photoId, c.id);
      EXPECT_FALSE(shown->isAuto);
      EXPECT_FALSE(shown->isCloseByCross);
      // Opening from the gallery also hands over the tapped photo's place, from which the window
      // can grow.
      EXPECT_TRUE(controller.GetAnimationRt().set);
      UI::Openers::instance()->HideDialog<FeatureDialogs::DatingRoutesGalleryPhotoDialog>();
      Settle(30);
    }
  }
  EXPECT_EQ(panel.FindPhoto("photo_mira_hot")->priceText(), "30 :coins:");
  // Of the six taps only the one on the blocked photo asked for a hint.
  EXPECT_EQ(hints.size(), 1u);
  EXPECT_FALSE(DatingRoutesController::IsNewDatingRoutesPhoto("photo_mira_2")) << "opened: no longer new";
  EXPECT_NE(panel.FindPhoto("photo_mira_seen")->pictureUrl().find("photo_photo_mira_seen.jpg"), std::string::npos);

  // A photo received while the tab is shown loses its lock, loads its picture and is new.
  DatingRoutesGalleryPhotoView* mira1 = panel.FindPhoto("photo_mira_1");
  Push("datingRoutes.photoReceived", {{"photoId", "photo_mira_1"}, {"isFreePhoto", false}});
  Settle(10);
  EXPECT_FALSE(mira1->lockShown());
  EXPECT_TRUE(mira1->newShown());
  EXPECT_FALSE(mira1->pictureUrl().empty());
  EXPECT_TRUE(panel.FindPhoto("photo_mira_hot")->lockShown()) << "another photo's id changes nothing";

  // A notPaid photo without paid content opens; an empty template gives no address.
  Photo("photo_mira_hot")->paidInfo.reset();
  controller.config()->photoGallery->photoTemplate.clear();
  panel.Initialize(*controller.config()->photoGallery, &controller, nullptr);
  UI::Openers::instance()->HideDialog<FeatureDialogs::DatingRoutesGalleryPhotoDialog>();
  Settle(30);
  released.clear();
  EXPECT_EQ(panel.OnPhotoItemClick({}, "photo_mira_hot"), Tap::opened);
  Settle(3);
  EXPECT_EQ(released, std::vector<std::string>{"DatingRoutesGalleryPhotoDialog"});
  EXPECT_TRUE(panel.FindPhoto("photo_mira_seen")->pictureUrl().empty());

  // Back in the pool, a photo hears no more pushes.
  panel.Clear();
  EXPECT_TRUE(panel.groups().empty());
  // The view itself still exists in the pool, which is why the kept pointer can be asked whether
  // it is shown.
  EXPECT_FALSE(mira1->shown());
  Push("datingRoutes.photoReceived", {{"photoId", "photo_lena_1"}, {"isFreePhoto", false}});
  Settle(10);
  engine::SceneObject::Destroy(config->sceneObject());
}

// ---- The dialogs tab

TEST(DatingRoutesDialogsProgressTabTest, TheBarCountsTheDialogInProgressAsHalfAndADoneCharacterHasNoButton) {
  // A completed dialog counts as 1 and the current one as a half: one done, one running and one
  // locked give 1.5 / 3 = 0.5.
  auto dialog = [](const std::string& code, Config::DatingRoutesDialogStatus status) {
    Config::DatingRoutesDialog d;
    d.code = code;
    d.status = status;
    return d;
  };
  using S = Config::DatingRoutesDialogStatus;
  struct Case {
    std::vector<Config::DatingRoutesDialog> dialogs;
    std::string current;
    Config::DatingRoutesGirlStatus status;
    float bar;
    bool button, allDone, comingSoon;
  };
  // The third row has an open dialog, yet the character's own status says completed, so button and
  // completion mark appear together. The last row has no dialogs at all; its bar must be 0 and not
  // the result of a division by zero.
  const Case cases[] = {
      {{dialog("a", S::completed), dialog("b", S::available), dialog("c", S::locked)}, "b", Config::DatingRoutesGirlStatus::available, 0.5f,
       true, false, false},
      {{dialog("a", S::completed), dialog("b", S::completed)}, "", Config::DatingRoutesGirlStatus::available, 1.f, false, true, false},
      {{dialog("a", S::available)}, "", Config::DatingRoutesGirlStatus::completed, 0.f, true, true, false},
      {{dialog("a", S::available)}, "", Config::DatingRoutesGirlStatus::comingSoon, 0.f, false, false, true},
      {{}, "", Config::DatingRoutesGirlStatus::available, 0.f, false, true, false},
  };
  for (const Case& c : cases) {
    Config::DatingRoutesLocation location;
    Config::DatingRoutesGirl girl;
    girl.id = "nika";
    // The markup in the name must come out of the item as written.
    girl.name = "<i>Nika</i>";
    girl.status = c.status;
    girl.dialogs = c.dialogs;
    girl.currentDialogCode = c.current;
    location.girls = {girl};
    DatingRoutesDialogsProgressTab tab;
    std::vector<std::string> clicks;
    tab.Initialize(location, nullptr, [&](const std::string& id, const std::string& code) { clicks.push_back(id + "/" + code); }, nullptr);
    ASSERT_EQ(tab.items().size(), 1u);
    DatingRoutesDialogsProgressItem* item = tab.items()[0];
    SCOPED_TRACE(c.bar);
    EXPECT_EQ(item->name(), "<i>Nika</i>");
    EXPECT_FLOAT_EQ(item->progress(), c.bar);
    EXPECT_EQ(item->buttonShown(), c.button);
    EXPECT_EQ(item->allCompleteShown(), c.allDone);
    EXPECT_EQ(item->comingSoonShown(), c.comingSoon);
    item->OnActiveDialogButtonPressed();
    // The button hands over the character's id and an empty dialog code, so the caller decides
    // which dialog to start. Without a button a press does nothing.
    EXPECT_EQ(clicks, c.button ? std::vector<std::string>{"nika/"} : std::vector<std::string>{});
    if (!c.comingSoon) {
      ASSERT_EQ(item->marks().size(), c.dialogs.size());
      // The current mark is left off a dialog that is already completed, even if the character
      // still names it as current.
      for (size_t i = 0; i < c.dialogs.size(); ++i)
        EXPECT_EQ(item->marks()[i]->currentMarkShown(), c.dialogs[i].code == c.current && c.dialogs[i].status != S::completed);
    }
  }
}

TEST(DatingRoutesDialogsProgressTabTest, TheCurrentMarkShowsTheQuestsRemainingAmountWithTheServersTextPlain) {
  Config::DatingRoutesDialog dialog;
  dialog.code = "a";
  dialog.status = Config::DatingRoutesDialogStatus::available;
  dialog.quest = std::make_shared<Config::DatingRoutesQuest>();
  dialog.quest->bannerText = "<i>{amount}</i> left, {amount}";
  // One of three is done, so the text has to show the remaining 2.
  dialog.quest->questProgress = std::make_shared<Config::DatingRoutesQuestProgress>(Config::DatingRoutesQuestProgress{1, 3});
  DatingRoutesDialogItem mark(nullptr);
  mark.Initialize(dialog, true);
  EXPECT_TRUE(mark.currentMarkShown());
  EXPECT_TRUE(mark.questProgressShown());
  EXPECT_EQ(mark.icon(), DatingRoutesDialogItem::Icon::photo);
  EXPECT_EQ(mark.tint(), DatingRoutesDialogItem::Tint::active);
  // The bold tags around the number come from the view, while the italic ones came with the
  // server's text. The first must work as markup and the second must not, so the server's text is
  // made plain before the number is put in.
  EXPECT_NE(mark.hintText().find("<b>2</b>"), std::string::npos) << mark.hintText();
  EXPECT_EQ(mark.hintText().find("<i>"), std::string::npos) << "the server's tags show as typed";
  dialog.quest.reset();
  dialog.status = Config::DatingRoutesDialogStatus::completed;
  DatingRoutesDialogItem done(nullptr);
  done.Initialize(dialog, false);
  EXPECT_FALSE(done.questProgressShown());
  EXPECT_EQ(done.icon(), DatingRoutesDialogItem::Icon::quest);
  EXPECT_EQ(done.tint(), DatingRoutesDialogItem::Tint::completed);
}

// While one dialog is running the other character's button is there but closed, and neither the
// button nor its disabled cover reports a click.
TEST_F(DatingRoutesControllerTest, WhileADialogRunsOnlyItsCharactersButtonLeadsOnAndItSaysComplete) {
  StartMirasDialog();
  DatingRoutesDialogsProgressTab tab;
  std::vector<std::string> clicks;
  tab.Initialize(*controller.GetCurrentLocation(), &controller,
                 [&](const std::string& id, const std::string& code) { clicks.push_back(id + "/" + code); }, nullptr);
  DatingRoutesDialogsProgressItem* mira = tab.FindItem("mira");
  DatingRoutesDialogsProgressItem* lena = tab.FindItem("lena");
  ASSERT_NE(mira, nullptr);
  ASSERT_NE(lena, nullptr);
  EXPECT_TRUE(mira->isCurrentGirl());
  EXPECT_TRUE(mira->buttonInteractable());
  EXPECT_EQ(mira->buttonText(), "complete");
  EXPECT_FALSE(lena->buttonInteractable());
  EXPECT_EQ(lena->buttonText(), "talk");
  lena->OnActiveDialogButtonPressed();
  lena->OnClickOnDisableButton();
  mira->OnActiveDialogButtonPressed();
  EXPECT_EQ(clicks, std::vector<std::string>{"mira/"});
  EXPECT_FALSE(tab.heroinePlaceholderShown());
  // Filled again: the pooled items are reused, none added.
  tab.Initialize(*controller.GetCurrentLocation(), &controller, nullptr, nullptr);
  // Two characters and two items after the second filling, and the same item object for the same
  // character: old items return to the pool before new ones are taken.
  EXPECT_EQ(tab.items().size(), 2u);
  EXPECT_EQ(tab.FindItem("mira"), mira);
}

// The button of the character whose dialog runs calls for attention half a second after her item
// shows, once; another character's does not, nor an item hidden before its moment.
TEST_F(DatingRoutesControllerTest, OnlyTheCurrentCharactersButtonPulsesHalfASecondAfterItShows) {
  StartMirasDialog();
  // Builds only what the item looks for: a child called "_button" with a Button and an Animator.
  // The animator is handed out through the pointer so that the test can read its parameter.
  auto makeItem = [](const char* name, engine::Animator** animator) {
    engine::SceneObject* root = engine::SceneObject::Create(name);
    root->MakeComponent<engine::RectTransform>();
    engine::SceneObject* button = engine::SceneObject::Create("_button");
    button->MakeComponent<engine::RectTransform>()->SetParent(root, false);
    button->MakeComponent<engine::Button>();
    *animator = button->MakeComponent<engine::Animator>();
    return std::make_unique<DatingRoutesDialogsProgressItem>(root, nullptr, nullptr);
  };
  const Config::DatingRoutesLocation& location = *controller.GetCurrentLocation();
  // Returns a copy of the character. The search result is used without a check, so the id has to
  // be one of the location's.
  auto girlOf = [&](const std::string& id) {
    return *std::find_if(location.girls.begin(), location.girls.end(), [&](const Config::DatingRoutesGirl& g) { return g.id == id; });
  };
  struct Case {
    const char* girl;
    bool hideEarly;
    int pulses;
  };
  for (const Case& c : {Case{"mira", false, 1}, Case{"lena", false, 0}, Case{"mira", true, 0}}) {
    SCOPED_TRACE(std::string(c.girl) + (c.hideEarly ? " hidden early" : ""));
    engine::Animator* animator = nullptr;
    auto item = makeItem(c.girl, &animator);
    item->SetActive(true);
    item->Initialize(girlOf(c.girl), nullptr, &controller);
    // After 0.3 s the pulse is not due; the next 0.5 s bring the time to 0.8 s, past the half
    // second. An item hidden in between has to drop the waiting pulse.
    Settle(static_cast<int>(0.3 / engine::Engine::kFrameTime));
    EXPECT_EQ(animator->GetInteger("IsAnim"), 0) << "not before its moment";
    if (c.hideEarly) item->SetActive(false);
    Settle(static_cast<int>(0.5 / engine::Engine::kFrameTime));
    EXPECT_EQ(animator->GetInteger("IsAnim"), c.pulses);
  }
}

// ---- The character's emotions, on the stepped clock

TEST_F(DatingRoutesControllerTest, AnEmotionPlaysAfterItsDelayAndALoopingOneBlinksUntilStopped) {
  auto stepSeconds = [](double seconds) {
    // Adding 0.5 rounds to the nearest whole number of frames; cutting the fraction off could lose
    // one frame on each call.
    for (int i = 0, n = static_cast<int>(seconds / engine::Engine::kFrameTime + 0.5); i < n; ++i) engine::Engine::Step();
  };
  DatingRoutesDialogsGirlEmotions emotions;
  std::vector<std::string> played;
  std::vector<float> alphas;
  emotions.onAnimation = [&](const std::string& name) { played.push_back(name); };
  emotions.onAlpha = [&](float a) { alphas.push_back(a); };

  Config::DatingRoutesEmotionAnimation smile{1.0f, 0.5f, "Smile", false};
  // After the delay of 0.5 s comes "Idle", and the emotion follows a little later. That is why 0.6
  // s shows only the first and 1.0 s shows both.
  emotions.TryPlayAnimation(&smile, false);
  stepSeconds(0.4);
  EXPECT_TRUE(played.empty()) << "its delay first";
  stepSeconds(0.2);
  EXPECT_EQ(played, std::vector<std::string>{"Idle"});
  stepSeconds(0.4);
  EXPECT_EQ(played, (std::vector<std::string>{"Idle", "Smile"}));
  stepSeconds(7);
  EXPECT_EQ(played.size(), 2u) << "a non-looping emotion stays on its last animation";
  emotions.TryPlayAnimation(&smile, false);
  // A null animation is allowed and leaves the current one as it is.
  emotions.TryPlayAnimation(nullptr, false);
  stepSeconds(1);
  EXPECT_EQ(played.size(), 2u) << "the same emotion again plays nothing";

  played.clear();
  Config::DatingRoutesEmotionAnimation wink{1.0f, 0.f, "Wink", true};
  // The second argument starts the figure invisible, and its alpha then rises to 1. The last flag
  // makes the emotion a looping one, which goes back to "Idle" and blinks from there.
  emotions.TryPlayAnimation(&wink, true);
  EXPECT_FLOAT_EQ(emotions.alpha(), 0.f);
  stepSeconds(1.5);
  EXPECT_FLOAT_EQ(emotions.alpha(), 1.f);
  ASSERT_FALSE(alphas.empty());
  EXPECT_TRUE(std::is_sorted(alphas.begin() + static_cast<long>(alphas.size() - 2), alphas.end()));
  EXPECT_EQ(played, (std::vector<std::string>{"Idle", "Wink", "Idle"}));
  // The return to "Idle" came at 1.3 s, so the blink is due at 7.3 s, and this step ends at 7.4 s.
  stepSeconds(5.9);  // the blink comes 6 s after the emotion went back to "Idle" (at 1.3 s)
  EXPECT_EQ(played.back(), "Blink");
  stepSeconds(0.5);
  EXPECT_EQ(played.back(), "Idle");
  emotions.Stop();
  const size_t stopped = played.size();
  // Long enough for two more blinks if the loop were still running.
  stepSeconds(13);
  EXPECT_EQ(played.size(), stopped) << "stopped: no more blinks";
}

TEST_F(DatingRoutesControllerTest, ChosenPointsLandOnTheBarOneGraphicAtATimeAndAFullBarShowsItsRewardsOnce) {
  StartMirasDialog();
  Config::DatingRoutesProgressBar& bar = *controller.config()->progressBar;
  const int32_t max = bar.pointsCount;
  ASSERT_GT(max, 5);
  // Five points below the top, so an answer worth ten both fills the bar and goes over it.
  bar.SetCurrentPoints(max - 5);
  DatingRoutesDialogPlayer player;
  std::vector<int32_t> shown;
  std::vector<std::vector<ProductBasic>> rewards;
  player.onBarPoints = [&](int32_t points, int32_t m) {
    EXPECT_EQ(m, max);
    shown.push_back(points);
  };
  player.onBarReward = [&](const std::vector<ProductBasic>& r) { rewards.push_back(r); };
  player.Initialize(&controller, nullptr, nullptr);
  // The starting value is shown once, as soon as the player is initialised and before any points
  // fly.
  ASSERT_EQ(shown, std::vector<int32_t>{max - 5});
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));

  // Ten points in ten graphics, one landing every tenth of a second; the bar stops at its maximum.
  ASSERT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  const auto seconds = [&](double s) {
    for (int i = 0, n = static_cast<int>(s / engine::Engine::kFrameTime + 0.5); i < n; ++i) engine::Engine::Step();
  };
  seconds(0.35);
  // Each graphic carries one point, so three landings give max - 5 + 3 = max - 2.
  EXPECT_EQ(player.barPoints(), max - 2) << "three graphics have landed";
  EXPECT_TRUE(rewards.empty());
  seconds(0.7);
  EXPECT_EQ(player.barPoints(), max) << "the rest stop at the full bar";
  EXPECT_TRUE(rewards.empty()) << "the reward waits for the answer's animation";

  // After the animation the bar's reward shows once and the bar keeps what went over.
  ASSERT_TRUE(Until([&] { return !player.isAnimatedAnswers(); }, 200));
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].size(), bar.rewards.size());
  // The record has max - 5 + 10 points, and taking the full bar off leaves 5. While the graphics
  // were landing the bar showed no more than its top.
  EXPECT_EQ(player.barPoints(), 5);
  EXPECT_EQ(bar.currentPoints, 5);
  EXPECT_EQ(player.barRewardsShown(), 1);

  // A dialog left mid-flight lands nothing more.
  player.Initialize(&controller, nullptr, nullptr);
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
  const int32_t before = player.barPoints();
  ASSERT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  // Time enough for the first graphic but not for the rest, so the clear finds the flight half
  // done.
  seconds(0.15);
  player.Clear();
  const int32_t atClear = player.barPoints();
  EXPECT_GT(atClear, before);
  seconds(1.5);
  // The graphics still on their way when the player was cleared no longer move the bar.
  EXPECT_EQ(player.barPoints(), atClear);
  Settle(10);
}

namespace {

TEST_F(DatingRoutesControllerTest, FlownPointsLandAsTheirGraphicsArriveAndTheRewardWaitsForTheLast) {
  StartMirasDialog();
  Config::DatingRoutesProgressBar& bar = *controller.config()->progressBar;
  const int32_t max = bar.pointsCount;
  bar.SetCurrentPoints(max - 5);
  DatingRoutesDialogPlayer player;
  std::vector<DatingRoutesDialogPlayer::Landing> landings;
  std::vector<int32_t> shares;
  int answerFlown = -1;
  // A view that flies the points itself takes over the timing: it returns true and calls land for
  // every graphic that arrives. Here the calls are only stored, so the test decides when each one
  // lands.
  player.flyPoints = [&](const DatingRoutesFlyingPoints& flight, int answerIndex, const DatingRoutesDialogPlayer::Landing& land) {
    answerFlown = answerIndex;
    shares = flight.pointsPerGraphic;
    for (int32_t i = 0; i < flight.graphics; ++i) landings.push_back(land);
    return true;
  };
  int rewards = 0;
  player.onBarReward = [&](const std::vector<ProductBasic>&) { ++rewards; };
  player.Initialize(&controller, nullptr, nullptr);
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
  ASSERT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  EXPECT_EQ(answerFlown, 0);
  ASSERT_EQ(landings.size(), 10u);
  const auto seconds = [&](double s) {
    for (int i = 0, n = static_cast<int>(s / engine::Engine::kFrameTime + 0.5); i < n; ++i) engine::Engine::Step();
  };
  seconds(0.5);
  EXPECT_EQ(player.barPoints(), max - 5) << "nothing lands by the clock while the view flies them";
  // All but the last. Nine points on max - 5 would pass the top, so the bar stands full, and the
  // reward still has to wait.
  for (size_t i = 0; i + 1 < landings.size(); ++i) landings[i](shares[i]);
  EXPECT_EQ(player.barPoints(), max);
  seconds(1.2);
  EXPECT_TRUE(player.isAnimatedAnswers()) << "the next line waits for the graphic still in flight";
  EXPECT_EQ(rewards, 0);
  // The last landing ends the flight; only then do the reward and the next line come.
  landings.back()(shares.back());
  ASSERT_TRUE(Until([&] { return !player.isAnimatedAnswers(); }, 60));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(player.barPoints(), 5);

  // A graphic that never lands holds the dialog only so long; a landing after a clear does nothing.
  landings.clear();
  player.Initialize(&controller, nullptr, nullptr);
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
  ASSERT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
  // Nothing is landed this time. The limit allows for the answer's own animation, the longest wait
  // for a flight and half a second to spare.
  ASSERT_TRUE(Until([&] { return !player.isAnimatedAnswers(); },
                    static_cast<int>((1.3 + DatingRoutesDialogPlayer::kMaxFlightWaitSeconds + 0.5) / engine::Engine::kFrameTime)));
  const int32_t shown = player.barPoints();
  player.Clear();
  // Callbacks may still be held by a view after the dialog is gone, so calling them then has to be
  // harmless.
  for (size_t i = 0; i < landings.size(); ++i) landings[i](shares[i]);
  EXPECT_EQ(player.barPoints(), shown);
  Settle(10);
}

}  // namespace

namespace {

// The routes screen's partner panel over the sandbox's candidates: the button waits for a choice,
// the same candidate chosen twice counts once, and the way to the partner's room asks the server.
TEST_F(DatingRoutesControllerTest, ThePartnerPanelChoosesOneCandidateOnceAndTheButtonWaitsForTheChoice) {
  Config::ModulesConfig::instance().UpdateModules({Config::Module{"game_onboarding", true, {world.onboarding.dump()}}});
  DatingRoutesOnboardingController onboarding;
  onboarding.backendConnection = backend;
  DatingRoutesOnboardingService service;
  service.datingRoutesOnboardingController = &onboarding;
  onboarding.Initialize();
  service.Initialize();

  DatingRoutesOnboardingInfoPanel panel;
  // Bound to no scene objects: the texts and states can be read from the panel itself.
  panel.Bind({});
  panel.ShowPartnersPreview();
  EXPECT_TRUE(panel.shown());
  EXPECT_EQ(panel.titleText(), "Choose girl for meeting");
  EXPECT_EQ(panel.buttonLabel(), "Go to girl's room");
  // The list has not arrived yet, so the preview shows that it is loading; filling the panel ends
  // that.
  EXPECT_TRUE(panel.choosePartnersWidget().loadingShown());

  std::vector<ShortProfile> candidates;
  service.GetPartnersForQuest([&](const std::vector<ShortProfile>& list) { candidates = list; }, nullptr);
  ASSERT_TRUE(Until([&] { return !candidates.empty(); }));
  std::vector<uint64_t> pressed;
  panel.ShowChoosePartnerPanel(candidates, [&](const ShortProfile& user) { pressed.push_back(user.userId); });
  EXPECT_FALSE(panel.choosePartnersWidget().loadingShown());
  ASSERT_EQ(panel.choosePartnersWidget().elements().size(), candidates.size());
  EXPECT_FALSE(panel.buttonActive());
  EXPECT_EQ(panel.hintText(), "Select the partner");
  panel.OnChoosePressed();
  EXPECT_TRUE(pressed.empty()) << "nobody chosen yet";

  // The same candidate twice is one choice; another moves the frame.
  auto elements = panel.choosePartnersWidget().elements();
  elements[1]->OnPressed();
  // Pressing the chosen candidate again does not take the choice back.
  elements[1]->OnPressed();
  EXPECT_EQ(panel.choosePartnersWidget().lastSelected(), 1);
  EXPECT_TRUE(panel.buttonActive());
  elements[0]->OnPressed();
  EXPECT_FALSE(elements[1]->selected());
  EXPECT_TRUE(elements[0]->selected());
  panel.OnChoosePressed();
  // One entry only: the press made before any choice left none, and it is the candidate chosen
  // last who is reported.
  EXPECT_EQ(pressed, std::vector<uint64_t>{candidates[0].userId});

  // Chosen with the server, the panel shows the partner and the way back to her room.
  bool joined = false;
  // The panel does not tell the server itself. The choice is sent through the service, and the
  // panel is then given the partner the service has stored.
  service.SelectOnboardingPartner(candidates[0], "scene", [&] { joined = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return joined; }));
  panel.ShowSelectedPanel(*service.GetModel()->selectedPartners().front()->profile, [&](const ShortProfile& user) { pressed.push_back(user.userId); });
  EXPECT_EQ(panel.titleText(), "Meet the girl");
  EXPECT_EQ(panel.buttonLabel(), "Back to room");
  EXPECT_TRUE(panel.selectedPanelShown());
  // Switching to the chosen partner also empties the list of candidates.
  EXPECT_TRUE(panel.choosePartnersWidget().elements().empty());
  panel.OnChoosePressed();
  EXPECT_EQ(pressed.size(), 2u);
  // Disposing drops the stored handler along with the partner, so a late press cannot lead to a
  // room any more.
  panel.Dispose();
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(panel.selectedPartner());
  panel.OnChoosePressed();
  EXPECT_EQ(pressed.size(), 2u) << "a disposed panel leads nowhere";

  // The room menu's block lists the chosen partners; a null list changes nothing.
  DatingRoutesOnboardingPartnersBlock block;
  std::vector<uint64_t> menu;
  block.Initialize(nullptr, nullptr);
  EXPECT_TRUE(block.buttons().empty());
  block.Initialize(&candidates, [&](const ShortProfile& user) { menu.push_back(user.userId); });
  ASSERT_EQ(block.buttons().size(), candidates.size());
  block.buttons()[2]->OnPressed();
  EXPECT_EQ(menu, std::vector<uint64_t>{candidates[2].userId});
  // Filled a second time without a handler; the number of buttons must match the list and not
  // double.
  block.Initialize(&candidates, nullptr);
  EXPECT_EQ(block.buttons().size(), candidates.size()) << "the old buttons went back to the pool";
  Settle(10);
}

}  // namespace

namespace {

// The park's intro through the location scene, moving on as the screen does: each scene once,
// from its own end (the two-animation scene at its last, the locked gate at its lock), nothing of
// a scene left behind; then the idle hints, three of them 5 s apart, none while a quest runs.
TEST_F(DatingRoutesControllerTest, TheIntroScenesMoveOnOnceFromTheirOwnEndAndTheMainSceneGivesThreeHints) {
  DatingRoutesLocationPanel panel;
  panel.Bind({});
  DatingRoutesCharacter mira, lena;
  mira.Bind(nullptr, nullptr, "mira");
  lena.Bind(nullptr, nullptr, "lena");
  panel.SetCharacters({&mira, &lena});
  // A fixed seed makes the choice of hints the same in every run.
  panel.hintController().SetRandom(std::mt19937(7));
  std::vector<std::string> ends;
  // Declared before it is assigned because the lambda calls itself through this variable from
  // inside the panel's callback.
  std::function<void()> show;
  show = [&] {
    panel.Initialize(controller.GetCurrentLocation(), &controller, [&](const Config::DatingRoutesAnimation& a, bool sceneEnded) {
      // A finished animation that also ends its scene is marked with "!". Only such an end moves
      // the intro on, so a scene with two animations advances once and not twice.
      ends.push_back(a.type + (sceneEnded ? "!" : ""));
      if (!sceneEnded) return;
      controller.SendCompleteIntroScene(controller.GetCurrentIntroScene()->id);
      show();
    });
  };
  const auto seconds = [&](double s) {
    for (int i = 0, n = static_cast<int>(s / engine::Engine::kFrameTime + 0.5); i < n; ++i) engine::Engine::Step();
  };

  show();
  EXPECT_EQ(panel.shownSceneId(), "intro_walk");
  EXPECT_FALSE(mira.active()) << "the walk hides the characters";
  EXPECT_TRUE(panel.infoLine().active());
  EXPECT_FALSE(panel.hand().visible()) << "a scene with animations needs no hand";
  // The walk lasts about 2 s: nothing has ended at 1.9 s, and at 2.1 s the next scene is shown.
  seconds(1.9);
  EXPECT_TRUE(ends.empty());
  seconds(0.2);
  EXPECT_EQ(panel.shownSceneId(), "intro_meet");
  EXPECT_TRUE(mira.active());
  EXPECT_TRUE(panel.userLine().active());
  seconds(0.8);
  EXPECT_EQ(ends, (std::vector<std::string>{"BottleSpin!", "BottleSpin", "MiraBowVorl!"})) << "two animations, one move";
  EXPECT_EQ(panel.shownSceneId(), "intro_gate");
  // The gate scene adds no animation to the list; its end leads to the main scene, and nothing
  // keeps running behind it.
  seconds(0.6);
  EXPECT_TRUE(controller.IsMainScene());
  EXPECT_EQ(panel.runningAnimations(), 0);
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingRoutes/sceneIntroComplete") == 3; }));
  Settle(5);
  // The extra frames would let a repeated report arrive.
  EXPECT_EQ(server.RequestCount("api/datingRoutes/sceneIntroComplete"), 3) << "each scene once";
  EXPECT_FALSE(panel.hand().visible()) << "never on the main scene";

  // The main scene without a quest: three hints, each on a character for 5 s, 30 s in all.
  ASSERT_TRUE(panel.hintController().running());
  // A hint is on a character after 5.1 s and gone after 10.1 s. Three such turns of 10 s make the
  // 30 s after which the controller stops.
  seconds(5.1);
  EXPECT_TRUE(mira.line().active() || lena.line().active());
  seconds(5.0);
  EXPECT_FALSE(mira.line().active() || lena.line().active());
  seconds(20.0);
  EXPECT_FALSE(panel.hintController().running()) << "each hint once";

  // A scene left mid-animation reports nothing more.
  controller.GetCurrentLocation()->currentSceneId = "intro_meet";
  const size_t before = ends.size();
  panel.Initialize(controller.GetCurrentLocation(), &controller, [&](const Config::DatingRoutesAnimation& a, bool) { ends.push_back(a.type); });
  seconds(0.3);
  // Cleared after 0.3 s, before an animation of this scene has ended. The second that follows
  // would bring its notice if the animation were still alive.
  panel.Clear();
  seconds(1.0);
  EXPECT_EQ(ends.size(), before);

  // With a quest running the main scene stays quiet.
  StartMirasDialog();
  Config::DatingRoutesGirl* girl = controller.GetCurrentGirl();
  // The character's current dialog is set as well, so the location scene sees a quest running and
  // gives no hints.
  girl->currentDialogCode = girl->dialogs.front().code;
  ASSERT_NE(controller.GetActiveQuest(), nullptr);
  controller.GetCurrentLocation()->currentSceneId = "main";
  panel.Initialize(controller.GetCurrentLocation(), &controller, nullptr);
  EXPECT_FALSE(panel.hintController().running());
  Settle(10);
}

}  // namespace

namespace {

// An answer sold for money opens its offer and goes on only from the offer's verified purchase,
// once, and only while its line still waits.
TEST_F(DatingRoutesDialogsTest, AStoreAnswerOpensItsOfferAndGoesOnOnlyOnceFromTheVerifiedPurchase) {
  StartMirasDialog();
  DatingRoutesDialogPlayer player;
  player.Initialize(&controller, nullptr, nullptr);
  player.OnPressDialogPanel();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
  // A reference into the live record: the player reads the same answer, so giving it a store
  // product here changes how the tap is handled.
  auto& answer = controller.GetCurrentDialog()->lines[1].answers[0];
  answer.paidInfo = std::make_shared<Config::DatingRoutesAdsContent>();
  answer.paidInfo->sku = "dating.answer";
  Settle(5);
  // The first line has already been reported, so the later counts are compared with this number
  // and not with zero.
  const int reported = server.RequestCount("api/datingRoutes/dialogLineComplete");
  released.clear();
  parameters.clear();
  EXPECT_EQ(player.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::waits_for_purchase);
  Settle(5);
  ASSERT_EQ(released, std::vector<std::string>{"DatingRoutesPaidPhotoDialog"});
  const auto* offer = std::any_cast<FeatureDialogs::DatingRoutesPaidPhotoDialogParameters>(&parameters.back());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->sku, "dating.answer");
  // The offer comes from an answer and not from the gallery, so it names a product and no photo.
  EXPECT_TRUE(offer->photoId.empty());
  EXPECT_EQ(player.currentLine()->code, "mira_l2") << "nothing goes on before the purchase";
  EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), reported);

  // Copied out of the parameters, so it can be called a second time after the offer has done its
  // work.
  const auto bought = offer->onBuyComplete;
  ASSERT_TRUE(bought);
  bought();
  ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l3"; }, 200));
  // The purchase is confirmed again while another line is showing. It must neither move that line
  // on nor report the old one a second time.
  bought();
  Settle(10);
  EXPECT_EQ(player.currentLine()->code, "mira_l3");
  EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), reported + 1) << "reported once";
  answer.paidInfo.reset();
}

}  // namespace

namespace {

// The auto-started pairs walked in order: a dialog with the break status stops its character's
// walk even when the wanted one follows it; a missing character is passed over; off the main scene
// or while a dialog runs nothing is found.
TEST(DatingRoutesAutoStartTest, TheWalkFindsThePairsDialogByStatusAndStopsAtTheBreakStatus) {
  using Vorl::Config::DatingRoutesDialog;
  using Vorl::Config::DatingRoutesGirl;
  using Status = Vorl::Config::DatingRoutesDialogStatus;
  auto dialog = [](const char* code, Status status) {
    DatingRoutesDialog d;
    d.code = code;
    d.status = status;
    return d;
  };
  Vorl::Config::DatingRoutesLocation park;
  DatingRoutesGirl mira;
  mira.id = "mira";
  // The walk goes through these in order. The unpaid m2 stands before the available m3, so it can
  // stop the search before the pair's dialog is reached.
  mira.dialogs = {dialog("m1", Status::completed), dialog("m2", Status::notPaid), dialog("m3", Status::available)};
  DatingRoutesGirl lena;
  lena.id = "lena";
  lena.dialogs = {dialog("l1", Status::available), dialog("l2", Status::notPaid)};
  park.girls = {mira, lena};
  // The pairs are tried in this order. No character is called "ghost", so the first pair is passed
  // over and does not end the search.
  park.autoStartedDialogs = {{"ghost", "g1"}, {"mira", "m3"}, {"lena", "l1"}, {"lena", "l2"}};
  Vorl::Config::DatingRoutesSceneInfo main;
  main.id = "main";
  Vorl::Config::DatingRoutesSceneInfo intro;
  intro.id = "intro_walk";

  struct Case {
    const char* name;
    const Vorl::Config::DatingRoutesSceneInfo* scene;
    bool running;
    Status status, breakStatus;
    const char* found;
  };
  // In the first case m2 has the break status, so mira's walk stops and the next pair gives l1. In
  // the second the break status is available: m3 and l1 have it themselves, and l1 also stands in
  // front of l2, so nothing is found.
  for (const Case& c : {Case{"available: mira's m3 follows her notPaid m2, so lena's l1", &main, false, Status::available, Status::notPaid, "l1"},
                        Case{"notPaid: mira's m2 is not a pair; lena's l2 follows her available l1", &main, false, Status::notPaid,
                             Status::available, ""},
                        Case{"off the main scene", &intro, false, Status::available, Status::notPaid, ""},
                        Case{"no scene", nullptr, false, Status::available, Status::notPaid, ""},
                        Case{"a dialog runs", &main, true, Status::available, Status::notPaid, ""}}) {
    SCOPED_TRACE(c.name);
    const auto found = Vorl::DatingRoutesFindAutoStartedDialog(&park, c.scene, c.running, c.status, c.breakStatus);
    // An empty code stands for no result, which lets found and not found share one comparison.
    EXPECT_EQ(found ? found->dialog->code : std::string(), c.found);
  }
  // Without the break the paid one is found: the pair's notPaid dialog becomes the target.
  park.girls[1].dialogs[0].status = Status::completed;
  const auto paid = Vorl::DatingRoutesFindAutoStartedDialog(&park, &main, false, Status::notPaid, Status::available);
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->girl->id, "lena");
  EXPECT_EQ(paid->dialog->code, "l2");
  // Without a location there is nothing to walk, and the answer is empty.
  EXPECT_FALSE(Vorl::DatingRoutesFindAutoStartedDialog(nullptr, &main, false, Status::available, Status::notPaid));
}

}  // namespace

namespace {

// A refresh under an offer line shows that line again from the server's new record; under any
// other line the player stays as it is.
TEST_F(DatingRoutesDialogsTest, ARefreshRedrawsAnOfferLineFromTheNewRecordAndLeavesOtherLines) {
  world.record["locations"][0]["currentSceneId"] = "main";
  StartMirasDialog();
  DatingRoutesDialogPlayer player;
  int shown = 0;
  player.onLineShown = [&] { ++shown; };
  player.Initialize(&controller, nullptr, nullptr);
  // The player is not connected to the refresh by itself; this does what the screen would do,
  // handing the notice on.
  controller.onRedrawCurrentLine.Add([&] { player.RedrawCurrentLine(); });
  ASSERT_EQ(shown, 1);
  // A reference into the server's record, so each assignment below is part of the next refresh
  // answer.
  json& greeting = (*world.Dialog("restaurant", "mira", "mira_d1"))["lines"][0];
  greeting["text"] = "Changed on the server.";
  Push("datingRoutes.refreshModule", {{"enable", true}}, 600);
  // The refresh did arrive, but a line that carries no offer is left on the screen with its old
  // text.
  EXPECT_EQ(shown, 1) << "a plain line is not shown again";

  greeting["isShowOffer"] = true;
  Push("datingRoutes.refreshModule", {{"enable", true}}, 600);
  Push("datingRoutes.refreshModule", {{"enable", true}}, 600);
  // One showing at the start and one for each of the two refreshes after the flag was set.
  EXPECT_EQ(shown, 3) << "the offer line shows again after each refresh";
  // The position in the dialog is unchanged: the line was drawn again, not passed, so the player
  // does not lose the place.
  EXPECT_EQ(player.lineCount(), 0) << "the same line";
  EXPECT_EQ(player.lineText().str(), "Changed on the server.") << "from the server's record";
  ASSERT_NE(controller.GetCurrentDialog(), nullptr);
  EXPECT_EQ(controller.GetCurrentDialog()->code, "mira_d1");
}

// Hostile records from the server, each brought in by the refresh push as the running app does,
// then walked by the player and drawn by the views: every row is logged and skipped, or ends the
// dialog; nothing crashes, nothing is reported twice, and a record that cannot be read keeps the
// last good one.
TEST_F(DatingRoutesDialogsTest, HostileRecordsAreLoggedAndSkippedOrEndTheDialog) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  ASSERT_NE(config, nullptr);
  const json kept = world.record;
  // The return type has to be a reference. Without it the lambda would give back a copy, and the
  // rows would edit that instead of the server's record.
  auto mira = [this](int line) -> json& { return (*world.Dialog("restaurant", "mira", "mira_d1"))["lines"][line]; };
  // A row changes the server's record, names the log text it must cause, if any, and checks what
  // the player and the views make of it.
  struct Row {
    const char* name;
    std::function<void()> change;
    const char* logged;  // nullptr: nothing needs saying
    std::function<void(DatingRoutesDialogPlayer&)> check;
  };
  DatingRoutesDialogPlayer player;
  int hidden = 0;
  std::vector<DatingRoutesFlyingPoints> flights;
  player.onPointsFlying = [&](const DatingRoutesFlyingPoints& f) { flights.push_back(f); };
  // Brings the player to the line with the answers and waits a little, so the first line's report
  // is already on its way when a check goes on.
  auto toTheChoice = [&] {
    player.OnPressDialogPanel();
    ASSERT_TRUE(Until([&] { return player.currentLine() && player.currentLine()->code == "mira_l2"; }, 200));
    Settle(20);
  };
  const Row rows[] = {
      {"points near the 32-bit edge share ten graphics and fill the bar no further than its top",
       [&] { mira(1)["answers"][0]["flirtPoints"] = std::numeric_limits<int32_t>::max(); }, nullptr,
       [&](DatingRoutesDialogPlayer& p) {
         toTheChoice();
         EXPECT_EQ(p.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
         ASSERT_TRUE(Until([&] { return p.currentLine() && p.currentLine()->code == "mira_l3"; }, 600));
         ASSERT_EQ(flights.size(), 1u);
         EXPECT_EQ(flights[0].graphics, 10);
         // The bar shows no more than its top and the answer shows its rewards once (the
         // server's reward event credits them); the rest waits on the record, never wrapped.
         const auto& bar = *controller.config()->progressBar;
         // What the bar may show depends on what is left after the reward: the remaining points if
         // they are below the top, otherwise the top itself.
         EXPECT_EQ(p.barPoints(), bar.pointsCount > bar.currentPoints ? bar.currentPoints : bar.pointsCount);
         EXPECT_EQ(p.barRewardsShown(), 1);
         EXPECT_GE(bar.currentPoints, 0);
       }},
      {"points beyond 32 bits leave the last good record",
       [&] { mira(1)["answers"][0]["flirtPoints"] = 1000000000000LL; }, "the last one stays",
       [&](DatingRoutesDialogPlayer&) {
         EXPECT_TRUE(controller.isActive());
         ASSERT_NE(controller.GetCurrentDialog(), nullptr);
         // The original 10 points are still there, so the record was refused whole and not taken
         // over with one value cut to 32 bits.
         EXPECT_EQ(controller.GetCurrentDialog()->lines[1].answers[0].flirtPoints, 10);
       }},
      {"a dialog of five thousand lines counts them and goes on line by line",
       [&] {
         json lines = json::array();
         for (int i = 0; i < 5000; ++i) lines.push_back({{"code", "long_" + std::to_string(i)}, {"text", "..."}});
         (*world.Dialog("restaurant", "mira", "mira_d1"))["lines"] = lines;
       },
       nullptr,
       [&](DatingRoutesDialogPlayer& p) {
         EXPECT_EQ(p.counterText(), "1/5000");
         p.OnPressDialogPanel();
         // One step is enough to show that a long dialog moves by a single line and that the
         // counter follows it.
         ASSERT_TRUE(Until([&] { return p.lineCount() == 1; }, 200));
         EXPECT_EQ(p.counterText(), "2/5000");
       }},
      {"an unknown speaker is the character herself",
       [&] { mira(0)["actor"] = "somebody_else"; }, nullptr,
       [&](DatingRoutesDialogPlayer& p) {
         // An unknown actor falls back to the character, so the line still has a speaker and a
         // name.
         EXPECT_EQ(p.speaker(), DatingRoutesDialogPlayer::Speaker::character);
         EXPECT_EQ(p.speakerName(), "Mira");
       }},
      {"an unknown picture kind draws none",
       [&] { (*world.Dialog("restaurant", "mira", "mira_d1"))["prefabId"] = "NoSuchPicture"; }, "no picture of the kind NoSuchPicture",
       [&](DatingRoutesDialogPlayer&) {
         DatingRoutesDialogsGirlPanel panel;
         panel.Bind(nullptr, {}, nullptr);
         const auto* dialog = controller.GetCurrentDialog();
         ASSERT_NE(dialog, nullptr);
         panel.LoadPrefabById(dialog->prefabId, dialog->spriteId, false, nullptr);
       }},
      {"picture templates of another scheme or climbing a folder load nothing",
       [&] {
         world.record["girlRemoteSpritePrefabTemplate"] = "file:///etc/{name}";
         world.record["girlAvatarTemplate"] = "javascript:alert('{name}')";
         // The address does start at the content host, but its path climbs out of the folder, so
         // checking the host alone would not be enough.
         world.record["photoGallery"]["photoTemplate"] = server.baseUrl() + "dating/../../private/{photoId}.jpg";
       },
       "not one of the content hosts'",
       [&](DatingRoutesDialogPlayer&) {
         EXPECT_EQ(DatingRoutesDialogsGirlPanel::SpriteUrl("mira"), "");
         DatingRoutesDialogsProgressItem item(nullptr, nullptr, nullptr);
         item.Initialize(*controller.GetCurrentGirl(), nullptr, &controller);
         EXPECT_EQ(item.avatarUrl(), "");
         DatingRoutesGalleryPanel gallery;
         gallery.Initialize(*controller.config()->photoGallery, &controller, nullptr);
         DatingRoutesGalleryPhotoView* seen = gallery.FindPhoto("photo_mira_seen");
         ASSERT_NE(seen, nullptr);
         // The photo keeps its unlocked look; only the picture is missing.
         EXPECT_FALSE(seen->lockShown());
         EXPECT_EQ(seen->pictureUrl(), "");
       }},
      {"markup in names and texts is shown as typed",
       [&] {
         (*world.Girl("restaurant", "mira"))["name"] = "<b>Mira</b>";
         mira(0)["text"] = "Hi {user_name}, <font color='red'>look</font>";
       },
       nullptr,
       [&](DatingRoutesDialogPlayer& p) {
         EXPECT_EQ(p.speakerName(), "<b>Mira</b>");
         // The player's own name goes into the placeholder before the text is made plain, so both
         // are shown as typed.
         const std::string me = playerStats->profile().firstName;
         EXPECT_EQ(p.lineText(), engine::Markup::Plain("Hi " + me + ", <font color='red'>look</font>"));
       }},
      {"a step back to a shown line ends the dialog, each line reported once",
       [&] { mira(2)["nextStep"] = "mira_l1"; }, "was already shown; the dialog ends",
       [&](DatingRoutesDialogPlayer& p) {
         toTheChoice();
         EXPECT_EQ(p.OnAnswerSelected(0), DatingRoutesDialogPlayer::Choice::went_on);
         ASSERT_TRUE(Until([&] { return p.currentLine() && p.currentLine()->code == "mira_l3"; }, 600));
         p.OnPressDialogPanel();
         ASSERT_TRUE(Until([&] { return p.ended(); }, 200));
         EXPECT_EQ(hidden, 1);
         Settle(10);
         // Lines one, two and three, each reported once; the step back to the first adds no
         // fourth.
         EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), 3);
       }},
      {"a self-loop on the first line ends at once",
       [&] { mira(0)["nextStep"] = "mira_l1"; }, "was already shown; the dialog ends",
       [&](DatingRoutesDialogPlayer& p) {
         p.OnPressDialogPanel();
         ASSERT_TRUE(Until([&] { return p.ended(); }, 200));
         Settle(10);
         // The first line was completed and is reported before its step to itself is found to lead
         // nowhere new.
         EXPECT_EQ(server.RequestCount("api/datingRoutes/dialogLineComplete"), 1);
       }},
      {"an unknown status in a refresh leaves the last good record",
       [&] { (*world.Dialog("restaurant", "mira", "mira_d2"))["status"] = 42; }, "the last one stays",
       [&](DatingRoutesDialogPlayer& p) {
         EXPECT_TRUE(controller.isActive());
         EXPECT_EQ(p.counterText(), "1/3");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from the good record, loaded into the controller before the change. A
    // refused refresh therefore has a valid last record to keep.
    world.record = kept;
    LoadOptions();
    ASSERT_TRUE(controller.isActive());
    row.change();
    // Opened after the load, so that it holds only what the refresh and the check write.
    vorltest::LogCapture log;
    events.clear();
    socket.Push("datingRoutes.refreshModule", json{{"enable", true}}.dump());
    // A refresh ends in one of two ways, with a redraw notice or with a logged failure, and the
    // wait accepts either.
    ASSERT_TRUE(Until([&] { return !events.empty() || log.Contains("module refresh failed"); }, 3000));
    Settle(5);
    flights.clear();
    hidden = 0;
    server.ClearRequests();
    if (controller.isActive()) {
      ASSERT_NO_FATAL_FAILURE(StartMirasDialog());
      player.Initialize(&controller, nullptr, [&] { ++hidden; });
    }
    row.check(player);
    if (row.logged) { EXPECT_TRUE(log.Contains(row.logged)); }
    // The player is cleared before the next row replaces the record it has been reading from.
    player.Clear();
  }
  // A rewards count beyond 32 bits credits nothing.
  world.record = kept;
  LoadOptions();
  const uint64_t coins = playerStats->money().value();
  // The number does not fit into 32 bits. Cut down it could turn into some other count and credit
  // coins, so the push is expected to change nothing.
  socket.Push("datingRoutes.rewards", json{{"rewardsCount", 1000000000000LL}}.dump());
  Settle(60);
  EXPECT_EQ(playerStats->money().value(), coins);
}

}  // namespace
