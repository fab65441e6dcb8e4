// The carrom token dialogs' purchases against the sandbox on the stepped clock: a purchase whose
// verification the server holds long past the time a spinner would wait keeps every button that
// could start a second one off; its tokens come once with the server's yes, and a close after it
// explains nothing. A close without a purchase does explain, and so does an offer with nothing to
// sell, where the shop simply closes.

#include "app/minigames/CarromTokenShopFixture.h"

#include <ostream>
#include <string>

#include "support/TestSupport.h"

namespace Vorl::CarromEndToEnd {

namespace {

constexpr const char* kCarromTokenVerification = "api/payment/googlePlay";

struct CarromHeldPurchaseRow {
  const char* name;
  // The not-enough-tokens offer at the play button, else the lobby's shop.
  bool notEnoughTokens;
  int64_t tokensBefore;
  int64_t tokensAfter;
};

void PrintTo(const CarromHeldPurchaseRow& row, std::ostream* os) { *os << row.name; }

std::string CarromHeldPurchaseRowName(const testing::TestParamInfo<CarromHeldPurchaseRow>& info) { return info.param.name; }

struct CarromEmptyOfferRow {
  const char* name;
  // The store's offers as the server sends them.
  nlohmann::json paymentShop;
  // What each dialog logs after its name.
  const char* logged;
};

void PrintTo(const CarromEmptyOfferRow& row, std::ostream* os) { *os << row.name; }

std::string CarromEmptyOfferRowName(const testing::TestParamInfo<CarromEmptyOfferRow>& info) { return info.param.name; }

}  // namespace

class CarromTokenPurchaseHeldTest : public CarromTokenShopEndToEndTest, public testing::WithParamInterface<CarromHeldPurchaseRow> {};

TEST_P(CarromTokenPurchaseHeldTest, APurchaseHeldPastFifteenSecondsStartsNothingTwiceAndEndsWithoutAnError) {
  const CarromHeldPurchaseRow& row = GetParam();
  // Short of tokens in a game without tasks: the offer of the one pack.
  ToBetsLobbyWithStore(row.tokensBefore, !row.notEnoughTokens);
  auto bets = Bets();
  ASSERT_TRUE(bets);

  engine::Button* buy = nullptr;
  engine::Button* other = nullptr;
  engine::Button* close = nullptr;
  std::function<void()> closeDialog;
  const char* shownName = row.notEnoughTokens ? "CarromNotEnoughTokensDialog" : "CarromTokenShopDialog";
  if (row.notEnoughTokens) {
    auto* view = OfferAtPlay();
    ASSERT_TRUE(view);
    buy = view->packView()->buyButton();
    close = view->closeButton();
  } else {
    Press("_shopButton");
    ASSERT_TRUE(StepUntil([&] { return Shop() && Shop()->items().size() == 3; }, 300));
    buy = Shop()->items()[0]->buyButton();
    other = Shop()->items()[2]->buyButton();
    close = nullptr;
  }
  ASSERT_TRUE(buy);

  vorltest::LogCapture storeLog;
  const auto purchasesStarted = [&storeLog] {
    int count = 0;
    for (const auto& line : storeLog.Lines())
      if (line.find("Purchasing product asynchronously") != std::string::npos) ++count;
    return count;
  };
  server.HoldAnswers(kCarromTokenVerification);
  const int clicks = Sent("popup_button_click");
  buy->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount(kCarromTokenVerification) == 1; }, 600));
  // Well past the 15 s a spinner would have waited: nothing can start a second purchase.
  engine::Engine::Step(60 * 20);
  EXPECT_FALSE(buy->interactable()) << "the pressed pack stays off while its purchase runs";
  buy->Click();
  if (other) {
    EXPECT_FALSE(other->interactable()) << "and so do the other packs";
    other->Click();
  }
  if (close) {
    EXPECT_FALSE(close->interactable()) << "the close waits for the purchase";
    close->Click();
  }
  engine::Engine::Step(30);
  EXPECT_EQ(Sent("popup_button_click"), clicks + 1);
  // The store's purchase stays one; only its verification is asked again as its answers time out.
  EXPECT_EQ(purchasesStarted(), 1);
  EXPECT_EQ(bets->tokenAmount().value(), row.tokensBefore) << "nothing before the server's yes";
  EXPECT_TRUE(DialogShown(shownName));

  server.StopHolding(kCarromTokenVerification);
  ASSERT_TRUE(StepUntil([&] { return bets->tokenAmount().value() != row.tokensBefore; }, 600));
  engine::Engine::Step(60);
  EXPECT_EQ(bets->tokenAmount().value(), row.tokensAfter) << "the pack's tokens, once";
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(games.creditedPacks, std::vector<std::string>{"carrom_tokens_small"});
  EXPECT_EQ(purchasesStarted(), 1);
  EXPECT_TRUE(buy->interactable()) << "a pack may be bought again";
  if (other) {
    EXPECT_TRUE(other->interactable());
  }

  if (close) {
    ASSERT_TRUE(close->interactable());
    close->Click();
  } else {
    Shop()->HideClick();
  }
  ASSERT_TRUE(StepUntil([&] { return !DialogShown(shownName); }, 300));
  engine::Engine::Step(60);
  EXPECT_FALSE(DialogShown("CarromErrorTokensDialog")) << "no error after a purchase";
}

INSTANTIATE_TEST_SUITE_P(CarromTokenDialogs, CarromTokenPurchaseHeldTest,
                         testing::Values(CarromHeldPurchaseRow{"TheShop", false, 3000, 4000},
                                         CarromHeldPurchaseRow{"NotEnoughTokens", true, 100, 1100}),
                         CarromHeldPurchaseRowName);

// Closed without a purchase, the offer the player saw needs no error: the error dialog is for an
// offer that had no pack to show.
TEST_F(CarromTokenShopEndToEndTest, AShortBalancesOfferClosedWithoutAPurchaseOpensNoError) {
  ToBetsLobbyWithStore(100, false);
  auto* view = OfferAtPlay();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->closeButton() && view->closeButton()->interactable());
  view->closeButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromNotEnoughTokensDialog"); }, 300));
  engine::Engine::Step(60);
  EXPECT_FALSE(DialogShown("CarromErrorTokensDialog")) << "a plain close explains nothing";
  EXPECT_EQ(payments->credits, 0);
}

class CarromEmptyOfferTest : public CarromTokenShopEndToEndTest, public testing::WithParamInterface<CarromEmptyOfferRow> {};

TEST_P(CarromEmptyOfferTest, TheShopClosesQuietlyAndTheShortBalancesOfferGivesWayToTheError) {
  const CarromEmptyOfferRow& row = GetParam();
  world.options.paymentShop = row.paymentShop;
  // The store sells a coin pack, so that it is ready with no token pack to sell.
  paytest::UseStore({{"coins_0", 0.99, "Coins", ""}});
  ToBetsLobbyWithStore(100, false);
  vorltest::LogCapture log;

  Press("_shopButton");
  const std::string shopLine = std::string("[CarromTokenShopDialog] ") + row.logged;
  ASSERT_TRUE(StepUntil([&] { return log.Contains(shopLine); }, 300)) << shopLine;
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromTokenShopDialog"); }, 300)) << "the shop closes";
  engine::Engine::Step(60);
  EXPECT_FALSE(DialogShown("CarromErrorTokensDialog")) << "the shop's close explains nothing";

  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromErrorTokensDialog"); }, 300));
  EXPECT_TRUE(log.Contains(std::string("[CarromNotEnoughTokensDialog] ") + row.logged));
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromNotEnoughTokensDialog"); }, 300));
  EXPECT_EQ(payments->credits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CarromTokenDialogs, CarromEmptyOfferTest,
    testing::Values(CarromEmptyOfferRow{"NoTokensOffer", {{"offers", nlohmann::json::array()}}, "offer is null"},
                    CarromEmptyOfferRow{"AnOfferWithoutPacks",
                                        {{"offers", {{{"type", "carromTokens"}, {"content", {{"packs", nlohmann::json::array()}}}}}}},
                                        "packs is null or empty"}),
    CarromEmptyOfferRowName);

}  // namespace Vorl::CarromEndToEnd
