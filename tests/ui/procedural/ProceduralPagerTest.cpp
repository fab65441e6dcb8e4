// The carrom stakes' pager of the shipped definition: a card per stake of the mini-games record
// (through the app's mini-games link and the carrom provider), its values and colours, the
// current stake chosen by the balance and scrolled to after the start, and the pager's physics:
// flings, slow drags, arrows, the lock and a reset that ends what the start set going.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ProceduralMiniGamesLink.h"
#include "core/reactive/ReactiveCollection.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiLayout.h"
#include "games/minigames/MiniGameModels.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "ui/procedural/ProceduralPagerComponents.h"

namespace {

using Vorl::Procedural::PBetsInfoItem;
using Vorl::Procedural::PCarromBetsPagerElement;
using Vorl::Procedural::PHorizontalPagerDynamicContainer;
using Vorl::Procedural::ProceduralCarromBet;

constexpr const char* kPagerTestStakes = R"({"imgUrl":"","miniGames":[{"gameType":"carrom","gameTitle":"Carrom","isEnabled":true,
  "gameData":{"tokenInfo":{"tokenAmount":15000},"bets":{"betsList":[
    {"betId":1,"bgColor":"#ff0000","shineColor":"#00ff00","prizeValue":1000,"chargeValue":500,"usersOnline":0},
    {"betId":2,"bgColor":"#0000ff","prizeValue":12500,"chargeValue":2500,"usersOnline":1234},
    {"betId":3,"bgColor":"not a colour","prizeValue":20000,"chargeValue":10000,"usersOnline":7}]}}}]})";

class ProceduralPagerTest : public vorltest::ProceduralBuilderFixture {
 protected:
  void SetUp() override {
    ProceduralBuilderFixture::SetUp();
    auto& registry = Vorl::Config::ModulesConfig::instance();
    registry.Setup();
  }
  void TearDown() override {
    provider.reset();
    link.reset();
    game.reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    ProceduralBuilderFixture::TearDown();
  }
  // The app's own way to the stakes: the link over a game, the carrom provider over the link.
  void PublishStakesThroughTheApp(const char* stakes) {
    Vorl::Config::ModulesConfig::instance().UpdateModules(
        {{"redesign", true, {R"({"isCarromMainScene":true})"}}, {"mini_games", true, {stakes}}});
    game = std::make_unique<Vorl::Game>();
    link = Vorl::MakeProceduralMiniGamesLink(*game);
    provider = std::make_unique<Vorl::Procedural::CarromDataProvider>(&storage, link.get(), life);
    provider->FillData();
  }
  PHorizontalPagerDynamicContainer* BuildLobby() {
    controller->BuildScreen("CarromBetsLobby", hostRect);
    Step(3);
    return Find<PHorizontalPagerDynamicContainer>("BetsPager");
  }
  static PCarromBetsPagerElement* Card(PHorizontalPagerDynamicContainer* pager, size_t i) {
    return dynamic_cast<PCarromBetsPagerElement*>(pager->elementAt(i));
  }
  std::shared_ptr<Vorl::MiniGames::BetsModel> Stakes() const {
    auto games = Vorl::Config::ModulesConfig::instance().GetModuleConfig<Vorl::Config::MiniGamesConfig>();
    return games->GetBetsModelByType<Vorl::MiniGames::BetsModel>("carrom");
  }

  std::shared_ptr<const void> life = std::make_shared<int>(0);
  std::unique_ptr<Vorl::Game> game;
  std::unique_ptr<Vorl::Procedural::IProceduralMiniGames> link;
  std::unique_ptr<Vorl::Procedural::CarromDataProvider> provider;
};

TEST_F(ProceduralPagerTest, ACardPerStakeShowsItsValuesAndColoursAndTheStakeTheBalanceReachesIsScrolledToAfterTheStart) {
  PublishStakesThroughTheApp(kPagerTestStakes);
  EXPECT_EQ(storage.GetDataValue<std::string>("DCarromBetTokens"), "15 000");
  PHorizontalPagerDynamicContainer* pager = BuildLobby();
  ASSERT_NE(pager, nullptr);
  ASSERT_EQ(pager->elementCount(), 3u);
  const char* const lines[] = {"_prize", "_charge", "_usersOnline"};
  const std::vector<std::vector<std::string>> shown = {{"1 000", "500", "0"}, {"12 500", "2 500", "1 234"}, {"20 000", "10 000", "7"}};
  for (size_t i = 0; i < 3; ++i)
    for (size_t l = 0; l < 3; ++l) EXPECT_EQ(Card(pager, i)->infoItem(lines[l])->valueText(), shown[i][l]) << i << " " << lines[l];
  EXPECT_EQ(Card(pager, 0)->backgroundColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Card(pager, 1)->backgroundColor(), engine::Color(0, 0, 1, 1));
  EXPECT_NE(Card(pager, 2)->backgroundColor(), engine::Color(0, 0, 0, 1)) << "a colour that does not read leaves the template's";
  EXPECT_EQ(Card(pager, 2)->betId(), 3u);

  // Until 0.2 s after the start nothing is scrolled to; then the stake 15 000 tokens reach.
  EXPECT_FALSE(pager->isLerping());
  Step(30);
  EXPECT_EQ(pager->selectedChildIndex(), 1);
  Step(240);
  EXPECT_FALSE(pager->isLerping());
  EXPECT_FLOAT_EQ(Card(pager, 1)->containerScale(), 1.0f);
  EXPECT_FLOAT_EQ(Card(pager, 0)->containerScale(), PCarromBetsPagerElement::kUnselectedScale);
  EXPECT_TRUE(pager->leftButton()->interactable());
  EXPECT_TRUE(pager->rightButton()->interactable());
  EXPECT_TRUE(pager->arrowsShown());
  EXPECT_NEAR(pager->FindNearestChildIndex(), 1, 0);

  // The right arrow turns to the last stake, which becomes the current one.
  pager->rightButton()->Click();
  Step(240);
  EXPECT_EQ(pager->selectedChildIndex(), 2);
  EXPECT_FALSE(pager->rightButton()->interactable()) << "no arrow past the last card";
  EXPECT_FLOAT_EQ(PHorizontalPagerDynamicContainer::arrowAlpha(pager->rightButton()), PHorizontalPagerDynamicContainer::kDisabledArrowAlpha)
      << "and the one there is drawn faded";
  EXPECT_FLOAT_EQ(PHorizontalPagerDynamicContainer::arrowAlpha(pager->leftButton()), 1.0f);
  EXPECT_EQ(Stakes()->GetCurrentBet(false)->betId, 3u);
}

// Five cards over a list published straight into the storage: each case starts on a card, drags
// the content by a distance in a time and says where the pager ends.
TEST_F(ProceduralPagerTest, FlingsMoveOnePageSlowDragsSnapToTheNearestAndTheArrowsFollowTable) {
  Vorl::RX::ReactiveCollection<ProceduralCarromBet> bets;
  for (uint32_t id = 1; id <= 5; ++id) bets.Add({id, "", "", "", 1000, 500, id, {}});
  storage.ProvideCollection("DCarronBetsList", &bets);
  PHorizontalPagerDynamicContainer* pager = BuildLobby();
  ASSERT_NE(pager, nullptr);
  ASSERT_EQ(pager->elementCount(), 5u);
  Step(30);
  const float page = 480;
  struct Case {
    const char* name;
    int from;
    float dragBy;  // + moves the content right (towards the previous page)
    int frames;    // at 60 a second
    int expected;
  };
  const Case cases[] = {
      {"a fast fling to the left goes to the next page", 1, -120, 6, 2},
      {"a fast fling to the right goes to the previous page", 2, 120, 6, 1},
      {"a fling from the last page stays there", 4, -120, 6, 4},
      {"a fling within the swipe distance stays on its page", 2, -30, 2, 2},
      {"a slow drag snaps to the card nearest the middle", 0, -page * 1.6f, 240, 2},
      {"a slow short drag snaps back", 3, -page * 0.3f, 240, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pager->ScrollTo(c.from);
    Step(240);
    ASSERT_EQ(pager->selectedChildIndex(), c.from);
    const float start = pager->contentX();
    pager->OnDragBegin();
    EXPECT_FALSE(pager->leftButton()->interactable()) << "no arrow while a drag goes on";
    EXPECT_FALSE(pager->rightButton()->interactable());
    pager->scrollRect()->SetContentPosition({start + c.dragBy, 0});
    Step(c.frames, 1.0f / 60);
    pager->OnDragEnd();
    Step(240);
    EXPECT_EQ(pager->selectedChildIndex(), c.expected);
    EXPECT_FALSE(pager->isLerping());
    EXPECT_EQ(pager->FindNearestChildIndex(), c.expected) << "the snap ends with the card in the middle";
    EXPECT_EQ(pager->leftButton()->interactable(), c.expected > 0);
    EXPECT_EQ(pager->rightButton()->interactable(), c.expected < 4);
  }

  // Scroll-to places out of range are held to the cards; a locked pager takes no drag and its
  // snap waits for the unlock.
  pager->ScrollTo(99);
  Step(240);
  EXPECT_EQ(pager->selectedChildIndex(), 4);
  pager->ScrollTo(-3);
  EXPECT_EQ(pager->selectedChildIndex(), 0);
  pager->SetScrollLocked(true);
  const float held = pager->contentX();
  Step(60);
  EXPECT_FLOAT_EQ(pager->contentX(), held) << "the snap is paused";
  pager->OnDragBegin();
  pager->scrollRect()->SetContentPosition({held - 200, 0});
  pager->OnDragEnd();
  EXPECT_EQ(pager->selectedChildIndex(), 0) << "a drag while locked does nothing";
  pager->SetScrollLocked(false);
  Step(240);
  EXPECT_EQ(pager->selectedChildIndex(), 0);
  EXPECT_EQ(pager->FindNearestChildIndex(), 0);
}

TEST_F(ProceduralPagerTest, TheListFollowsTheStakesAndARebuildWithinTheDelayNeverScrollsTheOldPager) {
  PublishStakesThroughTheApp(kPagerTestStakes);
  PHorizontalPagerDynamicContainer* pager = BuildLobby();
  ASSERT_NE(pager, nullptr);
  std::shared_ptr<Vorl::MiniGames::BetsModel> stakes = Stakes();
  // A stake's players online change in place: its card shows the new count.
  stakes->bets[2]->usersOnline = 2500000;
  stakes->bets.MarkChanged(2);
  EXPECT_EQ(Card(pager, 2)->infoItem("_usersOnline")->valueText(), "2 500 000");
  stakes->SetBetAsCurrent(1);

  // Left within its delay the pager scrolls nowhere and makes no stake current.
  controller->BuildScreen("ChatLobby", hostRect);
  Step(120);
  EXPECT_EQ(stakes->GetCurrentBet(false)->betId, 1u);
  EXPECT_EQ(pager->elementCount(), 0u) << "the reset gave its cards back";

  // Built again, the reused cards show their own stakes.
  pager = BuildLobby();
  ASSERT_NE(pager, nullptr);
  ASSERT_EQ(pager->elementCount(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Card(pager, i)->betId(), i + 1);
  EXPECT_EQ(Card(pager, 2)->infoItem("_usersOnline")->valueText(), "2 500 000");
}

}  // namespace
