// The fruit roulette as the app runs it against the sandbox, which takes the bets: a round with two
// bets, each confirmed and paid at once, both recorded by the server; the reward phase follows the
// spin on the configured clock and the round's win is the server's to credit, never added here;
// a refused bet gives its own coins back.
#include "app/Game.h"
#include "dialogs/games/FruitRouletteBetHistoryDialog.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "engine/ui/UiElements.h"
#include "app/room/TableTestSupport.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "dialogs/games/FruitRouletteDialogs.h"
#include "dialogs/games/FruitRouletteTopAndRulesDialogs.h"
#include "engine/ui/UiControls.h"
#include "sandbox/OffersRoutes.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/FruitRouletteMachineView.h"
#include "shop/offers/FruitRoulettePanel.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/UIManager.h"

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
    if (auto* title = engine::TemplateParts(dialog->sceneObject()).Find<engine::Text>("_title")) confirmationTitle = title->renderedText();
    if (auto* toggle = engine::TemplateParts(dialog->sceneObject()).Find<engine::Toggle>("_toggle")) toggle->SetIsOn(true);
    dialog->OnYesPressed();
  }
  // What the last confirmation's title showed.
  std::string confirmationTitle;

  void TearDown() override {
    if (roundsHook) engine::Engine::RemoveFrameHook(roundsHook);
    TableStartupTest::TearDown();
    rounds.reset();
  }
  // The sandbox's own rounds, on the engine's clock.
  void RunRounds() {
    rounds = std::make_unique<sandbox::RouletteRounds>(socket, offers);
    roundsHook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { rounds->Advance(engine::Time::deltaTime()); });
  }
  // Opens the roulette from the table's chat bar.
  Vorl::FruitRoulettePanel* OpenPanel() {
    auto* button = engine::TemplateParts(Chat()->sceneObject()).Find<engine::Button>("_fruitRouletteButton");
    if (!button || !button->sceneObject()->isActiveInTree()) return nullptr;
    button->Click();
    Vorl::FruitRoulettePanel* panel = nullptr;
    StepUntil([&] {
      panel = engine::Scene::FindFirstOfType<Vorl::FruitRoulettePanel>(false);
      return panel && panel->isShowed;
    }, 120);
    return panel && panel->isShowed ? panel : nullptr;
  }
  static void Press(engine::Component* item) {
    if (auto* b = engine::TemplateParts(item->sceneObject()).Find<engine::Button>("_button")) b->Click();
  }

  std::shared_ptr<sandbox::OffersWorld> offers;
  Listener listener;
  std::unique_ptr<sandbox::RouletteRounds> rounds;
  int roundsHook = 0;
};

TEST_F(RouletteEndToEndTest, ARoundWithTwoBetsEachPaidOnceAndTheWinLeftToTheServer) {
  Open();
  Push("fruitRoulette.roundBet", {{"roundNumber", 7}, {"jackpots", nlohmann::json::array()}});
  ASSERT_TRUE(StepUntil([&] { return listener.rounds == std::vector<uint64_t>{7}; }, 120));
  const uint64_t before = Money();
  int completed = 0, errors = 0;
  Roulette().SetBet(FruitRouletteLocalBet{1, 10, 1}, [&] { ++completed; }, [&] { ++errors; }, {});
  Confirm();
  // The title is the game's text: the coin drawn as its picture, never as its code.
  EXPECT_EQ(confirmationTitle.find(":coins:"), std::string::npos) << confirmationTitle;
  EXPECT_NE(confirmationTitle.find("🪙"), std::string::npos) << confirmationTitle;
  EXPECT_NE(confirmationTitle.find("10"), std::string::npos) << confirmationTitle;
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

// The bet history: the server's last bets under the spinner, a round the player bets in while it
// is open on top as it ends, none after it closed; a history that fails shows neither records
// nor the empty stub.
TEST_F(RouletteEndToEndTest, TheBetHistoryTakesTheNextRoundLiveOnlyWhileItIsOpen) {
  using Vorl::FeatureDialogs::FruitRouletteBetHistoryDialog;
  using Vorl::FeatureDialogs::FruitRouletteBetHistoryDialogView;
  offers->lastBets = nlohmann::json::array({{{"round", 5}, {"winningFruitId", 1}, {"betDate", 1'700'000'000}, {"selectedFruits", {{{"fruitId", 1}, {"betValue", 20}}}}},
                                            {{"round", 4}, {"winningFruitId", 3}, {"betDate", 1'699'999'000}, {"selectedFruits", {{{"fruitId", 2}, {"betValue", 10}}, {{"fruitId", 3}, {"betValue", 30}}}}}});
  Open();
  auto history = [&]() -> FruitRouletteBetHistoryDialogView* {
    auto* dialog = Dialog<FruitRouletteBetHistoryDialog>();
    return dialog ? dynamic_cast<FruitRouletteBetHistoryDialogView*>(dialog->view()) : nullptr;
  };
  const size_t listeners = Roulette().onBetInfoAdded.size();
  server.HoldAnswers("api/fruitRoulette/getLastBets");
  Roulette().ShowBetHistoryDialog();
  ASSERT_TRUE(StepUntil([&] { return history() && server.HeldCount("api/fruitRoulette/getLastBets") == 1; }, 300));
  EXPECT_TRUE(history()->loading());
  EXPECT_FALSE(Dialog<FruitRouletteBetHistoryDialog>()->listening()) << "no live record before the list";
  server.StopHolding("api/fruitRoulette/getLastBets");
  ASSERT_TRUE(StepUntil([&] { return !history()->loading(); }, 300));
  ASSERT_EQ(history()->records().size(), 2u);
  EXPECT_EQ(history()->records()[0]->roundText()->text(), "Round: 5");
  EXPECT_EQ(history()->records()[1]->fruits().size(), 2u);
  EXPECT_FALSE(history()->emptyStubShown());

  // A round with a bet: its record comes on top at the reward phase.
  Push("fruitRoulette.roundBet", {{"roundNumber", 7}, {"jackpots", nlohmann::json::array()}});
  ASSERT_TRUE(StepUntil([&] { return listener.rounds == std::vector<uint64_t>{7}; }, 120));
  int completed = 0;
  Roulette().SetBet(FruitRouletteLocalBet{2, 50, 2}, [&] { ++completed; }, {}, {});
  Confirm();
  ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 600));
  Push("fruitRoulette.roundStart", {{"winner", 2}});
  ASSERT_TRUE(StepUntil([&] { return listener.rewards.size() == 1; }, 60 * 8)) << "no reward phase";
  Roulette().AddBetInfo();
  ASSERT_EQ(history()->records().size(), 3u);
  EXPECT_EQ(history()->records()[0]->roundText()->text(), "Round: 7");
  ASSERT_EQ(history()->records()[0]->fruits().size(), 1u);

  // Closed: the next round adds nothing anywhere.
  Dialog<FruitRouletteBetHistoryDialog>()->view()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<FruitRouletteBetHistoryDialog>() == nullptr; }, 300));
  EXPECT_EQ(Roulette().onBetInfoAdded.size(), listeners) << "no listener left behind";

  // A failed history says so and offers to ask again; asked again, the list comes.
  const sandbox::Handler lastBets = server.HandlerFor("api/fruitRoulette/getLastBets");
  server.SetAnswer("api/fruitRoulette/getLastBets", sandbox::Answer::Error(500, 500, "down"));
  Roulette().ShowBetHistoryDialog();
  ASSERT_TRUE(StepUntil([&] { return history() && !history()->loading(); }, 600));
  EXPECT_TRUE(history()->records().empty());
  EXPECT_FALSE(history()->emptyStubShown());
  EXPECT_TRUE(history()->failedShown()) << "a failed list is not left blank";
  EXPECT_FALSE(Dialog<FruitRouletteBetHistoryDialog>()->listening());
  server.SetHandler("api/fruitRoulette/getLastBets", lastBets);
  const int asked = server.RequestCount("api/fruitRoulette/getLastBets");
  ASSERT_TRUE(history()->retryButton());
  history()->retryButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !history()->loading() && !history()->records().empty(); }, 600)) << "the retry brought the list";
  EXPECT_EQ(server.RequestCount("api/fruitRoulette/getLastBets"), asked + 1);
  EXPECT_FALSE(history()->failedShown());
  EXPECT_TRUE(Dialog<FruitRouletteBetHistoryDialog>()->listening());
  Roulette().RemoveEventsDelegate(&listener);
}

// Ten thousand rounds, a long-time player's history: rows only for the records in sight, the end
// reached with each record as tall as its fruits, and a round played while the player reads the
// end leaves the rows in sight where they stand, its record first in the list.
TEST_F(RouletteEndToEndTest, ALongHistoryMakesRowsOnlyInSightAndALiveRoundMovesNoneOfThem) {
  using Vorl::FeatureDialogs::FruitRouletteBetHistoryDialog;
  using Vorl::FeatureDialogs::FruitRouletteBetHistoryDialogView;
  constexpr int kRounds = 10'000;
  nlohmann::json bets = nlohmann::json::array();
  for (int i = 0; i < kRounds; ++i) {
    nlohmann::json fruits = nlohmann::json::array();
    for (int f = 0; f <= i % 3; ++f) fruits.push_back({{"fruitId", f + 1}, {"betValue", 10 * (f + 1)}});
    bets.push_back({{"round", kRounds - i}, {"winningFruitId", 1}, {"betDate", 1'700'000'000 - 60 * i}, {"selectedFruits", fruits}});
  }
  offers->lastBets = bets;
  Open();
  Roulette().ShowBetHistoryDialog();
  FruitRouletteBetHistoryDialogView* history = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* dialog = Dialog<FruitRouletteBetHistoryDialog>();
        history = dialog ? dynamic_cast<FruitRouletteBetHistoryDialogView*>(dialog->view()) : nullptr;
        return history && !history->loading() && history->recordCount() > 0;
      },
      600));
  Step(30);  // the dialog's pop-in ends: rows are measured where they rest
  EXPECT_EQ(history->recordCount(), kRounds);
  auto inSight = history->records();
  ASSERT_FALSE(inSight.empty());
  EXPECT_LE(inSight.size(), 8u) << "rows for the view only";
  EXPECT_EQ(inSight.front()->roundText()->text(), "Round: 10000");

  history->list()->ScrollToEnd();
  Step(10);
  inSight = history->records();
  ASSERT_FALSE(inSight.empty());
  EXPECT_TRUE(history->list()->list()->atEnd());
  EXPECT_EQ(inSight.back()->roundText()->text(), "Round: 1");
  EXPECT_EQ(inSight.back()->fruits().size(), static_cast<size_t>((kRounds - 1) % 3 + 1));
  auto top = [](Vorl::FruitRouletteBetRecordView* record) { return engine::RectTransform::Of(record->sceneObject())->worldCorners()[1].y; };
  std::vector<std::pair<std::string, float>> before;
  for (auto* record : inSight) before.emplace_back(record->roundText()->text(), top(record));

  Push("fruitRoulette.roundBet", {{"roundNumber", 7}, {"jackpots", nlohmann::json::array()}});
  ASSERT_TRUE(StepUntil([&] { return listener.rounds == std::vector<uint64_t>{7}; }, 120));
  int completed = 0;
  Roulette().SetBet(FruitRouletteLocalBet{2, 50, 2}, [&] { ++completed; }, {}, {});
  Confirm();
  ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 600));
  Push("fruitRoulette.roundStart", {{"winner", 2}});
  ASSERT_TRUE(StepUntil([&] { return listener.rewards.size() == 1; }, 60 * 8)) << "no reward phase";
  Roulette().AddBetInfo();
  Step(2);
  EXPECT_EQ(history->recordCount(), kRounds + 1);
  std::vector<std::pair<std::string, float>> after;
  for (auto* record : history->records()) after.emplace_back(record->roundText()->text(), top(record));
  // The list may keep a spare row beyond those it had; each row the reader saw stays where it stood.
  for (const auto& seen : before) {
    SCOPED_TRACE(seen.first);
    auto same = std::find_if(after.begin(), after.end(), [&](const auto& row) { return row.first == seen.first; });
    ASSERT_NE(same, after.end());
    EXPECT_NEAR(same->second, seen.second, 0.5f) << "the reader's rows stay where they stood";
  }
  history->list()->ScrollToStart();
  Step(1);
  ASSERT_FALSE(history->records().empty());
  EXPECT_EQ(history->records().front()->roundText()->text(), "Round: 7");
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

  // A refusal whose status cannot be read is not applied: the bet's own coins come back all the same.
  server.SetAnswerFilter([](const sandbox::ReceivedRequest& request, sandbox::Answer& answer) {
    if (request.path != "api/fruitRoulette/bet") return;
    nlohmann::json status = sandbox::Answer::DefaultStatus();
    status["money"] = "a lot";
    answer = sandbox::Answer::Envelope({{"success", false}}, status);
  });
  Roulette().SetBet(FruitRouletteLocalBet{9, 20, 3}, [&] { ++completed; }, [&] { ++errors; }, {});
  EXPECT_EQ(Money(), before - 20);
  ASSERT_TRUE(StepUntil([&] { return errors == 2; }, 600));
  EXPECT_EQ(Money(), before) << "no balance came with the refusal";
  server.SetAnswerFilter(nullptr);
  Roulette().RemoveEventsDelegate(&listener);
}

// What a player does: at the table the chat bar's roulette button slides the panel up; in the bet
// phase a chip and two fruits make two bets, each shown on its slot once the server took it; the
// spin lights the server's fruit, and the reward phase puts it first among the last wins.
TEST_F(RouletteEndToEndTest, AtTheTableThePanelOpensFromTheChatBarAndTakesTwoBets) {
  // The server's round when the player subscribes: the bet phase of round 4.
  socket.SetChannelSnapshot("fruitRoulette", nlohmann::json{{"state", 1}, {"timeLeft", 10}, {"roundNumber", 4},
                                                            {"lastWins", {3, 1}}, {"todayWining", 0}}.dump());
  EnterTable();
  ASSERT_TRUE(StepUntil([&] { return Roulette().isEnabled(); }, 300));
  Vorl::FruitRoulettePanel* panel = OpenPanel();
  ASSERT_TRUE(panel) << "the panel did not open from the chat bar";
  ASSERT_TRUE(StepUntil([&] { return Roulette().fruitRouletteStateData() != nullptr; }, 300)) << "no snapshot";
  Vorl::FruitRouletteMachineView* machine = panel->machine();
  ASSERT_TRUE(machine && machine->slotsPanel());
  ASSERT_GE(machine->slotsPanel()->slots().size(), 4u);

  ASSERT_TRUE(StepUntil([&] { return machine->interactable(); }, 120)) << "the bet phase left the machine shut";
  EXPECT_EQ(panel->roundText(), Vorl::FruitRoulettePanel::RoundTextFor(4));
  EXPECT_EQ(panel->lastWinsPanel()->shownFruits(), (std::vector<int32_t>{1, 3})) << "the latest win first";
  auto press = [](engine::Component* item) { Press(item); };
  // The 50 chip, then the first fruit (asked once) and the second.
  ASSERT_GE(machine->bets().size(), 2u);
  press(machine->bets()[1]);
  ASSERT_EQ(machine->currentBet, 50u);
  const uint64_t before = Money();
  Vorl::FruitRouletteSlotItem* first = machine->slotsPanel()->slots()[0];
  Vorl::FruitRouletteSlotItem* second = machine->slotsPanel()->slots()[1];
  press(first);
  Confirm();
  press(second);
  EXPECT_EQ(Money(), before - 100) << "each bet paid at once";
  ASSERT_TRUE(StepUntil([&] { return first->currentBetValue == 50 && second->currentBetValue == 50; }, 600));
  EXPECT_TRUE(first->betFrameShown());
  EXPECT_FALSE(first->spinnerShown());
  EXPECT_EQ(offers->bets.size(), 2u);
  EXPECT_EQ(machine->betSum(), 100u);

  Push("fruitRoulette.roundStart", {{"winner", second->fruitId()}});
  Push("fruitRoulette.roundWin", {{"winAmount", 150}});
  Push("fruitRoulette.roundResult", {{"winners",
                                      {{{"profile", {{"userId", 301}, {"firstName", "Oskar <b>"}}}, {"points", 1500}},
                                       {{"profile", {{"userId", 302}, {"firstName", "Ines"}}}, {"points", 999}}}}});
  ASSERT_TRUE(StepUntil([&] { return !machine->interactable(); }, 120)) << "bets are still taken in the spin";
  ASSERT_TRUE(StepUntil([&] { return Roulette().state().state == Vorl::FruitRouletteRoundStateEnum::Reward; }, 60 * 6));
  EXPECT_TRUE(second->isLit()) << "the lap ends on the server's fruit";
  ASSERT_TRUE(panel->lastWinsPanel() && !panel->lastWinsPanel()->shownFruits().empty());
  EXPECT_EQ(panel->lastWinsPanel()->shownFruits().front(), second->fruitId());
  EXPECT_EQ(Money(), before - 100) << "the round's win is the server's to credit";
  // The round's result tells the player the win and closes itself after the configured seconds.
  Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView* result = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (result = engine::Scene::FindFirstOfType<Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView>(false)); }, 60))
      << "no result";
  EXPECT_EQ(result->description(), Vorl::FeatureDialogs::FruitRouletteResultDescription(
                                        Vorl::BetResultState::win, 150, Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView::kTextColour));
  EXPECT_EQ(result->fruitSprite(), Vorl::FruitRouletteFruitData::Default().GetSpriteById(second->fruitId()));
  // The round's winners in the server's order, names plain and points in short form.
  EXPECT_TRUE(result->winnersShown());
  const auto winners = result->winnerRows();
  ASSERT_EQ(winners.size(), 2u);
  EXPECT_EQ(winners[0]->nameText()->text(), "Oskar <b>");
  EXPECT_EQ(winners[0]->pointsText()->text(), "1.5K");
  EXPECT_EQ(winners[1]->pointsText()->text(), "999");
  ASSERT_TRUE(StepUntil([&] { return !engine::Scene::FindFirstOfType<Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView>(false); }, 60 * 6))
      << "the result stays";

  // With the panel closed, another player's jackpot offers to play: its button opens the panel.
  panel->Hide();
  ASSERT_TRUE(StepUntil([&] { return !panel->sceneObject()->isActive(); }, 60));
  Push("fruitRoulette.jackpotWin",
       {{"user", {{"userId", world.player.userId + 1}, {"firstName", "Mira"}}}, {"type", 2}, {"winAmount", 90000}});
  Vorl::FeatureDialogs::FruitRouletteJackpotWinDialogView* jackpot = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (jackpot = engine::Scene::FindFirstOfType<Vorl::FeatureDialogs::FruitRouletteJackpotWinDialogView>(false)); }, 120))
      << "no jackpot news";
  EXPECT_EQ(jackpot->winnerName(), "Mira");
  // The amount's thousands apart, in the jackpot's colour and size, after the coins' picture.
  EXPECT_EQ(jackpot->valueText(), "Won :coins: <color=#FFCB5C><size=24>90 000</size></color>");
  EXPECT_EQ(jackpot->panelSkin(), "grand");
  // A tap beside it closes it only after its first two seconds.
  auto* news = dynamic_cast<Vorl::UI::IDialogViewModel*>(jackpot->model());
  ASSERT_TRUE(news);
  EXPECT_FALSE(news->canClose());
  Step(60, 1.9f / 60);
  EXPECT_FALSE(news->canClose()) << "still locked at 1.9 s";
  ASSERT_TRUE(StepUntil([&] { return news->canClose(); }, 12)) << "open to a close from 2 s";
  ASSERT_TRUE(jackpot->isPlayShown());
  jackpot->OnPlayPressed();
  EXPECT_TRUE(StepUntil([&] { return panel->isShowed && panel->sceneObject()->isActive(); }, 60)) << "play did not open the roulette";

  // The player's own jackpot tells his coins the same way.
  Push("fruitRoulette.jackpotWin", {{"user", {{"userId", world.player.userId}, {"firstName", "Me"}}}, {"type", 1}, {"winAmount", 1234567}});
  Vorl::FeatureDialogs::FruitRouletteJackpotWinSelfDialogView* own = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (own = engine::Scene::FindFirstOfType<Vorl::FeatureDialogs::FruitRouletteJackpotWinSelfDialogView>(false)); }, 120))
      << "no news of the own jackpot";
  EXPECT_EQ(own->valueText(), ":coins: 1 234 567");
}

// The sandbox runs its rounds as a server does: at the table the panel follows them; a bet on
// every fruit in a fresh bet phase is taken, a bet after it is refused and given back, and the
// server pays the drawn fruit's bet, which the result tells while the coins come from the server.
TEST_F(RouletteEndToEndTest, TheServersOwnRoundsPlayAtTheTable) {
  RunRounds();
  EnterTable();
  ASSERT_TRUE(StepUntil([&] { return Roulette().isEnabled(); }, 300));
  Vorl::FruitRoulettePanel* panel = OpenPanel();
  ASSERT_TRUE(panel);
  Vorl::FruitRouletteMachineView* machine = panel->machine();
  const uint64_t opened = rounds->roundNumber();
  ASSERT_TRUE(StepUntil([&] { return rounds->roundNumber() == opened + 1 && machine->interactable(); }, 60 * 20)) << "no new round";
  EXPECT_EQ(panel->roundNumber, opened + 1);
  const long long serverBefore = sandbox::Answer::StatusMoney();
  const auto& slots = machine->slotsPanel()->slots();
  ASSERT_GE(slots.size(), offers->rouletteSlots.size());
  Press(machine->bets()[0]);
  const uint64_t chip = machine->currentBet;
  for (size_t i = 0; i < offers->rouletteSlots.size(); ++i) {
    Press(slots[i]);
    if (i == 0) Confirm();
  }
  ASSERT_TRUE(StepUntil([&] { return Roulette().state().fruitRouletteBets.size() == offers->rouletteSlots.size(); }, 300));

  ASSERT_TRUE(StepUntil([&] { return !machine->interactable(); }, 60 * 12)) << "no spin";
  // A bet pressed in the spin is not taken: the machine is shut, and the server refuses one sent.
  int refused = 0;
  Roulette().SetBet(Vorl::FruitRouletteLocalBet{1, chip, 1}, {}, [&] { ++refused; }, {});
  ASSERT_TRUE(StepUntil([&] { return refused == 1; }, 300));
  EXPECT_EQ(Money(), static_cast<uint64_t>(sandbox::Answer::StatusMoney())) << "the refusal brings the server's balance, win and all";

  ASSERT_TRUE(StepUntil([&] { return Roulette().state().state == Vorl::FruitRouletteRoundStateEnum::Reward; }, 60 * 8));
  const int winner = Roulette().state().currentWinFruitId;
  const uint64_t win = chip * offers->rouletteMultiply[static_cast<uint32_t>(winner)];
  const long long staked = static_cast<long long>(chip * offers->rouletteSlots.size());
  EXPECT_EQ(sandbox::Answer::StatusMoney(), serverBefore - staked + static_cast<long long>(win)) << "the server paid the drawn fruit's bet";
  EXPECT_EQ(panel->lastWinsPanel()->shownFruits().front(), winner);
  Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView* result = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (result = engine::Scene::FindFirstOfType<Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView>(false)); }, 60));
  EXPECT_EQ(result->description(), Vorl::FeatureDialogs::FruitRouletteResultDescription(
                                        Vorl::BetResultState::win, win, Vorl::FeatureDialogs::FruitRouletteBetResultsDialogView::kTextColour));
  EXPECT_FALSE(result->winnersShown()) << "a round the server names no winners for hides their row";
  EXPECT_TRUE(result->winnerRows().empty());
}

// Today's winners under the spinner, titled with at least ten places, badges for the first three
// and the server's points in short form; an empty day shows the stub, a failed top neither rows
// nor stub. The rules list the configuration's texts, numbered from 1.
TEST_F(RouletteEndToEndTest, TheWinnersTopAndTheRulesShowWhatTheServerAndTheConfigurationHold) {
  using Vorl::FeatureDialogs::FruitRouletteDailyWinnersTopDialog;
  using Vorl::FeatureDialogs::FruitRouletteDailyWinnersTopDialogView;
  using Vorl::FeatureDialogs::FruitRouletteFaqDialog;
  using Vorl::FeatureDialogs::FruitRouletteFaqDialogView;
  Open();
  auto top = [&]() -> FruitRouletteDailyWinnersTopDialogView* {
    auto* dialog = Dialog<FruitRouletteDailyWinnersTopDialog>();
    return dialog ? dynamic_cast<FruitRouletteDailyWinnersTopDialogView*>(dialog->view()) : nullptr;
  };
  auto winners = [](int count) {
    nlohmann::json list = nlohmann::json::array();
    const int points[] = {1500, 1000, 999};
    for (int i = 0; i < count; ++i)
      list.push_back({{"profile", {{"userId", 200 + i}, {"firstName", "P" + std::to_string(i)}}}, {"points", i < 3 ? points[i] : 10}});
    return list;
  };
  struct Case {
    int winners;
    std::string title;
  };
  for (const Case& c : {Case{3, "Top 10 winners of today"}, Case{15, "Top 15 winners of today"}, Case{0, "Top 10 winners of today"}}) {
    SCOPED_TRACE(c.winners);
    offers->topWinners = winners(c.winners);
    server.HoldAnswers("api/fruitRoulette/getTop");
    Roulette().ShowWinnersTopDialog();
    ASSERT_TRUE(StepUntil([&] { return top() && server.HeldCount("api/fruitRoulette/getTop") == 1; }, 300));
    EXPECT_TRUE(top()->loading());
    server.StopHolding("api/fruitRoulette/getTop");
    ASSERT_TRUE(StepUntil([&] { return !top()->loading(); }, 300));
    EXPECT_EQ(top()->title(), c.title);
    ASSERT_EQ(top()->rows().size(), static_cast<size_t>(c.winners));
    EXPECT_EQ(top()->emptyStubShown(), c.winners == 0);
    if (c.winners >= 3) {
      EXPECT_EQ(top()->rows()[0]->pointsText()->text(), "1.5K");
      EXPECT_EQ(top()->rows()[1]->pointsText()->text(), "1K");
      EXPECT_EQ(top()->rows()[2]->pointsText()->text(), "999");
      EXPECT_EQ(top()->rows()[2]->placeText()->text(), "3");
      EXPECT_TRUE(top()->rows()[2]->badgeShown());
    }
    if (c.winners > 3) { EXPECT_FALSE(top()->rows()[3]->badgeShown()) << "no badge from place 4 on"; }
    top()->HideClick();
    ASSERT_TRUE(StepUntil([&] { return Dialog<FruitRouletteDailyWinnersTopDialog>() == nullptr; }, 300));
  }
  // A failed top says so and offers to ask again; asked again, the top comes.
  const sandbox::Handler topAnswer = server.HandlerFor("api/fruitRoulette/getTop");
  server.SetAnswer("api/fruitRoulette/getTop", sandbox::Answer::Error(500, 500, "down"));
  Roulette().ShowWinnersTopDialog();
  ASSERT_TRUE(StepUntil([&] { return top() && !top()->loading(); }, 600));
  EXPECT_TRUE(top()->rows().empty());
  EXPECT_FALSE(top()->emptyStubShown());
  EXPECT_TRUE(top()->failedShown()) << "a failed top is not left blank";
  server.SetHandler("api/fruitRoulette/getTop", topAnswer);
  offers->topWinners = winners(3);
  ASSERT_TRUE(top()->retryButton());
  top()->retryButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !top()->loading() && top()->rows().size() == 3; }, 600)) << "the retry brought the top";
  EXPECT_FALSE(top()->failedShown());
  top()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return Dialog<FruitRouletteDailyWinnersTopDialog>() == nullptr; }, 300));

  // The rules: the sandbox's configuration holds two.
  Roulette().ShowFaqDialog();
  FruitRouletteFaqDialogView* rules = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    auto* dialog = Dialog<FruitRouletteFaqDialog>();
    rules = dialog ? dynamic_cast<FruitRouletteFaqDialogView*>(dialog->view()) : nullptr;
    return rules && !rules->items().empty();
  }, 300));
  EXPECT_EQ(rules->items(), (std::vector<std::string>{"1. Pick a fruit", "2. Win the jackpot"}));
  // Without texts the rules close at once.
  rules->Initialize(nullptr);
  EXPECT_TRUE(StepUntil([&] { return Dialog<FruitRouletteFaqDialog>() == nullptr; }, 300));
}

}  // namespace
}  // namespace startup_test
