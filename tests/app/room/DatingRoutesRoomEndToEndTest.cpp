// The dating routes at the sandbox's table: the quest's hints follow the room's events (the
// seat to give a gift at, the bottle while it turns, the yes button for the player's pair, the
// league once), a completed quest stops what is pending, the gift tutorial's local gift from the
// tutorial player, and the room button telling what the quest still asks.
#include <algorithm>

#include "app/Game.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "app/room/RoomScreenTestSupport.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesRoomButton.h"
#include "games/dating/DatingRoutesScreen.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "net/records/Profile.h"
#include "room/chat/RoomChatView.h"
#include "room/game/RoomState.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "room/screen/DatingRoutesOnboardingRoomTutorialController.h"
#include "room/screen/DatingRoutesTutorialController.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomButtonsPanel.h"
#include "room/screen/RoomHintController.h"
#include "sandbox/DatingRoutesRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/popups/TextPopups.h"

namespace startup_test {
namespace {

using Vorl::Room::RoomScreenView;

constexpr int kDatingTutorialSeat = 3;

class DatingRoutesRoomEndToEndTest : public RoomScreenTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override { options.datingTutorialSeat = kDatingTutorialSeat; }
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    dating = sandbox::DatingRoutesWorld::Generate(server.baseUrl(), world.player.userId);
    // Mira's first dialog is played: its "vorl" quest runs, and asks for the gift tutorial.
    json& mira = dating.record["locations"][0]["girls"][0];
    // (The screen's tutorial waits for no dialog being played.)
    if (!screenTutorial) mira["currentDialogCode"] = "mira_d1";
    mira["dialogs"][0]["quest"]["tutorialInfo"] = {{"id", "roomEnterGiftReceived"}, {"giftId", 1}, {"giftCount", 2}};
    if (!questHints.is_null()) mira["dialogs"][0]["quest"]["hints"] = questHints;
    dating.record["locations"][0]["currentSceneId"] = "main";
    if (screenTutorial) {
      // The screen's tutorial runs; the photo it also earns is left as it was, so no photo opens over it.
      json* seen = dating.Photo("photo_mira_seen");
      const json photo = seen ? *seen : json();
      dating.StartWithScreenTutorial();
      if (seen) *dating.Photo("photo_mira_seen") = photo;
    }
    if (partnerSeat >= 0 && table->seats()[static_cast<size_t>(partnerSeat)]) {
      const auto& seat = *table->seats()[static_cast<size_t>(partnerSeat)];
      // The Play button's search seats the table anew: its eleven bots take the next ids.
      partnerId = seat.userId + 11;
      json tasks = json::array({{{"type", 1}, {"isCompleted", false}, {"title", "Raise your chance while she spins"}},
                                {{"type", 2}, {"isCompleted", false}, {"title", "Share a mutual vorl"}},
                                {{"type", 3}, {"isCompleted", false}, {"title", "Send her a gift"}}});
      dating.onboarding["datingRoutesOnboarding"]["selectedUsers"] = json::array(
          {{{"user", {{"userId", partnerId}, {"firstName", "Partner"}, {"sex", seat.gender}}}, {"tasks", tasks}}});
    }
    sandbox::InstallDatingRoutesRoutes(server, socket, dating);
    // No reward-track event or tour takes the activity column: the routes' button shows there.
    sandbox::OptionsWorldSpec spec = world.options;
    spec.disabledModules.push_back("reward_track");
    spec.disabledModules.push_back("win_streak");
    auto options = sandbox::MakeOptionsSnapshot(spec);
    sandbox::PutDatingRoutesIntoOptions(options, dating);
    sandbox::SetOptionsSnapshot(server, options);
  }
  using json = nlohmann::json;
  Vorl::Game& game() { return initializer->game(); }
  Vorl::RoomHintController* Hints() const { return View() ? View()->roomHintController() : nullptr; }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  size_t Shown(const std::string& type) const {
    const auto& shown = Hints()->shownHints();
    return static_cast<size_t>(std::count(shown.begin(), shown.end(), type));
  }
  Vorl::Widgets::PopupColorWithText* Bubble() const { return View()->datingRoutesPopupColorWithText(); }
  std::string BubbleText() const { return Bubble() && Bubble()->_description ? Bubble()->_description->text() : std::string(); }

  sandbox::DatingRoutesWorld dating;
  // The quest's hints in place of the world's; none: the world's.
  nlohmann::json questHints;
  // The routes' screen starts with its tutorial.
  bool screenTutorial = false;
  // The seat whose player is the onboarding's chosen partner; -1: none.
  int partnerSeat = -1;
  uint64_t partnerId = 0;
};

TEST_F(DatingRoutesRoomEndToEndTest, TheQuestsHintsFollowTheTableAndAnEntryStartsThemOnce) {
  EnterTable();
  Vorl::RoomHintController* hints = Hints();
  ASSERT_TRUE(hints && hints->isSubscribed()) << "the routes' quest runs: the hints listen to the room";
  // The entry's hints wait three seconds: the seat to give a gift at (the tutorial player's),
  // and the league, once for the controller's life.
  ASSERT_TRUE(StepUntil([&] { return Shown("giveGift") == 1; }, 300)) << "no entry hints";
  EXPECT_TRUE(Bubble()->sceneObject()->isActive());
  EXPECT_EQ(BubbleText(), "Click to select the player you like");
  // This table has no league button: the league's hint went without a bubble, once.
  EXPECT_TRUE(hints->leagueHintShown());
  EXPECT_EQ(Shown("seeLeague"), 0u);

  // A bot spins: at the end of the chance phase the bubble points at the bottle; the spin that
  // ends on the player asks for yes a second later.
  const uint64_t own = world.player.userId;
  const uint64_t bot = SomeBot();
  table->StartRound(bot);
  ASSERT_TRUE(StepUntil([&] { return Shown("waitBottle") == 1; }, 600)) << "the chance phase's end showed nothing";
  EXPECT_EQ(BubbleText(), "Wait for the bottle to point at you");
  table->Spin(own);
  ASSERT_TRUE(StepUntil([&] { return Shown("agreeVorl") == 1; }, 900)) << "no yes hint for the player's pair";
  EXPECT_EQ(BubbleText(), "Click to vorl partner");

  // A re-initialisation in the room starts the entry's hints again: the league stays shown once.
  hints->Clear();
  hints->Initialize(View(), Bubble(), game().datingRoutesController.get(), hints->rectTransformHelper(), true);
  EXPECT_EQ(hints->pendingHints(), 1) << "only the gift hint waits again";
  // The quest completed meanwhile: what waits stops and the bubble goes.
  game().datingRoutesController->onQuestCompleted.Invoke("photo_mira_1");
  EXPECT_EQ(hints->pendingHints(), 0);
  EXPECT_FALSE(Bubble()->isVisible());
  Seconds(4);
  EXPECT_EQ(Shown("giveGift"), 1u) << "a stopped hint showed";

  PressLeave();
  EXPECT_FALSE(hints->isSubscribed());
}

TEST_F(DatingRoutesRoomEndToEndTest, TheTutorialPlayersGiftArrivesLocallyAndAsksForOneBack) {
  EnterTable();
  RoomScreenView* view = View();
  Vorl::DatingRoutesTutorialController* tutorial = view->datingRoutesTutorialController();
  ASSERT_TRUE(tutorial && tutorial->isListening());
  EXPECT_TRUE(tutorial->IsTutorialInfoInQuest("roomEnterGiftReceived"));
  uint64_t tutorialPlayer = 0;
  for (const auto& s : table->seats())
    if (s && s->isDatingTutorial) tutorialPlayer = s->userId;
  Vorl::Room::PlayerSlot* seat = view->FindPlayerSlot(tutorialPlayer);
  ASSERT_TRUE(seat && !seat->isEmpty() && seat->player().profile()->isDatingRoutesTutorial());
  // The routine of the entry runs seven seconds: three to look, one to give, three to hint.
  ASSERT_TRUE(StepUntil([&] { return BubbleText() == "The player gave you a gift. Thank him with a return gift"; }, 900))
      << "no hint to give back, bubble: " << BubbleText();
  EXPECT_FALSE(tutorial->isRoutineRunning());
  EXPECT_EQ(server.RequestCount("api/gift/send"), 0) << "the tutorial's gift went to the server";
  PressLeave();
  EXPECT_FALSE(tutorial->isListening());
}

TEST_F(DatingRoutesRoomEndToEndTest, TheRoomButtonTellsWhatTheQuestStillAsks) {
  EnterTable();
  Vorl::Room::RoomButtonsPanel* panel = View()->roomButtonsPanel();
  ASSERT_TRUE(panel);
  auto* tile = engine::TemplateParts(panel->sceneObject()).FindObject("_datingRoutesRoomButton");
  ASSERT_TRUE(tile) << "no routes' button";
  ASSERT_TRUE(tile->isActive()) << "the routes' button is not shown";
  auto* button = tile->FindComponent<Vorl::DatingRoutesRoomButton>();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->titleText(), "Get {amount} more vorls at the table") << "the quest's banner";
  ASSERT_TRUE(button->progressShown());
  EXPECT_EQ(button->progressPanel()->shownText(), "Get <b>2</b> more vorls at the table");
  EXPECT_FALSE(button->alertIconShown()) << "a quest runs: no reward waits";
}

// The routes' screen tutorial shades the screen with a hole cut at the dialogs tab: a tap on the
// shade reaches nothing below it, a tap in the hole opens the tab.
class DatingRoutesScreenTutorialTest : public DatingRoutesRoomEndToEndTest {
 protected:
  void SetUp() override {
    screenTutorial = true;
    DatingRoutesRoomEndToEndTest::SetUp();
  }
  static engine::Vector2 CentreOf(engine::Button* button) {
    return Vorl::Utils::Extensions::GetScreenRect(engine::RectTransform::Of(button->sceneObject())).center();
  }
  void TapAt(engine::Vector2 point) {
    engine::PointerEvents::SendPointerDown(point);
    Step(2);
    engine::PointerEvents::SendPointerUp(point);
    Step(10);
  }
};

TEST_F(DatingRoutesScreenTutorialTest, ATapInTheHoleReachesTheTabAndATapOnTheShadeDoesNot) {
  EnterTable();
  game().vorlUI->ShowScreen<Vorl::DatingRoutesScreen>();
  Vorl::DatingRoutesScreenView* screen = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        screen = engine::Scene::FindFirstOfType<Vorl::DatingRoutesScreenView>();
        return screen && screen->tutorialInProgress();
      },
      900))
      << "no screen tutorial, current " << CurrentScreen();
  Step(120);  // the hole glides to the tab
  engine::TemplateParts parts(screen->sceneObject());
  auto* dialogsTab = parts.Find<engine::Button>("_dialogProgressToggle");
  auto* galleryTab = parts.Find<engine::Button>("_galleryToggle");
  ASSERT_TRUE(dialogsTab && galleryTab);
  auto* hole = parts.FindObject("_hole");
  ASSERT_TRUE(hole && hole->isActiveInTree()) << "no shade over the screen";

  TapAt(CentreOf(galleryTab));
  EXPECT_FALSE(screen->galleryTabOn()) << "a tap on the shade reached the gallery's tab";
  EXPECT_FALSE(screen->dialogsTabOn());
  EXPECT_TRUE(screen->tutorialInProgress());

  TapAt(CentreOf(dialogsTab));
  EXPECT_TRUE(screen->dialogsTabOn()) << "the tap in the hole did not reach the dialogs tab";
}

// The chat's hint writes its greeting only into an empty field: a draft being written stays.
class DatingRoutesRoomChatHintTest : public DatingRoutesRoomEndToEndTest {
 protected:
  void SetUp() override {
    questHints = nlohmann::json::array({"sendRoomChatMessage"});
    DatingRoutesRoomEndToEndTest::SetUp();
  }
};

TEST_F(DatingRoutesRoomChatHintTest, TheGreetingGoesOnlyIntoAnEmptyField) {
  EnterTable();
  Vorl::Chat::RoomChatView* chat = Chat();
  ASSERT_TRUE(chat && chat->inputPanel());
  chat->SetInputText("my draft");
  ASSERT_TRUE(StepUntil([&] { return Shown("sendRoomChatMessage") == 1; }, 400)) << "no chat hint";
  EXPECT_EQ(chat->inputPanel()->text(), "my draft") << "the greeting wrote over a draft";
  EXPECT_EQ(BubbleText(), "Want to have some fun? Write something in the chat.");

  chat->ClearTextInput();
  Vorl::RoomHintController* hints = Hints();
  hints->Clear();
  hints->Initialize(View(), Bubble(), game().datingRoutesController.get(), hints->rectTransformHelper(), true);
  ASSERT_TRUE(StepUntil([&] { return Shown("sendRoomChatMessage") == 2; }, 400));
  EXPECT_EQ(chat->inputPanel()->text(), "Hello everybody!");
  EXPECT_EQ(server.RequestCount("api/chat/send"), 0) << "the greeting was sent for the player";
}

// The chance hint: at a round's start, unless the spinner and the player are of one gender.
class DatingRoutesChanceHintTest : public DatingRoutesRoomEndToEndTest {
 protected:
  void SetUp() override {
    questHints = nlohmann::json::array({"increaseChance"});
    DatingRoutesRoomEndToEndTest::SetUp();
  }
  uint64_t BotOfGender(bool sameAsPlayer) const {
    for (const auto& s : table->seats())
      if (s && s->isBot && (s->gender == table->options().ownGender) == sameAsPlayer) return s->userId;
    return 0;
  }
};

TEST_F(DatingRoutesChanceHintTest, AnotherGendersSpinnerShowsItAtOnceAndOnesOwnDoesNot) {
  EnterTable();
  const uint64_t same = BotOfGender(true), other = BotOfGender(false);
  ASSERT_TRUE(same && other);
  table->StartRound(same);
  Seconds(1);
  EXPECT_EQ(Shown("increaseChance"), 0u) << "a spinner of the player's own gender";
  table->StartRound(other);
  ASSERT_TRUE(StepUntil([&] { return Shown("increaseChance") == 1; }, 120)) << "no chance hint";
  EXPECT_EQ(BubbleText(), "Click to increase your chance of choice.");
}

// The shop's hints: a quest naming no gift points at gift 2 half a second after the shop opens,
// and a gift about to be sent points back at the table.
class DatingRoutesShopHintTest : public DatingRoutesRoomEndToEndTest {
 protected:
  void SetUp() override {
    questHints = nlohmann::json::array({"chooseShopGift", "closeShop"});
    DatingRoutesRoomEndToEndTest::SetUp();
  }
};

TEST_F(DatingRoutesShopHintTest, ANamelessGiftPointsAtGiftTwo) {
  EnterTable();
  std::shared_ptr<Vorl::Profile> bot;
  for (const auto& p : game().roomState->players)
    if (p && p->profile && p->profile->userId != world.player.userId) bot = p->profile;
  ASSERT_TRUE(bot);
  Vorl::Room::PlayerSlot* slot = View()->FindPlayerSlot(bot->userId);
  // Over the shop the bubble is lifted to the top layer, out of the screen's parts.
  Vorl::Widgets::PopupColorWithText* bubble = Hints()->popupColorWithText();
  ASSERT_TRUE(bubble);
  Vorl::UI::VorlUI::instance()->ShowGiftAndCollectionsShop(bot, slot ? slot->playerIcon() : nullptr, "fromRoom", true, nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown("chooseShopGift") == 1; }, 120)) << "no hint at the shop's gift";
  EXPECT_EQ(bubble->_description->text(), "Click to make a gift");
  EXPECT_TRUE(bubble->isVisible());
}

// The onboarding partner's hints: the tasks icon after the entry (with the hand until the tasks
// were opened once), a picked task's bubble over the partner, the round's hints for the pick,
// and the pick forgotten once the server counts it.
class DatingRoutesPartnerHintsTest : public DatingRoutesRoomEndToEndTest {
 protected:
  void SetUp() override {
    partnerSeat = 2;
    engine::Preferences::DeleteKey(Vorl::PlayerPrefsKeys::onboardingPartnerTasksIconClicked);
    DatingRoutesRoomEndToEndTest::SetUp();
  }
  void TearDown() override {
    engine::Preferences::DeleteKey(Vorl::PlayerPrefsKeys::onboardingPartnerTasksIconClicked);
    DatingRoutesRoomEndToEndTest::TearDown();
  }
  Vorl::Widgets::PopupColorWithText* PartnerBubble() const {
    return engine::TemplateParts(View()->sceneObject()).Find<Vorl::Widgets::PopupColorWithText>("_onboardingPopupWithText");
  }
};

TEST_F(DatingRoutesPartnerHintsTest, APickedTaskIsGuidedUntilTheServerCountsIt) {
  using Task = Vorl::Config::OnboardingPartnerTaskType;
  EnterTable();
  RoomScreenView* view = View();
  Vorl::DatingRoutesOnboardingRoomTutorialController* tutorial = view->onboardingRoomTutorialController();
  ASSERT_TRUE(tutorial && tutorial->isListening()) << "a partner is chosen: the tutorial listens";
  ASSERT_TRUE(view->FindPlayerSlot(partnerId)) << "the partner does not sit at this table";
  // Three seconds into the room her tasks icon is pointed at, with the hand until the tasks are
  // opened once.
  ASSERT_TRUE(StepUntil([&] { return tutorial->shownHints().size() == 1; }, 300)) << "no hint at her tasks icon";
  EXPECT_EQ(tutorial->shownHints()[0], "room_enter");
  EXPECT_EQ(PartnerBubble()->_description->text(), "Tap to see tasks");
  EXPECT_TRUE(tutorial->handShown());
  EXPECT_EQ(tutorial->selectedPartnerId(), partnerId);
  view->OnOnboardingPartnerTasksPressed(partnerId);
  EXPECT_FALSE(tutorial->handShown());
  EXPECT_EQ(engine::Preferences::GetInt(Vorl::PlayerPrefsKeys::onboardingPartnerTasksIconClicked, 0), 1);

  // A gift task picked: at once a bubble over her seat.
  view->OnOnboardingPartnerTaskPressed(partnerId, Task::Gift);
  EXPECT_EQ(tutorial->selectedPartnerId(), partnerId);
  EXPECT_EQ(tutorial->selectedTask(), Task::Gift);
  ASSERT_EQ(tutorial->shownHints().size(), 2u);
  EXPECT_EQ(tutorial->shownHints().back(), "player_slot");
  EXPECT_EQ(PartnerBubble()->_description->text(), "Give gift to user");

  // A vorl task: the chance phase's end points at the bottle a second later.
  view->OnOnboardingPartnerTaskPressed(partnerId, Task::Vorl);
  table->StartRound(SomeBot());
  ASSERT_TRUE(StepUntil([&] { return tutorial->shownHints().size() == 3; }, 600)) << "no hint for the vorl task";
  EXPECT_EQ(tutorial->shownHints().back(), "bottle_spinning");
  EXPECT_EQ(PartnerBubble()->_description->text(), "Wait your turn to vorl");

  // Another task of hers counted leaves the pick; the picked one drops it.
  socket.Push("gameOnboarding.completeQuestSubtask", nlohmann::json{{"selectedUserId", partnerId}, {"type", 3}}.dump());
  Step(30);
  EXPECT_EQ(tutorial->selectedTask(), Task::Vorl);
  socket.Push("gameOnboarding.completeQuestSubtask", nlohmann::json{{"selectedUserId", partnerId}, {"type", 2}}.dump());
  ASSERT_TRUE(StepUntil([&] { return tutorial->selectedTask() == Task::None; }, 120)) << "the counted task stayed picked";
  EXPECT_EQ(tutorial->selectedPartnerId(), 0u);

  // A pick is forgotten a minute later.
  view->OnOnboardingPartnerTaskPressed(partnerId, Task::ChanceIncrease);
  Seconds(59);
  EXPECT_EQ(tutorial->selectedTask(), Task::ChanceIncrease);
  Seconds(2);
  EXPECT_EQ(tutorial->selectedTask(), Task::None);
  PressLeave();
  EXPECT_FALSE(tutorial->isListening());
}

TEST(DatingRoutesQuestProgressPanelTest, TheBannerKeepsTheServersTextAsTyped) {
  struct Case {
    const char* banner;
    int remaining;
    const char* shown;
  };
  for (const Case& c : {Case{"{amount} left", 3, "<b>3</b> left"}, Case{"no amount", 1, "no amount"},
                        Case{"<b>bold</b> {amount}{amount}", 2, "<lt>b>bold<lt>/b> <b>2</b><b>2</b>"}, Case{"", 5, ""}})
    EXPECT_EQ(Vorl::DatingRoutesQuestProgressPanel::FormatRemaining(c.banner, c.remaining), c.shown) << c.banner;
}

}  // namespace
}  // namespace startup_test
