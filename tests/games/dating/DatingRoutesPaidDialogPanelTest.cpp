// The routes screen's buy panel: a tap buys only with the coins the server reported, a location
// short of coins gives the dialog's reason too, and a hidden panel's stale tap buys nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dating/DatingRoutesPaidDialogPanel.h"

namespace {

// A null price stands for content without a price and is passed on as null.
Vorl::Config::DatingRoutesPaidContentInfo PaidPanelInfo(std::shared_ptr<Vorl::ProductBasic> price) {
  Vorl::Config::DatingRoutesPaidContentInfo info;
  info.title = "A late dinner";
  info.buttonText = "Open";
  info.price = std::move(price);
  return info;
}

TEST(DatingRoutesPaidDialogPanelTest, ATapBuysOnlyWithTheReportedCoinsAndOtherwiseTellsWhatIsMissing) {
  struct Case {
    bool isDialog;
    uint64_t coins;
    uint64_t price;  // 0: content without a price
    std::vector<std::string> want;
  };
  // With 120 coins for 300 the panel reports reason 11 and 300 - 120 = 180 missing. Coins equal to
  // the price, 300 for 300, are enough. Both a dialog and a location give reason 11, and content
  // without a price is bought with 0 coins.
  for (const Case& c : {Case{true, 500, 300, {"buy dialog"}}, Case{true, 300, 300, {"buy dialog"}},
                        Case{true, 120, 300, {"short 11 180"}}, Case{false, 0, 50, {"short 11 50"}},
                        Case{false, 10, 50, {"short 11 40"}}, Case{false, 0, 0, {"buy location"}}}) {
    Vorl::DatingRoutesPaidDialogPanel panel;
    std::vector<std::string> heard;
    // The panel asks for the coins through this callback. Capturing the case by reference is fine,
    // since the panel is gone by the end of its round.
    panel.coins = [&] { return c.coins; };
    panel.onNotEnoughMoney = [&](int32_t reason, int64_t missing) {
      heard.push_back("short " + std::to_string(reason) + " " + std::to_string(missing));
    };
    std::shared_ptr<Vorl::ProductBasic> price;
    // A price of 0 leaves the pointer null, so the last case covers a missing price and not a
    // price that counts 0.
    if (c.price) {
      price = std::make_shared<Vorl::ProductBasic>();
      price->count = c.price;
    }
    panel.Initialize(PaidPanelInfo(price), c.isDialog, [&](bool dialog) { heard.push_back(dialog ? "buy dialog" : "buy location"); });
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(panel.isDialog(), c.isDialog);
    panel.OnBuyPressed();
    // Comparing the whole list shows that a tap leads to one outcome, a purchase or a shortage,
    // and not to both.
    EXPECT_EQ(heard, c.want) << c.coins << " coins for " << c.price;
  }
}

TEST(DatingRoutesPaidDialogPanelTest, AHiddenPanelsTapBuysNothing) {
  Vorl::DatingRoutesPaidDialogPanel panel;
  int bought = 0;
  panel.coins = [] { return uint64_t{1000}; };
  // Tapped before Initialize, the panel has no content and no buy callback yet, and must stay
  // quiet even though 1000 coins are there.
  panel.OnBuyPressed();
  auto price = std::make_shared<Vorl::ProductBasic>();
  price->count = 10;
  panel.Initialize(PaidPanelInfo(price), true, [&](bool) { ++bought; });
  panel.SetActive(false);
  panel.OnBuyPressed();
  EXPECT_EQ(bought, 0);
  // Shown again without a new Initialize, the panel still has its content and callback, so this
  // tap is the one that counts: bought goes from 0 to 1.
  panel.SetActive(true);
  panel.OnBuyPressed();
  EXPECT_EQ(bought, 1);
  ASSERT_TRUE(panel.paidContentInfo());
  EXPECT_EQ(panel.paidContentInfo()->title, "A late dinner");
}

}  // namespace
