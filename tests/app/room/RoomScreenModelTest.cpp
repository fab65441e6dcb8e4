// The room screen's model in the app against the sandbox's table: the feature events it follows
// only while it shows, the price of a chance step, and the table's paid actions, which take their
// price at once and give it back only when the request fails or nothing was sent.
#include <ctime>
#include <limits>

#include "app/room/RoomScreenTestSupport.h"
#include "core/reactive/CoroutinesHost.h"
#include "dialogs/games/RobberConfirmDialog.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "dialogs/shop/NiceOffersDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "engine/ui/RectTransform.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesController.h"
#include "sandbox/OffersRoutes.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "engine/ui/UiControls.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "room/game/RoomState.h"
#include "room/chat/TranslationService.h"
#include "app/Game.h"
#include "room/screen/RoomCollaborators.h"
#include "room/screen/RoomScreenSubscriptions.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/OffersController.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/CentralZone.h"
#include "room/screen/SelectedUserHUD.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationProcessors.h"
#include "ui/facade/VorlUI.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/RelationsService.h"
#include "data/config/RelationsConfigRecords.h"
#include "room/chat/RoomChatView.h"
#include "ui/widgets/popups/TextPopups.h"

namespace startup_test {
namespace {

using Vorl::Products;
using Vorl::ProductType;
using Vorl::Room::RoomScreen;

class RoomScreenModelTest : public RoomScreenTableTest {
 protected:
  Vorl::Game& game() { return initializer->game(); }
  std::vector<size_t> Counts() {
    std::vector<size_t> counts;
    for (const auto& row : Vorl::Room::RoomScreenSubscriptions()) {
      const auto count = row.count(*game().collaborators<Vorl::Room::RoomCollaborators>());
      EXPECT_TRUE(count.has_value()) << row.name << ": the app has no such source";
      counts.push_back(count.value_or(0));
    }
    return counts;
  }
  void ExpectCounts(const std::vector<size_t>& expected, int more, const char* when) {
    ASSERT_EQ(Counts().size(), expected.size());
    const auto now = Counts();
    const auto& rows = Vorl::Room::RoomScreenSubscriptions();
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(static_cast<int>(now[i]), static_cast<int>(expected[i]) + more) << rows[i].name << " " << when;
  }
  uint64_t Coins() const { return playerStats->money().value(); }
  // The balance on both sides: the server's table and the player's state, as a fresh record of
  // the server's brings it (not a local change a later answer could be taken as the echo of).
  void SetCoins(uint64_t coins) {
    table->coins = coins;
    playerStats->money().Replace(coins);
  }
  void SetProducts(ProductType type, uint64_t count) {
    auto& products = playerStats->profile().products;
    for (auto& p : products)
      if (p.type == type) {
        p.count = count;
        return;
      }
    products.push_back(Products(type, count));
  }
  uint64_t ProductCount(ProductType type) const {
    for (const auto& p : playerStats->profile().products)
      if (p.type == type) return p.count;
    return 0;
  }
  // Steps until the sandbox has heard `path` `count` times, then lets its answer settle.
  void AwaitRequests(const std::string& path, int count) {
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount(path) >= count; }, 3000)) << path << " never arrived";
    Step(60);
  }
};

// The screen's own hide and show, in the same room: each feature event loses the screen's handler
// at the hide, gets it back once at the show (a resume, which asks the server nothing), and a hide
// repeated or an unload takes off nothing else.
TEST_F(RoomScreenModelTest, TheFeatureEventsAreFollowedOnlyWhileTheScreenShowsAndOnceAShow) {
  EnterTable();
  RoomScreen* model = Model();
  auto run = [&](engine::Routine routine) {
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(std::move(routine));
    ASSERT_TRUE(StepUntil([&] { return !h.IsRunning(); }, 300));
  };
  auto state = [] { return std::make_shared<Merovint::Utils::ProgressState>(); };
  const std::vector<size_t> shown = Counts();
  ASSERT_EQ(shown.size(), Vorl::Room::RoomScreenSubscriptions().size());
  EXPECT_EQ(model->featureSubscriptionCount(), shown.size()) << "every source of the table is in the app";

  run(model->OnHiding(state()));
  ExpectCounts(shown, -1, "after the hide");
  run(model->OnHiding(state()));
  ExpectCounts(shown, -1, "after a second hide");

  const int gets = server.RequestCount("api/room/get");
  const int tutorials = server.RequestCount("api/tutorial/get");
  run(model->OnShowing(state(), std::any(Vorl::Room::RoomShowParameter{})));
  ExpectCounts(shown, 0, "after showing again");
  run(model->OnShowing(state(), std::any(Vorl::Room::RoomShowParameter{})));
  ExpectCounts(shown, 0, "after showing twice");
  EXPECT_EQ(server.RequestCount("api/room/get"), gets) << "showing again in the same room resumes it";
  EXPECT_EQ(server.RequestCount("api/tutorial/get"), tutorials);
  ExpectSeatsMatchTable();

  model->OnUnload();
  ExpectCounts(shown, -1, "after the unload");
}

TEST_F(RoomScreenModelTest, AChanceStepCostsItsTableEntryTimesTheFactorAndDoublesPastTheTable) {
  EnterTable();
  RoomScreen* model = Model();
  auto& prices = config->incrementChancesData;
  struct Case {
    const char* name;
    std::vector<int32_t> table;
    int factor;
    uint64_t chanceProducts;
    int step;
    ProductType type;
    uint64_t count;
  };
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  const Case cases[] = {
      {"first entry", {10, 20, 40}, 1, 0, 0, ProductType::Coins, 10},
      {"last entry", {10, 20, 40}, 1, 0, 2, ProductType::Coins, 40},
      {"one past the table doubles", {10, 20, 40}, 1, 0, 3, ProductType::Coins, 80},
      {"three past the table", {10, 20, 40}, 1, 0, 5, ProductType::Coins, 320},
      {"factor two", {10, 20, 40}, 2, 0, 4, ProductType::Coins, 320},
      {"far past the table is held, not wrapped", {10, 20, 40}, 1, 0, 200, ProductType::Coins, kMax},
      {"a large entry times the factor in 64 bits", {2000000000}, 4, 0, 0, ProductType::Coins, 8000000000ull},
      {"no entries cost nothing", {}, 1, 0, 3, ProductType::Coins, 0},
      {"exactly enough chance products pay", {10, 20, 40}, 2, 8, 2, ProductType::Chance, 8},
      {"one product fewer pays coins", {10, 20, 40}, 2, 7, 2, ProductType::Coins, 80},
      {"a zero factor costs zero products", {10, 20, 40}, 0, 0, 3, ProductType::Chance, 0},
  };
  Vorl::RoomState* room = game().roomState;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prices = c.table;
    const std::map<uint64_t, int32_t> factors{{world.player.userId, c.factor}};
    room->roomUserEventsContainer().SetIncreaseChanceFactors(&factors);
    SetProducts(ProductType::Chance, c.chanceProducts);
    const RoomScreen::Price price = model->GetCurrentIncrementChancePrice(c.step);
    EXPECT_EQ(price.first.type, c.type);
    EXPECT_EQ(price.first.count, c.count);
    EXPECT_EQ(price.second, c.factor);
  }
}

// Each paid action against the sandbox: what it took, what the failure gave back, what was sent.
TEST_F(RoomScreenModelTest, APaidActionIsChargedOnceAndGivenBackOnlyWhenItFailsOrIsNotSent) {
  EnterTable();
  RoomScreen* model = Model();
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  config->incrementChancesData = {10, 20, 40};
  const uint64_t stranger = 123456789;  // sits at no seat: the table refuses a kick or a save of them
  struct Case {
    const char* name;
    const char* path;
    std::function<void()> act;
    bool failPath;
    uint64_t price;
    bool kept;
  };
  const Case cases[] = {
      {"chance increase, accepted", "api/room/incrementChance", [&] { model->TryIncreaseChances(0); }, false, 10, true},
      {"chance increase, server error", "api/room/incrementChance", [&] { model->TryIncreaseChances(0); }, true, 10, false},
      {"kick, accepted", "api/kick/kick", [&] { model->KiskUser(bot); }, false, 15, true},
      {"kick, refused", "api/kick/kick", [&] { model->KiskUser(stranger); }, false, 15, false},
      {"kick, server error", "api/kick/kick", [&] { model->KiskUser(bot); }, true, 15, false},
      {"save from a kick, refused", "api/kick/save", [&] { model->KickSaveUser(stranger); }, false, 20, false},
      {"robber, accepted", "api/products/use_robber", [&] { model->SendRobberComfirmed(bot); }, false, 20, true},
      {"robber, server error", "api/products/use_robber", [&] { model->SendRobberComfirmed(bot); }, true, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetProducts(ProductType::Chance, 0);
    SetProducts(ProductType::Kick, 0);
    SetProducts(ProductType::Robber, 0);
    SetCoins(1000);
    if (c.failPath) table->FailPath(c.path);
    const int sent = server.RequestCount(c.path);
    const uint64_t words = playerStats->money().serverWords();
    c.act();
    EXPECT_EQ(Coins(), 1000 - c.price) << "the price is taken at once";
    AwaitRequests(c.path, sent + 1);
    EXPECT_EQ(server.RequestCount(c.path), sent + 1) << "sent once";
    // The answer comes back over a real socket: wait until it has been handled, not a set number
    // of frames a busy machine may outrun. A kept price already shows before the answer, so that
    // case waits for the server's balance the answer carries; a case left early would take its
    // late answer for the next one's.
    const uint64_t after = c.kept ? 1000 - c.price : 1000;
    const bool answered = StepUntil(
        [&] { return Coins() == after && (!c.kept || playerStats->money().serverWords() > words); }, 3000);
    EXPECT_TRUE(answered) << "no answer handled";
    EXPECT_EQ(Coins(), after) << "after the answer";
  }

  // A kick product is spent before coins, and a failure gives the product back.
  SetCoins(1000);
  SetProducts(ProductType::Kick, 1);
  table->FailPath("api/kick/kick");
  model->KiskUser(bot);
  EXPECT_EQ(ProductCount(ProductType::Kick), 0u);
  AwaitRequests("api/kick/kick", server.RequestCount("api/kick/kick"));
  StepUntil([&] { return ProductCount(ProductType::Kick) == 1u && Coins() == 1000u; }, 3000);
  EXPECT_EQ(ProductCount(ProductType::Kick), 1u);
  EXPECT_EQ(Coins(), 1000u);

  // Out of the room there is no controller: nothing is sent and nothing is kept.
  model->OnRoomExit();
  ASSERT_EQ(model->currentRoomController(), nullptr);
  const int chances = server.RequestCount("api/room/incrementChance");
  const int kicks = server.RequestCount("api/kick/kick");
  model->TryIncreaseChances(0);
  model->KiskUser(bot);
  Step(60);
  EXPECT_EQ(Coins(), 1000u);
  EXPECT_EQ(server.RequestCount("api/room/incrementChance"), chances);
  EXPECT_EQ(server.RequestCount("api/kick/kick"), kicks);
}

// Golden kicks granted by the server: the first kick's answer says more are left, and from then
// on a kick is the server's golden one, so the player's card shows no coin price on it and its
// press takes no coins, not even from a balance short of the price.
TEST_F(RoomScreenModelTest, AKickWhileGoldenKicksAreLeftShowsNoPriceAndTakesNoCoins) {
  EnterTable();
  const std::vector<uint64_t> bots = Bots();
  ASSERT_GE(bots.size(), 2u);
  config->kickPrice = 15;
  SetProducts(ProductType::Kick, 0);
  SetCoins(1000);
  table->options().goldenKicks = 2;
  auto pressKick = [&](uint64_t bot) {
    auto* card = OpenCardAtSeat(bot);
    EXPECT_TRUE(card) << "no card";
    if (!card) return std::string("no card");
    const std::string price = card->priceShown("_kickButton");
    const char* button = card->shownButtons().goldenKick ? "_kickVipButton" : "_kickButton";
    auto* kick = engine::TemplateParts(card->sceneObject()).Find<engine::Button>(button);
    EXPECT_TRUE(kick && kick->sceneObject()->isActiveInTree()) << "no kick offered";
    if (kick) kick->Click();
    return price;
  };

  const int sent = server.RequestCount("api/kick/kick");
  pressKick(bots[0]);
  AwaitRequests("api/kick/kick", sent + 1);
  ASSERT_TRUE(StepUntil([&] { return playerStats->profile().canGoldenKick && Coins() == 1000u; }, 3000))
      << "the answer's golden kicks were not taken in";

  SetCoins(10);
  EXPECT_EQ(pressKick(bots[1]), "") << "a golden kick's button shows a coin price";
  EXPECT_EQ(Coins(), 10u) << "a golden kick took coins";
  Step(5);
  EXPECT_EQ(Dialog<Vorl::FeatureDialogs::NotEnoughMoneyDialog>(), nullptr) << "a free kick was short of coins";
  AwaitRequests("api/kick/kick", sent + 2);
  ASSERT_TRUE(StepUntil([&] { return table->goldenKicksLeft() == 0 && !playerStats->profile().canGoldenKick; }, 3000));
  EXPECT_EQ(Coins(), 10u);
  EXPECT_TRUE(table->FindSeat(bots[1])->golden);
}

// A server may decline a paid action with a plain answer that says no: every paid action takes
// that as the refusal it is and gives back what it spent, while the balance stays the server's.
TEST_F(RoomScreenModelTest, APaidActionTheServerDeclinesWithAnAnswerGivesBackWhatItSpent) {
  EnterTable();
  RoomScreen* model = Model();
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  struct Case {
    const char* name;
    const char* path;
    ProductType product;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"chance increase", "api/room/incrementChance", ProductType::Chance, [&] { model->TryIncreaseChances(0); }},
      {"kick", "api/kick/kick", ProductType::Kick, [&] { model->KiskUser(bot); }},
      {"save from a kick", "api/kick/save", ProductType::Kick, [&] { model->KickSaveUser(bot); }},
      {"robber", "api/products/use_robber", ProductType::Robber, [&] { model->SendRobberComfirmed(bot); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCoins(1000);
    SetProducts(c.product, 1);
    table->SayNo(c.path);
    const int sent = server.RequestCount(c.path);
    c.act();
    EXPECT_EQ(ProductCount(c.product), 0u) << "spent at once";
    AwaitRequests(c.path, sent + 1);
    // The answer comes a few frames after the server has the request (more on a busy machine).
    StepUntil([&] { return ProductCount(c.product) == 1u; }, 300);
    EXPECT_EQ(ProductCount(c.product), 1u) << "given back";
    EXPECT_EQ(Coins(), 1000u);
    SetProducts(c.product, 0);
  }

  // The coins of a refusal that carried no balance come back once, onto the balance another
  // answer reported meanwhile, not onto the charge that answer already undid.
  SetCoins(1000);
  table->FailPath("api/products/use_robber");
  server.HoldAnswers("api/products/use_robber");
  model->SendRobberComfirmed(bot);
  ASSERT_EQ(Coins(), 980u);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/products/use_robber") == 1; }, 300));
  bool answered = false;
  initializer->game().translationService->SendMsgToTranslator(
      "hola", "es", "room", [&](const std::string&) { answered = true; }, [&] { answered = true; });
  ASSERT_TRUE(StepUntil([&] { return answered; }, 300));
  EXPECT_EQ(Coins(), 1000u) << "the other answer carried the server's balance";
  server.StopHolding("api/products/use_robber");
  Step(60);
  EXPECT_EQ(Coins(), 1000u) << "the refusal gives nothing on top";
}

// The server keeps one balance: a table's charge is what every later answer reports, wherever it
// comes from, so the player's coins never jump back to what they were before the charge.
TEST_F(RoomScreenModelTest, ATablesChargeHoldsWhenAnAnswerFromElsewhereArrives) {
  EnterTable();
  config->incrementChancesData = {10};
  SetProducts(ProductType::Chance, 0);
  SetCoins(1000);
  Model()->TryIncreaseChances(0);
  AwaitRequests("api/room/incrementChance", server.RequestCount("api/room/incrementChance"));
  ASSERT_EQ(Coins(), 990u);
  bool answered = false;
  initializer->game().translationService->SendMsgToTranslator(
      "hola", "es", "room", [&](const std::string&) { answered = true; }, [&] { answered = true; });
  ASSERT_TRUE(StepUntil([&] { return answered; }, 300));
  Step(5);
  EXPECT_EQ(Coins(), 990u) << "the translation's answer carried the balance after the charge";
}

// A robber waits for the player's yes on the confirmation dialog, which a double tap answers once;
// after "don't ask again" the next robber goes out at once.
TEST_F(RoomScreenModelTest, ARobberGoesOutOnlyAfterTheConfirmationUntilThePlayerStopsBeingAsked) {
  engine::Preferences::DeleteKey(Vorl::FeatureDialogs::RobberConfirmDialog::kDontShowKey);
  EnterTable();
  RoomScreen* model = Model();
  const uint64_t bot = SomeBot();
  SetProducts(ProductType::Robber, 0);
  SetCoins(1000);
  const int sent = server.RequestCount("api/products/use_robber");
  model->SendRobber(bot);
  using View = Vorl::FeatureDialogs::RobberConfirmDialogView;
  ASSERT_TRUE(StepUntil([] { return engine::Scene::FindFirstOfType<View>() && engine::Scene::FindFirstOfType<View>()->sceneObject()->isActiveInTree(); }, 300))
      << "no confirmation";
  Step(60);
  EXPECT_EQ(server.RequestCount("api/products/use_robber"), sent) << "sent before the player's yes";
  EXPECT_EQ(Coins(), 1000u) << "paid before the player's yes";

  engine::TemplateParts parts(engine::Scene::FindFirstOfType<View>()->sceneObject());
  parts.Find<engine::Toggle>("_doNotAskToggle")->SetIsOn(true);
  auto* send = parts.Find<engine::Button>("_sendButton");
  send->Click();
  send->Click();
  AwaitRequests("api/products/use_robber", sent + 1);
  EXPECT_EQ(server.RequestCount("api/products/use_robber"), sent + 1) << "the double tap sent two robbers";
  EXPECT_EQ(Coins(), 980u);
  EXPECT_FALSE(Vorl::FeatureDialogs::RobberConfirmDialog::CanShow());

  model->SendRobber(bot);
  AwaitRequests("api/products/use_robber", sent + 2);
  EXPECT_EQ(server.RequestCount("api/products/use_robber"), sent + 2) << "asked again after \"don't ask again\"";
  engine::Preferences::DeleteKey(Vorl::FeatureDialogs::RobberConfirmDialog::kDontShowKey);
}

// The side buttons as the features stand: the gifts to several players always, the magic-vorl
// sale with its time left in hours and minutes (whole days counted into the hours) unless the
// offers block takes its place.
TEST_F(RoomScreenModelTest, TheSideButtonsFollowTheFeatures) {
  EnterTable();
  auto* view = View();
  ASSERT_TRUE(view->buttonPanel());
  auto shown = [&](Vorl::Widgets::ButtonTypes type) {
    for (const auto& b : view->buttonPanel()->activatedButtons())
      if (b.type == type) return true;
    return false;
  };
  EXPECT_TRUE(shown(Vorl::Widgets::ButtonTypes::multipleGifts));
  EXPECT_FALSE(shown(Vorl::Widgets::ButtonTypes::magicvorl)) << "no sale runs";

  auto& sale = game().salesController->magicVorl;
  sale.isActive = true;
  sale.finishTime = static_cast<int64_t>(std::time(nullptr)) + 86400 + 3 * 3600 + 5 * 60 + 30;
  view->UpdateRoomButtons();
  ASSERT_TRUE(shown(Vorl::Widgets::ButtonTypes::magicvorl));
  auto* timer = engine::TemplateParts(view->SideButtonObject(Vorl::Widgets::ButtonTypes::magicvorl)).Find<engine::Text>("_magicVorlTimer");
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->text(), "27:05") << "a day and three hours left";

  config->offersBlockEnabled = true;
  view->UpdateRoomButtons();
  EXPECT_FALSE(shown(Vorl::Widgets::ButtonTypes::magicvorl)) << "the offers block stands in for the sale";
  config->offersBlockEnabled = false;
  sale.isActive = false;
}

TEST_F(RoomScreenModelTest, TooFewCoinsStopTheSaveAndTheAdmireButNotTheKick) {
  EnterTable();
  RoomScreen* model = Model();
  const uint64_t bot = SomeBot();
  SetCoins(5);
  SetProducts(ProductType::Kick, 0);
  const int kicks = server.RequestCount("api/kick/kick");
  const int saves = server.RequestCount("api/kick/save");
  const int chances = server.RequestCount("api/room/incrementChance");
  model->KiskUser(bot);
  model->KickSaveUser(bot);
  config->incrementChancesData = {10};
  const RoomScreen::Price refused = model->TryIncreaseChances(0);
  std::optional<bool> admired;
  model->AdmireTryStart(50, bot, [&](bool success, bool) { admired = success; });
  AwaitRequests("api/kick/kick", kicks + 1);
  EXPECT_EQ(server.RequestCount("api/kick/save"), saves) << "a save the player cannot pay is not asked for";
  EXPECT_EQ(server.RequestCount("api/room/incrementChance"), chances);
  EXPECT_EQ(refused.second, 0) << "a refused increase prices nothing";
  EXPECT_EQ(server.RequestCount("api/relationship/startAdmire"), 0);
  ASSERT_TRUE(admired.has_value());
  EXPECT_FALSE(*admired) << "an admire the player cannot pay is a failure";
  EXPECT_EQ(Coins(), 5u);
}

TEST_F(RoomScreenModelTest, AnAdmireKeepsItsCoinsWhenStartedAndGivesThemBackWhenRefused) {
  EnterTable();
  RoomScreen* model = Model();
  const uint64_t bot = SomeBot();
  struct Case {
    const char* name;
    bool fail;
    bool accepted;
    uint64_t coins;
  };
  for (const Case& c : {Case{"started", false, true, 950}, Case{"refused", false, false, 1000}, Case{"server error", true, false, 1000}}) {
    SCOPED_TRACE(c.name);
    SetCoins(1000);
    table->admireAccepted = c.accepted;
    if (c.fail) table->FailPath("api/relationship/startAdmire");
    const int sent = server.RequestCount("api/relationship/startAdmire");
    std::optional<bool> done;
    model->AdmireTryStart(50, bot, [&](bool success, bool) { done = success; });
    EXPECT_EQ(Coins(), 950u) << "taken at once";
    ASSERT_TRUE(StepUntil([&] { return done.has_value(); }, 300));
    EXPECT_EQ(server.RequestCount("api/relationship/startAdmire"), sent + 1);
    EXPECT_EQ(*done, c.accepted);
    EXPECT_EQ(Coins(), c.coins);
  }
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The in-game toasts reach the table while it shows: the vorl toast's answer answers the round
// once, a gift toast's tap opens the shop for its sender with the sender's card, and gift toasts
// are held back only while the table shows.
TEST_F(RoomScreenModelTest, TheToastsTapsReachTheTableWhileItShows) {
  EnterTable();
  auto* notices = game().inGameNotificationController.get();
  ASSERT_TRUE(notices && notices->settings());
  auto* vorl = notices->settings()->notificationProcessorVorl();
  auto* gift = notices->settings()->notificationProcessorGift();
  ASSERT_TRUE(vorl && gift);
  EXPECT_TRUE(notices->lockGiftReceived) << "gift toasts over a table that shows the gifts itself";

  const uint64_t own = world.player.userId;
  const uint64_t bot = SomeBot();
  table->StartRound(bot);
  table->Spin(own);
  ASSERT_TRUE(StepUntil([&] { return View()->centralZone()->answerButtons()->isVisible(); }, 600)) << "no answer buttons";
  vorl->onVorlClicked.Invoke(Vorl::PlayerAnswer::Yes);
  vorl->onVorlClicked.Invoke(Vorl::PlayerAnswer::Yes);
  ASSERT_TRUE(StepUntil([&] { return table->FindSeat(own)->answer != 0; }, 300)) << "the toast's answer never reached the table";
  Step(60);
  EXPECT_EQ(server.RequestCount("api/room/answer"), 1) << "the toast answered twice";
  EXPECT_EQ(table->FindSeat(own)->answer, 2);

  const auto& sender = Model()->roomState()->FindUserPlayer(bot)->profile;
  ASSERT_TRUE(sender);
  gift->onGiftClicked.Invoke(sender, engine::Rect(10, 10, 40, 40));
  auto* ui = Vorl::UI::VorlUI::instance();
  ASSERT_TRUE(ui->giftsAndCollectionsShop && ui->giftsAndCollectionsShop->IsVisible()) << "no shop for the gift's sender";
  ASSERT_TRUE(View()->selectedUserHud()->visible());
  EXPECT_EQ(View()->selectedUserHud()->selectedPlayerSlot(), View()->playerSlots()[table->SeatOf(bot)]);
  EXPECT_EQ(ui->giftsAndCollectionsShop->placeFrom, "fromNotification") << "the sender's card opened the shop a second time";
  // The shop's own close button takes the card it stands beside with it.
  auto* shopView = ui->giftsAndCollectionsShop->view();
  ASSERT_TRUE(shopView);
  auto* close = engine::TemplateParts(shopView->sceneObject()).Find<engine::Button>("_closeButton");
  ASSERT_TRUE(close);
  close->Click();
  EXPECT_FALSE(ui->giftsAndCollectionsShop->IsVisible());
  EXPECT_FALSE(View()->selectedUserHud()->visible()) << "the card stayed open after its shop was closed";

  PressLeave();
  EXPECT_FALSE(notices->lockGiftReceived) << "gift toasts stayed held back outside the room";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The magic boxes, the league pass and the offers block show as their features stand and lead to
// them: the boxes with their sale, the league pass while it is on sale, the offers block with its
// time left; with the offers block on, the magic boxes give way to it.
TEST_F(RoomScreenModelTest, TheShopButtonsFollowTheirFeaturesAndLeadToThem) {
  EnterTable();
  auto* view = View();
  using Vorl::Widgets::ButtonTypes;
  auto shown = [&](ButtonTypes type) {
    for (const auto& b : view->buttonPanel()->activatedButtons())
      if (b.type == type) return true;
    return false;
  };
  auto press = [&](ButtonTypes type) {
    auto* button = engine::TemplateParts(view->SideButtonObject(type)).Find<engine::Button>("_button");
    ASSERT_TRUE(button);
    button->Click();
  };
  for (ButtonTypes type : {ButtonTypes::magicbox, ButtonTypes::leaguepass, ButtonTypes::offersBlock})
    EXPECT_FALSE(shown(type)) << static_cast<int>(type) << " without its feature";

  auto* boxes = game().magicBoxesController;
  ASSERT_TRUE(boxes && game().offersController);
  boxes->boxesAvailable = true;
  boxes->leaguePassAvailable = true;
  Vorl::Config::MagicBox pack;
  pack.discountPercent = 30;
  config->magicBoxesConfig = std::make_shared<Vorl::MagicBoxesConfig>(std::vector<Vorl::Config::MagicBox>{pack});
  boxes->magicboxPacks = {Vorl::Payments::MagicBoxPackData{pack, {}}};
  Vorl::Payments::MagicBoxPackData pass;
  pass.pack.leaguePass = std::make_shared<Vorl::Config::LeaguePass>();
  pass.pack.leaguePass->level = 99;
  boxes->leaguepassPacks = {pass};
  boxes->initialized.Invoke();
  ASSERT_TRUE(shown(ButtonTypes::magicbox)) << "the boxes' event did not bring the button";
  EXPECT_TRUE(shown(ButtonTypes::leaguepass));
  game().offersController->isActive = true;
  game().offersController->onUpdateOffer.Invoke();
  EXPECT_TRUE(shown(ButtonTypes::offersBlock)) << "the offers' event did not bring the button";
  auto* sale = engine::TemplateParts(view->SideButtonObject(ButtonTypes::magicbox)).Find<engine::Text>("_magicboxSaleTxt");
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->text(), "30%");
  EXPECT_TRUE(sale->sceneObject()->parent()->isActiveInTree());

  press(ButtonTypes::magicbox);
  press(ButtonTypes::leaguepass);
  ASSERT_FALSE(boxes->dialogRequests.empty());
  EXPECT_EQ(boxes->dialogRequests.back(), (std::pair<std::string, bool>{"fromRoom", false}));
  ASSERT_FALSE(boxes->leaguePassRequests.empty());
  EXPECT_EQ(boxes->leaguePassRequests.back(), "fromRoom");

  config->offersBlockEnabled = true;
  view->UpdateRoomButtons();
  EXPECT_FALSE(shown(ButtonTypes::magicbox)) << "the offers block stands in for the boxes";
  config->offersBlockEnabled = false;
  game().offersController->isActive = false;
  boxes->boxesAvailable = boxes->leaguePassAvailable = false;
  view->UpdateRoomButtons();
  for (ButtonTypes type : {ButtonTypes::magicbox, ButtonTypes::leaguepass, ButtonTypes::offersBlock})
    EXPECT_FALSE(shown(type)) << static_cast<int>(type) << " after its feature ended";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The chat bar's relations button while relations are locked: it shows at the table and tells how
// many vorls are still needed.
TEST_F(RoomScreenModelTest, TheLockedRelationsButtonSaysHowManyVorlsAreStillNeeded) {
  auto relations = std::make_shared<Vorl::Config::RelationsConfig>();
  relations->isRelationsDisabled = true;
  relations->vorlesToUnlockAmount = 2;
  EnterTable();
  game().relationsService->Initialize(relations);
  // The next show sets the chat bar up with the locked relations.
  View()->SetupChatBar();
  auto* chat = View()->chatView();
  ASSERT_TRUE(chat);
  auto* button = engine::TemplateParts(chat->sceneObject()).Find<engine::Button>("_relationsButton");
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->sceneObject()->isActiveInTree()) << "no relations button on the chat bar";
  button->Click();
  ASSERT_TRUE(View()->seatHint());
  EXPECT_TRUE(View()->seatHint()->isVisible());
  EXPECT_NE(View()->shownSeatHint().find("2 more vorles"), std::string::npos) << View()->shownSeatHint();
  EXPECT_EQ(CurrentScreen(), "RoomScreen");
}

// With the offers block on, the room's offers tile is where offer dialogs fly: a nice offer closed
// at the table flies into it, and the table lets the place go when it hides.
TEST_F(RoomScreenModelTest, AClosedNiceOfferFliesIntoTheRoomsOffersTile) {
  world.returningPlayer = true;
  world.options.disabledModules.push_back("event_contest");
  sandbox::OffersWorld offers;
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  sandbox::AddOffersToOptions(snapshot, offers);
  sandbox::SetOptionsSnapshot(server, snapshot);
  EnterTable();
  auto* controller = game().offersController;
  ASSERT_TRUE(controller);
  auto* tile = View()->SideButtonObject(Vorl::Widgets::ButtonTypes::offersBlock);
  ASSERT_TRUE(tile);
  ASSERT_TRUE(StepUntil([&] { return controller->isActive && tile->isActiveInTree(); }, 600)) << "the offers tile shows";
  auto* rect = tile->FindComponent<engine::RectTransform>();
  EXPECT_EQ(controller->GetAnimationRT(), rect) << "the shown tile is the offers' target";

  using Vorl::FeatureDialogs::NiceOffersDialog;
  auto shownOffer = [&]() -> NiceOffersDialog* {
    auto* dialog = dynamic_cast<NiceOffersDialog*>(uiManager->FindCachedDialog(&Vorl::UI::UiTypes::Of<NiceOffersDialog>()));
    return dialog && dialog->isVisible() ? dialog : nullptr;
  };
  if (!shownOffer()) controller->ShowNiceOffersDialog(Vorl::Config::NiceOfferType::goldRush, "fromRoom");
  ASSERT_TRUE(StepUntil([&] { return shownOffer() != nullptr; }, 900)) << "the gold rush opens at the table";
  Step(40);
  auto* view = shownOffer()->view();
  auto* panel = engine::TemplateParts(view->sceneObject()).Get<engine::RectTransform>("_dialogBack");
  auto* close = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_closeButton");
  ASSERT_TRUE(panel && close);
  const engine::Vector2 toTile = Vorl::UI::StandardDialogView::CentreOffset(rect, panel);
  engine::Weak<engine::SceneObject> panelObject = panel->sceneObject()->weak();
  close->Click();
  Step(40);
  ASSERT_TRUE(panelObject) << "the panel is still flying";
  EXPECT_NEAR(panel->anchoredPosition().x, toTile.x, 1.0f) << "the panel reached the offers tile";
  EXPECT_NEAR(panel->anchoredPosition().y, toTile.y, 1.0f);
  ASSERT_TRUE(StepUntil([&] { return shownOffer() == nullptr; }, 300));

  PressLeave();
  EXPECT_NE(controller->GetAnimationRT(), rect) << "the hidden table's tile is no target";
}

}  // namespace
}  // namespace startup_test
