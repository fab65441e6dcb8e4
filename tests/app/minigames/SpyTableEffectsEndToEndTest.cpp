// The players' rich room effects at the spy table: a player who owns a rich enter or exit effect
// comes to the table or leaves it with that effect played once over the table, with the banner
// naming them; a player without one, or one who comes while the table is hidden, plays nothing.
#include "app/minigames/SpyTableTestSupport.h"

#include "engine/ui/UiElements.h"
#include "games/room_games/SpyRoomScreen.h"
#include "sandbox/SpyTable.h"
#include "shop/offers/RichEffectView.h"
#include "shop/offers/RichEffectsRoomPlayer.h"

namespace startup_test {
namespace {

using Vorl::UI::RichEffects::RichEffectsRoomPlayer;

class SpyTableEffectsEndToEndTest : public SpyIdleTableStartupTest {
 protected:
  RichEffectsRoomPlayer* Effects() {
    engine::SceneObject* layer = View() ? View()->richEffectsLayer() : nullptr;
    return layer ? layer->FindComponent<RichEffectsRoomPlayer>() : nullptr;
  }
  std::vector<std::string> Played() {
    RichEffectsRoomPlayer* effects = Effects();
    return effects ? effects->played : std::vector<std::string>{};
  }
  // The effect playing now sits on the table's screen, under the table's effects layer.
  bool PlaysOverTheTable() {
    RichEffectsRoomPlayer* effects = Effects();
    Vorl::RichEffectView* shown = effects ? effects->currentEffect() : nullptr;
    if (!shown) return false;
    for (engine::SceneObject* o = shown->sceneObject(); o; o = o->parent())
      if (o == View()->richEffectsLayer()) return true;
    return false;
  }
  std::string BannerName() {
    RichEffectsRoomPlayer* effects = Effects();
    auto* layout = effects ? effects->layout(Vorl::EffectVersion::Rich) : nullptr;
    return layout && layout->nameText() ? layout->nameText()->text() : std::string();
  }
};

TEST_F(SpyTableEffectsEndToEndTest, ANewcomersRichEnterAndExitEffectsPlayOnceOverTheTable) {
  OpenSpyRoom();
  ASSERT_NE(View(), nullptr);
  ASSERT_NE(Effects(), nullptr) << "the table lays the room's effects out";
  ASSERT_NE(Model()->richEffects(), nullptr) << "the app hands the table its effects";
  EXPECT_TRUE(Played().empty());

  const uint64_t newcomer = table->spyTable().SeatNewcomer();
  ASSERT_NE(newcomer, 0u);
  ASSERT_TRUE(StepUntil([&] { return !Played().empty() && PlaysOverTheTable(); }, 600)) << "the enter effect plays";
  EXPECT_EQ(Played(), (std::vector<std::string>{"RoomEnter_5"}));
  // The banner names the newcomer (a long name cut short).
  const std::string name = table->SeatCard(newcomer)->value("firstName", std::string());
  const std::string banner = BannerName();
  EXPECT_GE(banner.size(), 10u);
  EXPECT_EQ(name.substr(0, 10), banner.substr(0, 10));
  ASSERT_NE(View()->SlotOf(newcomer), nullptr) << "and the newcomer sits";
  Step(60 * 6);
  EXPECT_EQ(Played(), (std::vector<std::string>{"RoomEnter_5"})) << "played once";

  // Leaving plays the exit effect, once.
  ASSERT_TRUE(table->spyTable().NewcomerLeaves());
  ASSERT_TRUE(StepUntil([&] { return Played().size() == 2; }, 600)) << "the exit effect plays";
  EXPECT_EQ(Played(), (std::vector<std::string>{"RoomEnter_5", "RoomExit_6"}));
  EXPECT_EQ(View()->SlotOf(newcomer), nullptr);
  Step(60 * 6);
  EXPECT_EQ(Played().size(), 2u);

  // A player who owns no rich effect comes and goes without one.
  const uint64_t plain = table->spyTable().SeatNewcomer(false);
  ASSERT_TRUE(StepUntil([&] { return View()->SlotOf(plain) != nullptr; }, 300));
  ASSERT_TRUE(table->spyTable().NewcomerLeaves());
  ASSERT_TRUE(StepUntil([&] { return View()->SlotOf(plain) == nullptr; }, 300));
  Step(60 * 4);
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(SpyTableEffectsEndToEndTest, ANewcomerWhileTheTableIsHiddenPlaysNothingWhenItShowsAgain) {
  OpenSpyRoom();
  ASSERT_NE(Effects(), nullptr);
  Vorl::UI::Openers::instance()->OpenLobbyScreen();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ASSERT_NE(table->spyTable().SeatNewcomer(), 0u);
  Step(60);
  Vorl::UI::Openers::instance()->OpenSpyRoomScreen({}, "fromMeta", "");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  Step(60 * 5);
  EXPECT_TRUE(Played().empty()) << "an entry the table did not show plays no effect later";
  // Shown again, the table plays the next one.
  ASSERT_TRUE(table->spyTable().NewcomerLeaves());
  ASSERT_TRUE(StepUntil([&] { return Played() == std::vector<std::string>{"RoomExit_6"}; }, 600))
      << "the next one plays";
}

}  // namespace
}  // namespace startup_test
