// The story's levels dialog: a cover per scene in story order, drawn by its state, and a pick
// handed back once to whoever opened the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "data/config/ModulesConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlLevelsDialog.h"
#include "net/backend/ServerTime.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl;

class SaveTheGirlLevelsDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    Network::ServerTime::Initialize(1'000'000);
  }
  void TearDown() override {
    story.Clear();
    Config::ModulesConfig::instance().Reset();
    DialogTest::TearDown();
  }
  static void UseScenes(const std::string& scenes) {
    Config::ModulesConfig::instance().UpdateModules(
        {{"save_the_girl", true, {R"({"energy": {"isEnabled": true, "currentEnergy": 4, "maxEnergy": 10}, "scenes": )" + scenes + "}"}}});
  }
  // The dialog as the story screen opens it; the view then takes the controller by hand, as the
  // composition root's record is not made here.
  SaveTheGirlLevelsDialogView* Open(std::vector<std::string>& picked) {
    SaveTheGirlLevelsDialog::ShowParameters parameters;
    parameters.onCoverClick = [&picked](const std::string& id) { picked.push_back(id); };
    manager->ShowDialog<SaveTheGirlLevelsDialog>(std::any(parameters));
    // The manager shows a dialog when its queue gets to it: wait for that, not a number of frames.
    engine::Engine::StepUntil([&] { return Visible<SaveTheGirlLevelsDialog>() != nullptr; }, 600);
    auto* model = Visible<SaveTheGirlLevelsDialog>();
    auto* view = model ? dynamic_cast<SaveTheGirlLevelsDialogView*>(model->view()) : nullptr;
    if (view) view->Init(&story, parameters.onCoverClick);
    return view;
  }
  SaveTheGirlController story;
};

TEST_F(SaveTheGirlLevelsDialogTest, CoversFollowTheScenesStatesAndAPickIsHandedBackOnce) {
  // The title of a closed scene is the configuration's, never shown; a scene without a state keeps the
  // template's look and takes presses.
  UseScenes(R"([{"id": "open", "title": "Open <b>one</b>", "state": 1}, {"id": "done", "title": "Done", "state": 2},
               {"id": "closed", "title": "Secret", "state": 3}, {"id": "later", "title": "Later"}])");
  story.Initialize();
  std::vector<std::string> picked;
  auto* view = Open(picked);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->covers().size(), 4u);

  struct Row {
    const char* id;
    bool pressable, locked, titled;
    const char* title;
  };
  const Row rows[] = {{"open", true, false, true, "Open <b>one</b>"},
                      {"done", true, false, true, "Done"},
                      {"closed", false, true, false, nullptr},
                      {"later", true, false, true, nullptr}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.id);
    StgSceneCover* cover = view->covers()[i];
    EXPECT_EQ(cover->id(), row.id) << "not in story order";
    EXPECT_EQ(cover->pressable(), row.pressable);
    auto* lock = cover->sceneObject()->FindChild("_lock", true);
    auto* title = cover->sceneObject()->FindChild("_title", true);
    ASSERT_TRUE(lock && title);
    EXPECT_EQ(lock->isActive(), row.locked);
    EXPECT_EQ(title->isActive(), row.titled);
    if (row.title) {
      EXPECT_EQ(title->FindComponent<engine::Text>()->text(), row.title) << "a title is shown as it stands";
    }
  }

  // A closed scene's cover takes no press; an open one hands its scene back.
  auto press = [&](size_t i) { view->covers()[i]->sceneObject()->FindChild("_btn", true)->FindComponent<engine::Button>()->Click(); };
  press(2);
  EXPECT_TRUE(picked.empty());
  press(1);
  EXPECT_EQ(picked, std::vector<std::string>{"done"});
  const std::string pick = "popup_button_click|SaveTheGirlLevelsDialog|levels_select_level|done";
  EXPECT_NE(std::find(statistics->lines.begin(), statistics->lines.end(), pick), statistics->lines.end());
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<SaveTheGirlLevelsDialog>() == nullptr; }, 600))
      << "a pick closes the dialog";
  EXPECT_EQ(picked, std::vector<std::string>{"done"}) << "the pick is handed back once";
}

TEST_F(SaveTheGirlLevelsDialogTest, WithoutScenesNoCoverIsMade) {
  vorltest::LogCapture log;
  std::vector<std::string> picked;
  auto* view = Open(picked);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->covers().empty());
  EXPECT_TRUE(log.Contains("SaveTheGirlLevelsDialogView.Init: scenes not found"));
}

}  // namespace
