// The lobby model and view: what each navigation operation opens and reports, which show-time
// checks run for which modules, that every follow-up of a show ends with its hide (the
// "widget.change" push among them), and which play buttons the modules and editions give.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerTestConfig.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "support/TestSupport.h"
#include "app/Game.h"
#include "data/config/RelationsConfigRecords.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/ToDController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "progress/pass/VorlPassController.h"
#include "progress/leagues/ClansService.h"
#include "room/game/UserPresenceController.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "social/relations/RelationshipController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/VipSystemController.h"
#include "social/relations/RelationsService.h"
#include "ui/lobby/LobbyNavigationWatch.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/lobby/widgets/LobbyButtons.h"
#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/lobby/widgets/ProfilePanel.h"
#include "ui/lobby/widgets/StoryLobbyWidgets.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/timers/Counters.h"

namespace {

using namespace Vorl;
using namespace Vorl::UI;
using Vorl::Config::Module;

// Turns each statistic into one comparable line of key, value and place, and drops the number and
// the last text argument. An empty value leaves two bars together, as in
// "league_screen_click||fromMetaBanner". Errors are not recorded, so they never disturb a
// comparison.
struct StatLog : IStatisticsChannel {
  std::vector<std::string> sent;  // "key|value|place"
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string&) override {
    sent.push_back(key + "|" + val + "|" + plc);
  }
  void SendError(const std::string&, const std::string&, const std::optional<StatisticData>&) override {}
};

// Gives each test its own Game, a statistics channel that records what is sent and a watch on the
// screens asked for. Modules, statistics channels and backend listeners are process-wide, so they
// are cleared on both sides of a test or reset before it starts.
class LobbyTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    Network::BackendEventDispatch::ClearAllListenersForTests();
    stats = std::make_shared<StatLog>();
    Statistic::AddChannel(stats);
    Statistic::SetDebugStatisticsEnabled(true);
    game = std::make_unique<Game>();
    game->magicBoxesController = engine::SceneObject::Create("Boot")->MakeComponent<MagicBoxesController>();
    // Comes after the game because the watch sets up its VorlUI with the game's pointer; TearDown
    // releases them in the opposite order.
    watch = std::make_unique<vorltest::lobby::LobbyNavigationWatch>(game.get());
  }
  void TearDown() override {
    Statistic::ClearChannels();
    watch.reset();
    game.reset();
    modules.Reset();
    Network::BackendEventDispatch::ClearAllListenersForTests();
    EngineTest::TearDown();
  }
  void Modules(const std::vector<Module>& list) { modules.UpdateModules(list); }
  // The statistics the lobby sent: a dialog it opened reports its own show, which is the dialog's.
  std::vector<std::string> LobbyStatistics() const {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test: a
    // line that has "popup_show|" further in is still kept.
    for (const std::string& line : stats->sent)
      if (line.rfind("popup_show|", 0) != 0) out.push_back(line);
    return out;
  }
  // A lobby model handed the test's record, as the screen framework hands it the app's.
  std::shared_ptr<LobbyScreen> Lobby(IScreenView* view = nullptr) {
    auto model = std::make_shared<LobbyScreen>();
    model->Initialize(view, game.get());
    return model;
  }
  // Runs the model's show routine to its end, without a view.
  void Show(LobbyScreen& model) {
    // The routine is a coroutine and moves only while the engine steps, so the helper steps until
    // it stops running. If it does not finish within the limit, StepUntil returns false and the
    // test fails instead of hanging.
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(model.OnShowing(state, {}));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 10));
    EXPECT_TRUE(state->isSuccess());
  }
  void Hide(LobbyScreen& model) {
    // Without this call the registrations made by Show stay on the game's controllers. Only the
    // end of the routine is checked here, not its progress state.
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(model.OnHiding(std::make_shared<Merovint::Utils::ProgressState>()));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 10));
  }

  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  std::shared_ptr<StatLog> stats;
  std::unique_ptr<Game> game;
  // What the navigation asked the app's screens and dialogs to show, through the facade.
  std::unique_ptr<vorltest::lobby::LobbyNavigationWatch> watch;
  const std::vector<std::string>& opened() const { return watch->requests; }
};

TEST_F(LobbyTest, EachNavigationOpensItsScreenOrDialogAfterItsStatistic) {
  struct Row {
    const char* name;
    std::function<void(LobbyScreen&)> call;
    std::string opens;
    std::string statistic;  // empty: none
  };
  // `opens` has the watch's form, kind then name, and `statistic` has StatLog's form of key, value
  // and place. GoToPets("shop"), for example, must send "pets_screen_click|my_location|shop", with
  // the argument as the place. An empty string in either column means that nothing may be
  // recorded.
  const std::vector<Row> rows = {
      {"dialogs list", [](LobbyScreen& m) { m.GoToDialogsList(); }, "screen DialogsScreen", ""},
      {"subscriptions", [](LobbyScreen& m) { m.GoToUserSubscriptionsScreen(); }, "screen UserSubscriptionsScreen", ""},
      {"contacts", [](LobbyScreen& m) { m.GoToContacts(); }, "screen ContactsScreen", "contacts_screen_click||fromMeta"},
      {"wheel", [](LobbyScreen& m) { m.GoToWheelScreen(); }, "screen WheelOfFortuneScreen", "wheel_screen_click||fromMeta"},
      {"love house", [](LobbyScreen& m) { m.GoToLoveHouse(); }, "screen LoveHouseScreen", "love_house_screen_open|me|fromMeta"},
      {"wedding", [](LobbyScreen& m) { m.GoToWedding(); }, "screen WeddingScreen", ""},
      {"inventory", [](LobbyScreen& m) { m.GoToInventoryScreen(); }, "screen InventoryScreen", "inventory_screen_click||fromMeta"},
      {"albums", [](LobbyScreen& m) { m.GoToAlbumsScreen(); }, "screen AlbumScreen", ""},
      {"free mentors", [](LobbyScreen& m) { m.GoToFreeMentorsScreen(); }, "screen FreeMentorsScreen", ""},
      {"masters", [](LobbyScreen& m) { m.GoToMastersScreen(); }, "screen MastersInfoScreen", "masters_quest_button_pressed|lobbyButton|"},
      {"settings", [](LobbyScreen& m) { m.ShowSettingsScreen(); }, "screen ProfileSettingsScreen", "profile_settings_click||fromMeta"},
      {"ratings", [](LobbyScreen& m) { m.GoToRatingsScreen(); }, "screen RatingsScreen", "rating_screen_opened||from_meta"},
      {"hall of fame", [](LobbyScreen& m) { m.GoToHallOfFameScreen(); }, "screen LeaguesScreen", "league_screen_click||from_meta_hall_of_fame"},
      {"pets", [](LobbyScreen& m) { m.GoToPets("shop"); }, "screen PetsScreen", "pets_screen_click|my_location|shop"},
      {"clan", [](LobbyScreen& m) { m.GoToClanScreen("here"); }, "screen ClanScreen", "clan_screen_click||here"},
      {"bank before the store", [](LobbyScreen& m) { m.GoToCoinsShop("fromMeta"); }, "dialog IapsNotInitializedDialog", ""},
      {"league", [](LobbyScreen& m) { m.GoToLeagueScreen("fromMetaBanner"); }, "screen LeaguesScreen", "league_screen_click||fromMetaBanner"},
      {"contest", [](LobbyScreen& m) { m.GoToContestScreen("fromMetaBanner"); }, "screen ContestScreen", "contest_screen_click||fromMetaBanner"},
      {"event gallery", [](LobbyScreen& m) { m.ShowEventGallery("fromMetaBanner"); }, "dialog EventGalleryDialog", ""},
      {"voice rooms", [](LobbyScreen& m) { m.GoToSpeakersRoomSelection(); }, "screen SpeakersRoomSelectionScreen", ""},
      {"season pass", [](LobbyScreen& m) { m.GoToVorlPass("x", false); }, "screen VorlPassScreen", ""},
      // Features that are off open nothing and report nothing.
      {"vip system off", [](LobbyScreen& m) { m.GoToVipSystemScreen("fromMetaWidget"); }, "", ""},
      {"magic boxes off", [](LobbyScreen& m) { m.ShowMagicBoxDialog("", true); }, "", ""},
      {"magic vorl sale off", [](LobbyScreen& m) { m.ShowMagicVorlPromo(); }, "", ""},
      {"no ad point", [](LobbyScreen& m) { m.ShowRewardedAds(); }, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    watch->Clear();
    stats->sent.clear();
    // Each row gets a new model and empty logs, so rows can be added or reordered freely. The
    // model is never shown, which means a navigation call must work without a running show.
    auto model = Lobby();
    row.call(*model);
    Step();  // the facade releases a dialog at its next frame
    // The whole list is compared, so a second request fails the row as surely as a missing one.
    EXPECT_EQ(opened(), row.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.opens});
    EXPECT_EQ(LobbyStatistics(), row.statistic.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.statistic});
  }
}

// Runs the feature-dependent calls again with their features switched on. The bank now opens its
// own dialog, the VIP screen opens and reports the current level, and the magic boxes go to their
// controller. The watch is not cleared between the steps, so the expected list covers all of them
// in order.
TEST_F(LobbyTest, FeatureStatesChooseWhatTheNavigationOpens) {
  auto model = Lobby();
  paytest::UseStore();
  // With the store initialised GoToCoinsShop leads to BankDialog; before that the same call opens
  // IapsNotInitializedDialog.
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  model->GoToCoinsShop("fromMetaBanner");
  Step();  // the facade releases the dialog at its next frame
  engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  Modules({{"vip_system", true, {R"({"currentLevel":3,"levels":[{"levelId":1},{"levelId":2},{"levelId":3}]})"}}});
  model->GoToVipSystemScreen("fromMetaWidget");
  // The boxes are marked available and given a pack before the dialog is asked for. With neither
  // set, the same call does nothing, as the "magic boxes off" row above expects.
  game->magicBoxesController->boxesAvailable = true;
  game->magicBoxesController->magicboxPacks = {Payments::MagicBoxPackData{}};
  model->ShowMagicBoxDialog("", true);
  model->ShowMagicBoxDialog("fromMetaBanner", false);
  EXPECT_EQ(opened(), (std::vector<std::string>{"dialog BankDialog", "screen VipSystemScreen"}));
  EXPECT_EQ(LobbyStatistics(), (std::vector<std::string>{"vip_system_screen_click|3|fromMetaWidget"}));
  // These requests reach the controller and not the UIManager, which is why the watch lists no
  // dialog for them. An empty place is replaced by "fromMeta", while a given place and the flag
  // are passed through unchanged.
  EXPECT_EQ(game->magicBoxesController->dialogRequests,
            (std::vector<std::pair<std::string, bool>>{{"fromMeta", true}, {"fromMetaBanner", false}}));

  // Slide scrolls report the slide's type only for a real index.
  stats->sent.clear();
  game->salesSliderController->Initialize(std::make_shared<Config::SaleSlidesConfig>(
      "", std::vector<Config::SaleSlide>{{"coins", "", ""}, {"league", "", ""}}));
  // Two slides give the valid indices 0 and 1. The -1 and the 2 lie just outside on either side
  // and must send nothing.
  for (int tab : {-1, 0, 1, 2}) model->OnSaleSlideScroll(tab);
  EXPECT_EQ(stats->sent, (std::vector<std::string>{"meta_sale_sliding|coins|", "meta_sale_sliding|league|"}));
}

// Collects traces from several controllers after one show and compares them with the checks
// expected for the row's modules. Some checks call back during the show, others only leave a
// counter or a list of places to read afterwards.
TEST_F(LobbyTest, ShowTimeChecksFollowTheModules) {
  struct Row {
    const char* name;
    std::vector<Module> modules;
    bool popupsController;
    std::vector<std::string> checks;
  };
  // With no modules the truth or dare tutorial check runs. Once the dating module is on, that
  // check is gone, and the spy check runs only if spy_game is on too. An enabled popups controller
  // removes the pass promo and the automatic value offers but leaves the presence, mentors and
  // tutorial checks.
  const std::vector<Row> rows = {
      {"plain", {}, false, {"presence", "mentors", "tod LobbyScreen", "pass promo", "value offers auto"}},
      {"dating on, spy off", {{"dating", true, {"{}"}}}, false, {"presence", "mentors", "pass promo", "value offers auto"}},
      {"spy on", {{"dating", true, {"{}"}}, {"spy_game", true, {"{}"}}}, false,
       {"presence", "mentors", "spy LobbyScreen", "pass promo", "value offers auto"}},
      {"popups controller on", {}, true, {"presence", "mentors", "tod LobbyScreen"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    modules.Reset();
    auto modulesOfRow = row.modules;
    if (row.popupsController) modulesOfRow.push_back({"popups", true, {R"({"startConfig":{"enabled":true}})"}});
    Modules(modulesOfRow);
    // A new Game per row starts the counters and place lists at zero. It is created after the
    // modules are set, so its controllers begin with this row's configuration.
    game = std::make_unique<Game>();
    // The presence check shows the reason for leaving the last room once a room exit set it.
    std::vector<std::string> ran;
    UserPresenceController::Ui presenceUi;
    presenceUi.showWhyLeaveRoomInfoDialog = [&](const RoomInfoParameters&) { ran.push_back("presence"); };
    game->userPresenceController->SetUi(presenceUi);
    // Arms the presence check as a room exit would. Without it the show has no reason to present
    // and "presence" would never be recorded.
    game->userPresenceController->SetupEnableRoomDialog(false, RoomPlayTypeEnum::bottleRoom);
    game->valueOffersController->onOfferChecked.Add([&](const std::string& place) { ran.push_back("value offers " + place); });
    auto model = Lobby();
    Show(*model);
    // Inserts the name once for every run counted, so a check that runs twice leaves two entries
    // and fails the comparison, as does one that never ran.
    auto addRuns = [&](size_t count, const std::string& name) { ran.insert(ran.end(), count, name); };
    addRuns(game->freeMentorsController->inviteChecks, "mentors");
    for (const auto& place : game->toDController->tutorialCheckPlaces) ran.push_back("tod " + place);
    for (const auto& place : game->spyController->tutorialCheckPlaces) ran.push_back("spy " + place);
    addRuns(game->vorlPassController->promoChecks, "pass promo");
    // The counters are read after the show, so their order in `ran` says nothing about the real
    // order. Both lists are sorted and only the set of checks with its counts is compared.
    std::sort(ran.begin(), ran.end());
    auto expected = row.checks;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ran, expected);
    // Ends the row's follow-ups while the game whose controllers they sit on still exists; the
    // next row replaces that game.
    Hide(*model);
  }
}

TEST_F(LobbyTest, EveryFollowUpOfAShowEndsWithItsHide) {
  // Counts the live registrations on the controller events the lobby follows.
  game->mastersController->dailyTasks = 2;
  // Adds up the listeners on every controller event named here. If the lobby begins to follow
  // another event, that event has to be added to the sum, and the expected 12 changed, or a
  // registration left behind on it goes unnoticed.
  auto live = [&] {
    Game& g = *game;
    return g.albumsController->onInitialized.size() + g.albumsController->onCollectedCollectionsUpdated.size() +
           g.albumsController->onDisabled.size() + g.vipSystemController->onLevelUpdated.size() +
           g.clansService->onUserLeftClan.size() + g.clansService->onUserJoinReceived.size() +
           g.vorlPassController->onPointsChange.size() + g.vorlPassController->onLevelChange.size() +
           g.achievementMedalsController->onSlotsUpdated.size() + g.relationshipController->onWeddingStateChanged.size() +
           g.mastersController->onQuestsCountChanged.size();
  };
  Network::BackendEventDispatch dispatch;
  // Ties the "widget.change" method to its record type, so that the push below can be read into a
  // ChangeWidget before it is delivered.
  dispatch.RegisterEvent<Network::Events::ChangeWidget>("widget.change");
  auto push = [&] { dispatch.OnSocketsRecieved(R"({"version":1,"id":"w","method":"widget.change","data":{"widgetType":"supervip"}})"); };

  auto model = Lobby();
  Show(*model);
  EXPECT_EQ(live(), 12u) << "albums four (initialised twice), VIP level, clan two, pass two, medals, wedding, masters quests";
  // The model's own count is 12 controller events plus 3 observed values, 15 in all. The three
  // values are not part of live(), so only this number shows that they are released on hide.
  EXPECT_EQ(model->subscriptionCount(), 15u) << "and the three observed values";
  EXPECT_TRUE(model->isFollowingWidgetChange());
  Hide(*model);
  EXPECT_EQ(live(), 0u);
  EXPECT_EQ(model->subscriptionCount(), 0u);
  EXPECT_FALSE(model->isFollowingWidgetChange());
  push();  // a hidden lobby hears nothing (and nothing is left to call)
  // Showing again after a hide must give the same 12, and a repeated show must first let go of the
  // earlier registrations: adding without removing would give 24.
  Show(*model);
  Show(*model);  // a second show without a hide still leaves one registration each
  EXPECT_EQ(live(), 12u);
  Hide(*model);
  EXPECT_EQ(live(), 0u);
  model.reset();
  // Delivered after the model is destroyed, so a listener still holding it would be called on a
  // dead object here.
  push();  // the model is gone: its listener went with it
}

// ---- The view in its prefab

class LobbyViewTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    root = engine::Prefabs::Instantiate("Scenes/hdpi/LobbyScreen", engine::Ui::canvas());
    ASSERT_TRUE(root);
    view = root->FindComponent<LobbyScreenView>();
    ASSERT_TRUE(view);
    // The screen manager binds a loaded scene's parts; here the test does.
    const engine::TemplateParts parts(root);
    view->BindDeclaredParts(parts);
    view->BindTemplateParts(parts);
    panel = view->playButtonsPanel();
    ASSERT_TRUE(panel);
  }
  void TearDown() override {
    // The view and its widgets are destroyed while the game and the player state they follow are
    // still there; the base TearDown then releases those.
    engine::Scene::Clear();
    LobbyTest::TearDown();
  }
  // The play buttons for the modules: visible buttons, then what each press asks for.
  std::string Buttons() {
    // Writes the visible buttons and their effects as one line, such as "play->bottle, tod->tod".
    // Both callbacks hold a reference to this local list, so they are valid only until the method
    // returns, and each call starts with a new Init that replaces them.
    std::vector<std::string> asked;
    panel->Init([&](bool voice, RoomPlayTypeEnum type) { asked.push_back(std::string(voice ? "voice " : "") + (type == RoomPlayTypeEnum::todRoom ? "tod" : "bottle")); },
                [&] { asked.push_back("speakers"); });
    std::string out;
    // A hidden or absent button is left out of the line altogether, while a visible one whose
    // press asks for nothing appears as "->nothing". Clearing `asked` first ties the answer to
    // this press.
    auto press = [&](engine::Button* b, const char* name) {
      if (!b || !b->sceneObject()->isActive()) return;
      asked.clear();
      b->Click();
      out += std::string(out.empty() ? "" : ", ") + name + "->" + (asked.empty() ? "nothing" : asked[0]);
    };
    press(panel->vorlRoomButton(), "play");
    press(panel->speakersRoomButton(), "voice");
    press(panel->toDButton(), "tod");
    return out;
  }
  engine::SceneObject* root = nullptr;
  LobbyScreenView* view = nullptr;
  LobbyPlayButtonsPanel* panel = nullptr;
};

TEST_F(LobbyViewTest, PlayButtonsFollowTheModules) {
  struct Row {
    const char* name;
    std::vector<Module> modules;
    std::string buttons;
    std::string caption = "Play";
  };
  // truth_or_dare adds its own button; with overridePlayButton it is the only one left. Voice type
  // 2 turns the play button itself into voice and hides truth or dare even though its module is
  // on. Type 1 keeps play and adds a second, voice button, with the caption changed to "Chat
  // rooms". Type 0 leaves play visible but without effect. A disabled voice interface ignores its
  // type.
  const std::vector<Row> rows = {
      {"no modules", {}, "play->bottle"},
      {"truth or dare", {{"truth_or_dare", true, {"{}"}}}, "play->bottle, tod->tod"},
      {"truth or dare overriding play", {{"truth_or_dare", true, {R"({"overridePlayButton":true})"}}}, "play->tod"},
      {"voice interface for novices", {{"truth_or_dare", true, {"{}"}}, {"voice_communication", true, {R"({"isVoiceInterfaceEnable":true,"voiceInterfaceType":2})"}}}, "play->voice bottle"},
      {"voice interface for elders", {{"voice_communication", true, {R"({"isVoiceInterfaceEnable":true,"voiceInterfaceType":1})"}}}, "play->bottle, voice->voice bottle", "Chat rooms"},
      {"voice interface of type 0", {{"voice_communication", true, {R"({"isVoiceInterfaceEnable":true,"voiceInterfaceType":0})"}}}, "play->nothing"},
      {"voice interface off", {{"voice_communication", true, {R"({"isVoiceInterfaceEnable":false,"voiceInterfaceType":1})"}}}, "play->bottle"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // UpdateModules is given only this row's modules, so those of the row before have to be
    // removed first.
    modules.Reset();
    Modules(row.modules);
    EXPECT_EQ(Buttons(), row.buttons);
    EXPECT_EQ(panel->vorlRoomCaption(), row.caption);
  }
}

// Shows the same view again and again as the records arrive, since Show works out the visibility
// anew each time. Wheel and wedding share one place, and so do masters and relations, so the
// appearance of one of a pair hides the other.
TEST_F(LobbyViewTest, ButtonVisibilityFollowsTheModulesAndAMissingRecordShowsTheDefault) {
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  // No module record has arrived yet: the default buttons, nothing crashes.
  view->Show();
  EXPECT_TRUE(view->buttons().wheel.visible);
  EXPECT_FALSE(view->buttons().wedding.visible);
  EXPECT_FALSE(view->buttons().masters.visible);
  EXPECT_FALSE(view->buttons().relations.visible);

  // An available wedding takes the wheel's place, and the state from the record, here 2, is passed
  // on to the button.
  Modules({{"relationship", true, {R"({"marriageInfo":{"weddingAvailable":true,"state":2}})"}},
           {"masters", true, {R"({"showLobbyButton":true})"}}});
  view->Show();
  EXPECT_FALSE(view->buttons().wheel.visible);
  EXPECT_TRUE(view->buttons().wedding.visible);
  EXPECT_EQ(view->buttons().weddingState, 2);
  EXPECT_FALSE(view->buttons().masters.visible) << "the masters controller is off";
  // The masters button needs two things: showLobbyButton in the module and an enabled controller.
  // The record alone was not enough a moment ago.
  game->mastersController->enabled = true;
  view->Show();
  EXPECT_TRUE(view->buttons().masters.visible);
  auto relations = std::make_shared<Config::RelationsConfig>();
  relations->isShowLobbyButton = true;
  // Nothing about masters changes here. Its button disappears only because the relations
  // configuration now asks for a lobby button of its own.
  game->relationsService->Initialize(relations);
  view->Show();
  EXPECT_FALSE(view->buttons().masters.visible) << "the relations button takes the masters button's place";

  // A later wedding-state event keeps the wheel hidden and sets the new state.
  view->UpdateWeddingButton(3);
  EXPECT_FALSE(view->buttons().wheel.visible);
  EXPECT_EQ(view->buttons().weddingState, 3);
}

TEST_F(LobbyViewTest, TheNewGameHintPointsAtItsButtonOnceTheButtonIsInPlace) {
  // The hint remembers in this preference that it was shown, so a value left from an earlier run
  // would keep the bubble away.
  engine::Preferences::DeleteKey("todLobbyBtnHintShown");
  Modules({{"truth_or_dare", true, {"{}"}}});
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  view->Show();
  // The bubble is placed by the position of its target, so the layout gets 30 frames to settle
  // before the two rectangles are compared.
  engine::Engine::Step(30);
  EXPECT_EQ(view->shownHint(), "New game available: Truth or Dare");
  engine::SceneObject* bubble = root->FindChild("_hint");
  ASSERT_TRUE(bubble && bubble->isActiveInTree());
  const engine::Rect at = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(bubble));
  const engine::Rect button = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(panel->toDButton()->sceneObject()));
  // Only the horizontal position matters: the button's centre has to fall between the bubble's
  // left and right edges. A button at x 100 with width 80 has its centre at 140, so a bubble from
  // 60 to 260 passes and one from 150 on does not.
  const float centre = button.x + button.width / 2;
  EXPECT_TRUE(at.x <= centre && centre <= at.x + at.width)
      << "the bubble (" << at.x << " to " << at.x + at.width << ") stands over the new game's button (centre " << centre << ")";
}

// Three things must hold together: a GameConfig exists, super VIP is enabled in it, and the widget
// type is "supervip". Each call before the last one lacks at least one of them.
TEST_F(LobbyViewTest, TheSuperVipPushLightsTheLeagueCardOnlyWhereSuperVipIsOffered) {
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  view->Show();
  ASSERT_NE(view->leagueWidget(), nullptr);
  view->ChangeBottomWidget("supervip");
  EXPECT_FALSE(view->isSVipWidgetIconEnable()) << "super VIP is not offered without its configuration";
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  config->superVipEnabled = true;
  // The refused push from before is not remembered: with the configuration now in place, the icon
  // stays off until a new "supervip" push arrives.
  view->ChangeBottomWidget("coins");
  EXPECT_FALSE(view->isSVipWidgetIconEnable()) << "other widget types are ignored";
  view->ChangeBottomWidget("supervip");
  EXPECT_TRUE(view->isSVipWidgetIconEnable());
  // The flag on the view and the look of the league card are checked separately, because the push
  // has to reach both.
  EXPECT_TRUE(view->leagueWidget()->isSVipShown());
}

TEST_F(LobbyViewTest, ARelationsPressWhileLockedShowsTheAmountAndOpensNothing) {
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  auto relations = std::make_shared<Config::RelationsConfig>();
  relations->isRelationsDisabled = true;
  // One vorl is missing, and this amount is the number that appears in the hint text.
  relations->vorlesToUnlockAmount = 1;
  game->relationsService->Initialize(relations);
  view->OnRelationsButtonPressed();
  // The value part says whether relations were locked at the press: "True" now and "False" once
  // the amount is 0. The press is reported in both cases. The raw log is compared, without the
  // filter for dialog shows, so the report must be the only line.
  EXPECT_EQ(stats->sent, (std::vector<std::string>{"relations_button_click|True|Lobby"}));
  EXPECT_NE(view->shownHint().find("1 more vorles"), std::string::npos) << view->shownHint();
  // The amount is an observed value, so the lock is lifted by setting it to 0, without
  // initialising the service again.
  game->relationsService->vorlesToUnlockAmount.SetValue(0);
  stats->sent.clear();
  view->OnRelationsButtonPressed();
  EXPECT_EQ(stats->sent, (std::vector<std::string>{"relations_button_click|False|Lobby"}));
}

TEST_F(LobbyViewTest, AVeryLongNameIsCutToTheOptionsLimit) {
  playertest::ScopedConfig config;
  // The limit of 20 leaves 19 letters of the name, followed by two dots, so the text shown is 21
  // characters long.
  config->nameLimit = 20;
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<PlayerStats>();
  // About a million letters, so the name has to be cut before the text is laid out.
  player->profile().firstName = std::string(1 << 20, 'n');
  auto model = std::make_shared<LobbyScreen>();
  // The model gets no game at all, and the view must still show the name, which comes from the
  // player state.
  model->Initialize(view, nullptr);
  view->InitializeViewModel(model.get());
  view->Show();
  Step();
  ASSERT_TRUE(view->nameText());
  EXPECT_EQ(view->nameText()->text(), std::string(19, 'n') + "..");
}

// Goes through the whole path of the prefab: part name, button, view, model, facade, watch. It
// then checks the badges, and last of all that events of the surviving player reach nothing once
// the view is destroyed.
TEST_F(LobbyViewTest, TheCardsAndButtonsOfThePrefabReachTheNavigation) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<PlayerStats>();
  player->profile().firstName = "Alina";
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  view->Show();
  Step();
  // Looks for the button under the given object only, clears the watch and returns the last
  // request of the click. A part that is missing is reported by name and gives "nothing", so the
  // other checks still run.
  auto click = [&](engine::SceneObject* within, const char* part) {
    auto* button = within ? engine::TemplateParts(within).Find<engine::Button>(part) : nullptr;
    EXPECT_TRUE(button) << part;
    watch->Clear();
    if (button) button->Click();
    return opened().empty() ? std::string("nothing") : opened().back();
  };
  ASSERT_TRUE(view->profilePanel());
  ASSERT_TRUE(view->topButtonsPanel());
  // The icon belongs to the profile panel, and the view must hand out that same object and not a
  // second one.
  EXPECT_EQ(view->playerIcon(), view->profilePanel()->playerIcon());
  ASSERT_TRUE(view->nameText());
  EXPECT_EQ(view->nameText()->text(), "Alina") << "the card's name line is the view's";
  EXPECT_EQ(click(view->profilePanel()->sceneObject(), "_settingsButton"), "screen ProfileSettingsScreen");
  EXPECT_EQ(click(view->topButtonsPanel()->sceneObject(), "_ratingButton"), "screen RatingsScreen");
  EXPECT_EQ(click(view->topButtonsPanel()->sceneObject(), "_hallOfFameButton"), "screen LeaguesScreen");
  view->UpdateMessengerButton();  // the model's show routine does this after the view's build
  EXPECT_EQ(click(root, "_messangerButton"), "screen DialogsScreen");
  EXPECT_EQ(click(root, "_wheelButton"), "screen WheelOfFortuneScreen");

  // Counts reach the buttons' own badges; 0 hides a badge.
  view->UpdateMastersButton(4);
  auto* masters = engine::TemplateParts(root).FindObject("_mastersButton")->FindComponent<LobbyButton>();
  ASSERT_TRUE(masters);
  EXPECT_EQ(masters->count(), 4);
  // The badge object is switched on by a count above 0 and off by 0, so the number and the
  // visibility are checked separately.
  EXPECT_TRUE(masters->_counter->sceneObject()->isActive());
  view->UpdateMastersButton(0);
  EXPECT_FALSE(masters->_counter->sceneObject()->isActive());
  // The inventory button follows new items while the lobby is shown.
  auto* inventory = engine::TemplateParts(root).FindObject("_inventoryButton")->FindComponent<LobbyButton>();
  ASSERT_TRUE(inventory);
  // Changing the number does not notify anyone; the event after it is what makes the button read
  // the new count.
  player->inventory().newItemConfig.newItemsCount = 2;
  player->inventory().onNewItemAdded.Invoke();
  EXPECT_EQ(inventory->count(), 2);

  // The widget subscriptions outlive a hide but not the view: later events reach nothing.
  view->Hide();
  model.reset();
  // The player is kept alive here, so the events below really fire. A handler left registered by a
  // destroyed widget would be run by them.
  engine::SceneObject::Destroy(root);
  Step();
  player->league().onStatusChanged.Invoke();
  player->league().onRewardsChanged.Invoke();
  player->profile().onVorlesCountChanged.Invoke();
  player->contestStats().onRewardChanged.Invoke();
}

// The opposite order to the end of the previous test: there the view goes first and the player
// stays, here the player goes while the view is still shown.
TEST_F(LobbyViewTest, ThePlayerStateMayGoBeforeTheLobby) {
  // A sign-out or a new start replaces the player state while the lobby scene still exists.
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<PlayerStats>();
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  view->Show();
  Step();
  ASSERT_TRUE(view->playerIcon());
  // Compares the profile objects themselves and not their contents, so a copy with equal fields
  // would not pass.
  EXPECT_EQ(view->playerIcon()->profile(), player->profile().readOnly()) << "the card's icon follows the own profile";
  engine::SceneObject::Destroy(player->sceneObject());
  // Lets a frame run with the lobby still shown and its player gone, so that anything updated per
  // frame has to cope with the missing profile before the hide.
  Step();
  // The icon, the card and the view let go of the gone profile without reading it.
  view->Hide();
  model.reset();
  engine::SceneObject::Destroy(root);
  Step();
}

TEST_F(LobbyViewTest, TheStoryCardsFollowTheirModulesAndTakeTheClubLeaguesPlace) {
  auto model = Lobby(view);
  view->InitializeViewModel(model.get());
  struct Row {
    const char* name;
    std::vector<Module> modules;
    bool routes, story, club;
  };
  // The club league card is the fallback: it shows exactly when neither story card does. A story
  // card needs more than its module being present: a module that is switched off does not count,
  // and save the girl must also find its currentScene among its scenes.
  const std::vector<Row> rows = {
      {"neither", {}, false, false, true},
      {"dating routes", {{"dating_routes", true, {"{}"}}}, true, false, false},
      {"save the girl", {{"save_the_girl", true, {R"({"currentScene":"scene_1","scenes":[{"id":"scene_1"}]})"}}}, false, true, false},
      // A story without the scene it is at opens nothing: its card is not offered.
      {"save the girl without its scenes", {{"save_the_girl", true, {R"({"currentScene":"scene_1"})"}}}, false, false, true},
      {"dating routes off", {{"dating_routes", false, {"{}"}}}, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    modules.Reset();
    Modules(row.modules);
    // The view is shown again for each row without a hide in between, so every card has to be
    // switched both on and off by the show itself.
    view->Show();
    ASSERT_TRUE(view->datingRoutesWidget());
    ASSERT_TRUE(view->saveTheGirlWidget());
    ASSERT_TRUE(view->clubLeagueWidget());
    EXPECT_EQ(view->datingRoutesWidget()->sceneObject()->isActive(), row.routes);
    EXPECT_EQ(view->saveTheGirlWidget()->sceneObject()->isActive(), row.story);
    EXPECT_EQ(view->clubLeagueWidget()->sceneObject()->isActive(), row.club);
  }
  // Before any player state the league card shows the defaults of a closed league.
  ASSERT_TRUE(view->leagueWidget());
  // No PlayerStats is created in this test, so the card has no league to read and must give its
  // plain title and an inactive state.
  EXPECT_EQ(view->leagueWidget()->title(), "Leagues");
  EXPECT_FALSE(view->leagueWidget()->isActive());
}

}  // namespace

namespace {

// The status lines are static functions of the view's base template, so they are tested without a
// prefab or an engine. Each status maps to a title and a detail.
TEST(LobbyBottomWidgets, StatusLinesOfTheLeagueAndTheClubLeague) {
  using View = Vorl::UI::LobbyScreenViewBase<Vorl::UI::LobbyScreen>;
  using Line = std::pair<std::string, std::string>;
  // waitingStart and active give two empty strings, which means that there is no status line to
  // show. The three unavailable states share a title and differ only in the reason.
  const std::vector<std::pair<Vorl::LeagueStatus, Line>> league = {
      {Vorl::LeagueStatus::waitingStart, {"", ""}},
      {Vorl::LeagueStatus::active, {"", ""}},
      {Vorl::LeagueStatus::waitingResults, {"Waiting...", "Calculating"}},
      {Vorl::LeagueStatus::unavailableNewbie, {"Unavailable", "Get 10 vorles"}},
      {Vorl::LeagueStatus::unavailableBan, {"Unavailable", "You've been banned"}},
      {Vorl::LeagueStatus::unavailableInternal, {"Unavailable", "Temporary unavailable"}},
  };
  for (const auto& [status, line] : league) EXPECT_EQ(View::LeagueStatusLine(status), line) << static_cast<int>(status);
  // Having no clan is not treated as unavailable: it gives an invitation, while a missing league
  // gives the temporary message.
  const std::vector<std::pair<Vorl::ClanLeagueStatus, Line>> club = {
      {Vorl::ClanLeagueStatus::active, {"", ""}},
      {Vorl::ClanLeagueStatus::waitingResults, {"Waiting...", "Calculating"}},
      {Vorl::ClanLeagueStatus::haventLeague, {"Unavailable", "Temporary unavailable"}},
      {Vorl::ClanLeagueStatus::haventClan, {"Club league", "Invite to a club"}},
  };
  for (const auto& [status, line] : club) EXPECT_EQ(View::ClubLeagueStatusLine(status), line) << static_cast<int>(status);
}

}  // namespace
