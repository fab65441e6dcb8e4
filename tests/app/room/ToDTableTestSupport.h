#pragma once
// A truth-or-dare table of the sandbox entered through the app: the lobby's Truth or Dare button
// seats the player at a table whose server plays its rounds with bots on the table's clock.
#include <string>

#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/TruthOrDareRecords.h"
#include "sandbox/RoomTable.h"
#include "sandbox/ToDTable.h"

namespace startup_test {

class ToDTableTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    // The lobby offers truth or dare where no speakers rooms are on.
    world.options.disabledModules.push_back("speakers_room");
    if (world.options.truthOrDareTasks.is_null()) world.options.truthOrDareTasks = sandbox::ToDQuestList();
    RoomScreenTableTest::SetUp();
  }
  // The table plays its rounds on its clock, as the run's table does.
  void Configure(sandbox::RoomTable::Options& options) override { options.autoPlay = true; }
  template <class TView>
  static TView* Shown() {
    TView* view = engine::Scene::FindFirstOfType<TView>();
    return view && view->sceneObject()->isActiveInTree() && view->model() && view->model()->isVisible() ? view : nullptr;
  }
  std::string Names() const {
    std::string names;
    for (auto* d : uiManager->visibleDialogs()) names += d->typeName() + " ";
    return names;
  }
  void HideDialogs() {
    for (auto* d : uiManager->visibleDialogs()) d->view()->Hide();
    Step(60);
  }
  void EnterToDTable() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "no lobby, current " << CurrentScreen();
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->toDButton());
    // The game's module comes with the options' later groups; the lobby's button shows once it is there.
    ASSERT_TRUE(StepUntil([&] { return Vorl::GameConfig::ModuleConfig<Vorl::Config::ToDConfig>() != nullptr; }, 900));
    Step(30);
    ASSERT_TRUE(lobby->playButtonsPanel()->toDButton()->sceneObject()->isActiveInTree()) << "no Truth or Dare button";
    lobby->playButtonsPanel()->toDButton()->Click();
    ASSERT_TRUE(StepUntil([&] { return AtTable() && table->kind().roomPlayType == 1; }, 1500)) << "current " << CurrentScreen();
  }
};

}  // namespace startup_test
