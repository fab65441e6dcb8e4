// The super-VIP trial as a player meets it: the design its key names, the trial's price after the
// free days from the store, the purchase through the store stand-in and the sandbox's
// verification, and the refusal that asks once more.
#include <algorithm>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/BackKey.h"
#include "platform/PlatformStore.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::VipTrialDialog;
using Vorl::FeatureDialogs::VipTrialDialogContent;
using Vorl::FeatureDialogs::VipTrialDialogView;

class VipTrialEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::AddVipTrialToOptions(snapshot);
    sandbox::SetOptionsSnapshot(server, snapshot);
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    const auto& trial = snapshot["products"]["super_vip_trial"];
    trialSku = trial.value("sku", "");
    payments->subscriptionSkus.insert(trialSku);
    payments->vipSecondsBySku[trialSku] = trial.value("count", 0LL);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    catalog.push_back({trialSku, trial.value("price", 0.0), "Super VIP trial", ""});
    paytest::UseStore(catalog);
  }
  void StartToLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
    // Start-up offers the trial by itself when it may: it goes first, with what else shows.
    StepUntil([&] { return Content() && Content()->packLoaded(); }, 900);
    for (int i = 0; i < 20 && !uiManager->visibleDialogs().empty(); ++i) {
      uiManager->visibleDialogs().front()->view()->Hide();
      StepUntil([] { return false; }, 90);
    }
  }
  VipTrialDialogContent* Content() const {
    auto* dialog = Dialog<VipTrialDialog>();
    auto* view = dialog ? dynamic_cast<VipTrialDialogView*>(dialog->view()) : nullptr;
    return view ? view->GetContent() : nullptr;
  }
  VipTrialDialogContent* Open(const std::string& key) {
    initializer->game().vorlUI->ShowVipTrialDialogByContentKey(key, "test");
    if (!StepUntil([&] { return Content() && Content()->packLoaded(); }, 600)) return nullptr;
    return Content();
  }
  engine::Button* ConfirmationButton(const char* name) const {
    auto* confirm = Dialog<Vorl::UI::Dialogs::MessageConfirmationDialog>();
    return confirm ? engine::TemplateParts(confirm->view()->sceneObject()).Find<engine::Button>(name) : nullptr;
  }

  std::string trialSku;
};

// Each key shows its design; the two that ask for an answer keep the back key from closing them;
// the button's text says the free days and the store's price after them.
TEST_F(VipTrialEndToEndTest, EachKeyShowsItsDesignWithTheStoresPriceAfterTheFreeDays) {
  StartToLobby();
  struct Row {
    const char* key;
    bool closable;
  };
  for (const Row row : {Row{"superVip", true}, Row{"vipSubscription", true}, Row{"vipSubscriptionType2", false},
                        Row{"vipSubscriptionType3", false}}) {
    SCOPED_TRACE(row.key);
    VipTrialDialogContent* content = Open(row.key);
    ASSERT_TRUE(content) << "the trial dialog opened with its pack";
    auto* view = dynamic_cast<VipTrialDialogView*>(Dialog<VipTrialDialog>()->view());
    ASSERT_TRUE(view->GetDialogContentNote());
    EXPECT_EQ(view->GetDialogContentNote()->key, row.key) << "the design of that key";
    EXPECT_EQ(Dialog<VipTrialDialog>()->canClose(), row.closable);
    EXPECT_EQ(content->buttonDescription()->text(), "3 days free, further 4.99 € per week");
    EXPECT_TRUE(content->buyButton()->interactable());
    platform::BackKey::NotifyPressed();
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(Dialog<VipTrialDialog>() == nullptr, row.closable) << "the back key closes only a closable design";
    if (auto* open = Dialog<VipTrialDialog>()) open->view()->Hide();
    ASSERT_TRUE(StepUntil([&] { return !Dialog<VipTrialDialog>(); }, 300));
  }
}

// The trial bought: the server verifies the subscription once, the player is congratulated and the
// trial goes; a refusal asks once more, "no" only closes, "yes" buys after the dialog is gone.
TEST_F(VipTrialEndToEndTest, TheTrialIsBoughtOnceAndARefusalAsksBeforeItGoes) {
  StartToLobby();
  VipTrialDialogContent* content = Open("superVip");
  ASSERT_TRUE(content);
  content->refuseButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return ConfirmationButton("_noButton") != nullptr; }, 300)) << "the refusal asks first";
  ConfirmationButton("_noButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return !Dialog<VipTrialDialog>(); }, 300)) << "no: the trial closes";
  EXPECT_EQ(payments->credits, 0) << "nothing bought";

  content = Open("superVip");
  ASSERT_TRUE(content);
  content->refuseButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return ConfirmationButton("_yesButton") != nullptr; }, 300));
  ConfirmationButton("_yesButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return !Dialog<VipTrialDialog>(); }, 300)) << "yes: the trial closes at once";
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 900)) << "and its purchase goes on";
  EXPECT_TRUE(StepUntil([&] { return DialogShown("VipCongratsDialog"); }, 300)) << "the player is congratulated";
  EXPECT_TRUE(StepUntil([&] { return playerStats->isSuperVip(); }, 300)) << "the server's status makes the player super VIP";
  engine::Engine::Step(60);
  EXPECT_EQ(payments->credits, 1) << "bought once";
}

// A press before the pack is known only switches the button off; a failed purchase gives it back.
TEST_F(VipTrialEndToEndTest, AFailedTrialPurchaseGivesTheButtonBackAndTheDialogStays) {
  StartToLobby();
  VipTrialDialogContent* content = Open("vipSubscription");
  ASSERT_TRUE(content);
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  content->buyButton()->Click();
  EXPECT_FALSE(content->buyButton()->interactable());
  content->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return content->buyButton()->interactable(); }, 900)) << "the button comes back";
  EXPECT_NE(Dialog<VipTrialDialog>(), nullptr) << "the dialog stays";
  EXPECT_EQ(payments->credits, 0);
}

// The price's number is written again from the store's price; the currency and the text around it stay.
TEST(VipTrialTexts, ThePricesNumberIsTheStoresPriceAndTheRestStays) {
  EXPECT_EQ(VipTrialDialogContent::PriceText("4.99 €", 4.99), "4.99 €");
  EXPECT_EQ(VipTrialDialogContent::PriceText("1 234,56 ₽", 1234.56), "1234.56 ₽");
  EXPECT_EQ(VipTrialDialogContent::PriceText("$5.00", 5.0), "$5");
  EXPECT_EQ(VipTrialDialogContent::PriceText("Free", 0.0), "Free") << "no number: the text as it is";
  EXPECT_EQ(VipTrialDialogContent::trialPeriod(), VipTrialDialogContent::DEFAULT_TRIAL) << "no module record: three days";
  EXPECT_EQ(VipTrialDialogContent::GetPriceInPeriodButtonText("2 €"), "3 days free, further 2 € per week");
}

// The design's slides turn by themselves and tell nothing; a slide the player swipes to is told
// with its page, and the buy press with the page it was pressed on.
TEST_F(VipTrialEndToEndTest, TheSlidesAndTheBuyPressAreToldWithTheirPage) {
  StartToLobby();
  VipTrialDialogContent* content = Open("superVip");
  ASSERT_TRUE(content);
  auto* sender = content->sceneObject()->FindComponent<Vorl::FeatureDialogs::VipTrialDialogStatSender>();
  ASSERT_TRUE(sender && sender->pager() && sender->autoScroller());
  auto told = [&](const std::string& value) {
    std::vector<std::string> pages;
    for (const auto& entry : statistics->sent)
      if (entry.key == "popup_button_click" && entry.value == value) pages.push_back(entry.reff);
    return pages;
  };
  ASSERT_TRUE(StepUntil([&] { return sender->pager()->currentPage() == 1; }, 60 * 5)) << "the slides turn by themselves";
  const std::vector<std::string> before = told("superVip_slide_swiped");
  EXPECT_EQ(std::count(before.begin(), before.end(), "1"), 0) << "a turn of its own is not the player's";

  sender->autoScroller()->OnPointerDown();
  sender->pager()->ScrollTo(2);
  ASSERT_TRUE(StepUntil([&] { return told("superVip_slide_swiped").size() == before.size() + 1; }, 120));
  EXPECT_EQ(told("superVip_slide_swiped").back(), "2");
  ASSERT_TRUE(StepUntil([&] { return sender->pager()->currentPage() == 2 && !sender->pager()->isSnapping(); }, 120));
  Step(60 * 3);
  EXPECT_EQ(sender->pager()->currentPage(), 2) << "the player's slide stays";

  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  content->buyButton()->Click();
  EXPECT_EQ(told("superVip_buy_pressed"), std::vector<std::string>{"2"}) << "the page the press was made on";
  StepUntil([&] { return content->buyButton()->interactable(); }, 600);
}

}  // namespace
}  // namespace startup_test
