// A kick of the player at the sandbox's table, as the app runs it: the kick dialog names the
// kicker, counts the kick delay down in whole seconds (never showing 0) and closes when it is
// spent, and the server then seats the player at another table; a golden kick offers no save; a
// save pressed twice pays once and keeps the seat past the delay.
#include <set>

#include "app/room/RoomScreenTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/YouKickedDialog.h"
#include "engine/ui/UiControls.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"

namespace startup_test {
namespace {

using KickedView = Vorl::FeatureDialogs::YouKickedDialogView;

class KickDialogEndToEndTest : public RoomScreenTableTest {
 protected:
  static constexpr int kDelay = 3;
  void Configure(sandbox::RoomTable::Options& options) override {
    options.kickDelay = kDelay;
    options.botAnswerDelay = 1000;
  }
  void EnterKickTable() {
    EnterTable();
    // The server's kick delay, as its options would carry it.
    config->kickDelay = kDelay;
    config->kickSavePrice = 20;
  }
  static KickedView* Dialog() {
    KickedView* view = engine::Scene::FindFirstOfType<KickedView>();
    return view && view->sceneObject()->isActiveInTree() && view->model() && view->model()->isVisible() ? view : nullptr;
  }
  const std::string& BotName(uint64_t bot) const { return table->FindSeat(bot)->firstName; }
};

TEST_F(KickDialogEndToEndTest, AGoldenKickIsToldCountedDownAndTheServerSeatsThePlayerElsewhere) {
  EnterKickTable();
  const uint64_t own = world.player.userId;
  const uint64_t bot = SomeBot();
  const int first = table->roomId();
  ASSERT_TRUE(table->Kick(bot, own, true).empty());
  ASSERT_TRUE(StepUntil([] { return Dialog() != nullptr; }, 300)) << "no kick dialog";
  KickedView* dialog = Dialog();
  EXPECT_NE(dialog->text().find(BotName(bot)), std::string::npos) << dialog->text();
  EXPECT_NE(dialog->text().find("kicked you"), std::string::npos) << dialog->text();
  EXPECT_FALSE(dialog->isSaveShown()) << "a golden kick cannot be saved";
  EXPECT_TRUE(View()->mySlot()->GetFlag(Vorl::Room::PlayerSlot::kKickedGold)) << "the seat shows the golden kick";

  // The count: every whole second from the delay down to 1, then the dialog closes.
  std::set<std::string> shown;
  ASSERT_TRUE(StepUntil([&] {
    if (KickedView* d = Dialog()) shown.insert(d->timerText());
    return Dialog() == nullptr;
  }, 60 * (kDelay + 2))) << "the dialog stayed";
  EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3"}));

  ASSERT_TRUE(StepUntil([&] { return table->roomId() != first && AtTable(); }, 900)) << "the player was not moved on";
  Step(30);
  ExpectSeatsMatchTable();
  EXPECT_FALSE(View()->mySlot()->GetFlag(Vorl::Room::PlayerSlot::kKicked));
}

TEST_F(KickDialogEndToEndTest, ASavePressedTwicePaysOnceAndKeepsTheSeat) {
  EnterKickTable();
  const uint64_t own = world.player.userId;
  const uint64_t bot = SomeBot();
  const int first = table->roomId();
  for (auto& p : playerStats->profile().products)
    if (p.type == Vorl::ProductType::Kick) p.count = 0;
  table->coins = 500;
  playerStats->money().SetLocal(500);
  ASSERT_TRUE(table->Kick(bot, own, false).empty());
  ASSERT_TRUE(StepUntil([] { return Dialog() != nullptr; }, 300)) << "no kick dialog";
  KickedView* dialog = Dialog();
  ASSERT_TRUE(dialog->isSaveShown());
  EXPECT_TRUE(View()->mySlot()->GetFlag(Vorl::Room::PlayerSlot::kKicked));

  auto* save = engine::TemplateParts(dialog->sceneObject()).Find<engine::Button>("_kickSaveButton");
  ASSERT_TRUE(save);
  save->Click();
  save->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/kick/save") >= 1 && Dialog() == nullptr; }, 300));
  ASSERT_TRUE(StepUntil([&] { return !View()->mySlot()->GetFlag(Vorl::Room::PlayerSlot::kKicked); }, 300)) << "the seat still shows the kick";
  // Past the kick delay the player still sits at the same table.
  Step(60 * (kDelay + 1));
  EXPECT_EQ(server.RequestCount("api/kick/save"), 1) << "the double tap saved twice";
  EXPECT_EQ(table->roomId(), first);
  EXPECT_TRUE(table->ownPlayerSeated());
  EXPECT_EQ(playerStats->money().value(), 480u);
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

}  // namespace
}  // namespace startup_test
