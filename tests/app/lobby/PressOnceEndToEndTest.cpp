// Each control that spends or sends, tapped twice through the window's pointer path while its
// request waits for the server, and once more later: one request reaches the sandbox.
#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "dialogs/shop/BankDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassScreen.h"
#include "sandbox/LeaguesClansRoutes.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/ProfileRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SeasonRoutes.h"
#include "shop/offers/WheelOfFortuneScreen.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/vip/VipPack.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

// Puts payments, season, offers, profiles and clans on one sandbox server, so a single app run can
// visit every control in the table. The test holds an answer by its path and counts the requests
// on that path, so what it checks is what reached the server, not how a button looks.
class PressOnceEndToEndTest : public StoreEndToEndTest {
 protected:
  // The base runs first because everything below builds on its server, socket, payments and world.
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    const nlohmann::json vips = nlohmann::json::parse(snapshot["products"]["super_vips"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    // Coin packs and VIPs are listed twice, here for the store to sell and in payments for the
    // server to recognise. A sku in only one of the two could not be bought and then verified.
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    // A VIP's count goes into the seconds table, not the coins one, and its sku joins the
    // subscriptions, so its receipt is not handled as a coin pack.
    for (const auto& vip : vips) {
      payments->subscriptionSkus.insert(vip.value("sku", ""));
      payments->vipSecondsBySku[vip.value("sku", "")] = vip.value("count", 0LL);
      catalog.push_back({vip.value("sku", ""), vip.value("price", 0.0), "Super VIP", ""});
    }
    sandbox::InstallPaymentRoutes(server, packs, payments);
    paytest::UseStore(catalog);
    season = sandbox::SeasonWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallSeasonRoutes(server, socket, season);
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, world.player);
    clans = std::make_unique<sandbox::LeaguesClansWorld>(server, socket, sandbox::LeaguesClansWorld::Options{world.player.userId});
    // The clans world moves only by the frame's delta, so it stands still during WaitForServer's
    // zero-length steps. The hook captures this and reads clans, so it must not outlive them.
    clansClock = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { clans->Advance(engine::Time::deltaTime()); });
  }
  // The order matters: the app stops while the worlds it talks to still exist, the hook goes
  // before the clans it dereferences, and the clans go before the base takes down what they were
  // built on.
  void TearDown() override {
    StopApp();
    engine::Engine::RemoveFrameHook(clansClock);
    clans.reset();
    StoreEndToEndTest::TearDown();
  }
  // Null both when no screen is up and when the current view is of another type, so a wait can
  // poll it while screens change.
  template <class View>
  View* ScreenView() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<View*>(screen->view()) : nullptr;
  }
  // The lookup is among cached dialogs, where a hidden bank may still be found, hence the
  // visibility check.
  Vorl::FeatureDialogs::BankDialogView* BankView() const {
    auto* bank = dynamic_cast<Vorl::FeatureDialogs::BankDialog*>(
        uiManager->FindCachedDialog(&Vorl::UI::UiTypes::Of<Vorl::FeatureDialogs::BankDialog>()));
    return bank && bank->isVisible() ? dynamic_cast<Vorl::FeatureDialogs::BankDialogView*>(bank->view()) : nullptr;
  }
  bool ShowsScreen(const char* name) const { return CurrentScreen() == name && !LoadingVisible(); }
  // A finger's tap at the middle of the control, as the window delivers it.
  static void Tap(engine::SceneObject* control) {
    // Corners 0 and 2 are opposite, so their average is the middle: (100, 200) and (300, 260) give
    // (200, 230). Going through a screen position rather than Click() means that anything covering
    // the control takes the tap.
    const auto corners = engine::RectTransform::Of(control)->worldCorners();
    engine::Ui::TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  // A part of the current screen's view.
  template <class T>
  T* ScreenPart(const std::string& name) const {
    // Each missing link, be it the screen, its view, the named child or the component, gives null
    // instead of a crash.
    auto* screen = uiManager->currentScreen();
    engine::SceneObject* part = screen && screen->view() ? screen->view()->sceneObject()->FindChild(name) : nullptr;
    return part ? part->FindComponent<T>() : nullptr;
  }
  // Waits for the sandbox without moving the clock: the request's timeout counts stepped time, so a
  // slow socket on a busy machine must not run it out while the test waits for the request.
  static bool WaitForServer(const std::function<bool()>& done) { return StepUntil(done, 3000, 0.0f); }
  // What covers the screen, for a tap that reached nothing.
  std::string Dialogs() const {
    std::string names = "dialogs:";
    for (auto* dialog : uiManager->visibleDialogs()) names += " " + dialog->typeName();
    return names + "; screen " + CurrentScreen();
  }
  // The send button's presence is the sign that the form's view is built; the rows look up the
  // fields only after this holds.
  bool ShowsForm(const char* name) const {
    return ShowsScreen(name) && uiManager->currentScreen()->view() && ScreenPart<engine::Button>("_sendButton");
  }

  std::shared_ptr<sandbox::SeasonWorld> season;
  std::shared_ptr<sandbox::OffersWorld> offers;
  sandbox::ProfileWorld profiles;
  std::unique_ptr<sandbox::LeaguesClansWorld> clans;
  int clansClock = 0;
};

TEST_F(PressOnceEndToEndTest, EachSpendingControlTappedTwiceSendsOneRequest) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return ShowsScreen("LobbyScreen") && Lobby(); }, 900)) << "no lobby";
  Vorl::Game& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized(); }, 600));
  ASSERT_TRUE(StepUntil([] { return !Vorl::GameConfig::instance()->wheelConfig.empty(); }, 900)) << "no wheel in the options";
  // The sandbox's wheel gets as many sectors as the client's config, which is why the wait for the
  // options comes first.
  offers->sectorCount = static_cast<int>(Vorl::GameConfig::instance()->wheelConfig.size());
  // The server's balance and the client's are set to the same figure, leaving coins for the spin
  // pack, which is paid in coins rather than through the store.
  sandbox::Answer::SetStatusMoney(10000);
  game.playerStats->money().SetRemote(10000);

  struct Row {
    const char* name;
    const char* path;
    // Opens the place of the control and finds it; null when it is not there.
    std::function<engine::SceneObject*()> open;
    // What the answer shows once the client has handled it (a purchase's dialog), so that it
    // cannot open over the next row's control; none: the answer shows nothing of its own.
    std::function<bool()> settled = nullptr;
  };
  // Rows run in this order in one app, each starting from what the one before left open. A row
  // that could find a dialog over its control hides all dialogs first.
  const std::vector<Row> rows = {
      {"a coin pack of the bank", "api/payment/googlePlay",
       [&]() -> engine::SceneObject* {
         // Getting to the place uses a plain Click(); only the control under test is tapped
         // through the pointer path.
         engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
         // A visible bank may not have its cells yet, and front() on an empty list is undefined,
         // so both are awaited.
         if (!StepUntil([&] { return BankView() && !BankView()->cells().empty(); }, 300)) return nullptr;
         return BankView()->cells().front()->buyButton()->sceneObject();
       }},
      {"a season pass prize", "api/vorlPass/collectReward",
       [&]() -> engine::SceneObject* {
         uiManager->HideAllDialogs();
         game.vorlUI->OpenVorlPassScreen("test");
         auto pass = [&] { return ScreenView<Vorl::VorlPassScreenView>(); };
         if (!StepUntil([&] { return ShowsScreen("VorlPassScreen") && pass() && pass()->RowOfLevel(3); }, 900)) return nullptr;
         return pass()->RowOfLevel(3)->freePrize()->button()->sceneObject();
       }},
      {"a spin pack of the wheel", "api/payment/buyProductForCoins",
       [&]() -> engine::SceneObject* {
         game.vorlUI->ShowScreen<Vorl::WheelOfFortuneScreen>();
         auto wheel = [&] { return ScreenView<Vorl::WheelOfFortuneScreenView>(); };
         if (!StepUntil([&] { return wheel() && !LoadingVisible() && !wheel()->packButtons().empty(); }, 600)) return nullptr;
         return wheel()->packButtons().front();
       }},
      {"a super-VIP tile", "api/payment/googlePlay",
       [&]() -> engine::SceneObject* {
         game.vorlUI->ShowVipScreen("test", "");
         auto vip = [&] { return ScreenView<Vorl::VipSubscriptionScreenView>(); };
         if (!StepUntil([&] { return ShowsScreen("VipSubscriptionScreen") && vip() && vip()->packsAmount() > 0; }, 600)) return nullptr;
         return vip()->packs().front()->buyButton()->sceneObject();
       },
       [&] { return DialogShown("VipCongratsDialog"); }},
      {"a complaint's send", "api/user/complain",
       [&]() -> engine::SceneObject* {
         // This works because the VIP row's settled check has already seen the dialog open; hidden
         // any earlier, it could still appear over this form.
         uiManager->HideAllDialogs();  // the VIP's congratulations
         auto card = std::make_shared<Vorl::ShortProfile>();
         card->userId = 612;
         game.vorlUI->ShowScreenNamed("ComplainScreen", card);
         if (!StepUntil([&] { return ShowsForm("ComplainScreen"); }, 900)) return nullptr;
         ScreenPart<engine::Dropdown>("_dropdownSubject")->SetValue(3);
         ScreenPart<engine::InputField>("_fieldReason")->SetText("Rude in the room");
         return ScreenPart<engine::Button>("_sendButton")->sceneObject();
       }},
      {"the support form's send", "api/support/createTicket",
       [&]() -> engine::SceneObject* {
         uiManager->HideAllDialogs();
         game.vorlUI->ShowScreenNamed("FeedbackScreen", std::any());
         if (!StepUntil([&] { return ShowsForm("FeedbackScreen"); }, 900)) return nullptr;
         ScreenPart<engine::Dropdown>("_dropdownSubject")->SetValue(2);
         ScreenPart<engine::InputField>("_fieldName")->SetText("Ann");
         ScreenPart<engine::InputField>("_fieldEmail")->SetText("me@mail.example.com");
         ScreenPart<engine::InputField>("_fieldComments")->SetText("The gift did not arrive");
         return ScreenPart<engine::Button>("_sendButton")->sceneObject();
       }},
      {"a clan's join", "api/clan/join",
       [&]() -> engine::SceneObject* {
         uiManager->HideAllDialogs();
         // The player is made clanless before the screen opens, and the wait below then requires
         // the join button to be shown.
         game.playerStats->profile().clanId = 0;
         // std::any gives its value back only as the exact type stored, so the id is wrapped
         // explicitly as int32_t.
         game.vorlUI->ShowScreenNamed("ClanScreen", std::any(int32_t{sandbox::LeaguesClansWorld::kOpenClanId}));
         auto clan = [&] { return ScreenView<Vorl::ClanScreenView>(); };
         if (!StepUntil([&] { return ShowsScreen("ClanScreen") && clan() && clan()->joinShown(); }, 900)) return nullptr;
         return ScreenPart<engine::Button>("_joinButton")->sceneObject();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::SceneObject* control = row.open();
    // A failed assertion ends the whole test, not just this row, so later rows never run from a
    // half-finished state.
    ASSERT_TRUE(control) << "the control is not shown";
    // Whatever opens with the place has settled.
    Step(45);
    auto* button = control->FindComponent<engine::Button>();
    ASSERT_TRUE(button && button->interactable());
    // Counts are compared with this baseline because two rows share the googlePlay path: if the
    // bank's row left it at 1, the VIP's row must end at 2.
    const int before = server.RequestCount(row.path);
    // Holding starts before the first tap, so no quick answer can finish the request and make a
    // later tap a legitimate second purchase.
    server.HoldAnswers(row.path);
    Tap(control);
    Step(6);
    // This tap comes six steps after the first, perhaps before the request has reached the server;
    // the third comes once the server is known to hold it. Together they cover both stages of the
    // wait.
    Tap(control);
    // At least one is enough here; a duplicate is left for the exact count at the end to report.
    ASSERT_TRUE(WaitForServer([&] { return server.HeldCount(row.path) >= 1; })) << "the first tap sent nothing; " << Dialogs();
    Step(30);
    Tap(control);
    // Gives a request caused by the last tap time to leave while the first is still unanswered.
    Step(30);
    server.StopHolding(row.path);
    ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 600));
    // An empty function tests false, so rows without a settled check go straight on.
    if (row.settled) { ASSERT_TRUE(StepUntil(row.settled, 900)) << "the answer was never shown; " << Dialogs(); }
    // A late duplicate gets these further steps to show up before the count is read.
    Step(60);
    EXPECT_EQ(server.RequestCount(row.path), before + 1) << "tapped three times while its request waited, sent once";
  }
}

}  // namespace
}  // namespace startup_test
