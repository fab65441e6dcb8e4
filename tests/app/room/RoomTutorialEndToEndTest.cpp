// The tutorial room as a new player meets it: the first Play of the lobby opens the tutorial's
// table of the server's bots, whose first round the player plays through the step cards (the
// spin, the own yes, the vorl) into the second round; a tutorial saved at its last step ends on
// the completion card, whose button takes the player to a real table, and the next Play goes
// straight to a real table.
#include "data/config/GameConfig.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "core/utils/common/Extensions.h"
#include "app/room/RoomScreenTestSupport.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/CentralZone.h"
#include "room/screen/RoomScreenTutorial.h"
#include "room/screen/RoomTutorialPanel.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/RoomTable.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/SelectedUserHUD.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "ui/widgets/lists/HintWithText.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "social/profile/screen/ProfileTutorialPanel.h"

namespace startup_test {
namespace {

using Vorl::Room::RoomTutorialPanel;

class RoomTutorialEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    // The tutorial room is played where the dating app's flow is not.
    world.options.disabledModules.push_back("dating");
    sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
    // Without the dating app's flow the device account is the one this device signed in with.
    engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
    table->ServeNewPlayerTutorial();
  }
  RoomTutorialPanel* Panel() const { return View() ? View()->tutorialSide()->panel() : nullptr; }
  bool CardShows(const std::string& caption) const {
    return Panel() && Panel()->isCardShown() && Panel()->cardCaption() == caption && !LoadingVisible();
  }
  void PressPlayIntoTutorial() {
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "no lobby, current " << CurrentScreen();
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->vorlRoomButton());
    lobby->playButtonsPanel()->vorlRoomButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return View() && View()->isTutorial() && !LoadingVisible(); }, 1500))
        << "no tutorial table, current " << CurrentScreen();
  }
  bool Saved(int state) const {
    const auto& saved = table->savedTutorialStates;
    return std::find(saved.begin(), saved.end(), state) != saved.end();
  }
  engine::SceneObject* Control(const char* name) const { return engine::TemplateParts(View()->sceneObject()).FindObject(name); }
  // A tutorial saved before its profile stage: the seat's card, then the player's profile.
  void OpenProfileStep() {
    table->tutorialData["state"] = 500;
    StartApp();
    PressPlayIntoTutorial();
    ASSERT_TRUE(StepUntil([&] { return CardShows("Press slot"); }, 600)) << "no seat card";
    ASSERT_TRUE(StepUntil([&] { return Panel()->isHandShown(RoomTutorialPanel::Hand::ProfileSlot); }, 300));
    // Any seat answers the step's tap; the card of that player opens with its profile button.
    const auto& slots = View()->playerSlots();
    const auto bot = std::find_if(slots.begin() + 1, slots.end(), [](auto* slot) { return slot && !slot->isEmpty(); });
    ASSERT_NE(bot, slots.end());
    (*bot)->onClicked.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CardShows("Press profile"); }, 300)) << "no profile-button card";
    auto* card = View()->selectedUserHud();
    ASSERT_TRUE(card && card->visible());
    auto* profileButton = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_profileButton");
    ASSERT_TRUE(profileButton);
    profileButton->Click();
  }
  Vorl::ProfileTutorialPanel* ProfilePanel() const {
    auto* screen = dynamic_cast<Vorl::ProfileScreen*>(uiManager->currentScreen());
    auto* view = screen ? dynamic_cast<Vorl::ProfileScreenView*>(screen->view()) : nullptr;
    return view && !LoadingVisible() ? view->tutorialPanel() : nullptr;
  }
  Vorl::GiftsAndCollectionsShop* Shop() const { return Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get(); }
  bool ShopVisible() const { return Shop() && Shop()->IsVisible(); }
  Vorl::GiftItemView* FirstGift() const {
    auto* view = engine::Scene::FindFirstOfType<Vorl::GiftsAndCollectionsShopView>(true);
    if (!view) return nullptr;
    for (Vorl::GiftItemView* item : view->giftItems())
      if (item->sceneObject()->isActive()) return item;
    return nullptr;
  }
  bool ProfileCardShows(const std::string& description) const {
    auto* panel = ProfilePanel();
    return panel && panel->isVisible() && panel->_stepDescription->text() == description;
  }
};

TEST_F(RoomTutorialEndToEndTest, TheFirstPlayPlaysTheTutorialsFirstRoundOnTheTable) {
  StartApp();
  PressPlayIntoTutorial();
  ASSERT_TRUE(StepUntil([&] { return CardShows("Your turn"); }, 600)) << "no first card";
  EXPECT_TRUE(Panel()->isHandShown(RoomTutorialPanel::Hand::Next));
  // The tutorial's players sit where the server put them, their names as typed (cut to the
  // longest name the options allow).
  const auto& players = table->tutorialData["players"];
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE("seat " + std::to_string(i));
    EXPECT_EQ(View()->playerSlots()[i]->userId(), players[i].value("userId", 0ull));
    EXPECT_EQ(View()->playerSlots()[i]->shownName(), Vorl::Utils::Extensions::GetShortString(players[i].value("firstName", std::string()), Vorl::GameConfig::instance()->maxNameLength));
    ASSERT_TRUE(View()->playerSlots()[i]->player().profile());
    EXPECT_EQ(static_cast<int>(View()->playerSlots()[i]->player().profile()->gender()), players[i].value("sex", -1));
  }
  // Nothing leads away from the tutorial's table: no leave or change control, the back key stays.
  EXPECT_FALSE(Control("_leaveButton")->isActiveInTree());
  EXPECT_FALSE(Control("_changeRoomButton")->isActiveInTree());
  EXPECT_FALSE(Model()->canGoBack());
  EXPECT_TRUE(Model()->OnGoBackHandle());
  Step(30);
  EXPECT_EQ(CurrentScreen(), "RoomScreen");

  // The tutorial's table sends no kick: one asked for keeps neither the coins nor the product.
  {
    const uint64_t coins = playerStats->money().value();
    ASSERT_GE(coins, 15u) << "a kick the player can pay for";
    const int kicks = server.RequestCount("api/kick/kick");
    Model()->KiskUser(View()->playerSlots()[3]->userId());
    Step(30);
    EXPECT_EQ(playerStats->money().value(), coins);
    EXPECT_EQ(server.RequestCount("api/kick/kick"), kicks);
  }

  // Next: the player's bottle turns to a bot and the pair answers in the centre above the shadow.
  Panel()->_nextButton->Click();
  auto* buttons = View()->centralZone()->answerButtons();
  ASSERT_TRUE(StepUntil([&] { return buttons->isVisible(); }, 600)) << "no answer buttons";
  ASSERT_TRUE(StepUntil([&] { return Panel()->isHandShown(RoomTutorialPanel::Hand::YesAnswer); }, 300));
  EXPECT_TRUE(View()->tutorialSide()->isTableShadowed());
  EXPECT_EQ(Panel()->cardCaption(), "Vorl");
  // Seats are locked meanwhile: a press on one does nothing.
  View()->playerSlots()[3]->onClicked.Invoke();
  EXPECT_TRUE(View()->tutorialSide()->slotsLocked());
  EXPECT_TRUE(View()->tutorialSide()->profileSlotPressedSync()->keepWaiting()) << "a locked seat's press went through";

  // The player's yes: the round's vorl, then the next round with the chance button to press.
  buttons->yesButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return CardShows("First vorl"); }, 600)) << "no vorl card";
  EXPECT_TRUE(View()->centralZone()->answerSpinnedPlace()->isVorling());
  EXPECT_EQ(View()->centralZone()->answerSpinnedToPlace()->shownAnswer(), Vorl::PlayerAnswer::Yes);
  Panel()->_nextButton->Click();
  ASSERT_TRUE(StepUntil([&] { return CardShows("Next player turn"); }, 600)) << "no second round";
  EXPECT_TRUE(Panel()->isHandShown(RoomTutorialPanel::Hand::IncreaseChance));
  EXPECT_FALSE(View()->tutorialSide()->isTableShadowed());
  ASSERT_TRUE(StepUntil([&] { return Saved(100) && Saved(200) && Saved(300) && Saved(400); }, 300))
      << "the finished steps were not saved";
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

TEST_F(RoomTutorialEndToEndTest, TheProfileStepWalksThroughTheProfileAndBackToTheGiftStep) {
  ASSERT_NO_FATAL_FAILURE(OpenProfileStep());
  ASSERT_TRUE(StepUntil([&] { return ProfileCardShows("profile"); }, 900)) << "no profile card, current " << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return ProfilePanel()->isNextHandShown(); }, 60));
  EXPECT_EQ(ProfilePanel()->_stepName->text(), "Player profile");
  EXPECT_FALSE(ProfilePanel()->isBackButtonShown()) << "the step led back before its cards";
  ProfilePanel()->_nextButton->Click();
  ASSERT_TRUE(StepUntil([&] { return ProfileCardShows("gifts"); }, 120));
  ProfilePanel()->_nextButton->Click();
  ASSERT_TRUE(StepUntil([&] { return ProfileCardShows("Press back"); }, 120));
  EXPECT_TRUE(ProfilePanel()->isBackButtonShown());
  EXPECT_TRUE(ProfilePanel()->isBackHandShown());
  EXPECT_FALSE(ProfilePanel()->_nextButton->sceneObject()->isActiveInTree());
  ASSERT_TRUE(StepUntil([&] { return Saved(600); }, 120)) << "the profile step was not saved";

  // Back at the table the tutorial goes on with the gift, not with the seat card again.
  ProfilePanel()->backButton->Click();
  ASSERT_TRUE(StepUntil([&] { return CardShows("You received a gift!"); }, 900))
      << "no gift step after the profile, current " << CurrentScreen();
  EXPECT_TRUE(View()->isTutorial());
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

TEST_F(RoomTutorialEndToEndTest, LeavingTheProfileMidStepGoesOnWithTheGiftStep) {
  ASSERT_NO_FATAL_FAILURE(OpenProfileStep());
  ASSERT_TRUE(StepUntil([&] { return ProfileCardShows("profile"); }, 900)) << "no profile card, current " << CurrentScreen();
  // The screen's own back button, pressed before the cards were read.
  auto* screen = uiManager->currentScreen();
  engine::TemplateParts(screen->view()->sceneObject()).Find<engine::Button>("_backButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return CardShows("You received a gift!"); }, 900))
      << "the tutorial did not go on after the profile, current " << CurrentScreen();
  EXPECT_TRUE(Saved(600));
  EXPECT_FALSE(CardShows("Press slot"));
}

// The gift step as the player plays it: a tap on the giving bot's seat opens its card with the gift
// shop in its free tutorial form, a gift sent from it goes to the bot and the step ends on the
// "sent" card, whose Next saves the step.
TEST_F(RoomTutorialEndToEndTest, TheGiftStepSendsAFreeGiftFromTheCardsShop) {
  table->tutorialData["state"] = 600;
  StartApp();
  PressPlayIntoTutorial();
  // The step's second card opens the seats to a tap.
  ASSERT_TRUE(StepUntil([&] { return CardShows("You received a gift!") && !View()->tutorialSide()->slotsLocked(); }, 900))
      << "no gift card";
  Vorl::Room::PlayerSlot* giver = nullptr;
  for (auto* slot : View()->playerSlots())
    if (!giver && slot && !slot->isEmpty() && slot->userId() != world.player.userId) giver = slot;
  ASSERT_TRUE(giver);
  giver->onClicked.Invoke();
  auto* card = View()->selectedUserHud();
  // The step puts the card and its shop into the gift form once the tap released it.
  ASSERT_TRUE(StepUntil([&] { return card->visible() && ShopVisible() && card->isTutorial(); }, 300)) << "no card in its gift form";
  auto* profileButton = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_profileButton");
  ASSERT_TRUE(profileButton);
  EXPECT_FALSE(profileButton->interactable()) << "the gift form leaves no card button to press";
  Vorl::GiftsAndCollectionsShop* shop = Shop();
  ASSERT_TRUE(shop && shop->isTutorial());
  const uint64_t coins = initializer->game().playerStats->money().value();
  Vorl::GiftItemView* gift = FirstGift();
  ASSERT_TRUE(gift) << "the shop shows no gift";
  gift->Press();
  ASSERT_TRUE(StepUntil([&] { return CardShows("You sended gift!"); }, 600)) << "the step did not end, card " << Panel()->cardCaption();
  EXPECT_EQ(initializer->game().playerStats->money().value(), coins) << "a tutorial gift is free";
  Panel()->_nextButton->Click();
  ASSERT_TRUE(StepUntil([&] { return Saved(700); }, 600)) << "the gift step was not saved";
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

TEST_F(RoomTutorialEndToEndTest, TheLastStepTakesThePlayerToARealTableAndTheNextPlayGoesThere) {
  table->tutorialData["state"] = 700;
  StartApp();
  PressPlayIntoTutorial();
  ASSERT_TRUE(StepUntil([&] { return Panel()->completeInfo && Panel()->completeInfo->isActiveInTree(); }, 600))
      << "no completion card";
  EXPECT_TRUE(Panel()->isHandShown(RoomTutorialPanel::Hand::Exit));
  EXPECT_EQ(Panel()->reward->text(), "150");

  Panel()->exitButton->Click();
  ASSERT_TRUE(StepUntil([&] { return AtTable(); }, 1500)) << "no real table after the tutorial";
  Step(30);
  EXPECT_FALSE(View()->isTutorial());
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_TRUE(Control("_leaveButton")->isActiveInTree());
  EXPECT_TRUE(Saved(900)) << "the finished tutorial was not saved";
  ExpectSeatsMatchTable();

  PressLeave();
  PressPlay();
  EXPECT_FALSE(View()->isTutorial()) << "a finished tutorial played again";
  ExpectSeatsMatchTable();
}

// A queued dialog asked for while the tutorial's table runs does not cover its step: it comes once
// the player is at a real table.
TEST_F(RoomTutorialEndToEndTest, AQueuedDialogWaitsForTheTutorialsEnd) {
  using Vorl::FeatureDialogs::IapsNotInitializedDialog;
  table->tutorialData["state"] = 700;
  StartApp();
  PressPlayIntoTutorial();
  ASSERT_TRUE(StepUntil([&] { return Panel()->completeInfo && Panel()->completeInfo->isActiveInTree(); }, 600))
      << "no completion card";
  uiManager->ShowDialog<IapsNotInitializedDialog>();
  Step(130);
  EXPECT_EQ(Dialog<IapsNotInitializedDialog>(), nullptr) << "not over the tutorial's step";
  Panel()->exitButton->Click();
  ASSERT_TRUE(StepUntil([&] { return AtTable(); }, 1500)) << "no real table after the tutorial";
  EXPECT_TRUE(StepUntil([&] { return Dialog<IapsNotInitializedDialog>() != nullptr; }, 300)) << "after it";
}

// The multi-gift step: the side panel's gifts button stays above the overlay while the step
// points at it; the room-wide shop then opens in its tutorial form with its own text and a hand
// on the gift to give everybody, and the thank-yous follow the gifts.
TEST_F(RoomTutorialEndToEndTest, TheMultiGiftStepPointsAtTheButtonAndThenAtTheRoomWideShopsGift) {
  table->tutorialData["state"] = 630;
  table->tutorialData["experiments"] = nlohmann::json::array({"tutor_improve_fb_target2_group"});
  StartApp();
  PressPlayIntoTutorial();
  ASSERT_TRUE(StepUntil([&] { return CardShows("The best way to get to know each other!"); }, 900)) << "no multi-gift card";
  EXPECT_TRUE(View()->tutorialSide()->isMultiGiftButtonLifted());
  engine::SceneObject* giftsButton = View()->SideButtonObject(Vorl::Widgets::ButtonTypes::multipleGifts);
  ASSERT_TRUE(giftsButton && giftsButton->isActiveInTree()) << "no gifts button to press";
  auto* press = engine::TemplateParts(giftsButton).Find<engine::Button>("_button");
  ASSERT_TRUE(press);
  press->Click();
  ASSERT_TRUE(StepUntil([&] { return ShopVisible() && Shop()->isTutorial(); }, 300)) << "no room-wide shop in its tutorial form";
  EXPECT_FALSE(View()->tutorialSide()->isMultiGiftButtonLifted()) << "the button stayed above the overlay";
  Vorl::GiftsAndCollectionsShopView* shopView = Shop()->view();
  ASSERT_TRUE(shopView && shopView->multipleGiftsPanel());
  EXPECT_TRUE(shopView->multipleGiftsPanel()->tutorialBlocked()) << "the tutorial's gift goes to everybody";
  ASSERT_TRUE(shopView->hintWithText());
  EXPECT_TRUE(shopView->hintWithText()->sceneObject()->isActive());
  EXPECT_EQ(shopView->hintWithText()->_text->text(), "Select a gift to give to everyone in the room.");
  Vorl::GiftItemView* gift = Shop()->GetGiftById(1, false);
  ASSERT_TRUE(gift) << "the shop shows no second gift";
  ASSERT_TRUE(Panel()->isHandShown(RoomTutorialPanel::Hand::MultiGift));
  gift->Press();
  ASSERT_TRUE(StepUntil([&] { return !Panel()->isHandShown(RoomTutorialPanel::Hand::MultiGift); }, 600)) << "the hand stayed";
  ASSERT_TRUE(StepUntil([&] { return CardShows("You are in the spotlight!"); }, 600)) << "no thank-you card, card " << Panel()->cardCaption();
  EXPECT_FALSE(ShopVisible());
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

}  // namespace
}  // namespace startup_test
