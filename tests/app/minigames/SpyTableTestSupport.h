#pragma once
// The app on the sandbox with a spy table of six, its bots playing on the table's clock, and the
// way to its room from the lobby.
#include "app/room/TableTestSupport.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"

#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "ui/framework/Openers.h"

namespace startup_test {

// The spy round's stages, as the spy table tests name them.
using Stage = Vorl::SpyRoundStateEnum;

class SpyTableStartupTest : public TableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.seatsFilled = 6;
  }
  Vorl::SpyGameState& state() { return initializer->game().spyController->state(); }
  Vorl::RoomGames::SpyRoomScreenView* View() {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::RoomGames::SpyRoomScreenView*>(screen->view()) : nullptr;
  }
  Vorl::RoomGames::SpyRoomScreen* Model() {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::RoomGames::SpyRoomScreen*>(screen) : nullptr;
  }
  // From the lobby to a seat at the spy table, its six players known.
  void OpenSpyRoom() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    Vorl::UI::Openers::instance()->OpenSpyRoomScreen({}, "fromMeta", "");
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && table->ownPlayerSeated(); }, 1500))
        << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return state().roomId == table->roomId() && state().spyGameUserCollection.spyGameUsers.size() == 6; }, 900));
    Step(5);
  }
  // The table shown again for the same room: the channel connects again and its snapshot replays.
  void ResumeTable() {
    Vorl::UI::Openers::instance()->OpenLobbyScreen();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    Vorl::UI::Openers::instance()->OpenSpyRoomScreen({}, "fromMeta", "");
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    Step(30);
  }
  // A finger's tap on the part of that name where it shows, as the window delivers it; false
  // where no such part can be pressed.
  static bool TapOn(const std::string& name) {
    const auto at = engine::UiProbe::TapPointOfObject(name);
    if (at) engine::Ui::TapAt(*at);
    return at.has_value();
  }
  // Waits until the part can be pressed and has settled (a card sliding in moves its buttons).
  bool WaitTappable(const std::string& name) {
    if (!StepUntil([&] { return engine::UiProbe::TapPointOfObject(name).has_value(); }, 300)) return false;
    Step(40);
    return engine::UiProbe::TapPointOfObject(name).has_value();
  }
};

// The same table whose bots wait: only what the test does or shapes happens at it.
class SpyIdleTableStartupTest : public SpyTableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    SpyTableStartupTest::Configure(options);
    options.autoPlay = false;
  }
};

}  // namespace startup_test
