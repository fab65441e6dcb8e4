// The roulette's panel on the stepped engine clock: the lap of lights lands on the winning fruit
// for each spin length, the slots keep their bets within a round and lose them with the next,
// the jackpot counters count up over a cycle and start again after a win, and the panel follows
// the rounds only while it is shown.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/FruitRouletteMachineView.h"
#include "shop/offers/FruitRoulettePanel.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using Config::FruitRouletteJackpot;
using Config::FruitRouletteJackpotType;

std::shared_ptr<Config::FruitRouletteConfig> EightSlots() {
  auto config = std::make_shared<Config::FruitRouletteConfig>();
  for (int i = 0; i < 8; ++i) config->slotInfoList.push_back({2, static_cast<uint32_t>(10 + i), i + 1});
  for (uint64_t amount : {500, 10, 100}) config->betInfoList.push_back({amount});
  config->timers = std::make_shared<Config::FruitRouletteTimerInfo>(Config::FruitRouletteTimerInfo{5, 30, 4});
  config->jackpotGrandMinValue = 100;
  config->isJackpotEnabled = true;
  return config;
}

class FruitRoulettePanelTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    panel = engine::Prefabs::Instantiate(FruitRoulettePanel::kPrefab, engine::Ui::canvas())->FindComponent<FruitRoulettePanel>();
    ASSERT_NE(panel, nullptr);
    FruitRoulettePanelInitParameters parameters;
    parameters.config = EightSlots();
    parameters.fruitRouletteController = &controller;
    parameters.onBalancePressed = [this](const std::string& place) { balancePlace = place; };
    panel->Initialize(parameters);
  }
  static void Seconds(float s) { engine::Engine::Step(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }
  FruitRouletteSlotsPanel& Slots() { return *panel->machine()->slotsPanel(); }

  FruitRouletteController controller;
  FruitRoulettePanel* panel = nullptr;
  std::string balancePlace;
};

TEST_F(FruitRoulettePanelTest, TheLapOfLightsEndsOnTheWinningFruitForEachSpinLength) {
  ASSERT_EQ(Slots().slots().size(), 8u);
  const struct {
    int seconds;
    int target;
    int lights;  // fast laps of eight, then a slow lap and the way to the target
  } cases[] = {
      {5, 3, 3 * 8 + 8 + 4},   // 4.5 s: three fast laps leave 2.1 s for eleven steps
      {3, 0, 8 + 1},           // 2.5 s: no fast lap
      {2, 5, 8 + 6},           // under a second: still lands
      {8, 7, 7 * 8 + 8 + 8},   // 7.5 s: seven fast laps leave 1.9 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s to slot " << c.target);
    // Slot i shows fruit i + 1.
    panel->OnStartSpinPhase(c.seconds, c.target + 1);
    Seconds(c.seconds * 0.3f);
    EXPECT_LT(Slots().lightCount(), c.lights) << "still running";
    Seconds(c.seconds * 0.7f + 0.2f);
    EXPECT_EQ(Slots().lightCount(), c.lights);
    EXPECT_EQ(Slots().litIndex(), c.target);
    for (size_t i = 0; i < Slots().slots().size(); ++i)
      EXPECT_EQ(Slots().slots()[i]->isLit(), static_cast<int>(i) == c.target) << "only the target stays lit";
  }
  // A fruit on no slot cannot be landed on: the ring stays dark.
  panel->OnStartSpinPhase(5, 42);
  Seconds(5);
  EXPECT_EQ(Slots().litIndex(), -1);
}

TEST_F(FruitRoulettePanelTest, SlotsKeepTheirBetsWithinARoundAndTheGrandJackpotFollowsTheirSum) {
  auto* machine = panel->machine();
  EXPECT_EQ(machine->currentBet, 10u) << "the smallest chip is chosen first";
  panel->OnStartBetPhase(30, 4, {});
  EXPECT_FALSE(Slots().handHintShown());
  Seconds(1.6f);
  EXPECT_TRUE(Slots().handHintShown()) << "the hand comes after a pause";
  EXPECT_TRUE(machine->interactable());
  Slots().slots()[2]->AddBet(60);
  Slots().slots()[2]->AddBet(60);
  EXPECT_EQ(Slots().slots()[2]->currentBetValue, 120u) << "two bets on one slot add up";
  EXPECT_NE(Slots().slots()[2]->betText().find("120"), std::string::npos);
  EXPECT_TRUE(Slots().slots()[2]->betFrameShown());
  EXPECT_FLOAT_EQ(Slots().slots()[2]->fruitAlpha(), FruitRouletteSlotItem::kBetFruitAlpha);
  panel->OnChangeBets(120);
  EXPECT_TRUE(panel->jackpotPanel()->grand()->isActiveState());

  panel->OnStartSpinPhase(5, 3);
  EXPECT_FALSE(machine->interactable());
  EXPECT_FALSE(Slots().handHintShown());
  // Reopened in the same round: the snapshot keeps what was bet.
  panel->OnStartBetPhase(20, 4, {});
  EXPECT_EQ(machine->betSum(), 120u);
  EXPECT_TRUE(panel->jackpotPanel()->grand()->isActiveState());
  // The next round starts clean.
  panel->OnStartBetPhase(30, 5, {});
  EXPECT_EQ(machine->betSum(), 0u);
  EXPECT_FALSE(Slots().slots()[2]->betFrameShown());
  EXPECT_FLOAT_EQ(Slots().slots()[2]->fruitAlpha(), 1.0f);
  EXPECT_FALSE(panel->jackpotPanel()->grand()->isActiveState());
  EXPECT_EQ(panel->statusPanel()->statusText(), "Choose:");
}

TEST_F(FruitRoulettePanelTest, JackpotCountersCountUpOverACycleAndStartAgainAfterAWin) {
  auto* jackpots = panel->jackpotPanel();
  const std::vector<FruitRouletteJackpot> first = {{100, 1000, FruitRouletteJackpotType::Minor},
                                                   {5000, 9000, FruitRouletteJackpotType::Grand}};
  panel->OnStartBetPhase(10, 1, first);
  EXPECT_EQ(jackpots->minor()->currentValue, 100u);
  // Bet phase: 10 s left plus the result (4) and the spin (5).
  EXPECT_FLOAT_EQ(jackpots->minor()->time, 19.0f);
  Seconds(20);
  EXPECT_EQ(jackpots->minor()->currentValue, 1000u);
  EXPECT_EQ(jackpots->grand()->currentValue, 9000u);
  EXPECT_NE(jackpots->minor()->valueText().find("1000"), std::string::npos);

  // The minor was won: it starts below the counter, which counts again from its new start.
  const std::vector<FruitRouletteJackpot> second = {{20, 300, FruitRouletteJackpotType::Minor}};
  panel->OnStartBetPhase(10, 2, second);
  EXPECT_EQ(jackpots->minor()->currentValue, 20u);
  EXPECT_EQ(jackpots->minor()->endValue, 300u);
  EXPECT_EQ(jackpots->grand()->currentValue, 9000u) << "a missing jackpot keeps its counter";

  const struct {
    FruitRouletteRoundStateEnum state;
    float time;
  } times[] = {{FruitRouletteRoundStateEnum::Bet, 3 + 4 + 5},
               {FruitRouletteRoundStateEnum::Spin, 3 + 30 + 4},
               {FruitRouletteRoundStateEnum::Reward, 3 + 30 + 5},
               {FruitRouletteRoundStateEnum::Unknown, 3}};
  for (const auto& t : times)
    EXPECT_FLOAT_EQ(FruitRouletteJackpotPanel::AnimationTime(t.state, 3, EightSlots()->timers.get()), t.time);

  panel->OnStartBetPhase(10, 3, {});
  EXPECT_FALSE(jackpots->sceneObject()->isActive()) << "no jackpots in the round: the counters hide";
}

TEST_F(FruitRoulettePanelTest, TheSnapshotFillsThePanelAndTheRewardPhasePutsTheWinFirst) {
  Network::Events::FruitRouletteStateData data;
  data.state = FruitRouletteRoundStateEnum::Reward;
  data.timeLeft = 3;
  data.roundNumber = 9;
  data.todayWining = 700;
  data.lastWins = {1, 2, 3};
  panel->SetData(data);
  EXPECT_EQ(panel->statusPanel()->statusText(), "Wait:");
  EXPECT_NE(panel->roundText().find("9"), std::string::npos);
  EXPECT_EQ(panel->lastWinsPanel()->shownFruits(), (std::vector<int32_t>{3, 2, 1})) << "the last entry shows first";
  EXPECT_NE(panel->winTodayPanel()->valueText().find("700"), std::string::npos);

  panel->OnStartRewardPhase(5, 900);
  EXPECT_EQ(panel->lastWinsPanel()->shownFruits(), (std::vector<int32_t>{5, 3, 2, 1}));
  EXPECT_NE(panel->winTodayPanel()->valueText().find("900"), std::string::npos);
  // A snapshot again reuses the items it hid.
  data.lastWins = {4};
  panel->SetData(data);
  EXPECT_EQ(panel->lastWinsPanel()->shownFruits(), (std::vector<int32_t>{4}));

  panel->OnBalancePressed();
  EXPECT_EQ(balancePlace, "fruit_roulette");
}

TEST_F(FruitRoulettePanelTest, ThePanelFollowsTheRoundsOnlyWhileShown) {
  panel->Show();
  EXPECT_TRUE(panel->isShowed);
  controller.state().OnStartBetPhase(30, 11, {});
  EXPECT_EQ(panel->roundNumber, 11u);
  panel->Hide();
  Seconds(0.5f);
  EXPECT_FALSE(panel->isShowed);
  EXPECT_FALSE(panel->sceneObject()->isActive()) << "gone once it slid down";
  controller.state().OnStartBetPhase(30, 12, {});
  EXPECT_EQ(panel->roundNumber, 11u) << "a hidden panel hears no rounds";
  panel->Show();
  EXPECT_TRUE(panel->sceneObject()->isActive());
  // Destroyed while shown: the round no longer reaches it.
  engine::SceneObject::Destroy(panel->sceneObject());
  Step(2);
  controller.state().OnStartBetPhase(30, 13, {});
}

// At shutdown the controllers go before the room screen that holds the panel: the shown panel
// then lets go of nothing (the sanitizer build flags the freed controller otherwise).
TEST_F(FruitRoulettePanelTest, AShownPanelThatOutlivesItsControllerLeavesItAlone) {
  auto own = std::make_unique<FruitRouletteController>();
  FruitRoulettePanelInitParameters parameters;
  parameters.config = EightSlots();
  parameters.fruitRouletteController = own.get();
  panel->Initialize(parameters);
  panel->Show();
  own->state().OnStartBetPhase(30, 21, {});
  EXPECT_EQ(panel->roundNumber, 21u);
  own.reset();
  engine::SceneObject::Destroy(panel->sceneObject());
  Step(2);
}

}  // namespace
