// Super VIP's reward and trial dialogs as the running app shows them against the sandbox: the
// congratulation's reward comes from the server, once, and flies only after its answer; the
// redesigned subscription's locked-feature dialog shows the feature's slide and sells the trial
// once through the store stand-in and the sandbox's verification; only its refusal closes it.
#include <algorithm>
#include <ctime>
#include <string>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/MagicBoxesDialog.h"
#include "ui/widgets/ProductSlotWithHint.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "engine/ui/RectTransform.h"
#include "dialogs/shop/RemarketingBoxDialog.h"
#include "progress/inventory/MagicBoxesController.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "dialogs/shop/VipRewardDialogs.h"
#include "data/config/ModulesConfig.h"
#include "shop/payments/VipSystemController.h"
#include "shop/payments/VipSystemScreen.h"
#include "ui/widgets/player/VipLevelBadge.h"
#include "shop/offers/AdsRemarketingController.h"
#include "dialogs/shop/VipSubscriptionDialogs.h"
#include "engine/device/Preferences.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/BackKey.h"
#include "platform/PlatformStore.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/CoinsPanel.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

namespace FD = Vorl::FeatureDialogs;

class VipRewardDialogsEndToEndTest : public StoreEndToEndTest {
 protected:
  // The base set-up has to run first: the routes below are installed on the server, socket and
  // payments world this class inherits, and the payments world is written to straight away.
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    offers = std::make_shared<sandbox::OffersWorld>();
    // The routes and the test hold the same world, so a test can change what the server offers and
    // read back how often it was asked.
    sandbox::InstallOffersRoutes(server, socket, offers);
    snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::AddVipTrialToOptions(snapshot);
    // The snapshot is an ordered_json while the payment routes get a plain json, so the packs
    // cross over by way of their text.
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    const auto& trial = snapshot["products"]["super_vip_trial"];
    trialSku = trial.value("sku", "");
    // The trial's sku has to agree in three places: among the subscriptions, in the table of VIP
    // seconds it grants, and in the store's catalogue below. All three take it from the snapshot's
    // trial, so they cannot drift apart.
    payments->subscriptionSkus.insert(trialSku);
    payments->vipSecondsBySku[trialSku] = trial.value("count", 0LL);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    catalog.push_back({trialSku, trial.value("price", 0.0), "Super VIP trial", ""});
  }
  // Gives the app its options and its store before it starts, then returns with the lobby free of
  // dialogs. It returns void because ASSERT_TRUE leaves the function it stands in with a plain
  // return.
  void StartInLobby() {
    sandbox::SetOptionsSnapshot(server, snapshot);
    paytest::UseStore(catalog);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    // The lobby being on display and the payments being ready are separate conditions. The tests
    // press buy buttons soon after this, so the start waits for both.
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
    // What start-up offers by itself goes first.
    for (int i = 0; i < 20 && !uiManager->visibleDialogs().empty(); ++i) {
      uiManager->visibleDialogs().front()->view()->Hide();
      // The condition is never true, so this simply runs 90 steps. They let the hidden dialog go
      // and let a following one appear, which the next round then hides; 20 rounds is the most.
      StepUntil([] { return false; }, 90);
    }
  }
  // Null until the congratulation is on display with a view of the expected type. A test waits for
  // a non-null result before it keeps the pointer.
  FD::VipRewardDialogContent* CongratsContent() const {
    auto* dialog = Dialog<FD::VipCongratsDialog>();
    auto* view = dialog ? dynamic_cast<FD::VipRewardDialogView*>(dialog->view()) : nullptr;
    return view ? view->GetContent() : nullptr;
  }
  FD::VipSubscriptionFeatureWithSlideDialogView* SlideView() const {
    auto* dialog = Dialog<FD::VipSubscriptionFeatureWithSlideDialog>();
    return dialog ? dynamic_cast<FD::VipSubscriptionFeatureWithSlideDialogView*>(dialog->view()) : nullptr;
  }
  // Opens the dialog for one benefit and waits for its trial pack as well as for the view, since
  // the price text and the purchase need the pack. A timeout gives null, which the caller asserts
  // on, because a function with a return value cannot use ASSERT_TRUE itself.
  FD::VipSubscriptionFeatureWithSlideDialogView* OpenSlide(int32_t benefit) {
    initializer->game().vorlUI->ShowDialogImmediately<FD::VipSubscriptionFeatureWithSlideDialog>(benefit);
    if (!StepUntil([&] { return SlideView() && SlideView()->packLoaded(); }, 600)) return nullptr;
    return SlideView();
  }
  // Finds a button of the confirmation by its template name, or null while no confirmation is
  // open. Tests wait for non-null first and then call it again to click.
  engine::Button* ConfirmationButton(const char* name) const {
    auto* confirm = Dialog<Vorl::UI::Dialogs::MessageConfirmationDialog>();
    return confirm ? engine::TemplateParts(confirm->view()->sceneObject()).Find<engine::Button>(name) : nullptr;
  }
  // The balance as the client holds it, which can trail the sandbox's own figure in
  // Answer::StatusMoney. It is made signed so that it compares directly with that figure.
  long long Coins() const { return static_cast<long long>(initializer->game().playerStats->money().value()); }

  std::shared_ptr<sandbox::OffersWorld> offers;
  // Read once, by StartInLobby. A test that wants other modules or packs edits it before that
  // call.
  nlohmann::ordered_json snapshot;
  std::vector<platform::PlatformStore::CatalogProduct> catalog;
  std::string trialSku;
};

// The reward shows its count; the take asks the server once however often it is pressed, the
// server's balance brings the coins, and the dialog closes when the reward has flown. A server
// that refuses gives the button back, credits nothing and flies nothing.
TEST_F(VipRewardDialogsEndToEndTest, TheCongratulationsRewardComesOnceFromTheServerAndFliesOnlyAfterItsAnswer) {
  struct Row {
    const char* name;
    bool superVip;
  };
  // Both rows run in one app. The refused row goes first, so the app starts with a player who is
  // not super VIP, and the second row then changes only the server's side.
  for (const Row row : {Row{"refused: not super VIP", false}, Row{"given", true}}) {
    SCOPED_TRACE(row.name);
    // Cleared for each row, so that the reward can be given again and the request count at the end
    // belongs to this row alone.
    offers->vipRewardGiven = false;
    offers->vipRewardRequests = 0;
    // An end time in seconds: a day from now makes the server treat the player as super VIP, and 0
    // makes it refuse the reward.
    sandbox::Answer::SetStatusSuperVipUntil(row.superVip ? static_cast<long long>(std::time(nullptr)) + 86400 : 0);
    if (!initializer) StartInLobby();
    const long long before = sandbox::Answer::StatusMoney();
    initializer->game().vorlUI->ShowSuperVipCongratsDialog();
    ASSERT_TRUE(StepUntil([&] { return CongratsContent() != nullptr; }, 300));
    FD::VipRewardDialogContent* content = CongratsContent();
    ASSERT_TRUE(content->dailyBonus());
    EXPECT_EQ(content->countText()->text(), "100");
    content->takeButton()->Click();
    content->takeButton()->Click();
    EXPECT_FALSE(content->takeButton()->interactable()) << "the press acts once";
    if (row.superVip) {
      // The coins shown count up to the server's balance as the reward lands, never past it.
      Vorl::CoinsPanel* panel = Vorl::CoinsPanel::currentVisible();
      ASSERT_TRUE(panel) << "the lobby shows the coins";
      long long most = panel->value();
      // The highest value is taken before the condition is tested, so every step counts, the
      // closing one included. Looking at the end value alone would miss a count that ran too far
      // and was then corrected.
      ASSERT_TRUE(StepUntil([&] {
        most = std::max<long long>(most, panel->value());
        return !Dialog<FD::VipCongratsDialog>();
      }, 900)) << "closes after the flight";
      // The panel may still be counting when the dialog has gone, so it is watched for 240 more
      // frames. With 1000 coins before, the highest value must be 1100; adding the reward locally
      // on top of the server's balance would show up as 1200.
      for (int frame = 0; frame < 240; ++frame) {
        engine::Engine::Step(1);
        most = std::max<long long>(most, panel->value());
      }
      EXPECT_EQ(most, before + 100) << "the count stops at the server's figure";
      EXPECT_EQ(panel->value(), before + 100);
      EXPECT_EQ(sandbox::Answer::StatusMoney(), before + 100);
      EXPECT_TRUE(StepUntil([&] { return Coins() == before + 100; }, 300)) << "the balance is the server's";
    } else {
      // The press disabled the button, so its return is the sign that the refusal has arrived.
      // Checking the balances any earlier would prove nothing.
      ASSERT_TRUE(StepUntil([&] { return content->takeButton()->interactable(); }, 900)) << "the button comes back";
      EXPECT_NE(Dialog<FD::VipCongratsDialog>(), nullptr) << "the dialog stays";
      EXPECT_EQ(sandbox::Answer::StatusMoney(), before);
      EXPECT_EQ(Coins(), before) << "nothing credited";
      // Hidden by hand, as a refusal leaves it open. Otherwise the next row would find this
      // dialog's content at once instead of its own.
      Dialog<FD::VipCongratsDialog>()->view()->Hide();
      ASSERT_TRUE(StepUntil([&] { return !Dialog<FD::VipCongratsDialog>(); }, 300));
    }
    // This counts requests, not rewards, so it is 1 in the refused row as well.
    EXPECT_EQ(offers->vipRewardRequests, 1) << "one request for two presses";
  }
}

// The locked feature's own slide shows, or the first for a feature without one; the back key
// leaves it; a refusal asks first ("no" closes and buys nothing); a failed purchase gives the
// button back; "yes" buys the trial once, verified by the server, and the player is congratulated.
TEST_F(VipRewardDialogsEndToEndTest, TheFeatureWithSlideShowsItsSlideAndSellsTheTrialOnce) {
  StartInLobby();
  // Each pair is the benefit asked for and the slide expected. Benefit 5 has no slide of its own
  // and falls back to 27, while 26 shows its own, which rules out a dialog that always shows the
  // first.
  for (const auto& [benefit, slide] : {std::pair{27, 27}, std::pair{5, 27}, std::pair{26, 26}}) {
    SCOPED_TRACE(benefit);
    auto* view = OpenSlide(benefit);
    ASSERT_TRUE(view) << "the slide dialog opened with the trial";
    ASSERT_TRUE(view->shownSlide());
    EXPECT_EQ(view->shownSlide()->benefitType, slide);
    EXPECT_EQ(view->buttonDescription()->text(), "3 days free, further 4.99 € per week");
    platform::BackKey::NotifyPressed();
    // Thirty steps in which a wrongly accepted back key would have time to close the dialog;
    // checking straight after the press could pass too early.
    StepUntil([] { return false; }, 30);
    ASSERT_NE(SlideView(), nullptr) << "the back key does not close it";
    view->OnRefuseOrHidePressed();
    ASSERT_TRUE(StepUntil([&] { return ConfirmationButton("_noButton") != nullptr; }, 300)) << "the refusal asks first";
    ConfirmationButton("_noButton")->Click();
    ASSERT_TRUE(StepUntil([&] { return !SlideView(); }, 300)) << "no: it closes";
  }
  EXPECT_EQ(payments->credits, 0) << "nothing bought";

  auto* view = OpenSlide(27);
  ASSERT_TRUE(view);
  // One outcome is scripted, so only the next purchase is cancelled. The purchase made further
  // down through "yes" goes through.
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  view->buyButton()->Click();
  // If this second press started a purchase of its own, it would not meet the scripted cancel and
  // would be credited, and the check for 0 credits below would fail.
  view->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return view->buyButton()->interactable(); }, 900)) << "a refused purchase gives the button back";
  EXPECT_NE(SlideView(), nullptr);
  EXPECT_EQ(payments->credits, 0);

  view->OnRefuseOrHidePressed();
  ASSERT_TRUE(StepUntil([&] { return ConfirmationButton("_yesButton") != nullptr; }, 300));
  ConfirmationButton("_yesButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return !SlideView(); }, 300)) << "yes: it closes at once";
  // The dialog is already gone here, so the purchase must not depend on the view that started it:
  // the verification arrives afterwards and still has to be credited.
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "and its purchase goes on";
  EXPECT_TRUE(StepUntil([&] { return DialogShown("VipCongratsDialog"); }, 300)) << "the player is congratulated";
  EXPECT_TRUE(StepUntil([&] { return initializer->game().playerStats->isSuperVip(); }, 300));
  // Sixty more frames give a second credit time to arrive; the wait above stopped at the first
  // one.
  engine::Engine::Step(60);
  EXPECT_EQ(payments->credits, 1) << "bought once";
}

// The vorl promotion: nothing for a player with two vorls or with the server's "do not show"; with
// three it opens 5 s after the check, once (the preference then says it was shown), and its
// button leads to the VIP screen once however often it is pressed.
TEST_F(VipRewardDialogsEndToEndTest, TheVorlPromotionOpensFiveSecondsAfterTheCheckAndOnce) {
  StartInLobby();
  Vorl::PlayerStats* player = initializer->game().playerStats;
  struct Row {
    const char* name;
    uint64_t vorles;
    int dontShow;
    bool shows;
  };
  // Two against three vorls marks the threshold, and five vorls with the preference set shows that
  // the preference outranks the count. The row that opens the dialog has to be last: it stays open
  // for the checks after the loop, and a later row would find it already on display.
  for (const Row row : {Row{"two vorls", 2, 0, false}, Row{"the server says no", 5, 1, false}, Row{"three vorls", 3, 0, true}}) {
    SCOPED_TRACE(row.name);
    player->profile().vorlesCount = row.vorles;
    engine::Preferences::SetInt("vipVorlDontShow", row.dontShow);
    EXPECT_EQ(FD::VipVorlDialog::ShouldShow(player), row.shows);
    FD::VipVorlDialog::CheckDlg();
    // At 60 frames a second, 270 frames are 4.5 s and the 120 that follow reach 6.5 s, so a delay
    // of 5 s ends inside the second wait. A row that expects no dialog runs the full 6.5 s, which
    // also keeps a late opening from spilling into the next row.
    engine::Engine::Step(270);
    EXPECT_EQ(Dialog<FD::VipVorlDialog>(), nullptr) << "not before 5 s";
    EXPECT_EQ(StepUntil([&] { return Dialog<FD::VipVorlDialog>() != nullptr; }, 120), row.shows);
  }
  EXPECT_EQ(engine::Preferences::GetInt("vipVorlDontShow", 0), 1) << "shown once";
  auto* view = dynamic_cast<FD::VipVorlDialogView*>(Dialog<FD::VipVorlDialog>()->view());
  ASSERT_TRUE(view && view->GetContent() && view->GetContent()->getVipButton());
  view->GetContent()->getVipButton()->Click();
  // The second press calls the handler directly, past whatever state the first click left the
  // button in, so the handler itself has to cope with being called twice.
  view->OnGetVipPressed();
  ASSERT_TRUE(StepUntil([&] { return !Dialog<FD::VipVorlDialog>(); }, 300));
  // The player still has three vorls, so the count alone would allow the dialog again. The 420
  // steps, 7 s at 60 frames a second, outlast the 5 s delay.
  FD::VipVorlDialog::CheckDlg();
  EXPECT_FALSE(StepUntil([&] { return Dialog<FD::VipVorlDialog>() != nullptr; }, 420)) << "not again";
}

// The remarketing box, bought through the store stand-in and the sandbox's verification: a refused
// purchase credits nothing and gives the button back; two presses buy once; the server's balance
// brings the coins, the kicks are mirrored once after the verification, and the offer's end
// closes the dialog when the products have flown.
TEST_F(VipRewardDialogsEndToEndTest, TheRemarketingBoxIsBoughtOnceAndCreditedOnlyAfterVerification) {
  // Counted from the sandbox's server time rather than the local clock, so the offer has an hour
  // to run by the time the app is told.
  const long long end = static_cast<long long>(world.options.serverTime) + 3600;
  // The box travels as a parameter of the "ads" module in the options, so it has to be written in
  // before StartInLobby sends them.
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "ads")
      module["parameters"]["remarketing_magic_box"] = {
          {"id", 7}, {"name", "Welcome back box"}, {"sku", "box_1"}, {"value", 60}, {"end_date", end},
          {"products", {{{"productId", 1}, {"count", 1500}}, {{"productId", 4}, {"count", 3}}}}, {"set", nlohmann::json::array()}};
  catalog.push_back({"box_1", 2.99, "Welcome back box", ""});
  // The coins credited come from this table, while the dialog's products come from the module's
  // parameters. Both say 1500, so what is shown and what is credited agree.
  payments->coinsBySku["box_1"] = 1500;
  StartInLobby();
  auto* remarketing = initializer->game().adsRemarketingController.get();
  ASSERT_TRUE(remarketing);
  // Opens the offer through its controller and gives null if it does not appear within 300 steps,
  // or if the view is of another type; the caller asserts on the result.
  auto open = [&]() -> FD::RemarketingBoxDialogView* {
    remarketing->ShowRemarketingBoxDialog("test");
    if (!StepUntil([&] { return Dialog<FD::RemarketingBoxDialog>() != nullptr; }, 300)) return nullptr;
    return dynamic_cast<FD::RemarketingBoxDialogView*>(Dialog<FD::RemarketingBoxDialog>()->view());
  };
  auto* view = open();
  ASSERT_TRUE(view) << "the remarketing box opens";
  EXPECT_EQ(view->titleText()->text(), "Welcome back box");
  EXPECT_EQ(view->bonusText()->text(), "Bonus 60%");
  ASSERT_TRUE(view->buyButton());
  const long long before = sandbox::Answer::StatusMoney();
  // Product 4 of the box is the kick, three of them. The start amount is kept because the tests
  // below compare with it: unchanged after the cancelled purchase, three more after the verified
  // one.
  const uint64_t kicks = initializer->game().playerStats->profile().GetProductsAmount(Vorl::ProductType::Kick);

  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  view->buyButton()->Click();
  view->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return view->buyButton()->interactable(); }, 900)) << "a refusal gives the button back";
  EXPECT_NE(Dialog<FD::RemarketingBoxDialog>(), nullptr) << "and the dialog stays";
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(initializer->game().playerStats->profile().GetProductsAmount(Vorl::ProductType::Kick), kicks) << "nothing mirrored";

  view->buyButton()->Click();
  view->buyButton()->Click();
  // A longer limit than for the cancelled purchase, because the store, the verification and the
  // products' flight all come before the dialog closes.
  ASSERT_TRUE(StepUntil([&] { return !Dialog<FD::RemarketingBoxDialog>(); }, 1200)) << "the offer's end closes it";
  EXPECT_EQ(payments->credits, 1) << "bought once";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), before + 1500);
  EXPECT_TRUE(StepUntil([&] { return Coins() == before + 1500; }, 300)) << "the coins are the server's";
  // Time for a second mirroring to show: that would make six kicks more instead of three.
  engine::Engine::Step(60);
  EXPECT_EQ(initializer->game().playerStats->profile().GetProductsAmount(Vorl::ProductType::Kick), kicks + 3) << "mirrored once";
  EXPECT_FALSE(remarketing->isActive) << "the offer ended";
}

// The magic boxes: two chests listed cheapest first; a chest opens its page with the store's price;
// a refused purchase credits nothing and gives the button back; two presses buy once; the coins
// are the server's, and the boxes' end after the flight closes the dialog.
TEST_F(VipRewardDialogsEndToEndTest, TheMagicBoxesAreListedCheapestFirstAndOneIsBoughtOnceAfterVerification) {
  const long long end = static_cast<long long>(world.options.serverTime) + 3600;
  // Emptied so that the options bring no boxes, and the two on sale are exactly those the ping
  // tells.
  snapshot["magicBoxPacks"] = nlohmann::json::array();
  // The ping puts them on sale.
  for (int id : {1, 0})
    offers->magicBoxes.push_back({{"id", id}, {"name", id ? "Silver chest" : "Wooden chest"}, {"value", 40}, {"end_date", end},
                                         {"type", "p_rnw"}, {"timeout", 3600}, {"sku", "box_" + std::to_string(id)},
                                         {"products", {{{"productId", 1}, {"count", 700 + id}}}}});
  catalog.push_back({"box_0", 0.99, "Wooden chest", ""});
  catalog.push_back({"box_1", 1.99, "Silver chest", ""});
  // The two amounts differ by one coin on purpose of the checks: a balance grown by 700 can only
  // come from box_0, and 701 would mean the other chest was bought.
  payments->coinsBySku["box_0"] = 700;
  payments->coinsBySku["box_1"] = 701;
  StartInLobby();
  auto* boxes = initializer->game().magicBoxesController;
  ASSERT_TRUE(boxes);
  // The ping that tells the sales goes every fifth ping.
  ASSERT_TRUE(StepUntil([&] { return boxes->isBoxesAvailable() && boxes->magicboxPacks.size() == 2; }, 1400, 0.5f)) << "the boxes go on sale";
  // The dialog may already have opened by itself when the boxes went on sale, so it is asked for
  // only if it is not there.
  if (!Dialog<FD::MagicBoxesDialog>()) boxes->ShowMagicBoxesDialog("test", false, true);
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::MagicBoxesDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<FD::MagicBoxesDialogView*>(Dialog<FD::MagicBoxesDialog>()->view());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->chests().size(), 2u);
  // The server lists box_1 before box_0, so finding box_0 first shows that the list was sorted,
  // 0.99 before 1.99, and not taken over as it came.
  EXPECT_EQ(view->chests()[0]->data().pack.sku, "box_0") << "the cheapest first";
  EXPECT_EQ(view->titleText()->text(), "Novice chest");
  EXPECT_EQ(view->bonusText()->text(), "Bonus 40%");
  EXPECT_FALSE(view->onSecondPage());

  // The page changes within the call itself: the checks that follow run without a step in between.
  view->chests()[0]->OnChestPressed();
  ASSERT_TRUE(view->onSecondPage());
  EXPECT_EQ(view->titleText()->text(), "Wooden chest");
  ASSERT_TRUE(view->backButton() && view->backButton()->sceneObject()->isActive());
  view->backButton()->Click();
  EXPECT_FALSE(view->onSecondPage());
  EXPECT_EQ(view->titleText()->text(), "Novice chest") << "back to the list";
  view->chests()[0]->OnChestPressed();
  ASSERT_TRUE(view->buyButton());
  const long long before = sandbox::Answer::StatusMoney();

  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  view->buyButton()->Click();
  view->buyButton()->Click();
  // The button's state and the view's running request are tracked separately. Both must be free
  // again, or the next presses could be swallowed by the request still open.
  ASSERT_TRUE(StepUntil([&] { return view->buyButton()->interactable() && !view->IsRequestRunning(view->buyButton()); }, 900))
      << "a refusal gives the button back";
  EXPECT_NE(Dialog<FD::MagicBoxesDialog>(), nullptr) << "and the dialog stays";
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(boxes->magicboxPacks.size(), 2u) << "nothing taken off sale";

  view->buyButton()->Click();
  view->buyButton()->Click();
  // The pack leaves the controller's list only after the flight, so the size dropping from 2 to 1
  // marks the end of the whole purchase.
  ASSERT_TRUE(StepUntil([&] { return boxes->magicboxPacks.size() == 1; }, 1200)) << "the bought box goes after its flight";
  EXPECT_EQ(payments->credits, 1) << "bought once";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), before + 700);
  EXPECT_TRUE(StepUntil([&] { return Coins() == before + 700; }, 300)) << "the coins are the server's";
  EXPECT_EQ(boxes->magicboxPacks.front().pack.sku, "box_1");
}

// Paging between two chests' pages slides the pages' line and takes the product widgets from one
// pool: the second page shows the pressed pack's own products on the widgets the page before
// gave back.
TEST_F(VipRewardDialogsEndToEndTest, TheChestPagesReuseTheirProductWidgetsAndShowThePressedPacksProducts) {
  const long long end = static_cast<long long>(world.options.serverTime) + 3600;
  snapshot["magicBoxPacks"] = nlohmann::json::array();
  offers->magicBoxes.push_back({{"id", 0}, {"name", "Wooden chest"}, {"value", 40}, {"end_date", end}, {"type", "p_rnw"},
                                {"timeout", 3600}, {"sku", "box_0"}, {"products", {{{"productId", 1}, {"count", 700}}}}});
  offers->magicBoxes.push_back({{"id", 1}, {"name", "Silver chest"}, {"value", 40}, {"end_date", end}, {"type", "p_rnw"},
                                {"timeout", 3600}, {"sku", "box_1"},
                                {"products", {{{"productId", 1}, {"count", 900}}, {{"productId", 3}, {"count", 4}}}}});
  // Nothing is bought in this test, so the skus go into the catalogue for their prices and need no
  // entry in payments->coinsBySku.
  catalog.push_back({"box_0", 0.99, "Wooden chest", ""});
  catalog.push_back({"box_1", 1.99, "Silver chest", ""});
  StartInLobby();
  auto* boxes = initializer->game().magicBoxesController;
  ASSERT_TRUE(boxes);
  ASSERT_TRUE(StepUntil([&] { return boxes->isBoxesAvailable() && boxes->magicboxPacks.size() == 2; }, 1400, 0.5f)) << "the boxes go on sale";
  if (!Dialog<FD::MagicBoxesDialog>()) boxes->ShowMagicBoxesDialog("test", false, true);
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::MagicBoxesDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<FD::MagicBoxesDialogView*>(Dialog<FD::MagicBoxesDialog>()->view());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->chests().size(), 2u);
  ASSERT_FALSE(view->linePagers().empty()) << "the pages' line is the dialog's page switcher";
  // Reads the widgets in use as pairs of product and count, in their order on the page. Comparing
  // the whole list also catches a widget left over from the page before.
  auto shown = [&] {
    std::vector<std::pair<Vorl::ProductType, int32_t>> products;
    for (auto* widget : view->productWidgets()) {
      EXPECT_TRUE(widget->sceneObject()->isActive());
      products.emplace_back(widget->productType(), widget->count());
    }
    return products;
  };

  // The larger pack is opened first so that the pool grows to two widgets. The smaller one after
  // it needs one and must not make another.
  view->chests()[1]->OnChestPressed();
  EXPECT_EQ(view->linePagers().front()->currentPage(), 1u);
  using Products = std::vector<std::pair<Vorl::ProductType, int32_t>>;
  EXPECT_EQ(shown(), (Products{{Vorl::ProductType::Coins, 900}, {Vorl::ProductType::Chance, 4}}));
  // A copy of the list, not a reference, because the view's own list changes with the next page.
  // The pointers are compared below to recognise a reused widget.
  const std::vector<Vorl::Payments::ProductSlotWithHint*> first = view->productWidgets();
  Step(30);
  view->backButton()->Click();
  EXPECT_EQ(view->linePagers().front()->currentPage(), 0u);
  view->chests()[0]->OnChestPressed();
  EXPECT_EQ(shown(), (Products{{Vorl::ProductType::Coins, 700}})) << "the pressed pack's products only";
  ASSERT_EQ(view->productWidgets().size(), 1u);
  EXPECT_NE(std::find(first.begin(), first.end(), view->productWidgets().front()), first.end()) << "a widget of the pool, not a new one";
  size_t made = 0;
  std::vector<Vorl::Payments::ProductSlotWithHint*> all;
  view->sceneObject()->FindComponentsInChildren(all, true);
  // Only widgets under the same parent as the one on display count, which leaves out product slots
  // elsewhere in the dialog. One is in use and the total is two, so the resting one is included.
  for (auto* widget : all) made += widget->sceneObject()->parent() == view->productWidgets().front()->sceneObject()->parent() ? 1 : 0;
  EXPECT_EQ(made, 2u) << "two widgets made for the larger pack, none since";
}

// Each chest shows its pack's own picture, small in the list and big on its page (a pack without
// one shows its kind's); the bonus label of the dearest price level pulses, first a rest after the
// show, then again after each rest.
TEST_F(VipRewardDialogsEndToEndTest, TheChestsShowTheirPacksPicturesAndTheTopPriceLevelsBonusPulses) {
  const long long end = static_cast<long long>(world.options.serverTime) + 3600;
  snapshot["magicBoxPacks"] = nlohmann::json::array();
  // The store sells the sandbox's two box products; the packs' own ids choose their pictures.
  for (int i : {0, 1})
    offers->magicBoxes.push_back({{"id", i ? 7 : 2}, {"name", "Chest " + std::to_string(i)}, {"value", 40}, {"end_date", end},
                                  {"type", "p_rnw"}, {"timeout", 3600}, {"sku", "box_" + std::to_string(i)}, {"price_level", 3},
                                  {"products", {{{"productId", 1}, {"count", 700 + i}}}}});
  catalog.push_back({"box_0", 0.99, "Chest 0", ""});
  catalog.push_back({"box_1", 1.99, "Chest 1", ""});
  payments->coinsBySku["box_0"] = 700;
  payments->coinsBySku["box_1"] = 701;
  StartInLobby();
  auto* boxes = initializer->game().magicBoxesController;
  ASSERT_TRUE(boxes);
  ASSERT_TRUE(StepUntil([&] { return boxes->isBoxesAvailable() && boxes->magicboxPacks.size() == 2; }, 1400, 0.5f));
  if (!Dialog<FD::MagicBoxesDialog>()) boxes->ShowMagicBoxesDialog("test", false, true);
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::MagicBoxesDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<FD::MagicBoxesDialogView*>(Dialog<FD::MagicBoxesDialog>()->view());
  ASSERT_TRUE(view && view->chests().size() == 2u);
  auto icon = [](FD::MagicBoxPack* chest) { return engine::TemplateParts(chest->sceneObject()).Find<engine::Text>("_icon")->text(); };
  // The first chest has pack id 2, which has a picture of its own. The second has id 7, which has
  // none, and so gets the magic box's general one.
  EXPECT_EQ(icon(view->chests()[0]), "👑") << "the pack's own chest";
  EXPECT_EQ(icon(view->chests()[1]), "💎") << "a pack without a picture shows its kind's";
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(view->chests()[0]->sceneObject())->rect().height, view->_cheastHeights[0])
      << "a magic box's chest height";

  auto scale = [&] { return engine::RectTransform::Of(view->bonusText()->sceneObject())->localScale().x; };
  const float rest = scale();
  engine::Engine::Step(60);
  EXPECT_FLOAT_EQ(scale(), rest) << "resting first";
  float largest = 0;
  // The scale rises and falls again, so the highest value over 120 frames is kept. A frame need
  // not hit the exact peak, hence the tolerance of 0.02.
  for (int frame = 0; frame < 120; ++frame) {
    engine::Engine::Step(1);
    largest = std::max(largest, scale());
  }
  EXPECT_NEAR(largest, view->_growScale, 0.02f) << "grown to its full size within the pulse";
  EXPECT_NEAR(scale(), 1.f, 0.02f) << "and back";
  // Set back to 0 so that the first pulse cannot satisfy the check. The limit of 1.1 asks only
  // that a further pulse happened within these 180 frames, not that it was caught at its peak.
  largest = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    engine::Engine::Step(1);
    largest = std::max(largest, scale());
  }
  EXPECT_GT(largest, 1.1f) << "again after the rest";

  view->chests()[0]->OnChestPressed();
  ASSERT_TRUE(view->onSecondPage() && view->chestIcon());
  EXPECT_EQ(view->chestIcon()->text(), "👑") << "the big chest on its page";
}

// A single magic box opens on its own page without the back button; a dialog hidden while the
// bought products fly does not keep the controller waiting: the box still goes off sale.
TEST_F(VipRewardDialogsEndToEndTest, ASingleMagicBoxOpensOnItsPageAndHidingDuringTheFlightStillEndsTheSale) {
  const long long end = static_cast<long long>(world.options.serverTime) + 3600;
  snapshot["magicBoxPacks"] = nlohmann::json::array();
  offers->magicBoxes.push_back({{"id", 0}, {"name", "Wooden chest"}, {"value", 40}, {"end_date", end}, {"type", "p_rnw"},
                                {"timeout", 3600}, {"sku", "box_0"}, {"products", {{{"productId", 1}, {"count", 700}}}}});
  catalog.push_back({"box_0", 0.99, "Wooden chest", ""});
  payments->coinsBySku["box_0"] = 700;
  StartInLobby();
  auto* boxes = initializer->game().magicBoxesController;
  ASSERT_TRUE(boxes);
  ASSERT_TRUE(StepUntil([&] { return boxes->isBoxesAvailable(); }, 1400, 0.5f)) << "the box goes on sale";
  if (!Dialog<FD::MagicBoxesDialog>()) boxes->ShowMagicBoxesDialog("test", false, true);
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::MagicBoxesDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<FD::MagicBoxesDialogView*>(Dialog<FD::MagicBoxesDialog>()->view());
  ASSERT_TRUE(view && view->onSecondPage()) << "a single box opens on its page";
  // A single box skips the list, so no chest entries are made and the view starts on the page that
  // otherwise follows a press.
  EXPECT_TRUE(view->chests().empty());
  EXPECT_EQ(view->titleText()->text(), "Wooden chest");
  ASSERT_TRUE(view->backButton());
  EXPECT_FALSE(view->backButton()->sceneObject()->isActive()) << "with nothing to go back to";
  ASSERT_TRUE(view->buyButton());
  view->buyButton()->Click();
  // Both conditions are needed: the credit shows that the server verified the purchase, and the
  // waiting flag that the flight has not ended. Hiding the dialog is only of interest between
  // those two moments.
  ASSERT_TRUE(StepUntil([&] { return boxes->isAnimationWaiting() && payments->credits == 1; }, 1200)) << "verified, its flight plays";
  view->Hide();
  // If the hidden dialog did not report its flight as ended, the controller would go on waiting
  // and the box would stay on sale.
  EXPECT_TRUE(StepUntil([&] { return !boxes->isBoxesAvailable() && !Dialog<FD::MagicBoxesDialog>(); }, 600))
      << "the hidden dialog released the controller";
  EXPECT_EQ(payments->credits, 1);
}

// The super-VIP promotion's cross closes it (its view bound no close control before).
TEST_F(VipRewardDialogsEndToEndTest, TheVipPromotionsCrossClosesIt) {
  StartInLobby();
  initializer->game().vorlUI->ShowDialogImmediately<FD::VipPromoDialog>(std::string("test"));
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::VipPromoDialog>() != nullptr; }, 300));
  auto* cross = engine::TemplateParts(Dialog<FD::VipPromoDialog>()->view()->sceneObject()).Find<engine::Button>("_closeButton");
  ASSERT_TRUE(cross);
  cross->Click();
  EXPECT_TRUE(StepUntil([&] { return !Dialog<FD::VipPromoDialog>(); }, 300));
}

// A new VIP level shows the level's badge beside its number; with the VIP system off the badge
// stays hidden.
TEST_F(VipRewardDialogsEndToEndTest, TheLevelUpShowsTheLevelsBadgeWhileTheVipSystemIsOn) {
  StartInLobby();
  auto& game = initializer->game();
  // Without this the second half would prove nothing, as a badge hidden from the start would look
  // the same as one hidden by the disabled module.
  ASSERT_TRUE(game.vipSystemController && game.vipSystemController->isEnabled()) << "the sandbox's VIP system runs";
  // Shows the dialog and returns the scene object of its badge, or null when the dialog does not
  // come or its view has no badge. Each call gives the badge of the dialog just shown, so the
  // result of an earlier call is not to be used after closing.
  auto open = [&]() -> engine::SceneObject* {
    game.vorlUI->ShowDialogImmediately<FD::VipSystemLevelIncreasedDialog>();
    if (!StepUntil([&] { return Dialog<FD::VipSystemLevelIncreasedDialog>() != nullptr; }, 300)) return nullptr;
    auto* view = dynamic_cast<FD::VipSystemLevelIncreasedDialogView*>(Dialog<FD::VipSystemLevelIncreasedDialog>()->view());
    auto* badge = view ? dynamic_cast<engine::Component*>(view->badgeView()) : nullptr;
    return badge ? badge->sceneObject() : nullptr;
  };
  auto close = [&] {
    Dialog<FD::VipSystemLevelIncreasedDialog>()->view()->Hide();
    return StepUntil([&] { return !Dialog<FD::VipSystemLevelIncreasedDialog>(); }, 300);
  };
  engine::SceneObject* badge = open();
  ASSERT_TRUE(badge) << "the template's badge is the room's VIP badge";
  EXPECT_TRUE(badge->isActiveInTree());
  ASSERT_TRUE(close());

  // The module is switched off while no dialog is open, so the dialog shown next has to take the
  // new state into account when it opens.
  Vorl::Config::ModulesConfig::instance().DisableModules({"vip_system"});
  badge = open();
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->isActiveInTree()) << "no badge while the VIP system is off";
  ASSERT_TRUE(close());
}

// The server's levels start at VIP1: once the player reached level 3, the level's dialog's button
// opens the VIP screen on the VIP3 card with that level's benefits, not on the fourth card.
TEST_F(VipRewardDialogsEndToEndTest, TheLevelsDialogOpensTheVipScreenOnTheLevelReached) {
  StartInLobby();
  auto& game = initializer->game();
  ASSERT_TRUE(game.vipSystemController && game.vipSystemController->isEnabled());
  socket.Push("vipSystem.updateConfigShort",
              nlohmann::json{{"vipSystemShort", {{"currentLevel", 3}, {"currentVipPoints", 300}, {"pointsCurrentLevelGoal", 600}}}}.dump());
  // The push is handled some steps later, so the dialog is opened only when the controller knows
  // level 3.
  ASSERT_TRUE(StepUntil([&] { return game.vipSystemController->currentLevelNumber() == 3; }, 600));
  game.vorlUI->ShowDialogImmediately<FD::VipSystemLevelIncreasedDialog>();
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::VipSystemLevelIncreasedDialog>() != nullptr; }, 300)) << "the level's dialog";
  Step(60);
  engine::TemplateParts(Dialog<FD::VipSystemLevelIncreasedDialog>()->view()->sceneObject()).Find<engine::Button>("_goButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VipSystemScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* view = dynamic_cast<Vorl::VipSystemScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(view && view->widgetsPanel() && view->widgetsPanel()->pager());
  Step(60);
  const auto& cards = view->widgetsPanel()->topWidgets();
  const int page = view->widgetsPanel()->pager()->currentPage();
  // Both ends are checked before the page is used as an index: a negative page turned into size_t
  // would become a huge number.
  ASSERT_TRUE(page >= 0 && page < static_cast<int>(cards.size())) << page;
  auto text = [](engine::SceneObject* root, const char* name) {
    auto* found = engine::TemplateParts(root).Find<engine::Text>(name);
    return found ? found->text() : std::string("<none>");
  };
  // With VIP1 on card 0, level 3 belongs on card 2. Using the level number itself as the index
  // would open card 3, the fourth, and read VIP4.
  EXPECT_EQ(text(cards[static_cast<size_t>(page)]->sceneObject(), "_levelTitleText"), "VIP3") << "page " << page;
  // The benefits are a panel apart from the cards, so a right card does not yet mean the right
  // benefits.
  EXPECT_EQ(text(view->benefitsPanel()->sceneObject(), "_benefitsTitle"), "Benefits VIP3");
}

}  // namespace
}  // namespace startup_test
