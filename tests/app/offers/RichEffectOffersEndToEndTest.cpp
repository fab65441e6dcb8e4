// The rich-effect sale as the running app shows it against the sandbox: it opens by itself at
// start-up with the store's prices and their old prices; a press buys its pack once through the
// store stand-in and the sandbox's verification, and only the verified answer grants the effect
// and ends the offer. A refusal gives both prices back and grants nothing.
#include <string>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/RichEffectDialogs.h"
#include "dialogs/shop/RichEffectOffersDialog.h"
#include "engine/ui/Prefab.h"
#include "room/screen/CentralZone.h"
#include "room/screen/PlayerSlot.h"
#include "engine/ui/RectTransform.h"
#include "shop/offers/RichEffectView.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "platform/PlatformStore.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/RichEffectOffer.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/BankWidgetController.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/PlayerNames.h"

namespace startup_test {
namespace {

namespace FD = Vorl::FeatureDialogs;
using PriceType = Vorl::FeatureDialogs::RichEffectPriceButtonView::PriceButtonType;

class RichEffectOffersEndToEndTest : public StoreEndToEndTest {
 protected:
  void StartWithTheOffer() {
    // A known player's start-up loads the full options before the lobby; no seasonal event's
    // started dialog comes first.
    world.returningPlayer = true;
    world.options.disabledModules.push_back("event_contest");
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::AddRichEffectOffer(snapshot, static_cast<long long>(world.options.serverTime) + 2 * 86400);
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::SellRichEffectPacks(*payments);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    sandbox::SetOptionsSnapshot(server, snapshot);
    paytest::UseStore({{sandbox::kRichEffectWhileSku, sandbox::kRichEffectWhilePrice, "Silver car, 7 days", ""},
                       {sandbox::kRichEffectForeverSku, sandbox::kRichEffectForeverPrice, "Silver car", ""}});
    StartApp();
    // What else start-up offers by itself is closed as it comes.
    ASSERT_TRUE(StepUntil(
        [&] {
          for (auto* dialog : uiManager->visibleDialogs())
            if (!Vorl::UI::UiTypes::Of<FD::RichEffectOffersDialog>().IsExactTypeOf(dialog) && dialog->view()) dialog->view()->Hide();
          return View() != nullptr;
        },
        1800))
        << "the sale opens by itself at start-up";
  }
  template <class Model, class ModelView>
  ModelView* ShownView() const {
    auto* dialog = Dialog<Model>();
    return dialog ? dynamic_cast<ModelView*>(dialog->view()) : nullptr;
  }
  FD::RichEffectOffersDialogView* View() const { return ShownView<FD::RichEffectOffersDialog, FD::RichEffectOffersDialogView>(); }
  // The app started with the sale, which is closed again: nothing on display.
  bool StartWithTheSaleClosed() {
    StartWithTheOffer();
    if (HasFatalFailure()) return false;
    View()->Hide();
    return StepUntil([&] { return View() == nullptr; }, 300);
  }
  size_t OwnedEffects() {
    auto* bag = initializer->game().playerStats->effectsInventory().GetBag(Vorl::EffectType::RoomEnter);
    size_t count = 0;
    if (bag)
      for (const auto& item : *bag) count += item.effectId == sandbox::kRichEffectId ? 1 : 0;
    return count;
  }
};

TEST_F(RichEffectOffersEndToEndTest, TheSaleShowsTheStorePricesAndBuysOneEffectOnceAfterVerification) {
  StartWithTheOffer();
  FD::RichEffectOffersDialogView* view = View();
  ASSERT_TRUE(view->buyForWhile() && view->buyForever());
  EXPECT_EQ(view->titleText()->text(), "Arrive in a silver car");
  EXPECT_FALSE(view->timer()->text()->text().empty()) << "the countdown runs";
  EXPECT_FALSE(view->profileName()->nameText()->text().empty()) << "the player's own name";
  // 0.99 × 4 = 3.96 reads 4; 4.99 × 4 = 19.96 reads 20.
  EXPECT_EQ(view->buyForWhile()->priceText()->text(), "0.99 €");
  EXPECT_EQ(view->buyForWhile()->oldPriceText()->text(), "4 €");
  EXPECT_EQ(view->buyForWhile()->stickerText()->text(), "7 days");
  EXPECT_EQ(view->buyForever()->oldPriceText()->text(), "20 €");
  Vorl::RichEffectOffersController* offers = initializer->game().richEffectOffersController.get();
  const size_t ownedBefore = OwnedEffects();

  // Refused in the store: one purchase for two presses, both prices off while it runs and back
  // after it; nothing granted, the offer stays.
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  view->buyForWhile()->button()->Click();
  view->buyForWhile()->button()->Click();
  view->buyForever()->button()->Click();
  EXPECT_EQ(view->purchasedItemIndex(), PriceType::buyForWhile);
  EXPECT_FALSE(view->buyForWhile()->interactable());
  EXPECT_FALSE(view->buyForever()->interactable()) << "one purchase at a time";
  ASSERT_TRUE(StepUntil([&] { return view->buyForWhile()->interactable() && view->buyForever()->interactable(); }, 900))
      << "a refusal gives both prices back";
  EXPECT_EQ(view->purchasedItemIndex(), PriceType::none);
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(OwnedEffects(), ownedBefore) << "nothing granted";
  EXPECT_TRUE(offers->isEnabled());

  // Bought while the server's verification is held: nothing is granted before its answer, and
  // presses meanwhile buy nothing more.
  server.HoldAnswers("api/payment/googlePlay");
  view->buyForever()->button()->Click();
  view->buyForever()->button()->Click();
  view->buyForWhile()->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 900));
  StepUntil([] { return false; }, 60);
  EXPECT_EQ(server.HeldCount("api/payment/googlePlay"), 1) << "one purchase for three presses";
  EXPECT_EQ(OwnedEffects(), ownedBefore) << "nothing before the verified answer";
  ASSERT_NE(View(), nullptr);
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return View() == nullptr; }, 900)) << "the bought offer ends and closes the dialog";
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(OwnedEffects(), ownedBefore + 1) << "the effect is the player's once";
  EXPECT_FALSE(offers->isEnabled()) << "the offer is over";
  const Vorl::ActiveEffect* worn = initializer->game().playerStats->profile().GetActiveEffect(Vorl::EffectType::RoomEnter);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->effectId, sandbox::kRichEffectId);
}

// A purchase verified after its dialog was closed still grants the effect and ends the offer.
TEST_F(RichEffectOffersEndToEndTest, APurchaseVerifiedAfterTheDialogClosedStillEndsTheOffer) {
  StartWithTheOffer();
  FD::RichEffectOffersDialogView* view = View();
  const size_t ownedBefore = OwnedEffects();
  server.HoldAnswers("api/payment/googlePlay");
  view->buyForWhile()->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 900));
  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return View() == nullptr; }, 300));
  EXPECT_TRUE(initializer->game().richEffectOffersController->isEnabled());
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return !initializer->game().richEffectOffersController->isEnabled(); }, 900))
      << "the verified purchase ends the offer";
  EXPECT_EQ(OwnedEffects(), ownedBefore + 1);
  EXPECT_EQ(payments->credits, 1);
}

// The rich preview loads its effect a quarter second after it opens and plays it in a loop; an
// extra-large effect is drawn at three quarters; the effect goes a moment after the dialog. An
// effect the content does not hold leaves the preview empty, and it can still be closed.
TEST_F(RichEffectOffersEndToEndTest, TheRichPreviewLoadsItsEffectAfterItsDelayAndScalesTheExtraLargeOne) {
  ASSERT_TRUE(StartWithTheSaleClosed());
  auto preview = [&] { return ShownView<FD::PreviewRichEffectDialog, FD::PreviewRichEffectDialogView>(); };
  struct Row {
    const char* name;
    Vorl::EffectVersion version;
    int id;
    bool loads;
    float scale;
  };
  for (const Row row : {Row{"rich", Vorl::EffectVersion::Rich, 5, true, 1.0f}, Row{"extra large", Vorl::EffectVersion::Xxl, 6, true, 0.75f},
                        Row{"unknown content", Vorl::EffectVersion::Rich, 404, false, 1.0f}}) {
    SCOPED_TRACE(row.name);
    initializer->game().vorlUI->ShowDialogOverOthers<Vorl::UI::PreviewRichEffectDialogKey>(
        Vorl::UI::PreviewRichEffectParameters{Vorl::EffectType::RoomEnter, row.version, row.id});
    ASSERT_TRUE(StepUntil([&] { return preview() != nullptr; }, 300));
    FD::PreviewRichEffectDialogView* view = preview();
    EXPECT_EQ(view->effectView(), nullptr) << "nothing before the delay";
    EXPECT_FALSE(view->namePlayer()->nameText()->text().empty()) << "the player's own name";
    EXPECT_EQ(StepUntil([&] { return view->effectView() != nullptr; }, 600), row.loads);
    if (row.loads) {
      Vorl::RichEffectView* effect = view->effectView();
      auto* rect = effect->sceneObject()->FindComponent<engine::RectTransform>();
      ASSERT_NE(rect, nullptr);
      EXPECT_FLOAT_EQ(rect->localScale().x, row.scale);
      EXPECT_FLOAT_EQ(rect->localScale().y, row.scale);
    }
    view->HideClick();
    ASSERT_TRUE(StepUntil([&] { return preview() == nullptr; }, 300)) << "it closes";
  }
}

// In the bank, the sale's widget pictures the effect, and its picture opens the rich preview over
// the bank, which plays the sale's first effect.
TEST_F(RichEffectOffersEndToEndTest, TheBankWidgetsPictureOpensThePreviewOfTheSalesEffect) {
  ASSERT_TRUE(StartWithTheSaleClosed());
  initializer->game().vorlUI->ShowDialogImmediately<FD::BankDialog>();
  Vorl::Payments::BankWidgetRichEffectView* widget = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* bank = Dialog<FD::BankDialog>();
        widget = bank && bank->view() ? bank->view()->sceneObject()->FindComponentInChildren<Vorl::Payments::BankWidgetRichEffectView>() : nullptr;
        return widget != nullptr;
      },
      600))
      << "the bank shows the sale's widget";
  auto* picture = engine::TemplateParts(widget->sceneObject()).Find<engine::Button>("_previewButton");
  ASSERT_NE(picture, nullptr);
  picture->Click();
  auto preview = [&] { return ShownView<FD::PreviewRichEffectDialog, FD::PreviewRichEffectDialogView>(); };
  ASSERT_TRUE(StepUntil([&] { return preview() != nullptr; }, 300)) << "the preview opens over the bank";
  EXPECT_NE(Dialog<FD::BankDialog>(), nullptr) << "the bank stays below";
  EXPECT_TRUE(StepUntil([&] { return preview()->effectView() != nullptr; }, 600)) << "and plays the sale's effect";
}

// The classic preview offers to wear an owned effect that is not worn, to learn how to get one
// that is not owned, and neither for the one worn; wearing runs the caller's action once.
TEST_F(RichEffectOffersEndToEndTest, TheClassicPreviewShowsTheButtonTheOwnershipAsksForAndWearsOnce) {
  ASSERT_TRUE(StartWithTheSaleClosed());
  auto preview = [&] { return ShownView<FD::PreviewEffectDialog, FD::PreviewEffectDialogView>(); };
  auto effect = std::make_shared<Vorl::EffectItem>();
  effect->effectId = 12;
  effect->effectName = "Rose petals";
  auto owned = std::make_shared<Vorl::EffectInventoryItem>();
  owned->effectId = 12;
  auto worn = std::make_shared<Vorl::ActiveEffect>();
  worn->effectId = 12;
  auto wornOther = std::make_shared<Vorl::ActiveEffect>();
  wornOther->effectId = 3;
  int equipped = 0;
  struct Row {
    const char* name;
    std::shared_ptr<const Vorl::EffectInventoryItem> inventory;
    std::shared_ptr<const Vorl::ActiveEffect> active;
    bool equip, howToGet;
  };
  for (const Row& row : {Row{"not owned", nullptr, nullptr, false, true}, Row{"owned, another worn", owned, wornOther, true, false},
                         Row{"owned and worn", owned, worn, false, false}}) {
    SCOPED_TRACE(row.name);
    Vorl::UI::PreviewEffectParameters parameters{effect, row.active, row.inventory, [&] { ++equipped; }};
    initializer->game().vorlUI->ShowDialogOverOthers<Vorl::UI::PreviewEffectDialogKey>(parameters);
    ASSERT_TRUE(StepUntil([&] { return preview() != nullptr; }, 300));
    FD::PreviewEffectDialogView* view = preview();
    EXPECT_EQ(view->effectName()->text(), "Rose petals");
    EXPECT_EQ(view->equipButton()->sceneObject()->isActive(), row.equip);
    EXPECT_EQ(view->howToGetButton()->sceneObject()->isActive(), row.howToGet);
    if (row.equip) {
      view->equipButton()->Click();
      view->equipButton()->Click();
    } else if (row.howToGet) {
      view->howToGetButton()->Click();
      EXPECT_TRUE(StepUntil([&] { return Dialog<Vorl::UI::Dialogs::MessageDialog>() != nullptr; }, 300)) << "how to get";
      if (auto* message = Dialog<Vorl::UI::Dialogs::MessageDialog>()) message->view()->Hide();
    } else {
      view->HideClick();
    }
    ASSERT_TRUE(StepUntil([&] { return preview() == nullptr; }, 300));
  }
  EXPECT_EQ(equipped, 1) << "one wear for two presses";
}

// A classic move-to-centre effect plays on the player's own seat again and again: after the
// seat's preparation the pair moves to its places, the partner from the seat across, and the
// preview ends with the dialog.
TEST_F(RichEffectOffersEndToEndTest, TheClassicPreviewPlaysTheEffectOnTheSeatsInALoopUntilHidden) {
  ASSERT_TRUE(StartWithTheSaleClosed());
  auto effect = std::make_shared<Vorl::EffectItem>();
  effect->effectId = 4;
  effect->type = Vorl::EffectType::MoveToCenter;
  effect->effectName = "Heart road";
  initializer->game().vorlUI->ShowDialogOverOthers<Vorl::UI::PreviewEffectDialogKey>(Vorl::UI::PreviewEffectParameters{effect, nullptr, nullptr, nullptr});
  ASSERT_TRUE(StepUntil([&] { return ShownView<FD::PreviewEffectDialog, FD::PreviewEffectDialogView>() != nullptr; }, 300));
  FD::PreviewEffectDialogView* view = ShownView<FD::PreviewEffectDialog, FD::PreviewEffectDialogView>();
  engine::TemplateParts parts(view->sceneObject());
  auto* own = parts.FindObject("_player")->FindComponentInChildren<Vorl::Room::PlayerSlot>(true);
  auto* place = parts.FindObject("_place")->FindComponent<Vorl::Room::PlayerAnswerPlace>();
  auto* partnerPlace = parts.FindObject("_avatarPlace")->FindComponent<Vorl::Room::PlayerAnswerPlace>();
  ASSERT_TRUE(own && place && partnerPlace);
  engine::SceneObject* partnerSeat = view->partnerSeat();
  ASSERT_TRUE(partnerSeat);
  auto* partner = partnerSeat->FindComponentInChildren<Vorl::Room::PlayerSlot>(true);
  EXPECT_FALSE(own->isEmpty()) << "the player sits on the own seat";
  EXPECT_TRUE(partnerSeat->isActive()) << "the partner across, for a player of gender " << static_cast<int>(view->playerGender());
  EXPECT_TRUE(view->isPreviewRunning());
  EXPECT_EQ(place->playerSlot(), nullptr) << "the seat gets ready first";

  Step(static_cast<int>(60 * FD::PreviewEffectDialogView::kPrepositionSeconds) + 2);
  EXPECT_EQ(place->playerSlot(), own) << "the pair moves to the centre";
  EXPECT_EQ(partnerPlace->playerSlot(), partner);
  ASSERT_TRUE(StepUntil([&] { return view->previewRounds() >= 3; }, 60 * 20)) << "the effect plays again and again";

  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return ShownView<FD::PreviewEffectDialog, FD::PreviewEffectDialogView>() == nullptr; }, 300));
  Step(60 * 5);
}

}  // namespace
}  // namespace startup_test
