// The timed pets offer as the app runs it against the sandbox: the start-up asks for its dialog
// once the store can sell, the bank shows its widget with the store's price and the old one, and
// a pack bought there ends the offer once the server has verified it and given the fox and the
// food, even when the bank was closed before the answer came.
#include <algorithm>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "dialogs/games/PetRealOffersDialog.h"
#include "dialogs/games/PetsReceiveDialog.h"
#include "dialogs/shop/BankDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetRealOfferDialogContentItemView.h"
#include "progress/pets/PetRealOfferWidgetContentItemView.h"
#include "progress/pets/PetsLocationView.h"
#include "platform/PlatformStore.h"
#include "progress/pets/PetRealOfferWidgetView.h"
#include "engine/ui/Ui.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/PetsRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/BankWidgetController.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::BankDialog;
using Vorl::FeatureDialogs::BankDialogView;

class PetsOfferEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    // A known player's start-up loads the full options before the lobby, which checks its offers.
    world.returningPlayer = true;
    pets = sandbox::PetsWorld::Default(world.options.serverTime);
    pets.offerOn = true;
    sandbox::InstallPetsRoutes(server, socket, pets);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutPetsIntoOptions(snapshot, pets);
    sandbox::SetOptionsSnapshot(server, snapshot);
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    payments->featureSkus.insert(sandbox::kPetOfferSku);
    payments->onCredited = [this](const std::string& sku, const nlohmann::json&) { sandbox::CreditPetOffer(pets, sku); };
    sandbox::InstallPaymentRoutes(server, packs, payments);
    paytest::UseStore({{sandbox::kPetOfferSku, sandbox::kPetOfferPrice, "Pets offer", ""}});
  }
  BankDialog* Bank() const {
    auto* bank = dynamic_cast<BankDialog*>(uiManager->FindCachedDialog(&Vorl::UI::UiTypes::Of<BankDialog>()));
    return bank && bank->isVisible() ? bank : nullptr;
  }
  Vorl::PetOffersController& Offers() { return *initializer->game().petOffersController; }

  sandbox::PetsWorld pets;
};

TEST_F(PetsOfferEndToEndTest, TheBanksPetsOfferSellsItsPackOnceAndTheServersVerificationEndsItEvenAfterTheBankClosed) {
  // The start-up's checks come long after its first frame.
  StartApp();
  std::vector<std::string> asked;
  uiManager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any& parameter) {
    if (type->name() == "PetRealOffersDialog") {
      const auto* place = std::any_cast<std::string>(&parameter);
      asked.push_back(place ? *place : "?");
    }
  });
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  ASSERT_TRUE(StepUntil([&] { return !asked.empty(); }, 600)) << "the start-up asks for the offer's dialog once the store sells";
  EXPECT_EQ(asked, std::vector<std::string>{"auto"});
  // The player closes the offer's own dialog and buys in the bank.
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::PetRealOffersDialog>() != nullptr; }, 300));
  Dialog<Vorl::FeatureDialogs::PetRealOffersDialog>()->view()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::PetRealOffersDialog>() == nullptr; }, 300));
  ASSERT_GT(Offers().GetLeftTimer(), 0);
  int completed = 0;
  Offers().onCompleted.Add([&] { ++completed; });

  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300)) << "the bank opened";
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view && view->bankWidget());
  auto* widget = dynamic_cast<Vorl::Payments::BankWidgetViewPetOffer*>(view->bankWidget()->GetWidget(Vorl::Config::BankWidgetType::PetOffer));
  ASSERT_TRUE(widget && widget->item());
  ASSERT_TRUE(StepUntil([&] { return widget->sceneObject()->isActiveInTree(); }, 120)) << "the offer shows above the packs";
  auto* item = widget->item();
  EXPECT_EQ(item->priceText()->text(), "4.99 €");
  EXPECT_EQ(item->oldPriceText()->text(), "10 €") << "half off: the price before it, rounded";
  EXPECT_EQ(item->discountText()->text(), "-50%");
  EXPECT_EQ(item->foodCount()->text(), "30");
  ASSERT_EQ(item->rewards().size(), 1u);
  EXPECT_EQ(item->rewards().front().count, 3u * 1440) << "a day of minute ticks";
  EXPECT_EQ(item->petNameText()->text(), "Fennec <i>Fox</i>");

  // The verification is held; the bank closes before it answers.
  server.HoldAnswers("api/payment/googlePlay");
  ASSERT_TRUE(item->buyButton()->interactable());
  item->buyButton()->Click();
  item->buyButton()->Click();
  EXPECT_FALSE(item->buyButton()->interactable()) << "no second press while the purchase runs";
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 600));
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Bank() == nullptr; }, 300));
  EXPECT_EQ(completed, 0) << "nothing is credited before the server has verified it";
  EXPECT_NE(Vorl::PetOffersController::config(), nullptr);
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return completed > 0; }, 600)) << "the verified purchase ends the offer without its widget";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(Vorl::PetOffersController::config(), nullptr) << "its record went with it";
  EXPECT_FALSE(Offers().endRoutineRunning());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/collectionPets/rewarded") == 1 && server.PendingCount() == 0; }, 300))
      << "what the server granted is collected";
  EXPECT_TRUE(std::any_of(pets.pets.begin(), pets.pets.end(), [](const nlohmann::json& p) { return p.value("id", "") == "offer-fox-1"; }));
  EXPECT_EQ(pets.food(), 50u);
}

// The offer's widget as the pet shop lays it out (selling, no way to the dialog): its pack is
// bought once, and a purchase the server verifies after the widget went still ends the offer.
TEST_F(PetsOfferEndToEndTest, APurchaseVerifiedAfterItsWidgetWentStillEndsTheOffer) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  ASSERT_TRUE(Offers().IsOfferConfigActiveAndHaveContent());
  int completed = 0, purchases = 0;
  Offers().onCompleted.Add([&] { ++completed; });
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetRealOfferWidget", engine::Ui::canvas());
  auto* widget = root ? root->FindComponent<Vorl::PetRealOfferWidgetView>() : nullptr;
  ASSERT_TRUE(widget);
  widget->onPurchaseItem.Add([&] { ++purchases; });
  widget->Initialize(&Offers(), Vorl::PetOffersController::config()->content.front(), "fromPetOffersDialog", false);
  Step();
  auto* buy = widget->contentItem()->buyButton();
  ASSERT_TRUE(buy->interactable());
  EXPECT_EQ(widget->contentItem()->priceText()->text(), "4.99 €");
  server.HoldAnswers("api/payment/googlePlay");
  buy->Click();
  buy->Click();
  EXPECT_EQ(purchases, 1) << "one press, one purchase";
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 600));
  engine::SceneObject::Destroy(root);
  Step();
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return completed > 0; }, 600)) << "the verified purchase ends the offer without its widget";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(Vorl::PetOffersController::config(), nullptr);
}

// The offer's own dialog as the start-up opens it: the fox alive in its place with its stars,
// name, level and food, a day of its yield, the store's price and the old one. A purchase the
// server fails gives the button back; the next, verified, shows what came, ends the offer and
// closes the dialog.
TEST_F(PetsOfferEndToEndTest, TheOffersDialogShowsTheFoxAndItsVerifiedPurchaseEndsTheOfferAndShowsWhatCame) {
  using Vorl::FeatureDialogs::PetRealOffersDialog;
  using Vorl::FeatureDialogs::PetRealOffersDialogView;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return Dialog<PetRealOffersDialog>() != nullptr; }, 1200)) << "the start-up shows the offer's dialog";
  int completed = 0;
  Offers().onCompleted.Add([&] { ++completed; });
  auto* view = dynamic_cast<PetRealOffersDialogView*>(Dialog<PetRealOffersDialog>()->view());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->title()->text(), "Pets offer");
  EXPECT_TRUE(view->timer()->InProgress());
  ASSERT_EQ(view->contentItemViews().size(), 1u);
  Vorl::PetRealOfferDialogContentItemView* item = view->contentItemViews().front();
  ASSERT_TRUE(StepUntil([&] { return item->petsAnimationContainer()->petView() != nullptr; }, 120)) << "the fox stands in its place";
  EXPECT_EQ(item->petsAnimationContainer()->petView()->pet()->name, "Fennec <i>Fox</i>");
  // The server's name as typed, never as markup; our level text and the food's picture after it.
  const std::string title = item->petInfoTitleText()->text();
  EXPECT_EQ(title.rfind("Fennec <lt>i>Fox<lt>/i> 1 level + ", 0), 0u) << title;
  EXPECT_EQ(title.find("<i>"), std::string::npos) << title;
  EXPECT_NE(title.find(" 30"), std::string::npos) << title;
  EXPECT_EQ(item->starsPanel()->shownStars(), 2) << "an uncommon fox";
  EXPECT_EQ(item->priceText()->text(), "4.99 €");
  EXPECT_EQ(item->oldPriceText()->text(), "10 €");
  EXPECT_EQ(item->discountText()->text(), "-50%");
  EXPECT_EQ(item->descriptionText()->text(), "A fox and food for its first days");
  ASSERT_EQ(item->rewards().size(), 1u);
  EXPECT_EQ(item->rewards().front().count, 3u * 1440);
  EXPECT_EQ(item->petBoxView()->amountText()->text(), std::to_string(item->petBoxCount()));

  // The store fails the first purchase: nothing is credited and the button is back.
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Fail};
  ASSERT_TRUE(item->buyButton()->interactable());
  item->buyButton()->Click();
  item->buyButton()->Click();
  EXPECT_FALSE(item->buyButton()->interactable());
  ASSERT_TRUE(StepUntil([&] { return item->buyButton()->interactable(); }, 900)) << "a failed purchase gives the button back";
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(completed, 0);
  ASSERT_NE(Dialog<PetRealOffersDialog>(), nullptr);

  server.HoldAnswers("api/payment/googlePlay");
  item->buyButton()->Click();
  item->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 600));
  Step(30);
  EXPECT_EQ(server.HeldCount("api/payment/googlePlay"), 1u) << "one press, one purchase";
  EXPECT_EQ(completed, 0) << "nothing before the server verified it";
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return completed > 0 && Dialog<PetRealOffersDialog>() == nullptr; }, 600));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(Vorl::PetOffersController::config(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Dialog<Vorl::FeatureDialogs::PetsReceiveDialog>() != nullptr; }, 300)) << "what came is shown";
  auto* received = dynamic_cast<Vorl::FeatureDialogs::PetsReceiveDialogView*>(Dialog<Vorl::FeatureDialogs::PetsReceiveDialog>()->view());
  ASSERT_TRUE(received);
  EXPECT_EQ(received->shownPets(), 1u);
  EXPECT_TRUE(received->foodShown());
}

}  // namespace
}  // namespace startup_test
