// The offer and sale pushes as a broken or hostile server sends them, to the running app: values
// of the wrong type, missing or huge fields, more offers than any view holds, unknown kinds and
// markup in texts. The app shows what fits or nothing, credits nothing of its own and goes on
// answering the player.
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/offers/OffersWorldTest.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/BankGiftsDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/SpecialOfferDialog.h"
#include "engine/ui/UiElements.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "platform/PlatformStore.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

namespace FD = Vorl::FeatureDialogs;

// Each test starts from the offers world the base class provides, brings the app to a lobby with
// no dialogs open, and then pushes server messages through the socket and looks at dialogs,
// balance and request counters.
class OfferPushesHostileTest : public OffersWorldTest {
 protected:
  // The base fixture is set up first, since the offers world is built on top of it.
  void SetUp() override {
    OffersWorldTest::SetUp();
    SetUpOffersWorld();
  }
  void StartInLobby() {
    // The store has to be in place before the app starts, because payments initialise during the
    // run that follows.
    paytest::UseStore(catalog);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
    // The lobby can be up before payments are ready, so this is a separate wait; pushes sent
    // afterwards meet an initialised payment module.
    ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
    CloseEverything();
  }
  void CloseEverything() {
    // Hiding one dialog may let another appear, so the visible ones are hidden in rounds. The cap
    // of 30 rounds keeps a dialog that never goes away from hanging the test.
    for (int i = 0; i < 30 && !uiManager->visibleDialogs().empty(); ++i) {
      for (auto* dialog : uiManager->visibleDialogs())
        if (dialog->view()) dialog->view()->Hide();
      // The condition is never true, so the app is stepped for the full limit and the hidden
      // dialogs get time to leave.
      StepUntil([] { return false; }, 30);
    }
  }
  long long Coins() const { return static_cast<long long>(initializer->game().playerStats->money().value()); }
};

TEST_F(OfferPushesHostileTest, DamagedOfferAndSalePushesShowWhatFitsAndCreditNothing) {
  StartInLobby();
  const long long coins = Coins();
  std::string manyOffers = "[";
  // The first entry gets no comma, the others do. End times run from 4102444800 to 4102454799,
  // beyond a signed 32-bit integer, hence the LL.
  for (int i = 0; i < 10000; ++i)
    manyOffers += std::string(i ? "," : "") + R"({"type":"goldRush","end_time":)" + std::to_string(4102444800LL + i) + "}";
  manyOffers += "]";
  std::string manyForcing = "[";
  // The count is 2^64-1 and is written as JSON text, so no C++ integer in the test has to carry
  // it. The skus differ, forcing_0 to forcing_199, so the entries are not duplicates.
  for (int i = 0; i < 200; ++i)
    manyForcing += std::string(i ? "," : "") + R"({"sku":"forcing_)" + std::to_string(i) + R"(","product":{"id":1,"count":18446744073709551615},"discount":200})";
  manyForcing += "]";
  // The payload is an owning string because some rows are joined at run time from the long lists
  // above.
  struct Row {
    const char* name;
    const char* method;
    std::string data;
  };
  const std::vector<Row> rows = {
      {"special offer: coins of the wrong type", "offers.waste_coins", R"({"coins":"lots","points":20,"coeff":1.5})"},
      {"special offer: nothing in it", "offers.waste_coins", "{}"},
      {"special offer: a negative price", "offers.waste_coins", R"({"coins":-100,"points":20,"coeff":1.5})"},
      {"special offer: a coefficient beyond any float", "offers.waste_coins", R"({"coins":100,"points":20,"coeff":1e300})"},
      {"special offer: not an object", "offers.waste_coins", R"(["<b>buy</b>"])"},
      {"nice offers: empty", "nice_offers.added", R"({"offers":[]})"},
      {"nice offers: an unknown kind", "nice_offers.added", R"({"offers":[{"type":"<b>free coins</b>","end_time":4102444800}]})"},
      {"nice offers: ten thousand", "nice_offers.added", R"({"offers":)" + manyOffers + "}"},
      {"nice offers: of the wrong type", "nice_offers.added", R"({"offers":"all of them"})"},
      {"forcing offers: no module", "forcing_offers.update", "{}"},
      {"forcing offers: offers of the wrong type", "forcing_offers.update",
       R"({"module":{"type":"forcing_offers","enabled":true,"parameters":{"offers":"<i>x</i>","end_time":"soon"}}})"},
      {"forcing offers: more than any view, counts of 2^64-1", "forcing_offers.update",
       R"({"module":{"type":"forcing_offers","enabled":true,"parameters":{"end_time":4102444800,"show_delay":0,"offers":)" + manyForcing + "}}}"},
      {"double-action sale's end with a body", "magic_vorl_sale.finish", R"({"unexpected":[1,2,3]})"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    socket.Push(row.method, row.data);
    // This always runs to its limit: the checks below are for things that must not happen, so the
    // app needs time to do them wrongly first.
    StepUntil([] { return false; }, 90);
    // The balance is compared with the one taken before the first row, so a credit from any
    // earlier push would show here too.
    EXPECT_EQ(Coins(), coins) << "nothing credited";
    EXPECT_EQ(payments->credits, 0);
    EXPECT_EQ(offers->specialOfferRequests, 0) << "nothing bought by itself";
    EXPECT_EQ(CurrentScreen(), "LobbyScreen");
    // Leftover dialogs would carry over into the next row, and after the last row could satisfy
    // the wait for the special offer dialog below.
    CloseEverything();
  }

  // The largest price the wire can carry is above any balance: not enough money, nothing asked.
  socket.Push("offers.waste_coins", R"({"coins":18446744073709551615,"points":18446744073709551615,"coeff":2})");
  ASSERT_TRUE(StepUntil([&] { return Dialog<FD::SpecialOfferDialog>() != nullptr; }, 300));
  auto* view = dynamic_cast<FD::SpecialOfferDialogView*>(Dialog<FD::SpecialOfferDialog>()->view());
  ASSERT_NE(view, nullptr);
  // All twenty digits must survive: read as a signed 64-bit number the price would be -1, and as a
  // double it would round to 18446744073709551616.
  EXPECT_EQ(view->buyText()->text(), "Buy for 18446744073709551615");
  view->buyButton()->Click();
  EXPECT_TRUE(StepUntil([&] { return Dialog<FD::NotEnoughMoneyDialog>() != nullptr; }, 300)) << "short of coins";
  // The click must end at the dialog about missing money, with no purchase request sent to the
  // server.
  EXPECT_EQ(offers->specialOfferRequests, 0);
  EXPECT_EQ(Coins(), coins);
}

// A pack's bonus of ten thousand gifts: the dialog shows (and would fly) what its grid holds and
// logs the rest; the gifts are the player's all the same.
TEST_F(OfferPushesHostileTest, TenThousandBonusGiftsShowWhatFitsAndLogTheRest) {
  StartInLobby();
  // The capture begins before the push, so that the message logged while the dialog is being
  // filled is caught.
  vorltest::LogCapture log;
  std::string many = R"({"coins":0,"gifts":[)";
  // The entries are identical on purpose or not, they all count: the size check at the end expects
  // 10000 separate gifts, not one merged gift 3.
  for (int i = 0; i < 10000; ++i) many += std::string(i ? "," : "") + R"({"giftId":3,"count":1})";
  socket.Push("pack_bonus.rewards", many + "]}");
  FD::BankGiftsDialogView* view = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* dialog = Dialog<FD::BankGiftsDialog>();
        // The dialog can exist before its view does, so both are checked on every step; the view
        // is kept outside the lambda for the checks after the wait.
        view = dialog ? dynamic_cast<FD::BankGiftsDialogView*>(dialog->view()) : nullptr;
        return view != nullptr;
      },
      300));
  EXPECT_EQ(view->prizeIcons().size(), FD::BankGiftsDialogView::kMostShownGifts);
  EXPECT_TRUE(view->scrolls());
  // 10000 gifts less 9940 leaves 60 shown, so this text has to change together with
  // kMostShownGifts.
  EXPECT_TRUE(log.Contains("9940 of 10000 gifts are not shown"));
  EXPECT_EQ(Dialog<FD::BankGiftsDialog>()->parameter().gifts.size(), 10000u) << "every gift is still the player's";
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
}

}  // namespace
}  // namespace startup_test
