/*
 * Drives the real loading screen prefab frame by frame and checks its fade, progress, texts and
 * active state at chosen moments. Step counts treat a second as 60 frames, so the half-second fade
 * lasts about 30. They add up within a test: each check depends on all the steps before it.
 */
#include <gtest/gtest.h>

#include "core/reactive/FunctionalTask.h"
#include "core/utils/images/RemoteTextureCache.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/framework/LoadingScreen.h"

namespace vorltest::framework {
namespace {

using Merovint::Utils::AsyncTask;
using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Vorl::UI::LoadingScreen;

// A task that reports a progress and ends when told.
struct ControlledTask {
  float progress = 0;
  bool finish = false;
  int starts = 0;
  Merovint::Utils::AsyncTaskPtr task;
  // The lambda captures `this`, so the struct must stay in place and outlive any run of its task.
  ControlledTask() {
    task = std::make_shared<FunctionalTask>([this](ProgressStatePtr state) -> engine::Routine {
      ++starts;
      while (!finish) {
        // IncreaseProgress takes an amount and not a target, so the difference is passed: going
        // from 0 to 0.999 adds 0.999 on the first frame and 0 on later ones.
        state->IncreaseProgress(progress - state->progress());
        co_await engine::NextFrame();
      }
    });
  }
};

class LoadingScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    screen = object->FindComponent<LoadingScreen>();
  }
  std::string Text(const char* part) const {
    return engine::TemplateParts(object).Get<engine::Text>(part)->text();
  }
  engine::SceneObject* object = nullptr;
  LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, ShowStartsTheTaskAfterTheFadeInFollowsItAndFadesOutWhenItEnds) {
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(object->isActive()) << "off once it wakes";
  ControlledTask work;
  screen->Show(work.task, false, false);
  EXPECT_TRUE(object->isActive());
  EXPECT_TRUE(RemoteTextureCache::AllowSlowOperations);
  EXPECT_FALSE(engine::TemplateParts(object).GetObject("_progressBar")->isActive());
  EXPECT_EQ(Text("_progressText"), "0 %");
  EXPECT_EQ(Text("_helpText"), "");

  // 29 frames are about 0.48 s, just short of the fade's end; the two steps further down bring the
  // total to 31 and carry it past.
  Step(29);  // appearTime is 0.5 s
  EXPECT_EQ(work.starts, 0);
  EXPECT_LT(screen->alpha(), 1.0f);
  Step(2);
  EXPECT_EQ(work.starts, 1);
  EXPECT_FLOAT_EQ(screen->alpha(), 1.0f);

  work.progress = 0.999f;
  Step(3);
  // The percentage is cut off and not rounded: 99.9 reads as 99, so an unfinished task does not
  // show 100.
  EXPECT_EQ(Text("_progressText"), "99 %");
  Step(60);
  EXPECT_NEAR(screen->barValue(), 0.999f, 0.01f) << "the bar catches up smoothly";

  work.finish = true;
  Step(2);
  // visible() turns false as soon as the task has ended, while the object stays active until the
  // fade-out is over; the 32 frames below outlast that fade.
  EXPECT_FALSE(screen->visible());
  EXPECT_FALSE(RemoteTextureCache::AllowSlowOperations);
  EXPECT_TRUE(object->isActive()) << "fading out";
  Step(32);
  EXPECT_FALSE(object->isActive());
  screen->Hide();
  screen->Hide();
  EXPECT_FALSE(object->isActive()) << "hiding twice is harmless";
}

TEST_F(LoadingScreenTest, AFailedTaskEndsTheDisplayLikeASuccessfulOne) {
  auto task = std::make_shared<FunctionalTask>([](ProgressStatePtr state) -> engine::Routine {
    state->SetError("no network");
    co_return;
  });
  screen->Show(task, true, false);
  // Long enough for the 30-frame fade and for the task, which fails on its first run without
  // waiting.
  Step(32);
  EXPECT_EQ(task->state(), AsyncTask::State::Failed);
  EXPECT_FALSE(screen->visible());
  Step(40);
  EXPECT_FALSE(object->isActive());
}

TEST_F(LoadingScreenTest, TwoShowsWithinTheFadeStartEachTaskOnceAndFollowTheLatest) {
  ControlledTask first;
  ControlledTask second;
  screen->Show(first.task, true, false);
  Step(10);
  screen->Show(second.task, true, false);
  // Now at frame 35: the first task started around frame 30, but the second show came at frame 10
  // and its own fade lasts until about 40. The ten steps after this reach 45.
  Step(25);
  EXPECT_EQ(first.starts, 1);
  EXPECT_EQ(second.starts, 0);
  Step(10);
  EXPECT_EQ(second.starts, 1);
  first.finish = true;
  Step(3);
  EXPECT_TRUE(screen->visible()) << "the first task's end does not hide the latest show";
  second.progress = 0.5f;
  Step(2);
  EXPECT_EQ(Text("_progressText"), "50 %");
  second.finish = true;
  Step(2);
  EXPECT_FALSE(screen->visible());
}

TEST_F(LoadingScreenTest, HelpTextsRotateOnceWithLineBreaksAndStayOnTheLast) {
  Vorl::Network::HelpTexts one;
  // The literal holds a backslash followed by the letter n, which the screen must turn into a real
  // line break. Filling every language makes the result independent of the one in use.
  one.en = one.ru = one.de = one.es = one.fr = one.it = one.pt = one.tr = one.pl = std::string("Spin the bottle\\nand meet people");
  // Has no text in any language and must be passed over, so the rotation goes straight from the
  // first entry to the third.
  Vorl::Network::HelpTexts missing;
  Vorl::Network::HelpTexts two;
  two.en = two.ru = two.de = two.es = two.fr = two.it = two.pt = two.tr = two.pl = std::string("Send gifts");
  screen->SetHelpTexts({one, missing, two}, false);
  // With no task to end it, the display lasts until Hide is called.
  screen->Show(nullptr, true, true);
  Step();
  EXPECT_EQ(Text("_helpText"), "Spin the bottle\nand meet people");
  // Five seconds per text plus two frames of margin. The six seconds after it exceed another full
  // turn, which would reveal a list that starts over.
  Step(5 * 60 + 2);
  EXPECT_EQ(Text("_helpText"), "Send gifts");
  Step(6 * 60);
  EXPECT_EQ(Text("_helpText"), "Send gifts") << "the list is not cycled again";
  screen->ResetHelpText();
  EXPECT_EQ(Text("_helpText"), "");
  screen->Hide();
}

}  // namespace
}  // namespace vorltest::framework
