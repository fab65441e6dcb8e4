// Server-pushed popups through the real session, internal links, and the web view.
#include "data/config/ModulesConfig.h"
#include "progress/pass/VorlPassController.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "data/config/RelationsConfigRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "social/relations/RelationsService.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendTestSupport.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "ui/framework/RoomShowParameter.h"
#include "sandbox/PopupRoutes.h"
#include "sandbox/SessionSocket.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/FrameworkTestTypes.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/framework/WebPage.h"

namespace vorltest::facade {

namespace {

using namespace backend_test;
using namespace Vorl::FeatureDialogs;
namespace pushes = sandbox::PopupPushes;

// Sends popups through a sandbox server and a real session socket and records which dialogs the
// facade asks the UIManager to show. A test starts a socket, calls Connect, pushes events and
// reads the two logs. Link state, module records and event listeners are shared by the whole
// process, so both SetUp and TearDown clear links and listeners, and TearDown drops the modules as
// well.
class PopupPushTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    VorlUILinks::Reset();
    // Listeners are cleared before the facade is created below; clearing them afterwards would
    // also remove those that it adds for itself.
    BackendEventDispatch::ClearAllListenersForTests();
    sandbox::InstallPopupRoutes(server);
    auto* manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    // Logs each request to the manager, with name and parameter in step, so that released[i]
    // belongs to parameters[i]. Dialogs that the facade merely holds in its own lists don't appear
    // here.
    manager->onDialogRequested.Add([this](const UiTypePtr& type, const std::any& p) {
      released.push_back(type->name());
      parameters.push_back(p);
    });
    ui = engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>();
    ui->SetupDependencies(nullptr);
    Step();
  }
  void TearDown() override {
    VorlUILinks::Reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    BackendEventDispatch::ClearAllListenersForTests();
    BackendTest::TearDown();
  }
  // Logs in over the given socket and tells whether that succeeded. The socket must have been
  // started before, as its address is copied into the server settings here; settings and session
  // environment are filled in before the reconnect that uses them.
  bool Connect(sandbox::SessionSocket& socket) {
    socket.SetSession(4242, "sid-4242");
    settings->serversSettings[1].socketUrl = socket.url();
    settings->socketPingDelay = 5;
    settings->SetCurrentServer("Sandbox");
    SessionEnvironment env;
    env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
    env.currentSocnet = [] { return SocnetType::MobileDevice; };
    backend->SetupSessionDependencies(env);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    // The state object goes into the routine and is read again after it ends: a routine that
    // stopped may also have failed, so the handle alone doesn't tell the result.
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    if (!engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000)) return false;
    backend->ProcessDelayedEvents();
    return state->isSuccess();
  }
  // Pushes one event and steps until `count` dialogs were released (or times out).
  bool PushAndWait(sandbox::SessionSocket& socket, const pushes::Push& push, size_t count, int frames = 600) {
    socket.Push(push.first, push.second);
    // The count is the total since the test began, as the log isn't cleared between pushes. A test
    // that pushes several popups has to raise it by one each time; a count already reached would
    // be met without the new push.
    return engine::Engine::StepUntil([&] { return released.size() >= count; }, frames);
  }
  VorlUI* ui = nullptr;
  VorlUILinks& links = VorlUILinks::Get();
  std::vector<std::string> released;
  std::vector<std::any> parameters;
};

// One session receives the popups one after the other, and the expected total grows from 1 to 7
// with them. Each step asserts before it reads back(), since an empty log or the previous entry
// would make the later checks meaningless.
TEST_F(PopupPushTest, EachPushedPopupBecomesItsDialogRequest) {
  // Created only if none stands yet, as the class is used as a single instance.
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  // Trouble and interview pushes need their modules; the next test shows that they are ignored
  // without them. There is no rateUs block yet, which the first rate-us push relies on.
  UseModules({{"popups", true, {R"({"trouble":{"isNeedShow":false}})"}}, {"interview", true, {"{}"}}});
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  ASSERT_TRUE(Connect(socket));

  ASSERT_TRUE(PushAndWait(socket, pushes::UniversalPopup("Hello"), 1));
  EXPECT_EQ(released.back(), "UniversalDialog") << "shown directly";
  const auto* universal = std::any_cast<Vorl::Network::Events::PopupSimpleShow>(&parameters.back());
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
  // parameter fails here with a clear message.
  ASSERT_NE(universal, nullptr);
  EXPECT_EQ(universal->headerText, "Hello");

  ASSERT_TRUE(PushAndWait(socket, pushes::SpecialOffer(100, 20, 1.5), 2));
  EXPECT_EQ(released.back(), "SpecialOfferDialog");
  ASSERT_TRUE(PushAndWait(socket, pushes::Trouble(), 3));
  EXPECT_EQ(released.back(), "TroublesDialog");
  ASSERT_TRUE(PushAndWait(socket, pushes::RateUs(), 4));
  EXPECT_EQ(released.back(), "RateUsDialog") << "stars without a rate-us block";
  // Replaces the records in the middle of the session. The same push gave the stars dialog above
  // and gives the other one now, so the choice is made when the push arrives and not at login.
  UseModules({{"popups", true, {R"({"trouble":{},"rateUs":{"popupType":1}})"}}, {"interview", true, {"{}"}}});
  ASSERT_TRUE(PushAndWait(socket, pushes::RateUs(), 5));
  EXPECT_EQ(released.back(), "RateUsSexyDialog");
  ASSERT_TRUE(PushAndWait(socket, pushes::Interview(2), 6));
  EXPECT_EQ(released.back(), "InterviewDialog");
  EXPECT_EQ(std::any_cast<int32_t>(parameters.back()), 3) << "lastAnswer + 1";

  // Taken before the push, so the measured time also contains the delivery. That is why the check
  // below sets only a lower bound of one second.
  const double pushedAt = engine::Time::time();
  ASSERT_TRUE(PushAndWait(socket, pushes::BonusRewards(500), 7));
  EXPECT_EQ(released.back(), "BankGiftsDialog");
  EXPECT_GE(engine::Time::time() - pushedAt, 1.0) << "1 s after the push without an animating bank";

  socket.Push(pushes::VorlPointsLimit().first, pushes::VorlPointsLimit().second);
  // This popup goes to the facade's own list and not to the manager, so PushAndWait would run into
  // its time limit. The wait looks at that list instead.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !ui->requiredToShowDialogs().empty(); }, 600));
  EXPECT_EQ(ui->requiredToShowDialogs().front().dialogType->name(), "VorlesLimitForLeagueDialog") << "queued for a visit";
}

// No modules are loaded here, which is what makes the trouble and interview pushes unwanted. The
// special offer needs none and gets through, once.
TEST_F(PopupPushTest, PushesOfAMissingModuleAreIgnoredAndDuplicateOffersDropped) {
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  ASSERT_TRUE(Connect(socket));
  // Sent ahead of the offers, so that these two have had their turn by the time an offer is
  // released.
  for (auto push : {pushes::Trouble(), pushes::Interview(1)}) socket.Push(push.first, push.second);
  socket.Push(pushes::SpecialOffer(1, 1, 1).first, pushes::SpecialOffer(1, 1, 1).second);
  socket.Push(pushes::SpecialOffer(2, 2, 2).first, pushes::SpecialOffer(2, 2, 2).second);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !released.empty(); }, 600));
  // The wait above ends with the first dialog. These extra frames give a second offer, or a late
  // trouble or interview dialog, the chance to appear and fail the comparison.
  Step(30);
  // Comparing the whole log checks both rules at once: nothing from the missing modules, and one
  // dialog for two offers.
  EXPECT_EQ(released, (std::vector<std::string>{"SpecialOfferDialog"}));
}

// A burst of server popups, as a broken or hostile server sends it, on the real dialog manager
// and the real popup template: one dialog is built and shown, a few wait unbuilt, the rest are
// dropped, and the player reads them one after the other.
TEST_F(PopupPushTest, ABurstOfServerPopupsBuildsOneDialogAndKeepsAFewWaiting) {
  auto* manager = UIManager::instance();
  int arrived = 0;
  // Counts the events themselves, apart from what becomes of their dialogs. As most of the popups
  // are dropped, the number of dialogs could not tell when the burst is over.
  BackendEventDispatch::AddEventsListener<Vorl::Network::Events::PopupSimpleShow>(
      [&arrived](const Vorl::Network::Events::PopupSimpleShow&) { ++arrived; });
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  ASSERT_TRUE(Connect(socket));
  constexpr int kPushes = 2000;
  for (int i = 0; i < kPushes; ++i) {
    const auto push = pushes::UniversalPopup("News " + std::to_string(i));
    socket.Push(push.first, push.second);
  }
  // The checks below hold only once the whole burst is in. Of 2000 popups 1 is shown and 4 wait,
  // so 1995 have been dropped by then.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return arrived == kPushes; }, 3000)) << arrived << " arrived";
  Step(5);
  // Reads the title of the dialog on display. Between two dialogs there may be none, or one
  // without a view, so each step is checked and a placeholder returned; that lets the waits below
  // call it in every frame and makes a failure readable.
  auto title = [&] {
    auto* shown = manager->visibleDialogs().empty() ? nullptr : manager->visibleDialogs().front();
    if (!shown || !shown->view()) return std::string("<none>");
    auto* text = engine::TemplateParts(shown->view()->sceneObject()).Find<engine::Text>("titleText");
    return text ? text->text() : std::string("<no title>");
  };
  ASSERT_EQ(manager->visibleDialogs().size(), 1u);
  EXPECT_EQ(title(), "News 0");
  EXPECT_EQ(manager->dialogsContainer()->children().size(), 1u) << "only the dialog on display is built";
  EXPECT_EQ(manager->queuedDialogs().size(), 4u) << "a few wait, the rest are dropped";

  // Closing one dialog brings up the next. The titles prove that the earliest five of the burst
  // were kept, in the order they came, and that later ones neither replaced nor overtook them.
  for (const char* next : {"News 1", "News 2", "News 3", "News 4"}) {
    manager->visibleDialogs().front()->view()->Hide();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return title() == next; }, 200)) << next << ", shown " << title();
  }
  // Closes the fifth and last one. The frames that follow would reveal a further dialog if more
  // than four had waited.
  manager->visibleDialogs().front()->view()->Hide();
  Step(200);
  EXPECT_FALSE(manager->hasVisibleDialogs());
  EXPECT_TRUE(manager->dialogsContainer()->children().empty());
}

// Adds nothing to VorlUITest; it gives the link tests a suite name of their own.
class InternalLinkTest : public VorlUITest {};

// Goes through the links by their kind of result: first those that release a dialog, then the
// speakers room search, then those that change the current screen.
TEST_F(InternalLinkTest, EachLinkTypeReachesItsScreenOrDialog) {
  game->playerStats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  game->playerStats->profile().userId = 5;
  paytest::UseStore();
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  auto relations = std::make_shared<Vorl::Config::RelationsConfig>();
  relations->isAdvancedProgressEnabled = true;
  game->relationsService->Initialize(relations);
  // The pass screen stays only while the pass runs.
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  modules.UpdateModules({{"vorl_pass", true, {R"({"seasonInfo":{"seasonId":7}})"}}});
  game->vorlPassController->isVorlPassCached = true;
  struct Row {
    InternalLinkType link;
    // The type held here matters as well as the value. MutualVorlHowToGet opens its dialog for the
    // int32_t 7 and opens nothing for a string.
    std::any parameter;
    std::string dialog;  // the released dialog, or empty
  };
  const std::vector<Row> dialogs = {
      {InternalLinkType::DatingSimChangeNameDialog, std::string("p"), "DatingSimChangeNameDialog"},
      {InternalLinkType::DatingSimChangeAgeDialog, std::string("p"), "DatingSimChangeAgeDialog"},
      {InternalLinkType::DatingSimChangePhotoDialog, std::string("p"), "DatingSimChangePhotoDialog"},
      {InternalLinkType::VorlPassGiftDialog, std::string("p"), "VorlPassDialog"},
      {InternalLinkType::MutualVorlHowToGet, int32_t(7), "PreviewMutualVorlAnimatedDialog"},
      {InternalLinkType::MutualVorlHowToGet, std::string("not an id"), ""},
      {InternalLinkType::Nothing, {}, ""},
  };
  for (const Row& row : dialogs) {
    // Adds the number of the link to each failure inside this round, as the check itself shows
    // only dialog names.
    SCOPED_TRACE(static_cast<int>(row.link));
    // Without this, a row that expects no dialog would find the one of the row before.
    released.clear();
    ui->OpenInternalLink(row.link, "", "", row.parameter);
    Step();
    // back() must not be called on an empty vector, so "nothing released" is turned into the empty
    // string that such rows expect.
    EXPECT_EQ(released.empty() ? "" : released.back(), row.dialog);
  }
  // This link leads to a search in the controller, so the proof is the recorded search with its
  // origin and not a screen.
  ui->OpenInternalLink(InternalLinkType::SpeakersRoomScreen, "", "");
  EXPECT_EQ(game->speakersRoomController->searches, (std::vector<std::string>{"from_internal_link"}));

  // Screens, each opened by its name.
  const std::vector<std::pair<InternalLinkType, std::string>> screens = {
      {InternalLinkType::LeaguesScreen, "LeaguesScreen"},
      {InternalLinkType::VipSystemScreen, "VipSystemScreen"},
      {InternalLinkType::WeddingScreen, "WeddingScreen"},
      {InternalLinkType::MentorStatsScreen, "FreeMentorsScreen"},
      {InternalLinkType::VorlPassScreen, "VorlPassScreen"},
  };
  for (auto& [link, screenName] : screens) {
    // C++17 lambdas can't capture a structured binding, so the name gets an ordinary reference
    // first.
    const std::string& name = screenName;
    ui->OpenInternalLink(link, "promo", "");
    // There may be no current screen in the first frames, hence the null check before name(). The
    // name to wait for is the screen's and can differ from the link's: MentorStatsScreen leads to
    // FreeMentorsScreen.
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && manager->currentScreen()->name() == name; }, 600))
        << name;
  }
  ui->OpenInternalLink(InternalLinkType::DatingRoutesPhotoGallery, "", "");
  // These two are recognised by their exact type instead of a name, and each wait must succeed
  // before the next link is opened.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && UiTypes::Of<DatingRoutesScreen>().IsExactTypeOf(manager->currentScreen()); }, 600));
  ui->OpenInternalLink(InternalLinkType::MyProfileScreen, "", "");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && UiTypes::Of<ProfileScreen>().IsExactTypeOf(manager->currentScreen()); }, 600));
  // The module records are process-wide, so the season loaded above is taken out again.
  modules.Reset();
}

TEST_F(InternalLinkTest, RoomAndLoveHouseLinksSendTheirStatistics) {
  std::vector<std::string> stats;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) { stats.push_back(line); });
  game->playerStats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  // Both levels are filled in, the relationship and the love house inside it, so that the wedding
  // link finds a house of the player's own. The statistic then reports it as "me".
  game->playerStats->profile().relationship = std::make_shared<Vorl::Config::RelationshipProfileData>();
  game->playerStats->profile().relationship->loveHouse = std::make_shared<Vorl::Config::LoveHouseConfig>();
  ui->OpenInternalLink(InternalLinkType::WeddingScreen, "chat", "v");
  ui->OpenInternalLink(InternalLinkType::RoomScreen, "", "promo_value");
  // Both links have been opened without waiting, so these frames let their statistics arrive
  // before the listener is removed.
  Step(60);
  FrameworkStatistics::SetListenerForTests(nullptr);
  // Looks for a fragment in any of the lines, so neither the order nor other statistics sent
  // meanwhile matter.
  auto has = [&](const std::string& fragment) {
    return std::any_of(stats.begin(), stats.end(), [&](const std::string& s) { return s.find(fragment) != std::string::npos; });
  };
  EXPECT_TRUE(has("love_house_screen_open|me|chat"));
  // The link's value comes first, followed by the origin that stands for an internal link, then
  // the kind of room.
  EXPECT_TRUE(has("room_enter|promo_value|from_internal_link|chat"));
}

// The casts make values that have no meaning as a link, as a newer or faulty sender could. They
// must neither throw nor release a dialog; the log is checked for the first of the two.
TEST_F(InternalLinkTest, AnUnknownLinkValueIsLoggedAndIgnored) {
  LogCapture log;
  EXPECT_NO_THROW(ui->OpenInternalLink(static_cast<InternalLinkType>(13), "", ""));
  EXPECT_NO_THROW(ui->OpenInternalLink(static_cast<InternalLinkType>(99), "", ""));
  EXPECT_TRUE(log.Contains("Unknown internal link type 13"));
  Step();
  EXPECT_TRUE(released.empty());
}

TEST_F(InternalLinkTest, BlackListedProfilesAndZoomsOpenNothing) {
  UsePlayer()->blackList().AddToBlackListLocal(66);
  ui->OpenProfileScreen(std::string("them"), 66);
  ui->TryOpenZoomAvatarDialog(66, Vorl::UserPhoto("https://example.invalid/a.png"));
  // Time for a screen or dialog to turn up late; checked at once, the test could pass too early.
  Step(30);
  EXPECT_EQ(manager->currentScreen(), nullptr);
  EXPECT_TRUE(released.empty());
  // The counter-check: the same photo with another user id opens the dialog, so it was the listed
  // id that held back the first call.
  ui->TryOpenZoomAvatarDialog(67, Vorl::UserPhoto("https://example.invalid/a.png"));
  Step();
  EXPECT_EQ(released, (std::vector<std::string>{"ZoomImageDialog"}));
}

// Four room requests run in a row, and the state carries over: the spy and voice requests must
// leave the onboarding unspent, the third request uses it up and the fourth must not bring it
// back.
TEST_F(InternalLinkTest, RoomOperationsChooseThePlayTypeAndAskForOnboardingOnce) {
  std::vector<std::string> stats;
  FrameworkStatistics::SetListenerForTests([&](const std::string& line) { stats.push_back(line); });
  auto relations = std::make_shared<Vorl::Config::RelationsConfig>();
  // Set before Initialize, which takes the configuration for the relations service.
  relations->isOnboardingEnabled = true;
  game->relationsService->Initialize(relations);
  Vorl::Room::RoomShowParameter spy;
  spy.roomPlayType = Vorl::RoomPlayTypeEnum::spyRoom;
  ui->OpenRoomScreen(spy, "lobby", "x");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() != nullptr; }, 600));
  auto* room = dynamic_cast<RoomScreen*>(manager->currentScreen());
  ASSERT_NE(room, nullptr);
  // The screen keeps what it was opened with, so the test reads the play type that really reached
  // it and not the one that was asked for.
  const auto* shown = std::any_cast<Vorl::Room::RoomShowParameter>(&room->lastParameter);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->roomPlayType, Vorl::RoomPlayTypeEnum::bottleRoom) << "spy rooms open only through their own operation";
  EXPECT_TRUE(released.empty()) << "the onboarding waits for a bottle room request";

  Vorl::Room::RoomShowParameter voice;
  voice.isVoiceRoom = true;
  ui->OpenRoomScreen(voice, "lobby", "y");
  Step(60);
  EXPECT_TRUE(released.empty()) << "nor for a voice room";
  // A default parameter is an ordinary bottle room, neither spy nor voice. It releases the
  // onboarding and stores the mark that is read from the preferences below.
  ui->OpenRoomScreen({}, "lobby", "z");
  Step(60);
  EXPECT_EQ(released, (std::vector<std::string>{"RelationsOnboardingDialog"}));
  EXPECT_EQ(engine::Preferences::GetInt("relations_tutorial_shown", 0), 1);
  // The same request again. The log still holds one entry afterwards, so the stored mark has
  // stopped a second onboarding.
  ui->OpenRoomScreen({}, "lobby", "w");
  Step(60);
  FrameworkStatistics::SetListenerForTests(nullptr);
  EXPECT_EQ(released.size(), 1u) << "once per device";
  auto has = [&](const std::string& fragment) {
    return std::any_of(stats.begin(), stats.end(), [&](const std::string& s) { return s.find(fragment) != std::string::npos; });
  };
  // The last field tells the two kinds apart: voice_chat for the voice room, chat for the plain
  // one.
  EXPECT_TRUE(has("room_enter|y|lobby|voice_chat"));
  EXPECT_TRUE(has("room_enter|z|lobby|chat"));
}

class WebPageTest : public VorlUITest {
 protected:
  void TearDown() override {
    // The switch is static and would keep all later tests on the browser path, so it is put back
    // after each test.
    WebPage::SetEmbeddedViewAllowedForTests(true);
    VorlUITest::TearDown();
  }
};

TEST_F(WebPageTest, PagesOpenOnlyWebAddressesAndTellEachListenerOncePerShowing) {
  // The browser path, as on a machine without the web engine.
  WebPage::SetEmbeddedViewAllowedForTests(false);
  auto* page = engine::SceneObject::Create("WebPage")->MakeComponent<WebPage>();
  ui->SetWebPage(page);
  int closes = 0;
  WebPage::Listener listener([&] { ++closes; });
  // The listener is added here and passed again in the next call. One close and a count of 1 show
  // that the same listener is not listed twice.
  page->AddOnCloseListener(listener);
  ui->ShowWebViewWithCallback("https://example.org/terms", listener);  // already listed
  EXPECT_EQ(closes, 1) << "the browser took the page, so it closed once";
  EXPECT_EQ(platform::UrlOpener::openedForTests(), (std::vector<std::string>{"https://example.org/terms"}));
  // Shown without a listener. The page closes again, yet the count stays at 1, because the first
  // close emptied the list.
  ui->ShowWebView("https://example.org/other");
  EXPECT_EQ(closes, 1) << "listeners hold for one showing";
  LogCapture log;
  // Each address is tried in both ways, through the page and through the static OpenUrl. The empty
  // string belongs to the refused ones too.
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "ftp://example.org", ""}) {
    ui->ShowWebView(bad);
    EXPECT_FALSE(VorlUI::OpenUrl(bad)) << bad;
  }
  // The two are the pages opened above; none of the five refused addresses has reached the opener.
  EXPECT_EQ(platform::UrlOpener::openedForTests().size(), 2u);
  EXPECT_TRUE(log.Contains("Refused"));
}

}  // namespace
}  // namespace vorltest::facade
