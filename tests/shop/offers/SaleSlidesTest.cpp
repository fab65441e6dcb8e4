// The lobby's sale slides against the sandbox on the stepped clock (the throttle, the push, a
// failed load, the logout), and the coin panel's sale sticker in the bank's layout (the sales'
// looks and countdowns, the refresh at the sale's end, the coins-bonus swing).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/ServerTime.h"
#include "net/records/PushEventTable.h"
#include "progress/events/EventContestController.h"
#include "data/config/ModulesController.h"
#include "data/config/ModulesConfig.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/offers/SaleSticker.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/payments/CoinsPanel.h"
#include "data/config/CoinPacksTestSupport.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/widgets/TimerBase.h"

namespace vorltest {
namespace {

using Vorl::Config::SaleSlidesConfig;
using Vorl::UI::SaleSticker;

// The slides tests run the game's own slider controller against a sandbox server. `world` is
// shared with the server's routes, so a test reads the number of requests from `world->loads` and
// switches failures on through it. `loaded` counts the slider's events instead. The two part ways
// on purpose: a push raises `loaded` without a request, and a load dropped by a logout raises
// `world->loads` at most.
class SaleSlidesTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    Vorl::Network::ServerTime::Initialize(1'700'000'000);
    // Without the push table the dispatch has no handler to route a socket message to, and the
    // push test would see no change.
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    world = std::make_shared<sandbox::SaleSlidesWorld>();
    server = std::make_unique<sandbox::Sandbox>();
    sandbox::InstallSaleSlidesRoutes(*server, world);
    ASSERT_TRUE(server->Start());
    // The address is read only after the server has started; the assertion above ends the set-up
    // otherwise.
    game->backendConnection = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server->baseUrl());
    slider = game->salesSliderController.get();
    slider->SetupDependencies(game.get());
    slider->saleSlidesLoaded += [this] { ++loaded; };
  }
  void TearDown() override {
    // The slider is reset before the server stops, so a load still running at a test's end has its
    // answer dropped.
    slider->Reset();
    server->Stop();
    VorlUITest::TearDown();
  }
  // Hands the slider a module config, which also starts a load. Its only slide is "album", a type
  // the sandbox's list does not hold, so a list of "coins" and "league" proves that the server's
  // answer replaced it. `delayTime` is the least number of seconds between loads; 0 turns the
  // throttle off.
  void Options(uint32_t delayTime) {
    auto config = std::make_shared<SaleSlidesConfig>("https://127.0.0.1/{type}.png", std::vector<Vorl::Config::SaleSlide>{{"album", "", ""}});
    config->delayTime = delayTime;
    slider->Initialize(config);
  }
  // The clock moves sixty steps a second: Run(5) makes 300 steps.
  void Run(int seconds) { Step(seconds * 60); }
  void Changed() { game->salesController->onActivatedNewSales.Invoke(); }
  // Gives an empty list both for no config and for a config without slides, so the logout test
  // looks at the pointer itself.
  std::vector<std::string> Types() const {
    std::vector<std::string> out;
    if (slider->saleSlidesConfig)
      for (const auto& s : slider->saleSlidesConfig->sales) out.push_back(s.type);
    return out;
  }

  Vorl::Network::BackendEventDispatch dispatch;
  std::shared_ptr<sandbox::SaleSlidesWorld> world;
  std::unique_ptr<sandbox::Sandbox> server;
  Vorl::SalesSliderController* slider = nullptr;
  int loaded = 0;
};

TEST_F(SaleSlidesTest, ChangeEventsLoadAtMostOncePerIntervalAndDropTheRest) {
  Options(60);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 1; }, 600));
  EXPECT_EQ(world->loads, 1) << "the options load fetches the list";
  EXPECT_EQ(Types(), (std::vector<std::string>{"coins", "league"})) << "the server's slides in its order";
  EXPECT_EQ(slider->saleSlidesConfig->GetSaleSlideImageUrl("coins").rfind(server->baseUrl() + "content/image/", 0), 0u)
      << "the slides' pictures come from the server's own content address";
  EXPECT_EQ(slider->lockedTime, 60u) << "the module's interval stays";

  // The changes come about 10 and 20 seconds after the load, inside the 60 second interval. The
  // last check stands at 10 + 10 + 2 + 40 = 62 seconds, past the interval, where a queued change
  // would have shown itself as a second load.
  Run(10);
  Changed();
  Run(10);
  Changed();
  Run(2);
  EXPECT_EQ(world->loads, 1) << "two changes inside the minute: dropped, not queued";
  Run(40);
  EXPECT_EQ(world->loads, 1) << "nothing was queued for the interval's end";
  Changed();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 2; }, 600));
  EXPECT_EQ(world->loads, 2) << "a change after the interval loads again";
}

TEST_F(SaleSlidesTest, WithoutAnIntervalEveryChangeLoads) {
  Options(0);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 1; }, 600));
  // Each change waits for its answer before the next is sent, so loads do not overlap. The options
  // load was the first, hence the count from 2 and the total of 4.
  for (int i = 2; i <= 4; ++i) {
    Changed();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == i; }, 600));
  }
  EXPECT_EQ(world->loads, 4);
  slider->Initialize(nullptr);
  EXPECT_EQ(Types(), (std::vector<std::string>{"coins", "league"})) << "an options load without the module changes nothing";
}

TEST_F(SaleSlidesTest, ThePushReplacesTheListAndAFailedLoadKeepsIt) {
  Options(60);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 1; }, 600));
  const uint64_t stamp = slider->lastLoadTimeStamp;
  // Time has to pass before the push: within the same second, a stamp moved by it could equal the
  // old one and the check below would prove nothing.
  Run(5);
  // The message is handled inside this call, so the checks below need no steps in between.
  dispatch.OnSocketsRecieved(nlohmann::json{{"version", 1},
                                            {"id", "p"},
                                            {"method", "rewardedVideo.sliderViewed"},
                                            {"data", {{"template", "https://127.0.0.1/v/{type}.png"}, {"sales", {{{"type", "magicbox"}}}}}}}
                                 .dump());
  EXPECT_EQ(loaded, 2) << "the push tells the readers at once";
  EXPECT_EQ(Types(), (std::vector<std::string>{"magicbox"}));
  EXPECT_EQ(slider->lastLoadTimeStamp, stamp) << "and does not move the throttle";

  world->failing = true;
  // With the 5 seconds before the push this makes 65 since the options load, so the throttle lets
  // the change through.
  Run(60);
  Changed();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 3; }, 600)) << "a failed load still tells the readers";
  // Two requests against three events: the push made no request, while the failed one still
  // counts.
  EXPECT_EQ(world->loads, 2);
  EXPECT_EQ(Types(), (std::vector<std::string>{"magicbox"})) << "with the list there was";
}

TEST_F(SaleSlidesTest, AnEventContestThatStartsLoadsTheSlidesOnce) {
  // With no interval the throttle cannot hide an extra load, so the counts below depend on the
  // contest alone.
  Options(0);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 1; }, 600));
  Vorl::EventContestController* contest = game->eventContestController.get();
  contest->SetupDependencies(nullptr, game->modulesController.get(), nullptr);
  contest->Initialize();
  Run(1);
  EXPECT_EQ(world->loads, 1) << "no event runs: nothing started";

  Vorl::Config::ModulesConfig::instance().Setup();
  // The module's data is stored before the event below names the module. The end time lies an hour
  // ahead of the server's clock, so the event counts as running.
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {{"event_contest", true, {R"({"type":4,"endTime":)" + std::to_string(Vorl::Network::ServerTime::time() + 3600) + "}"}}});
  game->modulesController->onModulesUpdated.Invoke({"event_contest"});
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 2; }, 600)) << "the event arrived by a module update";

  // Three ways to meet the same running event again: another set-up, an update of its own module
  // and an update of a different one.
  contest->Initialize();
  game->modulesController->onModulesUpdated.Invoke({"event_contest"});
  game->modulesController->onModulesUpdated.Invoke({"win_streak"});
  Run(2);
  EXPECT_EQ(world->loads, 2) << "the same event seen again by the next load is no new start";
  contest->Clear();
}

TEST_F(SaleSlidesTest, LogoutDropsTheListAndTheAnswerOfALoadStillRunning) {
  Options(0);
  // No step has run since the options load began, so its answer is still to come when the reset
  // happens.
  slider->Reset();
  EXPECT_FALSE(slider->saleSlidesConfig);
  // Three seconds leave the answer time to arrive; only then does a count of 0 show that it was
  // dropped.
  Run(3);
  EXPECT_EQ(loaded, 0) << "the old account's answer is applied nowhere";
  EXPECT_FALSE(slider->saleSlidesConfig);
  // No second Initialize is made: the change alone has to load, with the settings kept across the
  // reset.
  Changed();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return loaded == 1; }, 600)) << "the interval and the module stay for the next account";
  EXPECT_EQ(Types(), (std::vector<std::string>{"coins", "league"}));
}

// The sticker tests take the coin panel out of the bank's real layout and drive it through
// `config->sales`: a test fills or empties a sale's slot, then has the panel refresh. The panel
// and the sticker are borrowed from the dialog.
class SaleStickerTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    // StartSale counts its finish times from the system clock, so the server's time must start
    // from the same clock; a fixed start would put the two far apart.
    Vorl::Network::ServerTime::Initialize(static_cast<uint64_t>(std::time(nullptr)));
    config = UseConfig();
    configtest::GiveCoinPacks(config, &coinPacks);
    // The sales are set, with no sale running, before the layout is built, so the sticker starts
    // out hidden.
    config->sales = std::make_shared<Vorl::Config::SalesConfig>();
    UsePlayer();
    dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/BankDlg", engine::Ui::canvas());
    panel = dialog->FindChild("_coinsPanel")->FindComponent<Vorl::CoinsPanel>();
    ASSERT_TRUE(panel && panel->saleSticker());
    sticker = panel->saleSticker();
  }
  // Builds a running sale but does not put it in the config; the caller does that. The finish time
  // is set before Initialize. `type` is used for a CoinsSale only and ignored for other sales.
  template <class Sale>
  std::shared_ptr<Sale> StartSale(int seconds, std::string type = {}) {
    auto sale = std::make_shared<Sale>();
    sale->_finishTime = static_cast<int64_t>(std::time(nullptr)) + seconds;
    if constexpr (std::is_same_v<Sale, Vorl::Config::CoinsSale>) sale->type = std::move(type);
    sale->Initialize();
    return sale;
  }
  // Whole seconds left, with the fraction cut, so a fresh 5400 second countdown may already read
  // 5399. That is why the check on it allows two seconds.
  int64_t CountdownSeconds() const {
    auto* timer = sticker->sceneObject()->FindChild("_timer")->FindComponent<Vorl::Widgets::Timer>();
    return (timer->endTime() - Vorl::Widgets::TimerBase::Now()).ticks / Vorl::Utils::TimeSpan::kTicksPerSecond;
  }

  Vorl::GameConfig* config = nullptr;
  configtest::CountedCoinPacks coinPacks;
  engine::SceneObject* dialog = nullptr;
  Vorl::CoinsPanel* panel = nullptr;
  SaleSticker* sticker = nullptr;
};

TEST_F(SaleStickerTest, TheRunningSaleChoosesTheLookAndItsEndRefreshesTheSticker) {
  EXPECT_FALSE(sticker->sceneObject()->isActive()) << "no sale: no sticker";

  config->sales->coinsXNSale = StartSale<Vorl::Config::CoinsXNSale>(600);
  panel->UpdateSaleSticker();
  EXPECT_TRUE(sticker->sceneObject()->isActive());
  EXPECT_EQ(sticker->message(), "Sale!");
  EXPECT_EQ(sticker->type(), SaleSticker::Type::Red);

  auto blackFriday = StartSale<Vorl::Config::CoinsSale>(5400, "blackfriday");
  config->sales->coinsSale = blackFriday;
  panel->UpdateSaleSticker();
  EXPECT_EQ(sticker->message(), "Black Friday") << "the coins sale wins over the xN sale";
  EXPECT_EQ(sticker->type(), SaleSticker::Type::Black);
  EXPECT_NEAR(static_cast<double>(CountdownSeconds()), 5400, 2);

  // The sale ends: its finish event refreshes the sticker once, to the sale that still runs.
  config->sales->coinsSale.reset();
  // The slot is emptied first, because the refresh chooses from the config and would otherwise
  // find the ended sale again. The test's own pointer keeps the sale alive to raise its event, and
  // no UpdateSaleSticker call is made: the panel must react by itself.
  blackFriday->onFinished().Invoke();
  EXPECT_EQ(sticker->message(), "Sale!");
  EXPECT_EQ(sticker->type(), SaleSticker::Type::Red);
  config->sales->coinsXNSale.reset();
  panel->UpdateSaleSticker();
  EXPECT_FALSE(sticker->sceneObject()->isActive()) << "nothing on sale: hidden";
  blackFriday->onFinished().Invoke();
  EXPECT_FALSE(sticker->sceneObject()->isActive()) << "an old sale's event is no longer heard";
}

TEST_F(SaleStickerTest, AnEmptyMessageHidesButSetsTheLookAndAZeroCountdownEndsAtOnce) {
  sticker->Setup("", 0, SaleSticker::Type::Black);
  EXPECT_FALSE(sticker->sceneObject()->isActive());
  auto* background = sticker->sceneObject()->FindChild("_background")->FindComponent<engine::Image>();
  EXPECT_EQ(background->color(), SaleSticker::DefaultBehaviours()[2].stickerColor) << "the look is applied while hidden";
  auto* timer = sticker->sceneObject()->FindChild("_timer")->FindComponent<Vorl::Widgets::Timer>();
  EXPECT_FALSE(timer->InProgress()) << "a zero countdown has ended";

  // Removes the last look, the one for the coins bonus. The background then keeps entry 2, the
  // black look from the set-up above.
  sticker->behaviours.pop_back();
  sticker->Setup("Sale!", 30, SaleSticker::Type::CoinsBonusSale);
  EXPECT_EQ(background->color(), SaleSticker::DefaultBehaviours()[2].stickerColor) << "a type without a look keeps the last one";
  EXPECT_TRUE(timer->InProgress());
}

TEST_F(SaleStickerTest, TheCoinsBonusLookSwingsBetweenItsTwoTexts) {
  // The countdown is zero, yet the swing runs: it follows from the look and not from the time
  // left.
  sticker->Setup("+100% bonus", 0, SaleSticker::Type::CoinsBonusSale);
  ASSERT_TRUE(sticker->bonusAnimationRunning());
  auto* first = sticker->sceneObject()->FindChild("_animatedText1")->FindComponent<engine::Text>();
  auto* second = sticker->sceneObject()->FindChild("_animatedText2")->FindComponent<engine::Text>();
  EXPECT_TRUE(first->sceneObject()->isActive());
  EXPECT_FALSE(sticker->sceneObject()->FindChild("_stickerText")->isActive()) << "the animated look hides the plain text";
  Step(2);
  EXPECT_EQ(first->text(), "Sale!");
  EXPECT_EQ(second->text(), "coinsSaleBonus big Sale!");
  // At sixty steps a second the checks fall at 202 steps (about 3.4 s), 402 (6.7 s) and 702 (11.7
  // s). Each lies well inside a five second phase, so the short fades between phases do not
  // disturb them.
  Step(200);
  EXPECT_NEAR(first->alpha(), 1.0f, 0.01) << "collapsed for five seconds";
  EXPECT_NEAR(second->alpha(), 0.0f, 0.01);
  Step(200);
  EXPECT_NEAR(first->alpha(), 0.0f, 0.01) << "then expanded";
  EXPECT_NEAR(second->alpha(), 1.0f, 0.01);
  Step(300);
  EXPECT_NEAR(first->alpha(), 1.0f, 0.01) << "and collapsed again, for ever";
  EXPECT_NEAR(second->alpha(), 0.0f, 0.01);

  sticker->Setup("+100% bonus", 0, SaleSticker::Type::CoinsBonusSale);
  EXPECT_TRUE(sticker->bonusAnimationRunning()) << "a second set-up restarts the swing, one routine";
}

}  // namespace
}  // namespace vorltest
