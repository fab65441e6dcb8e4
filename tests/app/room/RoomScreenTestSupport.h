#pragma once
// The app at the sandbox's table through the room screen: Play from the lobby, the screen's seats
// against the table's, the leave and change-room controls.
#include <string>
#include <vector>

#include "app/room/TableTestSupport.h"
#include "core/utils/common/Extensions.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {

class RoomScreenTableTest : public TableStartupTest {
 protected:
  Vorl::Room::RoomScreen* Model() const { return dynamic_cast<Vorl::Room::RoomScreen*>(uiManager->currentScreen()); }
  Vorl::Room::RoomScreenView* View() const {
    auto* screen = Model();
    return screen ? dynamic_cast<Vorl::Room::RoomScreenView*>(screen->view()) : nullptr;
  }
  bool InLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }
  // The table shown and entered: the player sits at the sandbox's table and the screen shows it.
  bool AtTable() const {
    return View() && table->ownPlayerSeated() && !LoadingVisible() && !View()->isEntering() && Model()->isEntered() &&
           Model()->previousRoomId() == table->roomId();
  }
  void PressPlay() {
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "no lobby, current " << CurrentScreen();
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->vorlRoomButton());
    lobby->playButtonsPanel()->vorlRoomButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return AtTable(); }, 1500)) << "current " << CurrentScreen();
    Step(30);
  }
  void EnterTable() {
    StartApp();
    PressPlay();
  }
  void PressLeave() {
    auto* leave = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_leaveButton");
    ASSERT_TRUE(leave);
    leave->Click();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "the leave button did not lead to the lobby, current " << CurrentScreen();
  }
  // A name as the screens show it: cut to the options' longest name.
  static std::string AsShown(const std::string& name) {
    const int32_t limit = Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance()->maxNameLength : 0;
    return Vorl::Utils::Extensions::GetShortString(name, limit);
  }
  // Every seat of the screen shows the sandbox's player of that seat, or an empty seat.
  void ExpectSeatsMatchTable() const {
    const auto& seats = table->seats();
    const auto& slots = View()->playerSlots();
    ASSERT_EQ(slots.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
      SCOPED_TRACE("seat " + std::to_string(i));
      ASSERT_TRUE(slots[i]);
      if (i < seats.size() && seats[i]) {
        EXPECT_EQ(slots[i]->userId(), seats[i]->userId);
        EXPECT_EQ(slots[i]->shownName(), AsShown(seats[i]->firstName));
        ASSERT_TRUE(slots[i]->player().profile());
        EXPECT_EQ(static_cast<int>(slots[i]->player().profile()->gender()), seats[i]->gender);
      } else {
        EXPECT_TRUE(slots[i]->isEmpty());
        EXPECT_EQ(slots[i]->shownName(), "");
      }
    }
  }
  // The bots seated at the table, in seat order.
  std::vector<uint64_t> Bots() const {
    std::vector<uint64_t> bots;
    for (const auto& s : table->seats())
      if (s && s->isBot) bots.push_back(s->userId);
    return bots;
  }
  uint64_t SomeBot() const {
    for (const auto& s : table->seats())
      if (s && s->isBot) return s->userId;
    return 0;
  }
  // A tap on the seat of `userId`: its card, once it shows; none where no seat or no card does.
  Vorl::Room::SelectedUserHUD* OpenCardAtSeat(uint64_t userId) {
    Vorl::Room::PlayerSlot* seat = View() ? View()->FindPlayerSlot(userId) : nullptr;
    if (!seat) return nullptr;
    engine::TemplateParts(seat->sceneObject()).Find<engine::Button>("_seatButton")->Click();
    auto* card = View()->selectedUserHud();
    return card && StepUntil([&] { return card->visible(); }, 120) ? card : nullptr;
  }
};

}  // namespace startup_test
