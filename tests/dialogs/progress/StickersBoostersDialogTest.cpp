// The sticker booster against the sandbox on real sockets and the stepped clock: a purchase takes
// the price from the shown balance at once and is sent once, the slots turn over in order with
// what the server gave (ids beyond the slots left out), and the in-game sticker flights resume at
// every end of it: the reveal done, too few coins, a failure (whose undo gives the price back),
// the dialog hidden mid-reveal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/StickersBoostersDialog.h"
#include "notifications/InGameNotificationController.h"
#include "sandbox/InventoryRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::StickersBoostersDialog;
using Vorl::FeatureDialogs::StickersBoostersDialogView;

struct BoosterLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  const void* FindCollaborators(const std::type_info& type) const override {
    return type == typeid(Vorl::DialogsCollaborators) ? &record : nullptr;
  }
  Vorl::DialogsCollaborators record;
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

class StickersBoostersDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    sandbox::InstallStickerBoosterRoute(*server, world);
    links.playerStats = playerStats;
    links.backendConnection = backend;
    links.record.stickerFlights = &notifications;
    manager->SetupDependencies(nullptr, &links);
  }
  void TearDown() override {
    sandbox::Answer::SetStatusMoney(sandbox::Answer::kStartMoney);
    DialogTest::TearDown();
  }
  void Offer(size_t slots) {
    auto offer = std::make_shared<Vorl::Albums::StickersBoosters>();
    offer->coins = 50;
    for (size_t i = 0; i < slots; ++i) {
      Vorl::Albums::UnknownStrickers slot;
      slot.stickers = {11, 12, 13};
      offer->stickers.push_back(slot);
    }
    playerStats->stickersBoosters = offer;
  }
  void SetCoins(long long coins) {
    sandbox::Answer::SetStatusMoney(coins);
    playerStats->money().Replace(static_cast<uint64_t>(coins));
  }
  StickersBoostersDialogView* Open() {
    auto* dialog = Show<StickersBoostersDialog>(std::any(std::string("room")));
    return dialog ? dynamic_cast<StickersBoostersDialogView*>(dialog->view()) : nullptr;
  }
  size_t Uncovered(StickersBoostersDialogView* view) const {
    size_t n = 0;
    for (auto* slot : view->stickers()) n += slot->uncovered();
    return n;
  }

  sandbox::InventoryWorld world;
  BoosterLinks links;
  Vorl::InGameNotificationController notifications;
};

TEST_F(StickersBoostersDialogTest, ABoughtBoosterTurnsItsSlotsOverInOrderOnceAndTheFlightsResume) {
  Offer(3);
  SetCoins(1000);
  StickersBoostersDialogView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(HasStatistic("stickers_boosters_dialog_view||room|"));
  size_t active = 0;
  for (auto* slot : view->stickers()) active += slot->sceneObject()->isActive();
  EXPECT_EQ(active, 3u) << "a slot of the template beyond the offer stays inactive";
  view->buyButton()->Click();
  view->buyButton()->Click();
  EXPECT_TRUE(notifications.stickersAnimationsPaused) << "no sticker flies in while the dialog reveals its own";
  EXPECT_EQ(playerStats->money().value(), 950u) << "the price leaves the shown balance at once";
  ASSERT_TRUE(WaitForRequests("api/sticker/buy_booster", 1));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return view->receiveButton()->sceneObject()->isActive(); }, 600));
  EXPECT_EQ(server->RequestCount("api/sticker/buy_booster"), 1) << "pressed twice, bought once";
  EXPECT_EQ(world.boostersBought, 1);
  EXPECT_EQ(Uncovered(view), 3u);
  EXPECT_EQ(view->stickers()[0]->stickerId(), 11);
  EXPECT_EQ(view->stickers()[1]->stickerId(), 14);
  EXPECT_EQ(view->stickers()[2]->stickerId(), 15);
  EXPECT_EQ(view->stickers()[2]->rarity(), Vorl::Albums::UnknownStrickers::Rarity::Legendary);
  EXPECT_FALSE(notifications.stickersAnimationsPaused);
  EXPECT_FALSE(view->buyButton()->sceneObject()->isActive());
  Settle();
  EXPECT_EQ(playerStats->money().value(), 950u) << "the server's balance";
  ASSERT_TRUE(playerStats->stickersBoosters);
  EXPECT_EQ(playerStats->stickersBoosters->stickers.size(), 3u) << "the next offer is the answer's";
  // Receive: the next offer's slots turn face down again and buy comes back.
  view->OnReceivePressed();
  EXPECT_TRUE(HasStatistic("stickers_boosters_receive|||"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return view->buyButton()->sceneObject()->isActive(); }, 600));
  EXPECT_EQ(Uncovered(view), 0u);
}

TEST_F(StickersBoostersDialogTest, EveryOtherEndOfAPurchaseResumesTheFlightsAndLosesNoCoins) {
  // How the server answers the purchase.
  enum class Server { Sells, Fails, SaysNo };
  struct Row {
    const char* name;
    size_t slots;
    long long coins;
    Server answer;
    bool hideMidReveal;
    int requests;
    uint64_t coinsAfter;
    size_t uncovered;
  };
  const Row rows[] = {
      {"too few coins: nothing is sent", 3, 20, Server::Sells, false, 0, 20, 0},
      {"the server fails: the undo gives the price back", 3, 1000, Server::Fails, false, 1, 1000, 0},
      // A 200 that says no is a refusal: the purchase fails (its button takes presses again) and
      // the balance is the server's, which took nothing.
      {"the server says no: nothing is kept", 3, 1000, Server::SaysNo, false, 1, 1000, 0},
      {"more stickers than slots: the extra ones are left out", 2, 1000, Server::Sells, false, 1, 950, 2},
      {"hidden mid-reveal", 3, 1000, Server::Sells, true, 1, 950, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    server->ClearRequests();
    if (row.answer == Server::Fails) server->SetAnswer("api/sticker/buy_booster", sandbox::Answer::Error(500, 500, "down"));
    else if (row.answer == Server::SaysNo)
      server->SetAnswer("api/sticker/buy_booster", sandbox::Answer::Envelope({{"success", false}}));
    else sandbox::InstallStickerBoosterRoute(*server, world);
    Offer(row.slots);
    SetCoins(row.coins);
    LogCapture log;
    StickersBoostersDialogView* view = Open();
    ASSERT_NE(view, nullptr);
    view->buyButton()->Click();
    if (row.hideMidReveal) {
      ASSERT_TRUE(WaitForRequests("api/sticker/buy_booster", 1));
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return Uncovered(view) > 0; }, 600));
      manager->HideDialog(Visible<StickersBoostersDialog>(), false);
      Step(5);
      EXPECT_FALSE(notifications.stickersAnimationsPaused) << "a hide resumes the flights";
    } else {
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return !notifications.stickersAnimationsPaused; }, 900));
      EXPECT_EQ(Uncovered(view), row.uncovered);
      EXPECT_TRUE(view->buyButton()->interactable() || row.uncovered > 0) << "a purchase that ends without a reveal may be tried again";
    }
    Settle();
    EXPECT_EQ(server->RequestCount("api/sticker/buy_booster"), row.requests);
    EXPECT_EQ(playerStats->money().value(), row.coinsAfter);
    if (row.slots == 2) { EXPECT_TRUE(log.Contains("stickers received for 2 slots")); }
    if (Visible<StickersBoostersDialog>()) manager->HideDialog(Visible<StickersBoostersDialog>(), false);
    Step(60);
    server->ClearAnswer("api/sticker/buy_booster");
  }
}

// The flips follow the template's curves: a revealed card lifts off its place and lands back on
// it, and wears its rarity's badge; the curves are read from text the template gives, and text
// that is no curve keeps the default.
TEST_F(StickersBoostersDialogTest, TheFlipsLiftTheCardsByTheTemplatesCurveAndBadgeTheirRarity) {
  using Vorl::FeatureDialogs::StickerFlipCurve;
  const auto curve = StickerFlipCurve::Parse("0 0, 0.5 28, 1 0");
  ASSERT_TRUE(curve);
  EXPECT_FLOAT_EQ(curve->Evaluate(0.25f), 14.0f);
  EXPECT_FLOAT_EQ(curve->Evaluate(2.0f), 0.0f) << "past the last point it keeps its value";
  for (const char* broken : {"", "0", "0 0, x 1", "1 0, 0 1", "0 0 0"}) EXPECT_FALSE(StickerFlipCurve::Parse(broken)) << broken;
  EXPECT_EQ(StickerFlipCurve{}.Evaluate(0.3f), 0.3f) << "no points: time itself";

  Offer(3);
  SetCoins(1000);
  StickersBoostersDialogView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->stickersAnim().upDownCurve.Evaluate(0.5f), 28.0f) << "the template's curve";
  auto* slot = view->stickers()[0];
  auto* rect = slot->sceneObject()->FindComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr);
  const engine::Vector2 rest = rect->anchoredPosition();
  view->buyButton()->Click();
  float highest = rest.y;
  ASSERT_TRUE(engine::Engine::StepUntil(
      [&] {
        highest = std::max(highest, rect->anchoredPosition().y);
        return view->receiveButton()->sceneObject()->isActive();
      },
      600));
  EXPECT_GT(highest, rest.y + 10) << "the card lifts during its flip";
  EXPECT_EQ(rect->anchoredPosition().y, rest.y) << "and lands on its place";
  auto* badge = view->stickers()[2]->sceneObject()->FindChild("_rarenessImage", true);
  auto* legendary = view->stickers()[2]->sceneObject()->FindChild("_legendarySprite", true);
  ASSERT_TRUE(badge && legendary);
  EXPECT_EQ(badge->FindComponent<engine::Image>()->color(), legendary->FindComponent<engine::Image>()->color());
  // Turned over, each card shows its sticker's picture.
  size_t pictures = 0;
  for (auto* card : view->stickers()) pictures += engine::TemplateParts(card->sceneObject()).FindObject("_image")->isActive();
  EXPECT_EQ(pictures, 3u) << "a bought sticker turned over to an empty face";

  view->ShowHelp();
  EXPECT_TRUE(HasStatistic("stickers_boosters_help_view|||"));
  EXPECT_TRUE(Shown(view->model(), "_helpPopup"));
}

// A slot's possible stickers lie five a row with a separator between rows; a later showing uses
// the rows and separators again and hides what it does not need.
TEST_F(StickersBoostersDialogTest, ASlotsPossibleStickersLieFiveARow) {
  Offer(1);
  StickersBoostersDialogView* view = Open();
  ASSERT_NE(view, nullptr);
  Vorl::FeatureDialogs::StickerBoosterInfo* info = view->stickersInfoPopup();
  ASSERT_NE(info, nullptr);
  struct Case {
    size_t stickers, rows, separators;
  };
  for (const Case& c : {Case{12, 3, 2}, Case{3, 1, 0}, Case{10, 2, 1}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.stickers) + " stickers");
    std::vector<int32_t> ids(c.stickers);
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int32_t>(100 + i);
    info->Show(engine::Rect{}, "Rare", ids);
    EXPECT_EQ(info->shownRows(), c.rows);
    EXPECT_EQ(info->shownSeparators(), c.separators);
  }
  EXPECT_EQ(info->sceneObject()->FindChild("_name", true)->FindComponent<engine::Text>()->text(), "Rare");
}

}  // namespace
}  // namespace vorltest::dialogs
