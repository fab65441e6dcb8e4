// The wheel of fortune as the app runs it against the sandbox, which picks the prize: the wheel
// lands on the sector the server chose, and a spin the server refuses is given back while the
// wheel stops without a prize.
#include <algorithm>

#include <cstdlib>

#include "app/Game.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "app/room/TableTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Animator.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/WheelOfFortune.h"
#include "shop/offers/WheelOfFortuneScreen.h"
#include "shop/offers/WheelSpinsPanel.h"
#include "shop/payments/CoinsPanel.h"
#include "core/utils/text/ExtensionsDates.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/TimerBase.h"

namespace startup_test {
namespace {

using Vorl::ProductType;
using Vorl::WheelOfFortune;

class WheelEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
  }
  Vorl::WheelOfFortuneScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::WheelOfFortuneScreenView*>(screen->view()) : nullptr;
  }
  uint64_t Spins() const { return initializer->game().playerStats->profile().GetProductsAmount(ProductType::WheelOfFortune); }
  void OpenWheel() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
    // A new player's real options follow start-up.
    ASSERT_TRUE(StepUntil([] { return !Vorl::GameConfig::instance()->wheelConfig.empty(); }, 900)) << "no wheel in the options";
    offers->sectorCount = static_cast<int>(Vorl::GameConfig::instance()->wheelConfig.size());
    ASSERT_GT(offers->sectorCount, 0);
    // The player holds the spins the server counts.
    initializer->game().playerStats->AddProduct(ProductType::WheelOfFortune, static_cast<uint64_t>(offers->wheelSpins) - Spins());
    initializer->game().vorlUI->ShowScreen<Vorl::WheelOfFortuneScreen>();
    ASSERT_TRUE(StepUntil([&] { return View() && !LoadingVisible(); }, 600)) << CurrentScreen();
  }
  engine::Button* SpinButton() const { return engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_spinButton"); }
  uint64_t Money() const { return initializer->game().playerStats->money().value(); }
  // A panel that has let go of every hand change and shows its source again.
  static bool Settled(Vorl::UI::ValuePanel* panel, uint64_t source) {
    return panel && !panel->willManuallyChanged() && !panel->waitForUpdate() && panel->value() == static_cast<int64_t>(source);
  }

  std::shared_ptr<sandbox::OffersWorld> offers;
};

TEST_F(WheelEndToEndTest, TheWheelLandsOnTheSectorTheServerChose) {
  OpenWheel();
  offers->nextSectors = {5};
  const uint64_t spins = Spins();
  const uint64_t coins = Money();
  ASSERT_TRUE(SpinButton());
  SpinButton()->Click();
  SpinButton()->Click();
  WheelOfFortune* wheel = View()->wheel();
  ASSERT_TRUE(wheel->isSpinning());
  ASSERT_TRUE(StepUntil([&] { return !View()->resultText().empty(); }, 60 * 30)) << "the wheel never stopped";
  EXPECT_EQ(server.RequestCount("api/wheel/wheelOfFortune"), 1) << "pressed twice, spun once";
  EXPECT_EQ(Vorl::WheelMath::SectorUnderPointer(wheel->rotation(), wheel->sectorsCount()), 4) << "sector id 5";
  ASSERT_TRUE(View()->lastPrize());
  EXPECT_EQ(View()->lastPrize()->id, 5);
  for (size_t i = 0; i < wheel->sector().size(); ++i) {
    auto* animator = wheel->sector()[i]->FindComponentInChildren<engine::Animator>(true);
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetInteger("play"), i == 4 ? 1 : 0) << "only the prize's piece plays, once; piece " << i;
  }
  EXPECT_EQ(Spins(), spins - 1);
  EXPECT_EQ(offers->wheelSpins, static_cast<long long>(spins) - 1);
  // Sector 5 holds coins: they arrive once, with the server's status.
  EXPECT_EQ(Money(), coins + 50);
  // The prize has flown; both panels follow the player again.
  ASSERT_TRUE(View()->coinsPanel());
  EXPECT_TRUE(StepUntil([&] { return Settled(View()->coinsPanel(), Money()) && Settled(View()->spinsPanel(), Spins()); }, 60 * 6));
}

TEST_F(WheelEndToEndTest, ARefusedSpinIsGivenBackAndTheWheelStops) {
  OpenWheel();
  const uint64_t spins = Spins();
  // The server counts no spin: it answers result false.
  offers->wheelSpins = 0;
  SpinButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/wheel/wheelOfFortune") == 1 && !View()->wheel()->isSpinning(); },
                        60 * 30))
      << "the wheel kept turning";
  EXPECT_EQ(Spins(), spins) << "the spin is given back";
  EXPECT_TRUE(View()->resultText().empty()) << "no prize";
  EXPECT_TRUE(SpinButton()->interactable());
}

// A pack press takes the price and adds the spins at once; the server's answer decides. A refusal
// ({"result":false} with the server's balance) takes the spins back and leaves the server's coins.
TEST_F(WheelEndToEndTest, ASpinPackKeepsItsSpinsOnlyWhenTheServerSoldIt) {
  OpenWheel();
  const auto& packs = Vorl::GameConfig::instance()->wheelProduct->packs;
  ASSERT_FALSE(packs.empty());
  const int count = packs.front().count, cost = packs.front().cost;
  offers->spinPacks = {{count, cost}};
  struct Case {
    const char* name;
    long long serverCoins;
    bool sold;
  };
  for (const Case& c : {Case{"refused: the server's player cannot pay", cost - 1, false}, Case{"sold", cost * 3, true}}) {
    SCOPED_TRACE(c.name);
    sandbox::Answer::SetStatusMoney(c.serverCoins);
    auto& money = initializer->game().playerStats->money();
    // The client's last word from the server is a little off, so the answer's balance shows.
    money.SetRemote(static_cast<uint64_t>(c.sold ? c.serverCoins + 7 : cost * 2));
    const uint64_t spins = Spins();
    const int before = server.RequestCount("api/payment/buyProductForCoins");
    ASSERT_FALSE(View()->packButtons().empty());
    auto* button = View()->packButtons().front()->FindComponent<engine::Button>();
    ASSERT_TRUE(button);
    button->Click();
    EXPECT_EQ(Spins(), spins + static_cast<uint64_t>(count)) << "the spins show at once";
    const long long expectedCoins = c.sold ? c.serverCoins - cost : c.serverCoins;
    ASSERT_TRUE(StepUntil([&] { return money.value() == static_cast<uint64_t>(expectedCoins); }, 600)) << money.value();
    EXPECT_EQ(server.RequestCount("api/payment/buyProductForCoins"), before + 1);
    EXPECT_EQ(Spins(), c.sold ? spins + static_cast<uint64_t>(count) : spins);
    EXPECT_EQ(money.value(), static_cast<uint64_t>(expectedCoins)) << "the balance is the server's";
    EXPECT_EQ(sandbox::Answer::StatusMoney(), expectedCoins);
    // The spins flew from the pack; the panel ends on the player's spins, sold or not.
    EXPECT_TRUE(StepUntil([&] { return Settled(View()->spinsPanel(), Spins()); }, 60 * 6)) << View()->spinsPanel()->value();
  }
}

// A double tap on a pack buys it once: the pack takes no press until the server has answered.
TEST_F(WheelEndToEndTest, ADoubleTapOnASpinPackBuysOnePack) {
  OpenWheel();
  sandbox::Answer::SetStatusMoney(10000);
  initializer->game().playerStats->money().SetRemote(10000);
  ASSERT_FALSE(View()->packButtons().empty());
  engine::SceneObject* pack = View()->packButtons().front();
  Step(30);
  const auto corners = engine::RectTransform::Of(pack)->worldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const int before = server.RequestCount("api/payment/buyProductForCoins");
  // The server is slow to answer: both taps come while the first purchase waits.
  server.HoldAnswers("api/payment/buyProductForCoins");
  engine::Ui::TapAt(at);
  Step(6);
  engine::Ui::TapAt(at);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/buyProductForCoins") >= 1; }, 300));
  Step(30);
  server.StopHolding("api/payment/buyProductForCoins");
  ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 600));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/payment/buyProductForCoins"), before + 1) << "tapped twice, bought once";
  EXPECT_TRUE(pack->FindComponent<engine::Button>()->interactable()) << "the pack takes presses again after the answer";
}

// A free spin flies to the spins panel while the server grants it; whether the grant comes while
// the spin flies or after it has landed, the panel ends on the server's count and holds nothing.
TEST_F(WheelEndToEndTest, AFreeSpinsPanelEndsOnTheServersCountWhenEverTheGrantComes) {
  OpenWheel();
  struct Case {
    const char* name;
    bool landedFirst;
  };
  for (const Case& c : {Case{"while the spin flies", false}, Case{"after it landed", true}}) {
    SCOPED_TRACE(c.name);
    offers->freeSpinAvailable = true;
    initializer->game().playerStats->leftTimeForFreeSpin = 0;
    View()->SetFreeSpinElement();
    auto* free = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_freeSpinButton");
    ASSERT_TRUE(free && free->sceneObject()->isActive());
    server.HoldAnswers("api/wheel/getFreeWheelSpin");
    const int64_t shown = View()->spinsPanel()->value();
    free->Click();
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/wheel/getFreeWheelSpin") == 1; }, 300));
    if (c.landedFirst) { ASSERT_TRUE(StepUntil([&] { return View()->spinsPanel()->value() == shown + 1; }, 120)) << "no spin flew"; }
    else EXPECT_EQ(View()->spinsPanel()->value(), shown) << "still on its way";
    server.StopHolding("api/wheel/getFreeWheelSpin");
    ASSERT_TRUE(StepUntil([&] { return Spins() == static_cast<uint64_t>(offers->wheelSpins); }, 300)) << "the server's count";
    EXPECT_TRUE(StepUntil([&] { return Settled(View()->spinsPanel(), Spins()); }, 60 * 6)) << View()->spinsPanel()->value();
    EXPECT_FALSE(free->sceneObject()->isActive()) << "the timer counts to the next one";
  }
}

// The free spin's countdown runs down as the clock goes on, and gives its place to the free-spin
// button when the time has come.
TEST_F(WheelEndToEndTest, TheFreeSpinsCountdownTicksAndGivesWayToTheButton) {
  OpenWheel();
  Vorl::Utils::DateTime clock = Vorl::Widgets::TimerBase::Now();
  Vorl::Widgets::TimerBase::SetClockForTests([&clock] { return clock; });
  struct Restore {
    ~Restore() { Vorl::Widgets::TimerBase::SetClockForTests(nullptr); }
  } restore;
  initializer->game().playerStats->leftTimeForFreeSpin = static_cast<uint64_t>(Vorl::Utils::Extensions::GetUnixTime() + 8 * 60 + 27);
  View()->SetFreeSpinElement();
  auto* free = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_freeSpinButton");
  ASSERT_TRUE(free);
  const std::string first = View()->freeSpinTimerShown();
  EXPECT_EQ(first.rfind("8m. 2", 0), 0u) << first;
  EXPECT_FALSE(free->sceneObject()->isActive());
  clock = clock.AddSeconds(3);
  Step(200);
  const std::string later = View()->freeSpinTimerShown();
  EXPECT_NE(later, first) << "the countdown stood still";
  EXPECT_EQ(later.rfind("8m. 2", 0), 0u) << later;
  clock = clock.AddSeconds(9 * 60);
  Step(90);
  EXPECT_EQ(View()->freeSpinTimerShown(), "") << "the countdown ended";
  EXPECT_TRUE(free->sceneObject()->isActive()) << "the free spin is offered";
}

// A coin prize of exactly 100 or 1000 asks for the wheel prize's interstitial once the wheel has
// stopped; any other prize does not.
TEST_F(WheelEndToEndTest, OnlyARoundCoinPrizeAsksForTheInterstitial) {
  OpenWheel();
  Vorl::Advertising* ads = initializer->game().advertising;
  ASSERT_TRUE(ads);
  auto interstitials = std::make_shared<std::vector<std::string>>();
  ads->onInterstitialRequested.Add([interstitials](const std::string& point) { interstitials->push_back(point); });
  initializer->game().playerStats->adPointsAvailable.push_back(Vorl::AdPointType::interstitialWheelPrize);
  // A spin for each case, on both sides.
  offers->wheelSpins += 4;
  initializer->game().playerStats->AddProduct(ProductType::WheelOfFortune, 4);
  auto& sector = Vorl::GameConfig::instance()->wheelConfig[4];
  struct Case {
    ProductType type;
    int count;
    bool interstitial;
  };
  for (const Case& c : {Case{ProductType::Coins, 100, true}, Case{ProductType::Coins, 1000, true},
                        Case{ProductType::Coins, 500, false}, Case{ProductType::Chance, 100, false}}) {
    SCOPED_TRACE(std::to_string(c.count) + (c.type == ProductType::Coins ? " coins" : " chances"));
    sector->type = static_cast<int>(c.type);
    sector->count = c.count;
    offers->nextSectors = {5};
    const auto asked = std::count(interstitials->begin(), interstitials->end(), Vorl::AdPointType::interstitialWheelPrize);
    ASSERT_TRUE(StepUntil([&] { return SpinButton()->interactable(); }, 60 * 6));
    const int spun = server.RequestCount("api/wheel/wheelOfFortune");
    SpinButton()->Click();
    ASSERT_TRUE(View()->resultText().empty()) << "the spin did not start";
    ASSERT_TRUE(StepUntil([&] { return !View()->resultText().empty() && !View()->wheel()->isSpinning(); }, 60 * 30)) << "no stop";
    EXPECT_EQ(server.RequestCount("api/wheel/wheelOfFortune"), spun + 1);
    Step(2);
    const auto now = std::count(interstitials->begin(), interstitials->end(), Vorl::AdPointType::interstitialWheelPrize);
    EXPECT_EQ(now - asked, c.interstitial ? 1 : 0);
  }
}

// Without spins the button offers the wheel's video while its ad point is on, and pressed it asks
// for the video at that point; the coins button goes to the bank from the wheel.
TEST_F(WheelEndToEndTest, WithoutSpinsTheButtonOffersTheWheelsVideo) {
  // The edition's advert key, as its build settings give it, for this test only.
  struct Key {
    Key() { setenv("VORL_ADS_SDK_KEY", "k3y-0f-the-edition-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-abcd", 1); }
    ~Key() { unsetenv("VORL_ADS_SDK_KEY"); }
  } key;
  // The server counts no spin for the player.
  offers->wheelSpins = 0;
  OpenWheel();
  ASSERT_EQ(Spins(), 0u);
  Vorl::PlayerStats* player = initializer->game().playerStats;
  Vorl::Advertising* ads = initializer->game().advertising;
  ASSERT_TRUE(ads);
  player->adPointsAvailable.push_back(Vorl::AdPointType::rewardedWheelOfFortune);
  ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedLoaded(); }, 60 * 20)) << "no video loaded";
  ASSERT_TRUE(ads->IsAdPointActive(Vorl::AdPointType::rewardedWheelOfFortune));
  View()->CheckButtonLabel();
  auto* label = engine::TemplateParts(View()->sceneObject()).Find<engine::Text>("_spinButtonText");
  ASSERT_TRUE(label);
  const bool doubled = Vorl::GameConfig::instance()->adRewardEnabled();
  EXPECT_EQ(label->text(), doubled ? "For view" : "Spin for free");
  ASSERT_TRUE(SpinButton()->interactable()) << "a loaded video can be watched";
  auto rewarded = std::make_shared<std::vector<std::string>>();
  ads->onRewardedRequested.Add([rewarded](const std::string& point) { rewarded->push_back(point); });
  SpinButton()->Click();
  EXPECT_EQ(*rewarded, std::vector<std::string>{"wheel_of_fortune"});
  EXPECT_EQ(server.RequestCount("api/wheel/wheelOfFortune"), 0) << "no spin without spins";

  auto* coins = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_coinsButton");
  ASSERT_TRUE(coins);
  coins->Click();
  EXPECT_TRUE(StepUntil([&] { return uiManager->IsDialogPresent<Vorl::FeatureDialogs::BankDialog>() ||
                                     uiManager->IsDialogPresent<Vorl::FeatureDialogs::IapsNotInitializedDialog>(); }, 300))
      << "the coins button opened nothing";
}

// The screen's template gives the wheel its looks and prize pictures: sector i is drawn in look
// i mod L and writes its count in the text colour of look (2L - 1 - i) mod L; a prize shows its
// type's picture, and a sector without a count shows none.
TEST_F(WheelEndToEndTest, EachSectorTakesItsLookAndItsPrizesPicture) {
  OpenWheel();
  auto& sectors = Vorl::GameConfig::instance()->wheelConfig;
  ASSERT_GE(sectors.size(), 4u);
  sectors[1]->count = 0;
  WheelOfFortune* wheel = View()->wheel();
  wheel->Regenerate();
  const auto& looks = wheel->sectorLooks;
  ASSERT_EQ(looks.size(), 3u) << "the template's looks";
  const int L = static_cast<int>(looks.size());
  auto* mesh = wheel->sceneObject()->FindComponent<engine::MeshGraphic>();
  ASSERT_TRUE(mesh);
  ASSERT_EQ(wheel->sector().size(), sectors.size());
  for (size_t i = 0; i < sectors.size(); ++i) {
    SCOPED_TRACE("sector " + std::to_string(i + 1));
    const int k = static_cast<int>(i);
    EXPECT_EQ(mesh->partColors()[i], looks[static_cast<size_t>(k % L)].material);
    const engine::TemplateParts parts(wheel->sector()[i]);
    auto* count = parts.Find<engine::Text>("_countText");
    auto* image = parts.Find<engine::Image>("_image");
    ASSERT_TRUE(count && image);
    const int text = ((2 * L - 1 - k) % L + L) % L;
    EXPECT_EQ(count->color().ToHtmlRGB(), looks[static_cast<size_t>(text)].textColor.ToHtmlRGB());
    const std::string picture = wheel->ProductImage(static_cast<ProductType>(sectors[i]->type));
    if (sectors[i]->count > 0) {
      EXPECT_FALSE(picture.empty()) << "a picture for every prize the sandbox's wheel holds";
      EXPECT_TRUE(image->sceneObject()->isActive());
      EXPECT_EQ(image->sprite(), picture);
    } else {
      EXPECT_FALSE(image->sceneObject()->isActive()) << "no prize, no picture";
    }
  }
}

}  // namespace
}  // namespace startup_test
