// The fruit roulette as the app runs it against the sandbox, which takes the bets: a round with two
// bets, each confirmed and paid at once, both recorded by the server; the reward phase follows the
// spin on the configured clock and the round's win is the server's to credit, never added here;
// a refused bet gives its own coins back.
#include "app/Game.h"
#include "app/room/TableTestSupport.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "sandbox/OffersRoutes.h"
#include "shop/offers/FruitRouletteController.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace startup_test {
namespace {

using Vorl::FruitRouletteLocalBet;

class Listener : public Vorl::IFruitRouletteEventsDelegate {
 public:
  void OnStartRewardPhase(int winFruitId, uint64_t) override { rewards.push_back(winFruitId); }
  void OnStartBetPhase(int, uint64_t roundNumber, const std::vector<Vorl::Config::FruitRouletteJackpot>&) override {
    rounds.push_back(roundNumber);
  }
  void OnStartSpinPhase(int roundSec, int) override { spins.push_back(roundSec); }
  void OnChangeBets(uint64_t sum) override { sums.push_back(sum); }
  std::vector<int> rewards, spins;
  std::vector<uint64_t> rounds, sums;
};

class RouletteEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
  }
  Vorl::FruitRouletteController& Roulette() { return *initializer->game().fruitRouletteController; }
  uint64_t Money() { return initializer->game().playerStats->money().value(); }
  void Open() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
    ASSERT_TRUE(StepUntil([&] { return Roulette().isEnabled() && Roulette().initialized; }, 900)) << "no roulette module";
    Roulette().AddEventsDelegate(&listener);
  }
  void Push(const std::string& method, const nlohmann::json& data) { socket.Push(method, data.dump()); }
  // Answers the bet confirmation with "don't ask again".
  void Confirm() {
    Vorl::UI::Dialogs::MessageConfirmationToggleDialogView* dialog = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (dialog = engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::MessageConfirmationToggleDialogView>(false)) != nullptr; }, 300));
    if (auto* toggle = engine::TemplateParts(dialog->sceneObject()).Find<engine::Toggle>("_toggle")) toggle->SetIsOn(true);
    dialog->OnYesPressed();
  }

  std::shared_ptr<sandbox::OffersWorld> offers;
  Listener listener;
};

TEST_F(RouletteEndToEndTest, ARoundWithTwoBetsEachPaidOnceAndTheWinLeftToTheServer) {
  Open();
  Push("fruitRoulette.roundBet", {{"roundNumber", 7}, {"jackpots", nlohmann::json::array()}});
  ASSERT_TRUE(StepUntil([&] { return listener.rounds == std::vector<uint64_t>{7}; }, 120));
  const uint64_t before = Money();
  int completed = 0, errors = 0;
  Roulette().SetBet(FruitRouletteLocalBet{1, 10, 1}, [&] { ++completed; }, [&] { ++errors; }, {});
  Confirm();
  EXPECT_EQ(Money(), before - 10) << "taken at once";
  // The second goes without asking again.
  Roulette().SetBet(FruitRouletteLocalBet{2, 50, 2}, [&] { ++completed; }, [&] { ++errors; }, {});
  EXPECT_EQ(Money(), before - 60) << "both in flight, each with its own coins";
  ASSERT_TRUE(StepUntil([&] { return completed == 2; }, 600));
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(offers->bets.size(), 2u);
  EXPECT_EQ(Roulette().state().betSum(), 60u);
  EXPECT_EQ(listener.sums, (std::vector<uint64_t>{10, 60}));
  EXPECT_EQ(Roulette().state().currentResultState, Vorl::BetResultState::lose);

  Push("fruitRoulette.roundStart", {{"winner", 2}});
  Push("fruitRoulette.roundWin", {{"winAmount", 150}});
  ASSERT_TRUE(StepUntil([&] { return listener.spins.size() == 1; }, 120));
  EXPECT_EQ(listener.spins[0], 5) << "the configured spin";
  const uint64_t atSpin = Money();
  ASSERT_TRUE(StepUntil([&] { return listener.rewards.size() == 1; }, 60 * 6)) << "no reward phase after the spin";
  EXPECT_EQ(listener.rewards[0], 2);
  EXPECT_EQ(Roulette().state().currentResultState, Vorl::BetResultState::win);
  Roulette().AddWinProduct();
  EXPECT_EQ(Money(), atSpin) << "the win arrives with the server's status only";
  Roulette().RemoveEventsDelegate(&listener);
}

TEST_F(RouletteEndToEndTest, ARefusedBetGivesItsOwnCoinsBack) {
  Open();
  const uint64_t before = Money();
  int completed = 0, errors = 0;
  // Slot 9 is no slot of the server's.
  Roulette().SetBet(FruitRouletteLocalBet{9, 20, 3}, [&] { ++completed; }, [&] { ++errors; }, {});
  Confirm();
  EXPECT_EQ(Money(), before - 20);
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }, 600));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Money(), before) << "given back once: the refusal's status holds the balance";
  EXPECT_TRUE(Roulette().state().fruitRouletteBets.empty());
  Roulette().RemoveEventsDelegate(&listener);
}

}  // namespace
}  // namespace startup_test
