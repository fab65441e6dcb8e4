// The pets screen as the app runs it against the sandbox's pets: the own house bottom up with
// glowing producers, a pet's panel that follows its ticks on the stepped clock, feeding that
// costs the server's food once, removal behind its warning, another player's house read-only,
// the tutorial's hold on the back controls, and the preview scroll once per installation.
#include <cmath>
#include <cstring>
#include <limits>

#include <algorithm>

#include "app/Game.h"
#include "app/shell/PushNotifications.h"
#include "app/shell/VorlNotifications.h"
#include "app/room/TableTestSupport.h"
#include "data/config/GameConfig.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/PetRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsGalleryScreen.h"
#include "progress/pets/PetsMergeView.h"
#include "dialogs/games/PetOffersDialog.h"
#include "dialogs/shop/CombinedSalesX2Dialog.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/TimerBase.h"
#include "dialogs/games/PetsReceiveDialog.h"
#include "dialogs/games/PetsCollectionDialogs.h"
#include "progress/pets/PetInfoItem.h"
#include "dialogs/games/PetsStorageDialog.h"
#include "dialogs/games/PetsVPBonusDialog.h"
#include "dialogs/games/TemporaryPetDialogs.h"
#include "data/config/GameConfigAccess.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"
#include "progress/pets/PetOfferViews.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetContentItemView.h"
#include "progress/pets/PetRealOfferWidgetView.h"
#include "progress/pets/PetsLocationView.h"
#include "progress/pets/PetsScreen.h"
#include "progress/pets/PetsScreenWidgets.h"
#include "progress/pets/PetsTopScreen.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PetsRoutes.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace startup_test {
namespace {

using nlohmann::json;

class PetsScreenEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    pets = sandbox::PetsWorld::Default(world.options.serverTime);
    sandbox::InstallPetsRoutes(server, socket, pets);
    // The pass-points bonus was explained once already: the house opens without it.
    engine::Preferences::SetInt("petVPBonusReceivedFirstTime", 0);
  }
  // The options load with the world's pets record as it stands, then the lobby.
  void Start() {
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutPetsIntoOptions(snapshot, pets);
    sandbox::SetOptionsSnapshot(server, snapshot);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  }
  Vorl::PetsController& Controller() { return *initializer->game().petsController; }
  Vorl::PetsScreen* Screen() const { return dynamic_cast<Vorl::PetsScreen*>(uiManager->currentScreen()); }
  Vorl::PetsScreenView* View() const { return Screen() ? dynamic_cast<Vorl::PetsScreenView*>(Screen()->view()) : nullptr; }
  bool Open(std::any parameter = {}) {
    // The lobby may still be busy with its own showing on a loaded machine: a show it turned
    // away is asked for again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      auto task = uiManager->ShowScreen(Vorl::UI::UiTypes::FindByName("PetsScreen"), parameter);
      StepUntil([&] { return !task || task->state() == Merovint::Utils::AsyncTask::State::Processed ||
                             task->state() == Merovint::Utils::AsyncTask::State::Failed; }, 2000);
      if (StepUntil([&] { return View() && !LoadingVisible() && !View()->locationView()->floorViews().empty(); }, 1000)) return true;
    }
    return false;
  }
  Vorl::PetsSlotView* Slot(const std::string& petId) const { return View()->locationView()->FindSlotView(petId); }
  Vorl::PetView* PetOf(const std::string& petId) const {
    auto* slot = Slot(petId);
    return slot ? slot->petView() : nullptr;
  }
  void Tap(const std::string& petId) {
    ASSERT_TRUE(StepUntil([&] { return PetOf(petId) != nullptr; }, 60)) << petId;
    PetOf(petId)->OnPetPressed();
    Step();
  }
  static void Click(engine::Button* button) {
    ASSERT_TRUE(button);
    button->Click();
  }
  // The pets' record has come and the controller runs on it.
  bool PetsReady() {
    return StepUntil([&] { return Controller().isEnabled && Vorl::Config::Current::petsConfig() != nullptr; }, 900);
  }
  size_t Asked(const std::string& dialog) {
    const auto& asked = Controller().dialogsAsked;
    return static_cast<size_t>(std::count(asked.begin(), asked.end(), dialog));
  }
  size_t PetViewsUnder(Vorl::PetsSlotView* slot) const {
    std::vector<Vorl::PetView*> views;
    slot->sceneObject()->FindComponentsInChildren<Vorl::PetView>(views, true);
    return views.size();
  }

  sandbox::PetsWorld pets;
};

// The shop from the house's food button: two coin packs and the store's basket. A pack the balance
// cannot pay asks for coins and sends nothing; one it can is bought once, every button off while
// it runs, and its food reaches the stock and the received dialog.
TEST_F(PetsScreenEndToEndTest, TheShopSellsACoinPackOnceAndOneThePlayerCannotPayAsksForCoins) {
  using Vorl::FeatureDialogs::PetOffersDialog;
  using Vorl::FeatureDialogs::PetOffersDialogView;
  Start();
  ASSERT_TRUE(Open());
  std::vector<std::string> requested;
  uiManager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any&) { requested.push_back(type->name()); });
  Click(engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_foodButton"));
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetOffersDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<PetOffersDialogView*>(Dialog<PetOffersDialog>()->view());
  ASSERT_TRUE(view);
  const std::vector<Vorl::PetOfferViewBase*> packs = view->offersView();
  ASSERT_EQ(packs.size(), 3u);
  EXPECT_TRUE(view->realOfferWidgetViews().empty()) << "no timed offer runs";
  Vorl::PetOfferViewBase* snack = packs[0];
  Vorl::PetOfferViewBase* feast = packs[1];
  auto* basket = dynamic_cast<Vorl::PetOfferViewMax*>(packs[2]);
  ASSERT_TRUE(basket);
  EXPECT_EQ(snack->foodCount()->text(), "x10");
  EXPECT_NE(snack->priceText()->text().find(" 50"), std::string::npos);
  EXPECT_EQ(basket->title()->text(), "Big <b>basket</b>") << "the server's title as typed";
  EXPECT_EQ(basket->description()->text(), "With 1 pet box");
  EXPECT_EQ(basket->foodCount()->text(), "x120");

  Click(feast->buyButton());
  Step(10);
  // Told the coins are short (the bank's dialog, or a message where no store sells).
  ASSERT_FALSE(requested.empty());
  EXPECT_TRUE(requested.back() == "NotEnoughMoneyDialog" || requested.back() == "MessageDialog") << requested.back();
  for (auto* shown : uiManager->visibleDialogs())
    if (shown->typeName() == requested.back()) shown->view()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().size() == 1; }, 300)) << "the shop alone again";
  EXPECT_EQ(server.RequestCount("api/collectionPets/buyFeed"), 0u);
  EXPECT_TRUE(feast->buyButton()->interactable());

  ASSERT_GE(sandbox::Answer::StatusMoney(), 50);
  server.HoldAnswers("api/collectionPets/buyFeed");
  Click(snack->buyButton());
  Click(snack->buyButton());
  EXPECT_FALSE(basket->buyButton()->interactable()) << "every button is off while a purchase runs";
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/collectionPets/buyFeed") == 1; }, 300));
  Step(10);
  EXPECT_EQ(server.HeldCount("api/collectionPets/buyFeed"), 1u) << "one press, one purchase";
  server.StopHolding("api/collectionPets/buyFeed");
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::PetsReceiveDialog>() != nullptr; }, 300)) << "over the shop";
  EXPECT_EQ(pets.foodPacksBought, 1);
  EXPECT_EQ(View()->foodPanel()->countText()->text(), "30");
  EXPECT_TRUE(basket->buyButton()->interactable());
}

TEST_F(PetsScreenEndToEndTest, TheOwnHouseGlowsWhereThereIsSomethingToCollectAndFeedingCostsTheServersFoodOnce) {
  Start();
  ASSERT_TRUE(Open());
  auto* location = View()->locationView();
  ASSERT_EQ(location->floorViews().size(), 2u);
  // The first floor is the last child: drawn at the bottom of the house.
  EXPECT_GT(location->floorViews()[0]->sceneObject()->GetSiblingIndex(), location->floorViews()[1]->sceneObject()->GetSiblingIndex());
  ASSERT_TRUE(StepUntil([&] { return PetOf("p-cat") && PetOf("p-dog"); }, 60));
  // The full cat and the dog that has produced a tick glow; the storage and the food say the server's numbers.
  EXPECT_TRUE(PetOf("p-cat")->glowing());
  EXPECT_TRUE(PetOf("p-dog")->glowing());
  EXPECT_TRUE(Slot("p-cat")->infoBlock()->feedIconShown());
  EXPECT_FALSE(Slot("p-dog")->infoBlock()->feedIconShown());
  EXPECT_EQ(View()->foodPanel()->countText()->text(), "20");
  EXPECT_NE(View()->storageIcon()->amountText()->text().find("40"), std::string::npos);
  EXPECT_TRUE(View()->storageIcon()->pointShown());
  // The storage icon asks the server for the storage's points first, then opens its dialog.
  {
    auto& asked = initializer->game().petsController->dialogsAsked;
    const size_t before = std::count(asked.begin(), asked.end(), "PetsStorageDialog");
    server.HoldAnswers("api/collectionPets/getStorage");
    View()->storageIcon()->Press();
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/collectionPets/getStorage") == 1; }, 300));
    EXPECT_EQ(static_cast<size_t>(std::count(asked.begin(), asked.end(), "PetsStorageDialog")), before) << "not before the points came";
    server.StopHolding("api/collectionPets/getStorage");
    ASSERT_TRUE(StepUntil([&] { return static_cast<size_t>(std::count(asked.begin(), asked.end(), "PetsStorageDialog")) == before + 1; }, 300));
    Step(5);
  }
  // The glow blinks: on for a second, off for the next.
  const float before = PetOf("p-cat")->outlineWidth();
  Step(62, 1.0f / 60);
  EXPECT_NE(PetOf("p-cat")->outlineWidth(), before);
  // The picture's own glow draws that outline, and none while it is off.
  ASSERT_NE(PetOf("p-cat")->glowMaterial(), nullptr);
  EXPECT_FLOAT_EQ(PetOf("p-cat")->glowMaterial()->outlineWidth(), PetOf("p-cat")->outlineWidth());
  EXPECT_EQ(PetOf("p-cat")->glowMaterial()->sceneObject()->isActive(), PetOf("p-cat")->outlineWidth() > 0);

  Tap("p-cat");
  auto* panel = View()->infoPanel();
  ASSERT_FALSE(panel->isHide());
  EXPECT_EQ(panel->foodCountText()->text(), "6");
  EXPECT_FLOAT_EQ(panel->fillAmount(), 1.0f);
  EXPECT_TRUE(panel->timeToFeedShown());
  EXPECT_FALSE(panel->timerShown());
  ASSERT_TRUE(panel->feedButton()->interactable());
  const size_t sent = server.RequestCount("api/collectionPets/feed");
  Click(panel->feedButton()->button());
  ASSERT_TRUE(StepUntil([&] { return View()->foodPanel()->countText()->text() == "14"; }, 300));
  EXPECT_EQ(server.RequestCount("api/collectionPets/feed"), sent + 1);
  EXPECT_EQ(pets.food(), 14u);
  // The fed cat asks to be fed again once its storage is full: one reminder, for that time.
  auto* push = boot->FindComponent<Vorl::Notifications::PushNotifications>();
  ASSERT_TRUE(push);
  const std::string reminder = Vorl::VorlNotifications::GetPetNotificationId(*PetOf("p-cat")->pet());
  EXPECT_EQ(std::count_if(push->scheduledNotifications().begin(), push->scheduledNotifications().end(),
                          [&](const auto& n) { return n.id == reminder; }),
            1);
  // Fed: nothing left to collect, no glow, and the button takes no second feeding.
  EXPECT_FALSE(PetOf("p-cat")->glowing());
  EXPECT_FALSE(panel->feedButton()->interactable());
  Click(panel->feedButton()->button());
  Step(30);
  EXPECT_EQ(server.RequestCount("api/collectionPets/feed"), sent + 1);
  EXPECT_EQ(PetViewsUnder(Slot("p-cat")), 1u);
}

// The safe from the house's icon, with the server's storage as it stands: its figures (halves to
// even), a safe the feedings have not earned yet whose press only tells what is missing, and one
// that can be opened: the button is off from the press across the opening and the storage's
// reload, so a second press sends nothing, and the dialog closes after the points' flight. A
// refused opening gives the button back.
TEST_F(PetsScreenEndToEndTest, TheSafeOpensOnceAcrossBothRequestsAndAnUnearnedOneOnlyTellsWhatIsMissing) {
  using Vorl::FeatureDialogs::PetsStorageDialog;
  using Vorl::FeatureDialogs::PetsStorageDialogView;
  const struct {
    const char* name;
    int feedCurrent, feedRequired, collected;
    double share;
    const char* balloon;
    const char* button;
    const char* label;
    bool canOpen;
    const char* hint;
  } rows[] = {
      {"an eighth of 80: 12.5 %, 10 points", 2, 5, 80, 0.125, "Available 12.5% ", "10", "2/5 of pets treated", false, "Offer 3 more times!"},
      {"half of 5 rounds to even", 5, 5, 5, 0.5, "Available 50% ", "2", "5/5 of pets treated", true, ""},
      {"fed enough but empty", 6, 5, 0, 0.5, "Available 50% ", "0", "6/5 of pets treated", false, "Safe is empty"},
  };
  Start();
  ASSERT_TRUE(Open());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pets.module["petStorage"]["feedCurrent"] = row.feedCurrent;
    pets.module["petStorage"]["feedRequired"] = row.feedRequired;
    pets.module["petStorage"]["collectedPointCurrent"] = row.collected;
    pets.module["petStorage"]["availablePercent"] = row.share;
    Controller().ShowStorageDialog(false);
    ASSERT_TRUE(StepUntil([&] { return Dialog<PetsStorageDialog>() != nullptr; }, 300));
    auto* view = dynamic_cast<PetsStorageDialogView*>(Dialog<PetsStorageDialog>()->view());
    ASSERT_TRUE(view && view->buttonWithHint());
    EXPECT_EQ(view->progressBalloonText()->text().rfind(row.balloon, 0), 0u) << view->progressBalloonText()->text();
    const std::string take = view->buttonText()->text();
    EXPECT_EQ(take.rfind("Pick up ", 0), 0u) << take;
    EXPECT_TRUE(take.size() >= std::strlen(row.button) && take.compare(take.size() - std::strlen(row.button), std::string::npos, row.button) == 0)
        << take;
    EXPECT_EQ(view->availablePoints(), std::stoll(row.button));
    EXPECT_EQ(view->buttonLabelText()->text(), row.label);
    EXPECT_NE(view->storageBalloonText()->text().find(std::to_string(row.collected)), std::string::npos);
    EXPECT_FALSE(view->opened()) << "no sale runs";
    EXPECT_EQ(view->buttonWithHint()->isActiveState(), row.canOpen);
    const int opened = server.RequestCount("api/collectionPets/openStorage");
    if (!row.canOpen) {
      Click(view->buttonWithHint()->button());
      EXPECT_EQ(view->buttonWithHint()->hintText(), row.hint);
      Step(10);
      EXPECT_EQ(server.RequestCount("api/collectionPets/openStorage"), opened) << "a safe not earned sends nothing";
      uiManager->HideAllDialogs();
      ASSERT_TRUE(StepUntil([&] { return Dialog<PetsStorageDialog>() == nullptr; }, 300));
      continue;
    }
    // First the server refuses: the button comes back.
    server.SetAnswer("api/collectionPets/openStorage", sandbox::Answer::Error(500, 500, "down"));
    Click(view->buttonWithHint()->button());
    ASSERT_TRUE(StepUntil([&] { return view->buttonWithHint()->button()->interactable(); }, 300)) << "a refused opening gives the button back";
    EXPECT_EQ(server.RequestCount("api/collectionPets/openStorage"), opened + 1);
    ASSERT_NE(Dialog<PetsStorageDialog>(), nullptr) << "the dialog stays";
    sandbox::InstallPetsRoutes(server, socket, pets);
    // Then it opens: off across the opening and the storage's reload, one request each.
    server.HoldAnswers("api/collectionPets/openStorage");
    server.HoldAnswers("api/collectionPets/getStorage");
    const int reloaded = server.RequestCount("api/collectionPets/getStorage");
    Click(view->buttonWithHint()->button());
    Click(view->buttonWithHint()->button());
    EXPECT_FALSE(view->buttonWithHint()->button()->interactable());
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/collectionPets/openStorage") == 1; }, 300));
    server.StopHolding("api/collectionPets/openStorage");
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/collectionPets/getStorage") == 1; }, 300));
    EXPECT_FALSE(view->buttonWithHint()->button()->interactable()) << "still off while the storage comes";
    Click(view->buttonWithHint()->button());
    server.StopHolding("api/collectionPets/getStorage");
    ASSERT_TRUE(StepUntil([&] { return view->animationRunning(); }, 300));
    EXPECT_TRUE(view->flightOnHost()) << "the league points fly with their picture";
    EXPECT_EQ(server.RequestCount("api/collectionPets/openStorage"), opened + 2);
    EXPECT_EQ(server.RequestCount("api/collectionPets/getStorage"), reloaded + 1);
    EXPECT_EQ(pets.storagesOpened, 1);
    ASSERT_TRUE(StepUntil([&] { return Dialog<PetsStorageDialog>() == nullptr; }, 300)) << "the flight ends the dialog";
  }
  // Without the storage's record the dialog does not stay.
  Vorl::Config::Current::petsConfig()->UpdatePetStorage(nullptr);
  Vorl::UI::Openers::instance()->ShowDialogImmediately(Vorl::UI::UiTypes::FindByName("PetsStorageDialog"), std::any(), false, false);
  Step(60);
  EXPECT_EQ(Dialog<PetsStorageDialog>(), nullptr);
}

TEST_F(PetsScreenEndToEndTest, AHouseOfAThousandFloorsShowsItsFirstOnesAndStillProduces) {
  auto& floors = pets.module["locations"][0]["floors"];
  for (int i = 0; i < 998; ++i)
    floors.push_back({{"id", "empty-" + std::to_string(i)}, {"background", "floor1"}, {"slots", nlohmann::json::array()}});
  Start();
  ASSERT_TRUE(Open());
  EXPECT_EQ(View()->locationView()->floorViews().size(), Vorl::PetsLocationView::kMaxShownFloors);
  ASSERT_TRUE(StepUntil([&] { return PetOf("p-cat") && PetOf("p-dog"); }, 60)) << "the first floors hold the pets";
  EXPECT_TRUE(PetOf("p-dog")->glowing());
}

TEST_F(PetsScreenEndToEndTest, APetsPanelFollowsItsOwnTicksAndShortFoodOnlyShowsTheHint) {
  // Little food: the dog's next feeding costs more than the stock once it has ticked twice.
  pets.module["food"]["count"] = 1;
  // The dog also brings three pet boxes a full storage.
  for (auto& floor : pets.module["locations"][0]["floors"])
    for (auto& slot : floor["slots"])
      if (slot.contains("pet") && slot["pet"].value("id", "") == "p-dog") slot["pet"]["production"]["petBox"] = {{"type", 2}, {"count", 3}};
  Start();
  ASSERT_TRUE(Open());
  Tap("p-cat");
  ASSERT_NE(View()->infoPanel()->petBoxAmountView(), nullptr);
  EXPECT_FALSE(View()->infoPanel()->petBoxAmountView()->sceneObject()->isActive()) << "the cat brings no box";
  Tap("p-dog");
  auto* panel = View()->infoPanel();
  EXPECT_TRUE(panel->petBoxAmountView()->sceneObject()->isActive());
  EXPECT_EQ(panel->petBoxAmountView()->amountText()->text(), "3");
  EXPECT_FLOAT_EQ(panel->fillAmount(), 0.25f);
  EXPECT_TRUE(panel->timerShown());
  EXPECT_EQ(panel->foodCountText()->text(), "1");
  // A tick of the dog's slot on the stepped clock moves the panel.
  ASSERT_TRUE(StepUntil([&] { return panel->fillAmount() > 0.3f; }, 80, 0.5f)) << panel->fillAmount();
  EXPECT_FLOAT_EQ(panel->fillAmount(), 0.5f);
  EXPECT_EQ(panel->foodCountText()->text(), "2");
  // What feeding now collects: each product times the ticks produced.
  ASSERT_EQ(panel->resourceView()->shownTexts().size(), 1u);
  EXPECT_NE(panel->resourceView()->shownTexts()[0].find("20"), std::string::npos) << panel->resourceView()->shownTexts()[0];
  const size_t sent = server.RequestCount("api/collectionPets/feed");
  Click(panel->feedButton()->button());
  Step(30);
  EXPECT_EQ(server.RequestCount("api/collectionPets/feed"), sent);
  EXPECT_TRUE(panel->hintText()->sceneObject()->isActive());
}

TEST_F(PetsScreenEndToEndTest, RemovingAPetWithSomethingToCollectAsksFirstAndLeavesOneEmptySlot) {
  Start();
  ASSERT_TRUE(Open());
  Tap("p-cat");
  Vorl::PetsSlotView* slot = Slot("p-cat");
  ASSERT_TRUE(slot);
  engine::TemplateParts parts(View()->infoPanel()->sceneObject());
  Click(parts.Find<engine::Button>("_removeButton"));
  auto* warning = [&]() -> Vorl::UI::Dialogs::MessageConfirmationDialog* {
    Vorl::UI::Dialogs::MessageConfirmationDialog* found = nullptr;
    StepUntil([&] { return (found = Dialog<Vorl::UI::Dialogs::MessageConfirmationDialog>()) != nullptr; }, 300);
    return found;
  }();
  ASSERT_TRUE(warning) << "no warning";
  EXPECT_EQ(server.RequestCount("api/collectionPets/removeFromSlot"), 0u);
  ASSERT_TRUE(warning->parameter().onButtonYesPressed);
  warning->parameter().onButtonYesPressed();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/collectionPets/removeFromSlot") == 1u && slot->petView() == nullptr; }, 300));
  EXPECT_TRUE(View()->infoPanel()->isHide());
  EXPECT_EQ(PetViewsUnder(slot), 0u);
  EXPECT_FALSE(slot->infoBlock()->feedIconShown());
}

TEST_F(PetsScreenEndToEndTest, AnotherPlayersHouseIsReadOnlyAndAnUnknownOneLeaves) {
  Start();
  ASSERT_TRUE(Open(Vorl::PetsScreenParameter{pets.otherUserId, false}));
  EXPECT_TRUE(Screen()->isForeignLocation());
  ASSERT_EQ(View()->locationView()->floorViews().size(), 1u);
  EXPECT_FALSE(View()->foodPanel()->sceneObject()->isActive());
  EXPECT_FALSE(View()->storageIcon()->sceneObject()->isActive());
  EXPECT_FALSE(View()->topButton()->sceneObject()->isActive());
  Tap("o-fox");
  EXPECT_TRUE(View()->infoPanel()->isHide());
  EXPECT_EQ(Asked("PetInfoDialog"), 1u);
  // The card tells what the pet yields: its lower half holds the full storage's products.
  Vorl::FeatureDialogs::PetInfoDialog* info = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (info = Dialog<Vorl::FeatureDialogs::PetInfoDialog>()) != nullptr; }, 300));
  auto* infoView = dynamic_cast<Vorl::FeatureDialogs::PetInfoDialogView*>(info->view());
  ASSERT_TRUE(infoView && infoView->petInfoItem()->resourceInfoPanel()) << "the card has no yield";
  EXPECT_FALSE(infoView->petInfoItem()->resourceInfoPanel()->shownRewards().empty());
  // Beside the card slides in what this pet yields: the fox gives coins only.
  ASSERT_TRUE(StepUntil([&] { return infoView->resourcePanelShown(); }, 300));
  auto* kinds = engine::TemplateParts(infoView->sceneObject()).Find<engine::Text>("_resourceKinds");
  ASSERT_NE(kinds, nullptr);
  EXPECT_NE(kinds->renderedText().find("🪙"), std::string::npos) << kinds->renderedText();
  EXPECT_EQ(kinds->renderedText().find("🏆"), std::string::npos) << kinds->renderedText();
  EXPECT_EQ(kinds->renderedText().find(':'), std::string::npos) << kinds->renderedText();
  uiManager->HideDialog<Vorl::FeatureDialogs::PetInfoDialog>();
  Step(60);

  ASSERT_NE(uiManager->ShowScreen(Vorl::UI::UiTypes::FindByName("LobbyScreen")), nullptr);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 600));
  uiManager->ShowScreen(Vorl::UI::UiTypes::FindByName("PetsScreen"), Vorl::PetsScreenParameter{5, false});
  Step(5);
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

TEST_F(PetsScreenEndToEndTest, TheTutorialHoldsTheBackControlsAndFeedingTheVisitorMovesItOn) {
  pets.module["tutorialStep"] = 2;
  // The visitor lives a day longer than the device's clock here.
  const int64_t tomorrow = static_cast<int64_t>(Vorl::Utils::DateUtils::ConvertToUnixTimestamp(Vorl::Widgets::TimerBase::Now())) + 86400;
  pets.module["locations"][0]["floors"][1]["slots"][0]["pet"]["deadTime"] = tomorrow;
  pets.module["locations"][0]["floors"][1]["slots"][0]["pet"]["production"]["currentState"] = 1;
  Start();
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Screen()->canGoBack());
  EXPECT_TRUE(View()->secondTutorialState());
  EXPECT_FALSE(View()->backButton()->interactable());
  EXPECT_EQ(View()->liveEventIcons().size(), 1u);
  // An ordinary pet's feeding is held during the visitor's step.
  Tap("p-cat");
  EXPECT_FALSE(View()->infoPanel()->feedButton()->interactable());
  EXPECT_FALSE(View()->feedHandHintShown());
  Tap("p-visitor");
  EXPECT_TRUE(View()->feedHandHintShown());
  ASSERT_TRUE(View()->infoPanel()->feedButton()->interactable());
  Click(View()->infoPanel()->feedButton()->button());
  ASSERT_TRUE(StepUntil([&] { return !pets.tutorialSteps.empty(); }, 300));
  EXPECT_EQ(pets.tutorialSteps.back(), "3");
  EXPECT_FALSE(View()->feedHandHintShown());
}

// The visitor's stay is counted by the server's clock, however far the device's clock is from it
// (here years): its icon stays and its tap welcomes the guest.
TEST_F(PetsScreenEndToEndTest, TheVisitorsIconCountsTheServersRemainingStay) {
  Start();
  ASSERT_TRUE(Open());
  Step(30);
  const auto icons = View()->liveEventIcons();
  ASSERT_EQ(icons.size(), 1u) << "the visitor's icon went at once";
  engine::TemplateParts(icons.front()->sceneObject()).Find<engine::Button>("_eventButton")->Click();
  Step();
  EXPECT_EQ(Asked("TemporaryPetWelcomeDialog"), 1u);
  EXPECT_EQ(Asked("TemporaryPetLeaveDialog"), 0u) << "the visitor did not leave";
}

TEST_F(PetsScreenEndToEndTest, AfterTheTutorialsFirstStepsTheBackKeyLeaves) {
  // The world's step is the third: past the steps that hold the back controls.
  Start();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Screen()->canGoBack());
  EXPECT_TRUE(View()->backButton()->interactable());
  Vorl::GameConfig::ModuleConfig<Vorl::Config::PetsConfig>()->SetTutorialStep(Vorl::Config::TutorialState::commonTutorial);
  EXPECT_FALSE(Screen()->canGoBack());
}

TEST_F(PetsScreenEndToEndTest, ThePreviewScrollPlaysOnceAndTheHouseOpensAtTheBottom) {
  // A house of four floors, taller than the screen; the third has a dog with something to collect.
  json& floors = pets.module["locations"][0]["floors"];
  json upper = floors[0];
  upper["id"] = "floor-3";
  upper["slots"][0].erase("pet");
  upper["slots"][1]["pet"]["id"] = "p-dog-2";
  floors.push_back(upper);
  upper["id"] = "floor-4";
  upper["slots"][1].erase("pet");
  floors.push_back(upper);
  Start();
  ASSERT_FALSE(engine::Preferences::HasKey("petPreviewScrollShown"));
  ASSERT_TRUE(Open());
  // From the bottom up to the top in a second, a quarter second there, and back down.
  ASSERT_TRUE(StepUntil([&] { return View()->scrollsStarted() == 1; }, 10));
  EXPECT_LT(View()->scroll()->verticalNormalizedPosition(), 0.1f);
  ASSERT_TRUE(StepUntil([&] { return View()->scroll()->verticalNormalizedPosition() > 0.99f; }, 120));
  ASSERT_TRUE(StepUntil([&] { return View()->scrollsStarted() == 2; }, 60));
  ASSERT_TRUE(StepUntil([&] { return View()->scroll()->verticalNormalizedPosition() < 0.01f; }, 150));
  EXPECT_TRUE(engine::Preferences::HasKey("petPreviewScrollShown"));
  // The arrow tells of the dog up there, and takes the player to the top.
  EXPECT_TRUE(View()->scrollArrow()->foodIconShown());
  ASSERT_EQ(View()->scrollArrow()->targetSlots().size(), 4u);
  View()->scrollArrow()->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return View()->scroll()->verticalNormalizedPosition() > 0.99f; }, 120));

  ASSERT_NE(uiManager->ShowScreen(Vorl::UI::UiTypes::FindByName("LobbyScreen")), nullptr);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 600));
  ASSERT_TRUE(Open());
  const int scrolls = View()->scrollsStarted();
  Step(120);
  EXPECT_EQ(View()->scrollsStarted(), scrolls);
  EXPECT_LT(View()->scroll()->verticalNormalizedPosition(), 0.01f);
}

class PetsGalleryEndToEndTest : public PetsScreenEndToEndTest {
 protected:
  Vorl::PetsGalleryScreenView* Gallery() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::PetsGalleryScreenView*>(screen->view()) : nullptr;
  }
  bool OpenGallery() {
    if (!Open()) return false;
    Click(engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_galleryButton"));
    // The cards in view come over the first frames.
    return StepUntil([&] { return Gallery() && !LoadingVisible() && Gallery()->grid()->count() > 0 && !Gallery()->grid()->filling(); }, 4000);
  }
  Vorl::PetsGalleryItem PetById(const std::string& id) const {
    for (const auto& pet : Gallery()->grid()->GetData())
      if (pet->id == id) return pet;
    return nullptr;
  }
  // Presses the card of a candidate in the merge view's grid, as a tap does.
  bool PickCandidate(const std::string& id) {
    Vorl::PetGridItem* found = nullptr;
    StepUntil([&] {
      std::vector<Vorl::PetGridItem*> cards;
      Gallery()->mergeView()->grid()->sceneObject()->FindComponentsInChildren<Vorl::PetGridItem>(cards, true);
      for (auto* card : cards)
        if (card->sceneObject()->isActiveInTree() && card->pet() && card->pet()->id == id) found = card;
      return found != nullptr;
    }, 60);
    if (!found) return false;
    found->OnPetPressed();
    return true;
  }
  const engine::Text* MergeHint() const {
    return Gallery()->mergeView()->mergeButton()->buttonWithHint()->shownHint();
  }
};

TEST_F(PetsGalleryEndToEndTest, TheGalleryShowsTheServersPetsRarestFirstAndMergesTwoEqualOnesOnce) {
  Start();
  ASSERT_TRUE(OpenGallery());
  EXPECT_EQ(server.RequestCount("api/collectionPets/list"), 1u);
  ASSERT_EQ(Gallery()->grid()->count(), 5);
  // The placed cat cannot be placed again.
  Gallery()->OnPetInfoPressed(PetById("p-cat"));
  EXPECT_TRUE(Gallery()->infoPanelShown());
  EXPECT_FALSE(Gallery()->setInSlotButton()->interactable());
  Gallery()->OnPetInfoPressed(PetById("p-owl-a"));
  EXPECT_TRUE(Gallery()->setInSlotButton()->interactable());
  Click(Gallery()->updateButton());
  ASSERT_TRUE(Gallery()->mergeViewShown());
  Vorl::PetsMergeView* merge = Gallery()->mergeView();
  // The chosen owl stands in the first slot; the other is the one candidate.
  EXPECT_EQ(merge->firstPet()->id, "p-owl-a");
  EXPECT_EQ(merge->firstSlot()->levelItem()->levelText()->text(), "1");
  ASSERT_EQ(Gallery()->mergeCandidates().size(), 1u);
  EXPECT_EQ(Gallery()->mergeCandidates()[0]->id, "p-owl-b");
  // Without a second pet the button merges nothing.
  Click(Gallery()->mergeButton());
  Step(30);
  EXPECT_TRUE(pets.merged.empty());
  // The picked owl fills the second slot and the preview shows the next level; a press on the
  // second slot takes it back to the end of the candidates.
  ASSERT_TRUE(PickCandidate("p-owl-b"));
  EXPECT_EQ(merge->secondPet()->id, "p-owl-b");
  EXPECT_EQ(merge->secondSlot()->levelItem()->levelText()->text(), "1");
  EXPECT_EQ(merge->resultSlot()->levelItem()->levelText()->text(), "2");
  EXPECT_TRUE(Gallery()->mergeCandidates().empty());
  Click(merge->secondSlot()->button());
  EXPECT_FALSE(merge->secondPet());
  EXPECT_EQ(merge->resultSlot()->levelItem()->levelText()->text(), "");
  ASSERT_EQ(Gallery()->mergeCandidates().size(), 1u);
  ASSERT_TRUE(PickCandidate("p-owl-b"));
  // Two presses merge once, behind the spinner.
  Click(Gallery()->mergeButton());
  EXPECT_TRUE(merge->mergeButton()->loadingShown());
  Click(Gallery()->mergeButton());
  ASSERT_TRUE(StepUntil([&] { return Gallery()->mergeResultShown(); }, 300));
  EXPECT_EQ(pets.merged, (std::vector<std::string>{"p-owl-a+p-owl-b"}));
  EXPECT_FALSE(merge->mergeButton()->loadingShown());
  // The result shows the new level and counts the full storage's 30 up to the new level's 60.
  Vorl::PetInfoItem* card = merge->mergedPanel()->petInfoItem();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->levelItem()->levelText()->text(), "2");
  EXPECT_EQ(card->nameText()->text(), "Hoot");
  EXPECT_TRUE(merge->mergedPanel()->raysTurning());
  Vorl::RewardInfoItem* reward = card->resourceInfoPanel()->rewardItems().at(0);
  EXPECT_EQ(reward->countText()->text(), "30");
  EXPECT_TRUE(reward->levelUpInfo()->arrowShown());
  EXPECT_TRUE(reward->levelUpInfo()->highlighted());
  Step(20);
  const int64_t midway = std::stoll(reward->countText()->text());
  EXPECT_GT(midway, 30);
  EXPECT_LT(midway, 60);
  ASSERT_TRUE(StepUntil([&] { return !card->levelingUp(); }, 120));
  EXPECT_EQ(reward->countText()->text(), "60");
  // Back in the gallery the two owls are one of level 2; the colours and the arrow are gone.
  Click(engine::TemplateParts(merge->mergedPanel()->sceneObject()).Find<engine::Button>("_goToGalleryButton"));
  Step(3);
  EXPECT_FALSE(Gallery()->mergeResultShown());
  EXPECT_FALSE(reward->levelUpInfo()->arrowShown());
  EXPECT_FALSE(merge->mergedPanel()->raysTurning());
  EXPECT_EQ(Gallery()->grid()->count(), 4);
}

// Each press of the gallery and of its merge is reported once, naming the pet it was about.
TEST_F(PetsGalleryEndToEndTest, TheGallerysPressesAndTheMergeResultAreReportedOnceWithTheirPet) {
  Start();
  ASSERT_TRUE(OpenGallery());
  const size_t before = statistics->sent.size();
  std::vector<Vorl::PetGridItem*> cards;
  Gallery()->grid()->sceneObject()->FindComponentsInChildren<Vorl::PetGridItem>(cards, true);
  auto owl = std::find_if(cards.begin(), cards.end(), [](auto* c) { return c->pet() && c->pet()->id == "p-owl-a"; });
  ASSERT_NE(owl, cards.end());
  (*owl)->OnPetPressed();
  Click(Gallery()->updateButton());
  ASSERT_TRUE(Gallery()->mergeViewShown());
  ASSERT_TRUE(PickCandidate("p-owl-b"));
  Click(Gallery()->mergeButton());
  ASSERT_TRUE(StepUntil([&] { return Gallery()->mergeResultShown(); }, 300));
  Step(3);
  const std::string owlA = PetById("p-owl-a") ? PetById("p-owl-a")->ToStat() : "";
  struct Case {
    std::string key, value;
  };
  const Case expected[] = {
      {"pets_button_click", "pet_in_gallery_clicked"},
      {"pets_button_click", "show_merge_panel_button_in_pet_info_clicked"},
      {"pets_button_click", "pet_in_gallery_clicked"},
      {"popup_show", "show_improved_pet_popup"},
  };
  std::vector<startup_test::StatisticsLog::Entry> pets;
  for (size_t i = before; i < statistics->sent.size(); ++i) {
    const auto& e = statistics->sent[i];
    if (e.key == "pets_button_click" || (e.key == "popup_show" && e.value == "show_improved_pet_popup")) pets.push_back(e);
  }
  ASSERT_EQ(pets.size(), std::size(expected));
  for (size_t i = 0; i < pets.size(); ++i) {
    EXPECT_EQ(pets[i].key, expected[i].key) << i;
    EXPECT_EQ(pets[i].value, expected[i].value) << i;
    EXPECT_FALSE(pets[i].plc.empty()) << "the pet's own line is the place: " << expected[i].value;
  }
  EXPECT_EQ(pets[0].plc, pets[1].plc) << "the card pressed and the merge opened are the same owl";
}

// Two presses of set-in-slot place the pet once; the grid comes back after the server's yes.
TEST_F(PetsGalleryEndToEndTest, SetInSlotPlacesThePetOnceAndShowsTheGridAgain) {
  Start();
  ASSERT_TRUE(OpenGallery());
  Gallery()->OnPetInfoPressed(PetById("p-owl-a"));
  ASSERT_TRUE(Gallery()->infoPanelShown());
  Click(Gallery()->setInSlotButton());
  Click(Gallery()->setInSlotButton());
  ASSERT_TRUE(StepUntil([&] { return !pets.placed.empty() && !Gallery()->infoPanelShown(); }, 300));
  Step(30);
  EXPECT_EQ(pets.placed, (std::vector<std::string>{"p-owl-a"}));
  EXPECT_EQ(server.RequestCount("api/collectionPets/setToSlot"), 1u);
}

// A pet over an occupant with something produced: the first press asks, the warning's yes or a
// second press places it once, the occupant taken out first.
TEST_F(PetsGalleryEndToEndTest, PlacingOverAnOccupantWithProduceAsksOnceAndThenPlacesOnce) {
  nlohmann::json kitten = pets.pets[0];
  kitten["id"] = "p-cat-2";
  kitten["level"] = 2;
  kitten["isInSlot"] = false;
  pets.pets.push_back(kitten);
  Start();
  ASSERT_TRUE(OpenGallery());
  Gallery()->OnPetInfoPressed(PetById("p-cat-2"));
  ASSERT_TRUE(Gallery()->infoPanelShown());
  ASSERT_TRUE(Gallery()->setInSlotButton()->interactable()) << "a level 2 takes a level 1's place";
  Click(Gallery()->setInSlotButton());
  Vorl::UI::Dialogs::MessageConfirmationDialog* warning = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (warning = Dialog<Vorl::UI::Dialogs::MessageConfirmationDialog>()) != nullptr; }, 300));
  Step(30);
  EXPECT_TRUE(pets.placed.empty()) << "nothing is placed before the player says yes";
  EXPECT_TRUE(Gallery()->infoPanelShown());
  // Warned once: the next press goes straight through, and once.
  Click(Gallery()->setInSlotButton());
  Click(Gallery()->setInSlotButton());
  ASSERT_TRUE(StepUntil([&] { return !pets.placed.empty() && !Gallery()->infoPanelShown(); }, 300));
  Step(30);
  EXPECT_EQ(pets.removed, std::vector<std::string>{"p-cat"});
  EXPECT_EQ(pets.placed, std::vector<std::string>{"p-cat-2"});
  EXPECT_EQ(Gallery()->grid()->count(), 6);
}

// A visitor whose life ends while its panel is open closes the panel, and the grid shows the list again.
TEST_F(PetsGalleryEndToEndTest, AVisitorsEndWhileItsPanelIsOpenClosesThePanel) {
  Start();
  ASSERT_TRUE(OpenGallery());
  Gallery()->OnPetInfoPressed(PetById("p-visitor"));
  ASSERT_TRUE(Gallery()->infoPanelShown());
  EXPECT_FALSE(Gallery()->setInSlotButton()->interactable()) << "the visitor sits in its slot";
  Gallery()->OnTemporaryPetTimeEnded(PetById("p-visitor"));
  EXPECT_FALSE(Gallery()->infoPanelShown());
  EXPECT_TRUE(Gallery()->gridView()->sceneObject()->isActive());
  EXPECT_EQ(Gallery()->grid()->count(), 5);
}

TEST_F(PetsGalleryEndToEndTest, ASecondMergeInTheSameVisitTakesPressesAgain) {
  for (const char* id : {"p-owl-c", "p-owl-d"}) {
    nlohmann::json owl = pets.pets[3];
    owl["id"] = id;
    pets.pets.push_back(owl);
  }
  Start();
  ASSERT_TRUE(OpenGallery());
  for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{{"p-owl-a", "p-owl-b"}, {"p-owl-c", "p-owl-d"}}) {
    SCOPED_TRACE(first);
    Gallery()->OnPetInfoPressed(PetById(first));
    Click(Gallery()->updateButton());
    ASSERT_TRUE(PickCandidate(second));
    EXPECT_TRUE(Gallery()->mergeButton()->interactable());
    Click(Gallery()->mergeButton());
    ASSERT_TRUE(StepUntil([&] { return Gallery()->mergeResultShown(); }, 300));
    Click(engine::TemplateParts(Gallery()->mergeView()->mergedPanel()->sceneObject()).Find<engine::Button>("_goToGalleryButton"));
    Step(3);
  }
  EXPECT_EQ(pets.merged, (std::vector<std::string>{"p-owl-a+p-owl-b", "p-owl-c+p-owl-d"}));
}

TEST_F(PetsGalleryEndToEndTest, ACardShowsItsRarityInStarsAndALockedPetItsLevelBesideTheLockWithoutMarks) {
  // The world's clock a year on: the visitor's stay follows it, five minutes from the server's now.
  world.options.serverTime += 365 * 86400;
  pets = sandbox::PetsWorld::Default(world.options.serverTime);
  for (auto& pet : pets.pets) {
    if (pet["id"] == "p-owl-a") pet["isNew"] = true;
    if (pet["id"] == "p-owl-b") {
      pet["isLocked"] = true;
      pet["isNew"] = true;
      pet["isInSlot"] = true;
      pet["rarity"] = 5;
      pet["level"] = 3;
    }
  }
  Start();
  ASSERT_TRUE(OpenGallery());
  Step(2);
  // One of the five pets is locked: the screen counts it alone.
  auto* galleryScreen = dynamic_cast<Vorl::PetsGalleryScreen*>(uiManager->currentScreen());
  ASSERT_NE(galleryScreen, nullptr);
  EXPECT_EQ(galleryScreen->GetPetsCount(), 1u);
  std::vector<Vorl::PetGridItem*> cards;
  Gallery()->grid()->sceneObject()->FindComponentsInChildren<Vorl::PetGridItem>(cards, true);
  const auto card = [&](const std::string& id) -> Vorl::PetGridItem* {
    for (auto* c : cards)
      if (c->sceneObject()->isActive() && c->pet() && c->pet()->id == id) return c;
    return nullptr;
  };
  struct Row {
    const char* id;
    int stars;
    const char* level;
    bool lock, newMark, inSlotMark;
  };
  for (const Row& row : {Row{"p-owl-b", 5, "3", true, false, false}, Row{"p-owl-a", 2, "1", false, true, false},
                         Row{"p-cat", 2, "1", false, false, true}}) {
    SCOPED_TRACE(row.id);
    Vorl::PetGridItem* c = card(row.id);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->levelItem(), nullptr);
    ASSERT_NE(c->starsPanel(), nullptr);
    EXPECT_EQ(c->starsPanel()->shownStars(), row.stars);
    EXPECT_EQ(c->levelItem()->levelText()->text(), row.level);
    EXPECT_TRUE(c->levelItem()->levelText()->sceneObject()->isActive());
    EXPECT_EQ(c->levelItem()->lockShown(), row.lock);
    EXPECT_EQ(c->newMarkShown(), row.newMark);
    EXPECT_EQ(c->inSlotMarkShown(), row.inSlotMark);
    // One tick's yield: the sandbox's pets make 10 of one product a tick.
    ASSERT_NE(c->resourceView(), nullptr);
    ASSERT_EQ(c->resourceView()->shownTexts().size(), 1u);
    EXPECT_NE(c->resourceView()->shownTexts()[0].find("10"), std::string::npos);
  }
  // Only the temporary visitor counts down its life, also on a card that showed it before.
  ASSERT_NE(card("p-visitor"), nullptr);
  EXPECT_TRUE(card("p-visitor")->timerShown());
  auto* countdown = card("p-visitor")->sceneObject()->FindComponentInChildren<Vorl::Widgets::TimerBase>(true);
  ASSERT_NE(countdown, nullptr);
  const double left = (countdown->endTime() - Vorl::Widgets::TimerBase::Now()).TotalSeconds();
  EXPECT_GT(left, 200) << countdown->FormattedTimeLeft();
  EXPECT_LE(left, 300) << countdown->FormattedTimeLeft();
  EXPECT_FALSE(card("p-owl-a")->timerShown());
  Vorl::PetGridItem* recycled = card("p-visitor");
  recycled->Initialize(PetById("p-owl-a"), nullptr);
  EXPECT_FALSE(recycled->timerShown());
  recycled->Initialize(PetById("p-visitor"), nullptr);
  // The card takes the configured colour of its rarity.
  const auto petsConfig = Vorl::GameConfig::ModuleConfig<Vorl::Config::PetsConfig>();
  ASSERT_TRUE(petsConfig);
  const engine::Color legendary = petsConfig->GetRarityColor(Vorl::Config::PetRarityTypes::legendary);
  engine::SceneObject* stripe = card("p-owl-b")->sceneObject()->FindChild("_rarityStripe");
  ASSERT_NE(stripe, nullptr);
  const engine::Color shown = stripe->FindComponent<engine::Image>()->color();
  EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(legendary.r, legendary.g, legendary.b));
  // The badge's own rules: an unknown level leaves the text empty; the plain lock hides the level.
  Vorl::PetLevelItem* badge = card("p-owl-a")->levelItem();
  badge->SetLevel(-1);
  EXPECT_EQ(badge->levelText()->text(), "");
  badge->SetLock(true);
  EXPECT_TRUE(badge->lockShown());
  EXPECT_FALSE(badge->levelText()->sceneObject()->isActive());
  card("p-owl-a")->starsPanel()->SetRarity(0);
  EXPECT_EQ(card("p-owl-a")->starsPanel()->shownStars(), 0);
}

TEST_F(PetsGalleryEndToEndTest, AMergeWithoutAnEqualPetTellsWhyAndOneOverProduceAsksFirst) {
  for (auto& pet : pets.pets)
    if (pet["id"] == "p-owl-b") pet["production"]["currentState"] = 2;
  Start();
  ASSERT_TRUE(OpenGallery());
  // The cat has no equal: the button tells why and sends nothing.
  Gallery()->OnPetInfoPressed(PetById("p-cat"));
  Click(Gallery()->updateButton());
  ASSERT_TRUE(Gallery()->mergeViewShown());
  EXPECT_EQ(engine::TemplateParts(Gallery()->sceneObject()).Find<engine::Text>("_screenTitle")->text(), "Level up");
  // No candidate: the hint shows at once, the second slot takes no press, the button sends nothing.
  EXPECT_TRUE(Gallery()->mergeCandidates().empty());
  ASSERT_NE(MergeHint(), nullptr);
  EXPECT_EQ(MergeHint()->text(), "You don't have the same pet");
  EXPECT_FALSE(Gallery()->mergeView()->secondSlot()->interactable());
  Click(Gallery()->mergeButton());
  ASSERT_NE(MergeHint(), nullptr);
  Step(30);
  EXPECT_TRUE(pets.merged.empty());
  // An owl has produced: the warning asks first; yes merges once.
  Click(engine::TemplateParts(Gallery()->sceneObject()).Find<engine::Button>("_backButton"));
  EXPECT_EQ(MergeHint(), nullptr) << "leaving the merge closes its hint";
  Gallery()->OnPetInfoPressed(PetById("p-owl-a"));
  Click(Gallery()->updateButton());
  EXPECT_EQ(MergeHint(), nullptr);
  EXPECT_TRUE(Gallery()->mergeView()->secondSlot()->interactable());
  ASSERT_TRUE(PickCandidate("p-owl-b"));
  Click(Gallery()->mergeButton());
  Vorl::UI::Dialogs::MessageConfirmationDialog* warning = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (warning = Dialog<Vorl::UI::Dialogs::MessageConfirmationDialog>()) != nullptr; }, 300));
  Step(30);
  EXPECT_TRUE(pets.merged.empty());
  ASSERT_TRUE(warning->parameter().onButtonYesPressed);
  warning->parameter().onButtonYesPressed();
  ASSERT_TRUE(StepUntil([&] { return Gallery()->mergeResultShown(); }, 300));
  EXPECT_EQ(pets.merged, (std::vector<std::string>{"p-owl-a+p-owl-b"}));
}

TEST_F(PetsGalleryEndToEndTest, APetsPanelShowsTheYieldOfAFullStorageItsTimeAndShareEvenForHugeServerNumbers) {
  for (auto& pet : pets.pets)
    if (pet["id"] == "p-owl-b") {
      pet["production"]["maxTickAmount"] = 2147483647;
      pet["production"]["products"] = {{{"id", 1}, {"count", uint64_t{1} << 40}}};
      pet["production"]["storagePercent"] = 0.125;
    }
  Start();
  ASSERT_TRUE(OpenGallery());
  struct Row {
    const char* id;
    const char* yield;
    const char* time;
    const char* share;
  };
  // The sandbox ticks every minute: an owl's three ticks fill in three minutes.
  for (const Row& row : {Row{"p-owl-a", "30", "3 min", "0%"}, Row{"p-owl-b", "18446744073709551615", "35791394 h", "12%"}}) {
    SCOPED_TRACE(row.id);
    Gallery()->OnPetInfoPressed(PetById(row.id));
    Vorl::PetResourceInfoPanel* panel = Gallery()->resourceInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sceneObject()->isActive());
    EXPECT_EQ(panel->shownRewards(), std::vector<std::string>{row.yield});
    EXPECT_EQ(panel->timeItem()->timerText()->text(), row.time);
    EXPECT_EQ(panel->storageItem()->percentText()->text(), row.share);
  }
  // Halves go to the even neighbour; what is not a number shows as none.
  for (const auto& [fraction, percent] : std::vector<std::pair<float, int64_t>>{
           {0.125f, 12}, {0.135f, 14}, {0.5f, 50}, {std::nanf(""), 0}, {1e30f, std::numeric_limits<int64_t>::max()}})
    EXPECT_EQ(Vorl::StorageInfoItem::ConvertToCorrectValues(fraction), percent) << fraction;
}

TEST_F(PetsGalleryEndToEndTest, AMergeAnsweredWithoutANewPetGivesTheButtonBackAndTheListAgain) {
  pets.mergeWithoutNewPet = true;
  Start();
  ASSERT_TRUE(OpenGallery());
  Gallery()->OnPetInfoPressed(PetById("p-owl-a"));
  Click(Gallery()->updateButton());
  ASSERT_TRUE(PickCandidate("p-owl-b"));
  Click(Gallery()->mergeButton());
  ASSERT_TRUE(StepUntil([&] { return pets.merged.size() == 1u && !Gallery()->mergeViewShown(); }, 300));
  EXPECT_FALSE(Gallery()->mergeResultShown());
  EXPECT_FALSE(Gallery()->mergeView()->mergeButton()->loadingShown());
  EXPECT_EQ(Gallery()->grid()->count(), 5);
  // The merge may be tried again.
  Gallery()->OnPetInfoPressed(PetById("p-owl-a"));
  Click(Gallery()->updateButton());
  ASSERT_TRUE(PickCandidate("p-owl-b"));
  EXPECT_TRUE(Gallery()->mergeButton()->interactable());
  EXPECT_TRUE(Gallery()->mergeView()->mergeButton()->buttonWithHint()->isActiveState());
}

TEST_F(PetsGalleryEndToEndTest, ThePetsOfferShowsBesideAPetOfItsSubtypeAndOnlyLeadsToItsDialog) {
  pets.offerOn = true;
  Start();
  ASSERT_TRUE(OpenGallery());
  auto& offers = *initializer->game().petOffersController;
  ASSERT_TRUE(offers.IsOfferConfigActiveAndHaveContent());
  // The offered fox is of the owls' subtype, and so is every pet of the sandbox.
  Gallery()->OnPetInfoPressed(PetById("p-owl-a"));
  ASSERT_TRUE(Gallery()->infoPanelShown());
  Vorl::PetRealOfferWidgetView* widget = Gallery()->offerWidget();
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->fromPlace(), "fromPetGallery");
  EXPECT_FALSE(widget->contentItem()->buyButton()->interactable()) << "the gallery's widget does not sell";
  // Another pet's panel makes a widget of its own in place of the last one.
  Gallery()->OnPetInfoPressed(PetById("p-cat"));
  Step();
  std::vector<Vorl::PetRealOfferWidgetView*> widgets;
  Gallery()->sceneObject()->FindComponentsInChildren<Vorl::PetRealOfferWidgetView>(widgets, true);
  EXPECT_EQ(widgets.size(), 1u);
  ASSERT_TRUE(Gallery()->offerWidget());
  offers.checkedPlaces.clear();
  Click(Gallery()->offerWidget()->goToPopupButton());
  Step();
  EXPECT_EQ(offers.checkedPlaces, std::vector<std::string>{"fromPetGallery"});
  EXPECT_FALSE(Gallery()->infoPanelShown()) << "the way to the offer's dialog closes the panel";
  EXPECT_FALSE(Gallery()->offerWidget());
  EXPECT_EQ(server.RequestCount("api/payment/googlePlay"), 0u);
}

TEST_F(PetsScreenEndToEndTest, TheReceivedDialogShowsEachPetAndTheFoodThatCameAndARibbonOnlyForSeveralPets) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return Controller().isEnabled && Controller().currentFood() > 0; }, 600));
  const uint64_t food = Controller().currentFood();
  std::vector<Vorl::Config::Pet> two(2);
  two[0].id = "r-1";
  two[0].name = "<b>Rex</b>";
  two[0].type = 2;
  two[1].id = "r-2";
  two[1].type = 3;
  Controller().ShowPetRewardDialog(two, Vorl::ProductBasic{30, Vorl::ProductType::Food});
  Vorl::FeatureDialogs::PetsReceiveDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (dialog = Dialog<Vorl::FeatureDialogs::PetsReceiveDialog>()) != nullptr; }, 300));
  ASSERT_TRUE(StepUntil([&] { return dialog->view() != nullptr; }, 60));
  auto* view = dynamic_cast<Vorl::FeatureDialogs::PetsReceiveDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shownPets(), 2u);
  EXPECT_TRUE(view->ribbonShown());
  EXPECT_EQ(view->ribbonText()->text(), "You've got new pets!");
  ASSERT_TRUE(view->foodShown());
  EXPECT_EQ(view->foodItem()->FindComponent<Vorl::FoodGridItem>()->countText()->text(), "x30");
  // The food reached the stock once, before the dialog told of it; a name is shown as typed.
  EXPECT_EQ(Controller().currentFood(), food + 30);
  std::vector<Vorl::PetGridItem*> all, cards;
  view->sceneObject()->FindComponentsInChildren<Vorl::PetGridItem>(all, true);
  for (auto* card : all)
    if (card->sceneObject()->isActiveInTree()) cards.push_back(card);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->nameText()->text(), "<b>Rex</b>");
  EXPECT_FALSE(cards[0]->nameText()->showsMarkup());
  // One pet and no food: no ribbon, no food badge; a parameter of another kind shows no food.
  struct Row {
    Vorl::FeatureDialogs::PetReceiveOpenParams parameters;
    size_t pets;
    bool ribbon, food;
  };
  for (const Row& row : {Row{{std::any(), std::any(std::vector<Vorl::Config::Pet>(1))}, 1, false, false},
                         Row{{std::any(Vorl::ProductBasic{5, Vorl::ProductType::Food}), std::any()}, 0, false, true},
                         Row{{std::any(std::string("food")), std::any(std::vector<Vorl::Config::Pet>{})}, 0, true, false}}) {
    view->Fill(row.parameters);
    Step();
    EXPECT_EQ(view->shownPets(), row.pets);
    EXPECT_EQ(view->ribbonShown(), row.ribbon);
    EXPECT_EQ(view->foodShown(), row.food);
  }
}

class PetsTopEndToEndTest : public PetsScreenEndToEndTest {
 protected:
  Vorl::PetsTopScreenView* Top() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::PetsTopScreenView*>(screen->view()) : nullptr;
  }
  void PressTop() {
    ASSERT_TRUE(Open());
    Click(View()->topButton());
  }
  std::vector<Vorl::PetsTopPlayerSlot*> Rows() const {
    std::vector<Vorl::PetsTopPlayerSlot*> rows;
    Top()->list()->sceneObject()->FindComponentsInChildren<Vorl::PetsTopPlayerSlot>(rows, true);
    std::vector<Vorl::PetsTopPlayerSlot*> shown;
    for (auto* row : rows)
      if (row->sceneObject()->isActiveInTree() && row->data().user) shown.push_back(row);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->data().rank < b->data().rank; });
    return shown;
  }
};

TEST_F(PetsTopEndToEndTest, TheTopListsTheServersOrderWithPlainNamesAndTheOwnRowAtPlaceZeroAndARowOpensItsProfile) {
  Start();
  PressTop();
  ASSERT_TRUE(StepUntil([&] { return Top() && !LoadingVisible() && Top()->list()->count() == 3; }, 4000)) << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/collectionPets/top"), 1);
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3u; }, 60));
  const auto rows = Rows();
  EXPECT_EQ(rows[0]->placeText()->text(), "1.");
  EXPECT_EQ(rows[0]->pointsText()->text(), "40");
  EXPECT_EQ(rows[1]->nameText()->text(), "<b>Kit</b> &amp; co");
  EXPECT_FALSE(rows[1]->nameText()->showsMarkup()) << "a name is plain text";
  EXPECT_EQ(rows[1]->nameText()->renderedText(), "<b>Kit</b> &amp; co");
  EXPECT_FALSE(rows[0]->avatarReset());
  EXPECT_TRUE(rows[2]->avatarReset()) << "a blocked player shows no photo";
  // The player is not in the top: the own row stands at place 0 with the own name.
  Vorl::PetsTopPlayerSlot* own = Top()->footer();
  EXPECT_EQ(own->placeText()->text(), "0.");
  EXPECT_EQ(own->pointsText()->text(), "0");
  EXPECT_EQ(own->nameText()->text(), Vorl::PlayerStats::Current()->profile().firstName);
  EXPECT_TRUE(own->highlighted());
  EXPECT_FALSE(rows[0]->highlighted());
  // The blocked player's row opens nothing; another's opens that player's profile.
  rows[2]->Press();
  Step(10);
  EXPECT_EQ(CurrentScreen(), "PetsTopScreen");
  rows[0]->Press();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "ProfileScreen" && !LoadingVisible(); }, 4000)) << CurrentScreen();
}

TEST_F(PetsTopEndToEndTest, AnEmptyOrFailedTopReturnsToThePetsHouse) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failed" : "empty");
    if (fail) server.SetHandler("api/collectionPets/top", [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Error(500, 1, "down"); });
    else pets.top = json::array();
    if (!fail) Start();
    const int asked = server.RequestCount("api/collectionPets/top");
    PressTop();
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/collectionPets/top") > asked; }, 2000));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen" && !LoadingVisible(); }, 4000)) << CurrentScreen();
  }
}

// The combined sale while the storage gathers twice as fast: its storage button leads to the
// pets screen, which opens the storage; opened over the pets screen it opens the storage there.
TEST_F(PetsScreenEndToEndTest, TheCombinedSaleLeadsToTheStorageFromAnyScreen) {
  using Vorl::FeatureDialogs::CombinedSalesX2Dialog;
  using Vorl::FeatureDialogs::CombinedSalesX2DialogView;
  pets.module["isRegularX2Enabled"] = true;
  pets.module["petStorage"]["leaguePointsXnFinishTime"] = static_cast<int64_t>(world.options.serverTime) + 3600;
  Start();
  ASSERT_TRUE(StepUntil([&] { return Controller().petsSaleNxService().isSalesNxActive; }, 600)) << "the storage's sale runs";
  auto open = [&] {
    if (!Dialog<CombinedSalesX2Dialog>()) initializer->game().vorlUI->CheckCombinedSalesXNDialog(true, "fromLeagueStatusWidget");
    return StepUntil([&] { return Dialog<CombinedSalesX2Dialog>() != nullptr; }, 300);
  };
  ASSERT_TRUE(open());
  auto* view = dynamic_cast<CombinedSalesX2DialogView*>(Dialog<CombinedSalesX2Dialog>()->view());
  ASSERT_TRUE(view);
  EXPECT_NE(view->storageDescription()->text().find("accumulates x2 more"), std::string::npos) << view->storageDescription()->text();
  EXPECT_EQ(view->receiveText()->text(), "Receive!");
  EXPECT_FALSE(view->timer()->text()->text().empty()) << "the storage sale counts down";

  Click(view->storageButton());
  ASSERT_TRUE(StepUntil([&] { return Screen() != nullptr && !LoadingVisible(); }, 900)) << "the pets screen opens";
  ASSERT_TRUE(StepUntil([&] { return Asked("PetsStorageDialog") == 1; }, 300)) << "with its storage";
  EXPECT_EQ(Dialog<CombinedSalesX2Dialog>(), nullptr) << "the sale went";
  // The player closes the storage; the sale, asked again, is not queued behind it.
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::PetsStorageDialog>() != nullptr; }, 300));
  Dialog<Vorl::FeatureDialogs::PetsStorageDialog>()->view()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::PetsStorageDialog>() == nullptr; }, 300));

  ASSERT_TRUE(open());
  view = dynamic_cast<CombinedSalesX2DialogView*>(Dialog<CombinedSalesX2Dialog>()->view());
  EXPECT_EQ(view->receiveText()->text(), "Receive!") << "shown again, one mark";
  Click(view->storageButton());
  ASSERT_TRUE(StepUntil([&] { return Asked("PetsStorageDialog") == 2; }, 300)) << "the storage over the pets screen, its points asked anew";
  EXPECT_NE(Screen(), nullptr);
}

// The storage's sale runs when the app starts: its pets record comes after the start-up's checks,
// and the combined sale still opens by itself, once, without the player looking for it.
TEST_F(PetsScreenEndToEndTest, TheStoragesSaleOpensAtStartupOnceThePetsRecordHasCome) {
  using Vorl::FeatureDialogs::CombinedSalesX2Dialog;
  pets.module["isRegularX2Enabled"] = true;
  pets.module["petStorage"]["leaguePointsXnFinishTime"] = static_cast<int64_t>(world.options.serverTime) + 3600;
  Start();
  ASSERT_TRUE(PetsReady());
  ASSERT_TRUE(StepUntil([&] { return Dialog<CombinedSalesX2Dialog>() != nullptr; }, 900)) << "the sale opens by itself";
  Dialog<CombinedSalesX2Dialog>()->view()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<CombinedSalesX2Dialog>() == nullptr; }, 300));
  EXPECT_FALSE(StepUntil([&] { return Dialog<CombinedSalesX2Dialog>() != nullptr; }, 180)) << "once";
  EXPECT_EQ(Dialog<Vorl::FeatureDialogs::PetsStorageWelcomeDialog>(), nullptr) << "the combined sale stands for the storage's";
}

// The server's popups after a change of the pets open at start-up, the rebalance first, once the
// player's pets record has come with the options load after the lobby. Each take
// sends one request however often it is pressed; the rebalance's coins come as the server's balance,
// the conversion's league points are mirrored once after their flight; a popup the server no
// longer grants closes with nothing added.
TEST_F(PetsScreenEndToEndTest, ThePopupsTakeTheServersProductOnceAndARefusalClosesWithNothing) {
  using Vorl::FeatureDialogs::PetsConversionDialog;
  using Vorl::FeatureDialogs::PetsPopupDialogViewBase;
  using Vorl::FeatureDialogs::PetsRebalanceDialog;
  pets.AddPopups();
  Start();
  ASSERT_TRUE(PetsReady());
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsRebalanceDialog>() != nullptr; }, 600)) << "the rebalance first";
  auto* rebalance = dynamic_cast<PetsPopupDialogViewBase*>(Dialog<PetsRebalanceDialog>()->view());
  ASSERT_TRUE(rebalance && rebalance->product());
  EXPECT_EQ(rebalance->buttonText()->text().rfind("Get 300 ", 0), 0u) << rebalance->buttonText()->text();
  EXPECT_EQ(rebalance->eventDescription()->text(), "The pets have become stronger!");
  const long long coins = sandbox::Answer::StatusMoney();
  server.HoldAnswers("api/collectionPets/giveMoney");
  Click(engine::TemplateParts(rebalance->sceneObject()).Find<engine::Button>("_takeButton"));
  Click(engine::TemplateParts(rebalance->sceneObject()).Find<engine::Button>("_takeButton"));
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/collectionPets/giveMoney") == 1; }, 300));
  Step(10);
  EXPECT_EQ(server.HeldCount("api/collectionPets/giveMoney"), 1u) << "one press, one request";
  server.StopHolding("api/collectionPets/giveMoney");
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsRebalanceDialog>() == nullptr; }, 900)) << "closed after the flight";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins + 300);
  ASSERT_TRUE(StepUntil([&] { return initializer->game().playerStats->money().value() == static_cast<uint64_t>(coins + 300); }, 300))
      << "the balance is the server's, not added twice";

  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsConversionDialog>() != nullptr; }, 600)) << "then the conversion";
  auto* conversion = dynamic_cast<PetsPopupDialogViewBase*>(Dialog<PetsConversionDialog>()->view());
  ASSERT_TRUE(conversion);
  EXPECT_EQ(conversion->buttonText()->text().rfind("Get 25 ", 0), 0u) << conversion->buttonText()->text();
  const uint64_t points = initializer->game().playerStats->profile().points;
  Click(engine::TemplateParts(conversion->sceneObject()).Find<engine::Button>("_takeButton"));
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsConversionDialog>() == nullptr; }, 900));
  EXPECT_EQ(initializer->game().playerStats->profile().points, points + 25) << "mirrored once, after the flight";
  EXPECT_EQ(pets.popupRewardsGiven, (std::vector<int>{1, 2}));
  const auto& checks = Controller().dialogChecks;
  EXPECT_EQ(std::count(checks.begin(), checks.end(), "popup 1"), 1) << "once, when the record came";
  EXPECT_EQ(std::count(checks.begin(), checks.end(), "welcome"), 2) << "the start-up's without a record, then with it";
  EXPECT_EQ(Asked("PetsRebalanceDialog"), 1u);
  EXPECT_EQ(Asked("PetsConversionDialog"), 1u);
  // The next options load finds the popups still in the client's record: the start-up's checks
  // do not come back with it.
  Controller().Initialize();
  Step(30);
  EXPECT_EQ(Asked("PetsConversionDialog"), 1u);
  EXPECT_FALSE(Controller().startupChecksWaiting());

  // Asked again, the server has nothing left to give: the dialog closes and nothing is added.
  Controller().CheckPetsPopup(2);
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsConversionDialog>() != nullptr; }, 300));
  conversion = dynamic_cast<PetsPopupDialogViewBase*>(Dialog<PetsConversionDialog>()->view());
  Click(engine::TemplateParts(conversion->sceneObject()).Find<engine::Button>("_takeButton"));
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsConversionDialog>() == nullptr; }, 300));
  EXPECT_EQ(initializer->game().playerStats->profile().points, points + 25);
  EXPECT_EQ(server.RequestCount("api/collectionPets/giveMoney"), 3u);
}

// The common tutorial's welcome leads to the house; the tutorial's pages, closed by the back key,
// move the tutorial on once, and a later close sends nothing.
TEST_F(PetsScreenEndToEndTest, TheTutorialPagesEndTheCommonTutorialOnceHoweverTheyClose) {
  using Vorl::FeatureDialogs::PetsTutorMultipageDialog;
  using Vorl::FeatureDialogs::PetsWelcomeDialog;
  using Vorl::FeatureDialogs::PetsWelcomeDialogView;
  pets.module["tutorialStep"] = 1;
  Start();
  ASSERT_TRUE(PetsReady());
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsWelcomeDialog>() != nullptr; }, 600)) << "the common tutorial's welcome";
  EXPECT_EQ(Asked("PetsWelcomeDialog"), 1u) << "from the start-up, once the record came";
  auto* welcome = dynamic_cast<PetsWelcomeDialogView*>(Dialog<PetsWelcomeDialog>()->view());
  ASSERT_TRUE(welcome);
  EXPECT_TRUE(welcome->raysTurning());
  Step(60, 1.0f);
  EXPECT_TRUE(welcome->raysTurning()) << "swing after swing";
  Click(engine::TemplateParts(welcome->sceneObject()).Find<engine::Button>("_continueButton"));
  ASSERT_TRUE(StepUntil([&] { return Screen() != nullptr && !LoadingVisible(); }, 900)) << "the pets' house";
  EXPECT_TRUE(pets.tutorialSteps.empty());

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    Controller().OpenDialog("PetsTutorMultipageDialog");
    ASSERT_TRUE(StepUntil([&] { return Dialog<PetsTutorMultipageDialog>() != nullptr; }, 300));
    Dialog<PetsTutorMultipageDialog>()->view()->HideClick();
    ASSERT_TRUE(StepUntil([&] { return Dialog<PetsTutorMultipageDialog>() == nullptr; }, 300));
    Step(30);
    EXPECT_EQ(pets.tutorialSteps, std::vector<std::string>{"2"}) << "the temporary pet's step, once";
    EXPECT_EQ(Controller().tutorialState(), Vorl::Config::TutorialState::temporaryPetTutorial);
  }
}

// The visitor's welcome names it plainly and closes itself when it leaves; its goodbye leads to a
// shop without the timed offers.
TEST_F(PetsScreenEndToEndTest, TheVisitorsWelcomeClosesWhenItLeavesAndItsGoodbyeOpensTheShopWithoutTimedOffers) {
  using Vorl::FeatureDialogs::PetOffersDialog;
  using Vorl::FeatureDialogs::TemporaryPetLeaveDialog;
  using Vorl::FeatureDialogs::TemporaryPetLeaveDialogView;
  using Vorl::FeatureDialogs::TemporaryPetWelcomeDialog;
  using Vorl::FeatureDialogs::TemporaryPetWelcomeDialogView;
  pets.module["tutorialStep"] = 2;
  json& visitor = pets.module["locations"][0]["floors"][1]["slots"][0]["pet"];
  visitor["name"] = "<b>Comet</b>";
  visitor["deadTime"] = static_cast<int64_t>(world.options.serverTime) + 300;
  // The countdowns follow the stepped engine clock.
  const Vorl::Utils::DateTime start = Vorl::Utils::DateTime::Now();
  Vorl::Widgets::TimerBase::SetClockForTests([start] { return start.AddTicks(static_cast<int64_t>(engine::Time::time() * 1e7)); });
  struct ClockBack {
    ~ClockBack() { Vorl::Widgets::TimerBase::SetClockForTests(nullptr); }
  } clockBack;
  Start();
  ASSERT_TRUE(PetsReady());
  ASSERT_TRUE(StepUntil([&] { return Dialog<TemporaryPetWelcomeDialog>() != nullptr; }, 600)) << "the visitor's welcome";
  auto* welcome = dynamic_cast<TemporaryPetWelcomeDialogView*>(Dialog<TemporaryPetWelcomeDialog>()->view());
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->ribbonText()->text(), "Visitor");
  const std::string leaving = welcome->petWillLeaveDescription()->text();
  EXPECT_NE(leaving.find("Comet"), std::string::npos) << leaving;
  EXPECT_EQ(leaving.find("<b>"), std::string::npos) << "the name as typed, never markup: " << leaving;
  EXPECT_NE(leaving.find(" will leave in:"), std::string::npos) << leaving;
  EXPECT_TRUE(welcome->timer()->InProgress());
  // Five minutes later the visitor is gone, and so is its welcome.
  ASSERT_TRUE(StepUntil([&] { return Dialog<TemporaryPetWelcomeDialog>() == nullptr; }, 400, 1.0f));

  Controller().OpenDialog("TemporaryPetLeaveDialog");
  ASSERT_TRUE(StepUntil([&] { return Dialog<TemporaryPetLeaveDialog>() != nullptr; }, 300));
  auto* leave = dynamic_cast<TemporaryPetLeaveDialogView*>(Dialog<TemporaryPetLeaveDialog>()->view());
  EXPECT_EQ(leave->leaveTitle()->text(), "Gone");
  EXPECT_EQ(leave->howToGetPetBackDescription()->text(), "Comet left");
  Vorl::Config::Current::petsConfig()->temporaryPet->isDead = true;
  std::vector<std::any> shops;
  uiManager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any& parameter) {
    if (type->name() == "PetOffersDialog") shops.push_back(parameter);
  });
  Click(engine::TemplateParts(leave->sceneObject()).Find<engine::Button>("_shopButton"));
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetOffersDialog>() != nullptr && Dialog<TemporaryPetLeaveDialog>() == nullptr; }, 300));
  ASSERT_EQ(shops.size(), 1u);
  const auto* shown = std::any_cast<Vorl::FeatureDialogs::PetOffersShowParameters>(&shops[0]);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->showWidgetOffers);
  EXPECT_TRUE(shown->showRealPackOffers && shown->showGoldPackOffers);
  EXPECT_FALSE(Vorl::Config::Current::petsConfig()->temporaryPet->isDead) << "seen off";
}

// The bonus ladder of 100, 300 and 600 points at 5, 10 and 15 %: lit up to the bonus reached,
// the points still needed for the next, and lit anew when the server pushes new points.
TEST_F(PetsScreenEndToEndTest, TheBonusLadderLightsUpToTheBonusReachedAndFollowsThePushedPoints) {
  using Vorl::FeatureDialogs::PetsVPBonusDialog;
  using Vorl::FeatureDialogs::PetsVPBonusDialogView;
  pets.module["petsRatingInfo"]["checkpointVorlPassPoints"] = 299;
  engine::Preferences::SetInt("petVPBonusReceivedFirstTime", 1);
  Start();
  ASSERT_TRUE(PetsReady());
  Controller().OpenDialog("PetsVPBonusDialog");
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsVPBonusDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<PetsVPBonusDialogView*>(Dialog<PetsVPBonusDialog>()->view());
  ASSERT_TRUE(view);
  auto& bar = view->progressPanel().progressBar();
  ASSERT_GE(bar.checkpointBlocks().size(), 4u) << "the template has more blocks than checkpoints";
  EXPECT_EQ(bar.filled(), 3u);
  EXPECT_EQ(engine::Preferences::GetInt("petVPBonusReceivedFirstTime", 1), 0);
  const std::string described = view->progressPanel().progressDescription()->text();
  EXPECT_NE(described.find("Dial 1 more"), std::string::npos) << described;
  EXPECT_NE(described.find("by 10%"), std::string::npos) << described;
  const struct {
    uint64_t points;
    std::vector<bool> lit;
  } rows[] = {{299, {true, false, false}}, {600, {true, true, true}}, {50, {false, false, false}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.points);
    if (row.points != 299) sandbox::PetsPushes::UpdateCheckpointPoints(socket, row.points);
    EXPECT_TRUE(StepUntil([&] {
      for (size_t i = 0; i < row.lit.size(); ++i)
        if (bar.checkpointBlocks()[i].isActive() != row.lit[i]) return false;
      return true;
    }, 300));
  }
  EXPECT_EQ(Controller().GetNextPercent(), 5);
  EXPECT_EQ(bar.checkpointBlocks()[0].type(), Vorl::FeatureDialogs::VPBonusCheckpointBlockType::first);
  EXPECT_EQ(bar.checkpointBlocks()[1].type(), Vorl::FeatureDialogs::VPBonusCheckpointBlockType::common);
  EXPECT_EQ(bar.checkpointBlocks()[2].type(), Vorl::FeatureDialogs::VPBonusCheckpointBlockType::last);
  EXPECT_FALSE(bar.checkpointBlocks()[3].initialized()) << "a block without a checkpoint keeps its template look";
  EXPECT_EQ(bar.checkpointBlocks()[0].points()->text(), "100");
  // Closed, the ladder no longer follows the pushes.
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsVPBonusDialog>() == nullptr; }, 300));
  sandbox::PetsPushes::UpdateCheckpointPoints(socket, 700);
  Step(30);
}

// The storage sale's welcome tells the sale's factor and leads to the safe over the pets' house.
TEST_F(PetsScreenEndToEndTest, TheStorageSalesWelcomeTellsItsFactorAndLeadsToTheSafe) {
  using Vorl::FeatureDialogs::PetsStorageWelcomeDialog;
  using Vorl::FeatureDialogs::PetsStorageWelcomeDialogView;
  pets.module["petStorage"]["leaguePointsXnFinishTime"] = static_cast<int64_t>(world.options.serverTime) + 3600;
  pets.module["petStorage"]["multiplier"] = 4;
  Start();
  ASSERT_TRUE(PetsReady());
  ASSERT_TRUE(StepUntil([&] { return Controller().petsSaleNxService().isSalesNxActive; }, 600));
  initializer->game().vorlUI->CheckSalesNxPetsStorageDialog(true);
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetsStorageWelcomeDialog>() != nullptr; }, 600)) << "the sale announced";
  auto* view = dynamic_cast<PetsStorageWelcomeDialogView*>(Dialog<PetsStorageWelcomeDialog>()->view());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->titleText()->text(), "x4 for all points!");
  EXPECT_EQ(view->counterText()->text(), "x4");
  EXPECT_NE(view->step2Text()->text().find(" 4 times!"), std::string::npos) << view->step2Text()->text();
  Click(engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_storageButton"));
  Click(engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_storageButton"));
  ASSERT_TRUE(StepUntil([&] { return Screen() != nullptr && !LoadingVisible(); }, 900)) << "the pets screen opens";
  ASSERT_TRUE(StepUntil([&] { return Asked("PetsStorageDialog") == 1; }, 300)) << "with its safe, once";
}

}  // namespace
}  // namespace startup_test
