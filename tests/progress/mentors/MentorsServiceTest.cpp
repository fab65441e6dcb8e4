// The mentors' state machine against the sandbox's mentor with three pages of wards, on real
// sockets and the stepped clock: the states it moves through, one page request at a time, a
// reward that leaves its ward only once the server agreed, an answer that comes after the screen
// was left, and the seen wards reported once per visit.
#include "app/Game.h"
#include "dialogs/social/FreeMentorsRefuseDialog.h"
#include "support/TestSupport.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/mentors/FreeMentorsScreen.h"
#include "progress/mentors/MentorsLanguagePanel.h"
#include "progress/mentors/MentorsScreen.h"
#include "progress/mentors/WardScrollItemView.h"
#include "progress/mentors/WardStateTagSettings.h"
#include "progress/mentors/WardsStatScrollPanel.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "engine/ui/Ui.h"
#include "ui/framework/UIManager.h"
#include <algorithm>
#include "data/config/GameConfig.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/MastersRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MentorsController.h"
#include "progress/mentors/MentorsService.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/MentorsRoutes.h"

namespace mentors_service_test {
namespace {

using namespace Vorl;
using State = MentorsServiceState;

// Drives a service and a controller of its own, without a Game, so the states are those of the
// service alone. MentorsScreenTest below reuses the server and the world, but drives the Game's
// own service instead.
class MentorsServiceTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    world = sandbox::MentorsWorld::Default();
    // The routes work on this very world: a test reads back from it what the server was sent, and
    // puts a new Default() into it to reset the server.
    sandbox::InstallMentorsRoutes(server, world);
    controller.backendConnection = backend;
    service.SetupDependencies(&controller);
    // Each later change of state lands in the list in order. watch is declared after states, so it
    // is destroyed first and its handler does not outlive the list it writes into.
    watch = service.serviceState.Subscribe([this](const State& s) { states.push_back(s); });
  }
  void TearDown() override {
    configtest::ResetModules();
    RoomSandboxTest::TearDown();
  }
  // The free-mentors module goes in before Initialize, because it decides where the service
  // starts: Initial for a mentor, Welcome for anyone else. The list is emptied last, so a test
  // sees just the states after the start.
  void Load(bool mentor) {
    auto free = std::make_shared<Config::FreeMentorsConfig>();
    free->isFreeMentor = mentor;
    configtest::SetModule(free);
    auto config = std::make_shared<Config::MentorsConfig>();
    config->statisticsData = std::make_shared<Config::MentorStats>();
    config->statisticsData->newWardsAmount = 4;
    config->statisticsData->maxConditions = 3;
    service.Initialize(config);
    states.clear();
  }
  // True before a request as well as after one. It can be waited on straight after GetStats()
  // because the guard closes inside that call, not when the request reaches the server.
  bool Settled() { return !service.isRequestingPage(); }
  std::vector<uint64_t> Ids() {
    std::vector<uint64_t> ids;
    for (const auto& ward : service.GetModelData()) ids.push_back(ward->userId());
    return ids;
  }

  sandbox::MentorsWorld world;
  MentorsController controller;
  MentorsService service;
  std::vector<State> states;
  RX::SubscriptionPtr watch;
};

TEST(WardsListModelTest, AWardHeldKeepsItsModelAndAMissingOneIsLoggedAndGivesNone) {
  auto ward = [](uint64_t id, bool isNew, const std::string& description) {
    Network::WardStatData data;
    data.isNew = isNew;
    data.profile = std::make_shared<ShortProfile>();
    data.profile->userId = id;
    data.description = description;
    return data;
  };
  WardsListModel list;
  list.AddWardsData({ward(7, true, "first"), ward(9, false, "second"), ward(0, true, "no id")}, 4);
  auto held = list.GetWardModel(7);
  ASSERT_TRUE(held);
  // The resent 7 differs in both fields, new and text, so a model that was rebuilt or written over
  // would show in the checks below.
  list.AddWardsData({ward(7, false, "again"), ward(11, true, "third")}, 4);
  EXPECT_EQ(list.GetWardModel(7), held) << "a ward sent again keeps its model";
  EXPECT_EQ(list.GetWardModel(7)->description, "first");
  EXPECT_EQ(list.GetAllIds(), (std::vector<uint64_t>{7, 9, 11})) << "in the order they came, a ward without id left out";
  // These are 7 and 11. Ward 7 was resent as not new but its first model still counts, 9 was never
  // new, and the ward without an id is new but not in the list.
  EXPECT_EQ(list.GetNewWardsCount(), 2);
  list.RemoveWardModel(9);
  vorltest::LogCapture log;
  EXPECT_EQ(list.GetWardModel(9), nullptr);
  EXPECT_TRUE(log.Contains("[WardsListModel] Unable to find ward model by userId: 9. Null returned!"));
  list.Clear();
  EXPECT_TRUE(list.GetAllModels().empty());
}

TEST_F(MentorsServiceTest, PagesComeOneAtATimeAndANewWardStaysNewUntilSeen) {
  Load(true);
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  service.GetStats();
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  EXPECT_EQ(server.RequestCount("api/mentor/getStatistics"), 1) << "a page while one is on its way asks nothing";
  EXPECT_EQ(service.GetModelData().size(), 5u);
  EXPECT_EQ(service.GetUserStatsModel().totalWardsAmount, 15);
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  // Three pages of 5 make the 15 wards, which is also the total the first answer gave.
  EXPECT_EQ(service.GetModelData().size(), 15u);
  // The last page brings nothing new.
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  // Four requests went out and each left a pair: RequestingData, then DataUpdated if it brought
  // wards or NoNewData if it did not. The ignored second call at the start left none.
  EXPECT_EQ(states, (std::vector<State>{State::RequestingData, State::DataUpdated, State::RequestingData, State::DataUpdated,
                                        State::RequestingData, State::DataUpdated, State::RequestingData, State::NoNewData}));
  EXPECT_EQ(service.GetModelData()[2]->profile->firstName, "<b>Bold</b> Ward") << "as typed";
  EXPECT_EQ(service.GetModelData()[0]->playerTags[0].text, "2 000 points to <i>Gold</i>");
  // 8001 is named twice but counts once: 4 new wards less the 2 different ones seen leave 2.
  service.MarkWardAsViewed({8001, 8005, 8001});
  EXPECT_EQ(service.newWardsAmount.value(), 2);
}

TEST_F(MentorsServiceTest, ARewardLeavesItsWardOnlyOnceTheServerAgreed) {
  struct Row {
    const char* name;
    uint64_t ward;
    bool paid;
    State after;
    size_t wardsAfter;
    // The server's 300 coins so far, and the reward collected here.
    int collected;
  };
  // Each row starts with a page of 5 wards and 300 coins. Taking the 20 coins of 8001 leaves 4
  // wards and 320; the refusal goes back to DataUpdated, and the unknown ward gives NoNewData
  // without a request.
  const Row rows[] = {
      {"a ward with a reward leaves and its coins count", 8001, true, State::RewardCollected, 4, 320},
      {"a refused reward keeps the ward as it was", 8002, false, State::DataUpdated, 5, 300},
      {"an unknown ward asks nothing", 9999, false, State::NoNewData, 5, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The last row's reward may have changed the server's wards, so the world is put back.
    // SendWardsShown() then empties the service's list, since a ward already held would keep its
    // old model.
    world = sandbox::MentorsWorld::Default();
    service.SendWardsShown();
    Load(true);
    service.GetStats();
    ASSERT_TRUE(Until([&] { return Settled(); }));
    const int before = server.RequestCount("api/mentor/acceptReward");
    int succeeded = 0, failed = 0;
    service.GetWardReward(row.ward, [&] { ++succeeded; }, [&](const std::string&) { ++failed; });
    service.GetWardReward(row.ward, [&] { ++succeeded; }, [&](const std::string&) { ++failed; });
    // Until the answer the ward stays.
    EXPECT_EQ(service.GetModelData().size(), 5u);
    // Both presses share the counters, so a sum of 1 means that the second press called neither
    // callback. The unknown ward asks the server nothing, so there is no answer to wait for.
    if (row.ward != 9999) { ASSERT_TRUE(Until([&] { return succeeded + failed == 1; })); }
    Step(10);
    EXPECT_EQ(server.RequestCount("api/mentor/acceptReward") - before, row.ward == 9999 ? 0 : 1) << "pressed twice, sent once";
    EXPECT_EQ(service.serviceState.value(), row.after);
    EXPECT_EQ(service.GetModelData().size(), row.wardsAfter);
    EXPECT_EQ(service.GetUserStatsModel().rewardsCollectedAmount, row.collected);
    EXPECT_EQ(succeeded, row.paid ? 1 : 0);
  }
}

TEST_F(MentorsServiceTest, ARewardDuringAPageKeepsThePageGuardAndALateAnswerFillsNoLeftList) {
  Load(true);
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  // The server takes the request but keeps its answer back, so the page stays on its way for as
  // long as the test needs.
  server.HoldAnswers("api/mentor/getStatistics");
  service.GetStats();
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/mentor/getStatistics") == 1; }));
  // Its answer moves the state from RequestingData to RewardCollected while the page is still out.
  // A guard that read the state would open here, which is why the service has to remember the
  // request apart from it.
  service.GetWardReward(8001, {});
  ASSERT_TRUE(Until([&] { return service.serviceState.value() == State::RewardCollected; }));
  service.GetStats();
  Step(10);
  EXPECT_EQ(server.RequestCount("api/mentor/getStatistics"), 2) << "the reward's state does not open the guard";
  // The screen is left while the page is on its way: its answer reaches no list.
  service.MarkWardAsViewed({8005});
  // Leaving puts the state back, empties the list and sends the seen wards. The state is checked
  // without a step, so it must change before the server has answered.
  service.SendWardsShown();
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  server.StopHolding("api/mentor/getStatistics");
  Step(60);
  EXPECT_TRUE(service.GetModelData().empty());
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  ASSERT_TRUE(Until([&] { return world.seenBatches.size() == 1; }));
  EXPECT_EQ(world.seenBatches[0], (std::vector<uint64_t>{8005}));
  // The next visit starts from the first page, with nothing seen to report.
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  // The request names the wards already held, which is how the server knows where the next page
  // starts. An empty list asks for the first page.
  EXPECT_TRUE(server.LastRequest("api/mentor/getStatistics")->Json()["userIds"].empty());
  service.SendWardsShown();
  Step(30);
  // Still the one batch from the first visit: with nothing seen since, leaving sends nothing.
  EXPECT_EQ(world.seenBatches.size(), 1u);
}

TEST_F(MentorsServiceTest, TheWelcomeLeadsToTheLanguagesAndAnAcceptMakesAMentor) {
  Load(false);
  EXPECT_EQ(service.serviceState.value(), State::Welcome);
  service.AcceptMentorship();
  // Leaving while choosing goes back to the welcome.
  service.SendWardsShown();
  EXPECT_EQ(service.serviceState.value(), State::Welcome);
  service.AcceptMentorship();
  std::vector<bool> answers;
  // The state moves on before the answer, and a refusal does not bring it back: the next
  // SelectLanguages() starts from Initial and still goes to the server.
  service.SelectLanguages({}, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0]) << "no language chosen";
  service.SelectLanguages({"en", "de"}, [&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
  EXPECT_TRUE(answers[1]);
  EXPECT_EQ(world.confirmations.back(), (std::vector<std::string>{"en", "de"}));
  EXPECT_TRUE(GameConfig::ModuleConfig<Config::FreeMentorsConfig>()->isFreeMentor) << "a mentor for the rest of the run";
  // The second choice adds no entry, because the state was already Initial when it was made.
  EXPECT_EQ(states, (std::vector<State>{State::ChoseLanguage, State::Welcome, State::ChoseLanguage, State::Initial}));
}

TEST_F(MentorsServiceTest, TheInvitationComesAtTheSecondLobbyShowingOnceARun) {
  struct Row {
    const char* name;
    bool showPromo;
    int showings;
    bool shown;
  };
  const Row rows[] = {
      {"the first showing invites nobody", true, 1, false},
      {"the second invites", true, 2, true},
      {"not while the module does not offer it", false, 3, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto free = std::make_shared<Config::FreeMentorsConfig>();
    free->showPromo = row.showPromo;
    configtest::SetModule(free);
    // A new controller per row, since inviteShown() stays true once it is set and would carry
    // over.
    FreeMentorsController invites;
    invites.Initialize();
    for (int i = 0; i < row.showings; ++i) invites.CheckInviteDialog();
    EXPECT_EQ(invites.inviteShown(), row.shown);
    // An options load counts the showings again; the invitation shown stays shown for the run.
    invites.Initialize();
    invites.CheckInviteDialog();
    invites.CheckInviteDialog();
    // Two more showings after the new count are enough to invite wherever the module offers it. So
    // the first row, with one showing before, is now invited, and the third, without the offer,
    // still is not.
    EXPECT_EQ(invites.inviteShown(), row.shown || row.showPromo);
  }
}


// The two mentors' screens on the real app's record, against the same sandbox mentor.
class MentorsScreenTest : public MentorsServiceTest {
 protected:
  void SetUp() override {
    MentorsServiceTest::SetUp();
    // The chat hint leaves this key behind when shown, and preferences outlast a run; a key from
    // an earlier test would hide the hint.
    engine::Preferences::DeleteKey(MentorStatsPanel::kChatHintShownKey);
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    game = std::make_shared<Game>();
    game->mentorsController->backendConnection = backend;
    game->freeMentorsController->backendConnection = backend;
    game->mentorsService->SetupDependencies(game->mentorsController.get());
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
    manager->SetupDependencies(game.get());
    Step();
  }
  // The same start as Load(), but on the Game's service and with the languages a free mentor
  // chooses from. The active list is "en" whatever languages are passed.
  void LoadScreen(bool mentor, std::vector<std::string> languages = {"en", "ru"}) {
    auto free = std::make_shared<Config::FreeMentorsConfig>();
    free->isFreeMentor = mentor;
    free->languageList = std::move(languages);
    free->activeLanguageList = {"en"};
    configtest::SetModule(free);
    auto config = std::make_shared<Config::MentorsConfig>();
    config->statisticsData = std::make_shared<Config::MentorStats>();
    config->statisticsData->newWardsAmount = 4;
    config->statisticsData->maxConditions = 3;
    game->mentorsService->Initialize(config);
  }
  // Waits until the opening has ended, done or failed, and gives null if the current screen is not
  // a T. An opening that runs out of time is reported by the EXPECT, but the current screen is
  // still looked at.
  template <class T>
  T* Show() {
    using Merovint::Utils::AsyncTask;
    auto task = manager->ShowScreen<T>();
    EXPECT_TRUE(Until([&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 240));
    return dynamic_cast<T*>(manager->currentScreen());
  }
  template <class V>
  V* ViewOf() {
    auto* screen = manager->currentScreen();
    return screen ? dynamic_cast<V*>(screen->view()) : nullptr;
  }
  // Row objects without a ward are left out, so the count is that of the wards on the page. Needs
  // the mentors screen to be current, since it reads that screen's view.
  std::vector<WardScrollItemView*> Rows() {
    std::vector<WardScrollItemView*> rows, shown;
    ViewOf<MentorsScreenView>()->sceneObject()->FindComponentsInChildren(rows);
    for (auto* row : rows)
      if (row->ward()) shown.push_back(row);
    return shown;
  }
  // Looks the row up afresh on each call, so after a change of the list null means that the ward
  // has no row.
  WardScrollItemView* RowOf(uint64_t id) {
    for (auto* row : Rows())
      if (row->ward()->userId() == id) return row;
    return nullptr;
  }
  static std::string TextOf(engine::SceneObject* root, const char* name) {
    auto* text = engine::TemplateParts(root).Find<engine::Text>(name);
    return text ? text->text() : "<none>";
  }
  std::shared_ptr<Game> game;
  UI::UIManager* manager = nullptr;
};

TEST_F(MentorsScreenTest, AMentorSeesTheTotalsAndWardsAndARewardPressedTwiceIsTakenOnce) {
  LoadScreen(true);
  std::vector<State> seen;
  auto watchStates = game->mentorsService->serviceState.Subscribe([&](const State& s) { seen.push_back(s); });
  ASSERT_NE(Show<MentorsScreen>(), nullptr);
  auto* view = ViewOf<MentorsScreenView>();
  EXPECT_TRUE(view->headerPanel()->sceneObject()->isActive());
  EXPECT_TRUE(view->statsPanel()->spinner()->isActive()) << "the first page is on its way";
  ASSERT_TRUE(Until([&] { return game->mentorsService->serviceState.value() == State::DataUpdated && Rows().size() == 5; }));
  EXPECT_FALSE(view->statsPanel()->spinner()->isActive());
  EXPECT_EQ(TextOf(view->statsPanel()->sceneObject(), "_totalWardsText"), "15");
  EXPECT_EQ(TextOf(view->statsPanel()->sceneObject(), "_coinsReceivedText"), "300");
  EXPECT_TRUE(view->statsPanel()->newWardsHint()->isActive());
  EXPECT_EQ(view->statsPanel()->newWardsHintText(), "You have 4 new mentees");
  // The chat hint once an installation.
  EXPECT_TRUE(view->statsPanel()->chatHint()->isActive());
  EXPECT_TRUE(engine::Preferences::HasKey(MentorStatsPanel::kChatHintShownKey));

  // The markup in a ward's name shows as typed.
  ASSERT_NE(RowOf(8003), nullptr);
  EXPECT_EQ(TextOf(RowOf(8003)->regularState()->sceneObject(), "_nameText"), "<b>Bold</b> Ward");
  WardScrollItemView* paid = RowOf(8001);
  ASSERT_NE(paid, nullptr);
  // A row has two looks, and its reward decides which one is active; the other is switched off.
  ASSERT_TRUE(paid->rewardState()->sceneObject()->isActive());
  EXPECT_FALSE(paid->regularState()->sceneObject()->isActive());
  EXPECT_EQ(TextOf(paid->rewardState()->sceneObject(), "_buttonText"), "Take 20");
  paid->rewardState()->button()->Click();
  paid->rewardState()->button()->Click();
  ASSERT_TRUE(Until([&] { return game->mentorsService->serviceState.value() == State::RewardCollected; }));
  Step(10);
  EXPECT_EQ(server.RequestCount("api/mentor/acceptReward"), 1) << "pressed twice, taken once";
  EXPECT_EQ(RowOf(8001), nullptr) << "the ward left the list";
  EXPECT_EQ(TextOf(view->statsPanel()->sceneObject(), "_coinsReceivedText"), "320");

  // Leaving reports the wards seen, and the next opening starts at the first page again; the
  // chat hint is not shown a second time.
  game->mentorsService->MarkWardAsViewed({8005});
  ASSERT_NE(Show<SpeakersRoomScreen>(), nullptr);
  ASSERT_TRUE(Until([&] { return world.seenBatches.size() == 1; }));
  EXPECT_TRUE(game->mentorsService->GetModelData().empty());
  // Read after leaving, to be compared in the wait below: isRequestingPage() is also false before
  // the page is asked for, so on its own it could end the wait too early.
  const int pagesAsked = server.RequestCount("api/mentor/getStatistics");
  ASSERT_NE(Show<MentorsScreen>(), nullptr);
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/mentor/getStatistics") > pagesAsked && !game->mentorsService->isRequestingPage(); }));
  // 8001 left the server's wards with its reward, so the first page now starts at 8002.
  EXPECT_EQ(game->mentorsService->GetModelData().front()->userId(), 8002u) << "the first page again";
  EXPECT_FALSE(ViewOf<MentorsScreenView>()->statsPanel()->chatHint()->isActive());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), State::Initial), 2);
}

TEST_F(MentorsScreenTest, AWardRowShowsItsLookAndMakesItsTagsAnew) {
  LoadScreen(true);
  ASSERT_NE(Show<MentorsScreen>(), nullptr);
  ASSERT_TRUE(Until([&] { return Rows().size() == 5; }));
  WardScrollItemView* row = RowOf(8002);
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* name;
    int32_t reward;
    int32_t league;
    std::vector<TagModel> tags;
    bool rewardLook;
    std::string icon;
  };
  // The cases run one after the other on the same row, so each also checks that the look of the
  // one before is gone. With a reward the icon no longer depends on the league.
  const Case cases[] = {
      {"a regular ward: progress, tags as typed, its league's icon", 0, 3, {{WardTagType::New, "<i>New</i>"}, {WardTagType::DailyInactive, "Away"}},
       false, WardLeagueIconsSettings::Shared().GetLeagueIconByLevel(3)},
      {"a league without an entry: the default icon", 0, 77, {{WardTagType::PointsToTargetLeague, "x"}}, false,
       WardLeagueIconsSettings::Shared().defaultIcon},
      {"a ward with a reward: the take button and the reward icon", 30, 1, {{WardTagType::New, "y"}}, true,
       WardLeagueIconsSettings::Shared().GetRewardIcon()},
  };
  // Weak references, so that a tag that was destroyed reads as null. A tag still there but
  // inactive also counts as gone.
  std::vector<engine::Weak<WardStateTag>> before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy of the row's ward, so the edits stay out of the model that the service holds.
    auto ward = std::make_shared<WardModel>(*row->ward());
    ward->rewardAmount = c.reward;
    ward->leagueLevel = c.league;
    ward->playerTags = c.tags;
    ward->completedConditions = 2;
    row->Initialize(ward, {});
    WardStatePanel* look = c.rewardLook ? row->rewardState() : row->regularState();
    EXPECT_TRUE(look->sceneObject()->isActive());
    EXPECT_NE((c.rewardLook ? row->regularState() : row->rewardState())->sceneObject()->isActive(), true);
    auto* icon = engine::TemplateParts(look->sceneObject()).Find<engine::Image>("_leagueIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite(), c.icon);
    if (c.rewardLook) {
      EXPECT_EQ(TextOf(look->sceneObject(), "_buttonText"), "Take 30");
      // The reward look is checked by its button; progress and tags are checked on the regular
      // one.
      continue;
    }
    EXPECT_EQ(TextOf(look->sceneObject(), "_progressText"), "2 / 3");
    // The previous ward's tags are gone before this ward's are made.
    for (auto& old : before) EXPECT_FALSE(old.get() && old.get()->sceneObject()->isActive());
    ASSERT_EQ(look->tags().size(), c.tags.size());
    for (size_t i = 0; i < c.tags.size(); ++i)
      EXPECT_EQ(TextOf(look->tags()[i].get()->sceneObject(), "_text"), c.tags[i].text);
    before = look->tags();
  }
  // A tag kind the settings do not know takes the Default entry's look.
  WardStateTagSettings settings{{{WardTagType::Default, engine::Color::black(), engine::Color::white()}}};
  EXPECT_EQ(settings.GetWardStateTagSettingsByType(WardTagType::New).bgColor, engine::Color::white());
  // With no entries at all the fallback finds no Default either, and has to give a plain result
  // instead of looking for it again and again.
  EXPECT_EQ(WardStateTagSettings{}.GetWardStateTagSettingsByType(WardTagType::New).tagType, WardTagType::Default) << "it ends";
}

TEST_F(MentorsScreenTest, AFreeMentorChoosesLanguagesThenPicksUpTheCoinsOnce) {
  // "xx" has no flag, so it gets no row and the rows are "en" and "ru", at 0 and 1.
  LoadScreen(false, {"en", "xx", "ru"});
  ASSERT_NE(Show<FreeMentorsScreen>(), nullptr);
  auto* view = ViewOf<FreeMentorsScreenView>();
  ASSERT_TRUE(view->welcomePanel()->sceneObject()->isActive());
  view->welcomePanel()->OnAccept();
  MentorsLanguagePanel* languages = view->languagePanel();
  ASSERT_TRUE(languages->sceneObject()->isActive());
  ASSERT_EQ(languages->currentLangs().size(), 2u) << "a code without a flag is not shown";
  EXPECT_EQ(languages->GetSelectedLangs(), (std::vector<std::string>{"en"})) << "the active language comes checked";
  EXPECT_TRUE(languages->acceptButton()->interactable());
  languages->currentLangs()[0].get()->checkbox()->SetIsOn(false);
  EXPECT_FALSE(languages->acceptButton()->interactable()) << "nothing checked, nothing to accept";
  // "ru" is checked before "en", so the answer shows the rows' order and not the order of the
  // presses.
  languages->currentLangs()[1].get()->checkbox()->SetIsOn(true);
  languages->currentLangs()[0].get()->checkbox()->SetIsOn(true);
  EXPECT_EQ(languages->GetSelectedLangs(), (std::vector<std::string>{"en", "ru"})) << "in row order";
  languages->acceptButton()->Click();
  languages->acceptButton()->Click();
  ASSERT_TRUE(Until([&] { return !languages->sceneObject()->isActive() && view->rewardText() == "Pick up 150"; }));
  EXPECT_EQ(server.RequestCount("api/mentor/confirmation"), 1);
  EXPECT_EQ(world.confirmations.back(), (std::vector<std::string>{"en", "ru"}));
  EXPECT_TRUE(FreeMentorsController::isFreeMentor());
  EXPECT_TRUE(view->chatsButton()->interactable());
  EXPECT_EQ(TextOf(view->sceneObject(), "_oneConditionTitle"), "1 of 3\nconditions");

  view->rewardButton()->Click();
  view->rewardButton()->Click();
  ASSERT_TRUE(Until([&] { return view->rewardText() == "No coins"; }));
  Step(10);
  EXPECT_EQ(server.RequestCount("api/mentor/acceptReward"), 1) << "pressed twice, picked up once";
  EXPECT_FALSE(view->rewardButton()->interactable());

  // A mentor opening the screen asks the statistics twice in a row.
  const int asked = server.RequestCount("api/mentor/getStats");
  // Another screen in between makes the second Show() a real opening, now with isFreeMentor set,
  // so the welcome is passed over.
  ASSERT_NE(Show<SpeakersRoomScreen>(), nullptr);
  ASSERT_NE(Show<FreeMentorsScreen>(), nullptr);
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/mentor/getStats") == asked + 2; }));
  EXPECT_FALSE(ViewOf<FreeMentorsScreenView>()->welcomePanel()->sceneObject()->isActive());
}

// Leaving the programme: one press asks the server once, and the dialog goes with its answer; a
// mentor who left no longer gets the mentors entry.
TEST_F(MentorsScreenTest, TheRefusalIsAskedOnceAndTheDialogGoesWithTheAnswer) {
  LoadScreen(true);
  manager->ShowDialog<FeatureDialogs::FreeMentorsRefuseDialog>();
  ASSERT_TRUE(Until([&] { return manager->IsDialogVisible<FeatureDialogs::FreeMentorsRefuseDialog>(); }, 240));
  auto* dialog = manager->FindCachedDialog(&UI::UiTypes::Of<FeatureDialogs::FreeMentorsRefuseDialog>());
  ASSERT_TRUE(dialog && dialog->view());
  auto* refuse = engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Button>("_refuseButton");
  ASSERT_TRUE(refuse);
  // Judged by the difference; the world records a refusal among the confirmations as well.
  const size_t before = world.confirmations.size();
  refuse->Click();
  refuse->Click();
  // The dialog closes on the answer, not on the press, so this wait covers the request too and has
  // the larger limit.
  ASSERT_TRUE(Until([&] { return !manager->IsDialogVisible<FeatureDialogs::FreeMentorsRefuseDialog>(); }, 600));
  ASSERT_TRUE(Until([&] { return Settled(); }));
  EXPECT_EQ(world.confirmations.size(), before + 1) << "one request however often pressed";
  EXPECT_FALSE(game->freeMentorsController->isMentorButtonAllowed());
}

}  // namespace
}  // namespace mentors_service_test
