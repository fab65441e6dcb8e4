// A seat's own controls in the app at the sandbox's table: the emoticon picker opens with the
// player's emoticons and sends the chosen one once (choosing none sends nothing), a new player is
// asked for a photo, a padawan without a quest opens no quest, and the hall of fame's player is
// named over their seat; a padawan's quest accepted at the table starts once.
#include "app/Game.h"
#include "ui/framework/Spinners.h"
#include "app/room/RoomScreenTestSupport.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "room/game/Player.h"
#include "room/screen/RoomSmallViews.h"
#include "room/game/RoomState.h"
#include "sandbox/RoomExtrasRoutes.h"
#include "sandbox/MastersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "dialogs/games/EmoticonsDialog.h"
#include "ui/widgets/effects/EmoticonSlotView.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "progress/mentors/MastersController.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/MultiQuestGroupItem.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"

namespace startup_test {
namespace {

class RoomSeatControlsEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    sandbox::InstallRoomExtrasRoutes(server, socket, extras);
  }
  bool DialogNamed(const std::string& name) const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == name) return true;
    return false;
  }
  int OwnSeat() const {
    auto player = Model()->roomState()->FindUserPlayer(world.player.userId);
    return player ? player->position : -1;
  }
  Vorl::FeatureDialogs::EmoticonsDialog* Picker() const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* picker = dynamic_cast<Vorl::FeatureDialogs::EmoticonsDialog*>(dialog)) return picker;
    return nullptr;
  }
  // The emoticon ids in slots 1..6 as the open picker's working copies hold them.
  static std::vector<int> Slots(const Vorl::FeatureDialogs::EmoticonsDialog& picker) {
    std::vector<int> ids(6, 0);
    for (const auto& e : picker.GetSlotEmoticons())
      if (e.slotId >= 1 && e.slotId <= 6) ids[static_cast<size_t>(e.slotId - 1)] = e.id;
    return ids;
  }
  // The story's energy in force: full, so no regeneration runs.
  template <class Json>
  static void GiveTheStoryEnergy(Json& snapshot, int energy) {
    for (auto& module : snapshot["modules"])
      if (module.value("type", std::string()) == "save_the_girl")
        module["parameters"]["energy"] = {{"isEnabled", true}, {"currentEnergy", energy}, {"maxEnergy", energy},
                                          {"autoGenerationPeriod", 600}, {"autoGenerationTick", 1}};
  }
  // The points an energy bar shows.
  static std::string EnergyShown(engine::SceneObject* bar) {
    engine::SceneObject* counter = bar ? bar->FindChild("_counter", true) : nullptr;
    auto* text = counter ? counter->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no bar>");
  }
  sandbox::RoomExtrasWorld extras;
};

// The editor's saves in a row, each a swap of one slot that the server takes or refuses, the
// picker opened afresh for each: after a refusal the picker holds the last set the server took,
// never the opening one over an earlier save, and the server holds the same.
TEST_F(RoomSeatControlsEndToEndTest, AFailedEmoticonSaveFallsBackToTheLastSavedSet) {
  const struct {
    const char* name;
    int slot, with;
    bool refused;
    std::vector<int> after;
  } saves[] = {
      {"saved", 2, 7, false, {1, 7, 3, 4, 5, 6}},
      {"refused: the first save stands", 3, 8, true, {1, 7, 3, 4, 5, 6}},
      {"saved again", 3, 8, false, {1, 7, 8, 4, 5, 6}},
      {"refused once more: the second save stands", 1, 3, true, {1, 7, 8, 4, 5, 6}},
  };
  extras.emoticons = nlohmann::json::array();
  for (int id = 1; id <= 8; ++id) extras.emoticons.push_back({{"id", id}, {"slotId", id <= 6 ? id : 0}, {"isAvailable", true}});
  EnterTable();
  const int seat = OwnSeat();
  ASSERT_GE(seat, 0);
  int saved = 0;
  for (const auto& save : saves) {
    SCOPED_TRACE(save.name);
    Model()->OnEmoticonPressed(seat);
    ASSERT_TRUE(StepUntil([&] { return Picker() != nullptr; }, 600)) << "no picker";
    auto* picker = Picker();
    auto* view = picker->view()->sceneObject()->FindComponent<Vorl::FeatureDialogs::EmoticonsDialogView>();
    ASSERT_TRUE(view && view->saveChangesButton());
    view->OnEditorOpenPressed();
    EXPECT_FALSE(view->saveChangesButton()->interactable()) << "nothing to save before a swap";
    ASSERT_TRUE(view->SlotView(save.slot));
    view->SlotView(save.slot)->OnPressed();
    view->OnCellPressed(save.with, true, {});
    ASSERT_TRUE(view->saveChangesButton()->interactable());
    if (save.refused) server.SetAnswer("api/emoticons/saveSlots", sandbox::Answer::Error(500, 500, "down"));
    else sandbox::InstallRoomExtrasRoutes(server, socket, extras);
    view->saveChangesButton()->Click();
    view->saveChangesButton()->Click();
    EXPECT_EQ(view->currentState(), Vorl::Widgets::EmoticonDialogViewState::Playable) << "the editor closes at once";
    ++saved;
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/emoticons/saveSlots") == saved && !picker->saving(); }, 300));
    Step(10);
    EXPECT_EQ(server.RequestCount("api/emoticons/saveSlots"), saved) << "one press, one save";
    EXPECT_EQ(Slots(*picker), save.after);
    for (int slot = 1; slot <= 6; ++slot)
      if (auto* shown = view->SlotView(slot)) { EXPECT_EQ(shown->id(), save.after[static_cast<size_t>(slot - 1)]) << "slot " << slot; }
    std::vector<int> held(6, 0);
    for (const auto& e : extras.emoticons)
      if (int slot = e.value("slotId", 0); slot >= 1 && slot <= 6) held[static_cast<size_t>(slot - 1)] = e.value("id", 0);
    EXPECT_EQ(held, save.after) << "the server holds what the picker shows";
    uiManager->HideAllDialogs();
    ASSERT_TRUE(StepUntil([&] { return Picker() == nullptr; }, 300));
  }
  sandbox::InstallRoomExtrasRoutes(server, socket, extras);
}

// A save still on its way when the picker closes and goes: its answer ends the spinner that waits
// on it, well before the spinner's own give-up.
TEST_F(RoomSeatControlsEndToEndTest, AnEmoticonSaveThatOutlivesItsPickerEndsTheSpinner) {
  extras.emoticons = nlohmann::json::array();
  for (int id = 1; id <= 8; ++id) extras.emoticons.push_back({{"id", id}, {"slotId", id <= 6 ? id : 0}, {"isAvailable", true}});
  EnterTable();
  const int seat = OwnSeat();
  ASSERT_GE(seat, 0);
  Model()->OnEmoticonPressed(seat);
  ASSERT_TRUE(StepUntil([&] { return Picker() != nullptr; }, 600)) << "no picker";
  std::weak_ptr<void> picker = Picker()->shared_from_this();
  auto* view = Picker()->view()->sceneObject()->FindComponent<Vorl::FeatureDialogs::EmoticonsDialogView>();
  ASSERT_TRUE(view && view->saveChangesButton());
  view->OnEditorOpenPressed();
  ASSERT_TRUE(view->SlotView(2));
  view->SlotView(2)->OnPressed();
  view->OnCellPressed(7, true, {});
  // The screen's spinner, as a screen that has one holds it.
  auto* spinner = engine::SceneObject::Create("ScreenSpinner")->MakeComponent<Vorl::UI::ScreenLoadingSpinner>();
  server.HoldAnswers("api/emoticons/saveSlots");
  view->saveChangesButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/emoticons/saveSlots") == 1; }, 300));
  EXPECT_TRUE(spinner->sceneObject()->isActive()) << "the save waits under the spinner";
  uiManager->HideAllDialogs();
  ASSERT_TRUE(StepUntil([&] { return Picker() == nullptr && picker.expired(); }, 600)) << "the picker's model stayed";
  server.StopHolding("api/emoticons/saveSlots");
  // Three seconds for the answer, far from the spinner's own fifteen.
  EXPECT_TRUE(StepUntil([&] { return !spinner->sceneObject()->isActive(); }, 180)) << "the spinner still waits on a save that ended";
}

TEST_F(RoomSeatControlsEndToEndTest, ThePickerSendsTheChosenEmoticonOnceAndNoneSendsNothing) {
  EnterTable();
  const int seat = OwnSeat();
  ASSERT_GE(seat, 0);
  int available = 0;
  for (const auto& e : extras.emoticons)
    if (e.value("isAvailable", false)) available = e.value("id", 0);
  ASSERT_GT(available, 0) << "the world has an emoticon to show";
  Model()->OnEmoticonPressed(seat);
  // The world has no animation files: the picker opens with the pictures after its wait.
  ASSERT_TRUE(StepUntil([&] { return DialogNamed("EmoticonsDialog"); }, 600)) << "no picker";
  EXPECT_GE(server.RequestCount("api/emoticons/get"), 1);

  Model()->OnEmoticonSelected(0, seat);
  Step(30);
  EXPECT_EQ(server.RequestCount("api/emoticons/send"), 0) << "no choice sent an emoticon";
  Model()->OnEmoticonSelected(available, seat);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/emoticons/send") == 1; }, 300));
  EXPECT_EQ(server.LastRequest("api/emoticons/send")->Json().value("id", 0), available);
  ASSERT_EQ(extras.emoticonsShown.size(), 1u);
}

// A list that fails to come opens no picker and leaves the seat's control for a later press,
// which opens the picker once the list is there.
TEST_F(RoomSeatControlsEndToEndTest, AFailedEmoticonListLeavesTheControlOn) {
  EnterTable();
  const int seat = OwnSeat();
  ASSERT_GE(seat, 0);
  auto* control = engine::TemplateParts(View()->playerSlots()[static_cast<size_t>(seat)]->sceneObject())
                      .Find<engine::Button>("_emoticonsButtonControl");
  ASSERT_TRUE(control);
  server.SetAnswer("api/emoticons/get", sandbox::Answer::Error(500, 500, "down"));
  Model()->OnEmoticonPressed(seat);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/emoticons/get") == 1 && server.PendingCount() == 0; }, 300));
  Step(30);
  EXPECT_FALSE(DialogNamed("EmoticonsDialog"));
  EXPECT_TRUE(control->interactable()) << "the control stayed off after the failed list";
  sandbox::InstallRoomExtrasRoutes(server, socket, extras);
  Model()->OnEmoticonPressed(seat);
  ASSERT_TRUE(StepUntil([&] { return DialogNamed("EmoticonsDialog"); }, 600)) << "no picker on the later press";
}

TEST_F(RoomSeatControlsEndToEndTest, ANewPlayerIsAskedForAPhotoAndAPadawanWithoutAQuestOpensNothing) {
  EnterTable();
  const uint64_t bot = SomeBot();
  Model()->AskForPhoto(bot);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/profile/askPhoto") == 1; }, 300));
  EXPECT_EQ(server.LastRequest("api/profile/askPhoto")->Json().value("noviceId", uint64_t{0}), bot);
  bool counted = false;
  for (const auto& e : statistics->sent) counted |= e.key == "ask_photo_button_click" && e.value == std::to_string(bot);
  EXPECT_TRUE(counted);

  Model()->OnPadawanIconClick(bot);
  Step(30);
  EXPECT_FALSE(DialogNamed("MastersQuestDialog"));
}

// The player is the master of a bot at the table whose quest waits with its dialog due: the seat's
// icon opens the quest's dialog, and its accept starts the quest once however often it is pressed.
TEST_F(RoomSeatControlsEndToEndTest, APadawansQuestAcceptedAtTheTableStartsOnce) {
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  world.options.padawans = {bot};
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "masters") module["parameters"]["tasks_data"][0]["isNeedShowDialog"] = true;
  sandbox::SetOptionsSnapshot(server, snapshot);
  sandbox::InstallMastersRoutes(server, world.options);
  StartApp();
  std::vector<Vorl::FeatureDialogs::MastersQuestDialog::ShowParameters> shown;
  uiManager->onDialogRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any& parameter) {
    if (auto* p = std::any_cast<Vorl::FeatureDialogs::MastersQuestDialog::ShowParameters>(&parameter); type->name() == "MastersQuestDialog" && p)
      shown.push_back(*p);
  });
  PressPlay();
  auto& masters = initializer->game().mastersController->dailyTaskMastersService;
  ASSERT_EQ(masters.GetPadawanQuestRoomState(bot), 1) << "the waiting quest shows its attention icon";
  Model()->OnPadawanIconClick(bot);
  ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }, 60)) << "no quest dialog";
  ASSERT_TRUE(shown.back().onAcceptQuest);
  server.ClearRequests();
  shown.back().onAcceptQuest();
  shown.back().onAcceptQuest();
  EXPECT_EQ(masters.GetPadawanQuestRoomState(bot), 2) << "the quest runs at once on the seat";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/masters/approvePadawanQuest") == 1; }, 300)) << "the accept sent no start";
  EXPECT_EQ(server.LastRequest("api/masters/approvePadawanQuest")->Json().value("questId", 0), 901);
  Step(60);
  EXPECT_EQ(server.RequestCount("api/masters/approvePadawanQuest"), 1);
  EXPECT_EQ(masters.GetPadawanQuestRoomState(bot), 2) << "the server agreed: the quest stays started";

  // A pushed quest's own dialog starts it the same way; this one the server does not wait for, so
  // its refusal puts it back.
  uiManager->HideAllDialogs();
  Step(30);
  shown.clear();
  nlohmann::json quest = {{"id", 950}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 2}, {"completed_stages", 0},
                          {"title", "Send a gift"}, {"target_ui", "room"}, {"padawanProfile", {{"userId", bot}, {"firstName", "P"}}},
                          {"isWaitingToStart", true}, {"isNeedShowDialog", true}, {"isFirstQuest", false}};
  socket.Push("masters.padawanQuestAppeared", nlohmann::json{{"quest", quest}, {"textForPadawan", "Hi"}}.dump());
  ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }, 300)) << "the pushed quest opened no dialog";
  ASSERT_TRUE(shown.back().onAcceptQuest);
  shown.back().onAcceptQuest();
  shown.back().onAcceptQuest();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/masters/approvePadawanQuest") == 2 && server.PendingCount() == 0; }, 300));
  EXPECT_EQ(server.LastRequest("api/masters/approvePadawanQuest")->Json().value("questId", 0), 950);
  Step(30);
  EXPECT_EQ(server.RequestCount("api/masters/approvePadawanQuest"), 2);
  auto* refused = masters.FindPadawanQuest(950).get();
  ASSERT_TRUE(refused);
  EXPECT_TRUE(Vorl::MastersDataOf(*refused)->isWaitingToStart) << "the refused start was put back";
}

// The quest's own dialog starts and refuses through the server: a refused accept or refuse keeps
// the dialog open with the error, the master's words as edited and the buttons ready again; an
// accepted start sends the words and closes; the first quest done collects its reward in place.
TEST_F(RoomSeatControlsEndToEndTest, AQuestDialogStaysOpenWithTheErrorWhenTheServerRefuses) {
  using Vorl::FeatureDialogs::MastersQuestDialog;
  using Vorl::FeatureDialogs::MastersQuestDialogView;
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  world.options.padawans = {bot};
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "masters") module["parameters"]["tasks_data"][0]["isNeedShowDialog"] = true;
  sandbox::SetOptionsSnapshot(server, snapshot);
  sandbox::InstallMastersRoutes(server, world.options);
  StartApp();
  PressPlay();
  auto shown = [&]() -> MastersQuestDialogView* {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* quest = dynamic_cast<MastersQuestDialog*>(dialog); quest && dialog->view())
        return dynamic_cast<MastersQuestDialogView*>(dialog->view());
    return nullptr;
  };
  auto press = [&](const char* name) {
    auto* button = engine::TemplateParts(shown()->sceneObject()).Find<engine::Button>(name);
    ASSERT_TRUE(button && button->interactable()) << name;
    button->Click();
  };
  auto& masters = initializer->game().mastersController->dailyTaskMastersService;

  // The seat's quest the server waits for: the edited words go with the start, and it closes.
  Model()->OnPadawanIconClick(bot);
  ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 120)) << "no quest dialog";
  Step(30);
  EXPECT_EQ(shown()->titleText()->text(), "Chat with a new player and get a reward") << "the first quest";
  shown()->input()->SetText("Welcome!");
  server.ClearRequests();
  press("_okButton");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/masters/approvePadawanQuest") == 1 && server.PendingCount() == 0; }, 300));
  const auto body = server.LastRequest("api/masters/approvePadawanQuest")->Json();
  EXPECT_EQ(body.value("questId", 0), 901);
  EXPECT_EQ(body.value("chatMessage", std::string()), "Welcome!");
  ASSERT_TRUE(StepUntil([&] { return shown() == nullptr; }, 600)) << "the started quest's dialog stayed";
  EXPECT_EQ(masters.GetPadawanQuestRoomState(bot), 2);
  EXPECT_EQ(server.RequestCount("api/masters/approvePadawanQuest"), 1);
  bool newQuestShown = false;
  for (const auto& e : statistics->sent) newQuestShown |= e.key == "popup_show" && e.value == "MastersQuestDialogNewQuest";
  EXPECT_TRUE(newQuestShown) << "the waiting quest's show names its state";

  // The first quest done: its dialog collects the reward in place, once, and closes.
  socket.Push("masters.questProgress", nlohmann::json{{"taskId", 901}, {"completedStages", 3}}.dump());
  Step(30);
  Model()->OnPadawanIconClick(bot);
  ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 300)) << "the done quest opened no dialog";
  Step(30);
  EXPECT_EQ(shown()->titleText()->text(), "Mission accomplished!");
  EXPECT_EQ(shown()->okButtonText()->text(), "Collect your reward");
  EXPECT_FALSE(shown()->input()->sceneObject()->isActiveInTree());
  server.ClearRequests();
  press("_okButton");
  ASSERT_TRUE(StepUntil([&] { return shown() == nullptr; }, 600)) << "the collect left the dialog up";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/masters/getQuestReward") == 1 && server.PendingCount() == 0; }, 300));
  EXPECT_EQ(server.LastRequest("api/masters/getQuestReward")->Json().value("taskId", 0), 901);

  // A quest the server does not wait for: both its accept and its refuse are refused.
  nlohmann::json quest = {{"id", 950}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 2}, {"completed_stages", 0},
                          {"title", "Send a gift"}, {"target_ui", "room"}, {"padawanProfile", {{"userId", bot}, {"firstName", "P"}}},
                          {"isWaitingToStart", true}, {"isNeedShowDialog", true}, {"isFirstQuest", false}};
  socket.Push("masters.padawanQuestAppeared", nlohmann::json{{"quest", quest}, {"textForPadawan", "Hi"}}.dump());
  ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 300)) << "the pushed quest opened no dialog";
  Step(30);
  ASSERT_TRUE(shown()->input());
  EXPECT_EQ(shown()->input()->text(), "Hi");
  EXPECT_EQ(shown()->titleText()->text(), "Do you want to take on another task?") << "a later quest";
  shown()->input()->SetText("Hi, <b>see</b> you at the table");
  for (const char* button : {"_okButton", "_refuseButton"}) {
    SCOPED_TRACE(button);
    server.ClearRequests();
    press(button);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount(button == std::string("_okButton") ? "api/masters/approvePadawanQuest"
                                                                                                   : "api/masters/refusePadawanQuest") == 1 &&
                                       server.PendingCount() == 0; }, 300));
    // The answer reaches the app a few frames after the server sent it.
    StepUntil([&] { return !shown() || shown()->errorText()->sceneObject()->isActiveInTree(); }, 600);
    ASSERT_TRUE(shown()) << "the refused request closed the dialog";
    ASSERT_TRUE(shown()->errorText());
    EXPECT_TRUE(shown()->errorText()->sceneObject()->isActiveInTree());
    EXPECT_EQ(shown()->errorText()->text(), "That did not work. Please try again.");
    EXPECT_EQ(shown()->input()->text(), "Hi, <b>see</b> you at the table") << "the master's words were lost";
    EXPECT_TRUE(Vorl::MastersDataOf(*masters.FindPadawanQuest(950))->isWaitingToStart);
  }
  EXPECT_EQ(server.LastRequest("api/masters/refusePadawanQuest")->Json().value("taskId", 0), 950);
}


}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The hall of fame's best player at the table: named over their seat a few seconds after the
// entry while the hall of fame asks for it; the hint's button leads to the hall of fame.
TEST_F(RoomSeatControlsEndToEndTest, TheHallOfFamesPlayerIsNamedOverTheSeatAndTheButtonLeadsThere) {
  EnterTable();
  auto hallOfFame = Vorl::GameConfig::instance()->hallOfFameConfig();
  ASSERT_TRUE(hallOfFame);
  if (!hallOfFame->tutorial) hallOfFame->tutorial = std::make_shared<Vorl::Config::HallOfFameTutorial>();
  const uint64_t bot = SomeBot();
  auto player = Model()->roomState()->FindUserPlayer(bot);
  ASSERT_TRUE(player && player->profile);
  player->profile->avatarBorderId = 3;
  auto* hint = View()->hallOfFameTutorial();
  ASSERT_TRUE(hint);

  // Off while the hall of fame does not ask for it.
  hallOfFame->tutorial->isRoomShowRequired = false;
  View()->CheckHallOfFameTutorial();
  Step(4 * 60);
  EXPECT_FALSE(hint->isShown());

  hallOfFame->tutorial->isRoomShowRequired = true;
  View()->CheckHallOfFameTutorial();
  Step(60);
  EXPECT_FALSE(hint->isShown()) << "the hint waits three seconds";
  ASSERT_TRUE(StepUntil([&] { return hint->isShown(); }, 4 * 60));
  EXPECT_EQ(hint->playerSlot(), View()->FindPlayerSlot(bot));
  auto* button = engine::TemplateParts(hint->sceneObject()).Find<engine::Button>("_button");
  ASSERT_TRUE(button);
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LeaguesScreen" && !LoadingVisible(); }, 900)) << "current " << CurrentScreen();
}


// The room's quest button opens the bottle room's quest group; a quest chosen there becomes the
// group's active quest, once, and the dialog goes.
TEST_F(RoomSeatControlsEndToEndTest, TheRoomsQuestGroupMakesTheChosenQuestActive) {
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  nlohmann::json quests = nlohmann::json::array();
  for (int i = 0; i < 2; ++i)
    quests.push_back({{"id", 610 + i}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 3}, {"completed_stages", 0},
                      {"type", 11}, {"title", "Bottle quest " + std::to_string(i)}, {"target_ui", "room"},
                      {"prize", {{"products", {{{"id", 1}, {"count", 20}}}}}}});
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "multi_quests")
      module["parameters"] = {{"quests", quests},
                              {"questGroups", {{{"type", 11}, {"title", "Bottle room"}, {"color", "#8E44AD"}}}},
                              {"isDailyQuests", false}};
  GiveTheStoryEnergy(snapshot, 7);
  sandbox::SetOptionsSnapshot(server, snapshot);
  EnterTable();
  auto& multiQuests = *initializer->game().multiQuestService;
  ASSERT_TRUE(StepUntil([&] { return multiQuests.GetDailyTaskContextService(Vorl::Config::DailyTaskType::MultiBottleRoom) != nullptr; }, 300))
      << "no bottle room group";
  Model()->MultiQuestTasksDialogOpen();
  Vorl::FeatureDialogs::MultiQuestTasksDialogView* view = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* quests = dynamic_cast<Vorl::FeatureDialogs::MultiQuestTasksDialog*>(dialog); quests && dialog->view())
        view = dynamic_cast<Vorl::FeatureDialogs::MultiQuestTasksDialogView*>(dialog->view());
    return view != nullptr;
  }, 300)) << "the room's quest button opened nothing";
  Step(30);
  EXPECT_EQ(EnergyShown(view->energyBar()), "7") << "the story's energy above the quests";
  ASSERT_TRUE(view->tasksPanel());
  ASSERT_FALSE(view->tasksPanel()->items().empty()) << "the group's quests are listed";
  auto* row = view->tasksPanel()->items().back();
  const uint32_t chosen = row->taskId();
  ASSERT_NE(chosen, 0u);
  ASSERT_TRUE(row->goButton());
  row->goButton()->Click();
  row->goButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogNamed("MultiQuestTasksDialog"); }, 300)) << "the choice left the dialog up";
  auto* group = multiQuests.GetDailyTaskContextService(Vorl::Config::DailyTaskType::MultiBottleRoom);
  ASSERT_TRUE(group->GetActiveTaskData());
  EXPECT_EQ(group->GetActiveTaskData()->taskId, chosen) << "the chosen quest is the group's active one";
  int clicks = 0;
  for (const auto& e : statistics->sent)
    clicks += e.key == "popup_button_click" && e.value == "MultiQuestTasksDialog" && e.reff == std::to_string(chosen);
  EXPECT_EQ(clicks, 1) << "one choice however often the row is pressed";
}

// The story's quest groups: each group's row, its place among the rows remembered from the first
// show, and a chosen quest made its group's active one; with every daily quest done only the
// placeholder shows.
TEST_F(RoomSeatControlsEndToEndTest, TheQuestGroupsListTheirRowsAndPlaceholderWhenAllAreDone) {
  using Vorl::FeatureDialogs::MultiQuestGroupsDialog;
  using Vorl::FeatureDialogs::MultiQuestGroupsDialogView;
  using Vorl::Config::DailyTaskType;
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  nlohmann::json quests = nlohmann::json::array();
  for (int type : {11, 12})
    quests.push_back({{"id", 700 + type}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 3}, {"completed_stages", 0},
                      {"type", type}, {"title", "Quest of " + std::to_string(type)}, {"target_ui", "room"}});
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "multi_quests")
      module["parameters"] = {{"quests", quests},
                              {"questGroups", {{{"type", 11}, {"title", "Bottle room"}}, {{"type", 12}, {"title", "Truth or dare"}}}},
                              {"isDailyQuests", true}};
  GiveTheStoryEnergy(snapshot, 4);
  sandbox::SetOptionsSnapshot(server, snapshot);
  for (DailyTaskType type : {DailyTaskType::MultiBottleRoom, DailyTaskType::MultiToDRoom})
    engine::Preferences::DeleteKey(MultiQuestGroupsDialog::PlayerPrefsIndexKeyValue(type));
  EnterTable();
  auto& multiQuests = *initializer->game().multiQuestService;
  ASSERT_TRUE(StepUntil([&] { return multiQuests.multiQuestContextServices().size() == 2; }, 300)) << "no quest groups";
  auto shown = [&]() -> MultiQuestGroupsDialogView* {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dynamic_cast<MultiQuestGroupsDialog*>(dialog) && dialog->view()) return dynamic_cast<MultiQuestGroupsDialogView*>(dialog->view());
    return nullptr;
  };
  uiManager->ShowDialog<MultiQuestGroupsDialog>();
  ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 300));
  Step(30);
  MultiQuestGroupsDialogView* view = shown();
  EXPECT_EQ(EnergyShown(view->energyBar()), "4") << "the story's energy above the groups";
  EXPECT_EQ(MultiQuestGroupsDialog::PlayerPrefsIndexKeyValue(DailyTaskType::MultiBottleRoom), "multiQuestGroupSiblingIndexMultiBottleRoom");
  for (DailyTaskType type : {DailyTaskType::MultiBottleRoom, DailyTaskType::MultiToDRoom})
    EXPECT_TRUE(MultiQuestGroupsDialog::HasSiblingIndex(type)) << "the first show stores each group's place";
  EXPECT_FALSE(view->placeHolder()->isActive());
  size_t rows = 0;
  for (auto* item : view->questGroupItems()) rows += item->sceneObject()->isActive();
  EXPECT_EQ(rows, 2u);
  Vorl::MultiQuestGroupItem* item = view->questGroupItems().front();
  const uint32_t chosen = item->taskId();
  ASSERT_NE(chosen, 0u);
  item->OnGoPressed();
  ASSERT_TRUE(StepUntil([&] { return shown() == nullptr; }, 300)) << "the choice left the dialog up";
  bool counted = false;
  for (const auto& e : statistics->sent)
    counted |= e.key == "popup_button_click" && e.value == "MultiQuestGroupsDialog" && e.reff == std::to_string(chosen);
  EXPECT_TRUE(counted);
  bool active = false;
  for (auto* group : multiQuests.multiQuestContextServices())
    active |= group->GetActiveTaskData() && group->GetActiveTaskData()->taskId == chosen;
  EXPECT_TRUE(active) << "the chosen quest is its group's active one";

  // Every daily quest done: only the placeholder.
  for (auto* group : multiQuests.multiQuestContextServices())
    for (const auto& task : group->context()->dailyTasks())
      if (auto* progress = Vorl::ShortDataOf(task->taskData().get())) progress->SetRewardCollected(true);
  for (auto* group : multiQuests.multiQuestContextServices()) {
    group->context()->UpdateStatus();
    ASSERT_NE(group->context()->status(), Vorl::DailyTaskStatus::inProgress);
  }
  Step(90);
  uiManager->ShowDialog<MultiQuestGroupsDialog>();
  ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 300));
  Step(30);
  EXPECT_TRUE(shown()->placeHolder()->isActive());
  EXPECT_FALSE(shown()->groupItemsContainer()->isActive());
}

// What watches, from a scene component, whether the game's services still stand when it goes.
class ServicesWatch : public engine::Component {
 public:
  std::weak_ptr<const void> services;
  std::function<void()> atTheEnd;
  int* sawThemStanding = nullptr;
  ~ServicesWatch() override {
    if (sawThemStanding && !services.expired()) ++*sawThemStanding;
    if (atTheEnd && !services.expired()) atTheEnd();
  }
};

// The app's exit with the table's screen and a dialog up: every scene component (the screen's,
// the dialog's, one made after the start) goes while the game's services still stand, and the
// dialog's model has left its service's event before the services go; under the sanitizer the
// exit reaches no freed memory.
TEST_F(RoomSeatControlsEndToEndTest, AnExitWithTheTableAndADialogUpEndsTheServicesAfterEverythingThatUsesThem) {
  using Vorl::FeatureDialogs::MultiQuestGroupsDialog;
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  nlohmann::json quests = nlohmann::json::array();
  quests.push_back({{"id", 711}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 3}, {"completed_stages", 0},
                    {"type", 11}, {"title", "Quest of 11"}, {"target_ui", "room"}});
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "multi_quests")
      module["parameters"] = {{"quests", quests},
                              {"questGroups", nlohmann::json::array({{{"type", 11}, {"title", "Bottle room"}}})},
                              {"isDailyQuests", true}};
  sandbox::SetOptionsSnapshot(server, snapshot);
  EnterTable();
  Vorl::Game& game = initializer->game();
  auto& multiQuests = *game.multiQuestService;
  ASSERT_TRUE(StepUntil([&] { return !multiQuests.multiQuestContextServices().empty(); }, 300)) << "no quest groups";
  uiManager->ShowDialog<MultiQuestGroupsDialog>();
  MultiQuestGroupsDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* shown : uiManager->visibleDialogs())
      if (auto* groups = dynamic_cast<MultiQuestGroupsDialog*>(shown)) dialog = groups;
    return dialog && dialog->view();
  }, 300));
  Step(30);
  ASSERT_EQ(multiQuests.onReinitialize.size(), 1u) << "the dialog listens to its service";
  const std::weak_ptr<const void> services = game.lifetime;
  static int standing = 0;
  standing = 0;
  for (engine::SceneObject* at : {dialog->view()->sceneObject(), View()->sceneObject(), engine::SceneObject::Create("Made late")}) {
    auto* watch = at->MakeComponent<ServicesWatch>();
    watch->services = services;
    watch->sawThemStanding = &standing;
  }
  // On the boot object, made after the game's initializer: it goes just before the services.
  static size_t listenersLeft = 0;
  listenersLeft = 99;
  auto* last = boot->MakeComponent<ServicesWatch>();
  last->services = services;
  last->atTheEnd = [&multiQuests] { listenersLeft = multiQuests.onReinitialize.size(); };
  StopApp();
  EXPECT_EQ(standing, 3) << "a component went after the services";
  EXPECT_EQ(listenersLeft, 0u) << "the dialog's model was still listening when the services went";
}

}  // namespace
}  // namespace startup_test
