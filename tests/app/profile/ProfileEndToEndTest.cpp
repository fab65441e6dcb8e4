// Profiles against the sandbox, as the app runs them: the lobby opens the own profile, another
// player's profile is fetched and visited, the newest of two overlapping loads is the one shown,
// a photo upload is accepted or refused, and blocking a player leaves the screen.
#include <filesystem>
#include <fstream>

#include "core/utils/common/Extensions.h"
#include "app/startup/StartupTestSupport.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/device/Preferences.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/RectTransform.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include <cmath>
#include "platform/BackKey.h"
#include "platform/GalleryPicker.h"
#include "sandbox/Content.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "social/profile/widgets/LeagueCupsWidget.h"
#include "social/profile/widgets/LeaguesInfoView.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "social/profile/widgets/ProfileWidgets.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/facade/VorlUI.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/widgets/TimerBase.h"
#include "dialogs/progress/AdmirersTopDialog.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/records/UserProfileRecords.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/RemoteRawImage.h"
#include "core/utils/images/AnimatedImage.h"
#include "core/utils/images/WebImage.h"
#include "net/records/PathTemplateRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "ui/widgets/popups/TextPopups.h"
#include "data/config/RelationsConfigRecords.h"
#include "engine/ui/Animator.h"
#include "social/relations/HeartAnimationComponent.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipProfileWidgets.h"
#include "social/relations/WeddingRingViews.h"
#include "social/profile/GuestsScreen.h"
#include "social/profile/ContactsScreen.h"
#include "progress/events/EventContestGeoGroupScreen.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "net/records/EventContestRecords.h"
#include "support/GalleryChoice.h"

namespace startup_test {
namespace {

using namespace Vorl;

class ProfileEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, world.player);
    platform::GalleryPicker::ResetForTests();
  }
  void TearDown() override {
    StopApp();
    unsetenv("VORL_BUNDLE_ID");
    platform::GalleryPicker::ResetForTests();
    StartupTest::TearDown();
  }
  template <class T>
  T* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<T*>(screen->view()) : nullptr;
  }
  ProfileScreen* Model() const { return dynamic_cast<ProfileScreen*>(uiManager->currentScreen()); }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  // The user id the profile screen draws, 0 when it draws none.
  uint64_t Drawn() const {
    auto* view = View<ProfileScreenView>();
    return view && view->drawnProfile() ? view->drawnProfile()->userId() : 0;
  }
  engine::SceneObject* Part(const std::string& name) const {
    auto* view = View<ProfileScreenView>();
    return view ? view->sceneObject()->FindChild(name) : nullptr;
  }
  bool Shown(const std::string& name) const {
    auto* part = Part(name);
    return part && part->isActiveInTree();
  }
  void Press(const std::string& name) {
    auto* part = Part(name);
    ASSERT_TRUE(part) << name;
    part->FindComponent<engine::Button>()->Click();
  }
  std::string TextOf(const std::string& name) const {
    auto* part = Part(name);
    auto* text = part ? part->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The screen's own text bubble (the gift shop inside has one of its own) and what it says.
  engine::SceneObject* Hint() const {
    auto* view = View<ProfileScreenView>();
    return view ? view->sceneObject()->FindChild("_hint", false) : nullptr;
  }
  bool HintShown() const {
    auto* bubble = Hint() ? Hint()->FindComponent<Widgets::PopupWithText>() : nullptr;
    return bubble && Hint()->isActiveInTree() && bubble->isVisible();
  }
  std::string HintText() const {
    auto* text = Hint() ? Hint()->FindChild("_description") : nullptr;
    return text ? text->FindComponent<engine::Text>()->text() : "<none>";
  }
  void OpenOtherProfile(uint64_t userId) {
    ShortProfile card;
    card.userId = userId;
    UI::VorlUI::instance()->OpenProfileScreen(card);
    ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == userId; }, 900)) << "profile " << userId;
  }

  // From the shown profile on to another, as a link inside the profile leads (one showing).
  void WalkTo(uint64_t userId) {
    auto card = std::make_shared<ShortProfile>();
    card->userId = userId;
    ASSERT_TRUE(Model());
    Model()->ShowAnotherProfile(card, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == userId; }, 900)) << "profile " << userId;
  }

  sandbox::ProfileWorld profiles;
};

TEST_F(ProfileEndToEndTest, TheLobbyOpensTheOwnProfileAndAnotherPlayersIsFetchedAndVisited) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && View<UI::LobbyScreenView>(); }, 900)) << "no lobby";
  auto* button = View<UI::LobbyScreenView>()->sceneObject()->FindChild("_profileButton");
  ASSERT_TRUE(button);
  server.ClearRequests();
  button->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
  // The own profile: its editing buttons, no actions on another player, no visit, no lookup.
  EXPECT_TRUE(Shown("_settingsButton"));
  EXPECT_TRUE(Shown("_changePhotoButton"));
  EXPECT_FALSE(Shown("_optionsButton"));
  EXPECT_FALSE(Shown("_otherPlayerButtonsContainer"));
  EXPECT_EQ(TextOf("_nameText"), world.player.profile.value("firstName", "") + ", ");
  EXPECT_FALSE(server.LastRequest("api/profile/get"));
  EXPECT_TRUE(profiles.visits.empty());

  // Back to the lobby, whence another player: fetched by id, visited once, the hostile name shown
  // as typed.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  EXPECT_EQ(TextOf("_nameText"), Vorl::Utils::Extensions::GetShortString(std::string("<img src=x onerror=alert(1)>"), Vorl::GameConfig::instance()->maxNameLength) + ", ");
  EXPECT_TRUE(Shown("_optionsButton"));
  EXPECT_FALSE(Shown("_settingsButton"));
  EXPECT_FALSE(Shown("_changePhotoButton"));
  EXPECT_TRUE(Shown("_peekGuestsButton")) << "610 lets others see its guests";
  EXPECT_EQ(profiles.visits, (std::vector<uint64_t>{610}));
}

TEST_F(ProfileEndToEndTest, OfTwoOverlappingLoadsTheOneAskedForLastIsShown) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(501);
  ProfileScreen* model = Model();
  ASSERT_TRUE(model);
  server.HoldAnswers("api/profile/get");
  auto card = [](uint64_t id) {
    auto c = std::make_shared<ShortProfile>();
    c->userId = id;
    return ProfileScreen::ShowParameters{c, false, ""};
  };
  auto first = std::make_shared<Merovint::Utils::ProgressState>();
  auto second = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(model->ReloadProfile(first, card(612)));
  Merovint::Utils::CoroutinesHost::StartCoroutine(model->ReloadProfile(second, card(503)));
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/profile/get") == 2; }, 600));
  // The later request answers first; the earlier one's late answer must not replace it.
  ASSERT_TRUE(server.ReleaseHeld("api/profile/get", 1));
  ASSERT_TRUE(StepUntil([&] { return Drawn() == 503; }, 600));
  ASSERT_TRUE(server.ReleaseHeld("api/profile/get", 0));
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/profile/get") == 0; }, 600));
  Step(30);
  Step(10);
  EXPECT_EQ(Drawn(), 503u);
  EXPECT_EQ(model->profile()->userId, 503u);
  server.StopHolding("api/profile/get");
}

TEST_F(ProfileEndToEndTest, BlockingAPlayerListsThemAndLeavesTheirProfile) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(612);
  Press("_optionsButton");
  EXPECT_TRUE(Shown("_dropdownAnimator"));
  EXPECT_TRUE(Part("_dropdownAnimator")->FindComponent<engine::Animator>()->GetBool("visible")) << "the dropdown slides in";
  Press("_blockButton");
  EXPECT_FALSE(Shown("_dropdownAnimator"));
  ASSERT_TRUE(StepUntil([&] { return uiManager->hasVisibleDialogs(); }, 300));
  auto* dialog = uiManager->visibleDialogs().front();
  ASSERT_TRUE(dynamic_cast<UI::Dialogs::MessageConfirmationDialog*>(dialog));
  dialog->view()->sceneObject()->FindChild("_yesButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "blocking leaves the profile";
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(612));
  ASSERT_TRUE(StepUntil([&] { return std::count(world.player.blackList.begin(), world.player.blackList.end(), 612u) == 1; }, 600));
  // A blocked player's profile does not open again.
  ShortProfile card;
  card.userId = 612;
  UI::VorlUI::instance()->OpenProfileScreen(card);
  Step(60);
  EXPECT_TRUE(At("LobbyScreen"));
}

TEST_F(ProfileEndToEndTest, APhotoUploadIsShownWhenAcceptedAndTheOldPhotoStaysWhenRefused) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  View<UI::LobbyScreenView>()->sceneObject()->FindChild("_profileButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
  platform::GalleryPicker::SetPermissionForTests(true, true);
  // A file that is no picture, whatever its name, is refused on the device: nothing is sent.
  const auto text = std::filesystem::path(vorltest::TestDataRoot()) / "not_a_picture.png";
  std::ofstream(text, std::ios::binary) << "plain text";
  platform::GalleryPicker::SetNextPickForTests(text.string());
  Press("_changePhotoButton");
  Step(60);
  EXPECT_EQ(server.RequestCount("api/me/update_photo"), 0);
  EXPECT_FALSE(Shown("_loadingSpinnerPhoto"));
  profiles.nextUploads = {sandbox::ProfileWorld::kRefusedUpload};
  const auto refused = std::filesystem::path(vorltest::TestDataRoot()) / "me_refused.png";
  std::ofstream(refused, std::ios::binary) << sandbox::MakePng(64, 48, 3);
  const std::string before = playerStats->profile().photo ? playerStats->profile().photo->GetPhoto(200, false) : "";
  platform::GalleryPicker::SetNextPickForTests(refused.string());
  Press("_changePhotoButton");
  ASSERT_TRUE(StepUntil([&] { return server.LastRequest("api/me/update_photo").has_value(); }, 600));
  // The loader shows from the send until the answer is handled; the server having the request
  // says nothing of when its answer arrives, so a fixed number of frames may end too early.
  ASSERT_TRUE(StepUntil([&] { return !Shown("_loadingSpinnerPhoto"); }, 900)) << "the loader ends with the refusal";
  EXPECT_TRUE(profiles.uploadedPhotos.empty());
  EXPECT_EQ(playerStats->profile().photo ? playerStats->profile().photo->GetPhoto(200, false) : "", before);

  const auto accepted = std::filesystem::path(vorltest::TestDataRoot()) / "me.png";
  std::ofstream(accepted, std::ios::binary) << sandbox::MakePng(64, 48, 5);
  server.ClearRequests();
  platform::GalleryPicker::SetNextPickForTests(accepted.string());
  Press("_changePhotoButton");
  ASSERT_TRUE(StepUntil([&] { return server.LastRequest("api/me/get").has_value(); }, 600)) << "the profile reloads";
  ASSERT_TRUE(StepUntil([&] {
    return playerStats->profile().photo && playerStats->profile().photo->GetPhoto(200, false).find("photo_upload_1") != std::string::npos;
  }, 600));
  EXPECT_EQ(profiles.uploadedPhotos.size(), 1u);
  EXPECT_EQ(Drawn(), world.player.userId);
}

TEST_F(ProfileEndToEndTest, TheRobberTakesCoinsGivesThemBackWhenRefusedAndSendsNothingWhenShort) {
  // Player 610 reaches the robber's league; another player does not.
  profiles.players[610]["league_level"] = 5;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  engine::Preferences::SetInt("robberConfirmDontShow", 1);
  OpenOtherProfile(611);
  EXPECT_FALSE(Shown("_robberButton")) << "a league below the robber's minimum";
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  ASSERT_TRUE(Shown("_robberButton"));

  PlayerStats* stats = PlayerStats::Current();
  ASSERT_TRUE(stats);
  const uint64_t coins = stats->money().value();
  ASSERT_GE(coins, 20u);
  server.ClearRequests();
  Press("_robberButton");
  EXPECT_EQ(stats->money().value(), coins - 20) << "the price is taken at once";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/products/use_robber") == 1 && stats->money().value() == coins; }, 3000))
      << "the server refuses a robber outside a room: the coins come back";
  const auto robbed = server.LastRequest("api/products/use_robber");
  ASSERT_TRUE(robbed);
  EXPECT_EQ(robbed->Query("receiverId").value_or(""), "610");

  // Another answer carrying the server's balance (which never held the price) arrives before the
  // refusal: the refusal then has nothing left to give back.
  server.HoldAnswers("api/products/use_robber");
  Press("_robberButton");
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/products/use_robber") == 1; }, 300));
  WalkTo(612);
  EXPECT_EQ(stats->money().value(), coins) << "the profile's answer carried the server's balance";
  server.StopHolding("api/products/use_robber");
  Step(60);
  EXPECT_EQ(stats->money().value(), coins) << "the price is not given back twice";
  WalkTo(610);

  stats->money().SetLocal(5);
  server.ClearRequests();
  Press("_robberButton");
  EXPECT_EQ(stats->money().value(), 5u) << "nothing is taken without the coins";
  Step(30);
  EXPECT_EQ(server.RequestCount("api/products/use_robber"), 0) << "nothing is sent without the coins";
  EXPECT_FALSE(uiManager->visibleDialogs().empty()) << "the player is told what is missing";
}

TEST_F(ProfileEndToEndTest, TheFirstProfilesSayThePhotoOpensLargeThenThreeTellTheVisitorsCanBeSeen) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  engine::Preferences::DeleteKey("zoomAvatarHintShown");
  engine::Preferences::DeleteKey("peek_guests_hint_shown");
  OpenOtherProfile(610);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(HintText(), "Tap on the photo to enlarge!");

  // Once an avatar has been enlarged, a player whose visitors can be seen says so, three times.
  engine::Preferences::SetInt("zoomAvatarHintShown", 1);
  for (int shown = 1; shown <= 4; ++shown) {
    Press("_backButton");
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
    OpenOtherProfile(shown % 2 ? 612 : 610);
    if (shown <= 3) {
      EXPECT_TRUE(HintShown()) << shown;
      EXPECT_NE(HintText().find("You can see the latest visitors to page"), std::string::npos) << HintText();
    } else {
      EXPECT_FALSE(HintShown()) << "three times only";
    }
  }
  EXPECT_EQ(engine::Preferences::GetInt("peek_guests_hint_shown", 0), 3);
}

TEST_F(ProfileEndToEndTest, EachCounterHintOpensBesideItsOwnButton) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  engine::Preferences::SetInt("zoomAvatarHintShown", 1);
  engine::Preferences::SetInt("peek_guests_hint_shown", 3);
  OpenOtherProfile(610);
  ASSERT_FALSE(HintShown());
  // How far the bubble stands from an element (0 when they touch or overlap).
  auto gap = [&](const std::string& anchor) {
    const engine::Rect a = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(Hint()));
    const engine::Rect b = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(Part(anchor)));
    const float dx = std::max({0.0f, a.xMin() - b.xMax(), b.xMin() - a.xMax()});
    const float dy = std::max({0.0f, a.yMin() - b.yMax(), b.yMin() - a.yMax()});
    return std::hypot(dx, dy);
  };
  struct Row {
    const char* button;
    const char* text;
  };
  const std::vector<Row> rows = {{"_leagueHintBtn", "Number of league points"},
                                 {"_giftsHintBtn", "Number of gifts received"},
                                 {"_vorlesHintBtn", "Number of vorles received"}};
  std::vector<engine::Rect> placed;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    Press(row.button);
    Step(2);
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(HintText(), row.text);
    EXPECT_LE(gap(row.button), 40.0f) << "the bubble points at the button that asked";
    placed.push_back(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(Hint())));
  }
  EXPECT_FALSE(placed[0] == placed[1]) << "another button, another place";
}

TEST_F(ProfileEndToEndTest, TheBackgroundGoodShowsItsStillOrAnimatedPictureOverItsPattern) {
  profiles.players[610]["active_goods"] = {{{"id", "5"}, {"type", "animatedBackground"}}};
  profiles.players[612]["active_goods"] = {{{"id", "3"}, {"type", "backgrounds"}}};
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  // The background pictures come from the sandbox's own content server.
  auto record = std::make_shared<Config::BackgroundsConfig>();
  record->urlTemplate = server.baseUrl() + "content/image/{type}_{id}.png?w=64&h=64";
  record->animatedUrlTemplate = server.baseUrl() + "content/gif/{type}_{id}.gif?w=48&h=32&frames=3&delay=10";
  auto* module = Config::ModulesConfig::instance().GetModule<Config::BackgroundsConfig>();
  ASSERT_TRUE(module);
  module->Setup(record, true);
  auto remote = [&](const char* name) { return Part(name)->FindComponent<RemoteRawImage>(); };
  auto animated = [&] { return Part("_backgroundAnimatedImageImage")->FindComponent<AnimatedImage>(); };

  // An animated good: the pattern and the animation, which shows once its size is known.
  OpenOtherProfile(610);
  EXPECT_FALSE(Shown("_defaultBackPlaceholder"));
  EXPECT_FALSE(Shown("_backgroundImage"));
  ASSERT_TRUE(Shown("_backgroundAnimatedImageImage"));
  ASSERT_TRUE(StepUntil([&] { return animated()->state() == AnimatedImage::State::Playing; }, 900)) << "the GIF plays";
  EXPECT_FLOAT_EQ(Part("_backgroundAnimatedImageImage")->FindComponent<engine::RawPicture>()->alpha(), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return remote("_backgroundPattern")->isLoaded(); }, 900));
  EXPECT_NE(remote("_backgroundPattern")->url().find("pattern_5.png"), std::string::npos);

  // A still good: its picture, no animation.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(612);
  EXPECT_FALSE(Shown("_backgroundAnimatedImageImage"));
  ASSERT_TRUE(Shown("_backgroundImage"));
  ASSERT_TRUE(StepUntil([&] { return remote("_backgroundImage")->isLoaded(); }, 900));
  EXPECT_NE(remote("_backgroundImage")->url().find("bg_3.png"), std::string::npos);

  // No good: the default backdrop alone.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(501);
  EXPECT_TRUE(Shown("_defaultBackPlaceholder"));
  EXPECT_FALSE(Shown("_backgroundImage") || Shown("_backgroundAnimatedImageImage") || Shown("_backgroundPattern"));
}

TEST_F(ProfileEndToEndTest, TheCourtshipBlockOpensTheAdmirersTopAndAnAdmirersProfileLeadsBackToIt) {
  world.player.profile["relationship"] = {
      {"relationshipUsersCount", 1},
      {"flirtation", {{"canAdmire", false}, {"price", 1500}, {"duration", 4}, {"admirer", {{"userId", 501}, {"firstName", "Ada"}}}}}};
  profiles.players[610]["relationship"] = {{"flirtation", {{"canAdmire", true}, {"price", 1500}, {"duration", 0}}}};
  profiles.admirers = {{{"profile", {{"userId", 501}, {"firstName", "Ada"}}}, {"place", 1}, {"points", 300}},
                       {{"profile", {{"userId", 612}, {"firstName", "Léa"}}}, {"place", 2}, {"points", 120}}};
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  auto text = [&](const char* name) { return Part("_flirtationWidget")->FindChild(name)->FindComponent<engine::Text>()->text(); };
  auto shownIn = [&](const char* name) { return Part("_flirtationWidget")->FindChild(name)->isActiveInTree(); };

  // Another player nobody courts: the invitation, the price, no admirers list.
  OpenOtherProfile(610);
  ASSERT_TRUE(Shown("_flirtationWidget"));
  EXPECT_EQ(text("_description"), "No one cares for her! Be the first!");
  EXPECT_EQ(text("_buttonPriceText"), "1 500");
  EXPECT_TRUE(shownIn("_admireButton"));
  EXPECT_FALSE(shownIn("_plainPriceGroup"));
  EXPECT_FALSE(shownIn("_admirersListPanel"));

  // The own profile: who courts the player, and the list of admirers.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  UI::VorlUI::instance()->OpenProfileScreen(*playerStats->profile().readOnly());
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
  EXPECT_EQ(text("_description"), "Ada has been courting you for 4 days!");
  EXPECT_EQ(text("_admirerName"), "Ada");
  ASSERT_TRUE(shownIn("_admirersListPanel"));
  Part("_flirtationWidget")->FindChild("_listButton")->FindComponent<engine::Button>()->Click();
  auto dialog = [&]() -> FeatureDialogs::AdmirersTopDialogView* {
    for (auto* shown : uiManager->visibleDialogs())
      if (auto* top = dynamic_cast<FeatureDialogs::AdmirersTopDialog*>(shown)) return dynamic_cast<FeatureDialogs::AdmirersTopDialogView*>(top->view());
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return dialog() && dialog()->list()->count() == 2; }, 900)) << "the admirers top opens";
  EXPECT_EQ(server.RequestCount("api/relationship/getAdmirers"), 1);

  // An admirer's row opens that profile; coming back shows the top again.
  auto* list = dialog()->list()->list();
  ASSERT_TRUE(StepUntil([&] { return list->ViewForIndex(1) != nullptr; }, 60));
  list->ViewForIndex(1)->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == 612; }, 900));
  ASSERT_TRUE(StepUntil([&] { return dialog() == nullptr; }, 300)) << "the top closes for the admirer";
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
  ASSERT_TRUE(StepUntil([&] { return dialog() != nullptr; }, 300)) << "back at the own profile, the top again";
  EXPECT_EQ(server.RequestCount("api/relationship/getAdmirers"), 1) << "from what was received";
}

TEST_F(ProfileEndToEndTest, TheRelationHeartShowsOnAForeignProfileWithItsProgressAndFollowsItsChanges) {
  profiles.players[610]["datingGoalsProgress"] = {{"level", 2}, {"currentPoints", 3}, {"maxPoints", 10}};
  world.player.profile["datingGoalsProgress"] = {{"level", 1}, {"currentPoints", 1}, {"maxPoints", 10}};
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  auto heart = [&] { return View<ProfileScreenView>()->relationHeart(); };
  auto relations = std::make_shared<Config::RelationsConfig>();
  struct Case {
    const char* what;
    bool advanced;
    uint64_t userId;
    bool shown;
  };
  for (const Case& c : {Case{"basic relations", false, 610, false}, Case{"no progress state", true, 612, false},
                        Case{"own profile", true, 0, false}, Case{"foreign with progress", true, 610, true}}) {
    SCOPED_TRACE(c.what);
    relations->isAdvancedProgressEnabled = c.advanced;
    initializer->game().relationsService->Initialize(relations);
    if (c.userId == 0) {
      UI::VorlUI::instance()->OpenProfileScreen(*playerStats->profile().readOnly());
      ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
    } else {
      OpenOtherProfile(c.userId);
    }
    EXPECT_EQ(Shown("_heartAnimationComponent"), c.shown);
    if (c.shown) break;
    Press("_backButton");
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  }
  EXPECT_EQ(heart()->shownText(), "2");
  const int before = heart()->shownSpriteIndex();
  EXPECT_EQ(before, 2) << "3 of 10 points";

  // A relation change with the shown player moves the heart; one with someone else does not.
  socket.Push("datingGoals.progress", nlohmann::json{{"userId", 612},
                                                     {"fromState", {{"level", 1}, {"currentPoints", 0}, {"maxPoints", 10}}},
                                                     {"toState", {{"level", 3}, {"currentPoints", 9}, {"maxPoints", 10}}}}.dump());
  Step(30);
  EXPECT_EQ(heart()->shownSpriteIndex(), before);
  EXPECT_TRUE(heart()->isResting());
  socket.Push("datingGoals.progress", nlohmann::json{{"userId", 610},
                                                     {"fromState", {{"level", 2}, {"currentPoints", 3}, {"maxPoints", 10}}},
                                                     {"toState", {{"level", 2}, {"currentPoints", 8}, {"maxPoints", 10}}}}.dump());
  ASSERT_TRUE(StepUntil([&] { return heart()->state().currentPoints == 8 && heart()->isResting(); }, 300)) << "the heart follows the relation";
  EXPECT_EQ(heart()->shownSpriteIndex(), 4);
  EXPECT_EQ(heart()->shownText(), "2");
  EXPECT_EQ(heart()->playedAnimations().back(), "fill_4");
  // The shown profile keeps the new state: a return to it from a screen opened on it shows the
  // grown heart, not the one it was opened with.
  ASSERT_TRUE(Model() && Model()->profile());
  auto kept = Model()->profile()->datingGoalsProgress;
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->currentPoints, 8);
  EXPECT_EQ(kept->level, 2);
}

TEST_F(ProfileEndToEndTest, WithGeneratedAvatarsTheChangePhotoDialogLeadsToTheOwnPictureOrCloses) {
  vorltest::GalleryChoice gallery;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  ASSERT_TRUE(StepUntil([] { return GameConfig::ModuleConfig<Config::UserProfileConfig>() != nullptr; }, 900));
  auto record = GameConfig::ModuleConfig<Config::UserProfileConfig>();
  auto avatars = std::make_shared<Config::GeneratedAvatarsConfig>();
  avatars->maleAvatarUrlTemplate = avatars->femaleAvatarUrlTemplate = server.baseUrl() + "content/image/avatar_{id}.png";
  avatars->maleFilters = avatars->femaleFilters = std::vector<Config::GenAvatarFilter>{Config::GenAvatarFilter{}};
  record->generatedAvatars = avatars;
  View<UI::LobbyScreenView>()->sceneObject()->FindChild("_profileButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
  auto dialog = [&]() -> FeatureDialogs::ChangePhotoDialog* {
    for (auto* shown : uiManager->visibleDialogs())
      if (auto* d = dynamic_cast<FeatureDialogs::ChangePhotoDialog*>(shown)) return d;
    return nullptr;
  };
  auto press = [&](const char* name) {
    dialog()->view()->sceneObject()->FindChild(name)->FindComponent<engine::Button>()->Click();
  };

  // Closed: nothing is sent.
  Press("_changePhotoButton");
  ASSERT_TRUE(StepUntil([&] { return dialog() != nullptr; }, 300)) << "the photo change asks first";
  press("_closeButton");
  ASSERT_TRUE(StepUntil([&] { return dialog() == nullptr; }, 300));
  Step(30);
  EXPECT_FALSE(server.LastRequest("api/me/update_photo").has_value());

  // The own picture: the gallery's pick is uploaded as without the dialog.
  platform::GalleryPicker::SetPermissionForTests(true, true);
  const auto picked = std::filesystem::path(vorltest::TestDataRoot()) / "me_generated.png";
  std::ofstream(picked, std::ios::binary) << sandbox::MakePng(64, 48, 7);
  gallery.ChooseNext(picked.string());
  Press("_changePhotoButton");
  ASSERT_TRUE(StepUntil([&] { return dialog() != nullptr; }, 300));
  // With avatars the save button is the one that picks another photo: the screen picks it.
  press("_saveButton");
  ASSERT_TRUE(StepUntil([&] { return server.LastRequest("api/me/update_photo").has_value(); }, 600));
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ProfileEndToEndTest, TheCountryGroupBadgeAndTheMedalsShowOnlyForAPlayerWhoHasThemAndTheBadgeOpensTheGroup) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  auto medalViews = [&]() -> size_t {
    auto* panel = Part("_achievementMedalsPanel") ? Part("_achievementMedalsPanel")->FindComponent<Medals::AchievementMedalsPanelWithHint>() : nullptr;
    size_t shown = 0;
    if (panel)
      for (const auto& view : panel->medalViews())
        if (view.get() && view.get()->sceneObject()->isActiveInTree()) ++shown;
    return shown;
  };

  // 612 plays for a country group and has two medals.
  OpenOtherProfile(612);
  EXPECT_TRUE(Shown("_geoWidget"));
  EXPECT_EQ(TextOf("_groupTitle"), "France <3 & co") << "the group's name as the server wrote it";
  EXPECT_EQ(TextOf("_eventTitle"), "Winter contest");
  EXPECT_TRUE(Shown("_achievementsWidget"));
  EXPECT_EQ(medalViews(), 2u);
  auto* panel = Part("_achievementMedalsPanel")->FindComponent<Medals::AchievementMedalsPanelWithHint>();
  const std::string firstMedal = panel->medalViews().front().get()->_medalImage->url();
  EXPECT_NE(firstMedal.find("1_2.png"), std::string::npos) << "type 1 at stage 2: " << firstMedal;
  // A medal pressed names its stage in the row's bubble, as the server wrote it.
  auto* first = panel->medalViews().front().get();
  ASSERT_TRUE(first->_hint) << "the row's medals share the screen's bubble";
  first->OnMedalPressed();
  Step(30);
  auto* bubble = Part("_medalsHint")->FindComponent<Widgets::PopupColorWithText>();
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->isVisible());

  // 610 has neither: both blocks hide, and the medal views of 612 are not left on the screen.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  EXPECT_FALSE(Shown("_geoWidget"));
  EXPECT_FALSE(Shown("_achievementsWidget"));
  EXPECT_FALSE(Part("_medalsHint")->FindComponent<Widgets::PopupColorWithText>()->isVisible()) << "the bubble went with its profile";
  EXPECT_EQ(medalViews(), 0u);

  // The player's own profile without medals keeps the block, which says there are none yet.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  playerStats->profile().achievementMedals.clear();
  OpenOtherProfile(playerStats->profile().userId);
  EXPECT_TRUE(Shown("_achievementsWidget"));
  EXPECT_TRUE(Shown("_noElementsPlaceholder"));
  EXPECT_EQ(medalViews(), 0u);

  // The badge leads to its group's screen.
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(612);
  Press("_geoWidget");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "EventContestGeoGroupScreen"; }, 900));
  auto* group = dynamic_cast<EventContestGeoGroupScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->requestedGroupId(), 49u);
  // This world serves no country groups: the failed load goes back to the profile.
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen"); }, 900));

  // Without the country-group part of the contest, or with medals off, the blocks stay hidden
  // even for 612.
  GameConfig::instance()->eventContestConfig()->geo = nullptr;
  Config::ModulesConfig::instance().DisableModules({"achievement_medals"});
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(612);
  EXPECT_FALSE(Shown("_geoWidget"));
  EXPECT_FALSE(Shown("_achievementsWidget"));
}

TEST_F(ProfileEndToEndTest, AnAnonymousVisitShowsNoneOfItsVisitorAndItsRowOpensNoProfile) {
  // 611 visited anonymously while online: neither the name nor the online mark may tell who it
  // was, and the mask covers the picture.
  for (auto& visit : profiles.guests)
    if (visit["user"]["userId"] == 611) visit["user"]["online"] = true;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  UI::VorlUI::instance()->ShowScreenNamed("GuestsScreen", {});
  auto rows = [&] {
    std::vector<GuestsElementWidget*> found;
    if (auto* view = uiManager->currentScreen() ? uiManager->currentScreen()->view() : nullptr)
      view->sceneObject()->FindComponentsInChildren(found);
    std::erase_if(found, [](GuestsElementWidget* row) { return !row->sceneObject()->isActiveInTree(); });
    return found;
  };
  ASSERT_TRUE(StepUntil([&] { return At("GuestsScreen") && rows().size() == 4; }, 900));
  auto part = [](GuestsElementWidget* row, const char* name) { return row->sceneObject()->FindChild(name); };
  auto name = [&](GuestsElementWidget* row) { return part(row, "_userName")->FindComponent<engine::Text>()->text(); };
  GuestsElementWidget* anonymous = nullptr;
  GuestsElementWidget* open = nullptr;
  for (auto* row : rows()) {
    if (name(row) == "Anonymous") anonymous = row;
    if (name(row) == "Léa, 21") open = row;
  }
  ASSERT_TRUE(anonymous && open);
  for (auto* row : rows()) EXPECT_EQ(name(row).find("Ｚａｌｇｏ"), std::string::npos) << "no row names the anonymous visitor";
  EXPECT_TRUE(part(anonymous, "_anonymousMark")->isActiveInTree());
  EXPECT_FALSE(part(anonymous, "_statusIcon")->isActiveInTree()) << "online, but not to be seen";
  EXPECT_FALSE(part(open, "_anonymousMark")->isActiveInTree());
  EXPECT_TRUE(part(open, "_statusIcon")->isActiveInTree());
  // The anonymous row's tap leads nowhere; an open visit's opens its visitor.
  part(anonymous, "_rowButton")->FindComponent<engine::Button>()->Click();
  Step(60);
  EXPECT_TRUE(At("GuestsScreen"));
  part(open, "_rowButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == 612; }, 900));
}

TEST_F(ProfileEndToEndTest, AContactsCardOpensThatPlayersProfile) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  UI::VorlUI::instance()->ShowScreenNamed("ContactsScreen", {});
  auto card = [&](const std::string& shown) -> engine::SceneObject* {
    std::vector<ContactsElementWidget*> cards;
    if (auto* view = uiManager->currentScreen() ? uiManager->currentScreen()->view() : nullptr)
      view->sceneObject()->FindComponentsInChildren(cards);
    for (auto* c : cards) {
      auto* name = c->sceneObject()->FindChild("_userName");
      if (c->sceneObject()->isActiveInTree() && name && name->FindComponent<engine::Text>()->text() == shown) return c->sceneObject();
    }
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return At("ContactsScreen") && card("Bo"); }, 900)) << "the contacts' cards name them";
  EXPECT_TRUE(card("Ada"));
  std::vector<ContactsElementWidget*> shown;
  uiManager->currentScreen()->view()->sceneObject()->FindComponentsInChildren(shown);
  EXPECT_EQ(shown.size(), 2u) << "a row of two contacts hides its third card";
  card("Bo")->FindChild("_cardButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == 502; }, 900));
}

TEST_F(ProfileEndToEndTest, TheClanLeagueCountsDownToItsOwnEndNotThePersonalLeagues) {
  profiles.players[611]["league_expire"] = 40 * 3600;
  profiles.players[611]["clan_id"] = 5;
  profiles.players[611]["clan_name"] = "Night owls";
  profiles.players[611]["clan_league_id"] = 1;
  profiles.players[611]["clan_league_expire"] = 2 * 3600;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  auto* config = engine::Scene::FindFirstOfType<GameConfig>(true);
  ASSERT_TRUE(config && config->referenceTime > 0);
  ASSERT_TRUE(StepUntil([&] { return config->clanLeagueConfig != nullptr; }, 900)) << "no clan leagues in the options";
  const Utils::DateTime loaded = Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(config->referenceTime)).ToLocalTime();
  const double t0 = engine::Time::time();
  Widgets::TimerBase::SetClockForTests(
      [loaded, t0] { return loaded.AddTicks(static_cast<int64_t>((engine::Time::time() - t0) * Utils::DateTime::kTicksPerSecond)); });
  OpenOtherProfile(611);
  Step(2);
  auto timer = [&](const char* page) {
    auto* block = Part(page);
    auto* text = block ? block->FindChild("_timerText") : nullptr;
    return text ? text->FindComponent<engine::Text>()->text() : std::string("<none>");
  };
  const std::string clan = timer("_clanLeaguesWidget");
  const std::string personal = timer("_leaguesWidget");
  Widgets::TimerBase::SetClockForTests(nullptr);
  // The profile may come a little after the options: under two hours of the clan league are left,
  // and over a day and a half of the personal one.
  EXPECT_TRUE(clan.find("h.") != std::string::npos && clan.find("d.") == std::string::npos) << clan;
  EXPECT_EQ(personal.rfind("1d.", 0), 0u) << personal;
}

TEST_F(ProfileEndToEndTest, TheLeagueCountdownCountsDownWithTheClock) {
  profiles.players[610]["league_expire"] = 3 * 3600;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  // From the options load on, the timers' clock follows the stepped engine clock.
  auto* config = engine::Scene::FindFirstOfType<GameConfig>(true);
  ASSERT_TRUE(config && config->referenceTime > 0);
  const Utils::DateTime loaded = Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(config->referenceTime)).ToLocalTime();
  const double t0 = engine::Time::time();
  Widgets::TimerBase::SetClockForTests(
      [loaded, t0] { return loaded.AddTicks(static_cast<int64_t>((engine::Time::time() - t0) * Utils::DateTime::kTicksPerSecond)); });
  // The sandbox answers in real time while the engine clock is stepped: the profile may come
  // some seconds after the options (many on a busy machine, and real seconds need not be stepped
  // ones), and its end lies that much later. The first text tells how late; every later text
  // must follow the stepped clock from it.
  auto elapsed = [&] { return static_cast<int64_t>(engine::Time::time() - t0); };
  OpenOtherProfile(610);
  auto* page = Part("_leaguesWidget");
  ASSERT_TRUE(page);
  auto* text = page->FindChild("_timerText")->FindComponent<engine::Text>();
  const std::string first = text->text();
  // The widget counts a started second as gone, so the first reading may be a second short.
  bool found = false;
  int64_t late = -1;
  constexpr int64_t kRealLagAllowed = 120;
  for (; late <= elapsed() + kRealLagAllowed && !found; ++late)
    found = first == LeagueInfoViewBase::CountdownText(3 * 3600 - elapsed() + late);
  --late;
  ASSERT_TRUE(found) << first << " after " << elapsed() << " s";
  // A second either way: the stepped clock's fraction of a second is rounded at each reading.
  auto follows = [&](const std::string& shown) {
    for (int64_t l = late - 1; l <= late + 1; ++l)
      if (shown == LeagueInfoViewBase::CountdownText(3 * 3600 - elapsed() + l)) return true;
    return false;
  };
  Step(60 * 2);
  EXPECT_NE(text->text(), first) << "the time left moves on while the profile shows";
  EXPECT_TRUE(follows(text->text())) << text->text();
  // Step until a minute and a half have gone since the profile came: under three hours less one
  // minute, the text shows hours and minutes only.
  Step(static_cast<int>(60 * (90 - (elapsed() - late))));
  EXPECT_TRUE(follows(text->text())) << text->text();
  EXPECT_NE(text->text().find("2h. 58m."), std::string::npos) << text->text();
  Widgets::TimerBase::SetClockForTests(nullptr);
}

// The leagues pager: the league page holds the player's cups among an empty cup of every
// configured league, the super-league page comes only with super-league cups, a page the player
// turns to is counted once, and a profile without the page the pager was on turns back onto one
// it has without counting that.
TEST_F(ProfileEndToEndTest, TheLeaguesPagerTurnsByItsTabsAndKeepsToThePagesAProfileHas) {
  profiles.players[610]["super_league_cups"] = nlohmann::json::array({{{"level", 31}, {"count", 1}, {"short_name", "Diamond"}}});
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  auto* view = View<ProfileScreenView>();
  Widgets::HorizontalPager* pager = view->cupsPager();
  ASSERT_TRUE(pager);
  auto* grid = Part("_leaguesWidget")->FindChild("_leagueCupsWidget")->FindComponent<LeagueCupsWidget>();
  ASSERT_TRUE(grid);
  // The sandbox configures leagues 1 to 20; 610 won two of them.
  std::vector<std::string> names;
  for (engine::SceneObject* cell : Part("_leaguesWidget")->FindChild("_cupsGroup")->children())
    if (cell->isActive()) names.push_back(cell->FindChild("_nameText")->FindComponent<engine::Text>()->text());
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names.front(), "L1");
  EXPECT_EQ(names[9], "L10");
  EXPECT_EQ(names.back(), "L20");
  auto counted = [&](const std::string& name) {
    auto* cell = Part("_leaguesWidget")->FindChild("_cupsGroup")->children()[std::stoi(name.substr(1)) - 1];
    return cell->FindChild("_counterContainer")->isActive() ? cell->FindChild("_countText")->FindComponent<engine::Text>()->text()
                                                            : std::string("empty");
  };
  EXPECT_EQ(counted("L1"), "2");
  EXPECT_EQ(counted("L2"), "1");
  EXPECT_EQ(counted("L3"), "empty");

  auto cupsClicks = [&] {
    std::vector<std::string> pages;
    for (const auto& e : statistics->sent)
      if (e.key == "profile_cups_click") pages.push_back(e.value);
    return pages;
  };
  EXPECT_TRUE(Shown("_superLeagueTab"));
  EXPECT_EQ(pager->pagesCount(), 3);
  EXPECT_TRUE(cupsClicks().empty()) << "showing the pager is no page change";
  Press("_superLeagueTab");
  Step(90);
  EXPECT_EQ(pager->currentPage(), 2);
  EXPECT_EQ(cupsClicks(), (std::vector<std::string>{"superLeague"}));

  // 611 has no super leagues: two pages, the pager back on the last of them, nothing counted.
  WalkTo(611);
  ASSERT_EQ(View<ProfileScreenView>(), view) << "the walk stays on one screen";
  Step(90);
  EXPECT_FALSE(Shown("_superLeagueTab"));
  EXPECT_FALSE(Shown("_superLeaguesWidget"));
  EXPECT_EQ(pager->pagesCount(), 2);
  // Where the pages really are, not only which one the pager takes for current.
  auto* scroll = pager->scrollRect();
  EXPECT_EQ(Widgets::HorizontalPager::PageIndex(scroll->contentPosition().x, scroll->viewportSize().x), 1);
  EXPECT_EQ(pager->currentPage(), 1);
  EXPECT_EQ(cupsClicks(), (std::vector<std::string>{"superLeague"}));

  // Back to 610 and one page change: counted once, not once for every profile walked through.
  WalkTo(610);
  Step(10);
  EXPECT_EQ(pager->pagesCount(), 3);
  Press("tab0");
  Step(90);
  EXPECT_EQ(pager->currentPage(), 0);
  EXPECT_EQ(cupsClicks(), (std::vector<std::string>{"superLeague", "league"}));
}

// Every profile starts at the top of its column, wherever the player had scrolled the last one.
TEST_F(ProfileEndToEndTest, ANewProfileStartsAtTheTopOfItsColumn) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(611);
  auto* column = Part("_contentScrollRect")->FindComponent<engine::ScrollPane>();
  ASSERT_GT(column->contentSize().y, column->viewportSize().y + 300) << "611's column is long enough to scroll";
  column->SetContentPosition({0.0f, 300.0f});
  Step(2);
  ASSERT_GT(column->contentPosition().y, 250.0f);
  WalkTo(612);
  EXPECT_EQ(Part("_contentScrollRect")->FindComponent<engine::ScrollPane>(), column);
  EXPECT_NEAR(column->contentPosition().y, 0.0f, 1.0f);
}

// The pets button, with the picture of the configured pets' kind, shows on the own profile and on
// another player's whose pets are of that kind (the configuration lets other profiles show it).
TEST_F(ProfileEndToEndTest, ThePetsButtonShowsForPetsOfTheConfiguredKindWithItsPicture) {
  world.player.profile["petsType"] = 2;  // the sandbox configures kind 2
  profiles.players[610]["petsType"] = 2;
  profiles.players[611]["petsType"] = 3;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && View<UI::LobbyScreenView>(); }, 900));
  View<UI::LobbyScreenView>()->sceneObject()->FindChild("_profileButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("ProfileScreen") && Drawn() == world.player.userId; }, 900));
  auto picture = [&] { return Part("_petsButtonSpriteChanger")->FindComponent<engine::Image>()->sprite(); };
  EXPECT_TRUE(Shown("_petsButton")) << "the own profile";
  EXPECT_EQ(picture(), "emoji:🦴");
  const struct {
    uint64_t userId;
    bool shown;
  } others[] = {{610, true}, {611, false}, {612, false}};  // kind 2, kind 3, no pets
  for (const auto& other : others) {
    WalkTo(other.userId);
    EXPECT_EQ(Shown("_petsButton"), other.shown) << other.userId;
    if (other.shown) { EXPECT_EQ(picture(), "emoji:🦴") << other.userId; }
  }
}

// The truth-or-dare edition counts its own points: its vorl cell goes at no vorls, while other
// editions show a count of 0.
TEST_F(ProfileEndToEndTest, TheVorlCellLeavesTheTruthOrDareEditionAtNoVorls) {
  profiles.players[610]["vorlesCount"] = 0;
  profiles.players[611]["vorlesCount"] = 5;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  EXPECT_TRUE(Shown("_vorlesCountContainer"));
  EXPECT_EQ(TextOf("_vorlesCountText"), "0");
  setenv("VORL_BUNDLE_ID", "com.vorlroom.party", 1);
  WalkTo(611);
  EXPECT_TRUE(Shown("_vorlesCountContainer"));
  EXPECT_EQ(TextOf("_vorlesCountText"), "5");
  WalkTo(610);
  EXPECT_FALSE(Shown("_vorlesCountContainer"));
}

// The diamond mark of a super VIP shows where the options turn super VIPs on and the VIP
// subscription is off; with the subscription on it never shows.
TEST_F(ProfileEndToEndTest, TheDiamondMarkShowsForASuperVipWithoutTheVipSubscription) {
  world.options.disabledModules.push_back("vip_subscription");
  sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
  profiles.players[610]["super_vip"] = true;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  EXPECT_TRUE(Shown("_sVipIcon"));
  WalkTo(611);
  EXPECT_FALSE(Shown("_sVipIcon")) << "no super VIP";
}

TEST_F(ProfileEndToEndTest, TheDiamondMarkStaysHiddenWithTheVipSubscription) {
  profiles.players[610]["super_vip"] = true;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  EXPECT_FALSE(Shown("_sVipIcon"));
}

// The VIP level's badge beside the name shows from level 2 on, in the level's picture, and opens
// the VIP levels.
TEST_F(ProfileEndToEndTest, TheVipBadgeShowsTheLevelsPictureAndOpensTheVipLevels) {
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : options["modules"])
    if (module.value("type", std::string()) == "vip_system") module["parameters"]["isExtendedUi"] = true;
  sandbox::SetOptionsSnapshot(server, options);
  profiles.players[610]["vipSystemLevelId"] = 4;
  profiles.players[611]["vipSystemLevelId"] = 1;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(611);
  EXPECT_FALSE(Shown("_vipSystemBadge")) << "level 1 has no badge";
  WalkTo(610);
  ASSERT_TRUE(Shown("_vipSystemBadge"));
  EXPECT_EQ(Part("_vipSystemBadge")->FindChild("_image")->FindComponent<engine::Image>()->sprite(), "emoji:🥇");
  Press("_vipSystemBadgeButton");
  EXPECT_TRUE(StepUntil([&] { return At("VipSystemScreen"); }, 900));
}

// A rival of the own league group shows the hidden-points marks instead of the points while the
// own tour points are below the league's minimum and the options hide rivals' information; the
// own profile, a player outside the group and a player ahead of the minimum show the points.
TEST_F(ProfileEndToEndTest, ARivalsPointsHideWhileTheOwnAreBelowTheLeaguesMinimum) {
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  options["hide_opponents_info_enabled"] = true;
  sandbox::SetOptionsSnapshot(server, options);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && View<UI::LobbyScreenView>(); }, 900));
  // The league screens have cached the group: 610 and the player.
  PlayerStats* stats = PlayerStats::Current();
  ASSERT_TRUE(stats);
  LeagueSubgroup group;
  for (uint64_t id : {uint64_t{610}, world.player.userId}) {
    LeagueUser user;
    user.profile = std::make_shared<Profile>();
    user.profile->userId = id;
    group.list.push_back(user);
  }
  stats->CacheLeagues({group}, {}, nullptr, nullptr);
  // The player's league comes after the lobby (every league asks 100 points or more).
  ASSERT_TRUE(StepUntil([&] { return GameConfig::instance()->currentLeagueConfig() != nullptr; }, 900));
  ASSERT_LT(stats->profile().tourPoints.value(), 100u);
  auto hidden = [&] {
    const bool marks = Shown("_hidePointsIcon") && Shown("_hidePointsIconLeagueWidget");
    const bool points = Shown("_pointsPanel") && Shown("_leagueWidgetPointsText") && Shown("_leagueWidgetPointsIcon");
    EXPECT_NE(marks, points) << "the marks stand in for the points";
    return marks;
  };
  OpenOtherProfile(610);
  EXPECT_TRUE(hidden()) << "a rival";
  WalkTo(611);
  EXPECT_FALSE(hidden()) << "outside the group";
  stats->profile().tourPoints.Replace(100000);
  WalkTo(610);
  EXPECT_FALSE(hidden()) << "the player is past the league's minimum";
  stats->profile().tourPoints.Replace(10);
  WalkTo(world.player.userId);
  EXPECT_FALSE(hidden()) << "the own profile";
}

// The wedding proposal shows on another player's profile that is open to a wedding only while the
// options' weddings are available and in their open state; never on the own profile.
TEST_F(ProfileEndToEndTest, TheWeddingProposalNeedsTheProfilesAndTheOptionsWeddingState) {
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : options["modules"])
    if (module.value("type", std::string()) == "relationship")
      module["parameters"]["marriageInfo"] = {{"state", 1}, {"weddingAvailable", true}};
  sandbox::SetOptionsSnapshot(server, options);
  for (uint64_t id : {uint64_t{610}, uint64_t{611}})
    profiles.players[id]["relationship"] = {{"relationshipUsersCount", 2}, {"weddingState", id == 610 ? 1 : 0}};
  world.player.profile["relationship"] = {{"relationshipUsersCount", 1}, {"weddingState", 1}};
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  EXPECT_TRUE(Shown("_weddingProposalWidget"));
  WalkTo(611);
  EXPECT_FALSE(Shown("_weddingProposalWidget")) << "the profile is not open to a wedding";
  WalkTo(world.player.userId);
  EXPECT_FALSE(Shown("_weddingProposalWidget")) << "the own profile";
  // The options' wedding leaves its open state (a wedding under way).
  auto relationship = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  ASSERT_TRUE(relationship && relationship->marriageInfo);
  relationship->marriageInfo->SetWeddingState(2);
  WalkTo(610);
  EXPECT_FALSE(Shown("_weddingProposalWidget")) << "weddings not open";
}

// The defenders' count ignores taps while nobody defends the player and opens the player's top
// otherwise; the love house shows the partner who is not the profile's owner, the points in short
// form, and opens the house.
TEST_F(ProfileEndToEndTest, TheDefendersCountAndTheLoveHouseOfAProfile) {
  profiles.players[610]["relationship"] = {{"relationshipUsersCount", 0}, {"weddingState", 1}};
  profiles.players[611]["relationship"] = {
      {"relationshipUsersCount", 3},
      {"weddingState", 0},
      {"loveHouse",
       {{"partners", nlohmann::json::array({{{"userId", 611}, {"firstName", "Owner"}}, {{"userId", 612}, {"firstName", "Partner"}}})},
        {"publicRing", 2},
        {"lovePoints", 1500},
        {"equippedRings", nlohmann::json::array({2})},
        {"coupleTime", 86400},
        {"currentLevel", 1}}}};
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  ASSERT_TRUE(Shown("_defendersCounterWidget"));
  EXPECT_EQ(TextOf("_countText"), "0");
  EXPECT_FALSE(Shown("_loveHouseProfileWidget")) << "no house";
  server.ClearRequests();
  Press("_defendersCounterWidget");
  Step(30);
  EXPECT_EQ(server.RequestCount("api/relationship/top"), 0) << "nobody to show";
  EXPECT_TRUE(At("ProfileScreen"));
  WalkTo(611);
  EXPECT_EQ(TextOf("_countText"), "3");
  ASSERT_TRUE(Shown("_loveHouseProfileWidget"));
  EXPECT_EQ(TextOf("_pointsText"), "1K");
  auto* widget = Part("_loveHouseProfileWidget")->FindComponent<LoveHouseProfileWidget>();
  ASSERT_TRUE(widget);
  auto* ring = widget->sceneObject()->FindChild("_ringView")->FindComponent<WeddingRingView>();
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->ringId(), 2) << "the public ring";
  Press("_defendersCounterWidget");
  EXPECT_TRUE(StepUntil([&] { return server.RequestCount("api/relationship/top") == 1; }, 900)) << "the player's top";
}

// A change of the own profile redraws the own profile while it shows, and leaves another
// player's profile as drawn.
TEST_F(ProfileEndToEndTest, AChangeOfTheOwnProfileRedrawsOnlyTheOwnProfile) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  OpenOtherProfile(610);
  auto about = [&] { return Part("_aboutWidget")->FindChild("_text")->FindComponent<engine::Text>()->text(); };
  const std::string shown = about();
  ASSERT_NE(shown.find("not markup"), std::string::npos) << shown;
  PlayerStats* stats = PlayerStats::Current();
  stats->UpdateProfileAbout("Freshly written about me");
  Step(2);
  EXPECT_EQ(Drawn(), 610u);
  EXPECT_EQ(about(), shown);
  WalkTo(world.player.userId);
  stats->UpdateProfileAbout("Written again while it shows");
  Step(2);
  EXPECT_EQ(Drawn(), world.player.userId);
  EXPECT_EQ(about(), "Written again while it shows");
}

// A photo of another player's strip opens her gallery at that photo; while the VIP subscription
// is sold, a player without it is offered the subscription instead and sees no gallery.
TEST_F(ProfileEndToEndTest, APhotoOfTheStripOpensTheGalleryAtItOrTheSubscriptionOffer) {
  struct Case {
    const char* name;
    bool subscriptionSold;
    bool galleryOpens;
  };
  for (const Case& c : {Case{"no subscription sold", false, true}, Case{"subscription sold, not held", true, false}}) {
    SCOPED_TRACE(c.name);
    world.options.disabledModules.clear();
    if (!c.subscriptionSold) world.options.disabledModules.push_back("vip_subscription");
    sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
    OpenOtherProfile(610);
    auto* strip = Part("_photoGalleryWidget");
    auto* widget = strip ? strip->FindComponent<ProfilePhotoGalleryWidget>() : nullptr;
    ASSERT_TRUE(widget && widget->shown() == 1);
    auto* pressable = widget->item(0) ? widget->item(0)->sceneObject()->FindChild("_pressable", true) : nullptr;
    ASSERT_TRUE(pressable && pressable->FindComponent<engine::Button>());
    EXPECT_TRUE(pressable->isActiveInTree()) << "the photo shows in the strip";
    pressable->FindComponent<engine::Button>()->Click();
    engine::Engine::Step(60);
    auto* gallery = Dialog<UI::Dialogs::PhotoGalleryDialog>();
    EXPECT_EQ(gallery != nullptr, c.galleryOpens);
    EXPECT_FALSE(DialogShown("ZoomImageDialog")) << "the strip's photo is not enlarged alone";
    if (gallery) {
      auto* view = dynamic_cast<UI::Dialogs::PhotoGalleryDialogView*>(gallery->view());
      ASSERT_TRUE(view);
      ASSERT_TRUE(StepUntil([&] { return view->currentPage() == 0; }, 120));
      ASSERT_EQ(view->photoComponents().size(), 1u);
      // The page's picture is asked for the photo, so the page shows it rather than its placeholder.
      auto* picture = view->photoComponents()[0]->FindComponentInChildren<engine::Image>(true);
      ASSERT_TRUE(picture) << "the page has a picture to show the photo in";
      EXPECT_TRUE(picture->sceneObject()->FindComponent<WebImage>()) << "the photo is loaded into it";
      EXPECT_EQ(gallery->parameter().userId, "610");
    } else {
      EXPECT_TRUE(DialogShown("VipSubscriptionFeatureWallDialog") || DialogShown("VipSubscriptionFeatureWithSlideDialog") ||
                  DialogShown("VipPromoDialog"))
          << "the subscription is offered";
    }
    StopApp();
  }
}

// A strip filled again from its pool (back to the guests, on to another profile and back) shows
// its photos as the first filling did.
TEST_F(ProfileEndToEndTest, AStripFilledAgainFromItsPoolShowsItsPhotos) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  for (uint64_t id : {610u, 501u, 610u, 610u}) {
    SCOPED_TRACE(id);
    OpenOtherProfile(id);
    engine::Engine::Step(30);
    auto* strip = Part("_photoGalleryWidget");
    auto* widget = strip ? strip->FindComponent<ProfilePhotoGalleryWidget>() : nullptr;
    ASSERT_TRUE(widget);
    for (size_t i = 0; i < widget->shown(); ++i) {
      auto* photo = widget->item(i);
      ASSERT_TRUE(photo);
      EXPECT_TRUE(photo->sceneObject()->isActiveInTree()) << "photo " << i;
      const auto place = Vorl::Utils::Extensions::GetScreenRect(engine::RectTransform::Of(photo->sceneObject()));
      const auto area = Vorl::Utils::Extensions::GetScreenRect(engine::RectTransform::Of(strip));
      EXPECT_GT(place.width, 0) << "photo " << i;
      EXPECT_TRUE(place.x >= area.x && place.xMax() <= area.xMax() && place.y >= area.y && place.yMax() <= area.yMax())
          << "photo " << i << " at " << place.x << "," << place.y << " " << place.width << "x" << place.height << " outside its strip at "
          << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
    platform::BackKey::NotifyPressed();
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  }
  StopApp();
}

}  // namespace
}  // namespace startup_test
