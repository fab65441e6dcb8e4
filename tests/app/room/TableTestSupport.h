#pragma once
// The app as main builds it, against the sandbox's start-up world with its bottle table and the
// lobby's routes; the table's clock goes with the engine's frames.
#include <filesystem>
#include <memory>

#include "app/startup/StartupTestSupport.h"
#include "engine/device/Folders.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "room/chat/RoomChatView.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/RoomTable.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "sandbox/SpyTable.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {

class TableStartupTest : public StartupTest {
 protected:
  // The test's own table settings, on top of the world's player.
  virtual void Configure(sandbox::RoomTable::Options&) {}
  void SetUp() override {
    StartupTest::SetUp();
    sandbox::InstallLobbyRoutes(server);
    sandbox::RoomTable::Options options;
    options.ownUserId = world.player.userId;
    options.ownName = world.player.profile.value("firstName", std::string());
    options.ownGender = world.player.profile.value("sex", options.ownGender);
    sandbox::RoomTable::AddOnlineFriends(options, world.player.onlineContacts);
    sandbox::RoomTable::AddOnlineFriends(options, world.player.interactions);
    Configure(options);
    table = std::make_unique<sandbox::RoomTable>(server, socket, options);
    table->spyTable().creditSpyPoints = [this](int points) {
      sandbox::SpyTable::CreditSpyPointsTo(world.player.profile, points);
    };
    hook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { table->Advance(engine::Time::deltaTime()); });
  }
  void TearDown() override {
    StopApp();
    engine::Engine::RemoveFrameHook(hook);
    table.reset();
    // A new player's run schedules the newbie reminder in the data folder; a later test of this
    // process expects to schedule it itself.
    std::filesystem::remove(engine::Folders::persistentDataPath() + "/scheduledNotifications.json");
    StartupTest::TearDown();
  }

  // From the lobby's play button to a seat at the table, with the room's chat shown.
  void EnterTable() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->vorlRoomButton());
    lobby->playButtonsPanel()->vorlRoomButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return Chat() && table->ownPlayerSeated() && !LoadingVisible(); }, 1500)) << CurrentScreen();
    Step(30);
  }
  static Vorl::Chat::RoomChatView* Chat() { return engine::Scene::FindFirstOfType<Vorl::Chat::RoomChatView>(true); }

  std::unique_ptr<sandbox::RoomTable> table;
  int hook = 0;
};

}  // namespace startup_test
